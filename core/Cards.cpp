#include "Cards.h"

namespace drevanto {

std::optional<Rank> RankFromKey(char key) {
    if (key >= '2' && key <= '9') return RankAt(key - '1');
    switch (key) {
        case 'A':
        case 'a':
        case '1':
            return Rank::Ace;
        case 'T':
        case 't':
        case '0':
            return Rank::Ten;
        case 'J':
        case 'j':
            return Rank::Jack;
        case 'Q':
        case 'q':
            return Rank::Queen;
        case 'K':
        case 'k':
            return Rank::King;
        default:
            return std::nullopt;
    }
}

char RankKey(Rank rank) {
    static constexpr char kKeys[kRankCount + 1] = "A23456789TJQK";
    return kKeys[RankIndex(rank)];
}

}  // namespace drevanto
