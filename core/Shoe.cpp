#include "Shoe.h"

#include <stdexcept>

namespace drevanto {

Shoe::Shoe(int decks) : decks_(decks) {
    if (!IsDeckCount(decks)) throw std::invalid_argument("decks outside 1 to 8");
    left_.fill(decks * kRankPerDeck);
    total_ = decks * kRankPerDeck * kRankCount;
}

bool Shoe::Take(Rank rank) {
    int& left = left_[RankIndex(rank)];
    if (left == 0) return false;
    --left;
    --total_;
    return true;
}

bool Shoe::Return(Rank rank) {
    int& left = left_[RankIndex(rank)];
    if (left == decks_ * kRankPerDeck) return false;
    ++left;
    ++total_;
    return true;
}

}  // namespace drevanto
