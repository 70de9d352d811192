#include "HandCorrection.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "ErrorText.h"
#include "Settlement.h"

namespace drevanto {

namespace {

QString NotInRecordText(int hand) {
    return QCoreApplication::translate("drevanto::GameSession", "第 %1 局不在這份紀錄裡").arg(hand + 1);
}

// A stake as its row holds it: the amount, or its text read back.
Money StakeOf(const LedgerRows& rows, int row, int column) {
    const LedgerRows::Kept kept = rows.KeptValue(row, column);
    if (kept.kept) return kept.value;
    return TextToMoney(rows.Text(row, column), QChar(kept.separator));
}

void CheckRecordable(const CorrectedHand& hand, int number) {
    if (!IsOutcomeCode(hand.result))
        throw TextError(
            QCoreApplication::translate("drevanto::GameSession", "第 %1 局的結果不是莊、閒或和，不能重新結算")
                .arg(number + 1));
    for (const Money stake : {hand.stakes.banker, hand.stakes.player, hand.stakes.tie})
        if (stake < 0 || stake > kMostStake)
            throw TextError(QCoreApplication::translate("drevanto::GameSession", "第 %1 局的下注金額超出範圍")
                                .arg(number + 1));
}

// The hands from the corrected one on, in their new order: the new hand
// (for a change or an insert) and then the record's later hands, read and
// checked before anything is built.
std::vector<CorrectedHand> HandsFrom(const GameRecord& record, const HandCorrection& correction) {
    const int hands = record.HandCount();
    const int firstLater =
        correction.kind == HandCorrection::Kind::Insert ? correction.hand : correction.hand + 1;
    std::vector<CorrectedHand> sequence;
    sequence.reserve(std::size_t(hands - firstLater + 1));
    if (correction.kind != HandCorrection::Kind::Delete) {
        CheckRecordable(correction.with, correction.hand);
        sequence.push_back(correction.with);
    }
    for (int hand = firstLater; hand < hands; ++hand) {
        sequence.push_back(HandAt(record, hand));
        CheckRecordable(sequence.back(), hand);
    }
    return sequence;
}

// The shoe starts and the places of burned cards moved with their hands; a
// start at 0 (no hand of the first shoe left) numbers the first shoe anew,
// as a new shoe before the first hand does, and that shoe goes.
void MoveShoeStarts(GameRecord& record, const HandCorrection& correction) {
    const int moved = correction.kind == HandCorrection::Kind::Insert   ? +1
                      : correction.kind == HandCorrection::Kind::Delete ? -1
                                                                        : 0;
    const auto move = [&](int& place) {
        if (place > correction.hand) place += moved;
    };
    for (int& start : record.ShoeStarts) move(start);
    for (int& before : record.BurnedBefore) move(before);
    for (PastShoe& shoe : record.PastShoes)
        for (BurnedCard& burned : shoe.burned) move(burned.before);
    while (!record.ShoeStarts.empty() && record.ShoeStarts.front() == 0) {
        record.ShoeStarts.erase(record.ShoeStarts.begin());
        if (!record.PastShoes.empty()) record.PastShoes.erase(record.PastShoes.begin());
        ++record.FirstShoe;
    }
}

// The shoe after the new hand's cards are taken from it, or the TextError
// recording gives for a card it does not hold.
Shoe TakenFrom(Shoe shoe, const std::vector<Rank>& cards) {
    for (const Rank card : cards)
        if (!shoe.Take(card)) throw TextError(NoCardLeftText(card));
    return shoe;
}

// The hand appended as recording appends it.
void Append(GameRecord& record, const CorrectedHand& hand, RunningTotals& totals, QChar decimalSeparator) {
    const SettledHand settled =
        SettleHand(hand.result, hand.stakes.banker, hand.stakes.player, hand.stakes.tie, totals);
    const SettledRow& row = settled.row;
    totals = RunningTotals{row.totProfit, row.totTax};
    const int number = record.HandCount();
    record.MainRoad.push_back(hand.result);
    record.WinLose.push_back(settled.mark);
    record.Rows.Append(row, decimalSeparator);
    HandMarks marks = static_cast<HandMarks>(hand.dealt.marks & kAllMarks);
    if (!hand.dealt.cards.empty()) {
        marks = GameSession::CheckedMarks(hand.result, hand.dealt.cards);
        record.Cards.push_back(HandCards::Of(number, hand.dealt.cards));
    }
    if (marks != 0) {
        record.Marks.resize(std::size_t(number), '\0');
        record.Marks.push_back(static_cast<char>(marks));
    }
}

}  // namespace

Shoe ShoeForHand(const GameRecord& record, HandCorrection::Kind kind, int hand) {
    const HandCards* oldCards = kind == HandCorrection::Kind::Change ? record.CardsOf(hand) : nullptr;
    // a hand keeps its shoe, and so does a hand inserted before it
    const int shoe = record.ShoeOf(hand);
    if (shoe == record.ShoeNumber()) {
        Shoe left = record.CurrentShoe;
        if (oldCards)
            for (const Rank card : oldCards->Cards()) left.Return(card);
        return left;
    }
    // an earlier shoe at its decks (the most where they are not kept), less
    // its burned cards
    const int decks = record.DecksOf(shoe);
    Shoe left(decks != 0 ? decks : Shoe::kMostDecks);
    if (const std::size_t past = std::size_t(shoe - record.FirstShoe); past < record.PastShoes.size())
        for (const BurnedCard& burned : record.PastShoes[past].burned) left.Take(burned.card);
    for (const HandCards& cards : record.Cards)
        if (&cards != oldCards && record.ShoeOf(cards.hand) == shoe)
            for (const Rank card : cards.Cards()) left.Take(card);
    return left;
}

CorrectedHand HandAt(const GameRecord& record, int hand) {
    if (hand < 0 || hand >= record.HandCount() || hand >= record.Rows.Count())
        throw TextError(NotInRecordText(hand));
    CorrectedHand at;
    at.result = record.MainRoad[std::size_t(hand)];
    at.stakes = Stakes{StakeOf(record.Rows, hand, ColBetBanker), StakeOf(record.Rows, hand, ColBetPlayer),
                       StakeOf(record.Rows, hand, ColBetTie)};
    if (const HandCards* cards = record.CardsOf(hand))
        at.dealt.cards = cards->Cards();
    else
        at.dealt.marks = record.MarksOf(hand);
    return at;
}

GameRecord CorrectedRecord(const GameRecord& record, const HandCorrection& correction,
                           QChar decimalSeparator) {
    const int hands = record.HandCount();
    const int at = correction.hand;
    const int last = correction.kind == HandCorrection::Kind::Insert ? hands : hands - 1;
    if (at < 0 || at > last) throw TextError(NotInRecordText(at));
    // Everything is read and checked first: the hands to settle again, the
    // totals they continue from, the new hand's cards and its shoe.
    const std::vector<CorrectedHand> sequence = HandsFrom(record, correction);
    RunningTotals totals{record.OpenProfit, record.OpenTax};
    if (at > 0) totals = record.Rows.Totals(at - 1);

    GameRecord corrected;
    corrected.OpenProfit = record.OpenProfit;
    corrected.OpenTax = record.OpenTax;
    corrected.FirstShoe = record.FirstShoe;
    corrected.ShoeStarts = record.ShoeStarts;
    corrected.Burned = record.Burned;
    corrected.BurnedBefore = record.BurnedBefore;
    corrected.PastShoes = record.PastShoes;
    MoveShoeStarts(corrected, correction);
    corrected.CurrentShoe = record.CurrentShoe;
    const bool newHand = correction.kind != HandCorrection::Kind::Delete;
    const HandCards* oldCards =
        correction.kind != HandCorrection::Kind::Insert ? record.CardsOf(at) : nullptr;
    if (newHand && !correction.with.dealt.cards.empty()) {
        GameSession::CheckedMarks(correction.with.result, correction.with.dealt.cards);
        const Shoe after = TakenFrom(ShoeForHand(record, correction.kind, at), correction.with.dealt.cards);
        if (corrected.ShoeOf(at) == corrected.ShoeNumber()) corrected.CurrentShoe = after;
    } else if (oldCards && record.ShoeOf(at) == record.ShoeNumber()) {
        for (const Rank card : oldCards->Cards()) corrected.CurrentShoe.Return(card);
    }

    // The hands before stay as they are, then the rest is played again.
    corrected.MainRoad.reserve(std::size_t(hands) + std::size_t(hands) / 8 + 64);
    corrected.MainRoad.assign(record.MainRoad, 0, std::size_t(at));
    corrected.WinLose.reserve(corrected.MainRoad.capacity());
    corrected.WinLose.assign(record.WinLose, 0, std::min(record.WinLose.size(), std::size_t(at)));
    corrected.Rows = record.Rows;
    corrected.Rows.Resize(at);
    corrected.Rows.Reserve(hands + hands / 8 + 64);
    corrected.Marks.assign(record.Marks, 0, std::min(record.Marks.size(), std::size_t(at)));
    const auto firstLater = std::lower_bound(record.Cards.begin(), record.Cards.end(), at,
                                             [](const HandCards& c, int h) { return c.hand < h; });
    corrected.Cards.reserve(record.Cards.size() + 1);
    corrected.Cards.assign(record.Cards.begin(), firstLater);
    for (const CorrectedHand& hand : sequence) Append(corrected, hand, totals, decimalSeparator);
    while (!corrected.Marks.empty() && corrected.Marks.back() == '\0') corrected.Marks.pop_back();
    return corrected;
}

}  // namespace drevanto
