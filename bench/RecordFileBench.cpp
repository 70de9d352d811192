#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "CsvText.h"
#include "DealtHand.h"
#include "Exports.h"
#include "GameSession.h"
#include "HandCorrection.h"
#include "OddsMemo.h"
#include "RecordFile.h"
#include "RecordOdds.h"
#include "RecoveryJournal.h"

namespace drevanto {
namespace {

// A repeatable record of random hands and stakes, as a session might hold.
const GameRecord& Record(int hands) {
    static std::map<int, GameRecord> records;
    auto found = records.find(hands);
    if (found != records.end()) return found->second;
    GameSession game;
    std::mt19937 random{std::uint32_t(hands)};
    const char results[] = {'B', 'P', 'T'};
    for (int i = 0; i < hands; ++i) {
        const auto stake = [&] { return Money(random() % 5) * 500 * kMoneyScale; };
        game.RecordHand(results[random() % 3], Stakes{stake(), stake(), stake()}, u'.');
    }
    return records.emplace(hands, game.Snapshot()).first->second;
}

// A card drawn at random from what the shoe has left.
Rank Draw(const Shoe& shoe, std::mt19937& random) {
    int pick = int(random() % unsigned(shoe.TotalLeft()));
    int rank = 0;
    while (pick >= shoe.LeftByRank()[rank]) pick -= shoe.LeftByRank()[rank++];
    return RankAt(rank);
}

// A repeatable record of hands entered with their cards, dealt at random
// from 8-deck shoes, a new shoe once fewer than a deck's cards are left.
// Before each hand (so after every change, as the shoe window counts) the
// shoe's cards left are counted through the memo, if one is given.
GameRecord DealRecord(int hands, OddsMemo* memo) {
    GameSession game;
    std::mt19937 random{std::uint32_t(hands)};
    for (int i = 0; i < hands; ++i) {
        if (game.CurrentShoe().TotalLeft() < 52) game.NewShoe(8);
        if (memo != nullptr) memo->Odds(game.CurrentShoe().LeftByRank());
        Shoe shoe = game.CurrentShoe();
        DealtHand dealt;
        while (!dealt.IsComplete()) {
            const Rank card = Draw(shoe, random);
            shoe.Take(card);
            dealt.Deal(card);
        }
        const auto stake = [&] { return Money(random() % 5) * 500 * kMoneyScale; };
        game.RecordHand(dealt.Outcome(), Stakes{stake(), stake(), stake()}, u'.', {0, dealt.Cards()});
    }
    return game.Snapshot();
}

const GameRecord& RecordWithCards(int hands) {
    static std::map<int, GameRecord> records;
    auto found = records.find(hands);
    if (found != records.end()) return found->second;
    return records.emplace(hands, DealRecord(hands, nullptr)).first->second;
}

const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

QString PathFor(const char* kind, int hands) {
    return Folder().filePath(QStringLiteral("%1-%2.BAC").arg(QString::fromLatin1(kind)).arg(hands));
}

// The bytes of the record's file, saved once.
const QByteArray& RecordBytes(int hands) {
    static std::map<int, QByteArray> bytes;
    auto found = bytes.find(hands);
    if (found != bytes.end()) return found->second;
    const QString path = PathFor("bytes", hands);
    SaveRecordFile(path, Record(hands), u'.');
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return bytes.emplace(hands, file.readAll()).first->second;
}

void SetThroughput(benchmark::State& state, int hands) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * RecordBytes(hands).size());
    state.counters["hands"] = hands;
}

// Saving into a new file, as saving under a new name does.
void BM_SaveRecordFile(benchmark::State& state) {
    const int hands = int(state.range(0));
    const GameRecord& record = Record(hands);
    const QString path = PathFor("save", hands);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        SaveRecordFile(path, record, u'.');
    }
    SetThroughput(state, hands);
}

// Saving over the file the record was opened from, other sections and all.
void BM_SaveRecordFileOverItself(benchmark::State& state) {
    const int hands = int(state.range(0));
    const GameRecord& record = Record(hands);
    const QString path = PathFor("resave", hands);
    SaveRecordFile(path, record, u'.');
    for (auto _ : state) SaveRecordFile(path, record, u'.');
    SetThroughput(state, hands);
}

