#include <QDir>
#include <QFile>
#include <iostream>

#include "../files/FailingFileSystem.h"
#include "../files/RecordBytes.h"
#include "MainFormFixture.h"
#include "RecordFile.h"
#include "RecoveryJournal.h"
#include "RecoveryStrip.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

using testing_support::FailingFileSystem;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every failure along a save, a settings write and a recovery, one step at a
// time: what was on the disk before survives each, and the window says so.
class WriteFaultWindowTest : public MainFormTest {
protected:
    // The games the journals in the data folder hold.
    std::vector<GameRecord> JournalGames() const {
        std::vector<GameRecord> games;
        const QDir data(DataFolder());
        for (const QString& name : data.entryList({QStringLiteral("*.journal")}, QDir::Files)) {
            QFile file(data.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            if (std::optional<RecoveredGame> game = ReadJournal(file)) games.push_back(game->record);
        }
        return games;
    }
    bool AJournalHolds(const GameRecord& record) const {
        for (const GameRecord& game : JournalGames())
            if (game == record) return true;
        return false;
    }
    static void Report(const char* task, int points) {
        std::cout << "[ points   ] " << task << ": " << points << " failure points tried\n";
    }
};

TEST_F(WriteFaultWindowTest, EveryFailedStepOfASaveKeepsTheOldRecordAndTheJournal) {
    const QString records = PathIn(QStringLiteral("records"));
    ASSERT_TRUE(QDir().mkpath(records));
    const QString path = records + QStringLiteral("/game.BAC");
    fileDialogs.savePath = path;
    Hands("BPB");
    Child<QPushButton>(*form, "ButtonSave")->click();
    const QByteArray old = FileBytes(path);
    int steps = 0;
    {
        Hand('T');
        FailingFileSystem count(records);
        Child<QPushButton>(*form, "ButtonSave")->click();
        steps = count.steps;
    }
    ASSERT_GE(steps, 5);  // a write, the sync, the close, the rename, the folder's sync
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE(n);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        Hand('P');
        prompter.errors.clear();
        {
            FailingFileSystem fail(records, n);
            Child<QPushButton>(*form, "ButtonSave")->click();
            EXPECT_EQ(fail.failures, 1);
        }
        EXPECT_EQ(prompter.errors,
                  QStringList{QStringLiteral("Unable to write to ") + path + QLatin1Char('.')});
        if (n < steps) {
            EXPECT_EQ(FileBytes(path), old);  // before the rename: as it was
        } else {
            EXPECT_EQ(FileBytes(path),
                      RecordFileBytes(form->Snapshot(), QByteArray(), u'.'));  // named, not yet synced
        }
        EXPECT_TRUE(AJournalHolds(form->Snapshot()));
        EXPECT_EQ(QDir(records).entryList(QDir::Files), QStringList{QStringLiteral("game.BAC")});
    }
    Report("save", steps);
}

TEST_F(WriteFaultWindowTest, EveryFailedStepOfASettingsWriteKeepsTheOldFile) {
    const auto confirm = [&] {
        setupAnswer = [](TSetupDlg&) { return true; };
        Child<QPushButton>(*form, "ButtonSetup")->click();
    };
    confirm();
    QByteArray old = FileBytes(SettingsPath());
    old.replace("Banker=255", "Banker=254");  // differs from what is written
    int steps = 0;
    {
        FailingFileSystem count(PathIn(QString()));
        confirm();
        steps = count.steps;
    }
    ASSERT_GE(steps, 5);
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE(n);
        {
            QFile file(SettingsPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        prompter.errors.clear();
        {
            FailingFileSystem fail(PathIn(QString()), n);
            confirm();
        }
        EXPECT_EQ(prompter.errors, QStringList{QStringLiteral("Unable to write to .\\Drevanto.ini.")});
        if (n < steps) {
            EXPECT_EQ(FileBytes(SettingsPath()), old);
        }
    }
    Report("settings write", steps);
}

// A journal of a copy that died, recovered while one step after another
// fails: the game is never on the disk nowhere, and the offer of it comes
// back at the next start whenever this copy's journal could not take it.
TEST_F(WriteFaultWindowTest, EveryFailedStepOfARecoveryKeepsTheGameOnTheDisk) {
    const auto leaveOrphan = [&] {
        form.reset();
        QDir(DataFolder()).removeRecursively();
        CreateForm();
        Hands("BPBT");
        form.reset();  // the window closed with the game in no file
        CreateForm();
        EXPECT_TRUE(Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()));
    };
    leaveOrphan();
    const GameRecord game = [&] {
        Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
        return form->Snapshot();
    }();
    ASSERT_EQ(game.MainRoad, "BPBT");
    leaveOrphan();
    int steps = 0;
    {
        FailingFileSystem count(DataFolder());
        Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
        steps = count.steps;
    }
    ASSERT_GE(steps, 7);
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE(n);
        leaveOrphan();
        {
            FailingFileSystem fail(DataFolder(), n);
            Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
        }
        EXPECT_EQ(form->Snapshot(), game);
        EXPECT_TRUE(AJournalHolds(game));
        EXPECT_TRUE(prompter.errors.isEmpty());
        form.reset();
        CreateForm();  // the next start offers it again
        ASSERT_TRUE(Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()));
        EXPECT_EQ(Child<RecoveryStrip>(*form, "RecoveryStrip")->Text(),
                  QStringLiteral("恢復上次未存檔的牌局（4 手）"));
    }
    Report("recovery", steps);
}

// The journal fails while hands are entered: the strip says so at once, in
// the interface's words, and once the disk takes writes again the journal
// starts afresh with the whole game.
TEST_F(WriteFaultWindowTest, AJournalThatCannotKeepUpSaysSoAndStartsAfresh) {
    Hands("BP");
    {
        FailingFileSystem full(DataFolder(), 1, true);
        Hand('B');
        ASSERT_TRUE(Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()));
        EXPECT_EQ(
            Child<RecoveryStrip>(*form, "RecoveryStrip")->Text(),
            QStringLiteral("恢復紀錄無法寫入（磁碟已滿或無法寫入），請先存檔；磁碟有空間後會自動恢復保存"));
        Hands("TT");
    }
    Hand('P');
    EXPECT_FALSE(Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()));
    EXPECT_EQ(JournalGames(), std::vector<GameRecord>{form->Snapshot()});
}

}  // namespace
}  // namespace drevanto
