#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AskRoad.h"
#include "Cards.h"
#include "DerivedRoads.h"
#include "GameChange.h"
#include "GameRecord.h"
#include "Outcome.h"

namespace drevanto {

// The totals a clear carries, and whose they are: the hand's whose row they
// are (from 1), or 0 for the totals the record itself carried in.
struct CarriedTotals {
    int hand = 0;
    RunningTotals totals;
};

// The message of a card the shoe no longer holds.
QString NoCardLeftText(Rank card);

// The game as one value: the record (carried totals, outcome and win/lose
// sequences, ledger rows), the derived roads, the count of step-backs made
// one after another, and whether a trial hand is standing. Every operation
// reads and checks all it needs first and then changes the game in one
// step: an operation that throws leaves the game exactly as it was.
//
// Each change returns itself as a GameChange (GameChange.h): the value the
// journal keeps, and that Apply applies again when the journal is replayed.
class GameSession {
public:
    const GameRecord& Record() const { return record_; }
    const std::string& MainRoad() const { return record_.MainRoad; }
    const std::string& WinLose() const { return record_.WinLose; }
    const LedgerRows& Rows() const { return record_.Rows; }
    Money OpenProfit() const { return record_.OpenProfit; }
    Money OpenTax() const { return record_.OpenTax; }
    // The carried net profit (profit less commission), or nothing when a
    // hand-edited record carries totals whose difference Money cannot hold.
    std::optional<Money> OpenNet() const;
    int HandCount() const { return record_.HandCount(); }
    bool Empty() const { return record_.MainRoad.empty(); }
    const DerivedRoads& Derived() const { return derived_; }
    // How many hands of each outcome the game holds, kept as it grows: the
    // one count every view shows.
    const OutcomeCounts& Counts() const { return counts_; }
    int BackCount() const { return backCount_; }
    bool InTrial() const { return trial_; }

    // The totals the next hand continues from: the last hand's row, or the
    // carried totals when there is no hand. Throws on a damaged row.
    RunningTotals TotalsBeforeNextHand() const;

    // Records a hand settled against the totals before it. Throws
    // ConversionError on a damaged previous total, std::range_error when a
    // running total would leave Money or a stake lies outside 0 to
    // kMostStake, and std::invalid_argument on an outcome that is no outcome
    // code (IsOutcomeCode: a damaged journal); the game is then unchanged.
    //
    // A hand with cards takes them from the shoe. Its cards must be a whole
    // hand by the drawing rules whose outcome is the one recorded, and the
    // shoe must hold them; otherwise a TextError says why (naming the cards'
    // outcome where it differs) and the game is unchanged. A hand without
    // cards keeps the marks it was given and leaves the shoe as it is.
    GameChange RecordHand(char result, const Stakes& stakes, QChar decimalSeparator,
                          const HandAsDealt& dealt = {});
    // The check of the hand's cards RecordHand makes, made alone: throws its
    // TextError, changes nothing.
    void CheckHand(char result, const HandAsDealt& dealt) const;

    // The shoe: its number, the cards it has left, the cards burned from it.
    int ShoeNumber() const { return record_.ShoeNumber(); }
    const Shoe& CurrentShoe() const { return record_.CurrentShoe; }
    const std::vector<Rank>& Burned() const { return record_.Burned; }
    // A full shoe of the given decks (1 to 8), numbered one more; the next
    // hand is its first. Refused with a TextError during a trial hand.
    GameChange NewShoe(int decks);
    // The shoe's decks changed while no card has left it; Unchanged (false)
    // once one has.
    GameChange ChangeDecks(int decks);
    // A card seen outside a hand leaves the shoe; a TextError when the shoe
    // no longer holds one of its rank.
    GameChange Burn(Rank card);
    // The last burned card goes back into the shoe; Unchanged (false) when
    // there is none.
    GameChange ReturnBurned();

