#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "DerivedRoads.h"
#include "ErrorText.h"
#include "PrintSheet.h"
#include "RecordingPrinter.h"

namespace drevanto {

static void PrintTo(const CanvasOp& op, std::ostream* os) {
    static const char* const kinds[] = {"Rectangle", "Ellipse", "Line"};
    *os << kinds[static_cast<int>(op.kind)] << "(" << op.x1 << ", " << op.y1 << ", " << op.x2 << ", " << op.y2
        << ") pen " << std::hex << op.pen << std::dec << " width " << op.penWidth << " brush " << std::hex
        << op.brush << std::dec;
}

static void PrintTo(PrinterOp::Kind kind, std::ostream* os) {
    static const char* const names[] = {"Title", "Landscape", "BeginDoc", "BrushSolid", "NewPage", "EndDoc",
                                        "Abort", "PenColor",  "PenWidth", "BrushColor", "Draw"};
    *os << names[static_cast<int>(kind)];
}

namespace {

using Kind = PrinterOp::Kind;
using Ops = std::vector<CanvasOp>;

constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
const QString kTitle = QStringLiteral("Drevanto");

// A 3300 x 2550 page: W 75, H 82, T 123, lower grid and D at 681.
constexpr int kPageWidth = 3300;
constexpr int kPageHeight = 2550;

struct Sheet {
    std::string main, bigEye, small, cockroach;
};

RecordingPrinter Print(const Sheet& sheet, int pageWidth = kPageWidth, int pageHeight = kPageHeight) {
    RecordingPrinter printer(pageWidth, pageHeight);
    PrintRoadSheet(printer, kTitle, sheet.main, sheet.bigEye, sheet.small, sheet.cockroach);
    return printer;
}

RecordingPrinter PrintMain(const std::string& main, int pageWidth = kPageWidth,
                           int pageHeight = kPageHeight) {
    return Print({main, "", "", ""}, pageWidth, pageHeight);
}

// A sheet whose derived roads are those of its main road.
Sheet Game(const std::string& main) {
    const DerivedRoads roads = CalculateDerivedRoads(main);
    return {main, roads.bigEye, roads.small, roads.cockroach};
}

// Results alternating B, P, B, ...: one column (or half-column) each.
std::string Alternating(int count) {
    std::string road;
    for (int i = 0; i < count; ++i) road += i % 2 == 0 ? 'B' : 'P';
    return road;
}

bool IsGridLine(const CanvasOp& op) { return op.kind == CanvasOp::Kind::Line && op.penWidth == 3; }
bool IsRing(const CanvasOp& op) { return op.kind == CanvasOp::Kind::Ellipse && op.brush == kWhite; }
bool IsDisc(const CanvasOp& op) { return op.kind == CanvasOp::Kind::Ellipse && op.brush != kWhite; }

template <typename Keep>
Ops Filter(const Ops& page, Keep keep) {
    Ops kept;
    std::copy_if(page.begin(), page.end(), std::back_inserter(kept), keep);
    return kept;
}

// Everything but the grid lines, in drawing order.
Ops Marks(const Ops& page) {
    return Filter(page, [](const CanvasOp& op) { return !IsGridLine(op); });
}

// On that page, the shapes for the cell whose top-left corner is (x, y):
// the ring box (x + 8, y + 8) to (x + 68, y + 74), pen 14; slash t from
// (x + 11, y + 33/41/49/57/66) to (x + 64, y + 16/25/33/41/49), pen 7; the
// disc box (x + 8, y + 8) to (x + 30, y + 33), pen 7.
CanvasOp Ring(int x, int y, Color color) {
    return {CanvasOp::Kind::Ellipse, x + 8, y + 8, x + 68, y + 74, color, 14, kWhite};
}

CanvasOp Slash(int x, int y, int t, Color brush = kWhite) {
    static const int starts[] = {33, 41, 49, 57, 66};
    static const int ends[] = {16, 25, 33, 41, 49};
    return {CanvasOp::Kind::Line, x + 11, y + starts[t - 1], x + 64, y + ends[t - 1], kBlack, 7, brush};
}

CanvasOp Disc(int x, int y, Color color) {
    return {CanvasOp::Kind::Ellipse, x + 8, y + 8, x + 30, y + 33, color, 7, color};
}

// That page's grid: horizontal lines first, then vertical ones.
Ops Grid(int top) {
    Ops lines;
    for (int k = 0; k <= 6; ++k)
        lines.push_back({CanvasOp::Kind::Line, 75, top + 82 * k, 3225, top + 82 * k, kBlack, 3, kWhite});
    for (int k = 0; k <= 42; ++k)
        lines.push_back({CanvasOp::Kind::Line, 75 + 75 * k, top, 75 + 75 * k, top + 492, kBlack, 3, kWhite});
    return lines;
}

Ops BothGrids() {
    Ops lines = Grid(123);
    const Ops lower = Grid(681);
    lines.insert(lines.end(), lower.begin(), lower.end());
    return lines;
}

// ---------------------------------------------------------------- the job

TEST(PrintRoadSheetTest, EmptyGamePrintsOneLandscapePageWithTwoEmptyGrids) {
    const RecordingPrinter printer = Print({});
    const std::vector<Kind> kinds = printer.Kinds();
    ASSERT_GE(kinds.size(), 5u);
    EXPECT_EQ(std::vector<Kind>(kinds.begin(), kinds.begin() + 4),
              (std::vector<Kind>{Kind::Title, Kind::Landscape, Kind::BeginDoc, Kind::BrushSolid}));
    EXPECT_EQ(printer.Ops().front().title, kTitle);
    EXPECT_EQ(kinds.back(), Kind::EndDoc);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::NewPage), 0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::Abort), 0);
    // Horizontal lines 123, 205, ..., 615 and 681, 763, ..., 1173; vertical
    // lines 75, 150, ..., 3225.
    ASSERT_EQ(printer.Pages().size(), 1u);
    EXPECT_EQ(printer.Pages()[0], BothGrids());
}

