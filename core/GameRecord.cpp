#include "GameRecord.h"

#include <algorithm>

#include "DealtHand.h"

namespace drevanto {

const HandCards* GameRecord::CardsOf(int hand) const {
    const auto found = std::lower_bound(Cards.begin(), Cards.end(), hand,
                                        [](const HandCards& c, int h) { return c.hand < h; });
    return found != Cards.end() && found->hand == hand ? &*found : nullptr;
}

int GameRecord::ShoeOf(int hand) const {
    return FirstShoe + static_cast<int>(std::upper_bound(ShoeStarts.begin(), ShoeStarts.end(), hand) -
                                        ShoeStarts.begin());
}

bool GameRecord::StartsShoe(int hand) const {
    return std::binary_search(ShoeStarts.begin(), ShoeStarts.end(), hand);
}

bool GameRecord::HasDealing() const {
    return !Marks.empty() || !Cards.empty() || FirstShoe != 1 || !ShoeStarts.empty() ||
           CurrentShoe != Shoe() || !Burned.empty();
}

int KeepAgreeingDealing(GameRecord& record, bool leftKnown) {
    int setAside = 0;
    const int hands = record.HandCount();
    if (static_cast<int>(record.Marks.size()) > hands) {
        for (std::size_t i = static_cast<std::size_t>(hands); i < record.Marks.size(); ++i)
            setAside += record.Marks[i] != '\0';
        record.Marks.resize(static_cast<std::size_t>(hands));
    }
    for (char& marks : record.Marks) {
        if (static_cast<unsigned char>(marks) > kAllMarks) {
            marks = '\0';
            ++setAside;
        }
    }
    std::vector<HandCards> agreeing;
    int previous = -1;
    for (const HandCards& cards : record.Cards) {
        bool agrees = cards.hand > previous && cards.hand < hands && cards.count <= cards.ranks.size();
        for (std::size_t i = 0; agrees && i < cards.count; ++i) agrees = cards.ranks[i] < kRankCount;
        if (agrees) {
            const DealtHand dealt = cards.Dealt();
            agrees = dealt.Cards().size() == cards.count && dealt.IsComplete() &&
                     IsOutcomeCode(record.MainRoad[static_cast<std::size_t>(cards.hand)]) &&
                     dealt.Outcome() == record.MainRoad[static_cast<std::size_t>(cards.hand)];
            if (agrees) {
                const HandMarks marks = static_cast<HandMarks>((dealt.BankerPair() ? kBankerPair : 0) |
                                                               (dealt.PlayerPair() ? kPlayerPair : 0) |
                                                               (dealt.Natural() ? kNatural : 0));
                if (record.Marks.size() <= static_cast<std::size_t>(cards.hand))
                    record.Marks.resize(static_cast<std::size_t>(cards.hand) + 1, '\0');
                record.Marks[static_cast<std::size_t>(cards.hand)] = static_cast<char>(marks);
            }
        }
        if (agrees) {
            agreeing.push_back(cards);
            previous = cards.hand;
        } else {
            ++setAside;
        }
    }
    for (int& start : record.ShoeStarts) start = std::clamp(start, 0, hands);
    std::sort(record.ShoeStarts.begin(), record.ShoeStarts.end());
    if (record.FirstShoe < 1) record.FirstShoe = 1;

    // Each shoe's cards by rank, against what its decks hold.
    const int shoes = static_cast<int>(record.ShoeStarts.size()) + 1;
    std::vector<RankCounts> dealt(static_cast<std::size_t>(shoes), RankCounts{});
    for (const HandCards& cards : agreeing)
        for (std::size_t i = 0; i < cards.count; ++i)
            ++dealt[static_cast<std::size_t>(record.ShoeOf(cards.hand) - record.FirstShoe)][cards.ranks[i]];
    RankCounts& current = dealt.back();
    for (const Rank card : record.Burned) ++current[RankIndex(card)];
    std::vector<bool> overfull(static_cast<std::size_t>(shoes), false);
    for (int shoe = 0; shoe < shoes; ++shoe) {
        const bool now = shoe == shoes - 1;
        const int most = (now ? record.CurrentShoe.Decks() : Shoe::kMostDecks) * Shoe::kRankPerDeck;
        for (int rank = 0; rank < kRankCount; ++rank) {
            const int left = now && leftKnown ? record.CurrentShoe.LeftByRank()[rank] : 0;
            if (dealt[static_cast<std::size_t>(shoe)][rank] + left > most)
                overfull[static_cast<std::size_t>(shoe)] = true;
        }
    }
    record.Cards.clear();
    for (const HandCards& cards : agreeing) {
        if (overfull[static_cast<std::size_t>(record.ShoeOf(cards.hand) - record.FirstShoe)])
            ++setAside;
        else
            record.Cards.push_back(cards);
    }
    if (overfull.back()) {
        setAside += static_cast<int>(record.Burned.size());
        record.Burned.clear();
    }
    if (!leftKnown) {
        Shoe shoe(record.CurrentShoe.Decks());
        for (const Rank card : record.Burned) shoe.Take(card);
        for (const HandCards& cards : record.Cards)
            if (record.ShoeOf(cards.hand) == record.ShoeNumber())
                for (const Rank card : cards.Cards()) shoe.Take(card);
        record.CurrentShoe = shoe;
    }
    while (!record.Marks.empty() && record.Marks.back() == '\0') record.Marks.pop_back();
    return setAside;
}

}  // namespace drevanto
