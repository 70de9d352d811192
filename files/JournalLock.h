#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace drevanto {

// The lock files beside the journals: each running copy holds "<id>.lock"
// for its journal "<id>.journal" as long as it runs, and a copy that offers
// the journal of a copy that died holds that one's lock while it offers it.

// The lock at the path, taken when no running copy holds it (a copy that
// died leaves one nobody holds, and so is a lock file left empty, unreadable
// or naming a process that is not the copy); nothing when it cannot be taken.
std::unique_ptr<QLockFile> TakeJournalLock(const QString& path);

// Whether a running copy holds the lock at the path: asked where a lock
// cannot be taken (a folder this copy may read but not write). A running
// copy keeps a lock of the file system on its lock file.
bool JournalLockHeld(const QString& path);

// Removes the lock files of copies that died and left no journal behind
// (the id of this copy's own is passed over).
void RemoveStaleJournalLocks(const QString& folder, const QString& ownId);

inline const QString kJournalSuffix = QStringLiteral(".journal");
inline const QString kLockSuffix = QStringLiteral(".lock");

}  // namespace drevanto
