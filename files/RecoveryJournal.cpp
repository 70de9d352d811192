#include "RecoveryJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtEndian>
#include <algorithm>

#include "AtomicFile.h"
#include "DiskSync.h"
#include "FileSystem.h"
#include "JournalLock.h"
#include "RecordFile.h"

namespace drevanto {

namespace {

QString NewId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The game as the journal keeps it: a trial hand standing is no part of it
// (its end takes it away again; the journal keeps only what it leaves
// behind), so a snapshot made during one leaves it out.
const GameRecord& KeptRecord(const GameSession& game, std::optional<GameSession>& settled) {
    if (!game.InTrial()) return game.Record();
    settled.emplace(game);
    settled->FinishTrial();
    return settled->Record();
}

}  // namespace

RecoveryJournal::RecoveryJournal(const QString& folder, const QString& settledNotes)
    : folder_(folder), id_(NewId()), settled_(settledNotes) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || (info.exists() && !info.isDir()) || !QDir().mkpath(folder)) {
        folderUnusable_ = true;
        return;
    }
    lock_ = TakeJournalLock(QDir(folder).filePath(id_ + kLockSuffix));
    if (!lock_) folderUnusable_ = true;
}

RecoveryJournal::~RecoveryJournal() { CloseFile(); }

JournalProblem RecoveryJournal::Problem() const {
    if (folderUnusable_) return JournalProblem::FolderUnusable;
    return failed_ ? JournalProblem::CannotKeepUp : JournalProblem::None;
}

QString RecoveryJournal::Path() const { return QDir(folder_).filePath(id_ + kJournalSuffix); }

bool RecoveryJournal::Holds() const { return !folderUnusable_ && !failed_ && handle_ >= 0; }

void RecoveryJournal::CloseFile() {
    if (sync_) sync_->Wait();
    if (handle_ >= 0) FileSystem::Current().Close(handle_);
    handle_ = -1;
}

void RecoveryJournal::BeforeChange(const GameSession& game) {
    if (folderUnusable_ || failed_ || handle_ >= 0) return;
    // the first change since the game was saved, opened or started: the game
    // as it was goes into the journal, and what it was is remembered (a copy
    // of its record: a few milliseconds for the longest, far less than
    // hashing its file's bytes)
    if (!WriteSnapshot(game)) {
        failed_ = true;
        return;
    }
    std::optional<GameSession> settled;
    cleanRecord_ = KeptRecord(game, settled);
}

void RecoveryJournal::Keep(const GameChange& change, const GameSession& game) {
    const auto* replaced = change.If<change::RecordReplaced>();
    if (replaced && replaced->by == change::RecordReplaced::By::Opening) {
        Clean();
        return;
    }
    switch (KeepingOf(change)) {
        case Keeping::Not:
            return;
        case Keeping::AsEntry:
            Append(change, game);
            return;
        case Keeping::AsSnapshot:
            Snapshot(game);
            return;
    }
}

void RecoveryJournal::Snapshot(const GameSession& game) {
    if (!folderUnusable_) failed_ = !WriteSnapshot(game);
}

// The journal lost track (or never had it): it starts afresh from the game
// as it is now, if the disk lets it.
void RecoveryJournal::CannotKeepUp(const GameSession& game) {
    CloseFile();
    failed_ = !WriteSnapshot(game);
}

void RecoveryJournal::Append(const GameChange& change, const GameSession& game) {
    if (folderUnusable_) return;
    if (failed_ || (sync_ && sync_->TakeFailure())) {
        CannotKeepUp(game);
        return;
    }
    if (handle_ < 0) return;
    // the entries since the last snapshot never outgrow the record by much:
    // then the journal is written anew, as one snapshot
    if (++entriesSinceSnapshot_ > std::max<qint64>(4096, game.HandCount())) {
        CannotKeepUp(game);
        return;
    }
    const QByteArray entry = EntryOf(change, chain_);
    FileSystem& files = FileSystem::Current();
    for (qsizetype done = 0; done < entry.size();) {
        const qint64 n = files.Write(handle_, entry.constData() + done, entry.size() - done);
        if (n <= 0) {
            CannotKeepUp(game);
            return;
        }
        done += qsizetype(n);
    }
    if (!sync_) sync_ = std::make_unique<DiskSync>();
    sync_->Request(handle_);
}

