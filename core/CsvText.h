#pragma once

#include <QByteArray>

#include "LedgerRows.h"

namespace drevanto {

// The ledger as comma-separated text: the header line, then one line per row,
// each led by a field the grid does not show: "局" on the header line, the
// hand's number (from 1) on each row's.
// UTF-8 behind a byte-order mark, so that a spreadsheet opens the Chinese
// texts intact; every line ends in CR LF; a field holding a comma, a double
// quote, CR or LF is put in double quotes with its own quotes doubled.
QByteArray LedgerCsv(const LedgerRow& headers, const LedgerRows& rows);

}  // namespace drevanto
