#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif
#include <stdexcept>
#include <vector>

#include "DealersTableau.h"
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
// ---------------------------------------------------------------- the shoes' history

// The ordered ways the next six cards can come out of a shoe of these cards
// (at least six), counted apart from the program: a hand dealt card by card
// by the dealers' tableau, each card a value taken from what is left, the
// six-card sequences a hand of k cards stands for being the ways the other
// 6 - k can follow it. Pairs go by rank, on the first four cards.
struct IndependentCount {
    std::uint64_t banker = 0, player = 0, tie = 0, bankerPair = 0, playerPair = 0, total = 0;
};

std::uint64_t Falling(std::uint64_t n, int k) {
    std::uint64_t product = 1;
    for (int i = 0; i < k; ++i) product *= n - std::uint64_t(i);
    return product;
}

class SixCards {
public:
    explicit SixCards(const RankCounts& ranks) {
        for (int rank = 0; rank < kRankCount; ++rank) {
            values_[rank < 9 ? rank + 1 : 0] += ranks[std::size_t(rank)];
            cards_ += ranks[std::size_t(rank)];
        }
        count_.total = Falling(std::uint64_t(cards_), 6);
        for (const int n : ranks) {
            const std::uint64_t pairs = std::uint64_t(n) * std::uint64_t(std::max(n - 1, 0)) *
                                        Falling(std::uint64_t(cards_ - 2), 4);
            count_.playerPair += pairs;
            count_.bankerPair += pairs;
        }
        Deal(0, 1);
    }
    const IndependentCount& Count() const { return count_; }

private:
    // deals the card at `at` (0 Player, 1 Banker, 2 Player, 3 Banker, then
    // the third cards) in every way the shoe can, `ways` the ways so far
    void Deal(int at, std::uint64_t ways) {
        if (at < 4) {
            for (int v = 0; v < 10; ++v) {
                if (values_[v] == 0) continue;
                dealt_[at] = v;
                const std::uint64_t w = ways * std::uint64_t(values_[v]--);
                Deal(at + 1, w);
                ++values_[v];
            }
            return;
        }
        const int player = (dealt_[0] + dealt_[2]) % 10;
        const int banker = (dealt_[1] + dealt_[3]) % 10;
        if (player >= 8 || banker >= 8) return Settle(player, banker, 4, ways);
        if (player >= 6) {
            if (!test::TableSaysBankerDraws(banker, -1)) return Settle(player, banker, 4, ways);
            return Draw(ways, 4, [&](int v, std::uint64_t w) { Settle(player, (banker + v) % 10, 5, w); });
        }
        Draw(ways, 4, [&](int third, std::uint64_t w) {
            const int playerTotal = (player + third) % 10;
            if (!test::TableSaysBankerDraws(banker, third)) return Settle(playerTotal, banker, 5, w);
            Draw(w, 5, [&](int v, std::uint64_t w6) { Settle(playerTotal, (banker + v) % 10, 6, w6); });
        });
    }
    template <typename Then>
    void Draw(std::uint64_t ways, int, const Then& then) {
        for (int v = 0; v < 10; ++v) {
            if (values_[v] == 0) continue;
            const std::uint64_t w = ways * std::uint64_t(values_[v]--);
            then(v, w);
            ++values_[v];
        }
    }
    void Settle(int player, int banker, int used, std::uint64_t ways) {
        const std::uint64_t sequences = ways * Falling(std::uint64_t(cards_ - used), 6 - used);
        (player > banker ? count_.player : banker > player ? count_.banker : count_.tie) += sequences;
    }

    std::array<int, 10> values_{};
    int cards_ = 0;
    std::array<int, 4> dealt_{};
    IndependentCount count_;
};

