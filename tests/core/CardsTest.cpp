#include <gtest/gtest.h>

#include "Cards.h"

namespace drevanto {
namespace {

struct KeyCase {
    const char* name;
    char key;
    std::optional<Rank> rank;
};

class RankFromKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(RankFromKeyTest, NamesTheRankOrNone) { EXPECT_EQ(RankFromKey(GetParam().key), GetParam().rank); }

INSTANTIATE_TEST_SUITE_P(
    Keys, RankFromKeyTest,
    testing::Values(KeyCase{"CapitalAIsAnAce", 'A', Rank::Ace}, KeyCase{"SmallAIsAnAce", 'a', Rank::Ace},
                    KeyCase{"OneIsAnAce", '1', Rank::Ace}, KeyCase{"TwoIsATwo", '2', Rank::Two},
                    KeyCase{"NineIsANine", '9', Rank::Nine}, KeyCase{"ZeroIsATen", '0', Rank::Ten},
                    KeyCase{"CapitalTIsATen", 'T', Rank::Ten}, KeyCase{"SmallTIsATen", 't', Rank::Ten},
                    KeyCase{"JIsAJack", 'j', Rank::Jack}, KeyCase{"QIsAQueen", 'Q', Rank::Queen},
                    KeyCase{"KIsAKing", 'k', Rank::King}, KeyCase{"SpaceIsNoCard", ' ', std::nullopt},
                    KeyCase{"BIsNoCard", 'B', std::nullopt}, KeyCase{"MinusIsNoCard", '-', std::nullopt},
                    KeyCase{"NulIsNoCard", '\0', std::nullopt}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(CardsTest, EveryRankReadsBackFromItsKeyWithItsPointValue) {
    const int values[kRankCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0};
    const std::string keys = "A23456789TJQK";
    for (int i = 0; i < kRankCount; ++i) {
        EXPECT_EQ(RankKey(RankAt(i)), keys[std::size_t(i)]);
        EXPECT_EQ(RankFromKey(keys[std::size_t(i)]), RankAt(i));
        EXPECT_EQ(PointValue(RankAt(i)), values[i]) << keys[std::size_t(i)];
    }
}

}  // namespace
}  // namespace drevanto
