#pragma once

#include "Cards.h"

namespace drevanto {

// The cards left in the shoe, counted by rank.
//
// - A shoe holds 1 to 8 decks (8 unless chosen otherwise); a full shoe holds
//   4 cards of each rank per deck: 8 decks hold 32 aces, 32 kings and so on,
//   416 cards in all.
// - Taking a card is refused when no card of its rank is left; returning one
//   is refused when the shoe already holds every card of that rank its decks
//   have. A refused card changes nothing.
class Shoe {
public:
    static constexpr int kFewestDecks = 1;
    static constexpr int kMostDecks = 8;
    static constexpr int kDefaultDecks = 8;
    static constexpr int kRankPerDeck = 4;
    static constexpr int kMostCards = kMostDecks * kRankPerDeck * kRankCount;  // 416

    // Whether a shoe may hold that many decks: the one check of a number of
    // decks, whether it is chosen, read from a file or made into a shoe.
    static constexpr bool IsDeckCount(int decks) { return decks >= kFewestDecks && decks <= kMostDecks; }

    // A full shoe of the given number of decks; std::invalid_argument
    // outside 1 to 8.
    Shoe() : Shoe(kDefaultDecks) {}
    explicit Shoe(int decks);

    int Decks() const { return decks_; }
    int Left(Rank rank) const { return left_[RankIndex(rank)]; }
    const RankCounts& LeftByRank() const { return left_; }
    int TotalLeft() const { return total_; }

    bool Take(Rank rank);
    bool Return(Rank rank);

    bool operator==(const Shoe&) const = default;

private:
    int decks_;
    RankCounts left_{};
    int total_ = 0;
};

}  // namespace drevanto
