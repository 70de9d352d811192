#include "RecordOdds.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace drevanto {

namespace {

// The fewest decks, from the given number up, that hold the cards dealt.
int DecksHolding(const RankCounts& dealt, int decks) {
    const int most = *std::max_element(dealt.begin(), dealt.end());
    while (decks < Shoe::kMostDecks && most > decks * Shoe::kRankPerDeck) ++decks;
    return decks;
}

void Add(RankCounts& counts, const HandCards& cards, int sign) {
    for (std::size_t i = 0; i < cards.count; ++i) counts[cards.ranks[i]] += sign;
}

// The cards left before each hand with cards, in the record's order: its
// shoe's cards less those burned before it and those of the hands of that
// shoe before it.
std::vector<RankCounts> CardsLeftBefore(const GameRecord& record, std::vector<HandOdds>& hands) {
    std::vector<RankCounts> before;
    hands.reserve(record.Cards.size());
    before.reserve(record.Cards.size());
    const int current = record.ShoeNumber();
    const std::vector<BurnedCard> currentBurned = record.CurrentBurned();
    const std::vector<BurnedCard> noneBurned;
    for (std::size_t first = 0; first < record.Cards.size();) {
        const int shoe = record.ShoeOf(record.Cards[first].hand);
        std::size_t end = first;
        while (end < record.Cards.size() && record.ShoeOf(record.Cards[end].hand) == shoe) ++end;
        RankCounts counts{};
        const std::vector<BurnedCard>* burned = &noneBurned;
        if (shoe == current) {
            // the shoe as it began: the cards it has left now, those of its
            // hands and those burned from it
            counts = record.CurrentShoe.LeftByRank();
            for (std::size_t i = first; i < end; ++i) Add(counts, record.Cards[i], 1);
            for (const BurnedCard& card : currentBurned) ++counts[std::size_t(RankIndex(card.card))];
            burned = &currentBurned;
        } else if (const int decks = record.DecksOf(shoe); decks != 0) {
            counts.fill(decks * Shoe::kRankPerDeck);
            burned = &record.PastShoes[std::size_t(shoe - record.FirstShoe)].burned;
        } else {
            // a shoe whose decks the record did not keep
            RankCounts dealt{};
            for (std::size_t i = first; i < end; ++i) Add(dealt, record.Cards[i], 1);
            counts.fill(DecksHolding(dealt, record.CurrentShoe.Decks()) * Shoe::kRankPerDeck);
        }
        std::size_t nextBurned = 0;
        for (std::size_t i = first; i < end; ++i) {
            const int hand = record.Cards[i].hand;
            for (; nextBurned < burned->size() && (*burned)[nextBurned].before <= hand; ++nextBurned)
                --counts[std::size_t(RankIndex((*burned)[nextBurned].card))];
            hands.push_back({hand, shoe, OutcomeOf(record.MainRoad[std::size_t(hand)]), {}});
            before.push_back(counts);
            Add(counts, record.Cards[i], -1);
        }
        first = end;
    }
    return before;
}

}  // namespace

int UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

RecordOddsCount::RecordOddsCount(const GameRecord& record, const OddsMemo& memo) {
    const std::vector<RankCounts> before = CardsLeftBefore(record, hands_);
    countFrom_.assign(before.size(), kFound);
    std::vector<std::size_t> unknown;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (const ShoeOdds* odds = memo.Find(before[i]))
            hands_[i].odds = *odds;
        else
            unknown.push_back(i);
    }
    // each distinct composition once: the same cards left recur in every
    // full shoe that starts with a hand with cards
    missing_.reserve(unknown.size());
    for (const std::size_t i : unknown) missing_.push_back(before[i]);
    std::sort(missing_.begin(), missing_.end());
    missing_.erase(std::unique(missing_.begin(), missing_.end()), missing_.end());
    for (const std::size_t i : unknown)
        countFrom_[i] =
            std::size_t(std::lower_bound(missing_.begin(), missing_.end(), before[i]) - missing_.begin());
    Start();
}

// A worker for each core this process may run on, up to one for each 64 compositions, each taking
// every threads-th one.
void RecordOddsCount::Start() {
    counted_.resize(missing_.size());
    if (missing_.empty()) return;
    const std::size_t threads =
        std::clamp<std::size_t>(std::size_t(UsableCores()), 1, (missing_.size() + 63) / 64);
    for (std::size_t first = 0; first < threads; ++first)
        workers_.push_back(std::async(std::launch::async, [this, first, threads] {
            for (std::size_t i = first; i < missing_.size() && !stop_.load(std::memory_order_relaxed);
                 i += threads)
                counted_[i] = CountShoeOdds(missing_[i]);
        }));
}

RecordOddsCount::~RecordOddsCount() {
    stop_ = true;
    for (std::future<void>& worker : workers_)
        if (worker.valid()) worker.wait();
}

std::vector<HandOdds> RecordOddsCount::Take() {
    // a count refused (a composition no shoe holds) is raised here
    for (std::future<void>& worker : workers_) worker.get();
    workers_.clear();
    for (std::size_t i = 0; i < hands_.size(); ++i)
        if (countFrom_[i] != kFound) hands_[i].odds = counted_[countFrom_[i]];
    return std::move(hands_);
}

}  // namespace drevanto
