#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "GameRecord.h"
#include "LedgerRows.h"

namespace drevanto {

class GameSession;

// The running totals of an opened record that are not numbers (a file cut
// short, or edited by hand), and what lets play go on. The next hand reads
// the last row's cumulative commission and profit, and a clear carries those
// of the row it is made on; so only those two columns are looked at.

// Whether the row's cumulative profit and commission both read as amounts.
bool RowHasTotals(const LedgerRows& rows, int row);
// Whether any row's do.
bool AnyRowHasTotals(const LedgerRows& rows);

// The row's stakes when each is a whole number of units from 0 to kMostStake,
// as a hand's row holds them; nothing for any other.
std::optional<Stakes> WholeStakes(const LedgerRows& rows, int row);
// Whether every hand's outcome is Banker, Player or Tie and its stakes are
// whole: then the program's own settlement can work every row out again.
bool SettlesAgain(const GameRecord& record);

// What the player is told of a record whose totals are damaged: which hands
// of which total columns are damaged, and what lets play go on. Where the
// stakes and outcomes are whole, the text is a question offering to settle
// the totals again, the informative text saying what No leaves; otherwise a
// plain message. An empty text when every such cell reads as an amount.
struct TotalsNotice {
    QString text;
    QString informative;
    bool settlesAgain = false;
};
TotalsNotice DamagedTotalsNotice(const GameRecord& record, QChar decimalSeparator);

// What the clear's question adds: whose totals a clear at the given row
// (0 = hand 1) carries and their figures, as the ledger writes them; or that
// the row's cannot be carried. Empty for an empty record, which keeps its
// carried totals.
QString ClearCarriesText(const GameSession& game, int row, QChar decimalSeparator);

}  // namespace drevanto
