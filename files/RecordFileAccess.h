#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace drevanto::record_file {

// A file open for reading through the system's own calls. A record named on
// the command line is read before the toolkit has started, on a thread of
// its own: whatever thread makes the first of the toolkit's objects becomes
// its main thread, so the reading makes none (a QFile would be one).
class PlainFile {
public:
    PlainFile(const QString& path, int descriptor) : path_(path), descriptor_(descriptor) {}
    ~PlainFile();
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    const QString& Path() const { return path_; }
    // Up to size bytes from offset on; 0 at the end, -1 on a failure.
    qint64 ReadAt(qint64 offset, char* into, qint64 size) const;

private:
    QString path_;
    int descriptor_;
};

// The record file at path, open for reading; nothing for a file that does
// not exist (a link that leads round in a circle does exist). Throws
// TextError "Unable to read <path>" for one that exists but cannot be read:
// no regular file (a pipe is refused rather than waited on), or one larger
// than any record file can be.
std::unique_ptr<PlainFile> OpenPlainFile(const QString& path);

}  // namespace drevanto::record_file
