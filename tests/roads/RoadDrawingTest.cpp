/*
 * Draws roads onto a RecordingCanvas and compares the recorded operations, with their coordinates,
 * pens and brushes, with values worked out by hand. The picture tests go through DrawPicture,
 * which measures the road with RoadLayout, grows the canvas and then calls DrawGameResult, whose
 * white rectangle over the whole canvas discards what was recorded before. The expectations rest
 * on half-to-even rounding and on that discarding, which the first tests pin down. The last tests
 * check that a RoadLayout kept up hand by hand measures as a full walk does, and that drawing by
 * column spans adds up to the whole drawing.
 */
#include <gtest/gtest.h>

#include <random>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "DrawnExtent.h"
#include "RecordingCanvas.h"
#include "RoadDrawing.h"

namespace drevanto {

// Readable failure messages; static so that it cannot clash with another
// test file's printer.
static void PrintTo(const CanvasOp& op, std::ostream* os) {
    // Indexed by the enum's value, so the names must stay in the order of CanvasOp::Kind, and a
    // new kind needs a name here or the index runs past the array.
    static const char* const kinds[] = {"Rectangle", "Ellipse", "Line"};
    *os << kinds[static_cast<int>(op.kind)] << "(" << op.x1 << ", " << op.y1 << ", " << op.x2 << ", " << op.y2
        << ") pen " << std::hex << op.pen << std::dec << " width " << op.penWidth << " brush " << std::hex
        << op.brush << std::dec;
}

namespace {

using Kind = CanvasOp::Kind;

const RoadPalette kPalette{};
const RoadStyle kNoGrid{false, kPalette};
const RoadStyle kGrid{true, kPalette};

// Keeps the recorded order, so callers can compare whole lists or take back() as the operation of
// that kind drawn last.
std::vector<CanvasOp> OfKind(const RecordingCanvas& canvas, Kind kind) {
    std::vector<CanvasOp> ops;
    for (const CanvasOp& op : canvas.Ops())
        if (op.kind == kind) ops.push_back(op);
    return ops;
}

// A road picture's drawing: it grows to fit the road, then draws it.
void GrowToFit(RecordingCanvas& canvas, std::string_view road, int cellSize, int cellGap) {
    // The present canvas size goes in as the starting point, so a larger picture keeps its size
    // when a short road follows.
    const PictureSize size =
        FittedSize({canvas.Width(), canvas.Height()}, RoadLayout::Of(road).Extent(cellSize, cellGap), cellSize);
    canvas.Resize(size.width, size.height);
}

void DrawPicture(RecordingCanvas& canvas, std::string_view road, std::string_view winLose, int cellSize,
                 int cellGap, bool mainRoad, const RoadStyle& style) {
    // Growing comes first: the drawing clears the canvas at the size it finds, and the white
    // rectangle and the grid have to reach the new edges.
    GrowToFit(canvas, road, cellSize, cellGap);
    DrawGameResult(canvas, road, winLose, cellSize, cellGap, mainRoad, style);
}

// Clearing uses whatever pen width the canvas has at that moment. A new canvas has width 1, hence
// the default; after a ring it is wider.
CanvasOp WhiteRect(int width, int height, int penWidth = 1) {
    return {Kind::Rectangle, 0, 0, width, height, kWhite, penWidth, kWhite};
}

// A ring is filled with white, so only its pen shows the colour; a disc has the colour in both pen
// and brush.
CanvasOp Ring(int x1, int y1, int x2, int y2, Color pen, int width) {
    return {Kind::Ellipse, x1, y1, x2, y2, pen, width, kWhite};
}

CanvasOp Disc(int x1, int y1, int x2, int y2, Color color, int width) {
    return {Kind::Ellipse, x1, y1, x2, y2, color, width, color};
}

// Lines record the current brush as well, so an expected line has to name it.
CanvasOp TieLine(int x1, int y1, int x2, int y2, int width, Color brush = kWhite) {
    return {Kind::Line, x1, y1, x2, y2, kBlack, width, brush};
}

// ---------------------------------------------------------------- rounding

TEST(RoadRoundingTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        // The minus may sit on either side: 3 / -2 is -1.5 and goes to -2, as -3 / 2 does. 375 /
        // 100 = 3.75 and 2125 / 100 = 21.25 give the 4 and 21 seen again as the ends of a tie mark
        // at cell size 25.
        long long numerator, denominator;
        int expected;
    };
    const Case cases[] = {
        {1, 2, 0},     {3, 2, 2},       {5, 2, 2},  {7, 2, 4},   {-1, 2, 0},
        {-3, 2, -2},   {-5, 2, -2},     {2, 3, 1},  {-2, 3, -1}, {10, 5, 2},
        {375, 100, 4}, {2125, 100, 21}, {1, -2, 0}, {3, -2, -2}, {0, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.numerator, c.denominator), c.expected)
            << c.numerator << " / " << c.denominator;
}

// ---------------------------------------------------------------- recording canvas

TEST(RoadRecordingCanvasTest, RecordsEachOperationWithTheCurrentPenAndBrush) {
    RecordingCanvas canvas(100, 50);
    canvas.SetPenColor(0x112233);
    canvas.SetPenWidth(4);
    canvas.SetBrushColor(0x445566);
    canvas.Ellipse(1, 2, 3, 4);
    // Width 0 has to be kept as given, not raised to 1; the pen of a disc in a cell of 5 is 0 too.
    canvas.SetPenWidth(0);
    canvas.Line(5, 6, 7, 8);
    canvas.SetBrushColor(0x778899);
    canvas.Rectangle(10, 10, 20, 20);

    const std::vector<CanvasOp> expected = {
        {Kind::Ellipse, 1, 2, 3, 4, 0x112233, 4, 0x445566},
        {Kind::Line, 5, 6, 7, 8, 0x112233, 0, 0x445566},
        {Kind::Rectangle, 10, 10, 20, 20, 0x112233, 0, 0x778899},
    };
    EXPECT_EQ(canvas.Ops(), expected);
    EXPECT_EQ(canvas.PenWidth(), 0);
}

TEST(RoadRecordingCanvasTest, OnlyARectangleOverTheWholeCanvasDropsEarlierOperations) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        bool covers;
    };
    const Case cases[] = {
        {"exactly the canvas", 0, 0, 100, 50, true},
        {"larger than the canvas", -5, -5, 105, 55, true},
        {"one pixel short on the right", 0, 0, 99, 50, false},
        {"one pixel short at the bottom", 0, 0, 100, 49, false},
        {"starting inside", 1, 0, 100, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(100, 50);
        canvas.Line(0, 0, 10, 10);
        canvas.Ellipse(0, 0, 10, 10);
        canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
        // The line and the ellipse make two operations, the rectangle the third. Stopping here on
        // a wrong count also keeps back() off an empty list.
        ASSERT_EQ(canvas.Ops().size(), c.covers ? 1u : 3u);
        EXPECT_EQ(canvas.Ops().back().kind, Kind::Rectangle);
    }
}

