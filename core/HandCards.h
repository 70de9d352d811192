#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Cards.h"
#include "DealtHand.h"

namespace drevanto {

// The cards of one recorded hand, in dealing order, kept small: a game keeps
// them only for the hands that were entered with their cards, in a side
// table ordered by hand.
struct HandCards {
    int hand = 0;  // 0 for the first hand of the record
    std::uint8_t count = 0;
    std::array<std::uint8_t, DealtHand::kMostCards> ranks{};

    static HandCards Of(int hand, const std::vector<Rank>& cards);
    std::vector<Rank> Cards() const;
    // The cards dealt again, card by card, by the drawing rules.
    DealtHand Dealt() const;

    bool operator==(const HandCards&) const = default;
};

}  // namespace drevanto
