/*
 * Writes a whole game record through one RecordOutput, section by section, gathering lines in its
 * buffer and handing them to the device in pieces. A failed write is remembered there, so the
 * loops can stop at the next Send and the closing Send reports the outcome of the whole file.
 */
#include "RecordWriter.h"

#include <QByteArray>
#include <QString>
#include <algorithm>

#include "Big5.h"
#include "IniLines.h"
#include "LedgerRows.h"
#include "Money.h"
#include "RecordDealing.h"
#include "RecordSections.h"
#include "RecordWriterFast.h"

namespace drevanto::record_file {

namespace {

void AppendHeaderLine(RecordOutput& out, const QString& name) {
    QByteArray line;
    AppendIniHeader(line, name);
    line.append("\r\n", 2);
    out.Append(line);
}

}  // namespace

bool WriteRecordFile(QIODevice& device, const GameRecord& record, QByteArrayView otherSections,
                     QChar decimalSeparator) {
    RecordOutput out(device);
    out.Append(otherSections);
    AppendHeaderLine(out, GeneralSection());
    const QString general[] = {MoneyToText(record.OpenProfit, decimalSeparator),
                               MoneyToText(record.OpenTax, decimalSeparator), Big5ToString(record.MainRoad),
                               Big5ToString(record.WinLose)};
    for (std::size_t k = 0; k < kGeneralKeys.size(); ++k) {
        AppendEntryLine(out, QByteArrayView(kGeneralKeys[k]), general[k]);
        // Costs next to nothing on most calls: Send writes only once a chunk has gathered, and
        // otherwise just returns whether all went well so far.
        if (!out.Send()) return false;
    }
    const int hands = record.HandCount();
    const LedgerRows& rows = record.Rows;
    for (int c = 0; c < kLedgerColumnCount; ++c) {
        if (hands == 0) break;  // a section is made by its first entry
        AppendHeaderLine(out, LedgerHeaderTexts()[std::size_t(c)]);
        for (int r = 0; r < hands; ++r) {
            // Hands may outnumber the ledger's rows: with 5 hands and 3 rows, keys 4 and 5 are
            // still written, with empty text.
            if (r < rows.Count()) {
                WriteCell(out, rows, r, c);
            } else {
                // Ten characters hold the largest 32-bit number, 4294967295; no terminator is
                // needed, as the view carries the length.
                char key[10];
                AppendEntryLine(out, QByteArrayView(key, WriteDecimal(std::uint32_t(r + 1), key) - key),
                                QString());
            }
            if (!out.Send()) return false;
        }
    }
    if (record.HasDealing()) {
        AppendHeaderLine(out, DealingSection());
        for (std::size_t k = 0; k < kDealingKeys.size(); ++k) {
            if (!DealingWritten(record, DealingKey(k))) continue;
            AppendEntryLine(out, QByteArrayView(kDealingKeys[k]), DealingText(record, DealingKey(k)));
            if (!out.Send()) return false;
        }
    }
    // Sends the remainder, however small; without it the last partial chunk would be lost.
    return out.Send(true);
}

}  // namespace drevanto::record_file
