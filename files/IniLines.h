#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstring>

namespace drevanto {

// The rules of the lines of an INI-format text file (Big5, CR LF): what a
// line is, where an entry's key and value lie, how names compare, and how a
// header and an entry are written. The settings document (ProfileFile) and
// the record file's reader and writer, which go through a file line by line
// rather than holding it, share them.
//
// How a line is read:
// - A line ends at CR LF, LF or a lone CR; a last line without a line end
//   counts. A UTF-8 byte-order mark at the very start is passed over.
// - A header is a line whose first character after blanks (spaces, tabs) is
//   "[" and that has a "]" after it: the section's name is what lies between
//   the "[" and the first "]", blanks around it dropped; text after the "]"
//   is ignored. A "[" line without "]" is no header.
// - An entry is any other line of a section that holds "=": the key is what
//   comes before the first "=", the value what comes after it, blanks around
//   both dropped; a value enclosed in one pair of double quotes or of single
//   quotes is read without them. Values are read whole, however long.
// - Every other line (empty lines, lines without "=", a "[" line without
//   "]", anything before the first header, "=" or not) is no entry.
// - Section names and keys are compared without regard to the case of ASCII
//   letters, and without blanks around them.
//
// How a line is written:
// - A value that would not read back the same (blanks at either end, or
//   enclosed in a matching pair of quotes) is written inside double quotes.
//   A line break in a name or a value is written as a space. Section names
//   must hold no "]", keys no "=" and no "[" at the start; a character Big5
//   cannot hold is written as "?" (see Big5.h), so a name holding one
//   cannot be found again under that name.

// The length of a byte-order mark at the start of the bytes (0 or 3).
qsizetype ByteOrderMarkLength(QByteArrayView bytes);
// The byte-order mark, as a file that had one is written again.
QByteArrayView ByteOrderMark();

enum class IniLineKind { Other, Header, Entry };
// What a line is: a header (its name given, blanks dropped), an entry (only
// inside a section), or any other line.
IniLineKind ReadIniLine(QByteArrayView line, bool inSection, QString* sectionName);

struct IniEntry {
    QByteArrayView key;    // blanks around it dropped
    QByteArrayView value;  // blanks around it and one pair of quotes dropped
};
// The key and the value of an entry line: "=", blanks and quotes are never
// part of a Big5 character, so the bytes are split directly.
IniEntry SplitIniEntry(QByteArrayView line);

// A section name or key as names are compared: blanks around it dropped, ASCII
// letters in one case.
QString FoldIniName(QStringView name);
// The same for a key as SplitIniEntry gives its bytes: FoldIniName of its
// characters, read in one step.
QString FoldIniKey(QByteArrayView keyBytes);
// A section name or key as it goes into the file: line breaks as spaces,
// blanks around it dropped.
QString CleanIniName(const QString& name);

// "key=value" and "[name]" as they are written, without the line end.
void AppendIniEntry(QByteArray& out, QByteArrayView key, const QString& value);
void AppendIniHeader(QByteArray& out, const QString& name);

// Calls onLine for every whole line of the bytes, without its line end, and
// returns how many bytes that took. Unless atEnd, a last line whose end is
// not in sight is left for the next call, with the bytes that follow it.
template <typename OnLine>
qsizetype SplitIniLines(QByteArrayView bytes, bool atEnd, OnLine&& onLine) {
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    qsizetype nextLf = -1;  // the next LF at or after pos (n for none), found once per LF
    while (pos < n) {
        if (nextLf < pos) {
            const void* lf = std::memchr(p + pos, '\n', std::size_t(n - pos));
            nextLf = lf ? static_cast<const char*>(lf) - p : n;
        }
        const void* cr = std::memchr(p + pos, '\r', std::size_t(nextLf - pos));
        qsizetype end = nextLf;
        qsizetype next = nextLf + 1;
        if (cr) {
            end = static_cast<const char*>(cr) - p;
            next = end + 1 == nextLf ? nextLf + 1 : end + 1;  // CR LF, or a lone CR
        }
        // a line whose end is not yet in sight (or a CR that an LF may follow)
        // waits for more bytes, unless there are none
        if (!atEnd && (end == n || (end == n - 1 && p[end] == '\r'))) return pos;
        onLine(QByteArrayView(p + pos, end - pos));
        pos = std::min(next, n);
    }
    return n;
}

}  // namespace drevanto
