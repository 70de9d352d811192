#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace drevanto {

// One INI-format text file (Big5, CR LF), named by a path: the record files
// and the settings file both go through it.
//
// The file is read whole when the object is made and kept in memory; changes
// are made in memory and written, the whole file at once, by Flush().
//
// How a file is read:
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
//   "]", anything before the first header, "=" or not) is no entry: it is
//   never read or listed, and keeps its place when the file is rewritten.
// - Section names and keys are compared without regard to the case of ASCII
//   letters, and without blanks around them.
// - A section that appears again further down is one section: its entries
//   count as entries of the first one, after those already there. A rewrite
//   writes them under the first header and drops the repeated header line.
// - A key that appears twice in a section: the first is the one read and the
//   one WriteValue replaces; ListKeys lists both.
// - Bytes that are no Big5 character are read as private-use characters and
//   written back as the same bytes (see Big5.h), so a rewrite keeps them.
//
// How it is written:
// - Every line ends with CR LF; a byte-order mark read is written back.
// - WriteValue replaces an existing entry in its place (keeping the key as
//   the file spells it), or adds "key=value" after the section's last entry,
//   or appends a new section (header, then entry) at the end of the file.
// - A value that would not read back the same (blanks at either end, or
//   enclosed in a matching pair of quotes) is written inside double quotes.
//   A line break in a name or a value is written as a space. Section names
//   must hold no "]", keys no "=" and no "[" at the start; a character Big5
//   cannot hold is written as "?" (see Big5.h), so a name holding one
//   cannot be found again under that name.
// - Flush() writes only when something changed, through a temporary file in
//   the same folder that is renamed over the old one: whatever fails, the
//   file on disk is either the old one or the new one, never a mix (a save
//   killed at the wrong moment may leave its temporary file beside it).
//
// Failures:
// - A missing file reads as an empty one and is created by Flush().
// - A file that exists but cannot be read (no permission, a folder, a device,
//   an I/O error, 2 GiB or more) reads as empty too, but Status() says
//   Unreadable, and Flush() refuses to replace it, since its contents could
//   not be kept.
// - Flush() also refuses to replace a read-only file: one the user may not
//   write, or one without any write permission bit (which stops root too).
//   Every failure to write throws TextError "Unable to write to <name>",
//   naming the file as the caller named it; the old file is left as it was.
// - The destructor flushes pending changes and swallows errors, unless an
//   explicit Flush() already failed; callers that care call Flush() first.
//
// Every operation costs time in proportion to the names and values it
// touches; reading the file costs time in proportion to its size. Not for
// use from several threads at once, even through const members.
class ProfileFile {
public:
    enum class ReadStatus {
        Read,        // the file was read
        Missing,     // there is no file: an empty one
        Unreadable,  // there is something, but it could not be read
    };

    // displayName names the file in error messages; the path when empty.
    explicit ProfileFile(const QString& path, const QString& displayName = QString());

    // A file held in memory only, as if read from the given bytes; Flush()
    // writes nothing. For checking the reading and writing rules.
    static ProfileFile FromBytes(const QByteArray& bytes);

    ~ProfileFile();
    ProfileFile(ProfileFile&&) noexcept;
    ProfileFile& operator=(ProfileFile&&) noexcept;
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    ReadStatus Status() const;
    bool IsUnreadable() const { return Status() == ReadStatus::Unreadable; }
    QString ReadErrorText() const;  // why an unreadable file could not be read

    QString ReadValue(const QString& section, const QString& key,
                      const QString& defaultValue = QString()) const;
    void WriteValue(const QString& section, const QString& key, const QString& value);
    void RemoveSection(const QString& section);
    QStringList ListKeys(const QString& section) const;
    QStringList ListSections() const;  // the names of the sections, in file order

    void Flush();
    bool HasChanges() const;
    QByteArray ToBytes() const;  // the file as Flush() would write it

private:
    ProfileFile();
    struct Data;
    std::unique_ptr<Data> d_;
};

// The largest file that is read at all: a larger one cannot be read.
inline constexpr qsizetype kMostFileBytes = 0x7FFFFFFF;

// Whether following the symbolic links of a path leads round in a circle:
// such a path is there, and cannot be read.
bool PathLeadsRoundInACircle(const QString& path);

// The same rules for readers and writers that go through a file line by line
// rather than holding it (a long record file).

// The length of a byte-order mark at the start of the bytes (0 or 3).
qsizetype ByteOrderMarkLength(QByteArrayView bytes);

enum class IniLineKind { Other, Header, Entry };
// What a line is: a header (its name given, blanks dropped), an entry (only
// inside a section), or any other line.
IniLineKind ReadIniLine(QByteArrayView line, bool inSection, QString* sectionName);
struct IniEntry {
    QByteArrayView key;
    QByteArrayView value;  // blanks around it and one pair of quotes dropped
};
IniEntry SplitIniEntry(QByteArrayView line);
// A section name as names are compared: blanks around it dropped, ASCII
// letters in one case.
QString FoldIniName(QStringView name);

// "key=value" and "[name]" as WriteValue writes them, without the line end.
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
