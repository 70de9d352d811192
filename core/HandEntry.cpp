/*
 * Builds up one hand in hand_ and armed_ until it is recorded. Enter asks the drawing rules first
 * and the shoe second, and changes the hand only when both allow the card. ForRecord merely reads
 * the entry, so a fresh hand needs a separate Clear. The warning texts all rest on Unfinishable.
 */
#include "HandEntry.h"

#include <QCoreApplication>
#include <algorithm>

namespace drevanto {

QString HandEntry::RefusalText(DealtHand::Refusal refusal) {
    switch (refusal) {
        case DealtHand::Refusal::AfterNatural:
            return QCoreApplication::translate("drevanto::HandEntry", "已有天牌，不再補牌");
        case DealtHand::Refusal::PlayerStands:
            return QCoreApplication::translate("drevanto::HandEntry", "閒家6或7點不補牌，莊家也不補牌");
        case DealtHand::Refusal::BankerStands:
            return QCoreApplication::translate("drevanto::HandEntry", "依補牌規則莊家不補牌");
        case DealtHand::Refusal::HandComplete:
            return QCoreApplication::translate("drevanto::HandEntry", "這手牌已發完");
        case DealtHand::Refusal::None:
            break;
    }
    return {};
}

QString HandEntry::Enter(Rank card, const Shoe& shoe) {
    const DealtHand::Refusal refusal = hand_.NextCardRefusal();
    if (refusal != DealtHand::Refusal::None) return RefusalText(refusal);
    const auto& cards = hand_.Cards();
    // The shoe's count still includes the cards typed here, so they are compared with it: with two
    // of a rank left and two already in the hand, a third is refused.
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

// TotalLeft also counts the typed cards: with four typed and four left, nothing remains to draw,
// while five left still allows one more card. An empty entry is never unfinishable.
bool HandEntry::Unfinishable(const Shoe& shoe) const {
    const std::size_t typed = hand_.Cards().size();
    return typed > 0 && !hand_.IsComplete() && std::size_t(shoe.TotalLeft()) <= typed;
}

QString HandEntry::UnfinishedText(const Shoe& shoe) const {
    if (Unfinishable(shoe))
        return QCoreApplication::translate("drevanto::HandEntry",
                                           "牌靴已無牌可補完這手牌；請按開出的結果記錄，這幾張牌不會記入");
    return QCoreApplication::translate("drevanto::HandEntry", "這手牌還沒有發完");
}

QString HandEntry::CardsNotKeptText(const Shoe& shoe) const {
    if (!Unfinishable(shoe)) return {};
    return QCoreApplication::translate("drevanto::HandEntry",
                                       "牌靴已無牌可補完這手牌，輸入的 %1 張牌不會隨這手記錄，仍留在牌靴中")
        .arg(hand_.Cards().size());
}

}  // namespace drevanto
