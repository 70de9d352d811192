#include <gtest/gtest.h>

#include <stdexcept>

#include "Shoe.h"

namespace drevanto {
namespace {

TEST(ShoeTest, EightDecksHoldThirtyTwoOfEachRankByDefault) {
    const Shoe shoe;
    EXPECT_EQ(shoe.Decks(), 8);
    EXPECT_EQ(shoe.TotalLeft(), 416);
    for (int i = 0; i < kRankCount; ++i) EXPECT_EQ(shoe.Left(RankAt(i)), 32);
}

TEST(ShoeTest, EveryDeckCountFromOneToEightIsFullAndOthersAreRefused) {
    for (int decks = 1; decks <= 8; ++decks) {
        const Shoe shoe(decks);
        EXPECT_EQ(shoe.TotalLeft(), 52 * decks);
        EXPECT_EQ(shoe.Left(Rank::King), 4 * decks);
    }
    EXPECT_THROW(Shoe(0), std::invalid_argument);
    EXPECT_THROW(Shoe(9), std::invalid_argument);
    EXPECT_FALSE(Shoe::IsDeckCount(0));
    EXPECT_TRUE(Shoe::IsDeckCount(1));
    EXPECT_TRUE(Shoe::IsDeckCount(8));
    EXPECT_FALSE(Shoe::IsDeckCount(9));
}

TEST(ShoeTest, TakingAndReturningMoveOneCardOfTheRank) {
    Shoe shoe(8);
    EXPECT_TRUE(shoe.Take(Rank::Seven));
    EXPECT_TRUE(shoe.Take(Rank::Seven));
    EXPECT_TRUE(shoe.Take(Rank::Jack));
    EXPECT_EQ(shoe.Left(Rank::Seven), 30);
    EXPECT_EQ(shoe.Left(Rank::Jack), 31);
    EXPECT_EQ(shoe.Left(Rank::Queen), 32);
    EXPECT_EQ(shoe.TotalLeft(), 413);
    EXPECT_TRUE(shoe.Return(Rank::Seven));
    EXPECT_EQ(shoe.Left(Rank::Seven), 31);
    EXPECT_EQ(shoe.TotalLeft(), 414);
}

TEST(ShoeTest, ACardOfAnExhaustedRankIsRefusedAndChangesNothing) {
    Shoe shoe(1);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(shoe.Take(Rank::Ace));
    EXPECT_FALSE(shoe.Take(Rank::Ace));
    EXPECT_EQ(shoe.Left(Rank::Ace), 0);
    EXPECT_EQ(shoe.TotalLeft(), 48);
}

TEST(ShoeTest, ReturningACardTheDecksDoNotMissIsRefused) {
    Shoe shoe(2);
    EXPECT_FALSE(shoe.Return(Rank::Queen));
    EXPECT_EQ(shoe.Left(Rank::Queen), 8);
    EXPECT_EQ(shoe.TotalLeft(), 104);
}

}  // namespace
}  // namespace drevanto
