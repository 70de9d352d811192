#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "Cards.h"
#include "Outcome.h"

namespace drevanto {

// The cards of one hand as they are dealt, checked card by card against the
// drawing rules (Tableau.h).
//
// - Cards come in dealing order: Player, Banker, Player, Banker, then the
//   third cards. The fifth card goes to the Player if the Player draws, else
//   to the Banker; a sixth card is always the Banker's, after the Player's.
// - A card the rules do not deal is refused and the hand stays as it was.
//   The reason is the rule that ended the hand:
//     AfterNatural      a natural (8 or 9 on two cards) on either side
//     PlayerStands      the Player stands on 6 or 7 and so does the Banker
//     BankerStands      the Player drew and the tableau has the Banker stand
//     HandComplete      every third card the rules deal is already dealt
// - The hand is complete once no more cards may be dealt; only then does it
//   have an outcome. Pairs and the natural are known from the first four
//   cards.
// - The last card can be taken back, one at a time, down to none.
class DealtHand {
public:
    enum class Refusal { None, AfterNatural, PlayerStands, BankerStands, HandComplete };

    static constexpr std::size_t kMostCards = 6;

    // Deals the next card, or refuses it (and changes nothing).
    Refusal Deal(Rank card);
    // Why the next card would be refused, or None when one may be dealt.
    Refusal NextCardRefusal() const;
    // Takes the last card back; nothing when the hand holds none.
    std::optional<Rank> TakeBack();

    const std::vector<Rank>& Cards() const { return cards_; }  // in dealing order
    std::vector<Rank> PlayerCards() const;
    std::vector<Rank> BankerCards() const;
    int PlayerTotal() const;
    int BankerTotal() const;

    bool IsComplete() const { return cards_.size() >= 4 && NextCardRefusal() != Refusal::None; }
    // kBankerCode, kPlayerCode or kTieCode once the hand is complete, 0 before.
    char Outcome() const;
    // The first two cards of the side are of the same rank.
    bool BankerPair() const;
    bool PlayerPair() const;
    // A two-card total of 8 or 9 on either side.
    bool Natural() const;
    // The hand's marks (Outcome.h) as its cards give them: the pairs and the
    // natural above, one bit each. The one place the cards' marks are made.
    HandMarks Marks() const;

private:
    bool PlayerDrew() const;

    std::vector<Rank> cards_;
};

}  // namespace drevanto
