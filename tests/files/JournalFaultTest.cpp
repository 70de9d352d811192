#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <iostream>

#include "FailingFileSystem.h"
#include "FileTestSupport.h"
#include "GameSession.h"
#include "JournalLock.h"
#include "RecoveryJournal.h"

namespace drevanto {
namespace {

using testing_support::FailingFileSystem;
using testing_support::ReadBytes;

class JournalFaultTest : public testing::Test {
protected:
    QString Folder() const { return dir_.filePath(QStringLiteral("data")); }
    // A journal with a few hands in it, the game it holds beside it.
    void Start(RecoveryJournal& journal, GameSession& game, const char* hands) {
        for (const char* hand = hands; *hand; ++hand) {
            journal.BeforeChange(game);
            journal.Keep(game.RecordHand(*hand, {}, u'.'), game);
        }
    }
    QTemporaryDir dir_;
};

// A snapshot (here a clear) that fails at any step leaves the journal as it
// was, says so, and the next change starts the journal afresh with the game.
TEST_F(JournalFaultTest, EveryFailedStepOfASnapshotKeepsTheJournalAsItWas) {
    int steps = 0;
    {
        RecoveryJournal journal(Folder());
        GameSession game;
        Start(journal, game, "BPB");
        journal.BeforeChange(game);
        const GameChange cleared = game.ClearCarrying(2);
        FailingFileSystem count(Folder());
        journal.Keep(cleared, game);
        steps = count.steps;
        journal.Clean();
    }
    ASSERT_GE(steps, 6);  // writes, the length put in front, sync, close, rename, the folder's sync
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE(n);
        RecoveryJournal journal(Folder());
        GameSession game;
        Start(journal, game, "BPB");
        const QByteArray before = ReadBytes(journal.Path());
        journal.BeforeChange(game);
        const GameChange cleared = game.ClearCarrying(2);
        {
            FailingFileSystem fail(Folder(), n);
            journal.Keep(cleared, game);
        }
        // the old journal's handle failing to close loses nothing: its
        // entries were on the disk already, and the snapshot goes on
        if (journal.Problem() == JournalProblem::None) {
            EXPECT_EQ(ReadJournal(ReadBytes(journal.Path()))->record, game.Snapshot());
        } else {
            EXPECT_EQ(journal.Problem(), JournalProblem::CannotKeepUp);
            if (n < steps) {
                EXPECT_EQ(ReadBytes(journal.Path()), before);
            }
        }
        EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.journal*")}, QDir::Files).size(), 1);
        journal.BeforeChange(game);
        journal.Keep(game.RecordHand('T', {}, u'.'), game);
        EXPECT_EQ(journal.Problem(), JournalProblem::None);
        EXPECT_EQ(ReadJournal(ReadBytes(journal.Path()))->record, game.Snapshot());
        journal.Clean();
    }
    std::cout << "[ points   ] journal snapshot: " << steps << " failure points tried\n";
}

// A sync that fails on the journal's own thread is said at the next change,
// which starts the journal afresh.
TEST_F(JournalFaultTest, AFailedSyncIsNoticedAtTheNextChange) {
    struct FailingSyncs : FileSystem {
        FailingSyncs() : before(FileSystem::Use(this)) {}
        ~FailingSyncs() override { FileSystem::Use(before); }
        bool Sync(int) override { return false; }
        FileSystem* before;
    };
    RecoveryJournal journal(Folder());
    GameSession game;
    Start(journal, game, "B");
    {
        FailingSyncs fail;
        journal.BeforeChange(game);
        journal.Keep(game.RecordHand('P', {}, u'.'), game);  // its sync fails, on the other thread
        journal.Close(game);                        // waits for it
        journal.BeforeChange(game);
        journal.Keep(game.RecordHand('P', {}, u'.'), game);
        EXPECT_EQ(journal.Problem(), JournalProblem::CannotKeepUp);
    }
    journal.BeforeChange(game);
    journal.Keep(game.RecordHand('T', {}, u'.'), game);
    EXPECT_EQ(journal.Problem(), JournalProblem::None);
    EXPECT_EQ(ReadJournal(ReadBytes(journal.Path()))->record.MainRoad, "BPPT");
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A journal of 35 hands followed by four gigabytes of zeros (a sparse file:
// it costs no disk) is offered with its hands, read without holding the
// zeros, at once.
TEST_F(JournalFaultTest, AFourGigabyteJournalIsReadInBoundedMemoryAndTime) {
    QString path;
    {
        auto dead = std::make_unique<RecoveryJournal>(Folder());
        GameSession game;
        Start(*dead, game, "BPBPBTBPBBPPBTBPBPBBBPPPBTBPBPBTBPB");
        dead->Close(game);
        path = dead->Path();
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() + (qint64(4) << 30)));
    }
    const long peakBefore = PeakKilobytes();
    QElapsedTimer timer;
    timer.start();
    RecoveryJournal next(Folder());
    std::optional<RecoveryJournal::Orphan> offered = next.TakeOrphan();
    const qint64 milliseconds = timer.elapsed();
    ASSERT_TRUE(offered && offered->game);
    EXPECT_EQ(offered->game->record.HandCount(), 35);
    EXPECT_TRUE(offered->game->damaged);
    EXPECT_LT(PeakKilobytes() - peakBefore, 64 * 1024);  // far below the file's four gigabytes
    EXPECT_LT(milliseconds, 2000);
}

// Lock files of copies that died before writing a journal are removed by the
// next copy; a running copy's lock and a dead copy's journal's lock stay.
TEST_F(JournalFaultTest, StaleLockFilesOfCopiesThatLeftNoJournalAreRemoved) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString stale = QDir(Folder()).filePath(QStringLiteral("dead-copy") + kLockSuffix);
    {
        QFile file(stale);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // a copy of this machine no longer running
        file.write("999999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
    }
    RecoveryJournal running(Folder());
    RecoveryJournal next(Folder());
    EXPECT_FALSE(next.TakeOrphan());
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*") + kLockSuffix}, QDir::Files).size(), 2);
}

}  // namespace
}  // namespace drevanto