TEST(PrintRoadSheetTest, RingsSitInTheirCells) {
    const Ops rings = Filter(PrintMain("BPPP").Pages()[0], IsRing);
    // The first ring in the cell at (75, 123); column 1, row 2 is the cell at (150, 287).
    EXPECT_EQ(rings, (Ops{{CanvasOp::Kind::Ellipse, 83, 131, 143, 197, kRed, 14, kWhite},
                          Ring(150, 123, kBlue),
                          Ring(150, 205, kBlue),
                          {CanvasOp::Kind::Ellipse, 158, 295, 218, 361, kBlue, 14, kWhite}}));
}

TEST(PrintRoadSheetTest, TiesSlashTheLatestRingUpToFiveTimes) {
    const Ops marks = Marks(PrintMain("BTTTTTT").Pages()[0]);
    EXPECT_EQ(marks, (Ops{Ring(75, 123, kRed), Slash(75, 123, 1), Slash(75, 123, 2), Slash(75, 123, 3),
                          Slash(75, 123, 4), Slash(75, 123, 5)}));
    // Spelled out: x + 11 to x + 64, from y + 33 to y + 16 for the first.
    EXPECT_EQ(marks[1], (CanvasOp{CanvasOp::Kind::Line, 86, 156, 139, 139, kBlack, 7, kWhite}));
}

TEST(PrintRoadSheetTest, TiesBeforeTheFirstRingMarkTheCellAboveTheGrid) {
    EXPECT_EQ(Marks(PrintMain("TTB").Pages()[0]),
              (Ops{{CanvasOp::Kind::Line, 86, 74, 139, 57, kBlack, 7, kWhite},
                   {CanvasOp::Kind::Line, 86, 82, 139, 66, kBlack, 7, kWhite},
                   Ring(75, 123, kRed)}));
}

// Two ties in the top margin, nine Banker rings down column 0 and along the
// bottom row to column 3, the Player ring at the top of column 4 with five of
// its seven ties, the last Banker ring at the top of column 5.
TEST(PrintRoadSheetTest, TiesAndLongRunsFollowTheBoard) {
    const Ops expected = {
        Slash(75, 41, 1),     Slash(75, 41, 2),     Ring(75, 123, kRed),  Ring(75, 205, kRed),
        Ring(75, 287, kRed),  Ring(75, 369, kRed),  Ring(75, 451, kRed),  Ring(75, 533, kRed),
        Ring(150, 533, kRed), Ring(225, 533, kRed), Ring(300, 533, kRed), Ring(375, 123, kBlue),
        Slash(375, 123, 1),   Slash(375, 123, 2),   Slash(375, 123, 3),   Slash(375, 123, 4),
        Slash(375, 123, 5),   Ring(450, 123, kRed),
    };
    EXPECT_EQ(Marks(PrintMain("TTBBBBBBBBBPTTTTTTTB").Pages()[0]), expected);
}

