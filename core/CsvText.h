#pragma once

#include <QByteArray>

#include "GameRecord.h"
#include "LedgerRows.h"

namespace drevanto {

// The ledger as comma-separated text: the header line, then one line per row,
// each led by a field the grid does not show: "局" on the header line, the
// hand's number (from 1) on each row's.
// UTF-8 behind a byte-order mark, so that a spreadsheet opens the Chinese
// texts intact; every line ends in CR LF; a field holding a comma, a double
// quote, CR or LF is put in double quotes with its own quotes doubled.
QByteArray LedgerCsv(const LedgerRow& headers, const LedgerRows& rows);

// The hands as dealt, in the same form: the header "局,牌靴,閒牌,莊牌,結果,
// 莊對,閒對,天牌", then a line per hand: its number, its shoe's number, the
// Player's and the Banker's cards as rank keys apart by spaces (empty for a
// hand without cards), the outcome's label, and 1 or 0 for each mark.
QByteArray ShoeCsv(const GameRecord& record);

}  // namespace drevanto
