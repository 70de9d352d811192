#include <gtest/gtest.h>

#include <random>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif
#include <stdexcept>
#include <vector>

#include "DealtHand.h"
#include "GameSession.h"
#include "OddsMemo.h"
#include "RecordOdds.h"

namespace drevanto {
namespace {

std::vector<Rank> CardsOf(const char* keys) {
    std::vector<Rank> cards;
    for (const char* key = keys; *key != 0; ++key) cards.push_back(*RankFromKey(*key));
    return cards;
}

RankCounts Full(int decks) {
    RankCounts counts;
    counts.fill(decks * Shoe::kRankPerDeck);
    return counts;
}

RankCounts Less(RankCounts counts, const char* keys) {
    for (const Rank card : CardsOf(keys)) --counts[RankIndex(card)];
    return counts;
}

// Two 1-deck shoes, each begun by the same hand: the shoe dealt out before
// and the shoe now dealt from both start full, so three hands need two counts.
GameRecord TwoShoesBegunAlike() {
    GameSession game;
    if (!game.ChangeDecks(1)) throw std::logic_error("decks");
    game.RecordHand('P', {}, u'.', {0, CardsOf("9K9Q")});
    game.NewShoe(1);
    game.RecordHand('P', {}, u'.', {0, CardsOf("9K9Q")});
    game.RecordHand('B', {}, u'.', {0, CardsOf("QKQ9")});
    return game.Snapshot();
}

TEST(RecordOddsCountTest, EachCompositionTheMemoLacksIsCountedOnceAndKept) {
    const std::vector<HandOdds> hands = RecordOddsCount(TwoShoesBegunAlike(), OddsMemo()).Take();
    ASSERT_EQ(hands.size(), 3u);
    const ShoeOdds full = CountShoeOdds(Full(1));
    const ShoeOdds afterOne = CountShoeOdds(Less(Full(1), "9K9Q"));
    EXPECT_EQ(hands[0].odds, full);
    EXPECT_EQ(hands[1].odds, full);
    EXPECT_EQ(hands[2].odds, afterOne);
    EXPECT_EQ((std::vector<int>{hands[0].hand, hands[1].hand, hands[2].hand}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ((std::vector<int>{hands[0].shoe, hands[1].shoe, hands[2].shoe}), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(hands[2].outcome, Outcome::Banker);
}

// What the shoe window counted is found, the rest counted: the same odds.
TEST(RecordOddsCountTest, WhatTheMemoHoldsIsTakenFromIt) {
    const GameRecord record = TwoShoesBegunAlike();
    OddsMemo memo;
    memo.Odds(Less(Full(1), "9K9Q"));
    const std::vector<HandOdds> found = RecordOddsCount(record, memo).Take();
    const std::vector<HandOdds> counted = RecordOddsCount(record, OddsMemo()).Take();
    ASSERT_EQ(found.size(), counted.size());
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].odds, counted[i].odds) << i;
}

// A count of a long record dropped before it is taken (the export's dialog
// cancelled) stops its workers and leaves the memo as it was.
TEST(RecordOddsCountTest, DroppedUntakenItStops) {
    GameSession game;
    std::mt19937 random(3);
    for (int i = 0; i < 3000; ++i) {
        if (game.CurrentShoe().TotalLeft() < 52) game.NewShoe(8);
        Shoe shoe = game.CurrentShoe();
        DealtHand dealt;
        while (!dealt.IsComplete()) {
            Rank card = RankAt(int(random() % kRankCount));
            while (shoe.Left(card) == 0) card = RankAt((RankIndex(card) + 1) % kRankCount);
            shoe.Take(card);
            dealt.Deal(card);
        }
        game.RecordHand(dealt.Outcome(), {}, u'.', {0, dealt.Cards()});
    }
    OddsMemo memo;
    { RecordOddsCount dropped(game.Record(), memo); }
    EXPECT_EQ(memo.Find(Full(8)), nullptr);
}

#ifdef __linux__
// Limited to two processors (as taskset or a container limits it), the
// export starts two workers, not one for each of the machine's cores.
TEST(RecordOddsCountTest, ItsWorkersAreTheCoresThisProcessMayUse) {
    cpu_set_t was;
    ASSERT_EQ(sched_getaffinity(0, sizeof was, &was), 0);
    if (CPU_COUNT(&was) < 2) GTEST_SKIP() << "one processor only";
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &was)) CPU_SET(cpu, &two), ++taken;
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const int usable = UsableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof was, &was), 0);
    EXPECT_EQ(usable, 2);
    EXPECT_EQ(UsableCores(), CPU_COUNT(&was));
}
#endif

TEST(OddsMemoTest, ACountIsMadeOnceAndFoundAfter) {
    OddsMemo memo;
    const RankCounts left = Less(Full(8), "9K9Q");
    EXPECT_EQ(memo.Find(left), nullptr);
    const ShoeOdds& counted = memo.Odds(left);
    EXPECT_EQ(counted, CountShoeOdds(left));
    EXPECT_EQ(memo.Find(left), &counted);
    EXPECT_EQ(&memo.Odds(left), &counted);
}

// Compositions apart in each rank's place of the key, at the ends of its
// range, each found as its own count.
TEST(OddsMemoTest, EveryRankTellsCompositionsApart) {
    std::vector<RankCounts> compositions = {Full(8), Full(1), RankCounts{}};
    for (int rank = 0; rank < kRankCount; ++rank) {
        RankCounts one = Full(1);
        --one[std::size_t(rank)];
        compositions.push_back(one);
        RankCounts all{};
        all[std::size_t(rank)] = Shoe::kMostCards;
        compositions.push_back(all);
    }
    OddsMemo memo;
    for (const RankCounts& left : compositions) memo.Odds(left);
    for (const RankCounts& left : compositions) {
        ASSERT_NE(memo.Find(left), nullptr);
        EXPECT_EQ(*memo.Find(left), CountShoeOdds(left));
    }
}

TEST(OddsMemoTest, ARefusedCountKeepsNothing) {
    OddsMemo memo;
    RankCounts tooMany = Full(8);
    tooMany[0] += 1;
    EXPECT_THROW(memo.Odds(tooMany), std::invalid_argument);
    EXPECT_EQ(memo.Find(tooMany), nullptr);
}

// Full, it forgets every count before it makes a new one; a count it holds
// is found as before.
TEST(OddsMemoTest, FullItBeginsAgain) {
    const auto composition = [](int rank) {
        RankCounts counts = Full(1);
        --counts[std::size_t(rank)];
        return counts;
    };
    OddsMemo memo(3);
    for (int i = 0; i < 3; ++i) memo.Odds(composition(i));
    memo.Odds(composition(1));
    for (int i = 0; i < 3; ++i) EXPECT_NE(memo.Find(composition(i)), nullptr) << i;
    memo.Odds(composition(3));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(memo.Find(composition(i)), nullptr) << i;
    ASSERT_NE(memo.Find(composition(3)), nullptr);
    EXPECT_EQ(*memo.Find(composition(3)), CountShoeOdds(composition(3)));
}

}  // namespace
}  // namespace drevanto