    // Step back: nothing on an empty record or in trial mode; from the second
    // step back in a row on, the user is asked first. The hand's cards go
    // back into the shoe if it came from the shoe now dealt from; Unchanged
    // (false) when no step back can be made.
    bool CanStepBack() const { return !trial_ && !Empty(); }
    bool StepBackAsks() const { return backCount_ != 0; }
    GameChange StepBack();

    // What a clear at the given row (0 = hand 1) carries: that row's totals;
    // the record's own carried totals when it is empty, or when no row's
    // totals are numbers (a record cut short), so that a clear lets play go
    // on; nothing when the row's totals are damaged while another row's are
    // not (that row can be chosen instead).
    std::optional<CarriedTotals> CarriedByClear(int row) const;
    // Empties the record, carrying what CarriedByClear says; where it says
    // nothing, the row's damaged total throws its ConversionError and nothing
    // changes. The shoe stays as it is: a clear is not a new shoe.
    GameChange ClearCarrying(int row);

    // Settles every hand again from its stakes and outcome, from the carried
    // totals on, as RecordHand settles a hand: each row's figures and each
    // hand's win/lose mark are made anew, the stakes, outcomes and everything
    // else kept. For a record whose totals are damaged but whose stakes and
    // outcomes are whole (SettlesAgain); throws a TextError for any other,
    // std::range_error when a total would leave Money, and then the game is
    // unchanged.
    GameChange SettleAgain(QChar decimalSeparator);

    // A trial hand is recorded like a real one, its cards taken from the
    // shoe, and then stands until FinishTrial takes it away again and puts
    // its cards back (Unchanged when no trial hand stands).
    GameChange TryHand(char result, const Stakes& stakes, QChar decimalSeparator,
                       const HandAsDealt& dealt = {});
    GameChange FinishTrial();

    // The record as a value, and a whole record put in its place: Prepare
    // does everything that can fail (the derived roads among it) without
    // touching the game; Adopt then swaps it in and cannot fail. The
    // step-back count and trial mode stay as they are, unless a step-back
    // count is given (a game recovered as it was). Replace adopts it as the
    // change it is: a record opened or a game recovered.
    using Prepared = PreparedGame;
    GameRecord Snapshot() const { return record_; }
    static Prepared Prepare(GameRecord record);
    void Adopt(Prepared&& prepared) noexcept;
    GameChange Replace(Prepared&& prepared, change::RecordReplaced::By by) noexcept;

    // A change applied again, as it was returned (a journal replayed): the
    // change it made, Unchanged when it made none. Throws what the operation
    // throws.
    GameChange Apply(const GameChange& change);

    // A hand changed, inserted or deleted anywhere in the record, every later
    // hand settled again (CorrectedRecord in HandCorrection.h says how).
    // Refused with a TextError during a trial hand; any refusal leaves the
    // game as it was. The record before it is kept: UndoCorrection puts it
    // back (CorrectionUndone), as long as the correction is the last change
    // of the game (a trial hand tried and taken away changes nothing);
    // Unchanged when there is nothing to undo.
    GameChange Correct(const HandCorrection& correction, QChar decimalSeparator);
    bool CanUndoCorrection() const { return uncorrected_.has_value() && !trial_; }
    GameChange UndoCorrection();

    // The marks of cards that make a whole hand by the drawing rules with
    // the outcome given; otherwise the TextError recording gives.
    static HandMarks CheckedMarks(char result, const std::vector<Rank>& cards);

private:
    void DropLastHand();

    GameRecord record_;
    DerivedRoads derived_;
    OutcomeCounts counts_;
    int backCount_ = 0;
    bool trial_ = false;
    // Every change but a correction's own drops what a correction would
    // undo; each returns itself through here.
    GameChange Past(GameChange change);
    GameChange Recorded(char result, const Stakes& stakes, QChar decimalSeparator, const HandAsDealt& dealt);

    // The record before the last correction, while that is the last change.
    std::optional<GameRecord> uncorrected_;
};

}  // namespace drevanto
