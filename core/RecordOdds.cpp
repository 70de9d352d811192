#include "RecordOdds.h"

#include <algorithm>
#include <thread>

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

// Counts each distinct composition once, the work shared among threads.
std::vector<ShoeOdds> CountAll(const std::vector<RankCounts>& compositions) {
    std::vector<ShoeOdds> odds(compositions.size());
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                        std::max<std::size_t>(1, odds.size() / 64));
    const auto work = [&](std::size_t first) {
        for (std::size_t i = first; i < odds.size(); i += threads) odds[i] = CountShoeOdds(compositions[i]);
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work, t);
    work(0);
    for (std::thread& helper : helpers) helper.join();
    return odds;
}

}  // namespace

std::vector<HandOdds> OddsBeforeHandsWithCards(const GameRecord& record) {
    std::vector<HandOdds> result;
    std::vector<RankCounts> before;
    result.reserve(record.Cards.size());
    before.reserve(record.Cards.size());
    const int current = record.ShoeNumber();
    for (std::size_t first = 0; first < record.Cards.size();) {
        const int shoe = record.ShoeOf(record.Cards[first].hand);
        std::size_t end = first;
        while (end < record.Cards.size() && record.ShoeOf(record.Cards[end].hand) == shoe) ++end;
        RankCounts counts{};
        if (shoe == current) {
            // backwards from the cards the shoe has left now
            counts = record.CurrentShoe.LeftByRank();
            for (std::size_t i = first; i < end; ++i) Add(counts, record.Cards[i], 1);
        } else {
            RankCounts dealt{};
            for (std::size_t i = first; i < end; ++i) Add(dealt, record.Cards[i], 1);
            counts.fill(DecksHolding(dealt, record.CurrentShoe.Decks()) * Shoe::kRankPerDeck);
        }
        for (std::size_t i = first; i < end; ++i) {
            result.push_back({record.Cards[i].hand, shoe, {}});
            before.push_back(counts);
            Add(counts, record.Cards[i], -1);
        }
        first = end;
    }
    // each distinct composition once
    std::vector<RankCounts> distinct = before;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const std::vector<ShoeOdds> odds = CountAll(distinct);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i].odds = odds[std::size_t(std::lower_bound(distinct.begin(), distinct.end(), before[i]) -
                                          distinct.begin())];
    return result;
}

}  // namespace drevanto