void BM_LoadRecordFile(benchmark::State& state) {
    const int hands = int(state.range(0));
    const QString path = PathFor("load", hands);
    SaveRecordFile(path, Record(hands), u'.');
    for (auto _ : state) {
        GameRecord loaded = LoadRecordFile(path, u'.');
        benchmark::DoNotOptimize(loaded);
    }
    SetThroughput(state, hands);
}

// One hand written to the recovery journal of a game of n hands, on the disk
// before it returns; beside it, the hand itself entered into the game.
void BM_JournalHand(benchmark::State& state) {
    const int hands = int(state.range(0));
    GameSession game;
    game.Adopt(GameSession::Prepare(Record(hands)));
    const QTemporaryDir folder;
    RecoveryJournal journal(folder.path());
    journal.BeforeChange(game);  // the snapshot, once
    const Stakes stakes{500 * kMoneyScale, 0, 0};
    const GameChange hand = change::HandRecorded{'B', stakes, u'.', {}};
    for (auto _ : state) journal.Keep(hand, game);
    state.counters["hands"] = hands;
}
BENCHMARK(BM_JournalHand)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

const HandAsDealt kDealt{kBankerPair, {Rank::King, Rank::King, Rank::Nine, Rank::King}};  // Player 9, Banker pair

// A game of n hands whose last hand was dealt with its cards and marks.
GameSession GameEndingDealt(int hands) {
    GameSession game;
    game.Adopt(GameSession::Prepare(Record(hands)));
    game.RecordHand('P', Stakes{0, 500 * kMoneyScale, 0}, u'.', kDealt);
    return game;
}

// The same for a hand dealt with its cards: an entry of its own.
void BM_JournalDealtHand(benchmark::State& state) {
    const int hands = int(state.range(0));
    const GameSession game = GameEndingDealt(hands);
    const QTemporaryDir folder;
    RecoveryJournal journal(folder.path());
    journal.BeforeChange(game);
    const GameChange hand = change::HandRecorded{'P', Stakes{0, 500 * kMoneyScale, 0}, u'.', kDealt};
    for (auto _ : state) journal.Keep(hand, game);
    state.counters["hands"] = hands;
}
BENCHMARK(BM_JournalDealtHand)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The journal written anew as one snapshot, as a clear or an open keeps it
// (and as a dealt hand or a change of the shoe was kept before they had
// entries of their own).
void BM_JournalSnapshot(benchmark::State& state) {
    const int hands = int(state.range(0));
    const GameSession game = GameEndingDealt(hands);
    const QTemporaryDir folder;
    RecoveryJournal journal(folder.path());
    journal.BeforeChange(game);
    const GameChange cleared = change::Cleared{};  // kept as the game after it
    for (auto _ : state) journal.Keep(cleared, game);
    state.counters["hands"] = hands;
}
BENCHMARK(BM_JournalSnapshot)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_HandIntoTheGame(benchmark::State& state) {
    GameSession game;
    game.Adopt(GameSession::Prepare(Record(int(state.range(0)))));
    const Stakes stakes{500 * kMoneyScale, 0, 0};
    for (auto _ : state) {
        game.RecordHand('B', stakes, u'.');
        state.PauseTiming();
        game.StepBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HandIntoTheGame)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same bytes written and read plainly, for comparison.
void BM_PlainWrite(benchmark::State& state) {
    const int hands = int(state.range(0));
    const QByteArray& bytes = RecordBytes(hands);
    const QString path = PathFor("plain-write", hands);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            state.SkipWithError("write");
    }
    SetThroughput(state, hands);
}

// Plain writing through a temporary file renamed into place (and synced),
// which is what a save pays for never leaving a torn file.
void BM_PlainSaveFileWrite(benchmark::State& state) {
    const int hands = int(state.range(0));
    const QByteArray& bytes = RecordBytes(hands);
    const QString path = PathFor("plain-save", hands);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("write");
    }
    SetThroughput(state, hands);
}

void BM_PlainRead(benchmark::State& state) {
    const int hands = int(state.range(0));
    const QString path = PathFor("plain-read", hands);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(RecordBytes(hands));
    }
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("read");
        QByteArray read = file.readAll();
        benchmark::DoNotOptimize(read);
    }
    SetThroughput(state, hands);
}

