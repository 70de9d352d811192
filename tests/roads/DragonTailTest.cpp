#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DerivedRoads.h"
#include "RecordingCanvas.h"
#include "RoadDrawing.h"
#include "TailOracle.h"

namespace drevanto {
namespace {

constexpr int kCell = 25, kGap = 2, kPitch = kCell + kGap;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The cells read back from what a drawing on the board of six rows put on
// the canvas: a ring's box starts one pixel into its cell (cell size 25), a
// disc's at the cell's corner, a tie's stroke four pixels in and rising from
// a fifth of the cell times its number plus one.
OraclePlacement DrawnOnBoard(const std::string& road, bool mainRoad, int first = 0, int last = INT_MAX) {
    RoadLayout layout;
    layout.Follow(road);
    RecordingCanvas canvas(1 << 24, 1000);
    DrawBeads(canvas, road, {}, kCell, kGap, mainRoad, RoadPalette{}, layout.BoardSpan(first, last));
    OraclePlacement drawn;
    const int inset = mainRoad ? 1 : 0;
    for (const CanvasOp& op : canvas.Ops()) {
        if (op.kind == CanvasOp::Kind::Ellipse) {
            EXPECT_EQ((op.x1 - inset) % kPitch, 0);
            EXPECT_EQ((op.y1 - inset) % kPitch, 0);
            drawn.beads.push_back({(op.x1 - inset) / kPitch, (op.y1 - inset) / kPitch});
        } else if (op.kind == CanvasOp::Kind::Line) {
            const int row = FloorDiv(op.y1, kPitch);
            drawn.ties.push_back({{(op.x1 - 4) / kPitch, row}, (op.y1 - row * kPitch) / 5 - 1});
        }
    }
    return drawn;
}

OraclePlacement InColumns(const OraclePlacement& all, int first, int last) {
    OraclePlacement some;
    for (const OracleCell& cell : all.beads)
        if (cell.column >= first && cell.column <= last) some.beads.push_back(cell);
    for (const auto& tie : all.ties)
        if (tie.cell.column >= first && tie.cell.column <= last) some.ties.push_back(tie);
    return some;
}

void ExpectAsTheTableBoard(const std::string& road, bool mainRoad) {
    const OraclePlacement expected = PlaceOnTableBoard(road);
    const OraclePlacement drawn = DrawnOnBoard(road, mainRoad);
    EXPECT_EQ(drawn.beads, expected.beads) << road;
    EXPECT_EQ(drawn.ties, expected.ties) << road;
    std::set<std::pair<int, int>> cells;
    for (const OracleCell& cell : drawn.beads) {
        EXPECT_TRUE(cell.row >= 0 && cell.row < kBoardRows) << road;
        EXPECT_TRUE(cells.insert({cell.column, cell.row}).second) << "two beads in one cell: " << road;
    }
    const RoadExtent extent = RoadLayout::Of(road).BoardExtent(kCell, kGap);
    ASSERT_EQ(extent.last.present, !expected.beads.empty());
    if (expected.beads.empty()) return;
    EXPECT_EQ(extent.last.x, expected.beads.back().column * kPitch);
    EXPECT_EQ(extent.last.y, expected.beads.back().row * kPitch);
}

struct TailCase {
    const char* name;
    const char* road;
};

void PrintTo(const TailCase& row, std::ostream* out) { *out << row.name; }

class DragonTailTest : public testing::TestWithParam<TailCase> {};

TEST_P(DragonTailTest, EveryBeadLiesWhereTheTableBoardPutsIt) {
    ExpectAsTheTableBoard(GetParam().road, true);
    ExpectAsTheTableBoard(GetParam().road, false);
}

INSTANTIATE_TEST_SUITE_P(
    Board, DragonTailTest,
    testing::Values(TailCase{"SixFillAColumn", "BBBBBB"},
                    TailCase{"TheSeventhTurnsAlongTheBottomRow", "BBBBBBB"},
                    TailCase{"ALongRunGoesOnAlongTheBottom", "BBBBBBBBBBBBBBBBBBBB"},
                    TailCase{"TheNextRunGoesBackBesideTheTail", "BBBBBBBBBP"},
                    TailCase{"ARunMeetingAnEarlierTailTurnsAboveIt", "BBBBBBBBBPPPPPPPPP"},
                    TailCase{"RunsNestAboveTails", "BBBBBBBBBPPPPPPPPBBBBBBBBPPPPPPPBBBBBBB"},
                    TailCase{"ARunBlockedAtTheTopTurnsAtOnce",
                             "BBBBBBBBPPPPPPPPPBBBBBBBPPPPPPBBBBBPPPPBBBPPPPPBP"},
                    TailCase{"TheNextRunPassesOverATopRowTail",
                             "BBBBBBBBBBPPPPPPPPPPBBBBBBBBBBPPPPPPPPPPBBBBBBBBBBPPPPPPPPPPBPB"},
                    TailCase{"TiesOnATailMarkTheBeadTheyFollow", "BBBBBBBBTTBTTTTTBPT"},
                    TailCase{"TiesBeforeTheFirstBeadMarkTheCellAboveIt", "TTBBBBBBBB"},
                    TailCase{"TheWorkedPrintingRoad", "TTBBBBBBBBBPTTTTTTTB"},
                    TailCase{"AlternationNeverTurns", "BPBPBPBPBPBP"}, TailCase{"TiesAlone", "TTT"},
                    TailCase{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The worked cases the table's board is known by.
TEST(DragonTailRoadsTest, TheTailTurnsAndTheNextRunGoesBackBesideIt) {
    const OraclePlacement drawn = DrawnOnBoard("BBBBBBBBBPPPPPPPP", true);
    ASSERT_EQ(drawn.beads.size(), 17u);
    EXPECT_EQ(drawn.beads[5], (OracleCell{0, 5}));
    EXPECT_EQ(drawn.beads[8], (OracleCell{3, 5}));   // three along the bottom row
    EXPECT_EQ(drawn.beads[9], (OracleCell{1, 0}));   // beside the last run's start
    EXPECT_EQ(drawn.beads[13], (OracleCell{1, 4}));  // above the tail
    EXPECT_EQ(drawn.beads[14], (OracleCell{2, 4}));  // and along it
    EXPECT_EQ(drawn.beads[16], (OracleCell{4, 4}));
}

// Roads of long runs, drawn whole and column by column: each column's beads
// and ties, however far left their run began, are the oracle's.
TEST(DragonTailRoadsTest, RandomRoadsOfLongRunsInWholeAndByColumns) {
    std::mt19937 random(36);
    for (int n = 0; n < 6; ++n) {
        std::string road;
        while (road.size() < 2500) {
            const char result = "BPT"[random() % 3];
            const int length = result == 'T' ? 1 : int(random() % 5 == 0 ? random() % 14 : random() % 3) + 1;
            road.append(std::size_t(length), result);
        }
        ExpectAsTheTableBoard(road, true);
        const OraclePlacement expected = PlaceOnTableBoard(road);
        const int columns =
            expected.beads.empty()
                ? 0
                : std::max_element(expected.beads.begin(), expected.beads.end(), [](auto a, auto b) {
                      return a.column < b.column;
                  })->column;
        for (int column = 0; column <= columns + 1; column += 7) {
            const OraclePlacement drawn = DrawnOnBoard(road, true, column, column + 2);
            const OraclePlacement wanted = InColumns(expected, column, column + 2);
            ASSERT_EQ(drawn.beads, wanted.beads) << "columns from " << column;
            ASSERT_EQ(drawn.ties, wanted.ties) << "columns from " << column;
        }
    }
}

// Every derived road has a tail of its own when it runs long, laid out by the
// same rule; its entries are those of the logical columns, untouched.
TEST(DragonTailRoadsTest, ATailInEveryDerivedRoad) {
    std::string mainRoad;
    for (int i = 0; i < 20; ++i) mainRoad += "BP";
    mainRoad += "BBBBBBBBPPPPPPPP";
    const DerivedRoads derived = CalculateDerivedRoads(mainRoad);
    for (const std::string* road : {&derived.bigEye, &derived.small, &derived.cockroach}) {
        ASSERT_GT(road->size(), 20u);
        EXPECT_NE(road->find("BBBBBBB"), std::string::npos) << *road;
        ExpectAsTheTableBoard(*road, false);
    }
}

// The layout follows a road that grows and shrinks at its end as one laid out
// whole.
TEST(DragonTailRoadsTest, TheBoardFollowsHandsComingAndGoing) {
    std::mt19937 random(7);
    std::string road;
    RoadLayout layout;
    for (int step = 0; step < 1500; ++step) {
        if (!road.empty() && random() % 3 == 0)
            road.resize(road.size() - std::min<std::size_t>(road.size(), random() % 4));
        else
            road.append(std::size_t(random() % 3 == 0 ? 8 : 1), "BPTBBP"[random() % 6]);
        layout.Follow(road);
        const RoadExtent followed = layout.BoardExtent(kCell, kGap);
        const RoadExtent whole = RoadLayout::Of(road).BoardExtent(kCell, kGap);
        ASSERT_EQ(followed.last.present, whole.last.present) << road;
        ASSERT_EQ(followed.last.x, whole.last.x) << road;
        ASSERT_EQ(followed.last.y, whole.last.y) << road;
        ASSERT_EQ(followed.maxX, whole.maxX) << road;
        ASSERT_EQ(followed.maxY, whole.maxY) << road;
    }
}

// A natural's diamond lies in the square of a quarter cell (three pixels at
// least) at the cell's upper right, clear of the pair dots' squares at the
// upper left and lower right, at every zoom of the main road.
TEST(NaturalMarkOnTheMainRoadTest, ADiamondAtTheUpperRightThatScalesAndMissesThePairDots) {
    for (const int cell : {10, 12, 25, 50}) {
        SCOPED_TRACE(cell);
        const std::string road = "B";
        RecordingCanvas pairs(2000, 1000), all(2000, 1000);
        DrawBeads(pairs, road, "W", cell, 2, true, RoadPalette{}, RoadSpan{}, std::string(1, char(3)));
        DrawBeads(all, road, "W", cell, 2, true, RoadPalette{}, RoadSpan{}, std::string(1, char(7)));
        ASSERT_GT(all.Ops().size(), pairs.Ops().size());
        EXPECT_TRUE(std::equal(pairs.Ops().begin(), pairs.Ops().end(), all.Ops().begin()));
        const int d = std::max(3, cell / 4);
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        for (auto op = all.Ops().begin() + long(pairs.Ops().size()); op != all.Ops().end(); ++op) {
            ASSERT_EQ(op->kind, CanvasOp::Kind::Line);
            ASSERT_EQ(op->y1, op->y2);
            left = std::min(left, op->x1);
            right = std::max(right, op->x2);  // one past the last pixel
            top = std::min(top, op->y1);
            bottom = std::max(bottom, op->y1 + 1);
        }
        EXPECT_EQ(left, cell - d);
        EXPECT_EQ(right, cell);
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, d);
        // the pair dots' squares: [0, d) at the upper left, [cell - d, cell) across at the lower right
        EXPECT_GE(left, d);
        EXPECT_LE(bottom, cell - d);
    }
}

}  // namespace
}  // namespace drevanto
