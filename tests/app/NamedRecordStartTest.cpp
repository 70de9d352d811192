#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <vector>

#include "FileDialogs.h"
#include "GameSession.h"
#include "MainFormFixture.h"
#include "PendingRecord.h"
#include "RecordFile.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

// A process that spins for as long as it lives, to keep a core busy.
std::unique_ptr<QProcess> Spinner() {
    auto spinner = std::make_unique<QProcess>();
    spinner->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    spinner->waitForStarted();
    return spinner;
}

// The program started with a record named on its command line: whether its
// main window drew itself (the toolkit's own painting log says so), and all
// it wrote to its error output until then.
struct Start {
    bool painted = false;
    bool messageBoxPainted = false;
    QString errors;
};

// Waits for the main window's first frame, and for a message box as well
// when one is awaited.
Start StartWithRecord(const QString& record, const QString& folder, bool messageBoxAwaited = false) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(DREVANTO_PROGRAM), {record});
    Start start;
    QByteArray errors;
    const QDeadlineTimer deadline(60000);
    while (!(start.painted && (start.messageBoxPainted || !messageBoxAwaited)) && !deadline.hasExpired() &&
           program.state() != QProcess::NotRunning) {
        program.waitForReadyRead(200);
        errors += program.readAllStandardError();
        // the main window drawn whole into its backing store, from the top left
        for (const QByteArray& line : errors.split('\n')) {
            if (!line.startsWith("qt.widgets.painting: Drawing") || !line.contains(" at QPoint(0,0) ")) continue;
            if (line.contains(" of drevanto::TMainForm(")) start.painted = true;
            if (line.contains(" of QMessageBox(")) start.messageBoxPainted = true;
        }
    }
    program.kill();
    program.waitForFinished();
    errors += program.readAllStandardError();
    for (const QByteArray& line : errors.split('\n'))
        if (!line.startsWith("qt.widgets.painting:")) start.errors += QString::fromUtf8(line) + u'\n';
    return start;
}

// A record named on the command line (as a file manager starts the program)
// is read beside the toolkit's start; on a machine whose cores are all busy
// that reading must neither become the toolkit's main thread nor keep the
// window from painting.
TEST(NamedRecordStartTest, WindowPaintsEveryTimeWhileTheCoresAreBusy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GameSession game;
    std::mt19937 random{7};
    for (int i = 0; i < 3000; ++i)
        game.RecordHand(
            "BPT" [random() % 3], { Money(random() % 5) * kMoneyScale, 0, 0 }, u'.');
    const QString record = folder.filePath(QStringLiteral("game.BAC"));
    SaveRecordFile(record, game.Snapshot(), u'.');

    std::vector<std::unique_ptr<QProcess>> spinners;
    for (int i = 0; i < 2; ++i) spinners.push_back(Spinner());  // both cores
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        const Start start = StartWithRecord(record, folder.path());
        EXPECT_TRUE(start.painted);
        EXPECT_FALSE(start.messageBoxPainted);  // a whole record opens without a word
        EXPECT_FALSE(start.errors.contains(QStringLiteral("not created in the main() thread")))
            << start.errors.toStdString();
    }
    for (const std::unique_ptr<QProcess>& spinner : spinners) {
        spinner->kill();
        spinner->waitForFinished();
    }
}

// A record named on the command line that is missing is reported at the
// start, in a message box over the window, rather than opened as an empty
// record without a word.
TEST(NamedRecordStartTest, AMissingRecordIsReportedAtTheStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Start start = StartWithRecord(folder.filePath(QStringLiteral("no such game")), folder.path(), true);
    EXPECT_TRUE(start.painted);
    EXPECT_TRUE(start.messageBoxPainted);
}

class NamedRecordReportTest : public MainFormTest {
protected:
    // What opening the path reports, named on the command line and chosen in
    // the open dialog; the game on show stays through both.
    std::pair<QStringList, QStringList> Reports(const QString& path) {
        Hand('B', "1000");
        const GameRecord before = form->Snapshot();
        prompter = FakePrompter();
        PendingRecord pending(path);
        form->OpenNamedRecord(pending);
        const QStringList named = prompter.errors;
        EXPECT_EQ(form->Snapshot(), before);
        prompter = FakePrompter();
        fileDialogs.openPath = WithRecordExtension(path);
        Child<QPushButton>(*form, "ButtonLoad")->click();
        return {named, prompter.errors};
    }
};

// A record that cannot be read is reported in the same words however it was
// named; a missing one named on the command line is one that cannot be read.
TEST_F(NamedRecordReportTest, AnUnreadableRecordIsReportedAsTheOpenDialogReportsIt) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.BAC")));
    const auto [named, chosen] = Reports(PathIn(QStringLiteral("folder.BAC")));
    EXPECT_EQ(named, QStringList{"Unable to read " + PathIn(QStringLiteral("folder.BAC")) + "."});
    EXPECT_EQ(named, chosen);
}

TEST_F(NamedRecordReportTest, AMissingRecordNamedOnTheCommandLineIsReportedAsAnUnreadableOne) {
    prompter = FakePrompter();
    PendingRecord pending(PathIn(QStringLiteral("no such game")));
    form->OpenNamedRecord(pending);
    EXPECT_EQ(prompter.errors, QStringList{"Unable to read " + PathIn(QStringLiteral("no such game.BAC")) + "."});
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(form->Session().Empty());
}

}  // namespace
}  // namespace drevanto
