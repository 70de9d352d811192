#include "JournalLock.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace drevanto {

std::unique_ptr<QLockFile> TakeJournalLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);  // a lock whose copy is gone is stale at once
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

bool JournalLockHeld(const QString& path) {
    QLockFile lock(path);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application)) return false;
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#else
    return true;
#endif
}

void RemoveStaleJournalLocks(const QString& folder, const QString& ownId) {
    const QDir dir(folder);
    for (const QFileInfo& lockFile : dir.entryInfoList({QStringLiteral("*") + kLockSuffix}, QDir::Files)) {
        const QString id = lockFile.completeBaseName();
        if (id == ownId || QFileInfo::exists(dir.filePath(id + kJournalSuffix))) continue;
        // taking a stale lock and letting it go removes it; a running copy's
        // lock cannot be taken
        TakeJournalLock(lockFile.filePath());
    }
}

}  // namespace drevanto
