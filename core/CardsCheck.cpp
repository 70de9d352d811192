/*
 * Replays the cards through the drawing rules, compares the outcome with the recorded one, and
 * only then draws them from the shoe; the first failure ends the check.
 */
#include "CardsCheck.h"

#include "DealtHand.h"

namespace drevanto {

CardsCheck CheckCards(char result, std::span<const Rank> cards, Shoe& shoe) {
    CardsCheck check;
    DealtHand dealt;
    for (const Rank card : cards) {
        if (dealt.Deal(card) != DealtHand::Refusal::None) {
            check.fault = CardsCheck::Fault::BeyondTheRules;
            return check;
        }
    }
    if (!dealt.IsComplete()) {
        check.fault = CardsCheck::Fault::Unfinished;
        return check;
    }
    check.outcome = dealt.Outcome();
    check.marks = dealt.Marks();
    if (check.outcome != result) {
        check.fault = CardsCheck::Fault::OtherOutcome;
        return check;
    }
    // Drawn from a copy, so a card missing halfway through the hand leaves the caller's shoe
    // untouched.
    Shoe after = shoe;
    for (const Rank card : cards) {
        if (!after.Take(card)) {
            check.fault = CardsCheck::Fault::NotInShoe;
            check.missing = card;
            return check;
        }
    }
    shoe = after;
    return check;
}

}  // namespace drevanto
