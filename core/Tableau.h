#pragma once

#include "Outcome.h"

namespace drevanto {

// The drawing rules of a hand (the tableau), on totals and point values.
//
// - Each side is dealt two cards. A two-card total of 8 or 9 on either side
//   is a natural: neither side draws, the hand is over.
// - Otherwise the Player draws a third card on 0 to 5 and stands on 6 or 7.
// - If the Player stood, the Banker draws on 0 to 5 and stands on 6 or 7.
// - If the Player drew, the Banker's third card depends on its own total and
//   on the value of the Player's third card:
//     0, 1, 2  draws whatever the Player's third card
//     3        draws unless the Player's third card is an 8
//     4        draws on a Player's third card of 2 to 7
//     5        draws on 4 to 7
//     6        draws on 6 or 7
//     7        stands
// - The higher final total wins; equal totals are a tie.

// The Player's third card value handed to BankerDraws when the Player stood.
inline constexpr int kPlayerStood = -1;

constexpr bool IsNatural(int twoCardTotal) { return twoCardTotal >= 8; }

// Whether the Player draws on this two-card total (no natural on the table).
constexpr bool PlayerDraws(int playerTotal) { return playerTotal <= 5; }

// Whether the Banker draws on this two-card total (no natural on the table),
// given the value of the Player's third card or kPlayerStood.
constexpr bool BankerDraws(int bankerTotal, int playerThird) {
    if (playerThird == kPlayerStood) return bankerTotal <= 5;
    switch (bankerTotal) {
        case 0:
        case 1:
        case 2:
            return true;
        case 3:
            return playerThird != 8;
        case 4:
            return playerThird >= 2 && playerThird <= 7;
        case 5:
            return playerThird >= 4 && playerThird <= 7;
        case 6:
            return playerThird >= 6 && playerThird <= 7;
        default:
            return false;
    }
}

// The outcome code of final totals (Outcome.h).
constexpr char OutcomeOfTotals(int playerTotal, int bankerTotal) {
    return bankerTotal > playerTotal ? kBankerCode : playerTotal > bankerTotal ? kPlayerCode : kTieCode;
}

}  // namespace drevanto
