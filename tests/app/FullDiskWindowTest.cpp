#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "MainFormFixture.h"
#include "RecordFile.h"
#include "RecoveryJournal.h"
#include "RecoveryStrip.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

// The window on a small file system of its own (a 64 KB tmpfs, mounted over
// the data folder or a folder of records), filled to the last byte: what
// the player sees and what is left on the disk. Mounting needs root; where
// it is not allowed, the tests say so and are skipped.
class FullDiskWindowTest : public MainFormTest {
protected:
    void TearDown() override {
        form.reset();
        for (const QString& mounted : mounted_) ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
    }
    // Mounts a small file system at the folder; false (with the reason) where
    // that is not allowed.
    bool Mount(const QString& at, std::string* why) {
        QDir().mkpath(at);
        if (::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, "size=64k") != 0) {
            *why = std::string("a 64 KB tmpfs cannot be mounted here (") + std::strerror(errno) +
                   "); mounting one needs root";
            return false;
        }
        mounted_ << at;
        return true;
    }
    void ReadOnly(const QString& at) {
        ASSERT_EQ(
            ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"),
            0);
    }
    // Writes a file until the file system holds no more.
    static void Fill(const QString& folder) {
        QFile filler(folder + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    void Writable(const QString& at) {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", MS_REMOUNT, "size=64k"), 0);
    }
    static void MakeRoom(const QString& folder) { QFile::remove(folder + QStringLiteral("/filler")); }
    bool Offered() const { return Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()); }
    // An unsaved game left by a window that closed.
    void LeaveGame(const char* hands) {
        Hands(hands);
        form.reset();
    }

    QStringList mounted_;
};

#define MOUNT_OR_SKIP(at)                          \
    do {                                           \
        std::string why;                           \
        if (!Mount(at, &why)) GTEST_SKIP() << why; \
    } while (false)

TEST_F(FullDiskWindowTest, SavingOntoAFullDiskKeepsTheOldRecordAndTheJournalAndSaysSo) {
    const QString records = PathIn(QStringLiteral("records"));
    MOUNT_OR_SKIP(records);
    const QString path = records + QStringLiteral("/game.BAC");
    const QByteArray old("[General]\r\nX=1\r\n");  // 16 bytes
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    Hand('B');
    Fill(records);
    fileDialogs.savePath = path;
    Child<QPushButton>(*form, "ButtonSave")->click();
    EXPECT_EQ(prompter.errors, QStringList{QStringLiteral("Unable to write to ") + path + QLatin1Char('.')});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    form.reset();
    CreateForm();
    EXPECT_TRUE(Offered());  // the journal stayed
}

TEST_F(FullDiskWindowTest, RecoveringWhenTheJournalCannotBeWrittenKeepsTheOffer) {
    form.reset();
    MOUNT_OR_SKIP(DataFolder());
    CreateForm();
    LeaveGame("BPBPBTBPBB");
    Fill(DataFolder());
    CreateForm();
    ASSERT_TRUE(Offered());
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_EQ(form->Session().MainRoad(), "BPBPBTBPBB");
    form.reset();  // killed, as far as the disk can tell
    CreateForm();
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(Child<RecoveryStrip>(*form, "RecoveryStrip")
                    ->Text()
                    .startsWith(QStringLiteral("恢復上次未存檔的牌局（10 手）")));
}

TEST_F(FullDiskWindowTest, AJournalThatFailsDuringPlaySaysSoAtOnceAndStartsAfreshWithRoom) {
    form.reset();
    MOUNT_OR_SKIP(DataFolder());
    CreateForm();
    Hand('B');
    Fill(DataFolder());
    for (int i = 0; i < 200 && !Offered(); ++i) Hand('P');
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(
        Child<RecoveryStrip>(*form, "RecoveryStrip")->Text().startsWith(QStringLiteral("恢復紀錄無法寫入")));
    Hands("TT");
    MakeRoom(DataFolder());
    Hand('B');
    EXPECT_FALSE(Offered());
    const GameRecord shown = form->Snapshot();
    form.reset();
    CreateForm();
    ASSERT_TRUE(Offered());
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_EQ(form->Snapshot(), shown);  // nothing entered while the disk was full is lost
}

TEST_F(FullDiskWindowTest, AReadOnlyDataFolderStillOffersItsUnsavedGame) {
    form.reset();
    MOUNT_OR_SKIP(DataFolder());
    CreateForm();
    LeaveGame("BPBPBTBPBB");
    ReadOnly(DataFolder());
    CreateForm();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(
        Child<RecoveryStrip>(*form, "RecoveryStrip")->Text(),
        QStringLiteral(
            "恢復上次未存檔的牌局（10 手）。恢復紀錄無法保存（資料夾無法寫入），恢復的牌局存檔前不會保留"));
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_EQ(form->Session().MainRoad(), "BPBPBTBPBB");
}

// A game recovered from a folder that could not be written, then saved, is
// decided: it is not offered again, neither while the folder stays as it was
// nor once it can be written, when its journal goes at last.
TEST_F(FullDiskWindowTest, AGameRecoveredFromAReadOnlyFolderAndSavedIsNotOfferedAgain) {
    form.reset();
    MOUNT_OR_SKIP(DataFolder());
    CreateForm();
    LeaveGame("BPBPBTBPBB");
    ReadOnly(DataFolder());
    CreateForm();
    ASSERT_TRUE(Offered());
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    fileDialogs.savePath = PathIn(QStringLiteral("elsewhere.BAC"));
    Child<QPushButton>(*form, "ButtonSave")->click();
    EXPECT_TRUE(prompter.errors.isEmpty());
    form.reset();
    CreateForm();
    EXPECT_EQ(
        Child<RecoveryStrip>(*form, "RecoveryStrip")->Text(),
        QStringLiteral("恢復紀錄無法保存（資料夾無法寫入），本次不保留未存檔的牌局"));  // nothing offered
    form.reset();
    Writable(DataFolder());
    CreateForm();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(QDir(DataFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files), QStringList());
    form.reset();
    CreateForm();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(LoadRecordFile(PathIn(QStringLiteral("elsewhere.BAC")), QChar(u'.')).MainRoad, "BPBPBTBPBB");
}

}  // namespace
}  // namespace drevanto
