/*
 * Plays a game forward and back: a hand is settled against the running totals, its cards are taken
 * from a copy of the shoe, and the record, derived roads and outcome counts then advance together.
 * Those three describe the same hands and must move in step, so DropLastHand takes back what
 * Recorded adds. Larger changes build a whole game aside with Prepare and swap it in with Adopt.
 * Operations return the change they made, and Apply sends such a value back through the same
 * operations. Past drops the record kept for undoing a correction; trial hands and corrections go
 * round it.
 */
#include "GameSession.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

#include "AskRoad.h"
#include "CardsCheck.h"
#include "DamagedTotals.h"
#include "ErrorText.h"
#include "HandCorrection.h"
#include "Outcome.h"
#include "Settlement.h"

namespace drevanto {

namespace {

// The shoe after a hand's cards are taken from it, and the marks they
// decide; a TextError says why cards are refused.
struct TakenCards {
    Shoe shoe;
    HandMarks marks;
};
// The shoe is passed by value, so a refusal leaves the caller's shoe as it was, and the new state
// counts only once the caller stores it. A fault other than None ends in a TextError.
TakenCards TakenFrom(Shoe shoe, char result, const std::vector<Rank>& cards) {
    const CardsCheck check = CheckCards(result, cards, shoe);
    switch (check.fault) {
        case CardsCheck::Fault::None:
            break;
        case CardsCheck::Fault::BeyondTheRules:
            throw TextError(
                QCoreApplication::translate("drevanto::GameSession", "這手牌多了補牌規則不發的牌"));
        case CardsCheck::Fault::Unfinished:
            throw TextError(
                QCoreApplication::translate("drevanto::GameSession", "這手牌還沒有按補牌規則發完"));
        case CardsCheck::Fault::OtherOutcome:
            throw TextError(
                QCoreApplication::translate("drevanto::GameSession", "這手牌的結果是%1，不能記為%2")
                    .arg(OutcomeName(check.outcome), OutcomeName(result)));
        case CardsCheck::Fault::NotInShoe:
            throw TextError(NoCardLeftText(check.missing));
    }
    return TakenCards{shoe, check.marks};
}

// Does nothing while there is room. A full container of 800 gets room for 800 + 100 + 16 = 916, an
// empty one for 16. It has to run before the game is changed, so that the push_back that follows
// needs no new memory.
template <typename Container>
void RoomForOne(Container& container) {
    // Sequences grow by an eighth at a time: a long record opened from a
    // file is sized exactly, and its first new hand should not double it.
    if (container.size() == container.capacity())
        container.reserve(container.size() + container.size() / 8 + 16);
}

}  // namespace

QString NoCardLeftText(Rank card) {
    return QCoreApplication::translate("drevanto::GameSession", "牌靴裡已沒有 %1 可發")
        .arg(QChar::fromLatin1(RankKey(card)));
}

std::optional<Money> GameSession::OpenNet() const {
    try {
        return SubtractMoney(record_.OpenProfit, record_.OpenTax);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

RunningTotals GameSession::TotalsBeforeNextHand() const {
    if (Empty()) return RunningTotals{record_.OpenProfit, record_.OpenTax};
    return record_.Rows.Totals(HandCount() - 1);
}

// Unchanged tests false, so an operation that did nothing leaves a correction's undo standing.
GameChange GameSession::Past(GameChange change) {
    if (change) uncorrected_.reset();
    return change;
}

// Recorded does the work. It is kept apart because TryHand needs the same work without Past: a
// trial hand is taken away again and must not cost the undo.
GameChange GameSession::RecordHand(char result, const Stakes& stakes, QChar decimalSeparator,
                                   const HandAsDealt& dealt) {
    return Past(Recorded(result, stakes, decimalSeparator, dealt));
}

GameChange GameSession::Recorded(char result, const Stakes& stakes, QChar decimalSeparator,
                                 const HandAsDealt& dealt) {
    // Everything that can fail comes first: the hand itself, the totals of
    // the row before, the sums, and room for the new hand in every sequence.
    if (!IsOutcomeCode(result)) throw std::invalid_argument("Unknown outcome");
    for (const Money stake : {stakes.banker, stakes.player, stakes.tie})
        if (stake < 0 || stake > kMostStake) throw std::range_error("Stake out of range");
    const SettledHand settled =
        SettleHand(result, stakes.banker, stakes.player, stakes.tie, TotalsBeforeNextHand());
    const SettledRow& row = settled.row;
    // Bits outside kAllMarks are dropped. These marks stand only for a hand without cards; with
    // cards, the marks the check decides replace them.
    HandMarks marks = static_cast<HandMarks>(dealt.marks & kAllMarks);
    std::optional<Shoe> shoeAfter;
    const int hand = HandCount();
    if (!dealt.cards.empty()) {
        const TakenCards taken = TakenFrom(record_.CurrentShoe, result, dealt.cards);
        marks = taken.marks;
        shoeAfter = taken.shoe;
        RoomForOne(record_.Cards);
    }
    RoomForOne(record_.MainRoad);
    RoomForOne(record_.WinLose);
    record_.Rows.ReserveForOneMore();
    // Marks may end well before the newest hand, and marking this one needs hand + 1 bytes at
    // once: for hand = 40, room is made for at least 56.
    if (marks != 0)
        record_.Marks.reserve(std::max(record_.Marks.capacity(), static_cast<std::size_t>(hand) + 16));
    // Asked while MainRoad still ends at the hand before, since AskNext answers for an outcome
    // about to be added. DropLastHand asks in the same state, after its pop_back, and so gets the
    // same answer.
    const AskRoad gained = AskNext(record_.MainRoad, result);
    RoomForOne(derived_.bigEye);
    RoomForOne(derived_.small);
    RoomForOne(derived_.cockroach);

    // At zero, StepBackAsks is false and the next step back goes through without a question.
    backCount_ = 0;
    record_.MainRoad.push_back(result);
    record_.WinLose.push_back(settled.mark);
    record_.Rows.Append(row, decimalSeparator);
    // A zero means that road gains nothing from this hand, so the derived roads can be shorter
    // than MainRoad.
    if (gained.bigEye) derived_.bigEye.push_back(gained.bigEye);
    if (gained.small) derived_.small.push_back(gained.small);
    if (gained.cockroach) derived_.cockroach.push_back(gained.cockroach);
    counts_.Add(result, +1);
    if (marks != 0) {
        // Pads for the unmarked hands since the last marked one, so that a byte's index is its
        // hand. For hand = 5 with two bytes held, three zeros are added and the new byte lands at
        // index 5.
        record_.Marks.resize(hand, '\0');
        record_.Marks.push_back(static_cast<char>(marks));
        counts_.AddMarks(marks, +1);
    }
    if (shoeAfter) {
        record_.Cards.push_back(HandCards::Of(hand, dealt.cards));
        record_.CurrentShoe = *shoeAfter;
    }
    return change::HandRecorded{result, stakes, decimalSeparator, HandAsDealt{marks, dealt.cards}};
}

void GameSession::DropLastHand() {
    if (Empty()) return;
    // A short WinLose from a damaged file has no mark to drop.
    const char last = record_.MainRoad.back();
    // From here on HandCount() is also the index of the dropped hand: of five hands, four remain
    // and the dropped one was hand 4. The lines below rely on this.
    record_.MainRoad.pop_back();
    if (!record_.WinLose.empty()) record_.WinLose.pop_back();
    record_.Rows.Resize(HandCount());
    counts_.Add(last, -1);
    const int hand = HandCount();
    // The marks are read before Marks is shortened, or there would be nothing left to subtract.
    counts_.AddMarks(record_.MarksOf(hand), -1);
    // Marks ends at its last marked hand. If hand 2 goes from the bytes {a, 0, b}, the cut leaves
    // {a, 0}, and the zeros at the end go too, leaving {a}.
    if (static_cast<int>(record_.Marks.size()) > hand) record_.Marks.resize(hand);
    while (!record_.Marks.empty() && record_.Marks.back() == '\0') record_.Marks.pop_back();
    if (!record_.Cards.empty() && record_.Cards.back().hand >= hand) {
        // Cards of an earlier shoe are not this shoe's to take back.
        if (record_.ShoeOf(hand) == record_.ShoeNumber())
            for (const Rank card : record_.Cards.back().Cards()) record_.CurrentShoe.Return(card);
        record_.Cards.pop_back();
    }
    // what came after the hand (a new shoe, burned cards) now comes after
    // the one before it
    for (int& start : record_.ShoeStarts) start = std::min(start, hand);
    for (int& before : record_.BurnedBefore) before = std::min(before, hand);
    for (PastShoe& shoe : record_.PastShoes)
        for (BurnedCard& burned : shoe.burned) burned.before = std::min(burned.before, hand);
    // The derived roads lose what the last hand gave them: what AskNext
    // says it adds, whether the roads grew hand by hand or were worked out
    // whole (foreign outcomes of a damaged record included).
    const AskRoad gave = AskNext(record_.MainRoad, last);
    if (gave.bigEye) derived_.bigEye.pop_back();
    if (gave.small) derived_.small.pop_back();
    if (gave.cockroach) derived_.cockroach.pop_back();
}

GameChange GameSession::StepBack() {
    if (!CanStepBack()) return change::Unchanged{};
    ++backCount_;
    DropLastHand();
    return Past(change::SteppedBack{});
}

std::optional<CarriedTotals> GameSession::CarriedByClear(int row) const {
    const CarriedTotals opening{0, RunningTotals{record_.OpenProfit, record_.OpenTax}};
    if (Empty()) return opening;
    // Rows count from 0 and CarriedTotals::hand from 1, so row 6 carries the totals of hand 7.
    if (RowHasTotals(record_.Rows, row)) return CarriedTotals{row + 1, record_.Rows.Totals(row)};
    if (!AnyRowHasTotals(record_.Rows)) return opening;
    return std::nullopt;
}

GameChange GameSession::ClearCarrying(int row) {
    const std::optional<CarriedTotals> carried = CarriedByClear(row);
    // the row's own reading says what is wrong with it
    const RunningTotals totals = carried ? carried->totals : record_.Rows.Totals(row);
    record_.OpenProfit = totals.profit;
    record_.OpenTax = totals.tax;
    backCount_ = 0;
    record_.MainRoad.clear();
    record_.WinLose.clear();
    record_.Rows.Clear();
    // Taken before the shoe starts are cleared, so that the shoe in play keeps its number when it
    // becomes the record's first.
    record_.FirstShoe = record_.ShoeNumber();
    record_.ShoeStarts.clear();
    record_.PastShoes.clear();
    // The burned cards stay out of the current shoe, and with no hands left each of them now comes
    // before the first hand.
    std::fill(record_.BurnedBefore.begin(), record_.BurnedBefore.end(), 0);
    record_.Marks.clear();
    record_.Cards.clear();
    CalculateDerivedRoads(record_.MainRoad, derived_);
    counts_ = OutcomeCounts{};
    return Past(change::Cleared{row});
}

// Rows and marks are built aside and swapped in after the last hand is settled, so a total that
// leaves Money halfway through touches nothing. The totals of each hand feed the next.
GameChange GameSession::SettleAgain(QChar decimalSeparator) {
    if (!SettlesAgain(record_))
        throw TextError(QCoreApplication::translate("drevanto::GameSession",
                                                    "這份牌局紀錄的下注或開出不完整，無法重新結算"));
    LedgerRows rows;
    rows.Reserve(record_.Rows.Count() + record_.Rows.Count() / 8 + 64);
    std::string winLose;
    winLose.reserve(record_.WinLose.capacity());
    RunningTotals totals{record_.OpenProfit, record_.OpenTax};
    for (int hand = 0; hand < HandCount(); ++hand) {
        // Dereferenced without a test: SettlesAgain has accepted the record above.
        const Stakes stakes = *WholeStakes(record_.Rows, hand);
        const char result = record_.MainRoad[std::size_t(hand)];
        const SettledHand settled = SettleHand(result, stakes.banker, stakes.player, stakes.tie, totals);
        totals = RunningTotals{settled.row.totProfit, settled.row.totTax};
        rows.Append(settled.row, decimalSeparator);
        winLose.push_back(settled.mark);
    }
    std::swap(record_.Rows, rows);
    std::swap(record_.WinLose, winLose);
    return Past(change::Resettled{decimalSeparator});
}

// trial_ is set only after Recorded returns, so a refused hand starts no trial. Recorded returns a
// HandRecorded whenever it returns, which is why the pointer from If is used unchecked.
GameChange GameSession::TryHand(char result, const Stakes& stakes, QChar decimalSeparator,
                                const HandAsDealt& dealt) {
    GameChange hand = Recorded(result, stakes, decimalSeparator, dealt);
    trial_ = true;
    return change::TrialTried{*hand.If<change::HandRecorded>()};
}

// Calls DropLastHand directly because StepBack refuses while trial_ is set, and leaves out Past so
// that an earlier correction can still be undone.
GameChange GameSession::FinishTrial() {
    if (!trial_) return change::Unchanged{};
    DropLastHand();
    trial_ = false;
    return change::TrialEnded{};
}

GameChange GameSession::NewShoe(int decks) {
    if (trial_) throw TextError(QCoreApplication::translate("drevanto::GameSession", "試算時不能換新牌靴"));
    Shoe fresh(decks);
    // before the record's first hand the new shoe is simply the first one, as
    // a clear leaves it: one form for one game, whichever way it came about
    if (HandCount() == 0 && record_.ShoeStarts.empty()) {
        ++record_.FirstShoe;
    } else {
        PastShoe past{record_.CurrentShoe.Decks(), record_.CurrentBurned()};
        RoomForOne(record_.PastShoes);
        RoomForOne(record_.ShoeStarts);
        record_.PastShoes.push_back(std::move(past));
        // The start is the index of the next hand: after 12 hands it is 12, the thirteenth.
        // PastShoes gains its entry along with it, and room for both is made first so that neither
        // list grows alone.
        record_.ShoeStarts.push_back(HandCount());
    }
    record_.CurrentShoe = fresh;
    record_.Burned.clear();
    record_.BurnedBefore.clear();
    return Past(change::ShoeStarted{decks});
}

GameChange GameSession::ChangeDecks(int decks) {
    const Shoe& shoe = record_.CurrentShoe;
    // Compares with a full shoe of the same decks. Hands recorded without cards take nothing from
    // the shoe, so the decks can still be changed after them.
    if (shoe != Shoe(shoe.Decks())) return change::Unchanged{};
    record_.CurrentShoe = Shoe(decks);
    return Past(change::DecksChanged{decks});
}

GameChange GameSession::Burn(Rank card) {
    Shoe after = record_.CurrentShoe;
    if (!after.Take(card)) throw TextError(NoCardLeftText(card));
    // Burned and BurnedBefore are parallel lists. With this room made first, only the push into
    // Burned can run out of memory, and nothing has changed by then.
    record_.BurnedBefore.reserve(record_.Burned.size() + 1);
    record_.Burned.push_back(card);
    record_.BurnedBefore.push_back(HandCount());
    record_.CurrentShoe = after;
    return Past(change::CardBurned{card});
}

GameChange GameSession::ReturnBurned() {
    if (record_.Burned.empty()) return change::Unchanged{};
    record_.CurrentShoe.Return(record_.Burned.back());
    record_.Burned.pop_back();
    record_.BurnedBefore.pop_back();
    return Past(change::BurnedReturned{});
}

void GameSession::CheckHand(char result, const HandAsDealt& dealt) const {
    if (dealt.cards.empty()) return;
    TakenFrom(record_.CurrentShoe, result, dealt.cards);
}

GameSession::Prepared GameSession::Prepare(GameRecord record) {
    // Room for the hands to come, so that the first of them does not move a
    // long record's rows (for a moment the memory of two).
    const int hands = record.HandCount();
    record.Rows.Reserve(hands + hands / 8 + 64);
    record.Rows.Resize(hands);
    // With no step-back count given, Adopt leaves the game's own. Correct and UndoCorrection set
    // it to 0 instead.
    Prepared prepared{std::move(record), {}, {}, std::nullopt};
    CalculateDerivedRoads(prepared.record.MainRoad, prepared.derived);
    prepared.counts = CountOutcomes(prepared.record.MainRoad, prepared.record.Marks);
    return prepared;
}

// Being swaps, these leave the replaced game in prepared, where Correct picks up the old record.
void GameSession::Adopt(Prepared&& prepared) noexcept {
    std::swap(record_, prepared.record);
    std::swap(derived_, prepared.derived);
    std::swap(counts_, prepared.counts);
    if (prepared.backCount) backCount_ = *prepared.backCount;
}

GameChange GameSession::Replace(Prepared&& prepared, change::RecordReplaced::By by) noexcept {
    Adopt(std::move(prepared));
    return Past(change::RecordReplaced{by, nullptr});
}

namespace {

// One callable made of the lambdas given. There is no catch-all, so a new kind of change without
// its own lambda in Apply does not compile.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

GameChange GameSession::Apply(const GameChange& change) {
    using namespace change;
    // std::visit needs one return type from all the lambdas, so those that return a bare Unchanged
    // name GameChange themselves.
    return std::visit(
        Overloaded{
            [](const Unchanged&) -> GameChange { return Unchanged{}; },
            [this](const HandRecorded& h) { return RecordHand(h.result, h.stakes, h.separator, h.dealt); },
            [this](const SteppedBack&) { return StepBack(); },
            [this](const TrialTried& t) {
                return TryHand(t.hand.result, t.hand.stakes, t.hand.separator, t.hand.dealt);
            },
            [this](const TrialEnded&) { return FinishTrial(); },
            [this](const ShoeStarted& s) { return NewShoe(s.decks); },
            [this](const CardBurned& c) { return Burn(c.card); },
            [this](const BurnedReturned&) { return ReturnBurned(); },
            [this](const DecksChanged& d) { return ChangeDecks(d.decks); },
            [this](const Cleared& c) { return ClearCarrying(c.row); },
            [this](const Resettled& r) { return SettleAgain(r.separator); },
            [this](const RecordReplaced& r) -> GameChange {
                if (!r.game) return Unchanged{};  // already in place
                // The game is swapped in, so *r.game holds the replaced one afterwards.
                return Replace(std::move(*r.game), r.by);
            },
            [this](const Corrected& c) { return Correct(c.correction, c.separator); },
            [this](const CorrectionUndone&) { return UndoCorrection(); },
        },
        change.Of());
}

// Checks the drawing rules and the outcome only. A correction tests its cards separately against
// the shoe its hand was dealt from.
HandMarks GameSession::CheckedMarks(char result, const std::vector<Rank>& cards) {
    // a full shoe of the most decks holds any hand's cards
    return TakenFrom(Shoe(Shoe::kMostDecks), result, cards).marks;
}

GameChange GameSession::Correct(const HandCorrection& correction, QChar decimalSeparator) {
    if (trial_) throw TextError(QCoreApplication::translate("drevanto::GameSession", "試算時不能修改牌局"));
    Prepared prepared = Prepare(CorrectedRecord(record_, correction, decimalSeparator));
    // a correction is a change between step-backs: the next one asks nothing
    prepared.backCount = 0;
    Adopt(std::move(prepared));
    // After the swap this is the record before the correction. Only one is kept: a second
    // correction overwrites it, and undoing then goes back one correction.
    uncorrected_ = std::move(prepared.record);
    return change::Corrected{correction, decimalSeparator};
}

GameChange GameSession::UndoCorrection() {
    if (!CanUndoCorrection()) return change::Unchanged{};
    // out of its slot first: a failure below can lose the undo, never put
    // a record emptied by the move in the game's place later
    GameRecord before = std::move(*uncorrected_);
    uncorrected_.reset();
    Prepared prepared = Prepare(std::move(before));
    prepared.backCount = 0;
    Adopt(std::move(prepared));
    return change::CorrectionUndone{};
}

}  // namespace drevanto
