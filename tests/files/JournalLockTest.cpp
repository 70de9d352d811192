#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "FileTestSupport.h"
#include "GameSession.h"
#include "JournalLock.h"
#include "RecoveryJournal.h"

namespace drevanto {
namespace {

using testing_support::WriteBytes;

class JournalLockTest : public testing::Test {
protected:
    QString Folder() const { return dir_.filePath(QStringLiteral("data")); }
    // The journal of a copy that is gone, with two hands in no file; its
    // lock file went with it.
    QString GoneCopysJournal() {
        GameSession game;
        RecoveryJournal journal(Folder());
        for (const char hand : {'B', 'P'}) {
            journal.BeforeChange(game);
            journal.Keep(game.RecordHand(hand, {}, u'.'), game);
        }
        journal.Close(game);
        return journal.Path();
    }
    static QString LockBeside(const QString& journal) {
        const QFileInfo info(journal);
        return info.dir().filePath(info.completeBaseName() + kLockSuffix);
    }
    QStringList Locks() const { return QDir(Folder()).entryList({QStringLiteral("*.lock")}, QDir::Files); }
    QTemporaryDir dir_;
};

// A lock file nobody holds hides no journal, whatever it holds: left empty
// (a copy that died while making it), naming a process that is gone, naming
// a live process that is another program (its number used again), or
// unreadable.
TEST_F(JournalLockTest, ALockFileNoRunningCopyHoldsHidesNoJournal) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* name;
        QByteArray bytes;
        bool unreadable;
    } cases[] = {
        {"empty", QByteArray(), false},
        {"a process that is gone", "4194303\ndrevanto\n" + host + "\n", false},
        {"a live process of another program", "1\ndrevanto\n" + host + "\n", false},
        {"this very process, which holds no such lock", QByteArray::number(qint64(::getpid())) + "\ndrevanto\n" + host + "\n", false},
        {"unreadable", "1\ndrevanto\n" + host + "\n", true},
    };
    for (const auto& lockCase : cases) {
        SCOPED_TRACE(lockCase.name);
        QDir(Folder()).removeRecursively();
        const QString journal = GoneCopysJournal();
        ASSERT_TRUE(Locks().isEmpty());
        const QString lock = LockBeside(journal);
        WriteBytes(lock, lockCase.bytes);
        if (lockCase.unreadable) QFile::setPermissions(lock, QFileDevice::Permissions());

        RecoveryJournal next(Folder());
        std::optional<RecoveryJournal::Orphan> offered = next.TakeOrphan();
        ASSERT_TRUE(offered);
        ASSERT_TRUE(offered->game);
        EXPECT_EQ(offered->game->record.MainRoad, "BP");
        RecoveryJournal other(Folder());
        EXPECT_FALSE(other.TakeOrphan());  // offered once, to one copy
        ASSERT_TRUE(RecoveryJournal::Discard(*offered));
        EXPECT_FALSE(QFile::exists(lock));
    }
}

// The lock of a copy that runs is never taken, however it was made.
TEST_F(JournalLockTest, ALockARunningCopyHoldsIsNeitherTakenNorRemoved) {
    const QString path = QDir(Folder()).filePath(QStringLiteral("running") + kLockSuffix);
    QDir().mkpath(Folder());
    std::unique_ptr<QLockFile> running = TakeJournalLock(path);
    ASSERT_TRUE(running);
    EXPECT_TRUE(JournalLockHeld(path));
    EXPECT_FALSE(TakeJournalLock(path));
    RemoveStaleJournalLocks(Folder(), QStringLiteral("other"));
    EXPECT_TRUE(QFile::exists(path));
    running.reset();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(JournalLockHeld(path));
}

// Lock files of copies that died without a journal go, an empty one too.
TEST_F(JournalLockTest, AbandonedLockFilesWithoutAJournalAreRemoved) {
    QDir().mkpath(Folder());
    const QDir folder(Folder());
    WriteBytes(folder.filePath(QStringLiteral("empty.lock")), QByteArray());
    WriteBytes(folder.filePath(QStringLiteral("gone.lock")), "4194303\ndrevanto\nhost\n");
    EXPECT_FALSE(JournalLockHeld(folder.filePath(QStringLiteral("empty.lock"))));
    RemoveStaleJournalLocks(Folder(), QStringLiteral("own"));
    EXPECT_TRUE(Locks().isEmpty());
}

}  // namespace
}  // namespace drevanto
