#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "Money.h"

namespace drevanto {

// Columns of the ledger, left to right.
enum LedgerColumn {
    ColProfit = 0,
    ColTotNetProfit,
    ColBetBanker,
    ColBetPlayer,
    ColBetTie,
    ColResult,
    ColTax,
    ColTotTax,
    ColTotProfit,
    kLedgerColumnCount
};

// One ledger row as the grid shows it: nine texts.
using LedgerRow = std::array<QString, kLedgerColumnCount>;

// The header texts, which also name the record file's column sections.
const LedgerRow& LedgerHeaderTexts();

// The stakes of one hand, in ten-thousandths.
struct Stakes {
    Money banker = 0;
    Money player = 0;
    Money tie = 0;
};

// The cumulative figures a hand continues from.
struct RunningTotals {
    Money profit = 0;
    Money tax = 0;
};

// A settled hand: its ledger row and its win/lose mark.
struct HandRow {
    LedgerRow row;
    char mark = 'T';
};

// The cumulative profit and commission of a ledger row, read from its texts.
// Throws ConversionError on a cell that is not a number (a damaged record).
RunningTotals TotalsOfRow(const LedgerRow& row, QChar decimalSeparator);

// Settles a hand against the totals before it and gives its nine texts.
// Throws std::range_error when a running total would leave Money.
HandRow SettleHand(char result, const Stakes& stakes, const RunningTotals& before, QChar decimalSeparator);

// What a record file holds: the carried totals, the outcome and win/lose
// sequences, and the ledger rows as their texts (Rows[r - 1] is hand r).
struct GameRecord {
    Money OpenProfit = 0;
    Money OpenTax = 0;
    std::string MainRoad;
    std::string WinLose;
    std::vector<LedgerRow> Rows;

    bool operator==(const GameRecord&) const = default;

    int HandCount() const { return static_cast<int>(MainRoad.size()); }

    // The totals the next hand continues from: the last hand's row, or the
    // carried totals when there is no hand. Throws on a damaged row.
    RunningTotals TotalsBeforeNextHand(QChar decimalSeparator) const;

    // Records a hand. Everything is read and checked before anything
    // changes, so a damaged total or an overflow leaves the record as it was.
    void AppendHand(char result, const Stakes& stakes, QChar decimalSeparator);

    // Drops the newest hand, its mark (when there is one) and its row.
    void DropLastHand();

    // Empties the record, carrying the totals of the given hand's row
    // (1-based; any row of the ledger may be current). Both totals are read
    // before either is kept, so a damaged row changes nothing.
    void ClearCarrying(int handRow, QChar decimalSeparator);
};

}  // namespace drevanto