TEST(PrintRoadSheetTest, DerivedRoadsFillHalfCellsOfTheLowerGrid) {
    struct Case {
        const char* name;
        Sheet sheet;
        Ops discs;
    };
    // Half-column edges 75, 113, 150, 187, 225, 263 (W = 75 is odd); half-row
    // tops at the origin + 0, 41, 82, 123, 164, 205.
    const Case cases[] = {
        {"BigEyeAlongTheHalfColumns",
         {"", "BPBPBP", "", ""},
         {Disc(75, 681, kRed), Disc(113, 681, kBlue), Disc(150, 681, kRed), Disc(187, 681, kBlue),
          Disc(225, 681, kRed), Disc(263, 681, kBlue)}},
        {"BigEyeDownTheHalfRows",
         {"", "BBBBBB", "", ""},
         {Disc(75, 681, kRed), Disc(75, 722, kRed), Disc(75, 763, kRed), Disc(75, 804, kRed),
          Disc(75, 845, kRed), Disc(75, 886, kRed)}},
        {"FirstDiscOfEachRoad",
         {"", "B", "P", "B"},
         {{CanvasOp::Kind::Ellipse, 83, 689, 105, 714, kRed, 7, kRed},
          {CanvasOp::Kind::Ellipse, 83, 935, 105, 960, kBlue, 7, kBlue},
          {CanvasOp::Kind::Ellipse, 1658, 689, 1680, 714, kRed, 7, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::vector<CanvasOp>> pages = Print(c.sheet).Pages();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(Marks(pages[0]), c.discs);
    }
}

TEST(PrintRoadSheetTest, DerivedRoadsComeFirstThenTheGridsThenTheMainRoad) {
    const Ops page = Print({"BP", "B", "", ""}).Pages()[0];
    ASSERT_EQ(page.size(), 1u + 100u + 2u);
    EXPECT_TRUE(IsDisc(page.front()));
    EXPECT_EQ(Ops(page.begin() + 1, page.begin() + 101), BothGrids());
    EXPECT_TRUE(IsRing(page[101]) && IsRing(page[102]));
}

TEST(PrintRoadSheetTest, FortyThirdColumnBeginsASecondPageWithBothGridsAndNoDerivedRoad) {
    const RecordingPrinter printer = Print(Game(Alternating(43)));
    const std::vector<Kind> kinds = printer.Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::NewPage), 1);
    EXPECT_EQ(kinds.back(), Kind::EndDoc);
    const std::vector<std::vector<CanvasOp>> pages = printer.Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Filter(pages[0], IsRing).size(), 42u);
    EXPECT_EQ(Filter(pages[0], IsRing).back(), Ring(75 + 41 * 75, 123, kBlue));
    EXPECT_FALSE(Filter(pages[0], IsDisc).empty());
    Ops secondPage = BothGrids();
    secondPage.push_back(Ring(75, 123, kRed));
    EXPECT_EQ(pages[1], secondPage);
}

TEST(PrintRoadSheetTest, RunPastTheLastColumnGoesOnAlongTheBottomRowOfTheNextPage) {
    // Columns 0 to 40 hold one result each; the run of eight fills column 41
    // and goes on in columns 0 and 1 of the next page.
    const std::vector<std::vector<CanvasOp>> pages = PrintMain(Alternating(41) + std::string(8, 'P')).Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Filter(pages[0], IsRing).back(), Ring(3150, 533, kBlue));
    EXPECT_EQ(Marks(pages[1]), (Ops{Ring(75, 533, kBlue), Ring(150, 533, kBlue)}));
}

TEST(PrintRoadSheetTest, NinetyHandsOfMainRoadFillThreePages) {
    const RecordingPrinter printer = Print(Game(Alternating(90)));
    const std::vector<std::vector<CanvasOp>> pages = printer.Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(Filter(pages[0], IsRing).size(), 42u);
    EXPECT_EQ(Filter(pages[1], IsRing).size(), 42u);
    EXPECT_EQ(Filter(pages[2], IsRing).size(), 6u);
}

// A small road of 90 entries is cut at half-column 84: six discs down
// half-column 0, one per half-column along the bottom half-row to 83.
TEST(PrintRoadSheetTest, DerivedRoadIsCutAtTheRightEdgeAndLeavesNoRoomForTheCockroach) {
    const Ops discs = Filter(Print({"", "", std::string(90, 'B'), "BPB"}).Pages()[0], IsDisc);
    ASSERT_EQ(discs.size(), 89u);
    EXPECT_EQ(discs[5], Disc(75, 1132, kRed));
    EXPECT_EQ(discs[6], Disc(113, 1132, kRed));
    // Half-column 83: 75 + rnd(3112.5).
    EXPECT_EQ(discs.back(), Disc(3187, 1132, kRed));
}

