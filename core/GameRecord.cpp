#include "GameRecord.h"

#include <algorithm>
#include <array>
#include <span>

#include "CardsCheck.h"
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

std::vector<BurnedCard> GameRecord::CurrentBurned() const {
    std::vector<BurnedCard> burned;
    burned.reserve(Burned.size());
    // a card with no place given was burned before the shoe's first hand
    const int start = ShoeStarts.empty() ? 0 : ShoeStarts.back();
    for (std::size_t i = 0; i < Burned.size(); ++i)
        burned.push_back({Burned[i], i < BurnedBefore.size() ? BurnedBefore[i] : start});
    return burned;
}

int GameRecord::DecksOf(int shoe) const {
    if (shoe == ShoeNumber()) return CurrentShoe.Decks();
    const int past = shoe - FirstShoe;
    return past >= 0 && past < int(PastShoes.size()) ? PastShoes[std::size_t(past)].decks : 0;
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
    for (int& start : record.ShoeStarts) start = std::clamp(start, 0, hands);
    std::sort(record.ShoeStarts.begin(), record.ShoeStarts.end());
    if (record.FirstShoe < 1) record.FirstShoe = 1;
    record.PastShoes.resize(record.ShoeStarts.size());
    record.BurnedBefore.resize(record.Burned.size(), record.ShoeStarts.empty() ? 0 : record.ShoeStarts.back());

    // Each shoe's room: the cards its decks hold less those it has left (for
    // the shoe now dealt from; an earlier one held at most the most decks).
    // Its hands' cards, and the cards burned from the shoe now dealt from,
    // are taken from that room by the check every hand's cards pass: a shoe
    // whose room runs out holds more cards than its decks, and is overfull.
    const auto shoes = static_cast<std::size_t>(record.ShoeStarts.size()) + 1;
    std::vector<Shoe> room(shoes, Shoe(Shoe::kMostDecks));
    std::vector<bool> overfull(shoes, false);
    for (std::size_t shoe = 0; shoe + 1 < shoes; ++shoe) {
        const PastShoe& past = record.PastShoes[shoe];
        if (past.decks != 0) room[shoe] = Shoe(past.decks);
        for (const BurnedCard& burned : past.burned)
            if (!room[shoe].Take(burned.card)) overfull[shoe] = true;
    }
    room.back() = Shoe(record.CurrentShoe.Decks());
    for (int rank = 0; leftKnown && rank < kRankCount && !overfull.back(); ++rank)
        for (int i = 0; i < record.CurrentShoe.LeftByRank()[rank] && !overfull.back(); ++i)
            overfull.back() = !room.back().Take(RankAt(rank));
    const auto shoeOf = [&record](int hand) {
        return static_cast<std::size_t>(record.ShoeOf(hand) - record.FirstShoe);
    };

    std::vector<HandCards> agreeing;
    int previous = -1;
    for (const HandCards& cards : record.Cards) {
        bool agrees = cards.hand > previous && cards.hand < hands && cards.count <= cards.ranks.size();
        for (std::size_t i = 0; agrees && i < cards.count; ++i) agrees = cards.ranks[i] < kRankCount;
        if (agrees) {
            const std::size_t shoe = shoeOf(cards.hand);
            std::array<Rank, DealtHand::kMostCards> ranks{};
            for (std::size_t i = 0; i < cards.count; ++i) ranks[i] = RankAt(cards.ranks[i]);
            const CardsCheck check = CheckCards(record.MainRoad[static_cast<std::size_t>(cards.hand)],
                                                std::span<const Rank>(ranks.data(), cards.count), room[shoe]);
            agrees = check.ByTheRules();
            if (check.fault == CardsCheck::Fault::NotInShoe) overfull[shoe] = true;
            if (agrees) {
                if (record.Marks.size() <= static_cast<std::size_t>(cards.hand))
                    record.Marks.resize(static_cast<std::size_t>(cards.hand) + 1, '\0');
                record.Marks[static_cast<std::size_t>(cards.hand)] = static_cast<char>(check.marks);
            }
        }
        if (agrees) {
            agreeing.push_back(cards);
            previous = cards.hand;
        } else {
            ++setAside;
        }
    }
    for (const Rank card : record.Burned)
        if (!room.back().Take(card)) overfull.back() = true;
    record.Cards.clear();
    for (const HandCards& cards : agreeing) {
        if (overfull[shoeOf(cards.hand)])
            ++setAside;
        else
            record.Cards.push_back(cards);
    }
    for (std::size_t shoe = 0; shoe + 1 < shoes; ++shoe) {
        if (!overfull[shoe]) continue;
        setAside += static_cast<int>(record.PastShoes[shoe].burned.size());
        record.PastShoes[shoe].burned.clear();
    }
    if (overfull.back()) {
        setAside += static_cast<int>(record.Burned.size());
        record.Burned.clear();
        record.BurnedBefore.clear();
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
