#include "BetExpectation.h"

#include "Outcome.h"

#include <numeric>

#include "Settlement.h"

namespace drevanto {

namespace {

constexpr Int128 kPairPays = 11;
constexpr Money kHundred = 100 * kMoneyScale;

Int128 Gcd(Int128 a, Int128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    // wide steps only while a number is past 64 bits; then the machine's own
    while (b != 0 && (a.HighBits() != 0 || b.HighBits() != 0)) {
        const Int128 rest = a % b;
        a = b;
        b = rest;
    }
    if (b == 0) return a;
    return Int128::Unsigned(std::gcd(a.LowBits(), b.LowBits()));
}

ExactFraction Reduced(Int128 numerator, Int128 denominator) {
    const Int128 divisor = Gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}

// What the stakes win or lose on this outcome, commission deducted.
Int128 NetOn(char outcome, Money banker, Money player, Money tie) {
    const Settlement settled = Settle(outcome, banker, player, tie);
    return Int128(settled.profit) - settled.tax;
}

}  // namespace

std::optional<ExactFraction> StakesExpectation(const ShoeOdds& odds, Money banker, Money player, Money tie) {
    if (odds.state != ShoeOdds::State::Counted) return std::nullopt;
    const Int128 sum = NetOn(kBankerCode, banker, player, tie) * odds.banker +
                       NetOn(kPlayerCode, banker, player, tie) * odds.player +
                       NetOn(kTieCode, banker, player, tie) * odds.tie;
    return Reduced(sum, odds.total);
}

std::optional<ExactFraction> ExpectationPer100(const ShoeOdds& odds, OddsBet bet) {
    if (odds.state != ShoeOdds::State::Counted) return std::nullopt;
    std::optional<ExactFraction> money;
    switch (bet) {
        case OddsBet::Banker:
            money = StakesExpectation(odds, kHundred, 0, 0);
            break;
        case OddsBet::Player:
            money = StakesExpectation(odds, 0, kHundred, 0);
            break;
        case OddsBet::Tie:
            money = StakesExpectation(odds, 0, 0, kHundred);
            break;
        case OddsBet::BankerPair:
        case OddsBet::PlayerPair: {
            const Int128 pairs =
                Int128::Unsigned(bet == OddsBet::BankerPair ? odds.bankerPair : odds.playerPair);
            // a hand that cannot be dealt hands the stake back
            const Int128 dealt = Int128::Unsigned(odds.total - odds.incomplete);
            return Reduced(100 * ((kPairPays + 1) * pairs - dealt), odds.total);
        }
    }
    return Reduced(money->numerator, money->denominator * kMoneyScale);
}

}  // namespace drevanto
