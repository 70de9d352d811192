#include "DealtHand.h"

#include "Tableau.h"

namespace drevanto {

namespace {

int TotalOf(const std::vector<Rank>& cards) {
    int total = 0;
    for (const Rank card : cards) total += PointValue(card);
    return total % 10;
}

int TwoCardTotal(Rank first, Rank second) { return (PointValue(first) + PointValue(second)) % 10; }

}  // namespace

DealtHand::Refusal DealtHand::Deal(Rank card) {
    const Refusal refusal = NextCardRefusal();
    if (refusal == Refusal::None) cards_.push_back(card);
    return refusal;
}

DealtHand::Refusal DealtHand::NextCardRefusal() const {
    if (cards_.size() < 4) return Refusal::None;
    const int player = TwoCardTotal(cards_[0], cards_[2]);
    const int banker = TwoCardTotal(cards_[1], cards_[3]);
    if (IsNatural(player) || IsNatural(banker)) return Refusal::AfterNatural;
    if (cards_.size() == 4) {
        if (PlayerDraws(player) || BankerDraws(banker, kPlayerStood)) return Refusal::None;
        return Refusal::PlayerStands;
    }
    if (cards_.size() == 5 && PlayerDrew()) {
        return BankerDraws(banker, PointValue(cards_[4])) ? Refusal::None : Refusal::BankerStands;
    }
    return Refusal::HandComplete;
}

std::optional<Rank> DealtHand::TakeBack() {
    if (cards_.empty()) return std::nullopt;
    const Rank last = cards_.back();
    cards_.pop_back();
    return last;
}

bool DealtHand::PlayerDrew() const {
    return cards_.size() >= 5 && PlayerDraws(TwoCardTotal(cards_[0], cards_[2]));
}

std::vector<Rank> DealtHand::PlayerCards() const {
    std::vector<Rank> player;
    for (std::size_t i = 0; i < cards_.size() && i < 4; i += 2) player.push_back(cards_[i]);
    if (PlayerDrew()) player.push_back(cards_[4]);
    return player;
}

std::vector<Rank> DealtHand::BankerCards() const {
    std::vector<Rank> banker;
    for (std::size_t i = 1; i < cards_.size() && i < 4; i += 2) banker.push_back(cards_[i]);
    const std::size_t third = PlayerDrew() ? 5 : 4;
    if (cards_.size() > third) banker.push_back(cards_[third]);
    return banker;
}

int DealtHand::PlayerTotal() const { return TotalOf(PlayerCards()); }

int DealtHand::BankerTotal() const { return TotalOf(BankerCards()); }

char DealtHand::Outcome() const {
    if (!IsComplete()) return 0;
    return OutcomeOfTotals(PlayerTotal(), BankerTotal());
}

bool DealtHand::BankerPair() const { return cards_.size() >= 4 && cards_[1] == cards_[3]; }

bool DealtHand::PlayerPair() const { return cards_.size() >= 3 && cards_[0] == cards_[2]; }

bool DealtHand::Natural() const {
    return cards_.size() >= 4 &&
           (IsNatural(TwoCardTotal(cards_[0], cards_[2])) || IsNatural(TwoCardTotal(cards_[1], cards_[3])));
}

HandMarks DealtHand::Marks() const {
    return static_cast<HandMarks>((BankerPair() ? kBankerPair : 0) | (PlayerPair() ? kPlayerPair : 0) |
                                  (Natural() ? kNatural : 0));
}

}  // namespace drevanto