// The record's bytes go straight to the file, through the writer a save
// uses; the entry's length and checksum are put in front of them afterwards.
bool RecoveryJournal::WriteSnapshot(const GameSession& game) {
    CloseFile();
    const QByteArray body = SnapshotStart(game.BackCount());
    AtomicFile file(Path());
    if (!file.Open()) return false;
    QIODevice& device = file.Device();
    ChecksumDevice record(device, Crc32Add(0, body));
    std::optional<GameSession> settled;
    if (device.write(kJournalMagic, kJournalMagicLength) != kJournalMagicLength ||
        device.write(QByteArray(8, '\0')) != 8 || device.write(body) != body.size() ||
        !WriteRecordTo(record, KeptRecord(game, settled), QChar(u'.')))
        return false;
    QByteArray head(8, Qt::Uninitialized);
    qToLittleEndian(std::uint32_t(body.size() + record.Count()), head.data());
    qToLittleEndian(record.Crc(), head.data() + 4);
    if (!file.WriteAt(kJournalMagicLength, head) || !file.Commit()) return false;
    chain_ = record.Crc();
    handle_ = FileSystem::Current().OpenToAppend(Path());
    entriesSinceSnapshot_ = 0;
    return handle_ >= 0;
}

void RecoveryJournal::Clean() {
    CloseFile();
    cleanRecord_.reset();
    failed_ = false;  // the game is in a record file: nothing is owed
    if (folderUnusable_) return;
    FileSystem& files = FileSystem::Current();
    if (QFile::exists(Path()) && files.Remove(Path())) files.SyncFolder(folder_);
}

void RecoveryJournal::Close(const GameSession& game) {
    if (handle_ < 0) return;  // no change since the game was saved, opened or started
    std::optional<GameSession> settled;
    if (cleanRecord_ && KeptRecord(game, settled) == *cleanRecord_) Clean();
    CloseFile();
}

std::optional<RecoveryJournal::Orphan> RecoveryJournal::TakeOrphan() {
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) return std::nullopt;
    if (!folderUnusable_) RemoveStaleJournalLocks(folder_, id_);
    const QDir folder(folder_);
    const QFileInfoList journals =
        folder.entryInfoList({QStringLiteral("*") + kJournalSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& journal : journals) {
        const QString id = journal.completeBaseName();
        if (id == id_) continue;
        const QString lockPath = folder.filePath(id + kLockSuffix);
        if (settled_.Holds(journal.filePath())) {
            // decided while it could not be removed: removed now, if it can be
            Orphan settled{journal.filePath(), TakeJournalLock(lockPath), std::nullopt};
            if (settled.lock && Discard(settled)) settled_.Forget(settled.path);
            continue;
        }
        std::unique_ptr<QLockFile> lock = TakeJournalLock(lockPath);
        // its copy is still running, or another copy offers it; where no lock
        // can be made, a journal no running copy holds is offered still
        if (!lock && (!folderUnusable_ || JournalLockHeld(lockPath))) continue;
        QFile file(journal.filePath());
        Orphan orphan{journal.filePath(), std::move(lock), std::nullopt};
        if (file.open(QIODevice::ReadOnly)) orphan.game = ReadJournal(file);
        return orphan;
    }
    return std::nullopt;
}

// The journal file (and its lock) become the orphan's, and this journal
// goes on under a new name: nothing is renamed, so nothing can fail on the
// way. A game that no journal holds is set aside in memory only.
std::optional<RecoveryJournal::Orphan> RecoveryJournal::SetAside(const GameSession& game) {
    if (handle_ < 0 && !failed_) return std::nullopt;  // no change since it was saved, opened or started
    if (!failed_ && cleanRecord_ && game.Record() == *cleanRecord_) return std::nullopt;
    CloseFile();
    Orphan orphan{QString(), nullptr, RecoveredGame{game.Snapshot(), game.BackCount(), false}};
    if (!folderUnusable_ && QFile::exists(Path())) {
        orphan.path = Path();
        orphan.lock = std::move(lock_);
        id_ = NewId();
        lock_ = TakeJournalLock(QDir(folder_).filePath(id_ + kLockSuffix));
        if (!lock_) folderUnusable_ = true;
    }
    cleanRecord_.reset();
    failed_ = false;
    return orphan;
}

bool RecoveryJournal::Discard(Orphan& orphan) {
    if (!orphan.path.isEmpty()) {
        FileSystem& files = FileSystem::Current();
        if (!files.Remove(orphan.path) || !files.SyncFolder(FolderOf(orphan.path))) return false;
    }
    orphan.lock.reset();  // unlocking removes the lock file
    return true;
}

bool RecoveryJournal::Settle(Orphan& orphan) {
    if (Discard(orphan)) return true;
    return settled_.Note(orphan.path);
}

}  // namespace drevanto