// ---------------------------------------------------------------- clearing and grid

struct GridCase {
    const char* name;
    int cellSize, cellGap, width, height;
    int horizontalCount, horizontalFirst, horizontalLast;
    int verticalCount, verticalFirst, verticalLast;
};

// The first line lies at cell + gap / 2 and the rest follow one pitch apart: 25 + 1 = 26, then 27
// more each time, up to 26 + 28 x 27 = 782; 809 would pass the height of 800. With gap 0 the last
// line lies on 800 itself, so the limit is included.
TEST(CleanImageTest, GridLinesRunThroughTheGaps) {
    const GridCase cases[] = {
        {"main road", 25, 2, 1500, 800, 29, 26, 782, 55, 26, 1484},
        {"derived road", 12, 2, 800, 500, 35, 13, 489, 57, 13, 797},
        {"gap 0 before start-up sets it", 25, 0, 1500, 800, 32, 25, 800, 60, 25, 1500},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(c.width, c.height);
        CleanImage(canvas, c.cellSize, c.cellGap, true);

        const int pitch = c.cellSize + c.cellGap;
        // Order counts here: the rectangle, then the horizontal lines from top to bottom, then the
        // vertical ones from left to right.
        std::vector<CanvasOp> expected = {WhiteRect(c.width, c.height)};
        for (int i = 0; i < c.horizontalCount; ++i) {
            const int y = c.horizontalFirst + i * pitch;
            expected.push_back({Kind::Line, 0, y, c.width, y, kSilver, 1, kWhite});
        }
        for (int i = 0; i < c.verticalCount; ++i) {
            const int x = c.verticalFirst + i * pitch;
            expected.push_back({Kind::Line, x, 0, x, c.height, kSilver, 1, kWhite});
        }
        // Index 0 holds the rectangle, so the last horizontal line sits at index horizontalCount.
        EXPECT_EQ(expected[c.horizontalCount].y1, c.horizontalLast);
        EXPECT_EQ(expected.back().x1, c.verticalLast);
        EXPECT_EQ(canvas.Ops(), expected);
    }
}

