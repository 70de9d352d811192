#pragma once

#include <QString>

#include "Cards.h"
#include "DealtHand.h"
#include "GameSession.h"
#include "Outcome.h"

namespace drevanto {

// The hand being entered before it is recorded: the cards dealt so far and
// the marks armed for it. None of it is part of the game until the hand is
// recorded; then the entry starts afresh.
//
// - A card is refused, with the message shown, when the drawing rules do not
//   deal it or when the shoe holds no more of its rank than the hand already
//   has.
// - Cards are given to the game only once they make a whole hand; an
//   incomplete hand is recorded with its armed marks only.
// - A hand the shoe cannot finish (no card is left beyond those typed, and the
//   rules deal another) is said so, and before it is recorded the player is
//   told that its cards will not be kept: cards that are not a whole hand
//   cannot be checked against the outcome, and a record keeps only whole ones.
class HandEntry {
public:
    // Adds the card; the refusal message, or an empty text when it is dealt.
    QString Enter(Rank card, const Shoe& shoe);
    void TakeBack() { hand_.TakeBack(); }
    void Toggle(HandMarks mark) { armed_ ^= mark; }
    void Clear();

    const DealtHand& Hand() const { return hand_; }
    HandMarks Armed() const { return armed_; }
    // The outcome of whole cards, 0 before.
    char Outcome() const { return hand_.Outcome(); }
    // What the hand is recorded with.
    HandAsDealt ForRecord() const;
    // Whether cards are typed and those left in the shoe can no longer make
    // them a whole hand.
    bool Unfinishable(const Shoe& shoe) const;
    // Enter before the hand is whole: why it cannot be recorded from the cards.
    QString UnfinishedText(const Shoe& shoe) const;
    // What the player is told before a hand the shoe cannot finish is
    // recorded; empty for any other hand.
    QString CardsNotKeptText(const Shoe& shoe) const;

    // The reason a card is refused, as the window shows it.
    static QString RefusalText(DealtHand::Refusal refusal);

private:
    DealtHand hand_;
    HandMarks armed_ = 0;
};

}  // namespace drevanto
