#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "LedgerRowsBlocks.h"
#include "Money.h"
#include "Outcome.h"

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

// The header texts, which also name the record file's column sections and
// head the ledger's export; and one as the window shows it, in the user's
// language ("Profit").
const LedgerRow& LedgerHeaderTexts();
QString LedgerHeaderName(int column);

// The cumulative figures a hand continues from.
struct RunningTotals {
    Money profit = 0;
    Money tax = 0;
};

// The figures of a settled hand, as its row holds them.
struct SettledRow {
    Money banker = 0, player = 0, tie = 0;
    char result = kBankerCode;  // an outcome code (Outcome.h): the label "莊", "閒" or "和"
    Money profit = 0, tax = 0;
    Money totProfit = 0, totTax = 0, totNetProfit = 0;
};

// The ledger's rows (index 0 is hand 1), kept small: a cell whose text is
// exactly what the program writes for an amount (in the separator in force
// when the row was settled or read) is kept as that amount, an outcome label
// as its code, and only any other text (a hand-edited or damaged file) as
// the text itself. A cell's text is made when it is asked for, and is always
// the very text that was put in.
class LedgerRows {
public:
    int Count() const { return static_cast<int>(rows_.size()); }
    bool Empty() const { return rows_.empty(); }

    QString Text(int row, int column) const;
    LedgerRow Texts(int row) const;
    // The amount of a cell, or nothing when its text is not one the program
    // writes (the text may still read as a number).
    std::optional<Money> Amount(int row, int column) const;
    // Whether the cell reads as an amount, as Totals reads it.
    bool ReadsAsAmount(int row, int column) const;

    // What a cell keeps when its text is the program's own: an amount (with
    // the row's separator), or for the outcome column its outcome code.
    // For writing many cells fast; row and column must lie inside.
    struct Kept {
        bool kept = false;
        std::int64_t value = 0;
        char16_t separator = u'.';
    };
    Kept KeptValue(int row, int column) const {
        const Packed& cell = rows_[std::size_t(row)];
        const bool kept = !((cell.emptyBits | cell.textBits) & (1u << column));
        return Kept{kept, cell.slot[std::size_t(column)], cell.separator};
    }

    // The cumulative profit and commission of a row. Throws ConversionError
    // on a cell that is not a number (a damaged record).
    RunningTotals Totals(int row) const;

    void Append(const SettledRow& row, QChar decimalSeparator);
    void Append(const LedgerRow& texts, QChar decimalSeparator);
    // Rows of empty cells are added or the rows beyond the count dropped.
    void Resize(int count);
    // One cell of an existing row, as a file gives it.
    void SetText(int row, int column, QStringView text, QChar decimalSeparator);
    void SetAmount(int row, int column, Money amount, QChar decimalSeparator);
    void Reserve(int count) { rows_.reserve(std::size_t(count)); }
    // Room for one more row, growing by an eighth when there is none.
    void ReserveForOneMore() {
        if (rows_.size() == rows_.capacity()) rows_.reserve(rows_.size() + rows_.size() / 8 + 16);
    }
    void Clear();

    // Equal when every cell shows the same text.
    bool operator==(const LedgerRows& other) const;

private:
    // A cell's slot holds an amount, an outcome code, or (text bit) the
    // index of its text in texts_; the empty bit marks an empty text.
    struct Packed {
        std::array<std::int64_t, kLedgerColumnCount> slot{};
        std::uint16_t textBits = 0;
        std::uint16_t emptyBits = (1u << kLedgerColumnCount) - 1;
        char16_t separator = u'.';
    };

    static void Put(Packed& row, int column, Money amount);
    void PutText(Packed& row, int column, QStringView text);

    std::vector<Packed, LargeBlockAllocator<Packed>> rows_;
    std::vector<QString> texts_;  // in the order their rows lie
};

}  // namespace drevanto
