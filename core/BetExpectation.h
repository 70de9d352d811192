#pragma once

#include <optional>

#include "Int128.h"
#include "Money.h"
#include "ShoeOdds.h"

namespace drevanto {

// What bets are worth on the next hand, from the exact odds of the shoe.
//
// - The Banker, Player and Tie stakes are settled as the ledger settles a
//   hand (Settlement.h): a Banker win pays 0.95 after the 5% commission, a
//   Player win 1 to 1, a Tie 8 to 1 with the Banker and Player stakes handed
//   back; a lost stake is lost.
// - A pair bet pays 11 to 1 on its pair and loses otherwise.
// - An expectation is the sum over outcomes of what the stakes win or lose
//   times the outcome's count, over the total: an exact fraction, in lowest
//   terms with a positive denominator, shown to four decimals (SignedText).
//   Stakes up to kMostStake on each box and counts below 2^53 keep every sum
//   far inside 128 bits (Int128).
// - At the end of a shoe an ordering that cannot complete a hand deals
//   nothing: every stake is handed back, and it weighs nil.
// - With too few cards for a hand there is nothing to expect: no value.
struct ExactFraction {
    Int128 numerator = 0;
    Int128 denominator = 1;

    bool operator==(const ExactFraction&) const = default;
};

enum class OddsBet { Banker, Player, Tie, BankerPair, PlayerPair };

// What 100 staked on the bet wins on average, in units.
std::optional<ExactFraction> ExpectationPer100(const ShoeOdds& odds, OddsBet bet);

// What the three stakes together win on average, in Money (ten-thousandths).
std::optional<ExactFraction> StakesExpectation(const ShoeOdds& odds, Money banker, Money player, Money tie);

}  // namespace drevanto
