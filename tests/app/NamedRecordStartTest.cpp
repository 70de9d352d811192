#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <vector>

#include "GameSession.h"
#include "RecordFile.h"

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
    QString errors;
};

Start StartWithRecord(const QString& record, const QString& folder) {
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
    while (!start.painted && !deadline.hasExpired() && program.state() != QProcess::NotRunning) {
        program.waitForReadyRead(200);
        errors += program.readAllStandardError();
        // the main window drawn whole into its backing store, from the top left
        for (const QByteArray& line : errors.split('\n'))
            if (line.startsWith("qt.widgets.painting: Drawing") &&
                line.contains(" of drevanto::TMainForm(") && line.contains(" at QPoint(0,0) "))
                start.painted = true;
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
        EXPECT_FALSE(start.errors.contains(QStringLiteral("not created in the main() thread")))
            << start.errors.toStdString();
    }
    for (const std::unique_ptr<QProcess>& spinner : spinners) {
        spinner->kill();
        spinner->waitForFinished();
    }
}

}  // namespace
}  // namespace drevanto