// The odds export of a record with cards beside the save of the same record,
// which it must not outlast once the file is named:
//   drevanto_bench --benchmark_filter='WithCards'
// - BM_OddsExportWithCards: the whole export of a record whose counts were
//   never made (one just opened), as if its name were given at once: the
//   count on every core, the CSV and the checked write. The export begins
//   the count when its command is chosen, so a dialog open longer than the
//   count leaves only what the next one times;
// - BM_OddsExportAfterTheShoeWindow: the whole export of a record whose
//   counts are all in the memo, as the shoe window leaves them after each
//   hand: the walk through the record, the counts found, the CSV, the write.
void BM_SaveRecordFileWithCards(benchmark::State& state) {
    const int hands = int(state.range(0));
    const GameRecord& record = RecordWithCards(hands);
    const QString path = PathFor("cards", hands);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        SaveRecordFile(path, record, u'.');
    }
    state.counters["hands"] = hands;
}

QString OddsPath(int hands) { return Folder().filePath(QStringLiteral("odds-%1.csv").arg(hands)); }

void BM_OddsExportWithCards(benchmark::State& state) {
    const int hands = int(state.range(0));
    const GameRecord& record = RecordWithCards(hands);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(OddsPath(hands));
        OddsMemo memo;
        state.ResumeTiming();
        SaveLedgerCsv(OddsCsv(RecordOddsCount(record, memo).Take()), OddsPath(hands));
    }
    state.counters["hands"] = hands;
}

void BM_OddsExportAfterTheShoeWindow(benchmark::State& state) {
    const int hands = int(state.range(0));
    const GameRecord& record = RecordWithCards(hands);
    OddsMemo memo;
    if (DealRecord(hands, &memo) != record) state.SkipWithError("dealt otherwise");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(OddsPath(hands));
        state.ResumeTiming();
        SaveLedgerCsv(OddsCsv(RecordOddsCount(record, memo).Take()), OddsPath(hands));
    }
    state.counters["hands"] = hands;
}
BENCHMARK(BM_SaveRecordFileWithCards)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OddsExportWithCards)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OddsExportAfterTheShoeWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Correcting the first hand of a long record: every hand settled again, the
// roads and counts made anew, the record before it kept for its undo. It
// takes no longer than twice opening the record, beside it in the same run:
//   drevanto_bench --benchmark_filter='LoadRecordFile.*/100000|CorrectFirstHand'
// The first hand turns from Banker to Player and back, its stakes kept (its
// cards too, in the record with cards), so every run corrects the same record.
void CorrectFirstHand(benchmark::State& state, const GameRecord& record) {
    GameSession game;
    game.Adopt(GameSession::Prepare(record));
    CorrectedHand first = HandAt(record, 0);
    const char outcomes[] = {first.result, first.result == kBankerCode ? kPlayerCode : kBankerCode};
    // a hand with cards keeps its outcome: its stakes change instead
    const Money stakes[] = {first.stakes.banker, first.stakes.banker + 100 * kMoneyScale};
    int turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        if (first.dealt.cards.empty())
            first.result = outcomes[turn];
        else
            first.stakes.banker = stakes[turn];
        game.Correct({HandCorrection::Kind::Change, 0, first}, u'.');
    }
    state.counters["hands"] = record.HandCount();
}

void BM_CorrectFirstHand(benchmark::State& state) { CorrectFirstHand(state, Record(int(state.range(0)))); }

void BM_CorrectFirstHandWithCards(benchmark::State& state) {
    CorrectFirstHand(state, RecordWithCards(int(state.range(0))));
}

void BM_LoadRecordFileWithCards(benchmark::State& state) {
    const int hands = int(state.range(0));
    const QString path = PathFor("load-cards", hands);
    SaveRecordFile(path, RecordWithCards(hands), u'.');
    for (auto _ : state) {
        GameRecord loaded = LoadRecordFile(path, u'.');
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["hands"] = hands;
}

// The longest record the old reader could load back, and a very long one.
BENCHMARK(BM_SaveRecordFile)->Arg(2047)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRecordFileOverItself)->Arg(2047)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(2047)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSaveFileWrite)->Arg(2047)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecordFile)->Arg(2047)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectFirstHand)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecordFileWithCards)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectFirstHandWithCards)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Arg(2047)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevanto
