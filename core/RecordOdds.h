#pragma once

#include <vector>

#include "GameRecord.h"
#include "ShoeOdds.h"

namespace drevanto {

// The exact odds before each hand of a record that was entered with its
// cards, for looking back at a shoe.
//
// - The cards left before a hand are its shoe's cards less those of the
//   hands of that shoe before it that carry cards; a hand recorded without
//   cards took cards nobody knows, and the count cannot take them out.
// - The shoe now dealt from is known as it stands (its burned cards out, as
//   if burned before its first hand): the cards left before one of its hands
//   are the cards it has left now and those of its hands from that one on.
// - A shoe dealt out before it is taken to have held as many decks as the
//   shoe now dealt from (the record keeps no other count), or, when its
//   hands show more cards of a rank than that, the fewest decks that hold
//   them; its burned cards are not kept, and not counted.
// - The same cards left are counted once however often they recur (every
//   full shoe that starts with a hand with cards), and the counts are shared
//   among the machine's cores: pure work on copies, nothing else touched.
struct HandOdds {
    int hand = 0;  // 0 for the record's first hand
    int shoe = 0;
    ShoeOdds odds;
};

std::vector<HandOdds> OddsBeforeHandsWithCards(const GameRecord& record);

}  // namespace drevanto
