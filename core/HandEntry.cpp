/*
 * Gathers a hand's cards and marks one at a time; Enter asks the drawing rules first and the shoe
 * second, and ForRecord copies the result out without clearing it.
 */
#include "HandEntry.h"

#include <algorithm>

namespace drevanto {

QString HandEntry::RefusalText(DealtHand::Refusal refusal) {
    switch (refusal) {
        case DealtHand::Refusal::AfterNatural:
            return QStringLiteral("已有天牌，不再補牌");
        case DealtHand::Refusal::PlayerStands:
            return QStringLiteral("閒家6或7點不補牌，莊家也不補牌");
        case DealtHand::Refusal::BankerStands:
            return QStringLiteral("依補牌規則莊家不補牌");
        case DealtHand::Refusal::HandComplete:
            return QStringLiteral("這手牌已發完");
        case DealtHand::Refusal::None:
            break;
    }
    return {};
}

QString HandEntry::Enter(Rank card, const Shoe& shoe) {
    const DealtHand::Refusal refusal = hand_.NextCardRefusal();
    if (refusal != DealtHand::Refusal::None) return RefusalText(refusal);
    const auto& cards = hand_.Cards();
    // The shoe still counts this hand's cards as its own: with 2 left of a rank and 2 already in
    // the hand, 2 >= 2 refuses a third.
    if (std::count(cards.begin(), cards.end(), card) >= shoe.Left(card)) return NoCardLeftText(card);
    hand_.Deal(card);
    return {};
}

void HandEntry::Clear() {
    hand_ = DealtHand();
    armed_ = 0;
}

HandAsDealt HandEntry::ForRecord() const {
    HandAsDealt dealt;
    dealt.marks = armed_;
    if (hand_.IsComplete()) dealt.cards = hand_.Cards();
    return dealt;
}

}  // namespace drevanto
