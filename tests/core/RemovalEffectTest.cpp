#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "BetExpectation.h"
#include "Shoe.h"
#include "ShoeOdds.h"

namespace drevanto {
namespace {

// What a removal is judged by: a bet's expectation, or a chance.
enum class Measure { Banker, Player, Tie, Natural, Pair };

ExactFraction MeasureOf(const ShoeOdds& odds, Measure measure) {
    switch (measure) {
        case Measure::Banker:
            return *ExpectationPer100(odds, OddsBet::Banker);
        case Measure::Player:
            return *ExpectationPer100(odds, OddsBet::Player);
        case Measure::Tie:
            return *ExpectationPer100(odds, OddsBet::Tie);
        case Measure::Natural:
            return {odds.natural, odds.total};
        case Measure::Pair:
            return {odds.playerPair, odds.total};
    }
    return {};
}

// Denominators are positive and every figure stays below 2^60, so the
// cross products fit.
bool Less(const ExactFraction& a, const ExactFraction& b) {
    return a.numerator * b.denominator < b.numerator * a.denominator;
}

ExactFraction AfterTakingOut(int decks, const std::string& keys, Measure measure) {
    Shoe shoe(decks);
    for (const char key : keys) EXPECT_TRUE(shoe.Take(*RankFromKey(key)));
    return MeasureOf(CountShoeOdds(shoe.LeftByRank()), measure);
}

// The ranks, from the one whose four cards taken out of 8 decks raise the
// measure most to the one that lowers it most.
std::string RanksByEffect(Measure measure) {
    std::string ranks = "A23456789T";
    std::array<ExactFraction, 128> after{};
    for (const char key : ranks) after[std::size_t(key)] = AfterTakingOut(8, std::string(4, key), measure);
    std::sort(ranks.begin(), ranks.end(),
              [&](char a, char b) { return Less(after[std::size_t(b)], after[std::size_t(a)]); });
    return ranks;
}

struct RemovalCase {
    const char* name;
    const char* takenOut;  // from 8 full decks
    Measure measure;
    bool rises;
};

class RemovalEffectTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalEffectTest, MovesTheMeasureTheKnownWay) {
    const RemovalCase& c = GetParam();
    const ExactFraction full = AfterTakingOut(8, "", c.measure);
    const ExactFraction after = AfterTakingOut(8, c.takenOut, c.measure);
    EXPECT_TRUE(c.rises ? Less(full, after) : Less(after, full));
}

INSTANTIATE_TEST_SUITE_P(
    Removals, RemovalEffectTest,
    testing::Values(RemovalCase{"FourFoursOutHelpBanker", "4444", Measure::Banker, true},
                    RemovalCase{"FourFoursOutHurtPlayer", "4444", Measure::Player, false},
                    RemovalCase{"FourSixesOutHelpPlayer", "6666", Measure::Player, true},
                    RemovalCase{"FourSixesOutHurtBanker", "6666", Measure::Banker, false},
                    RemovalCase{"SixesAndSevensOutHurtTie", "66667777", Measure::Tie, false},
                    RemovalCase{"EightsAndNinesOutLowerNaturals", "88889999", Measure::Natural, false},
                    RemovalCase{"TensOutHelpTie", "TTTTJJJJ", Measure::Tie, true}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST(RemovalEffectTest, FoursHelpBankerMostAndSixesPlayerMost) {
    EXPECT_EQ(RanksByEffect(Measure::Banker).front(), '4');
    EXPECT_EQ(RanksByEffect(Measure::Player).front(), '6');
}

TEST(RemovalEffectTest, SixesAndSevensHurtTieMostAndEightsAndNinesLowerNaturalsMost) {
    EXPECT_EQ(RanksByEffect(Measure::Tie).substr(8), "76");
    EXPECT_EQ(RanksByEffect(Measure::Natural).substr(8), "98");
}

// Taking cards out evenly lowers the pair chance a little (24 of each rank
// pair less often than 32); leaving one rank whole while the others run out
// raises it past the full shoe and on.
TEST(RemovalEffectTest, PairsRiseAsKingsStayWhileTheOtherRanksRunOut) {
    const std::string others = "A23456789TJQ";
    ExactFraction before = AfterTakingOut(8, "", Measure::Pair);
    for (const int out : {16, 24, 28}) {
        std::string takenOut;
        for (const char key : others) takenOut += std::string(std::size_t(out), key);
        const ExactFraction after = AfterTakingOut(8, takenOut, Measure::Pair);
        EXPECT_TRUE(Less(before, after)) << out << " of each other rank out";
        before = after;
    }
}

TEST(RemovalEffectTest, AtEqualCardsLeftARichRankGivesMorePairs) {
    // 320 cards left either way: 32 kings and 24 of each other rank, or 25
    // of eight ranks and 24 of five
    std::string richKings;
    for (const char key : std::string("A23456789TJQ")) richKings += std::string(8, key);
    std::string even;
    for (const char key : std::string("A2345678")) even += std::string(7, key);
    for (const char key : std::string("9TJQK")) even += std::string(8, key);
    EXPECT_TRUE(Less(AfterTakingOut(8, even, Measure::Pair), AfterTakingOut(8, richKings, Measure::Pair)));
}

}  // namespace
}  // namespace drevanto
