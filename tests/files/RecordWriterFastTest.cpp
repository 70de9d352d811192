#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>

#include "IniLines.h"
#include "LedgerRows.h"
#include "RecordWriterFast.h"

namespace drevanto::record_file {
namespace {

// The line a cell is written as: what AppendIniEntry writes for its text.
QByteArray PlainLine(const LedgerRows& rows, int row, int column) {
    QByteArray line;
    AppendIniEntry(line, QByteArray::number(row + 1), rows.Text(row, column));
    return line + "\r\n";
}

// Every kind of cell a ledger keeps (an amount with either separator or one
// beyond ASCII, an outcome, a text of its own, an empty one) is written from
// what the row keeps as the plain rule writes its text.
TEST(RecordWriterFast, EveryCellIsWrittenAsThePlainRuleWritesItsText) {
    LedgerRows rows;
    SettledRow settled;
    settled.banker = -150050;
    settled.result = kPlayerCode;
    settled.profit = 123456789;
    settled.totNetProfit = -1;
    rows.Append(settled, QLatin1Char('.'));
    settled.result = kTieCode;
    rows.Append(settled, QLatin1Char(','));
    rows.Append(settled, QChar(0x066B));  // an Arabic decimal separator
    LedgerRow texts;
    texts[ColProfit] = QStringLiteral(" 1.5");
    texts[ColResult] = QStringLiteral("X");
    texts[ColTax] = QStringLiteral("\"quoted\"");
    texts[ColTotTax] = QStringLiteral("莊");
    rows.Append(texts, QLatin1Char('.'));
    rows.Resize(rows.Count() + 1);  // a row of empty cells
    rows.SetText(0, ColBetTie, QStringLiteral("12"), QLatin1Char('.'));
    for (int row = 0; row < rows.Count(); ++row) {
        for (int column = 0; column < kLedgerColumnCount; ++column) {
            QByteArray written;
            QBuffer device(&written);
            ASSERT_TRUE(device.open(QIODevice::WriteOnly));
            RecordOutput out(device);
            WriteCell(out, rows, row, column);
            ASSERT_TRUE(out.Send(true));
            EXPECT_EQ(written, PlainLine(rows, row, column)) << "row " << row << " column " << column;
        }
    }
}

// A number of hands as the keys are written, across the digits' edges.
TEST(RecordWriterFast, RowNumbersAreWrittenInDecimal) {
    for (const std::uint32_t n : {0u, 9u, 10u, 99999u, 100000u, 4294967295u}) {
        char digits[10];
        EXPECT_EQ(QByteArray(digits, WriteDecimal(n, digits) - digits), QByteArray::number(n));
    }
}

}  // namespace
}  // namespace drevanto::record_file
