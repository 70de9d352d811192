#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../files/RecordBytes.h"
#include "GameSession.h"
#include "JournalScript.h"
#include "RecordFile.h"
#include "Stake.h"

namespace drevanto {
namespace {

using journal_script::Step;

// The records the seed's changes pass through, after 0, 1, 2 ... changes,
// as a record file holds them.
std::vector<QByteArray> StatesOf(const GameRecord& start, unsigned seed, int count) {
    GameSession game;
    game.Adopt(GameSession::Prepare(start));
    std::vector<QByteArray> states{RecordFileBytes(game.Snapshot(), QByteArray(), u'.')};
    const auto stake = [](const std::string& text) { return StakeFromText(QString::fromStdString(text)); };
    for (const Step& step : journal_script::Steps(seed, count)) {
        switch (step.kind) {
            case Step::Hand:
                game.RecordHand(step.result, {stake(step.banker), stake(step.player), stake(step.tie)}, u'.',
                                step.dealt);
                break;
            case Step::Back:
                game.StepBack();
                break;
            case Step::Clear:
                game.ClearCarrying(game.HandCount() - 1);
                break;
            case Step::Trial:
                break;
            case Step::Burn:
                game.Burn(step.card);
                break;
            case Step::NewShoe:
                game.NewShoe(step.decks);
                break;
            case Step::Correct:
                game.Correct(journal_script::CorrectionIn(game, step), u'.');
                break;
            case Step::Undo:
                game.UndoCorrection();
                break;
        }
        states.push_back(RecordFileBytes(game.Snapshot(), QByteArray(), u'.'));
    }
    return states;
}

QProcess* Start(const QStringList& arguments) {
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(DREVANTO_JOURNAL_DRIVER), arguments);
    return process;
}

// How long drivers started together take to make all their changes,
// measured once for each: the moments to kill them at are drawn from that
// span, however fast the build and however busy the machine. Each is killed
// the moment it says it has finished.
std::vector<int> MillisecondsToFinish(const std::vector<QStringList>& runs) {
    std::vector<std::unique_ptr<QProcess>> drivers;
    for (const QStringList& arguments : runs) drivers.emplace_back(Start(arguments));
    std::vector<QByteArray> outputs(runs.size());
    std::vector<int> elapsed(runs.size(), -1);
    QElapsedTimer clock;
    clock.start();
    for (bool waiting = true; waiting && clock.elapsed() < 600000;) {
        waiting = false;
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            if (elapsed[i] >= 0 || drivers[i]->state() == QProcess::NotRunning) continue;
            waiting = true;
            drivers[i]->waitForReadyRead(10);
            outputs[i] += drivers[i]->readAllStandardOutput();
            if (!outputs[i].contains("finished")) continue;
            elapsed[i] = int(clock.elapsed());
            ::kill(pid_t(drivers[i]->processId()), SIGKILL);
        }
    }
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        if (elapsed[i] < 0) elapsed[i] = int(clock.elapsed());
        ::kill(pid_t(drivers[i]->processId()), SIGKILL);
        drivers[i]->waitForFinished(10000);
    }
    return elapsed;
}

// The record a driver's journal in the folder recovers, saved to the file;
// empty when it offers nothing.
QByteArray Recovered(const QString& folder, const QString& file) {
    const std::unique_ptr<QProcess> recovery(Start({QStringLiteral("recover"), folder, file}));
    if (!recovery->waitForFinished(120000) || recovery->readAllStandardOutput().trimmed() != "recovered")
        return QByteArray();
    QFile saved(file);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
}

// The last "changed K" the driver printed, -1 before it opened its record.
int LastChange(const QByteArray& output) {
    int last = -1;
    for (const QByteArray& line : output.split('\n')) {
        if (line == "opened") last = std::max(last, 0);
        if (line.startsWith("changed ")) last = line.mid(8).toInt();
    }
    return last;
}

// A 100,000-hand record, made once in the folder and opened by some runs.
struct BigRecord {
    QString path;
    GameRecord record;
};

BigRecord MakeBigRecord(const QString& path) {
    GameSession game;
    std::mt19937 random(3);
    for (int i = 0; i < 100000; ++i)
        game.RecordHand(
            "BPT" [random() % 3], { Money(random() % 4) * 100 * kMoneyScale, 0, 0 }, u'.');
    SaveRecordFile(path, game.Snapshot(), u'.');
    return {path, game.Snapshot()};
}

