#include "ShoeOdds.h"

#include <algorithm>
#include <array>
#include <stdexcept>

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
constexpr int kValues = 10;
constexpr int kMultisets = 5005;  // six of ten values, repeats allowed

// How many multisets of `size` items `values` values make.
constexpr int MultisetsOf(int values, int size) {
    int count = 1;  // C(size + values - 1, size), built up exactly
    for (int i = 1; i <= size; ++i) count = count * (values - 1 + i) / i;
    return count;
}
static_assert(MultisetsOf(kValues, 6) == kMultisets);

// Per multiset, in the order Walk visits them (the count of value 0 first,
// from 0 up, then of value 1, and so on): how many orderings give each
// outcome and a natural. At most 6! = 720 each.
class OrderingTable {
public:
    std::array<std::uint16_t, kMultisets> banker{}, player{}, natural{};

    OrderingTable() {
        std::array<int, kValues> counts{};
        int index = 0;
        Visit(0, 6, counts, index);
    }

private:
    void Visit(int value, int slots, std::array<int, kValues>& counts, int& index) {
        if (value == kValues - 1) {
            counts[std::size_t(value)] = slots;
            Order(counts, std::size_t(index++));
            return;
        }
        for (int k = 0; k <= slots; ++k) {
            counts[std::size_t(value)] = k;
            Visit(value + 1, slots - k, counts, index);
        }
        counts[std::size_t(value)] = 0;
    }

    // Every distinct ordering of the multiset, dealt by the rules.
    void Order(const std::array<int, kValues>& counts, std::size_t index) {
        std::array<int, 6> cards{};
        std::size_t next = 0;
        for (int value = 0; value < kValues; ++value)
            for (int k = 0; k < counts[std::size_t(value)]; ++k) cards[next++] = value;
        do {
            Score(cards, index);
        } while (std::next_permutation(cards.begin(), cards.end()));
    }

    void Score(const std::array<int, 6>& cards, std::size_t index) {
        int player = AddPoints(cards[0], cards[2]);
        int banker = AddPoints(cards[1], cards[3]);
        if (IsNatural(player) || IsNatural(banker)) {
            ++natural[index];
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
            case 'B':
                ++this->banker[index];
                break;
            case 'P':
                ++this->player[index];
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

// The walk over the multisets a shoe can deal, each weighted by the ways it
// is dealt; a multiset holding more of a value than the shoe is skipped whole.
class MultisetWalk {
public:
    MultisetWalk(ShoeOdds& odds, const ValueCounts& left) : odds_(odds), left_(left), table_(Orderings()) {
        Visit(0, 6, 1);
    }

private:
    void Visit(int value, int slots, Count ways) {
        const Count held = left_[std::size_t(value)];
        if (value == kValues - 1) {
            if (Count(slots) <= held) {
                const Count w = ways * FallingFactorial(held, slots);
                odds_.banker += w * table_.banker[index_];
                odds_.player += w * table_.player[index_];
                odds_.natural += w * table_.natural[index_];
                ++odds_.casesVisited;
            }
            ++index_;
            return;
        }
        Count factor = 1;
        for (int k = 0; k <= slots; ++k) {
            if (Count(k) > held) {
                // every multiset with k or more of this value is dealt in no way
                index_ += std::size_t(MultisetsOf(kValues - value, slots - k));
                return;
            }
            Visit(value + 1, slots - k, ways * factor);
            factor *= held - Count(k);
        }
    }

    ShoeOdds& odds_;
    const ValueCounts& left_;
    const OrderingTable& table_;
    std::size_t index_ = 0;
};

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
    if (odds.cardsLeft < ShoeOdds::kCardsForAHand) return odds;
    odds.state = ShoeOdds::State::Counted;
    const Count cardsLeft = Count(odds.cardsLeft);
    odds.total = FallingFactorial(cardsLeft, 6);
    odds.playerPair = odds.bankerPair = sameRankPairs * FallingFactorial(cardsLeft - 2, 4);
    MultisetWalk(odds, values);
    odds.tie = odds.total - odds.banker - odds.player;
    return odds;
}

}  // namespace drevanto
