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
// A walk may also begin at the first bead of a later column: from is that
// bead's position and x that column's left edge.
template <typename OnBead, typename OnTie>
void WalkRoad(std::string_view road, int pitch, OnBead&& onBead, OnTie&& onTie, std::size_t from = 0,
              std::size_t to = std::string_view::npos, int x0 = 0) {
    int x = x0;
    int y = -pitch;
    int last = -1;  // previous result as 0..255, -1 before the first
    int ties = 0;
    to = std::min(to, road.size());
    for (std::size_t j = from; j < to; ++j) {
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

}  // namespace

Color MainRoadColor(char result, std::size_t position, std::string_view winLose, const RoadPalette& palette) {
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

void CleanImage(Canvas& canvas, int cellSize, int cellGap, bool useGrid) {
    CleanImage(canvas, cellSize, cellGap, useGrid, PictureArea{0, 0, canvas.Width(), canvas.Height()});
}

void CleanImage(Canvas& canvas, int cellSize, int cellGap, bool useGrid, const PictureArea& area) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    canvas.SetBrushColor(kWhite);
    canvas.SetPenColor(kWhite);
    canvas.Rectangle(area.left, area.top, area.right, area.bottom);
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
        // the first line at or after the area's start
        const auto from = [&](int start) {
            return start <= first ? first : first + (start - first + pitch - 1) / pitch * pitch;
        };
        const long long lastY = std::min<long long>(height, area.bottom);
        const long long lastX = std::min<long long>(width, area.right);
        for (long long y = from(area.top); y <= lastY; y += pitch)
            canvas.Line(area.left, static_cast<int>(y), area.right, static_cast<int>(y));
        for (long long x = from(area.left); x <= lastX; x += pitch)
            canvas.Line(static_cast<int>(x), area.top, static_cast<int>(x), area.bottom);
    }
    canvas.SetPenWidth(savedPenWidth);
}

PictureSize FittedSize(PictureSize current, const RoadExtent& extent, int cellSize) {
    if (cellSize <= 0 || !extent.last.present) return current;
    return PictureSize{GrownSize(current.width, static_cast<long long>(extent.maxX) + cellSize, cellSize),
                       GrownSize(current.height, static_cast<long long>(extent.maxY) + cellSize, cellSize)};
}

void DrawGameResult(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize,
                    int cellGap, bool mainRoad, const RoadStyle& style) {
    CleanImage(canvas, cellSize, cellGap, style.useGrid);
    DrawBeads(canvas, road, winLose, cellSize, cellGap, mainRoad, style.palette);
}

void DrawBeads(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize, int cellGap,
               bool mainRoad, const RoadPalette& palette) {
    DrawBeads(canvas, road, winLose, cellSize, cellGap, mainRoad, palette, RoadSpan{});
}

void DrawPairDots(Canvas& canvas, int x, int y, int cellSize, HandMarks marks, const RoadPalette& palette) {
    DrawPairDots(canvas, x, y, cellSize, cellSize, marks, palette);
}

void DrawPairDots(Canvas& canvas, int x, int y, int cellWidth, int cellHeight, HandMarks marks,
                  const RoadPalette& palette) {
    if ((marks & (kBankerPair | kPlayerPair)) == 0) return;
    const int dot = std::max(3, std::min(cellWidth, cellHeight) / 4);
    canvas.SetPenWidth(0);
    if (marks & kBankerPair) {
        canvas.SetPenColor(palette.Banker);
        canvas.SetBrushColor(palette.Banker);
        canvas.Ellipse(x, y, x + dot, y + dot);
    }
    if (marks & kPlayerPair) {
        canvas.SetPenColor(palette.Player);
        canvas.SetBrushColor(palette.Player);
        canvas.Ellipse(x + cellWidth - dot, y + cellHeight - dot, x + cellWidth, y + cellHeight);
    }
}

void DrawBeads(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize, int cellGap,
               bool mainRoad, const RoadPalette& palette, const RoadSpan& span, std::string_view marks) {
    const CellGeometry cell(cellSize);
    auto drawRing = [&](std::size_t j, char c, int x, int y) {
        canvas.SetPenColor(MainRoadColor(c, j, winLose, palette));
        canvas.SetPenWidth(cell.ringPen);
        canvas.SetBrushColor(kWhite);
        canvas.Ellipse(x + cell.ringInset, y + cell.ringInset, x + cell.ringOuter, y + cell.ringOuter);
        if (j < marks.size()) DrawPairDots(canvas, x, y, cellSize, static_cast<HandMarks>(marks[j]), palette);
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

    const int pitch = cellSize + cellGap;
    const int x0 = span.firstColumn * pitch;
    if (mainRoad)
        WalkRoad(road, pitch, drawRing, drawTie, span.from, span.to, x0);
    else
        WalkRoad(road, pitch, drawDisc, drawTie, span.from, span.to, x0);
}

}  // namespace drevanto

namespace drevanto {

void RoadLayout::Forget() {
    starts_.clear();
    lengths_.clear();
    laidOut_ = 0;
    longest_ = 0;
}

void RoadLayout::Follow(std::string_view road) {
    if (road.size() < laidOut_) {
        // hands were taken away: the columns that began in them go, and the
        // newest column left is counted again
        while (!starts_.empty() && starts_.back() >= road.size()) {
            starts_.pop_back();
            lengths_.pop_back();
        }
        laidOut_ = starts_.empty() ? 0 : starts_.back();
        if (!lengths_.empty()) lengths_.back() = 0;
        longest_ = lengths_.empty() ? 0 : *std::max_element(lengths_.begin(), lengths_.end());
    }
    for (std::size_t i = laidOut_; i < road.size(); ++i) {
        const char c = road[i];
        if (c == 'T') continue;
        if (starts_.empty() || c != road[starts_.back()]) {
            starts_.push_back(std::uint32_t(i));
            lengths_.push_back(0);
        }
        longest_ = std::max(longest_, ++lengths_.back());
    }
    laidOut_ = road.size();
}

RoadExtent RoadLayout::Extent(int cellSize, int cellGap) const {
    RoadExtent extent;
    if (starts_.empty()) return extent;
    const int pitch = cellSize + cellGap;
    extent.maxX = (Columns() - 1) * pitch;
    extent.maxY = int(longest_ - 1) * pitch;
    extent.last = BeadCell{true, extent.maxX, int(lengths_.back() - 1) * pitch};
    return extent;
}

RoadSpan RoadLayout::Span(int firstColumn, int lastColumn) const {
    RoadSpan span;
    if (starts_.empty()) {
        span.to = firstColumn <= 0 ? laidOut_ : 0;  // ties alone mark the cell above column 0
        return span;
    }
    if (lastColumn < 0 || firstColumn >= Columns()) {
        span.to = 0;
        return span;
    }
    firstColumn = std::max(firstColumn, 0);
    // column 0 is walked from the very start: ties before the first bead
    // leave their marks above it
    span.from = firstColumn == 0 ? 0 : starts_[std::size_t(firstColumn)];
    span.to = lastColumn + 1 < Columns() ? starts_[std::size_t(lastColumn + 1)] : laidOut_;
    span.firstColumn = firstColumn;
    return span;
}

}  // namespace drevanto
