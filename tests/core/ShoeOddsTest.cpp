#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "BetExpectation.h"
#include "DealersTableau.h"
#include "Int128.h"
#include "Shoe.h"
#include "ShoeOdds.h"

namespace drevanto {
namespace {

using Count = std::uint64_t;

// The counts a walk over every six-card sequence finds.
struct Tally {
    Count banker = 0, player = 0, tie = 0, bankerPair = 0, playerPair = 0, natural = 0, total = 0;
};

int Value(int rank) { return rank < 9 ? rank + 1 : 0; }

// Deals the cards (rank indexes) one at a time, as a dealer would, as far
// as the `count` given go: false, counting nothing, when the hand would
// need one more.
bool Score(const int* cards, int count, Count weight, Tally& tally) {
    int player = (Value(cards[0]) + Value(cards[2])) % 10;
    int banker = (Value(cards[1]) + Value(cards[3])) % 10;
    const bool natural = player >= 8 || banker >= 8;
    if (!natural) {
        int next = 4;
        int playerThird = -1;
        if (player <= 5) {
            if (next >= count) return false;
            playerThird = Value(cards[next++]);
            player = (player + playerThird) % 10;
        }
        if (test::TableSaysBankerDraws(banker, playerThird)) {
            if (next >= count) return false;
            banker = (banker + Value(cards[next])) % 10;
        }
    }
    (banker > player ? tally.banker : player > banker ? tally.player : tally.tie) += weight;
    if (natural) tally.natural += weight;
    if (cards[0] == cards[2]) tally.playerPair += weight;
    if (cards[1] == cards[3]) tally.bankerPair += weight;
    tally.total += weight;
    return true;
}

// Every ordered sequence of six ranks, each weighted by the ways the shoe
// holds it.
void WalkRanks(RankCounts& left, int depth, int* cards, Count weight, Tally& tally) {
    if (depth == 6) return void(Score(cards, 6, weight, tally));
    for (int rank = 0; rank < kRankCount; ++rank) {
        if (left[rank] == 0) continue;
        cards[depth] = rank;
        const Count ways = Count(left[rank]--);
        WalkRanks(left, depth + 1, cards, weight * ways, tally);
        ++left[rank];
    }
}

// Every ordered choice of six of the individual cards.
void WalkCards(const std::vector<int>& shoe, std::vector<bool>& used, int depth, int* cards, Tally& tally) {
    if (depth == 6) return void(Score(cards, 6, 1, tally));
    for (std::size_t i = 0; i < shoe.size(); ++i) {
        if (used[i]) continue;
        used[i] = true;
        cards[depth] = shoe[i];
        WalkCards(shoe, used, depth + 1, cards, tally);
        used[i] = false;
    }
}

RankCounts CountsOf(const std::string& keys) {
    RankCounts counts{};
    for (const char key : keys) ++counts[RankIndex(*RankFromKey(key))];
    return counts;
}

RankCounts FullLess(int decks, const std::string& keys) {
    RankCounts counts{};
    counts.fill(4 * decks);
    for (const char key : keys) --counts[RankIndex(*RankFromKey(key))];
    return counts;
}

void ExpectSameCounts(const ShoeOdds& odds, const Tally& tally) {
    EXPECT_EQ(odds.state, ShoeOdds::State::Counted);
    EXPECT_EQ(odds.banker, tally.banker);
    EXPECT_EQ(odds.player, tally.player);
    EXPECT_EQ(odds.tie, tally.tie);
    EXPECT_EQ(odds.bankerPair, tally.bankerPair);
    EXPECT_EQ(odds.playerPair, tally.playerPair);
    EXPECT_EQ(odds.natural, tally.natural);
    EXPECT_EQ(odds.total, tally.total);
}

struct PublishedCase {
    const char* name;
    int decks;
    Count banker, player, tie, total;
};

class PublishedTableTest : public testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedTableTest, FullShoeGivesTheClassicCounts) {
    const PublishedCase& c = GetParam();
    const ShoeOdds odds = CountShoeOdds(Shoe(c.decks).LeftByRank());
    EXPECT_EQ(odds.banker, c.banker);
    EXPECT_EQ(odds.player, c.player);
    EXPECT_EQ(odds.tie, c.tie);
    EXPECT_EQ(odds.total, c.total);
    EXPECT_EQ(odds.banker + odds.player + odds.tie, odds.total);
    EXPECT_EQ(odds.cardsLeft, 52 * c.decks);
    // every multiset of six values, against the million sequences of values
    EXPECT_EQ(odds.casesVisited, 5005u);
}

INSTANTIATE_TEST_SUITE_P(Shoes, PublishedTableTest,
                         testing::Values(PublishedCase{"EightDecks", 8, 2292252566437888u, 2230518282592256u,
                                                       475627426473216u, 4998398275503360u},
                                         // 312 x 311 x ... x 307 sequences in all
                                         PublishedCase{"SixDecks", 6, 403095751234560u, 392220492728832u,
                                                       83552962932288u, 878869206895680u}),
                         [](const testing::TestParamInfo<PublishedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ShoeOddsTest, APairFromAFullEightDeckShoeIs12896In172640) {
    const ShoeOdds odds = CountShoeOdds(Shoe(8).LeftByRank());
    EXPECT_EQ(Int128::Unsigned(odds.playerPair) * 172640, Int128::Unsigned(odds.total) * 12896);
    EXPECT_EQ(odds.bankerPair, odds.playerPair);
}

struct WalkCase {
    const char* name;
    RankCounts left;
};

class RankWalkTest : public testing::TestWithParam<WalkCase> {};

// 13^6 sequences of ranks at most: about five million leaves.
TEST_P(RankWalkTest, CountsAgreeWithEverySequenceOfRanks) {
    RankCounts left = GetParam().left;
    Tally tally;
    int cards[6];
    WalkRanks(left, 0, cards, 1, tally);
    ExpectSameCounts(CountShoeOdds(GetParam().left), tally);
}

INSTANTIATE_TEST_SUITE_P(
    Shoes, RankWalkTest,
    testing::Values(WalkCase{"OneDeck", FullLess(1, "")},
                    WalkCase{"OneDeckAfterTwoHands", FullLess(1, "5K4KA32T8")},
                    WalkCase{"OneDeckWithoutEightsNinesAndAces", FullLess(1, "888899994AAAA")}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

struct SmallShoeCase {
    const char* name;
    const char* cards;
};

class SmallShoeTest : public testing::TestWithParam<SmallShoeCase> {};

TEST_P(SmallShoeTest, CountsAgreeWithEverySequenceOfTheCards) {
    std::vector<int> shoe;
    for (const char* key = GetParam().cards; *key != 0; ++key) shoe.push_back(RankIndex(*RankFromKey(*key)));
    std::vector<bool> used(shoe.size());
    Tally tally;
    int cards[6];
    WalkCards(shoe, used, 0, cards, tally);
    ExpectSameCounts(CountShoeOdds(CountsOf(GetParam().cards)), tally);
}

INSTANTIATE_TEST_SUITE_P(
    Shoes, SmallShoeTest,
    testing::Values(SmallShoeCase{"SixCardsLeft", "A23456"}, SmallShoeCase{"SevenKingsOnly", "KKKKKKK"},
                    SmallShoeCase{"EightsAndNinesOnly", "888999"},
                    SmallShoeCase{"TensOfFourRanks", "TTJJQQK"},
                    SmallShoeCase{"EightDifferentRanks", "23456789"},
                    SmallShoeCase{"SevensToNines", "998877"}, SmallShoeCase{"TenCardsInPairs", "AA2299TTKK"},
                    SmallShoeCase{"DrawsOnEveryCard", "A2A3T4J5"}),
    [](const testing::TestParamInfo<SmallShoeCase>& info) { return std::string(info.param.name); });

// The end of a shoe: every ordering of its few individual cards, dealt as
// far as they go; a hand that would need one more card is incomplete.
struct EndTally {
    Tally dealt;
    Count incomplete = 0;
};

void ScoreFew(const int* cards, int count, EndTally& tally) {
    if (Score(cards, count, 1, tally.dealt)) return;
    ++tally.incomplete;
    ++tally.dealt.total;
}

void WalkAllCards(const std::vector<int>& shoe, std::vector<bool>& used, int depth, int* cards, EndTally& tally) {
    if (depth == int(shoe.size())) return ScoreFew(cards, depth, tally);
    for (std::size_t i = 0; i < shoe.size(); ++i) {
        if (used[i]) continue;
        used[i] = true;
        cards[depth] = shoe[i];
        WalkAllCards(shoe, used, depth + 1, cards, tally);
        used[i] = false;
    }
}

// Every composition of `size` cards one deck can hold, rank by rank.
void Compositions(RankCounts& counts, int rank, int size, std::vector<RankCounts>& found) {
    if (rank == kRankCount) {
        if (size == 0) found.push_back(counts);
        return;
    }
    for (int k = 0; k <= std::min(4, size); ++k) {
        counts[rank] = k;
        Compositions(counts, rank + 1, size - k, found);
    }
    counts[rank] = 0;
}

TEST(ShoeOddsTest, TheEndOfAShoeCountsEveryOrderingOfItsCards) {
    for (const int size : {4, 5}) {
        std::vector<RankCounts> all;
        RankCounts counts{};
        Compositions(counts, 0, size, all);
        for (const RankCounts& left : all) {
            std::vector<int> shoe;
            for (int rank = 0; rank < kRankCount; ++rank)
                for (int k = 0; k < left[rank]; ++k) shoe.push_back(rank);
            std::vector<bool> used(shoe.size(), false);
            int cards[6];
            EndTally tally;
            WalkAllCards(shoe, used, 0, cards, tally);
            const ShoeOdds odds = CountShoeOdds(left);
            ASSERT_EQ(odds.state, ShoeOdds::State::Counted);
            ASSERT_EQ(odds.total, size == 4 ? 24u : 120u);
            ASSERT_EQ(odds.incomplete, tally.incomplete);
            ASSERT_EQ(odds.banker + odds.player + odds.tie + odds.incomplete, odds.total);
            ExpectSameCounts(odds, tally.dealt);
        }
    }
}

TEST(ShoeOddsTest, FourNinesAndAnAceCompleteEveryHand) {
    const ShoeOdds odds = CountShoeOdds(CountsOf("9999A"));
    EXPECT_EQ(odds.total, 120u);
    EXPECT_EQ(odds.banker, 48u);  // 40 %
    EXPECT_EQ(odds.player, 48u);
    EXPECT_EQ(odds.tie, 24u);     // 20 %
    EXPECT_EQ(odds.incomplete, 0u);
    EXPECT_EQ(odds.natural, 120u);
}

// Four low cards: neither side has a natural and the Player must draw, so no
// ordering can complete; every stake would be handed back.
TEST(ShoeOddsTest, AShoeThatCannotFinishAHandWeighsNothing) {
    const ShoeOdds odds = CountShoeOdds(CountsOf("A2A2"));
    EXPECT_EQ(odds.total, 24u);
    EXPECT_EQ(odds.incomplete, 24u);
    EXPECT_EQ(odds.banker + odds.player + odds.tie + odds.bankerPair + odds.playerPair, 0u);
    EXPECT_EQ(ExpectationPer100(odds, OddsBet::Banker)->numerator, 0);
    EXPECT_EQ(ExpectationPer100(odds, OddsBet::BankerPair)->numerator, 0);
    EXPECT_EQ(StakesExpectation(odds, kMoneyScale, kMoneyScale, kMoneyScale)->numerator, 0);
}

TEST(ShoeOddsTest, FewerThanFourCardsCountNothing) {
    for (const char* cards : {"", "K", "A23"}) {
        const ShoeOdds odds = CountShoeOdds(CountsOf(cards));
        EXPECT_EQ(odds.state, ShoeOdds::State::TooFewCards) << cards;
        EXPECT_EQ(odds.total, 0u);
        EXPECT_EQ(odds.banker + odds.player + odds.tie + odds.natural + odds.playerPair, 0u);
        EXPECT_EQ(ExpectationPer100(odds, OddsBet::Banker), std::nullopt);
        EXPECT_EQ(StakesExpectation(odds, kMoneyScale, 0, 0), std::nullopt);
    }
}

TEST(ShoeOddsTest, MoreCardsThanAShoeHoldsAreRefused) {
    RankCounts counts = Shoe(8).LeftByRank();
    counts[0] += 1;
    EXPECT_THROW(CountShoeOdds(counts), std::invalid_argument);
    counts = Shoe(8).LeftByRank();
    counts[3] = -1;
    EXPECT_THROW(CountShoeOdds(counts), std::invalid_argument);
}

}  // namespace
}  // namespace drevanto
