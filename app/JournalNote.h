#pragma once

#include <QString>

#include "RecoveryJournal.h"

namespace drevanto {

// What the recovery strip says of a journal that is not keeping the game on
// show (empty when it is): in the interface's own words, never the system's.
// offering: a game is on offer, so that a recovered game is what is at risk.
QString JournalNote(JournalProblem problem, bool offering);

}  // namespace drevanto
