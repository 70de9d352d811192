#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "DerivedRoads.h"
#include "RecordingCanvas.h"
#include "RoadDrawing.h"

namespace drevanto {
namespace {

// A repeatable record of Banker, Player and Tie hands, each about a third
// of the time, so that columns are short and irregular as in play.
std::string RandomRecord(std::size_t hands, std::uint32_t seed) {
    std::string record(hands, 'B');
    std::uint32_t state = seed;
    for (char& c : record) {
        state = state * 1664525u + 1013904223u;  // a plain LCG is enough here
        const std::uint32_t pick = (state >> 16) % 3;
        c = pick == 0 ? 'B' : pick == 1 ? 'P' : 'T';
    }
    return record;
}

const std::string& Record(std::size_t hands) {
    static const std::string shortRecord = RandomRecord(2047, 12345);
    static const std::string longRecord = RandomRecord(1000000, 67890);
    return hands == shortRecord.size() ? shortRecord : longRecord;
}

void SetThroughput(benchmark::State& state, std::size_t hands) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(hands));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(hands));
}

void BM_CalculateDerivedRoads(benchmark::State& state) {
    const std::string& record = Record(static_cast<std::size_t>(state.range(0)));
    DerivedRoads roads;  // reused, as the window reuses its strings
    for (auto _ : state) {
        CalculateDerivedRoads(record, roads);
        benchmark::DoNotOptimize(roads.bigEye.data());
        benchmark::DoNotOptimize(roads.small.data());
        benchmark::DoNotOptimize(roads.cockroach.data());
        benchmark::ClobberMemory();
    }
    SetThroughput(state, record.size());
}
BENCHMARK(BM_CalculateDerivedRoads)->Arg(2047)->Arg(1000000);

// The floor to compare against: one pass that only counts each kind of hand,
// written without branches (about one cycle a hand).
void BM_CountHandsBaseline(benchmark::State& state) {
    const std::string& record = Record(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t banker = 0, player = 0, tie = 0;
        for (char c : record) {
            banker += c == 'B';
            player += c == 'P';
            tie += c == 'T';
        }
        benchmark::DoNotOptimize(banker);
        benchmark::DoNotOptimize(player);
        benchmark::DoNotOptimize(tie);
    }
    SetThroughput(state, record.size());
}
BENCHMARK(BM_CountHandsBaseline)->Arg(2047)->Arg(1000000);

// The same count written as a switch. On a random record its branches
// mispredict, so it is much slower than the branch-free one; shown so that
// the two readings of "a plain count" can be told apart.
void BM_CountHandsSwitch(benchmark::State& state) {
    const std::string& record = Record(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t banker = 0, player = 0, tie = 0;
        for (char c : record) {
            switch (c) {
                case 'B':
                    ++banker;
                    break;
                case 'P':
                    ++player;
                    break;
                case 'T':
                    ++tie;
                    break;
                default:
                    break;
            }
        }
        benchmark::DoNotOptimize(banker);
        benchmark::DoNotOptimize(player);
        benchmark::DoNotOptimize(tie);
    }
    SetThroughput(state, record.size());
}
BENCHMARK(BM_CountHandsSwitch)->Arg(2047)->Arg(1000000);

// What one DrawAll does for a long evening: the main road and its three
// derived roads, each onto its own retained picture.
void BM_DrawAllRoads(benchmark::State& state) {
    const std::string& record = Record(2047);
    std::string winLose = RandomRecord(record.size(), 424242);
    for (char& mark : winLose) mark = mark == 'B' ? 'W' : mark == 'P' ? 'L' : 'T';
    const DerivedRoads derived = CalculateDerivedRoads(record);
    const RoadStyle style;
    RecordingCanvas main(1500, 800), bigEye(800, 500), small(800, 500), cockroach(800, 500);
    const auto grow = [](RecordingCanvas& canvas, std::string_view road, int cellSize) {
        const PictureSize size =
            FittedSize({canvas.Width(), canvas.Height()}, RoadLayout::Of(road).Extent(cellSize, 2), cellSize);
        canvas.Resize(size.width, size.height);
    };
    grow(main, record, 25);
    grow(bigEye, derived.bigEye, 12);
    grow(small, derived.small, 12);
    grow(cockroach, derived.cockroach, 12);
    for (auto _ : state) {
        DrawGameResult(main, record, winLose, 25, 2, true, style);
        DrawGameResult(bigEye, derived.bigEye, {}, 12, 2, false, style);
        DrawGameResult(small, derived.small, {}, 12, 2, false, style);
        DrawGameResult(cockroach, derived.cockroach, {}, 12, 2, false, style);
        benchmark::DoNotOptimize(main.Ops().data());
        benchmark::DoNotOptimize(cockroach.Ops().data());
        benchmark::ClobberMemory();
    }
    state.counters["ops"] = static_cast<double>(main.Ops().size() + bigEye.Ops().size() + small.Ops().size() +
                                                cockroach.Ops().size());
    state.counters["mainWidth"] = main.Width();
}
BENCHMARK(BM_DrawAllRoads);

// The part of a million-hand main road a picture paints when its newest
// columns are in view (756 pixels at cell size 25): the plain columns, and
// beside them the board of six rows with the dragon's tail, which walks from
// the walk kept last before the view (or before the run whose tail reaches
// into it). Arg 1: a dragon of a million Bankers, then 2047 hands, which
// lie above its tail: the view walks the dragon from its first bead.
std::string ViewedRoad(bool dragon) {
    return dragon ? std::string(1000000, 'B') + "P" + Record(2047) : Record(1000000);
}

void DrawView(benchmark::State& state, bool board) {
    const std::string road = ViewedRoad(state.range(0) != 0);
    const RoadLayout layout = RoadLayout::Of(road);
    const RoadExtent extent = board ? layout.BoardExtent(25, 2) : layout.Extent(25, 2);
    const int last = extent.maxX / 27, first = std::max(0, last - 756 / 27);
    RecordingCanvas canvas(extent.maxX + 27, 800);
    for (auto _ : state) {
        canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
        DrawBeads(canvas, road, {}, 25, 2, true, RoadPalette{},
                  board ? layout.BoardSpan(first, last) : layout.Span(first, last));
        benchmark::DoNotOptimize(canvas.Ops().data());
    }
    state.counters["ops"] = static_cast<double>(canvas.Ops().size());
}
void BM_ViewOfThePlainRoad(benchmark::State& state) { DrawView(state, false); }
void BM_ViewOfTheBoard(benchmark::State& state) { DrawView(state, true); }
BENCHMARK(BM_ViewOfThePlainRoad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewOfTheBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A hand laid out on a million-hand road and taken back again, plain columns
// and board alike.
void BM_LayoutFollowsAHand(benchmark::State& state) {
    std::string road = Record(1000000);
    RoadLayout layout = RoadLayout::Of(road);
    for (auto _ : state) {
        road.push_back('B');
        layout.Follow(road);
        road.pop_back();
        layout.Follow(road);
    }
}
BENCHMARK(BM_LayoutFollowsAHand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drevanto

BENCHMARK_MAIN();
