#include "JournalLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace drevanto {

namespace {

#ifdef Q_OS_UNIX
// What a look at a lock file finds. A running copy holds a lock of the file
// system on its lock file for as long as it runs (the toolkit takes one the
// moment it makes the file), so a lock file nobody holds so is abandoned,
// whatever it says: empty, unreadable, or naming a process that is gone or
// is some other program now.
enum class LockState { Gone, Held, Abandoned, Empty };

// Looks at the lock file, and removes it when it is abandoned and `remove`
// says so. An empty one is Empty unless `emptyAbandoned`: a copy that makes
// a lock file locks it and writes it at once, so an empty one is looked at
// again a moment later before it is taken for abandoned.
LockState Look(const QByteArray& name, bool remove, bool emptyAbandoned) {
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return LockState::Gone;
        // unreadable: no copy made it for itself
        if (remove && ::unlink(name.constData()) != 0 && errno != ENOENT) return LockState::Held;
        return LockState::Abandoned;
    }
    LockState state = LockState::Held;
    struct stat opened {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0) {
        state = opened.st_size == 0 && !emptyAbandoned ? LockState::Empty : LockState::Abandoned;
        // removed while locked here, and only while the name still is this file
        if (state == LockState::Abandoned && remove &&
            (::stat(name.constData(), &named) != 0 || named.st_dev != opened.st_dev ||
             named.st_ino != opened.st_ino || ::unlink(name.constData()) != 0))
            state = LockState::Held;
    }
    ::close(fd);
    return state;
}

// Removes an abandoned lock file; false when a running copy holds it.
bool RemoveAbandoned(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    LockState state = Look(name, true, false);
    if (state == LockState::Empty) {
        QThread::msleep(100);
        state = Look(name, true, true);
    }
    return state != LockState::Held;
}
#endif

}  // namespace

std::unique_ptr<QLockFile> TakeJournalLock(const QString& path) {
    // a few tries: another copy may take or remove the same lock meanwhile
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto lock = std::make_unique<QLockFile>(path);
        lock->setStaleLockTime(0);  // a lock whose copy is gone is stale at once
        if (lock->tryLock(0)) return lock;
        if (lock->error() != QLockFile::LockFailedError) return nullptr;  // a folder this copy cannot write
#ifdef Q_OS_UNIX
        if (!RemoveAbandoned(path)) return nullptr;
#else
        return nullptr;
#endif
    }
    return nullptr;
}

bool JournalLockHeld(const QString& path) {
#ifdef Q_OS_UNIX
    return Look(QFile::encodeName(path), false, true) == LockState::Held;
#else
    return QFileInfo::exists(path);
#endif
}

void RemoveStaleJournalLocks(const QString& folder, const QString& ownId) {
    const QDir dir(folder);
    for (const QFileInfo& lockFile : dir.entryInfoList({QStringLiteral("*") + kLockSuffix}, QDir::Files)) {
        const QString id = lockFile.completeBaseName();
        if (id == ownId || QFileInfo::exists(dir.filePath(id + kJournalSuffix))) continue;
        // taking an abandoned lock and letting it go removes it; a running
        // copy's lock cannot be taken
        TakeJournalLock(lockFile.filePath());
    }
}

}  // namespace drevanto
