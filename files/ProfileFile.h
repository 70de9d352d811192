#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>

#include "WholeFile.h"

namespace drevanto {

// The settings file (Drevanto.ini): one INI-format text file (Big5, CR LF),
// named by a path, held whole as a document of sections and entries. Record
// files do not go through it: they are read and written line by line
// (RecordFile.h), by the same rules of lines (IniLines.h).
//
// The file is read whole when the object is made and kept in memory; changes
// are made in memory and written, the whole file at once, by Flush().
//
// How the document is read, beyond the rules of its lines (IniLines.h):
// - Lines that are no entry (empty lines, lines without "=", a "[" line
//   without "]", anything before the first header) are never read or
//   listed, and keep their place when the file is rewritten.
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
//   or appends a new section (header, then entry) at the end of the file;
//   names and values are written as IniLines.h says.
// - Flush() writes only when something changed, through a temporary file in
//   the same folder that is renamed over the old one (AtomicFile.h):
//   whatever fails, the file on disk is either the old one or the new one,
//   never a mix.
//
// Failures:
// - A missing file reads as an empty one and is created by Flush().
// - A file that exists but cannot be read (WholeFile.h: no permission, a
//   folder, a device, an I/O error, 2 GiB or more, a link round in a circle)
//   reads as empty too, but Status() says Unreadable, and Flush() refuses to
//   replace it, since its contents could not be kept.
// - Flush() also refuses to replace a read-only file: one the user may not
//   write, or one without any write permission bit (which stops root too).
//   Every failure to write throws TextError "Unable to write to <name>",
//   naming the file as the caller named it; the old file is left as it was.
// - The destructor flushes pending changes and swallows errors, unless an
//   explicit Flush() already failed; callers that care call Flush() first.
//
// A section's keys are indexed at its first look-up; after that every
// operation costs time in proportion to the names and values it touches.
// Reading the file costs time in proportion to its size.
// Not for use from several threads at once, even through const members.
class ProfileFile {
public:
    // Read, Missing (an empty file) or Unreadable, as WholeFile.h says
    using ReadStatus = WholeFile::Status;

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

    QString ReadValue(const QString& section, const QString& key,
                      const QString& defaultValue = QString()) const;
    void WriteValue(const QString& section, const QString& key, const QString& value);
    void RemoveSection(const QString& section);
    QStringList ListKeys(const QString& section) const;

    void Flush();
    QByteArray ToBytes() const;  // the file as Flush() would write it

private:
    ProfileFile();
    struct Data;
    std::unique_ptr<Data> d_;
};

}  // namespace drevanto
