#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace drevanto {

namespace {

std::atomic<FileSystem*> installed{nullptr};

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

}  // namespace

#ifdef Q_OS_UNIX

int FileSystem::CreateNew(const QString& path, int permissions) {
    int handle;
    do {
        handle =
            ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(permissions));
    } while (handle < 0 && errno == EINTR);
    return handle;
}

int FileSystem::OpenToAppend(const QString& path) {
    int handle;
    do {
        handle = ::open(Native(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    } while (handle < 0 && errno == EINTR);
    return handle;
}

qint64 FileSystem::Write(int handle, const char* data, qint64 size) {
    ssize_t written;
    do {
        written = ::write(handle, data, std::size_t(size));
    } while (written < 0 && errno == EINTR);
    return written;
}

bool FileSystem::WriteAt(int handle, qint64 offset, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::pwrite(handle, data, std::size_t(size), off_t(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        offset += written;
        size -= written;
    }
    return true;
}

bool FileSystem::Sync(int handle) {
    int result;
    do {
        result = ::fdatasync(handle);
    } while (result < 0 && errno == EINTR);
    return result == 0;
}

// A failed close may report a write that never reached the file; the
// handle is gone either way.
bool FileSystem::Close(int handle) { return ::close(handle) == 0; }

bool FileSystem::Rename(const QString& from, const QString& to) {
    return ::rename(Native(from).constData(), Native(to).constData()) == 0;
}

bool FileSystem::Remove(const QString& path) {
    return ::unlink(Native(path).constData()) == 0 || errno == ENOENT;
}

bool FileSystem::SyncFolder(const QString& folder) {
    const int handle = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    int result;
    do {
        result = ::fsync(handle);
    } while (result < 0 && errno == EINTR);
    const int error = errno;
    ::close(handle);
    // some file systems cannot sync a folder at all, and say so with EINVAL:
    // there is nothing more to be done for its names
    return result == 0 || error == EINVAL;
}

#else
#error "Drevanto writes its files through POSIX calls"
#endif

FileSystem& FileSystem::Current() {
    static FileSystem system;
    FileSystem* calls = installed.load();
    return calls ? *calls : system;
}

FileSystem* FileSystem::Use(FileSystem* calls) { return installed.exchange(calls); }

QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

}  // namespace drevanto
