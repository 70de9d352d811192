// The exact odds of the next hand, worked out after a hand as the shoe runs
// down: from 8 full decks to the last cards. Run beside BM_HandOnOpenedRecord
// (the same executable), whose tenth it must stay under:
//   drevanto_bench --benchmark_filter='BM_HandOnOpenedRecord|BM_OddsAfterAHand'
#include <benchmark/benchmark.h>

#include <random>

#include "BetExpectation.h"
#include "Cards.h"
#include "Money.h"
#include "Shoe.h"
#include "ShoeOdds.h"

namespace {

using drevanto::Shoe;

// An 8-deck shoe with cards taken out at random until `left` remain.
Shoe ShoeWith(int left, unsigned seed) {
    Shoe shoe(8);
    std::mt19937 random(seed);
    while (shoe.TotalLeft() > left) shoe.Take(drevanto::RankAt(int(random() % drevanto::kRankCount)));
    return shoe;
}

// The counts, the five bets' expectations per 100 and the expectation of
// the stakes in the boxes: all the shoe window shows after a hand.
void BM_OddsAfterAHand(benchmark::State& state) {
    const Shoe shoe = ShoeWith(int(state.range(0)), 5);
    drevanto::ShoeOdds odds;
    for (auto _ : state) {
        odds = drevanto::CountShoeOdds(shoe.LeftByRank());
        for (const auto bet : {drevanto::OddsBet::Banker, drevanto::OddsBet::Player, drevanto::OddsBet::Tie,
                               drevanto::OddsBet::BankerPair, drevanto::OddsBet::PlayerPair})
            benchmark::DoNotOptimize(drevanto::ExpectationPer100(odds, bet));
        benchmark::DoNotOptimize(
            drevanto::StakesExpectation(odds, 1000 * drevanto::kMoneyScale, 0, 100 * drevanto::kMoneyScale));
    }
    state.counters["cases_visited"] = double(odds.casesVisited);
    state.counters["naive_walk"] = 1e6;
}
BENCHMARK(BM_OddsAfterAHand)
    ->ArgName("cards_left")
    ->Arg(416)
    ->Arg(312)
    ->Arg(208)
    ->Arg(104)
    ->Arg(52)
    ->Arg(20)
    ->Arg(6)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