struct CockroachCase {
    const char* name;
    int bigEyeEntries;  // alternating: the last one in half-column entries - 1
    int smallEntries;
    int firstX;  // left edge of the first cockroach half-cell; 0 when none is printed
    size_t discs;
};

class CockroachPlacementTest : public testing::TestWithParam<CockroachCase> {};

TEST_P(CockroachPlacementTest, StartsFourHalfColumnsPastTheOtherRoads) {
    const CockroachCase& c = GetParam();
    const Sheet sheet{"", Alternating(c.bigEyeEntries), Alternating(c.smallEntries), "BPB"};
    const Ops discs = Filter(Print(sheet).Pages()[0], IsDisc);
    const Ops cockroach(discs.begin() + c.bigEyeEntries + c.smallEntries, discs.end());
    ASSERT_EQ(cockroach.size(), c.discs);
    if (c.discs > 0) {
        EXPECT_EQ(cockroach.front(), Disc(c.firstX, 681, kRed));
    }
}

// Half-column k's left edge is 75 + rnd(37.5 k): 42 -> 1650, 44 -> 1725,
// 46 -> 1800, 82 -> 3150.
INSTANTIATE_TEST_SUITE_P(ByLargestColumn, CockroachPlacementTest,
                         testing::Values(CockroachCase{"BothEmptyStartsAtTheMiddle", 0, 0, 1650, 3},
                                         CockroachCase{"M38StartsAt42", 39, 0, 1650, 3},
                                         CockroachCase{"M39StartsAt44", 40, 0, 1725, 3},
                                         CockroachCase{"M41StartsAt46", 42, 0, 1800, 3},
                                         CockroachCase{"M78StartsAt82WithRoomForTwo", 79, 0, 3150, 2},
                                         CockroachCase{"M79PrintsNoCockroach", 80, 0, 0, 0},
                                         CockroachCase{"SmallRoadCountsToo", 0, 40, 1725, 3},
                                         CockroachCase{"LargerOfTheTwoCounts", 20, 42, 1800, 3}),
                         [](const testing::TestParamInfo<CockroachCase>& info) {
                             return std::string(info.param.name);
                         });

