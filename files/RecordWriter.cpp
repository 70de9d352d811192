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

namespace drevanto::record_file {

namespace {

// Bytes going out to a file a piece at a time, written in place.
class Output {
public:
    explicit Output(QIODevice& device) : device_(device), buffer_(kChunk + kSlack, Qt::Uninitialized) {}

    // Room for n more bytes at the returned place; Done says where they end.
    char* Room(qsizetype n) {
        if (used_ + n > buffer_.size()) buffer_.resize(std::max(used_ + n, 2 * buffer_.size()));
        return buffer_.data() + used_;
    }
    void Done(const char* end) { used_ = end - buffer_.constData(); }
    void Append(QByteArrayView bytes) { Done(std::copy(bytes.begin(), bytes.end(), Room(bytes.size()))); }
    // Sends what has gathered once it is a piece's worth (or at the end).
    bool Send(bool last = false) {
        if (!last && used_ < kChunk) return ok_;
        ok_ = ok_ && device_.write(buffer_.constData(), used_) == used_;
        used_ = 0;
        return ok_;
    }

private:
    static constexpr qsizetype kSlack = 64 * 1024;
    QIODevice& device_;
    QByteArray buffer_;
    qsizetype used_ = 0;
    bool ok_ = true;
};

char* WriteDecimal(std::uint32_t number, char* out) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0) *out++ = digits[--count];
    return out;
}

// An entry line with its line end, as WriteValue writes it.
void AppendEntryLine(Output& out, QByteArrayView key, const QString& value) {
    QByteArray line;
    AppendIniEntry(line, key, value);
    line.append("\r\n", 2);
    out.Append(line);
}

void AppendHeaderLine(Output& out, const QString& name) {
    QByteArray line;
    AppendIniHeader(line, name);
    line.append("\r\n", 2);
    out.Append(line);
}

// One line "row=cell" of a column section. An amount or an outcome is
// written straight from what the row keeps; any other text as an entry.
void WriteCell(Output& out, const LedgerRows& rows, int row, int column) {
    const LedgerRows::Kept kept = rows.KeptValue(row, column);
    char* const start = out.Room(10 + 1 + kMoneyTextMost + 2);
    char* o = WriteDecimal(std::uint32_t(row + 1), start);
    if (!kept.kept || (column != ColResult && kept.separator >= 0x80)) {
        const QByteArray key(start, o - start);
        AppendEntryLine(out, key, rows.Text(row, column));
        return;
    }
    *o++ = '=';
    if (column == ColResult) {
        const QByteArray& label = OutcomeLabels()[std::size_t(OutcomeOf(char(kept.value)))];
        o = std::copy(label.cbegin(), label.cend(), o);
    } else {
        o = WriteMoneyText(kept.value, char(kept.separator), o);
    }
    *o++ = '\r';
    *o++ = '\n';
    out.Done(o);
}

}  // namespace

bool WriteRecordFile(QIODevice& device, const GameRecord& record, QByteArrayView otherSections,
                     QChar decimalSeparator) {
    Output out(device);
    out.Append(otherSections);
    AppendHeaderLine(out, GeneralSection());
    const QString general[] = {MoneyToText(record.OpenProfit, decimalSeparator),
                               MoneyToText(record.OpenTax, decimalSeparator), Big5ToString(record.MainRoad),
                               Big5ToString(record.WinLose)};
    for (std::size_t k = 0; k < kGeneralKeys.size(); ++k) {
        AppendEntryLine(out, QByteArrayView(kGeneralKeys[k]), general[k]);
        if (!out.Send()) return false;
    }
    const int hands = record.HandCount();
    const LedgerRows& rows = record.Rows;
    for (int c = 0; c < kLedgerColumnCount; ++c) {
        if (hands == 0) break;  // a section is made by its first entry
        AppendHeaderLine(out, LedgerHeaderTexts()[std::size_t(c)]);
        for (int r = 0; r < hands; ++r) {
            if (r < rows.Count()) {
                WriteCell(out, rows, r, c);
            } else {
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
    return out.Send(true);
}

}  // namespace drevanto::record_file
