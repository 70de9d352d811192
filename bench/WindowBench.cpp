// DrawAll on the real window, the memory a 2,047-hand record costs the road
// pictures at their largest cell sizes, and what the bead plate and the
// net-profit curve add to a hand and cost to open.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QSlider>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "BeadPlateWindow.h"
#include "BenchWindow.h"
#include "DrevantoMainForm.h"
#include "Fonts.h"
#include "GameSession.h"
#include "GameViews.h"
#include "HandCorrection.h"
#include "PendingRecord.h"
#include "RecordFile.h"
#include "ProfitCurveWindow.h"
#include "RoadImage.h"
#include "WindowProbe.h"

namespace {

using drevanto::Child;
using drevanto::GameViews;
using drevanto::RoadImage;
using drevanto::TMainForm;


QApplication& App() {
    static int argc = 1;
    static char name[] = "drevanto_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static const bool faces = (drevanto::RegisterFontSubstitutes(), true);  // as the program does at start
    (void)faces;
    return app;
}

std::string RandomRecord(std::size_t hands, unsigned seed) {
    std::mt19937 random(seed);
    std::string road(hands, 'B');
    for (char& c : road) {
        const unsigned r = random() % 100;
        c = r < 46 ? 'B' : r < 91 ? 'P' : 'T';
    }
    return road;
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::unique_ptr<drevanto::BenchWindow> WindowWith(const std::string& road) {
    App();
    auto window = std::make_unique<drevanto::BenchWindow>();
    drevanto::GameRecord record;
    record.MainRoad = road;
    record.WinLose = std::string(road.size(), 'W');
    window->form->Adopt(record);
    return window;
}

void BM_DrawAll2047Hands(benchmark::State& state) {
    auto window = WindowWith(RandomRecord(2047, 7));
    TMainForm* form = window->form.get();
    for (auto _ : state) form->DrawAll();
}
BENCHMARK(BM_DrawAll2047Hands)->Unit(benchmark::kMicrosecond);

// Drawing and then painting the visible part of a 2,047-hand picture.
void BM_DrawAndPaintVisible2047Hands(benchmark::State& state) {
    auto window = WindowWith(RandomRecord(2047, 7));
    TMainForm* form = window->form.get();
    const RoadImage* mainRoad = Child<RoadImage>(*form, "ImageMainRoad");
    for (auto _ : state) {
        form->DrawAll();
        benchmark::DoNotOptimize(mainRoad->Render(QRect(0, 0, 756, 175)));
    }
}
BENCHMARK(BM_DrawAndPaintVisible2047Hands)->Unit(benchmark::kMicrosecond);

// A hand entered into an opened record of n hands (0: an empty one, the
// baseline): the settlement, the ledger row, the derived roads and the
// redrawing of all four pictures, painted: with the whole window repainted
// (the second argument 0), or (1) as the program paints it, the event loop
// painting what the hand changed. The hand is taken back (untimed) before
// the next one.
void BM_HandOnOpenedRecord(benchmark::State& state) {
    const bool wholeWindow = state.range(1) == 0;
    auto window = WindowWith({});
    TMainForm* form = window->form.get();
    form->show();
    QApplication::processEvents();
    drevanto::GameSession game;
    const std::string road = RandomRecord(std::size_t(state.range(0)), 11);
    for (const char hand : road) game.RecordHand(hand, {0, 1000 * drevanto::kMoneyScale, 0}, QChar(u'.'));
    form->Adopt(game.Snapshot());
    QApplication::processEvents();
    for (auto _ : state) {
        form->TryBet('B');
        if (wholeWindow)
            form->repaint();
        else
            QApplication::processEvents();
        state.PauseTiming();
        form->ButtonTryFinishClick();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HandOnOpenedRecord)
    ->ArgsProduct({{0, 2047, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Peak memory added by the largest pictures a record file can ask for: 2,047
// hands in one column, and in 2,047 columns, at the largest cell sizes.
void BM_PeakMemoryOfLargestPictures(benchmark::State& state) {
    const bool oneColumn = state.range(0) == 0;
    std::string road(2047, 'B');
    if (!oneColumn)
        for (std::size_t i = 1; i < road.size(); i += 2) road[i] = 'P';
    long added = 0;
    for (auto _ : state) {
        auto window = WindowWith({});
        TMainForm* form = window->form.get();
        const long before = PeakRssKb();
        drevanto::GameRecord record;
        record.MainRoad = road;
        record.WinLose = std::string(road.size(), 'W');
        form->Adopt(record);
        Child<QSlider>(*form, "TrackBarMainRoad")->setValue(50);
        for (const char* slider : {"TrackBarBigEyeRoad", "TrackBarSmallRoad", "TrackBarCockroachRoad"})
            Child<QSlider>(*form, slider)->setValue(30);
        form->DrawAll();
        const RoadImage* mainRoad = Child<RoadImage>(*form, "ImageMainRoad");
        const QSize picture = mainRoad->PictureSize();
        benchmark::DoNotOptimize(
            mainRoad->Render(QRect(picture.width() - 756, picture.height() - 175, 756, 175)));
        added = PeakRssKb() - before;
    }
    state.counters["peak_added_MB"] = static_cast<double>(added) / 1024.0;
}
BENCHMARK(BM_PeakMemoryOfLargestPictures)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A record of the given number of hands, each with a stake of 1,000 on
// Player, played once and shared by the benchmarks that open it.
const drevanto::GameRecord& PlayedRecord(int hands) {
    static std::map<int, drevanto::GameRecord> records;
    auto found = records.find(hands);
    if (found == records.end()) {
        drevanto::GameSession game;
        for (const char hand : RandomRecord(std::size_t(hands), 11))
            game.RecordHand(hand, {0, 1000 * drevanto::kMoneyScale, 0}, QChar(u'.'));
        found = records.emplace(hands, game.Snapshot()).first;
    }
    return found->second;
}

// Which views a benchmark opens: none, both, the bead plate or the curve.
enum ViewsOpen { kNone = 0, kBoth = 1, kBeadPlate = 2, kCurve = 3 };
const char* const kViewsOpen[] = {"views closed", "views open", "bead plate open", "curve open"};

void OpenViews(TMainForm* form, int which) {
    GameViews* views = Child<GameViews>(*form, "Views");
    if (which == kBoth || which == kBeadPlate) views->ActionBeadPlate->trigger();
    if (which == kBoth || which == kCurve) views->ActionProfitCurve->trigger();
    QApplication::processEvents();
}

// A hand entered into an opened record and shown (the events that follow it
// processed, paints included), with the bead plate and the curve closed
// (range 1 = 0), both open (1), or one of them (2 the plate, 3 the curve),
// on a record of range 0 hands. The hand is taken back (untimed) before the
// next one.
void BM_HandShownWithViews(benchmark::State& state) {
    auto window = WindowWith({});
    TMainForm* form = window->form.get();
    form->Adopt(PlayedRecord(int(state.range(0))));
    const int open = int(state.range(1));
    OpenViews(form, open);
    // once untimed: the record's first new hand grows its room by an eighth
    form->TryBet('B');
    form->ButtonTryFinishClick();
    QApplication::processEvents();
    for (auto _ : state) {
        form->TryBet('B');
        QApplication::processEvents();
        state.PauseTiming();
        form->ButtonTryFinishClick();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(kViewsOpen[open]);
}
BENCHMARK(BM_HandShownWithViews)
    ->ArgNames({"hands", "open"})
    ->Args({100000, kNone})
    ->Args({100000, kBoth})
    ->Args({100000, kBeadPlate})
    ->Args({100000, kCurve})
    ->Args({5000000, kNone})
    ->Args({5000000, kBoth})
    ->Unit(benchmark::kMillisecond);

// Opening a view for the first time on an opened record, until it has
// painted: range 1 = 0 the bead plate, 1 the curve.
void BM_OpenViewFirstTime(benchmark::State& state) {
    const bool curve = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = WindowWith({});
        TMainForm* form = window->form.get();
        form->Adopt(PlayedRecord(int(state.range(0))));
        GameViews* views = Child<GameViews>(*form, "Views");
        QApplication::processEvents();
        state.ResumeTiming();
        (curve ? views->ActionProfitCurve : views->ActionBeadPlate)->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(curve ? "net-profit curve" : "bead plate");
}
BENCHMARK(BM_OpenViewFirstTime)
    ->ArgNames({"hands", "curve"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({5000000, 0})
    ->Args({5000000, 1})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Showing a view again after hands were entered while it was closed: it
// reads the game anew.
void BM_ReopenViewAfterHands(benchmark::State& state) {
    const bool curve = state.range(1) == 1;
    auto window = WindowWith({});
    TMainForm* form = window->form.get();
    form->Adopt(PlayedRecord(int(state.range(0))));
    GameViews* views = Child<GameViews>(*form, "Views");
    QAction* action = curve ? views->ActionProfitCurve : views->ActionBeadPlate;
    QWidget* view = curve ? static_cast<QWidget*>(views->ProfitCurve()) : views->BeadPlate();
    for (auto _ : state) {
        state.PauseTiming();
        view->close();
        form->TryBet('B');
        form->ButtonTryFinishClick();
        QApplication::processEvents();
        state.ResumeTiming();
        action->trigger();
        QApplication::processEvents();
    }
    state.SetLabel(curve ? "net-profit curve" : "bead plate");
}
BENCHMARK(BM_ReopenViewAfterHands)
    ->ArgNames({"hands", "curve"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({5000000, 0})
    ->Args({5000000, 1})
    ->Unit(benchmark::kMillisecond);

// The views' own share of a hand, without the main window: a hand is tried
// on the game (untimed), then both views are told and their paints done, on
// a record of range 0 hands. The main window's own cost grows with the
// record; this is what the views add to it.
void BM_ViewsFollowAHand(benchmark::State& state) {
    App();
    drevanto::GameSession game;
    game.Adopt(drevanto::GameSession::Prepare(PlayedRecord(int(state.range(0)))));
    const drevanto::RoadPalette palette;
    drevanto::BeadPlateWindow plate(game, palette);
    drevanto::ProfitCurveWindow curve(game);
    for (QWidget* view : {static_cast<QWidget*>(&plate), static_cast<QWidget*>(&curve)}) {
        view->setFont(drevanto::PixelFont(drevanto::kArial, 11));  // the main window's face
        view->show();
    }
    QApplication::processEvents();
    const auto told = [&] {
        plate.GameChanged();
        curve.GameChanged();
        QApplication::processEvents();
    };
    // once untimed: the record's first new hand grows its room by an eighth
    game.TryHand('B', {}, QChar(u'.'));
    game.FinishTrial();
    told();
    for (auto _ : state) {
        state.PauseTiming();
        game.TryHand('B', {0, 1000 * drevanto::kMoneyScale, 0}, QChar(u'.'));
        state.ResumeTiming();
        told();
        state.PauseTiming();
        game.FinishTrial();
        told();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewsFollowAHand)->ArgName("hands")->Arg(100000)->Arg(5000000)->Unit(benchmark::kMillisecond);

// A record of n hands with stakes on every hand, saved once in a folder of
// its own: what the window opens and corrects.
QString SavedRecord(int hands) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record-%1.txt").arg(hands));
    if (!QFileInfo::exists(path)) {
        drevanto::GameSession game;
        const std::string road = RandomRecord(std::size_t(hands), 5);
        for (const char hand : road)
            game.RecordHand(hand, {1000 * drevanto::kMoneyScale, 200 * drevanto::kMoneyScale, 0}, QChar(u'.'));
        drevanto::SaveRecordFile(path, game.Snapshot(), QChar(u'.'));
    }
    return path;
}

// A record file opened as one named on the command line is.
void OpenInWindow(TMainForm& form, const QString& path) {
    drevanto::PendingRecord pending(path);
    form.OpenNamedRecord(pending);
}

// A record file of n hands opened in the window until it shows it (the
// ledger, the boxes, the four roads painted): the measure of a correction
// below, in the same run (a Release build):
//   drevanto_bench --benchmark_filter='InWindow'
void BM_OpenRecordInWindow(benchmark::State& state) {
    auto window = WindowWith({});
    TMainForm* form = window->form.get();
    form->show();
    QApplication::processEvents();
    const QString path = SavedRecord(int(state.range(0)));
    for (auto _ : state) {
        OpenInWindow(*form, path);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenRecordInWindow)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first hand of that record corrected in the window until it shows the
// result: every hand settled again, the journal keeping the correction, the
// ledger, the boxes and the four roads made anew and painted. Right after
// the record is opened (the second argument 0: the journal first takes the
// game as it was, as at any first change), or once more (1). The first hand
// turns from Banker to Player and back. At most twice the opening.
void BM_CorrectFirstHandInWindow(benchmark::State& state) {
    auto window = WindowWith({});
    TMainForm* form = window->form.get();
    form->show();
    QApplication::processEvents();
    const QString path = SavedRecord(int(state.range(0)));
    const bool first = state.range(1) == 0;
    OpenInWindow(*form, path);
    QApplication::processEvents();
    drevanto::CorrectedHand hand = drevanto::HandAt(form->Session().Record(), 0);
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            OpenInWindow(*form, path);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        hand.result = hand.result == 'B' ? 'P' : 'B';
        form->CorrectHand({drevanto::HandCorrection::Kind::Change, 0, hand});
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CorrectFirstHandInWindow)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);


}  // namespace
