/*
 * Packs a hand's ranks into a fixed array of bytes and unpacks them, either as plain ranks or by
 * dealing them anew into a fresh DealtHand.
 */
#include "HandCards.h"

#include <algorithm>

namespace drevanto {

HandCards HandCards::Of(int hand, const std::vector<Rank>& cards) {
    HandCards kept;
    kept.hand = hand;
    // Cards beyond the array's size are dropped; unused places stay 0, which the member-wise ==
    // relies on.
    kept.count = static_cast<std::uint8_t>(std::min(cards.size(), kept.ranks.size()));
    for (std::size_t i = 0; i < kept.count; ++i)
        kept.ranks[i] = static_cast<std::uint8_t>(RankIndex(cards[i]));
    return kept;
}

std::vector<Rank> HandCards::Cards() const {
    std::vector<Rank> cards;
    cards.reserve(count);
    for (std::size_t i = 0; i < count; ++i) cards.push_back(RankAt(ranks[i]));
    return cards;
}

DealtHand HandCards::Dealt() const {
    DealtHand dealt;
    for (std::size_t i = 0; i < count; ++i) dealt.Deal(RankAt(ranks[i]));
    return dealt;
}

}  // namespace drevanto
