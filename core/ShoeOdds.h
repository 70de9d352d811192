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
// - With fewer than 6 cards left no hand can be counted: the result says so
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
    std::uint64_t total = 0;
    // How many cases the count visited: the multisets of six values the
    // shoe can deal.
    std::uint64_t casesVisited = 0;

    bool operator==(const ShoeOdds&) const = default;

    // Fewest cards a hand may need.
    static constexpr int kCardsForAHand = 6;
};

// The odds of the next hand from the cards left by rank.
ShoeOdds CountShoeOdds(const RankCounts& left);

}  // namespace drevanto
