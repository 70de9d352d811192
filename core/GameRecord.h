#pragma once

#include <string>
#include <vector>

#include "HandCards.h"
#include "LedgerRows.h"
#include "Money.h"
#include "Outcome.h"
#include "Shoe.h"

namespace drevanto {

// A card burned (seen outside a hand), and where: before the hand of the
// record numbered `before` (from 0), that is after the hands before it.
struct BurnedCard {
    Rank card = Rank::Ace;
    int before = 0;
    bool operator==(const BurnedCard&) const = default;
};

// A shoe dealt before the one now dealt from: its decks (0 when the record
// did not keep them: a file written before every shoe kept its decks), and
// the cards burned from it, where they were burned.
struct PastShoe {
    int decks = 0;
    std::vector<BurnedCard> burned;
    bool operator==(const PastShoe&) const = default;
};

// The stakes of one hand, in ten-thousandths.
struct Stakes {
    Money banker = 0;
    Money player = 0;
    Money tie = 0;
};

// What a record file holds: the carried totals, the outcome and win/lose
// sequences, and the ledger rows (one per hand of MainRoad); and the hands
// as dealt:
// - Marks: the HandMarks of hand i at i; hands past its end carry none, and
//   it never ends in a hand without marks, so a game without marks keeps
//   none at all.
// - Cards: the cards of the hands entered with them, ordered by hand.
// - The shoe: hands of the record belong to shoe FirstShoe until the first
//   of ShoeStarts (the hand a new shoe began with), and so on; the shoe now
//   dealt from is numbered FirstShoe + ShoeStarts.size(). CurrentShoe holds
//   the cards it has left, Burned the cards seen outside a hand since it
//   began, and BurnedBefore, for each of them, the hand it was burned before.
//   PastShoes holds a PastShoe for each shoe before it (one per shoe start).
struct GameRecord {
    Money OpenProfit = 0;
    Money OpenTax = 0;
    std::string MainRoad;
    std::string WinLose;
    LedgerRows Rows;
    std::string Marks;
    std::vector<HandCards> Cards;
    int FirstShoe = 1;
    std::vector<int> ShoeStarts;
    Shoe CurrentShoe;
    std::vector<Rank> Burned;
    std::vector<int> BurnedBefore;
    std::vector<PastShoe> PastShoes;

    bool operator==(const GameRecord&) const = default;

    int HandCount() const { return static_cast<int>(MainRoad.size()); }
    HandMarks MarksOf(int hand) const {
        return hand < static_cast<int>(Marks.size()) ? static_cast<HandMarks>(Marks[hand]) : HandMarks{0};
    }
    // The cards of the hand, or nullptr when it was recorded without them.
    const HandCards* CardsOf(int hand) const;
    int ShoeNumber() const { return FirstShoe + static_cast<int>(ShoeStarts.size()); }
    int ShoeOf(int hand) const;
    // Whether the hand is the first of a shoe after the record's first.
    bool StartsShoe(int hand) const;
    // Whether the record holds anything beyond the described sections.
    bool HasDealing() const;
    // The cards burned from the shoe now dealt from, where they were burned.
    std::vector<BurnedCard> CurrentBurned() const;
    // The decks of a shoe of the record (numbered from FirstShoe), 0 when the
    // record did not keep them.
    int DecksOf(int shoe) const;
};

// Keeps of a record read from outside only the marks, cards and shoe that
// agree with its hands, and returns how many items were set aside:
// - a hand's marks past the last hand or not a mark at all;
// - a hand's cards that name no hand, come out of order, are not a whole
//   hand by the drawing rules or give another outcome than the hand's
//   (cards that agree decide the hand's marks);
// - the cards of a shoe holding more of a rank than its decks do (its burned
//   cards count, and for the shoe now dealt from the cards it has left too;
//   an earlier shoe whose decks are not kept holds at most the most decks):
//   that shoe's hands' cards and burned cards.
// Shoe starts are put in order within the hands; each earlier shoe gets a
// PastShoe (decks not kept where none is given), each burned card of the
// shoe now dealt from a place (its first hand where none is given). The
// outcomes and the ledger
// are never touched. When the cards left are not known, the shoe now dealt
// from is its full decks less the cards kept of its hands and burned.
int KeepAgreeingDealing(GameRecord& record, bool leftKnown = true);

}  // namespace drevanto
