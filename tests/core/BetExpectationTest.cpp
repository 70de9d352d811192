#include <gtest/gtest.h>

#include <string>

#include "BetExpectation.h"
#include "Shoe.h"
#include "ShoeOdds.h"

namespace drevanto {
namespace {

// A fraction as a number, near enough to compare with published figures.
double ValueOf(const ExactFraction& fraction) {
    return static_cast<double>(static_cast<long double>(fraction.numerator) /
                               static_cast<long double>(fraction.denominator));
}

struct ExpectationCase {
    const char* name;
    int decks;          // a full shoe of these decks, or 0
    const char* cards;  // with no decks: the cards left
    OddsBet bet;
    std::int64_t numerator;
    std::int64_t denominator;
};

RankCounts Left(const ExpectationCase& c) {
    if (c.decks > 0) return Shoe(c.decks).LeftByRank();
    RankCounts counts{};
    for (const char* key = c.cards; *key != 0; ++key) ++counts[RankIndex(*RankFromKey(*key))];
    return counts;
}

class ExpectationPer100Test : public testing::TestWithParam<ExpectationCase> {};

TEST_P(ExpectationPer100Test, IsTheExactFractionInLowestTerms) {
    const ExpectationCase& c = GetParam();
    const std::optional<ExactFraction> expected = ExpectationPer100(CountShoeOdds(Left(c)), c.bet);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(expected->numerator == c.numerator) << std::int64_t(expected->numerator);
    EXPECT_TRUE(expected->denominator == c.denominator) << std::int64_t(expected->denominator);
}

INSTANTIATE_TEST_SUITE_P(
    Shoes, ExpectationPer100Test,
    testing::Values(
        // the house edges of 8 decks: 1.0579%, 1.2351% and 14.3596%
        ExpectationCase{"EightDecksBanker", 8, "", OddsBet::Banker, -459013406912, 433888739193},
        ExpectationCase{"EightDecksPlayer", 8, "", OddsBet::Player, -4822990925440, 3904998652737},
        ExpectationCase{"EightDecksTie", 8, "", OddsBet::Tie, -2076827075360, 144629579731},
        ExpectationCase{"EightDecksPlayerPair", 8, "", OddsBet::PlayerPair, -860, 83},
        ExpectationCase{"EightDecksBankerPair", 8, "", OddsBet::BankerPair, -860, 83},
        ExpectationCase{"SixDecksBanker", 6, "", OddsBet::Banker, -46029410000, 43594702723},
        ExpectationCase{"SixDecksPlayer", 6, "", OddsBet::Player, -377613142560, 305162919061},
        ExpectationCase{"SixDecksTie", 6, "", OddsBet::Tie, -4405990989760, 305162919061},
        ExpectationCase{"SixDecksPair", 6, "", OddsBet::PlayerPair, -3500, 311},
        ExpectationCase{"OneDeckBanker", 1, "", OddsBet::Banker, -98606, 97461},
        ExpectationCase{"OneDeckPlayer", 1, "", OddsBet::Player, -654716, 508963},
        ExpectationCase{"OneDeckTie", 1, "", OddsBet::Tie, -8014196, 508963},
        ExpectationCase{"OneDeckPair", 1, "", OddsBet::BankerPair, -500, 17},
        ExpectationCase{"KingsOnlyTieAlways", 0, "KKKKKKK", OddsBet::Tie, 800, 1},
        ExpectationCase{"KingsOnlyBankerPushes", 0, "KKKKKKK", OddsBet::Banker, 0, 1},
        ExpectationCase{"KingsOnlyPairAlways", 0, "KKKKKKK", OddsBet::BankerPair, 1100, 1},
        ExpectationCase{"NoPairLeftLosesThePairBet", 0, "23456789", OddsBet::PlayerPair, -100, 1},
        ExpectationCase{"EightDifferentRanksBanker", 0, "23456789", OddsBet::Banker, -737, 504},
        ExpectationCase{"EightDifferentRanksTie", 0, "23456789", OddsBet::Tie, -265, 14},
        ExpectationCase{"TenCardsInPairsTieIsWorthPlaying", 0, "AA2299TTKK", OddsBet::Tie, 94, 7},
        ExpectationCase{"TenCardsInPairsPlayerEven", 0, "AA2299TTKK", OddsBet::Player, 0, 1},
        ExpectationCase{"SevensToNinesBankerIsWorthPlaying", 0, "998877", OddsBet::Banker, 41, 18},
        ExpectationCase{"SevensToNinesPlayer", 0, "998877", OddsBet::Player, -40, 9}),
    [](const testing::TestParamInfo<ExpectationCase>& info) { return std::string(info.param.name); });

TEST(BetExpectationTest, TheStakesInTheBoxesAreSettledAsTheLedgerSettles) {
    const ShoeOdds odds = CountShoeOdds(Shoe(8).LeftByRank());
    // 100 on Banker, 50 on Player and 10 on Tie, in ten-thousandths
    const std::optional<ExactFraction> money =
        StakesExpectation(odds, 100 * kMoneyScale, 50 * kMoneyScale, 10 * kMoneyScale);
    ASSERT_TRUE(money);
    EXPECT_TRUE(money->numerator == -121500492284000000) << std::int64_t(money->numerator);
    EXPECT_TRUE(money->denominator == 3904998652737);
    EXPECT_NEAR(ValueOf(*money) / kMoneyScale, -3.1114093, 1e-7);
    EXPECT_EQ(StakesExpectation(odds, 0, 0, 0), (ExactFraction{0, 1}));
}

TEST(BetExpectationTest, HouseEdgesOfEightDecksShowAsPublished) {
    const ShoeOdds odds = CountShoeOdds(Shoe(8).LeftByRank());
    EXPECT_NEAR(ValueOf(*ExpectationPer100(odds, OddsBet::Banker)), -1.0579, 5e-5);
    EXPECT_NEAR(ValueOf(*ExpectationPer100(odds, OddsBet::Player)), -1.2351, 5e-5);
    EXPECT_NEAR(ValueOf(*ExpectationPer100(odds, OddsBet::Tie)), -14.3596, 5e-5);
}

}  // namespace
}  // namespace drevanto
