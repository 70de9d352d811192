#pragma once

#include <QChar>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "Cards.h"
#include "DerivedRoads.h"
#include "GameRecord.h"
#include "Outcome.h"

namespace drevanto {

// A hand as the table dealt it: the marks set for it, and its cards in
// dealing order when they were entered (none when they were not). Cards,
// when given, decide the marks.
struct HandAsDealt {
    HandMarks marks = 0;
    std::vector<Rank> cards;
};

// A hand as a correction gives it: its outcome, its stakes, and its marks or
// cards as the table dealt it.
struct CorrectedHand {
    char result = kBankerCode;
    Stakes stakes;
    HandAsDealt dealt;

    bool operator==(const CorrectedHand& other) const {
        return result == other.result && stakes.banker == other.stakes.banker &&
               stakes.player == other.stakes.player && stakes.tie == other.stakes.tie &&
               dealt.marks == other.dealt.marks && dealt.cards == other.dealt.cards;
    }
};

// One correction of the record: a hand changed, a hand inserted before a
// hand (or after the last), or a hand deleted. Hands are numbered as the
// record's rows, 0 for its first; a delete ignores `with`.
struct HandCorrection {
    enum class Kind { Change, Insert, Delete };
    Kind kind = Kind::Change;
    int hand = 0;
    CorrectedHand with;

    bool operator==(const HandCorrection&) const = default;
};

// A whole record made ready to take the game's place (GameSession::Prepare).
struct PreparedGame {
    GameRecord record;
    DerivedRoads derived;
    OutcomeCounts counts;
    std::optional<int> backCount;  // given for a game recovered as it was
};

// The changes of the game, each as GameSession applies it and returns it:
// what the journal keeps, and what replaying the journal applies again.
namespace change {

// Nothing changed (a step back on an empty record, a burned card to return
// when there is none, decks changed once a card has left the shoe).
struct Unchanged {};

// A hand recorded: the outcome, the stakes, the decimal separator its
// ledger texts are written with, and its marks and cards as the game
// recorded them (marks decided by the cards when there are cards).
struct HandRecorded {
    char result = 0;
    Stakes stakes;
    QChar separator = u'.';
    HandAsDealt dealt;
};
struct SteppedBack {};
// A trial hand tried, and its end. The journal keeps a trial hand only as
// what it leaves behind once it ends (the step-back count starts again).
struct TrialTried {
    HandRecorded hand;
};
struct TrialEnded {};
struct ShoeStarted {
    int decks = 0;
};
struct CardBurned {
    Rank card = Rank::Ace;
};
struct BurnedReturned {};
struct DecksChanged {
    int decks = 0;
};
// The record emptied, carrying the totals of the given row.
struct Cleared {
    int row = 0;
};
// Every hand settled again from its stakes and outcome (a record whose
// totals are damaged), its ledger texts written with the separator.
struct Resettled {
    QChar separator = u'.';
};
// A whole record in the game's place: opened from a record file, or
// recovered (from a journal, or a game offered). A recovered game still to be
// put in place (a journal's snapshot replayed) is carried along, and taken
// by the game that applies it.
struct RecordReplaced {
    enum class By { Opening, Recovery };
    By by = By::Opening;
    std::shared_ptr<PreparedGame> game;
};

// A hand changed, inserted or deleted anywhere in the record, every later
// hand settled again, its ledger texts written with the separator; and the
// last one undone (the record put back as it was before it).
struct Corrected {
    HandCorrection correction;
    QChar separator = u'.';
};
struct CorrectionUndone {};

}  // namespace change

class GameChange {
public:
    using What =
        std::variant<change::Unchanged, change::HandRecorded, change::SteppedBack, change::TrialTried,
                     change::TrialEnded, change::ShoeStarted, change::CardBurned, change::BurnedReturned,
                     change::DecksChanged, change::Cleared, change::Resettled, change::RecordReplaced,
                     change::Corrected, change::CorrectionUndone>;

    GameChange() = default;
    template <typename Change>
    GameChange(Change what) : what_(std::move(what)) {}  // NOLINT: every change is a GameChange

    // Whether the game changed at all.
    explicit operator bool() const { return !std::holds_alternative<change::Unchanged>(what_); }
    template <typename Change>
    const Change* If() const {
        return std::get_if<Change>(&what_);
    }
    const What& Of() const { return what_; }

private:
    What what_;
};

}  // namespace drevanto
