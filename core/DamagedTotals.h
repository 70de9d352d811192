#pragma once

#include <QString>

#include "LedgerRows.h"

namespace drevanto {

// What the player is told when an opened record has running totals that are
// not numbers (a file cut short, or edited by hand): which hands of which
// total columns are damaged, and what lets play go on. The next hand reads
// the last row's cumulative commission and profit, and a clear carries those
// of the row it is made on; so only those two columns are looked at. Empty
// when every such cell reads as an amount.
QString DamagedTotalsNotice(const LedgerRows& rows);

}  // namespace drevanto