// Shoes of mixed decks, each dealt from a shuffled pile: hands with their
// cards and hands without, cards burned before a shoe's first hand, between
// hands and after its last, a burned card now and then returned, the decks
// for the next shoe changed while a shoe is under way. Before every hand the
// cards the shoe window counts from are what the pile says they are, and
// the export's row for that hand is the count made then, which the
// independent count agrees with.
TEST(RecordOddsHistoryTest, EachRowIsWhatTheShoeWindowShowedBeforeThatHand) {
    std::mt19937 random(20270104);
    GameSession game;
    struct Seen {
        RankCounts left;
    };
    std::vector<Seen> seen;  // the cards left before each hand with cards
    const auto uniform = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    int shoes = 0;
    for (; shoes < 24; ++shoes) {
        const int decks = uniform(1, 8);
        if (shoes == 0) {
            ASSERT_TRUE(game.ChangeDecks(decks));
        } else {
            game.NewShoe(decks);
        }
        std::vector<Rank> pile;
        for (int rank = 0; rank < kRankCount; ++rank)
            for (int i = 0; i < decks * Shoe::kRankPerDeck; ++i) pile.push_back(RankAt(rank));
        std::shuffle(pile.begin(), pile.end(), random);
        RankCounts left = Full(decks);
        const auto burn = [&] {
            for (int n = uniform(0, 2); n > 0; --n) {
                game.Burn(pile.back());
                --left[RankIndex(pile.back())];
                pile.pop_back();
            }
            if (uniform(0, 5) == 0 && !game.Burned().empty() &&
                game.Record().BurnedBefore.back() == game.HandCount()) {
                const Rank back = game.Burned().back();
                ASSERT_TRUE(game.ReturnBurned());
                ++left[RankIndex(back)];
                pile.push_back(back);
            }
        };
        burn();
        for (int hand = uniform(1, 4); hand > 0; --hand) {
            // a hand without cards takes cards nobody typed: the window still counts them
            if (uniform(0, 3) == 0) {
                game.RecordHand('B', {}, u'.');
                burn();
                continue;
            }
            DealtHand dealt;
            for (auto card = pile.rbegin(); !dealt.IsComplete(); ++card) dealt.Deal(*card);
            const std::vector<Rank> cards = dealt.Cards();
            const char result = dealt.Outcome();
            ASSERT_EQ(game.CurrentShoe().LeftByRank(), left);
            seen.push_back({left});
            game.RecordHand(result, {}, u'.', {0, cards});
            for (const Rank card : cards) --left[RankIndex(card)];
            pile.resize(pile.size() - cards.size());
            burn();
        }
        if (uniform(0, 2) == 0) game.ChangeDecks(uniform(1, 8));  // refused: cards have left the shoe
    }
    const std::vector<HandOdds> rows = RecordOddsCount(game.Record(), OddsMemo()).Take();
    ASSERT_EQ(rows.size(), seen.size());
    int shoesWithBurnsAfterAHand = 0;
    for (const PastShoe& shoe : game.Record().PastShoes)
        shoesWithBurnsAfterAHand += std::any_of(shoe.burned.begin(), shoe.burned.end(),
                                                [&](const BurnedCard& b) { return b.before > 0; });
    EXPECT_GE(shoesWithBurnsAfterAHand, 10);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].odds, CountShoeOdds(seen[i].left));
        const IndependentCount exact = SixCards(seen[i].left).Count();
        EXPECT_EQ(rows[i].odds.total, exact.total);
        EXPECT_EQ(rows[i].odds.banker, exact.banker);
        EXPECT_EQ(rows[i].odds.player, exact.player);
        EXPECT_EQ(rows[i].odds.tie, exact.tie);
        EXPECT_EQ(rows[i].odds.bankerPair, exact.bankerPair);
        EXPECT_EQ(rows[i].odds.playerPair, exact.playerPair);
    }
}

// A shoe of one record keeps its decks whatever the decks of the shoes after
// it: an 8-deck shoe then a 6-deck one, the first counted from 416 cards.
TEST(RecordOddsHistoryTest, AnEarlierShoeIsCountedAtItsOwnDecks) {
    GameSession game;
    game.RecordHand('P', {}, u'.', {0, CardsOf("9K9Q")});
    game.Burn(Rank::Two);
    game.Burn(Rank::Three);
    game.RecordHand('P', {}, u'.', {0, CardsOf("9K9Q")});
    game.NewShoe(6);
    game.RecordHand('P', {}, u'.', {0, CardsOf("9K9Q")});
    EXPECT_FALSE(game.ChangeDecks(8));  // cards have left the shoe: its decks stay
    const std::vector<HandOdds> rows = RecordOddsCount(game.Record(), OddsMemo()).Take();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].odds, CountShoeOdds(Full(8)));
    EXPECT_EQ(rows[1].odds, CountShoeOdds(Less(Full(8), "9K9Q23")));
    EXPECT_EQ(rows[2].odds, CountShoeOdds(Full(6)));
}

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
