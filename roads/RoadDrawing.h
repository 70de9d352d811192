#pragma once

#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "BoardWalk.h"
#include "Canvas.h"
#include "Color.h"
#include "Outcome.h"
#include "Rounding.h"

namespace drevanto {

// What a road drawing needs: whether grid lines are drawn and the bead colours.
struct RoadStyle {
    bool useGrid = true;
    RoadPalette palette;
};

// The cell of the newest bead, if the road has one.
struct BeadCell {
    bool present = false;
    int x = 0;
    int y = 0;
};

// A part of a picture: left and top included, right and bottom not.
struct PictureArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The colour the main road gives a Banker or Player hand: the shade of its
// result picked by the hand's win/lose mark, or the plain colour for a hand
// without a mark (the marks run short). The bead plate colours its beads
// the same way.
Color MainRoadColor(char result, std::size_t position, std::string_view winLose, const RoadPalette& palette);

// Clears the whole canvas to white and, with grid lines on, draws the silver
// grid for cell size s and gap g; or the same within one area of it.
void CleanImage(Canvas& canvas, int cellSize, int cellGap, bool useGrid);
void CleanImage(Canvas& canvas, int cellSize, int cellGap, bool useGrid, const PictureArea& area);

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// Where a road's beads lie: the furthest bead cell each way, and the newest.
struct RoadExtent {
    int maxX = 0;
    int maxY = 0;
    BeadCell last;
};

// The size a picture of the given size grows to (width and height, by whole
// cell sizes, never shrinking) so that every bead lies wholly inside it.
PictureSize FittedSize(PictureSize current, const RoadExtent& extent, int cellSize);

// Clears the canvas and draws the whole road: cleans it, then draws beads and
// tie marks (the picture is grown to fit first, see FittedSize). With
// mainRoad set the beads are rings coloured by result and win/lose mark; otherwise solid discs in the Banker or
// Player colour. A win/lose string shorter than the road never is read past its
// end: such a bead takes the plain Banker or Player colour.
void DrawGameResult(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize,
                    int cellGap, bool mainRoad, const RoadStyle& style);

// A stretch of a road that begins with a column: the positions from and to,
// and the column the first bead lies in; on a board of six rows, also the
// walk as it stood before the stretch and the last column drawn (beads
// outside firstColumn to lastColumn are left out).
struct RoadSpan {
    std::size_t from = 0;
    std::size_t to = std::string_view::npos;
    int firstColumn = 0;
    int lastColumn = INT_MAX;
    bool board = false;
    BoardWalk walk;
};

// The beads and tie marks alone, on a canvas already cleaned: the whole road,
// or the columns of one stretch of it.
void DrawBeads(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize, int cellGap,
               bool mainRoad, const RoadPalette& palette);
//
// On the main road a hand's pair marks (marks[j] for hand j, none past its
// end) are small dots drawn over its ring: a Banker pair in the Banker colour
// at the cell's upper left, a Player pair in the Player colour at its lower
// right, a quarter of the cell across (3 pixels at least); a natural is the
// gold diamond of DrawNaturalMark at its upper right. A hand without marks is
// drawn as it always was.
void DrawBeads(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize, int cellGap,
               bool mainRoad, const RoadPalette& palette, const RoadSpan& span, std::string_view marks = {});

// The natural's mark of a main-road bead in the cell at (x, y): a small gold
// diamond at the cell's upper right, in the square the pair dots take at the
// other corners, so that it scales with them and never meets them.
void DrawNaturalMark(Canvas& canvas, int x, int y, int cellSize);

// The pair dots of one bead in the cell at (x, y), of any size; a printed
// cell may be wider than it is high.
void DrawPairDots(Canvas& canvas, int x, int y, int cellSize, HandMarks marks, const RoadPalette& palette);
void DrawPairDots(Canvas& canvas, int x, int y, int cellWidth, int cellHeight, HandMarks marks,
                  const RoadPalette& palette);

// Where the columns of a road begin and how long they are, kept up to date
// as the road grows or shrinks at its end, so that a picture can measure the
// road and draw any part of it without walking the whole road.
class RoadLayout {
public:
    // Brings the layout up to the road, which may differ from the road laid
    // out before only by hands added or taken away at its end.
    void Follow(std::string_view road);
    // The road was replaced as a whole: the next Follow lays it out anew.
    void Forget();
    // The layout of a whole road.
    static RoadLayout Of(std::string_view road) {
        RoadLayout layout;
        layout.Follow(road);
        return layout;
    }

    int Columns() const { return static_cast<int>(starts_.size()); }
    // Where the beads of the road laid out lie.
    RoadExtent Extent(int cellSize, int cellGap) const;
    // The stretch of the road that holds the columns first to last.
    RoadSpan Span(int firstColumn, int lastColumn) const;

    // The same road on a board of six rows with the dragon's tail (see
    // BoardWalk), laid out beside the plain one as the road grows or
    // shrinks: where its beads lie, and the stretch of the road whose beads
    // fill the board's columns first to last (a tail may come from a run
    // that began far to the left).
    RoadExtent BoardExtent(int cellSize, int cellGap) const;
    RoadSpan BoardSpan(int firstColumn, int lastColumn) const;

private:
    // The board's walk is kept as it stood before every kKeptEvery-th run,
    // so that a stretch or a shortened road is walked again from there.
    static constexpr int kKeptEvery = 256;
    void RewalkLastRun();

    std::vector<std::uint32_t> starts_;   // the position of each column's first bead
    std::vector<std::uint32_t> lengths_;  // the beads of each column
    std::size_t laidOut_ = 0;             // how much of the road is laid out
    std::uint32_t longest_ = 0;
    BoardWalk board_ = BoardWalk(kBoardRows, NextRun::BesideLastStart);
    std::vector<BoardWalk> kept_;  // kept_[k]: the board before run k * kKeptEvery
};

}  // namespace drevanto