// Cell sizes where the extended-precision arithmetic decides the rounding:
// exact decimals would give 52.5, 28.5 and 28.5, all rounding down.
TEST(PrintRoadSheetTest, HalfWaySlashesRoundAsTheExtendedArithmeticGives) {
    struct Case {
        const char* name;
        int pageWidth, pageHeight;
        int t;
        int CanvasOp::*field;
        int expected;
    };
    const Case cases[] = {
        // H = 75, T = 112: (4 x 0.1 + 0.3) x 75 is just above 52.5.
        {"H75FourthSlashStartsAt53", 3300, 2333, 4, &CanvasOp::y1, 112 + 53},
        // H = 95, T = 142: (2 x 0.1 + 0.1) x 95 is just above 28.5.
        {"H95SecondSlashEndsAt29", 3300, 2956, 2, &CanvasOp::y2, 142 + 29},
        // W = 190 = Left: 0.15 x 190 is just above 28.5.
        {"W190FirstSlashStartsAt29", 8360, 2550, 1, &CanvasOp::x1, 190 + 29},
        {"W190FifthSlashStartsAt29", 8360, 2550, 5, &CanvasOp::x1, 190 + 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ops marks = Marks(PrintMain("BTTTTT", c.pageWidth, c.pageHeight).Pages()[0]);
        ASSERT_EQ(marks.size(), 6u);
        EXPECT_EQ(marks[c.t].*c.field, c.expected);
    }
}

// With H = 75 the ring's bottom is rnd(y + 67.5): halves go to the even
// neighbour of the sum, so a ring in a cell at an odd y is one unit shorter,
// while its other edges take rnd(7.5) = 8 and rnd(67.5) = 68 whole.
TEST(PrintRoadSheetTest, RingBottomRoundsTheCellTopAndTheOffsetTogether) {
    // W = H = 75, T = rnd(112.5) = 112; row 1 starts at 187.
    const Ops rings = Filter(PrintMain("BB", 3300, 2333).Pages()[0], IsRing);
    EXPECT_EQ(rings, (Ops{{CanvasOp::Kind::Ellipse, 83, 120, 143, 180, kRed, 12, kWhite},
                          {CanvasOp::Kind::Ellipse, 83, 195, 143, 254, kRed, 12, kWhite}}));
}

// An A4 page at 300 dots per inch: square cells of 80, on every page.
TEST(PrintRoadSheetTest, A3507x2480PageHasSquareCellsOf80) {
    const std::vector<std::vector<CanvasOp>> pages = Print(Game(Alternating(43) + "T"), 3507, 2480).Pages();
    ASSERT_EQ(pages.size(), 2u);
    const Ops marks = Marks(pages[1]);
    ASSERT_EQ(marks.size(), 2u);
    // W = H = 80, T = 120: ring pen rnd(13.33) = 13, slash pen rnd(6.67) = 7.
    EXPECT_EQ(marks[0], (CanvasOp{CanvasOp::Kind::Ellipse, 88, 128, 152, 192, kRed, 13, kWhite}));
    EXPECT_EQ(marks[1], (CanvasOp{CanvasOp::Kind::Line, 92, 152, 148, 136, kBlack, 7, kWhite}));
    const Ops first = Filter(Print({"", "B", "P", ""}, 3507, 2480).Pages()[0], IsDisc);
    // Derived origin 664, small road origin 904.
    EXPECT_EQ(first, (Ops{{CanvasOp::Kind::Ellipse, 88, 672, 112, 696, kRed, 7, kRed},
                          {CanvasOp::Kind::Ellipse, 88, 912, 112, 936, kBlue, 7, kBlue}}));
}

TEST(PrintRoadSheetTest, NothingIsDrawnBelowTheLowerGrid) {
    // A long game with ties everywhere, runs of every length and full
    // derived roads.
    std::string main;
    unsigned seed = 12345;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned draw = (seed >> 16) % 10;
        main += draw < 1 ? 'T' : (draw < 6 ? 'B' : 'P');
    }
    const RecordingPrinter printer = Print(Game(main));
    ASSERT_GE(printer.Pages().size(), 2u);
    for (const Ops& page : printer.Pages())
        for (const CanvasOp& op : page) {
            EXPECT_LE(std::max(op.y1, op.y2), 1173);
            EXPECT_GE(std::min(op.y1, op.y2), 41);
            EXPECT_GE(std::min(op.x1, op.x2), 75);
            EXPECT_LE(std::max(op.x1, op.x2), 3225);
        }
}

TEST(PrintRoadSheetTest, PrintsTheRoadsAsTheyStoodWhenTheJobBegan) {
    std::string main = Alternating(43) + "PPP";
    RecordingPrinter printer(kPageWidth, kPageHeight);
    // What the window could do while a page spools: the game changes.
    printer.whileSpooling = [&main] { main.assign(main.size(), 'T'); };
    PrintRoadSheet(printer, kTitle, main, "", "", "");
    ASSERT_EQ(printer.Pages().size(), 2u);
    EXPECT_EQ(Marks(printer.Pages()[1]), (Ops{Ring(75, 123, kRed), Ring(150, 123, kBlue),
                                              Ring(150, 205, kBlue), Ring(150, 287, kBlue)}));
}

// A marked hand's pair dots, a quarter of the cell's height across, at the
// corners of its cell; an unmarked game prints no such dot.
TEST(PrintRoadSheetTest, PairDotsSitInTheCornersOfTheirRings) {
    RecordingPrinter printer(kPageWidth, kPageHeight);
    PrintRoadSheet(printer, kTitle, "BP", "", "", "", std::string("\x01\x02"));
    const Ops page = printer.Pages().back();
    const Ops rings = Filter(
        page, [](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Ellipse && op.penWidth == 14; });
    const Ops dots = Filter(
        page, [](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Ellipse && op.penWidth == 0; });
    ASSERT_EQ(rings.size(), 2u);
    const int x = rings[0].x1 - 8, y = rings[0].y1 - 8, w = 75, h = 82;
    EXPECT_EQ(
        dots,
        (Ops{{CanvasOp::Kind::Ellipse, x, y, x + 18, y + 18, kRed, 0, kRed},
             {CanvasOp::Kind::Ellipse, x + 2 * w - 18, y + h - 18, x + 2 * w, y + h, kBlue, 0, kBlue}}));
}

// ---------------------------------------------------------------- failures

struct FailureCase {
    const char* name;
    PrinterFailures failures;
    std::vector<Kind> lastKinds;
    const char* message;
};

class PrintFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(PrintFailureTest, AbandonsTheJobAndPassesTheErrorOn) {
    const FailureCase& c = GetParam();
    RecordingPrinter printer(kPageWidth, kPageHeight, c.failures);
    const Sheet sheet = Game(Alternating(90));
    try {
        PrintRoadSheet(printer, kTitle, sheet.main, sheet.bigEye, sheet.small, sheet.cockroach);
        ADD_FAILURE() << "no error reached the caller";
    } catch (const TextError& error) {
        EXPECT_EQ(error.Text(), QString::fromUtf8(c.message));
    }
    const std::vector<Kind> kinds = printer.Kinds();
    ASSERT_GE(kinds.size(), c.lastKinds.size());
    EXPECT_EQ(std::vector<Kind>(kinds.end() - c.lastKinds.size(), kinds.end()), c.lastKinds);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::Abort), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Printer, PrintFailureTest,
    testing::Values(FailureCase{"AtBeginDoc",
                                {.atBeginDoc = true},
                                {Kind::Title, Kind::Landscape, Kind::BeginDoc, Kind::Abort},
                                "The printer could not start the document"},
                    FailureCase{"AtFirstNewPage",
                                {.atNewPage = 1},
                                {Kind::NewPage, Kind::Abort},
                                "The printer could not start a new page"},
                    FailureCase{"AtSecondNewPage",
                                {.atNewPage = 2},
                                {Kind::NewPage, Kind::Abort},
                                "The printer could not start a new page"},
                    FailureCase{"AtEndDoc",
                                {.atEndDoc = true},
                                {Kind::EndDoc, Kind::Abort},
                                "The printer could not finish the document"},
                    // The abandoning fails too: the error that ended the job is the one shown.
                    FailureCase{"AtNewPageAndAbort",
                                {.atNewPage = 1, .atAbort = true},
                                {Kind::NewPage, Kind::Abort},
                                "The printer could not start a new page"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the drawing operations

TEST(PrintSquaresTest, RulesTheGridAndPutsThePenColourBack) {
    RecordingPrinter printer(1000, 1000);
    printer.BeginDoc();
    printer.Canvas().SetPenColor(kRed);
    printer.Canvas().SetPenWidth(9);
    PrintSquares(printer, 20, 10, 2, 1, 30, 40);
    EXPECT_EQ(printer.Pages()[0], (Ops{{CanvasOp::Kind::Line, 10, 20, 70, 20, kBlack, 3, kWhite},
                                       {CanvasOp::Kind::Line, 10, 60, 70, 60, kBlack, 3, kWhite},
                                       {CanvasOp::Kind::Line, 10, 20, 10, 60, kBlack, 3, kWhite},
                                       {CanvasOp::Kind::Line, 40, 20, 40, 60, kBlack, 3, kWhite},
                                       {CanvasOp::Kind::Line, 70, 20, 70, 60, kBlack, 3, kWhite}}));
    EXPECT_EQ(printer.Canvas().PenColor(), kRed);
    EXPECT_EQ(printer.Canvas().PenWidth(), 3);
}

TEST(PrintOthersRoadTest, HandsBackTheHalfColumnOfTheLastDisc) {
    struct Case {
        const char* name;
        std::string road;
        int column;
        int expectedColumn;
        size_t discs;
    };
    const Case cases[] = {
        {"EmptyRoadLeavesColumnAlone", "", 5, 5, 0},
        {"OneEntryStaysInItsHalfColumn", "B", 0, 0, 1},
        {"SeventhOfARunTurnsAlongTheBottom", "BBBBBBB", 0, 1, 7},
        {"NewColumnStepsOne", "BP", 42, 43, 2},
        {"CutAtTheRightEdge", std::string(90, 'B'), 0, 84, 89},
        {"NewColumnPastTheEdgeIsCut", "BP", 83, 84, 1},
        {"RunInTheLastHalfColumn", "BB", 83, 83, 2},
        {"StartingAtTheEdgeDrawsNothing", "B", 84, 84, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter printer(kPageWidth, kPageHeight);
        printer.BeginDoc();
        int column = c.column;
        PrintOthersRoad(printer, 681, 75, 42, 6, 75, 82, c.road, column);
        EXPECT_EQ(column, c.expectedColumn);
        EXPECT_EQ(printer.Pages()[0].size(), c.discs);
    }
}

}  // namespace
}  // namespace drevanto
