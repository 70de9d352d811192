/*
 * Opens and reads regular files through POSIX calls. ReadAt passes its own offset to pread, so a
 * second walk of the same PlainFile starts at 0 without rewinding.
 */
#include "RecordFileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "ErrorText.h"
#include "WholeFile.h"

namespace drevanto::record_file {

PlainFile::~PlainFile() { ::close(descriptor_); }

qint64 PlainFile::ReadAt(qint64 offset, char* into, qint64 size) const {
    for (;;) {
        const ssize_t got = ::pread(descriptor_, into, std::size_t(size), off_t(offset));
        // A signal may interrupt the call before any byte is read; only then is it repeated.
        if (got >= 0 || errno != EINTR) return qint64(got);
    }
}

std::unique_ptr<PlainFile> OpenPlainFile(const QString& path) {
    const auto unreadable = [&] { return UnableToRead(path); };
    const QByteArray name = QFile::encodeName(path);
    // not blocking, so that a pipe is refused below rather than waited on
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        if (IsMissingFile(path)) return nullptr;
        throw unreadable();
    }
    // Owns the descriptor before the checks below, so that a throw there still closes it.
    auto file = std::make_unique<PlainFile>(path, descriptor);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMostFileBytes)
        throw unreadable();
    return file;
}

}  // namespace drevanto::record_file
