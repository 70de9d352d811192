#pragma once

#include <QByteArray>
#include <QString>

namespace drevanto {

// The largest file that is read at all: a larger one cannot be read.
inline constexpr qsizetype kMostFileBytes = 0x7FFFFFFF;

// A file read whole into memory, as the settings file is, and as a record
// file is before it is saved over (for the sections it keeps).
struct WholeFile {
    enum class Status {
        Read,        // the file was read
        Missing,     // there is no file: no bytes
        Unreadable,  // there is something, but it could not be read
    };
    Status status = Status::Missing;
    QByteArray bytes;
    QString errorText;  // why an unreadable file could not be read
};

// Whether nothing is at path: no such name, or a symbolic link that leads to
// nothing. A link that leads round in a circle is there, and cannot be read.
// The one rule of a missing file, for the settings file and record files
// alike: a missing file reads as an empty one, anything else there must be
// read or reported.
bool IsMissingFile(const QString& path);

// The file at path. Unreadable: anything there that is no plain file (a
// folder, a device, a pipe), a file that cannot be opened or read, one of
// more than kMostFileBytes, and a symbolic link that leads round in a
// circle (it is there, and cannot be read). A link to nothing is missing.
WholeFile ReadWholeFile(const QString& path);

}  // namespace drevanto
