#pragma once

#include <QChar>

#include "GameRecord.h"
#include "GameSession.h"

namespace drevanto {

// A correction itself (HandCorrection, CorrectedHand) is a value of the
// game's changes (GameChange.h).

// The record as the corrected sequence of hands would have left it, had it
// been played that way:
// - the hands before the corrected one stay exactly as they are, rows and
//   all; the corrected hand and every hand after it are settled again, each
//   from its own stakes and outcome, by the settlement a recorded hand has,
//   from the totals of the row before (or the carried ones);
// - marks and cards go with their hand; a new shoe keeps its place before
//   the hand it began with (a hand inserted before that hand is the new
//   shoe's first), and the burned cards stay with the shoe now dealt from;
// - a deleted hand's cards go back into their shoe, a new hand's cards come
//   out of it, refused with the message recording gives when the shoe does
//   not hold them (a shoe dealt out before holds at most the cards of the
//   most decks a shoe has, as opening a record checks);
// - a new hand's cards must make a whole hand by the drawing rules with the
//   outcome given, as recording requires; without cards it keeps the marks
//   given.
// Refused with a TextError for a hand not in the record (a hand before a
// clear is not), and, as recording refuses them, for a stake outside 0 to
// kMostStake or an outcome that is no outcome code (IsOutcomeCode), the new hand's or a
// later one's (a damaged record); a later stake or a total before the hand
// that is not a number throws ConversionError, a total leaving Money
// std::range_error.
GameRecord CorrectedRecord(const GameRecord& record, const HandCorrection& correction,
                           QChar decimalSeparator);

// What the hand at that place holds as a correction gives it: its outcome,
// stakes, and marks or cards. Throws ConversionError on a stake that is not a
// number, TextError for a hand not in the record.
CorrectedHand HandAt(const GameRecord& record, int hand);

// The cards the shoe of a new hand at that place holds for it, as its cards
// are checked: for the shoe now dealt from the cards it has left, the hand's
// own cards back among them when it is changed; for a shoe dealt out before,
// the cards of its decks (of the most decks a shoe has, where the record did
// not keep them) less its burned cards and those of its other hands.
Shoe ShoeForHand(const GameRecord& record, HandCorrection::Kind kind, int hand);

}  // namespace drevanto
