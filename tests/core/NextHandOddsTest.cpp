#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "NextHandOdds.h"

namespace drevanto {
namespace {

struct StakesCase {
    const char* name;
    const char16_t* banker;
    const char16_t* player;
    const char16_t* tie;
    bool weighed;
    Stakes stakes;
};

class StakesToWeighTest : public testing::TestWithParam<StakesCase> {};

TEST_P(StakesToWeighTest, BoxesAreReadAsAHandReadsThemOrNotAtAll) {
    const StakesCase& c = GetParam();
    const std::optional<Stakes> stakes =
        StakesToWeigh(QString::fromUtf16(c.banker), QString::fromUtf16(c.player), QString::fromUtf16(c.tie));
    ASSERT_EQ(stakes.has_value(), c.weighed);
    if (!stakes) return;
    EXPECT_EQ(stakes->banker, c.stakes.banker);
    EXPECT_EQ(stakes->player, c.stakes.player);
    EXPECT_EQ(stakes->tie, c.stakes.tie);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, StakesToWeighTest,
    testing::Values(StakesCase{"EmptyBoxesStakeNothing", u"", u"", u"", true, {}},
                    StakesCase{"WholeNumbersAndHexAreStakes",
                               u"100",
                               u" 5",
                               u"$10",
                               true,
                               {100 * kMoneyScale, 5 * kMoneyScale, 16 * kMoneyScale}},
                    // a box a hand would count as 0 weighs 0, and the others still weigh
                    StakesCase{"ALetterCountsAsZero", u"100", u"1a", u"", true, {100 * kMoneyScale, 0, 0}},
                    StakesCase{"ADecimalPointCountsAsZero", u"1.5", u"", u"7", true, {0, 0, 7 * kMoneyScale}},
                    StakesCase{"ATrailingSpaceCountsAsZero", u"100 ", u"5", u"", true, {0, 5 * kMoneyScale, 0}},
                    StakesCase{"BeyondThirtyTwoBitsCountsAsZero", u"2147483648", u"", u"", true, {}},
                    StakesCase{"FullWidthDigitsAreTheirDigits",
                               u"\uFF11\uFF10\uFF10\uFF10",
                               u"\u3000\uFF15 ",
                               u"",
                               true,
                               {1000 * kMoneyScale, 5 * kMoneyScale, 0}},
                    StakesCase{"ANegativeStakeWeighsNothing", u"", u"", u"-1", false, {}},
                    StakesCase{"ANegativeStakeInFullWidthDigitsWeighsNothing", u"-\uFF11", u"", u"", false, {}}),
    [](const testing::TestParamInfo<StakesCase>& info) { return std::string(info.param.name); });

struct FigureCase {
    const char* name;
    long long numerator, denominator;
    const char* signedText;
};

class FigureTextTest : public testing::TestWithParam<FigureCase> {};

TEST_P(FigureTextTest, FourDecimalsRoundedOnlyWhenShown) {
    const FigureCase& c = GetParam();
    EXPECT_EQ(SignedText({c.numerator, c.denominator}), QString::fromLatin1(c.signedText));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureTextTest,
    testing::Values(FigureCase{"NilHasNoSign", 0, 7, "0.0000"},
                    FigureCase{"ANegativeFigureBelowHalfTheLastPlaceIsNil", -1, 30000, "0.0000"},
                    FigureCase{"HalfTheLastPlaceGoesAwayFromNil", -1, 20000, "-0.0001"},
                    FigureCase{"AWinIsSigned", 800, 1, "+800.0000"},
                    FigureCase{"TheBankersHouseEdge", -5287834447626240, 4998398275503360, "-1.0579"}),
    [](const testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

TEST(NextHandOddsTest, PercentagesHaveFourDecimals) {
    EXPECT_EQ(PercentText(2292252566437888u, 4998398275503360u), QStringLiteral("45.8597%"));
    EXPECT_EQ(PercentText(1, 3), QStringLiteral("33.3333%"));
    EXPECT_EQ(PercentText(2, 3), QStringLiteral("66.6667%"));
    EXPECT_EQ(PercentText(7, 7), QStringLiteral("100.0000%"));
    EXPECT_EQ(PercentText(0, 7), QStringLiteral("0.0000%"));
}

// Only the hands of the shoe now dealt from count, and only those without
// cards.
TEST(NextHandOddsTest, HandsWithoutCardsAreCountedInTheShoeNowDealtFrom) {
    GameSession game;
    game.RecordHand('B', {}, u'.');
    EXPECT_EQ(HandsWithoutCardsInShoe(game.Record()), 1);
    game.NewShoe(8);
    EXPECT_EQ(HandsWithoutCardsInShoe(game.Record()), 0);
    game.RecordHand('P', {}, u'.', {0, {Rank::Nine, Rank::King, Rank::Nine, Rank::Queen}});
    game.RecordHand('T', {}, u'.');
    game.RecordHand('B', {}, u'.');
    EXPECT_EQ(HandsWithoutCardsInShoe(game.Record()), 2);
    game.StepBack();
    EXPECT_EQ(HandsWithoutCardsInShoe(game.Record()), 1);
}

}  // namespace
}  // namespace drevanto