// One run of the driver: its changes, when it is killed, and what it said.
struct KilledRun {
    int round = 0;
    bool withBig = false;
    unsigned seed = 0;
    QString folder;
    int waitMs = 0;
    std::unique_ptr<QProcess> driver;
    std::unique_ptr<QProcess> recovery;
    int done = -1;
};

// The real program, killed at random moments while hands are entered by key
// presses, some with their cards or marks, between burned cards and new
// shoes (some runs while a 100,000-hand record opens), is started again and
// recovers the record as it was at the last completed change, or with the
// change that was under way: never anything else, byte for byte.
//
// A driver spends most of its time waiting (a button pressed by its shortcut
// stays down a moment before it clicks), so the rounds are run a few at a
// time, and the rounds are parted into shards that CTest runs side by side.
constexpr int kChanges = 25;
constexpr int kRounds = 200;
constexpr int kShards = 4;
constexpr int kTogether = 4;

// The rounds' changes correct hands of every kind, with cards and without,
// and undo corrections, so that kills fall right after them too.
TEST(JournalScript, TheRoundsCorrectHandsOfEveryKindAndUndoThem) {
    int kinds[3] = {};
    int withCards = 0, undone = 0;
    for (int round = 0; round < kRounds; ++round)
        for (const Step& step : journal_script::Steps(unsigned(round) * 7919u + 1u, kChanges)) {
            if (step.kind == Step::Undo) ++undone;
            if (step.kind != Step::Correct) continue;
            ++kinds[int(step.correction.kind)];
            if (!step.correction.with.dealt.cards.empty()) ++withCards;
        }
    for (const int count : kinds) EXPECT_GE(count, 20);
    EXPECT_GE(withCards, 20);
    EXPECT_GE(undone, 10);
}

class JournalCrash : public ::testing::TestWithParam<int> {};

// A change the driver says is done is one the program completed: killed the
// moment it says so, the program recovers the record with that change, byte
// for byte. Each case's last change is the one named; a clear pressed by its
// shortcut clicks a moment after the key, and a clear of a record already
// empty shows nothing but its shoes numbered anew.
struct DoneChange {
    const char* name;
    unsigned seed;
    int changes;
};
constexpr DoneChange kDoneChanges[] = {
    {"a burned card", 1, 1},
    {"a trial hand and its end", 1, 2},
    {"a new shoe", 166300, 4},
    {"a step back to an empty record", 166300, 5},
    {"a clear of a record already empty", 166300, 6},
    {"a hand with its cards", 166300, 7},
};

TEST(JournalCrash, AProgramKilledAsAChangeIsDoneRecoversTheChange) {
    QTemporaryDir work;
    std::vector<QStringList> runs;
    for (const DoneChange& done : kDoneChanges)
        runs.push_back({QStringLiteral("drive"), work.filePath(QString::fromUtf8(done.name)),
                        QString::number(done.seed), QString::number(done.changes)});
    MillisecondsToFinish(runs);
    for (const DoneChange& done : kDoneChanges) {
        SCOPED_TRACE(done.name);
        const QByteArray recovered = Recovered(work.filePath(QString::fromUtf8(done.name)),
                                               work.filePath(QStringLiteral("recovered.BAC")));
        EXPECT_EQ(recovered, StatesOf(GameRecord{}, done.seed, done.changes).back());
    }
}

