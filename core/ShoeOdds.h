#pragma once

#include <cstdint>

#include "Cards.h"

namespace drevanto {

// The exact odds of the next hand from the cards left in the shoe.
//
// - Every ordered way the next six cards can come out of the shoe is counted
//   once, the cards a hand does not use included: a hand that uses k cards
//   stands for every way the other 6 - k of the six can follow it. The total
//   is N (N - 1) ... (N - 5) for N cards left, and each count below is the
//   number of those six-card sequences whose hand ends so. A probability is a
//   count divided by the total, done only where it is shown.
// - The outcome needs only point values, and the ways a sequence of values
//   is dealt depend only on which values it holds how often: the count
//   walks the 5,005 multisets of six values (fewer once the shoe lacks a
//   value), each weighted by the ways the shoe deals it, times how many of
//   its orderings end in each outcome and in a natural, a table the drawing
//   rules fill once. At most 5,005 cases, against the 10^6 sequences of
//   values a walk over all six cards would visit.
// - A pair needs ranks, and only the first four cards: the Player's cards
//   are the first and the third, the Banker's the second and the fourth, so
//   each pair count is the sum over ranks of n (n - 1) times the ways the
//   other four of the six can follow.
// - A natural is a two-card total of 8 or 9 on either side.
// - With 4 or 5 cards left the shoe is at its end: every ordering of all the
//   cards left is counted (each card told apart, so N! of them), and an
//   ordering whose hand would need a card the shoe no longer has cannot
//   complete: it is counted in `incomplete` and in no outcome, pair or
//   natural (no hand is dealt, every stake stays where it is). The total
//   is N!, so the chances and the incomplete share add up to the whole.
// - With fewer than 4 cards left no hand can be dealt: the result says so
//   and every count is 0.
//
// Every count is at most the total, and the total is at most 416^6 < 2^53
// (no shoe holds more than 8 decks of 52 cards), so 64-bit counts are exact;
// a count of cards outside that range is refused (std::invalid_argument).
struct ShoeOdds {
    enum class State { Counted, TooFewCards };

    State state = State::TooFewCards;
    int cardsLeft = 0;
    std::uint64_t banker = 0;
    std::uint64_t player = 0;
    std::uint64_t tie = 0;
    std::uint64_t bankerPair = 0;
    std::uint64_t playerPair = 0;
    std::uint64_t natural = 0;
    // Orderings whose hand cannot be completed from the cards left: only
    // at the end of a shoe, 0 with six cards or more.
    std::uint64_t incomplete = 0;
    std::uint64_t total = 0;
    // How many cases the count visited: the multisets of six values the
    // shoe can deal, or at the end of a shoe the orderings of its cards.
    std::uint64_t casesVisited = 0;

    bool operator==(const ShoeOdds&) const = default;

    // Cards that complete every hand whatever comes out.
    static constexpr int kCardsForAHand = 6;
    // Fewest cards any hand needs: the two cards of each side.
    static constexpr int kFewestCardsForAHand = 4;
};

// The odds of the next hand from the cards left by rank.
ShoeOdds CountShoeOdds(const RankCounts& left);

}  // namespace drevanto
