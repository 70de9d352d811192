#pragma once

#include <array>
#include <optional>

namespace drevanto {

// A card as the game counts it: its rank only, suits play no part.
//
// - The thirteen ranks are A, 2 to 9, 10, J, Q and K, in that order.
// - A card's point value is 1 for an ace, its face for 2 to 9, and 0 for a
//   ten, a jack, a queen or a king. A side's total is the sum of its cards'
//   values, tens dropped (the last digit).
// - A pair is two cards of the same rank: two kings are a pair, a king and a
//   queen are not, although both are worth 0.
// - Cards are entered by one key each: A or 1 for an ace, 2 to 9, 0 or T for
//   a ten, J, Q and K; lower-case letters count as their capitals. Any other
//   key names no card.
enum class Rank { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

inline constexpr int kRankCount = 13;

// Counts of cards by rank, indexed by the rank's place in the order above.
using RankCounts = std::array<int, kRankCount>;

constexpr int RankIndex(Rank rank) { return static_cast<int>(rank); }
constexpr Rank RankAt(int index) { return static_cast<Rank>(index); }

// The card's point value, 0 to 9.
constexpr int PointValue(Rank rank) {
    const int index = RankIndex(rank);
    return index < RankIndex(Rank::Ten) ? index + 1 : 0;
}

// The rank a key names, or nothing.
std::optional<Rank> RankFromKey(char key);

// The one character that names a rank where cards are written: A, 2-9, T, J,
// Q, K; RankFromKey reads it back.
char RankKey(Rank rank);

}  // namespace drevanto