TEST(CleanImageTest, GridOffLeavesOnlyTheWhiteRectangle) {
    RecordingCanvas canvas(1500, 800);
    // Has to vanish from the record, since the white rectangle covers the whole canvas.
    canvas.Ellipse(0, 0, 5, 5);
    CleanImage(canvas, 25, 2, false);
    EXPECT_EQ(canvas.Ops(), std::vector<CanvasOp>{WhiteRect(1500, 800)});

    DrawPicture(canvas, "", "", 25, 2, true, kNoGrid);
    EXPECT_EQ(canvas.Ops(), std::vector<CanvasOp>{WhiteRect(1500, 800)});
}

TEST(CleanImageTest, RestoresThePenWidth) {
    RecordingCanvas canvas(800, 500);
    canvas.SetPenWidth(7);
    CleanImage(canvas, 12, 2, true);
    EXPECT_EQ(canvas.PenWidth(), 7);
    // The rectangle is drawn before the width changes, so it has the caller's 7; the grid lines
    // then use 1, and 7 is put back afterwards.
    EXPECT_EQ(canvas.Ops().front(), WhiteRect(800, 500, 7));
    for (const CanvasOp& line : OfKind(canvas, Kind::Line)) ASSERT_EQ(line.penWidth, 1);
}

TEST(CleanImageTest, EmptyRoadIsTheCleanImage) {
    RecordingCanvas cleaned(800, 500);
    CleanImage(cleaned, 12, 2, true);
    RecordingCanvas drawn(800, 500);
    DrawPicture(drawn, "", "", 12, 2, false, kGrid);
    EXPECT_EQ(drawn.Ops(), cleaned.Ops());
}

// ---------------------------------------------------------------- beads and tie marks