TEST_P(JournalCrash, AKilledProgramLosesAtMostTheChangeUnderWay) {
    const int shard = GetParam();
    QTemporaryDir work;
    const BigRecord big = MakeBigRecord(work.filePath(QStringLiteral("big.BAC")));
    // measured as the rounds run: a few small runs together, and a big one
    // beside small ones
    const auto timing = [&](int i, bool withBig) {
        QStringList arguments{QStringLiteral("drive"), work.filePath(QStringLiteral("timing-%1").arg(i)),
                              QStringLiteral("1"), QString::number(kChanges)};
        if (withBig) arguments << big.path;
        return arguments;
    };
    std::vector<QStringList> smallRuns, bigRuns{timing(0, true)};
    for (int i = 0; i < kTogether; ++i) smallRuns.push_back(timing(1 + i, false));
    for (int i = 1; i < kTogether; ++i) bigRuns.push_back(timing(1 + kTogether + i, false));
    const std::vector<int> smallSpans = MillisecondsToFinish(smallRuns);
    int smallSpan = *std::max_element(smallSpans.begin(), smallSpans.end());
    int bigSpan = MillisecondsToFinish(bigRuns).front();
    std::mt19937 random(20261216u + unsigned(shard));
    const int first = shard * kRounds / kShards, end = (shard + 1) * kRounds / kShards;
    int recovered = 0;
    for (int wave = first; wave < end; wave += kTogether) {
        std::vector<KilledRun> runs;
        for (int round = wave; round < std::min(end, wave + kTogether); ++round) {
            KilledRun run;
            run.round = round;
            run.withBig = round % 20 == 7;
            run.seed = unsigned(round) * 7919u + 1u;
            run.folder = work.filePath(QStringLiteral("data-%1").arg(round));
            // somewhere between the start and the end of the changes
            run.waitMs = int(random() % unsigned(std::max(run.withBig ? bigSpan : smallSpan, 50)));
            runs.push_back(std::move(run));
        }
        // the drivers start together and each is killed at its own moment
        QElapsedTimer clock;
        clock.start();
        for (KilledRun& run : runs) {
            QStringList arguments{QStringLiteral("drive"), run.folder, QString::number(run.seed),
                                  QString::number(kChanges)};
            if (run.withBig) arguments << big.path;
            run.driver.reset(Start(arguments));
        }
        for (KilledRun& run : runs) ASSERT_TRUE(run.driver->waitForStarted(10000)) << "round " << run.round;
        std::vector<KilledRun*> byMoment;
        for (KilledRun& run : runs) byMoment.push_back(&run);
        std::sort(byMoment.begin(), byMoment.end(),
                  [](const KilledRun* a, const KilledRun* b) { return a->waitMs < b->waitMs; });
        for (KilledRun* run : byMoment) {
            SCOPED_TRACE(run->round);
            run->driver->waitForFinished(std::max(0, run->waitMs - int(clock.elapsed())));
            ASSERT_EQ(run->driver->state(), QProcess::Running)
                << run->driver->readAllStandardError().toStdString();
            ::kill(pid_t(run->driver->processId()), SIGKILL);
        }
        for (KilledRun& run : runs) {
            run.driver->waitForFinished(10000);
            run.done = LastChange(run.driver->readAllStandardOutput());
        }
        // and are started again on their journals together
        for (KilledRun& run : runs)
            run.recovery.reset(Start({QStringLiteral("recover"), run.folder,
                                      work.filePath(QStringLiteral("recovered-%1.BAC").arg(run.round))}));
        for (KilledRun& run : runs) {
            SCOPED_TRACE(run.round);
            ASSERT_TRUE(run.recovery->waitForFinished(120000));
            const QByteArray said = run.recovery->readAllStandardOutput().trimmed();
            const std::vector<QByteArray> states =
                StatesOf(run.withBig ? big.record : GameRecord{}, run.seed, kChanges);
            const int done = run.done;
            if (said == "nothing") {
                // nothing differed from the record opened (or the empty start)
                // when the program died: no change was complete, or all of them
                // came back to where it began
                ASSERT_TRUE(done <= 0 || states[std::size_t(done)] == states[0]) << "changes done: " << done;
                continue;
            }
            ASSERT_EQ(said, "recovered") << run.recovery->readAllStandardError().toStdString();
            QFile file(work.filePath(QStringLiteral("recovered-%1.BAC").arg(run.round)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const std::size_t last = std::size_t(std::max(done, 0));
            const bool atLast = bytes == states[last];
            const bool withTheNext = last + 1 < states.size() && bytes == states[last + 1];
            ASSERT_TRUE(atLast || withTheNext) << "changes done: " << done;
            ++recovered;
            QDir(run.folder).removeRecursively();
        }
        // A machine that grew busier since the spans were measured starts its
        // drivers more slowly: a driver killed late in its span before it had
        // made a change says the span is too short now, and it grows. A span
        // too long only kills some drivers after their last change, which a
        // driver waits out.
        for (const KilledRun& run : runs) {
            int& span = run.withBig ? bigSpan : smallSpan;
            if (run.done <= 0 && run.waitMs >= span / 2) span = std::min(span * 3 / 2, 600000);
        }
    }
    RecordProperty("Recovered", recovered);
    EXPECT_GT(recovered, (end - first) / 2);
}

INSTANTIATE_TEST_SUITE_P(Shards, JournalCrash, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Shard" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace drevanto
