#pragma once

#include <span>

#include "Cards.h"
#include "Outcome.h"
#include "Shoe.h"

namespace drevanto {

// The one check of a hand's cards, made wherever cards come into the game:
// recording a hand (from the window or a journal replayed) and opening a
// record. The cards, in dealing order, must be a whole hand by the drawing
// rules whose outcome is the one recorded, and the shoe must hold them;
// cards that pass are taken from the shoe, cards that fail leave it as it
// was.
struct CardsCheck {
    enum class Fault {
        None,
        BeyondTheRules,  // a card the drawing rules do not deal
        Unfinished,      // the rules deal more cards than were given
        OtherOutcome,    // a whole hand, of another outcome (outcome says which)
        NotInShoe,       // a whole hand of the outcome the shoe no longer holds (missing says which card)
    };
    Fault fault = Fault::None;
    char outcome = 0;          // the cards' outcome, when they are a whole hand
    HandMarks marks = 0;       // the marks they decide, when they are a whole hand
    Rank missing = Rank::Ace;  // the first card the shoe no longer holds

    // Whether the cards are a whole hand of the outcome recorded, in the
    // shoe or not.
    bool ByTheRules() const { return fault == Fault::None || fault == Fault::NotInShoe; }
};

CardsCheck CheckCards(char result, std::span<const Rank> cards, Shoe& shoe);

}  // namespace drevanto
