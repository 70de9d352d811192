#include "ShoeOdds.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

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

constexpr int AddPoints(int total, int value) {
    return total + value >= 10 ? total + value - 10 : total + value;
}

// Every six-card sequence of values is an ordering of a multiset of six
// values, and every ordering of one multiset is dealt in as many ways: the
// product, over each value v it holds k times, of n (n - 1) ... (n - k + 1)
// for the n cards of value v left. So the count of an outcome is the sum over
// the 5,005 multisets of that product times how many of the multiset's
// orderings end so, which the rules alone decide: a table worked out once.
//
// A multiset is a part of the low values (0 to 4) and a part of the high
// ones (5 to 9); the product is the low part's times the high part's. So for
// each size of the low part the table is a matrix, low parts by high parts,
// and a count is a sum of matrix rows against the high parts' products,
// each times its low part's: plain arithmetic over arrays.
constexpr int kValues = 10;
constexpr int kHalf = 5;
constexpr int kMultisets = 5005;  // six of ten values, repeats allowed
using HalfCounts = std::array<std::uint8_t, kHalf>;

void AddHalves(std::vector<HalfCounts>& halves, HalfCounts& counts, int value, int size) {
    if (value == kHalf - 1) {
        counts[std::size_t(value)] = std::uint8_t(size);
        halves.push_back(counts);
        return;
    }
    for (int k = 0; k <= size; ++k) {
        counts[std::size_t(value)] = std::uint8_t(k);
        AddHalves(halves, counts, value + 1, size - k);
    }
}

// Every multiset of `size` items of five values, in a fixed order.
std::vector<HalfCounts> HalfMultisets(int size) {
    std::vector<HalfCounts> halves;
    HalfCounts counts{};
    AddHalves(halves, counts, 0, size);
    return halves;
}

// How many orderings of each multiset give each outcome and a natural (at
// most 6! = 720 each), a block per size of the low part: row i, column j
// for the low part low[i] and the high part high[j].
class OrderingTable {
public:
    struct Block {
        std::vector<HalfCounts> low, high;
        std::vector<std::uint16_t> banker, player, natural;
    };
    std::array<Block, 7> blocks;

    OrderingTable() {
        int multisets = 0;
        for (int size = 0; size <= 6; ++size) {
            Block& block = blocks[std::size_t(size)];
            block.low = HalfMultisets(size);
            block.high = HalfMultisets(6 - size);
            const std::size_t cells = block.low.size() * block.high.size();
            block.banker.assign(cells, 0);
            block.player.assign(cells, 0);
            block.natural.assign(cells, 0);
            for (std::size_t i = 0; i < block.low.size(); ++i)
                for (std::size_t j = 0; j < block.high.size(); ++j)
                    Order(block, i, j, i * block.high.size() + j);
            multisets += int(cells);
        }
        if (multisets != kMultisets) throw std::logic_error("the multisets of six values are miscounted");
    }

private:
    // Every distinct ordering of the multiset, dealt by the rules.
    static void Order(Block& block, std::size_t low, std::size_t high, std::size_t cell) {
        std::array<int, 6> cards{};
        std::size_t next = 0;
        for (int value = 0; value < kValues; ++value) {
            const int held = value < kHalf ? block.low[low][std::size_t(value)]
                                           : block.high[high][std::size_t(value - kHalf)];
            for (int k = 0; k < held; ++k) cards[next++] = value;
        }
        do {
            Score(block, cards, cell);
        } while (std::next_permutation(cards.begin(), cards.end()));
    }

    static void Score(Block& block, const std::array<int, 6>& cards, std::size_t cell) {
        int player = AddPoints(cards[0], cards[2]);
        int banker = AddPoints(cards[1], cards[3]);
        if (IsNatural(player) || IsNatural(banker)) {
            ++block.natural[cell];
        } else {
            std::size_t next = 4;
            int third = kPlayerStood;
            if (PlayerDraws(player)) {
                third = cards[next++];
                player = AddPoints(player, third);
            }
            if (BankerDraws(banker, third)) banker = AddPoints(banker, cards[next]);
        }
        switch (OutcomeOfTotals(player, banker)) {
            case kBankerCode:
                ++block.banker[cell];
                break;
            case kPlayerCode:
                ++block.player[cell];
                break;
            default:
                break;
        }
    }
};

const OrderingTable& Orderings() {
    static const OrderingTable table;
    return table;
}

// The ways the shoe deals each half's multisets: products of falling
// factorials, 0 where a part holds more of a value than the shoe.
template <std::size_t First>
Count HalfWays(const std::array<std::array<Count, 7>, kValues>& falling, const HalfCounts& counts) {
    Count ways = 1;
    for (std::size_t v = 0; v < kHalf; ++v) ways *= falling[First + v][counts[v]];
    return ways;
}

