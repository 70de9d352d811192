#include "ShoeOdds.h"

#include <array>
#include <stdexcept>

#include "Shoe.h"
#include "Tableau.h"

namespace drevanto {

namespace {

using Count = std::uint64_t;
using ValueCounts = std::array<Count, 10>;

constexpr Count FallingFactorial(Count n, int k) {
    Count product = 1;
    for (int i = 0; i < k; ++i) product *= n - Count(i);
    return product;
}

// Every product below is a number of six-card sequences (a weight is the
// ways to deal the cards so far, times the ways the rest can follow), so none
// exceeds the total, and the largest total a shoe can give stays far inside
// the counts' range.
static_assert(FallingFactorial(Shoe::kMostCards, 6) < (Count(1) << 53));

// Adds `weight` six-card sequences to the outcome of these final totals.
void AddOutcome(ShoeOdds& odds, int playerTotal, int bankerTotal, Count weight) {
    switch (OutcomeOfTotals(playerTotal, bankerTotal)) {
        case 'B':
            odds.banker += weight;
            break;
        case 'P':
            odds.player += weight;
            break;
        default:
            odds.tie += weight;
            break;
    }
}

constexpr int AddPoints(int total, int value) {
    return total + value >= 10 ? total + value - 10 : total + value;
}

// The tableau as a table, read without a branch in the count's inner loop.
struct BankerDrawTable {
    std::array<std::array<bool, 10>, 8> onPlayersThird{};
    constexpr BankerDrawTable() {
        for (int banker = 0; banker < 8; ++banker)
            for (int third = 0; third < 10; ++third)
                onPlayersThird[banker][third] = BankerDraws(banker, third);
    }
};
constexpr BankerDrawTable kBankerDraws;

// Of the cards left, how many would bring the Banker's total to each final
// total: `above[t]` beat t, `at[t]` tie it.
struct BankerThirdCards {
    std::array<Count, 10> at{};
    std::array<Count, 11> above{};

    BankerThirdCards(const ValueCounts& left, int bankerTotal) {
        for (int value = 0; value < 10; ++value) at[AddPoints(bankerTotal, value)] = left[value];
        for (int total = 9; total >= 0; --total) above[total] = above[total + 1] + at[total];
        for (int total = 0; total < 10; ++total) above[total] -= at[total];
    }
};

// Adds the hands that follow two-card totals without a natural; `left` holds
// the cards left after the first four, `weight` the ways to deal those four.
void AddDraws(ShoeOdds& odds, const ValueCounts& left, Count cardsLeft, int player, int banker,
              Count weight) {
    const BankerThirdCards bankerThird(left, banker);
    if (!PlayerDraws(player)) {
        if (BankerDraws(banker, kPlayerStood)) {
            const Count w = weight * (cardsLeft - 1);
            const Count wins = bankerThird.above[player];
            const Count ties = bankerThird.at[player];
            odds.banker += w * wins;
            odds.tie += w * ties;
            odds.player += w * (cardsLeft - wins - ties);
        } else {
            AddOutcome(odds, player, banker, weight * cardsLeft * (cardsLeft - 1));
        }
        return;
    }
    // Straight-line arithmetic over the ten values of the Player's third
    // card: the outcome of each is hard to foresee, a branch on it costly.
    const Count unused = cardsLeft - 1;  // after the Player's third card
    const std::array<bool, 10>& draws = kBankerDraws.onPlayersThird[std::size_t(banker)];
    Count bankerWins = 0, ties = 0, playerWins = 0, visited = 0;
    for (int third = 0; third < 10; ++third) {
        const Count held = left[third];
        const Count w = weight * held;
        const int playerFinal = AddPoints(player, third);
        // The Player's third card is no longer in the shoe for the Banker.
        const int bankerOnPlayersCard = AddPoints(banker, third);
        const Count taken = held != 0 ? 1 : 0;
        const Count wins = draws[std::size_t(third)] ? bankerThird.above[playerFinal] -
                                                           (bankerOnPlayersCard > playerFinal ? taken : 0)
                                                     : (banker > playerFinal ? unused : 0);
        const Count even = draws[std::size_t(third)] ? bankerThird.at[playerFinal] -
                                                           (bankerOnPlayersCard == playerFinal ? taken : 0)
                                                     : (banker == playerFinal ? unused : 0);
        bankerWins += w * wins;
        ties += w * even;
        playerWins += w * (unused - wins - even);
        visited += taken;
    }
    odds.banker += bankerWins;
    odds.tie += ties;
    odds.player += playerWins;
    odds.casesVisited += visited;
}

void CountOutcomes(ShoeOdds& odds, const ValueCounts& values, Count cardsLeft) {
    for (int p1 = 0; p1 < 10; ++p1)
        for (int p2 = p1; p2 < 10; ++p2)
            for (int b1 = 0; b1 < 10; ++b1)
                for (int b2 = b1; b2 < 10; ++b2) {
                    ValueCounts left = values;
                    Count weight = (p1 == p2 ? 1 : 2) * (b1 == b2 ? 1 : 2);
                    bool dealt = true;
                    for (const int value : {p1, p2, b1, b2}) {
                        if (left[value] == 0) {
                            dealt = false;
                            break;
                        }
                        weight *= left[value]--;
                    }
                    if (!dealt) continue;
                    ++odds.casesVisited;
                    const int player = AddPoints(p1, p2);
                    const int banker = AddPoints(b1, b2);
                    if (IsNatural(player) || IsNatural(banker)) {
                        const Count w = weight * FallingFactorial(cardsLeft - 4, 2);
                        odds.natural += w;
                        AddOutcome(odds, player, banker, w);
                    } else {
                        AddDraws(odds, left, cardsLeft - 4, player, banker, weight);
                    }
                }
}

}  // namespace

ShoeOdds CountShoeOdds(const RankCounts& left) {
    ShoeOdds odds;
    ValueCounts values{};
    Count sameRankPairs = 0;
    for (int rank = 0; rank < kRankCount; ++rank) {
        const int n = left[rank];
        if (n < 0 || n > Shoe::kMostCards - odds.cardsLeft)
            throw std::invalid_argument("more cards than a shoe holds");
        odds.cardsLeft += n;
        values[PointValue(RankAt(rank))] += Count(n);
        sameRankPairs += FallingFactorial(Count(n), 2);
    }
    if (odds.cardsLeft < ShoeOdds::kCardsForAHand) return odds;
    odds.state = ShoeOdds::State::Counted;
    const Count cardsLeft = Count(odds.cardsLeft);
    odds.total = FallingFactorial(cardsLeft, 6);
    odds.playerPair = odds.bankerPair = sameRankPairs * FallingFactorial(cardsLeft - 2, 4);
    CountOutcomes(odds, values, cardsLeft);
    return odds;
}

}  // namespace drevanto