// The two worked examples: a main road at s = 25 and a derived road at s = 12,
// each drawn in full, operation by operation.
TEST(DrawGameResultTest, WorkedExamples) {
    const Color b = kPalette.Banker;
    const Color p = kPalette.Player;
    struct Case {
        const char* name;
        const char* road;
        const char* winLose;
        int cellSize;
        bool mainRoad;
        int width, height;
        std::vector<CanvasOp> expected;
    };
    // Cells are 27 apart in the main road and 14 in the derived one. BB fills two rows of the
    // first column; the first P opens a column at x = 27, so its ring starts at 28. The tie mark
    // runs from 27 + 4 to 27 + 21 in that P's cell and comes before the second P, as drawing
    // follows the road. The tie uses up a mark as well: the last P reads the fifth, L.
    const Case cases[] = {
        {"main road BBPTP",
         "BBPTP",
         "WLWTL",
         25,
         true,
         1500,
         800,
         {WhiteRect(1500, 800), Ring(1, 1, 24, 24, kPalette.BankerWin, 5),
          Ring(1, 28, 24, 51, kPalette.BankerLose, 5), Ring(28, 1, 51, 24, kPalette.PlayerWin, 5),
          TieLine(31, 10, 48, 5, 3), Ring(28, 28, 51, 51, kPalette.PlayerLose, 5)}},
        {"derived road BPPPB",
         "BPPPB",
         "",
         12,
         false,
         800,
         500,
         {WhiteRect(800, 500), Disc(0, 0, 12, 12, b, 1), Disc(14, 0, 26, 12, p, 1), Disc(14, 14, 26, 26, p, 1),
          Disc(14, 28, 26, 40, p, 1), Disc(28, 0, 40, 12, b, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(c.width, c.height);
        DrawPicture(canvas, c.road, c.winLose, c.cellSize, 2, c.mainRoad, kNoGrid);
        EXPECT_EQ(canvas.Ops(), c.expected);
    }
}

struct Box {
    int x1, y1, x2, y2;
    bool operator==(const Box&) const = default;
};

// Drops pens and colours, so that the placement cases compare corners alone.
std::vector<Box> Boxes(const std::vector<CanvasOp>& ops) {
    std::vector<Box> boxes;
    for (const CanvasOp& op : ops) boxes.push_back({op.x1, op.y1, op.x2, op.y2});
    return boxes;
}

// Where beads and tie marks land, at s = 25, gap 2.
TEST(DrawGameResultTest, TieMarksGoInTheCellOfTheLastBead) {
    struct Case {
        const char* name;
        const char* road;
        std::vector<Box> rings;
        std::vector<Box> marks;
    };
    // The first mark of a cell runs from y = 10 up to y = 5, and each further one lies 5 lower;
    // the fourth and fifth ties leave no mark. Before any bead the marks fall in a row above the
    // first: 10 - 27 = -17.
    const Case cases[] = {
        {"tie inside a column", "BTB", {{1, 1, 24, 24}, {1, 28, 24, 51}}, {{4, 10, 21, 5}}},
        {"tie before a new column", "BTP", {{1, 1, 24, 24}, {28, 1, 51, 24}}, {{4, 10, 21, 5}}},
        {"five ties: three marks, reset by the next bead",
         "BTTTTTBTT",
         {{1, 1, 24, 24}, {1, 28, 24, 51}},
         {{4, 10, 21, 5}, {4, 15, 21, 10}, {4, 20, 21, 15}, {4, 37, 21, 32}, {4, 42, 21, 37}}},
        {"leading ties lie above the image", "TTB", {{1, 1, 24, 24}}, {{4, -17, 21, -22}, {4, -12, 21, -17}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(1500, 800);
        DrawPicture(canvas, c.road, "", 25, 2, true, kNoGrid);
        EXPECT_EQ(Boxes(OfKind(canvas, Kind::Ellipse)), c.rings);
        EXPECT_EQ(Boxes(OfKind(canvas, Kind::Line)), c.marks);
    }
}

TEST(DrawGameResultTest, RoundedGeometryForMainRoadCellSizes) {
    struct Case {
        // The rows fit s / 20 and 19s / 20 for the ring's edges, s / 5 for its pen, s / 8 for the
        // tie pen, and 3s / 20 and 17s / 20 for the ends of a mark, each rounded half to even.
        int s, a, b, ringPen, tiePen, markFromX, markToX;
        int markY[3][2];  // from, to for marks 1 to 3
    };
    // At s = 30 the edges 1.5 and 28.5 become 2 and 28, and the mark's ends 4.5 and 25.5 become 4
    // and 26. At s = 10 the edges 0.5 and 9.5 become 0 and 10, so the ring reaches the cell's own
    // edges.
    const Case cases[] = {
        {10, 0, 10, 2, 1, 2, 8, {{4, 2}, {6, 4}, {8, 6}}},
        {25, 1, 24, 5, 3, 4, 21, {{10, 5}, {15, 10}, {20, 15}}},
        {30, 2, 28, 6, 4, 4, 26, {{12, 6}, {18, 12}, {24, 18}}},
        {50, 2, 48, 10, 6, 8, 42, {{20, 10}, {30, 20}, {40, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        RecordingCanvas canvas(1500, 800);
        DrawPicture(canvas, "BTTT", "T", c.s, 2, true, kNoGrid);
        std::vector<CanvasOp> expected = {WhiteRect(1500, 800),
                                          Ring(c.a, c.a, c.b, c.b, kPalette.Banker, c.ringPen)};
        for (const auto& y : c.markY)
            expected.push_back(TieLine(c.markFromX, y[0], c.markToX, y[1], c.tiePen));
        EXPECT_EQ(canvas.Ops(), expected);
    }
}

TEST(DrawGameResultTest, DiscPenWidthIsATenthOfTheCell) {
    // A tenth rounded half to even: 0.5 gives 0, 1.5 gives 2, and 2.5 gives 2 as well.
    const int cases[][2] = {{5, 0}, {12, 1}, {15, 2}, {25, 2}, {30, 3}};
    for (const auto& [s, width] : cases) {
        RecordingCanvas canvas(800, 500);
        DrawPicture(canvas, "P", "", s, 2, false, kNoGrid);
        const std::vector<CanvasOp> discs = OfKind(canvas, Kind::Ellipse);
        // Stops the test before discs[0] is read from an empty list.
        ASSERT_EQ(discs.size(), 1u);
        EXPECT_EQ(discs[0], Disc(0, 0, s, s, kPalette.Player, width)) << "s = " << s;
    }
}

TEST(DrawGameResultTest, RingColourFollowsResultAndMark) {
    struct Case {
        const char* name;
        const char* road;
        // A view rather than a C string, since the shortened cases have no terminator where they
        // end.
        std::string_view winLose;
        std::vector<Color> rings;
    };
    // The marks of the last cases are views cut short of a longer text whose
    // rest would change the colour if it were read.
    const std::string marks = "WWWWWW";
    // In BBP with one mark, reading on would give the second B BankerWin instead of Banker. The
    // text in marks has to outlive these views into it.
    const Case cases[] = {
        {"banker, win", "B", "W", {kPalette.BankerWin}},
        {"banker, lose", "B", "L", {kPalette.BankerLose}},
        {"banker, neither", "B", "T", {kPalette.Banker}},
        {"player, win", "P", "W", {kPalette.PlayerWin}},
        {"player, lose", "P", "L", {kPalette.PlayerLose}},
        {"player, neither", "P", "T", {kPalette.Player}},
        {"foreign result takes the player shades", "X", "W", {kPalette.PlayerWin}},
        {"marks shorter than the road",
         "BBP",
         std::string_view(marks).substr(0, 1),
         {kPalette.BankerWin, kPalette.Banker, kPalette.Player}},
        {"no marks at all", "BP", std::string_view(marks).substr(0, 0), {kPalette.Banker, kPalette.Player}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(1500, 800);
        DrawPicture(canvas, c.road, c.winLose, 25, 2, true, kNoGrid);
        std::vector<Color> colours;
        for (const CanvasOp& ring : OfKind(canvas, Kind::Ellipse)) {
            EXPECT_EQ(ring.brush, kWhite);
            colours.push_back(ring.pen);
        }
        EXPECT_EQ(colours, c.rings);
    }
}

TEST(DrawGameResultTest, DerivedDiscsIgnoreTheMarks) {
    RecordingCanvas canvas(800, 500);
    DrawPicture(canvas, "BPX", "WLW", 12, 2, false, kNoGrid);
    // X has the player's colour yet does not continue the column of P: it opens its own at x = 28.
    const std::vector<CanvasOp> expected = {
        WhiteRect(800, 500),
        Disc(0, 0, 12, 12, kPalette.Banker, 1),
        Disc(14, 0, 26, 12, kPalette.Player, 1),
        Disc(28, 0, 40, 12, kPalette.Player, 1),
    };
    EXPECT_EQ(canvas.Ops(), expected);
}

// ---------------------------------------------------------------- growing to fit

void ExpectEveryBeadInside(const RecordingCanvas& canvas) {
    // A bead may touch the canvas edge, so the limits are included. A failed ASSERT ends only this
    // helper, and the calling test goes on.
    for (const CanvasOp& bead : OfKind(canvas, Kind::Ellipse)) {
        ASSERT_GE(bead.x1, 0);
        ASSERT_GE(bead.y1, 0);
        ASSERT_LE(bead.x2, canvas.Width());
        ASSERT_LE(bead.y2, canvas.Height());
    }
}

// Each hand differs from the one before, so the road has as many columns as hands, with one bead
// in each.
std::string Alternating(int columns) {
    std::string road;
    for (int i = 0; i < columns; ++i) road += i % 2 == 0 ? 'B' : 'P';
    return road;
}

TEST(RoadGrowthTest, LongColumnGrowsTheHeightByWholeCells) {
    struct Case {
        int results;
        // 30 beads need 29 x 27 + 25 = 808, so 800 grows by one cell of 25 to 825. 40 beads need
        // 1078, which takes twelve cells and gives 1100, while 29 need only 781 and fit.
        int height;
    };
    // The n-th bead of a column lies at y = (n - 1) * 27 and needs 25 more.
    const Case cases[] = {{29, 800}, {30, 825}, {31, 850}, {40, 1100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results);
        RecordingCanvas canvas(1500, 800);
        DrawPicture(canvas, std::string(c.results, 'B'), "", 25, 2, true, kGrid);
        EXPECT_EQ(canvas.Height(), c.height);
        EXPECT_EQ(canvas.Width(), 1500);
        ExpectEveryBeadInside(canvas);
    }
}

TEST(RoadGrowthTest, ManyColumnsGrowTheWidth) {
    // The 658 missing pixels take 27 cells of 25: 1500 + 675 = 2175. The derived road below lacks
    // 318, which takes 27 cells of 12: 800 + 324 = 1124.
    RecordingCanvas main(1500, 800);
    DrawPicture(main, Alternating(80), "", 25, 2, true, kNoGrid);
    EXPECT_EQ(main.Width(), 2175);  // column 80 at x = 2133 needs 2158
    EXPECT_EQ(main.Height(), 800);
    EXPECT_EQ(OfKind(main, Kind::Ellipse).back(), Ring(2134, 1, 2157, 24, kPalette.Player, 5));
    ExpectEveryBeadInside(main);

    RecordingCanvas derived(800, 500);
    DrawPicture(derived, Alternating(80), "", 12, 2, false, kNoGrid);
    EXPECT_EQ(derived.Width(), 1124);  // column 80 at x = 1106 needs 1118
    ExpectEveryBeadInside(derived);
}

TEST(RoadGrowthTest, GrownAreaIsClearedAndGridded) {
    RecordingCanvas canvas(1500, 800);
    DrawPicture(canvas, std::string(40, 'B'), "", 25, 2, true, kGrid);
    ASSERT_EQ(canvas.Height(), 1100);
    EXPECT_EQ(canvas.Ops().front(), WhiteRect(1500, 1100));

    std::vector<int> horizontal;
    for (const CanvasOp& line : OfKind(canvas, Kind::Line)) {
        if (line.y1 == line.y2)
            horizontal.push_back(line.y1);
        else
            EXPECT_EQ(line.y2, 1100);  // vertical lines reach the new bottom
    }
    // The fortieth line lies at 26 + 39 x 27 = 1079; a height of 800 would hold only 29 lines.
    ASSERT_EQ(horizontal.size(), 40u);
    EXPECT_EQ(horizontal.back(), 1079);
}

TEST(RoadGrowthTest, NeverShrinks) {
    RecordingCanvas large(3000, 2000);
    DrawPicture(large, std::string(40, 'B'), "", 25, 2, true, kNoGrid);
    EXPECT_EQ(large.Width(), 3000);
    EXPECT_EQ(large.Height(), 2000);

    RecordingCanvas canvas(1500, 800);
    // The first alternating B joins the 40 before it, so the first column holds 41 beads and needs
    // 40 x 27 + 25 = 1105. The canvas becomes 2175 by 1125.
    DrawPicture(canvas, std::string(40, 'B') + Alternating(80), "", 25, 2, true, kNoGrid);
    const int width = canvas.Width();
    const int height = canvas.Height();
    DrawPicture(canvas, "B", "", 25, 2, true, kNoGrid);
    EXPECT_EQ(canvas.Width(), width);
    EXPECT_EQ(canvas.Height(), height);
    EXPECT_EQ(canvas.Ops().front(), WhiteRect(width, height, 5));  // the last ring's pen
}

TEST(RoadGrowthTest, NothingToFitLeavesTheSizeAlone) {
    struct Case {
        const char* name;
        const char* road;
        // With a size of zero or less there is no whole cell to grow by, so the canvas has to stay
        // as it is however long the road.
        int cellSize;
    };
    const Case cases[] = {
        {"empty road", "", 25},
        {"ties only", "TTTTTTTTTT", 25},
        {"cell size zero", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", 0},
        {"negative cell size", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(100, 50);
        GrowToFit(canvas, c.road, c.cellSize, 2);
        EXPECT_EQ(canvas.Width(), 100);
        EXPECT_EQ(canvas.Height(), 50);
    }
}

TEST(RoadGrowthTest, LastBeadIsTheNewestCell) {
    struct Case {
        const char* name;
        std::string road;
        // The position is the corner of the cell, not of the ring: BBPTP ends in the second row of
        // the second column, at 27, 27, and ties after it move nothing. Without a bead only the
        // flag is compared.
        BeadCell expected;
    };
    const Case cases[] = {
        {"empty road", "", {false, 0, 0}},
        {"ties only", "TTT", {false, 0, 0}},
        {"second row of column 1", "BBPTP", {true, 27, 27}},
        {"trailing ties", "BBPTPTT", {true, 27, 27}},
        {"column 80", Alternating(80), {true, 2133, 0}},
        {"row 40", std::string(40, 'P'), {true, 0, 1053}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BeadCell cell = RoadLayout::Of(c.road).Extent(25, 2).last;
        EXPECT_EQ(cell.present, c.expected.present);
        if (c.expected.present) {
            EXPECT_EQ(cell.x, c.expected.x);
            EXPECT_EQ(cell.y, c.expected.y);
        }
    }
}

// The layout a picture keeps while hands come and go measures the road as a
// walk of the whole road does, at every length on the way up and down.
TEST(RoadLayoutTest, FollowsTheRoadAsItGrowsAndShrinks) {
    // The fixed seed makes a failure repeatable. About one step in three removes a hand, so the
    // road shrinks often and still grows to around a thousand hands.
    std::mt19937 random(5);
    const char results[] = {'B', 'P', 'T', 'B', 'B', 'P'};
    std::string road;
    RoadLayout layout;
    for (int step = 0; step < 3000; ++step) {
        if (!road.empty() && random() % 3 == 0)
            road.pop_back();
        else
            road.push_back(results[random() % 6]);
        layout.Follow(road);
        // The reference is handed the whole road each time, whereas the layout carries on from the
        // step before.
        const RoadExtent walked = DrawnExtent(road, 25, 2);
        const RoadExtent laid = layout.Extent(25, 2);
        ASSERT_EQ(laid.last.present, walked.last.present) << road;
        // Until there is a bead, only its absence has to agree; the sizes and positions are not
        // compared.
        if (!walked.last.present) continue;
        ASSERT_EQ(laid.maxX, walked.maxX) << road;
        ASSERT_EQ(laid.maxY, walked.maxY) << road;
        ASSERT_EQ(laid.last.x, walked.last.x) << road;
        ASSERT_EQ(laid.last.y, walked.last.y) << road;
    }
    // Nothing of the long road may remain after this: PP and B make two columns.
    layout.Forget();
    layout.Follow("PPB");
    EXPECT_EQ(layout.Columns(), 2);
}

// Drawing a road column span by column span gives the very operations of
// drawing it whole (after the one clearing), ties before the first bead and
// after the last included.
TEST(RoadLayoutTest, SpansDrawWhatTheWholeRoadDraws) {
    for (const std::string& road : {std::string("TTBBPTTTTPBTPPPPPPPT"), std::string("BPBPBBT"), std::string("T")}) {
        SCOPED_TRACE(road);
        const std::string winLose(road.size(), 'W');
        RoadLayout layout;
        layout.Follow(road);
        RecordingCanvas whole(2000, 1000);
        // DrawBeads does not clear the canvas, so the pieces below add up instead of each dropping
        // the one before.
        DrawBeads(whole, road, winLose, 25, 2, true, RoadPalette{});
        RecordingCanvas pieces(2000, 1000);
        // A span includes both of its end columns, so steps of 2 meet without overlap, and the
        // last span may reach past the final column, as with the five columns of BPBPBBT. The test
        // for column 0 gives the road T, which has no bead, one span too.
        for (int column = 0; column == 0 || column < layout.Columns(); column += 2)
            DrawBeads(pieces, road, winLose, 25, 2, true, RoadPalette{}, layout.Span(column, column + 1));
        EXPECT_EQ(pieces.Ops(), whole.Ops());
    }
    RoadLayout empty;
    // With no road the span ends at 0, so it takes in no hands.
    EXPECT_EQ(empty.Span(0, 3).to, 0u);
}

}  // namespace
}  // namespace drevanto