void CountOutcomes(ShoeOdds& odds, const ValueCounts& left) {
    std::array<std::array<Count, 7>, kValues> falling{};
    for (std::size_t v = 0; v < kValues; ++v) {
        falling[v][0] = 1;
        for (Count k = 1; k <= 6; ++k)
            falling[v][k] = left[v] >= k ? falling[v][k - 1] * (left[v] - k + 1) : 0;
    }
    std::array<Count, 210> highWays{};  // the most high parts of one size
    for (const OrderingTable::Block& block : Orderings().blocks) {
        const std::size_t columns = block.high.size();
        Count dealable = 0;
        for (std::size_t j = 0; j < columns; ++j) {
            highWays[j] = HalfWays<kHalf>(falling, block.high[j]);
            dealable += highWays[j] != 0 ? 1 : 0;
        }
        for (std::size_t i = 0; i < block.low.size(); ++i) {
            const Count lowWays = HalfWays<0>(falling, block.low[i]);
            if (lowWays == 0) continue;
            const std::uint16_t* banker = &block.banker[i * columns];
            const std::uint16_t* player = &block.player[i * columns];
            const std::uint16_t* natural = &block.natural[i * columns];
            Count bankerWays = 0, playerWays = 0, naturalWays = 0;
            for (std::size_t j = 0; j < columns; ++j) {
                bankerWays += banker[j] * highWays[j];
                playerWays += player[j] * highWays[j];
                naturalWays += natural[j] * highWays[j];
            }
            odds.banker += lowWays * bankerWays;
            odds.player += lowWays * playerWays;
            odds.natural += lowWays * naturalWays;
            odds.casesVisited += dealable;
        }
    }
}

// The end of a shoe: every ordering of its few cards (at most 5! = 120),
// each card told apart, dealt by the rules until the hand ends or the cards
// run out.
void CountEndOfShoe(ShoeOdds& odds, const RankCounts& left) {
    std::array<int, ShoeOdds::kCardsForAHand> order{};  // indices into ranks
    std::array<int, ShoeOdds::kCardsForAHand> ranks{};
    int cards = 0;
    for (int rank = 0; rank < kRankCount; ++rank)
        for (int k = 0; k < left[std::size_t(rank)]; ++k) ranks[std::size_t(cards++)] = rank;
    for (int i = 0; i < cards; ++i) order[std::size_t(i)] = i;
    const auto value = [&](int at) { return PointValue(RankAt(ranks[std::size_t(order[std::size_t(at)])])); };
    const auto rank = [&](int at) { return ranks[std::size_t(order[std::size_t(at)])]; };
    do {
        ++odds.total;
        ++odds.casesVisited;
        int player = AddPoints(value(0), value(2));
        int banker = AddPoints(value(1), value(3));
        const bool natural = IsNatural(player) || IsNatural(banker);
        if (!natural) {
            int next = 4;
            int third = kPlayerStood;
            if (PlayerDraws(player)) {
                if (next == cards) {
                    ++odds.incomplete;
                    continue;
                }
                third = value(next++);
                player = AddPoints(player, third);
            }
            if (BankerDraws(banker, third)) {
                if (next == cards) {
                    ++odds.incomplete;
                    continue;
                }
                banker = AddPoints(banker, value(next));
            }
        }
        odds.natural += natural ? 1 : 0;
        odds.playerPair += rank(0) == rank(2) ? 1 : 0;
        odds.bankerPair += rank(1) == rank(3) ? 1 : 0;
        switch (OutcomeOfTotals(player, banker)) {
            case kBankerCode:
                ++odds.banker;
                break;
            case kPlayerCode:
                ++odds.player;
                break;
            default:
                ++odds.tie;
                break;
        }
    } while (std::next_permutation(order.begin(), order.begin() + cards));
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
    if (odds.cardsLeft < ShoeOdds::kFewestCardsForAHand) return odds;
    if (odds.cardsLeft < ShoeOdds::kCardsForAHand) {
        odds.state = ShoeOdds::State::Counted;
        CountEndOfShoe(odds, left);
        return odds;
    }
    odds.state = ShoeOdds::State::Counted;
    const Count cardsLeft = Count(odds.cardsLeft);
    odds.total = FallingFactorial(cardsLeft, 6);
    odds.playerPair = odds.bankerPair = sameRankPairs * FallingFactorial(cardsLeft - 2, 4);
    CountOutcomes(odds, values);
    odds.tie = odds.total - odds.banker - odds.player;
    return odds;
}

}  // namespace drevanto
