#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <algorithm>
#include <cstdint>

#include "IniLines.h"
#include "LedgerRows.h"
#include "Money.h"
#include "RecordSections.h"

// The fast path of the record writer (RecordWriter.h): a buffer of its own,
// written in place and sent a piece at a time, and the cells of the column
// sections written straight from what the ledger's rows keep. The plain rule
// is AppendIniEntry (IniLines.h) of the cell's text: RecordWriterFastTest
// holds every kind of cell to it, and the record file's tests and fuzz
// target read what is written back as ProfileFile reads it.
namespace drevanto::record_file {

// Bytes going out to a file a piece at a time, written in place.
class RecordOutput {
public:
    explicit RecordOutput(QIODevice& device) : device_(device), buffer_(kChunk + kSlack, Qt::Uninitialized) {}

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

inline char* WriteDecimal(std::uint32_t number, char* out) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0) *out++ = digits[--count];
    return out;
}

// An entry line with its line end, as AppendIniEntry writes it.
inline void AppendEntryLine(RecordOutput& out, QByteArrayView key, const QString& value) {
    QByteArray line;
    AppendIniEntry(line, key, value);
    line.append("\r\n", 2);
    out.Append(line);
}

// One line "row=cell" of a column section. An amount or an outcome is
// written straight from what the row keeps; any other text as an entry.
inline void WriteCell(RecordOutput& out, const LedgerRows& rows, int row, int column) {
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

}  // namespace drevanto::record_file
