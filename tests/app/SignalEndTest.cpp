#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "GameSession.h"
#include "JournalLock.h"
#include "RecoveryJournal.h"

namespace drevanto {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The real program, its data folder in a folder of the test's, and the
// journal of a copy that died there, with three hands in no file.
class SignalEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSession game;
        RecoveryJournal journal(DataFolder());
        for (const char hand : {'B', 'P', 'T'}) {
            journal.BeforeChange(game);
            journal.Keep(game.RecordHand(hand, {}, u'.'), game);
        }
        journal.Close(game);
        journal_ = journal.Path();
        bytes_ = ReadFile(journal_);
    }
    QString DataFolder() const { return home_.filePath(QStringLiteral("Drevanto")); }
    QString LockOfJournal() const {
        return QDir(DataFolder()).filePath(QFileInfo(journal_).completeBaseName() + kLockSuffix);
    }
    QStringList Locks() const { return QDir(DataFolder()).entryList({QStringLiteral("*.lock")}, QDir::Files); }

    // Starts the program and waits until it offers the journal (it holds
    // the journal's lock then).
    void Start(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        program_.setProcessEnvironment(environment);
        program_.setWorkingDirectory(home_.path());
        program_.start(QStringLiteral(DREVANTO_PROGRAM), arguments);
        ASSERT_TRUE(program_.waitForStarted(10000));
        const QByteArray pid = QByteArray::number(program_.processId());
        for (QDeadlineTimer deadline(30000); !deadline.hasExpired(); QThread::msleep(20))
            if (ReadFile(LockOfJournal()).split('\n').value(0) == pid) return;
        FAIL() << "the journal was never offered";
    }

    QTemporaryDir home_;
    QString journal_;
    QByteArray bytes_;
    QProcess program_;
};

// SIGTERM, SIGINT and SIGHUP end the program as a session's end does, also
// while a message waits for an answer: at once, the journal whole and still
// on offer at the next start, no lock file left behind.
TEST_F(SignalEndTest, EachSignalEndsTheProgramCleanlyAndTheJournalStaysOnOffer) {
    const struct {
        const char* name;
        int signal;
        bool messageShown;
    } cases[] = {
        {"SIGTERM", SIGTERM, false}, {"SIGINT", SIGINT, false}, {"SIGHUP", SIGHUP, false},
        {"SIGTERM over a message", SIGTERM, true}, {"SIGINT over a message", SIGINT, true},
        {"SIGHUP over a message", SIGHUP, true},
    };
    for (const auto& signalCase : cases) {
        SCOPED_TRACE(signalCase.name);
        // a record that is not there: an error box waits for its OK
        Start(signalCase.messageShown ? QStringList{home_.filePath(QStringLiteral("missing.BAC"))} : QStringList());
        if (HasFatalFailure()) return;
        QThread::msleep(200);
        ::kill(pid_t(program_.processId()), signalCase.signal);
        ASSERT_TRUE(program_.waitForFinished(10000));
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program_.exitCode(), 0);
        EXPECT_EQ(Locks(), QStringList());
        EXPECT_EQ(ReadFile(journal_), bytes_);
    }
    const std::optional<RecoveredGame> kept = ReadJournal(bytes_);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->record.MainRoad, "BPT");
}

// A lock file a copy left empty as it died, or one naming a process that is
// some other program now, hides no journal from the program.
TEST_F(SignalEndTest, AnEmptyOrForeignLockBesideAJournalHidesItNot) {
    for (const QByteArray& lock : {QByteArray(), QByteArray("1\ndrevanto\n") + QSysInfo::machineHostName().toUtf8()}) {
        SCOPED_TRACE(lock.toStdString());
        QFile file(LockOfJournal());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lock);
        file.close();
        Start({});
        if (HasFatalFailure()) return;
        ::kill(pid_t(program_.processId()), SIGTERM);
        ASSERT_TRUE(program_.waitForFinished(10000));
        EXPECT_EQ(Locks(), QStringList());
    }
}

}  // namespace
}  // namespace drevanto
