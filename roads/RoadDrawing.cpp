#include "RoadDrawing.h"

#include <algorithm>
#include <cstddef>

namespace drevanto {

namespace {

// Walks the road the way it is laid out on the board: every change of result
// opens the next column, equal results go down the column, and ties leave a
// mark in the cell of the last bead (the cell above column 0 before any bead).
// onBead(position, result, x, y) runs for each bead, onTie(i, x, y) for the
// first three ties of each run; later ties of a run are only counted.
template <typename OnBead, typename OnTie>
void WalkRoad(std::string_view road, int pitch, OnBead&& onBead, OnTie&& onTie) {
    int x = 0;
    int y = -pitch;
    int last = -1;  // previous result as 0..255, -1 before the first
    int ties = 0;
    for (std::size_t j = 0; j < road.size(); ++j) {
        const char ch = road[j];
        if (ch == 'T') {
            if (ties < 4) ++ties;  // saturates: only "is it one of the first three" matters
            if (ties <= 3) onTie(ties, x, y);
            continue;
        }
        const int c = static_cast<unsigned char>(ch);
        if (c != last) {
            if (last != -1) {
                x += pitch;
                y = -pitch;
            }
            last = c;
        }
        y += pitch;
        onBead(j, ch, x, y);
        ties = 0;
    }
}

// The smallest size reached from current in whole steps that is at least
// needed; never less than current.
int GrownSize(int current, long long needed, int step) {
    if (current >= needed) return current;
    const long long steps = (needed - current + step - 1) / step;
    return static_cast<int>(current + steps * step);
}

// The rounded products of one cell size, worked out once per drawing.
struct CellGeometry {
    int ringInset;  // a: the ring's box starts this far into the cell
    int ringOuter;  // b: and ends here
    int ringPen;
    int discPen;
    int tiePen;
    int tieFromX;
    int tieToX;
    int tieY[5];  // tieY[i]: rounded 0.2 * i * s, i = 0..4

    explicit CellGeometry(int s)
        : ringInset(RoundHalfEven(5LL * s, 100)),
          ringOuter(RoundHalfEven(95LL * s, 100)),
          ringPen(RoundHalfEven(s, 5)),
          discPen(RoundHalfEven(s, 10)),
          tiePen(RoundHalfEven(s, 8)),
          tieFromX(RoundHalfEven(15LL * s, 100)),
          tieToX(RoundHalfEven(85LL * s, 100)),
          tieY{} {
        for (int i = 0; i < 5; ++i) tieY[i] = RoundHalfEven(2LL * i * s, 10);
    }
};

// A main-road ring takes the shade of its result picked by the hand's mark.
// A hand without a mark (the marks run short) gets the plain colour.
Color RingColor(char result, std::size_t position, std::string_view winLose, const RoadPalette& palette) {
    const char mark = position < winLose.size() ? winLose[position] : '\0';
    if (result == 'B') {
        if (mark == 'W') return palette.BankerWin;
        if (mark == 'L') return palette.BankerLose;
        return palette.Banker;
    }
    if (mark == 'W') return palette.PlayerWin;
    if (mark == 'L') return palette.PlayerLose;
    return palette.Player;
}

}  // namespace

void CleanImage(Canvas& canvas, int cellSize, int cellGap, bool useGrid) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    canvas.SetBrushColor(kWhite);
    canvas.SetPenColor(kWhite);
    canvas.Rectangle(0, 0, width, height);
    if (!useGrid) return;

    canvas.SetPenColor(kSilver);
    const int savedPenWidth = canvas.PenWidth();
    canvas.SetPenWidth(1);
    // Each line runs through the second pixel of a gap (gap 2), or right
    // after the cell when there is no gap. A pitch of zero or less would
    // never advance, so such a grid is left out.
    const long long pitch = static_cast<long long>(cellSize) + cellGap;
    if (pitch > 0) {
        const long long first = cellSize + RoundHalfEven(cellGap, 2);
        for (long long y = first; y <= height; y += pitch)
            canvas.Line(0, static_cast<int>(y), width, static_cast<int>(y));
        for (long long x = first; x <= width; x += pitch)
            canvas.Line(static_cast<int>(x), 0, static_cast<int>(x), height);
    }
    canvas.SetPenWidth(savedPenWidth);
}

RoadExtent MeasureRoad(std::string_view road, int cellSize, int cellGap) {
    RoadExtent extent;
    WalkRoad(
        road, cellSize + cellGap,
        [&](std::size_t, char, int x, int y) {
            extent.maxX = extent.last.present ? std::max(extent.maxX, x) : x;
            extent.maxY = extent.last.present ? std::max(extent.maxY, y) : y;
            extent.last = BeadCell{true, x, y};
        },
        [](int, int, int) {});
    return extent;
}

PictureSize FittedSize(PictureSize current, const RoadExtent& extent, int cellSize) {
    if (cellSize <= 0 || !extent.last.present) return current;
    return PictureSize{GrownSize(current.width, static_cast<long long>(extent.maxX) + cellSize, cellSize),
                       GrownSize(current.height, static_cast<long long>(extent.maxY) + cellSize, cellSize)};
}

void GrowToFit(StatefulCanvas& canvas, std::string_view road, int cellSize, int cellGap) {
    if (cellSize <= 0) return;
    const PictureSize size =
        FittedSize({canvas.Width(), canvas.Height()}, MeasureRoad(road, cellSize, cellGap), cellSize);
    canvas.Resize(size.width, size.height);
}

BeadCell LastBead(std::string_view road, int cellSize, int cellGap) {
    return MeasureRoad(road, cellSize, cellGap).last;
}

void DrawGameResult(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize,
                    int cellGap, bool mainRoad, const RoadStyle& style) {
    CleanImage(canvas, cellSize, cellGap, style.useGrid);
    DrawBeads(canvas, road, winLose, cellSize, cellGap, mainRoad, style.palette);
}

void DrawBeads(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize, int cellGap,
               bool mainRoad, const RoadPalette& palette) {
    const CellGeometry cell(cellSize);
    auto drawRing = [&](std::size_t j, char c, int x, int y) {
        canvas.SetPenColor(RingColor(c, j, winLose, palette));
        canvas.SetPenWidth(cell.ringPen);
        canvas.SetBrushColor(kWhite);
        canvas.Ellipse(x + cell.ringInset, y + cell.ringInset, x + cell.ringOuter, y + cell.ringOuter);
    };
    auto drawDisc = [&](std::size_t, char c, int x, int y) {
        const Color color = c == 'B' ? palette.Banker : palette.Player;
        canvas.SetPenColor(color);
        canvas.SetBrushColor(color);
        canvas.SetPenWidth(cell.discPen);
        canvas.Ellipse(x, y, x + cellSize, y + cellSize);
    };
    // Tie marks are short rising strokes, each a fifth of a cell below the
    // one before; the brush is not used by a line and stays as it is.
    auto drawTie = [&](int i, int x, int y) {
        canvas.SetPenColor(kBlack);
        canvas.SetPenWidth(cell.tiePen);
        canvas.Line(x + cell.tieFromX, y + cell.tieY[i + 1], x + cell.tieToX, y + cell.tieY[i]);
    };

    if (mainRoad)
        WalkRoad(road, cellSize + cellGap, drawRing, drawTie);
    else
        WalkRoad(road, cellSize + cellGap, drawDisc, drawTie);
}

}  // namespace drevanto
