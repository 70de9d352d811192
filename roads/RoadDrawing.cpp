#include "RoadDrawing.h"

#include <algorithm>
#include <cstddef>

namespace drevanto {

namespace {

// Walks the road the way it is laid out on the board: every change of result
// begins the next run, equal results follow it (down one column without a
// limit of rows; on a board of six rows down and then along the dragon's
// tail), and ties leave a mark in the cell of the last bead (the cell above
// the first column before any bead). onBead(position, result, x, y) runs for
// each bead, onTie(i, x, y) for the first three ties of each run; later ties
// of a run are only counted. A walk may also begin at the first bead of a
// later run (span.from), the walk standing as it did before that run; only
// the beads and marks in the span's columns are drawn.
template <typename OnBead, typename OnTie>
void WalkRoad(std::string_view road, int pitch, const RoadSpan& span, OnBead&& onBead, OnTie&& onTie) {
    BoardWalk walk =
        span.board ? span.walk : BoardWalk(BoardWalk::kUnlimited, NextRun::AfterLastBead, span.firstColumn);
    const auto shown = [&](const BoardCell& cell) {
        return cell.column >= span.firstColumn && cell.column <= span.lastColumn;
    };
    BoardCell cell = walk.Last();
    int last = -1;  // previous result as 0..255, -1 before the first
    int ties = 0;
    const std::size_t to = std::min(span.to, road.size());
    for (std::size_t j = span.from; j < to; ++j) {
        const char ch = road[j];
        if (ch == kTieCode) {
            if (ties < 4) ++ties;  // saturates: only "is it one of the first three" matters
            if (ties <= 3 && shown(cell)) onTie(ties, cell.column * pitch, cell.row * pitch);
            continue;
        }
        const int c = static_cast<unsigned char>(ch);
        if (c != last) {
            walk.BeginRun();
            last = c;
            // every later bead lies at or right of its run's first column
            if (walk.RunStart() > span.lastColumn) break;
        }
        cell = walk.AddBead();
        if (shown(cell)) onBead(j, ch, cell.column * pitch, cell.row * pitch);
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
    if (result == kBankerCode) {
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

void DrawNaturalMark(Canvas& canvas, int x, int y, int cellSize) {
    constexpr Color kGold = 0x00AAE6;     // RGB 230, 170, 0
    constexpr Color kOutline = 0x004060;  // RGB 96, 64, 0
    const int d = std::max(3, cellSize / 4);
    const int left = x + cellSize - d;
    canvas.SetPenWidth(0);
    // a row of pixels at a time, each as wide as the diamond is there, its
    // two ends in the outline's colour
    for (int i = 0; i < d; ++i) {
        const int half = std::min(i, d - 1 - i);  // how far the row reaches out from the middle
        const int from = left + (d - 1) / 2 - half, to = left + d / 2 + half;
        const int top = y + i;
        const bool edge = i == 0 || i == d - 1;
        canvas.SetPenColor(edge ? kOutline : kGold);
        canvas.Line(from, top, to + 1, top);
        if (!edge) {
            canvas.SetPenColor(kOutline);
            canvas.Line(from, top, from + 1, top);
            canvas.Line(to, top, to + 1, top);
        }
    }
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
        if (j >= marks.size()) return;
        const HandMarks hand = static_cast<HandMarks>(marks[j]);
        DrawPairDots(canvas, x, y, cellSize, hand, palette);
        if (hand & kNatural) DrawNaturalMark(canvas, x, y, cellSize);
    };
    auto drawDisc = [&](std::size_t, char c, int x, int y) {
        const Color color = c == kBankerCode ? palette.Banker : palette.Player;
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
    if (mainRoad)
        WalkRoad(road, pitch, span, drawRing, drawTie);
    else
        WalkRoad(road, pitch, span, drawDisc, drawTie);
}

}  // namespace drevanto

namespace drevanto {

void RoadLayout::Forget() {
    starts_.clear();
    lengths_.clear();
    laidOut_ = 0;
    longest_ = 0;
    board_ = BoardWalk(kBoardRows, NextRun::BesideLastStart);
    kept_.clear();
}

// The board walked again from the walk kept last before the newest run, up to
// that run's start: its beads are counted again from there.
void RoadLayout::RewalkLastRun() {
    const std::size_t newest = starts_.size() - 1;
    const std::size_t keptRun = newest / kKeptEvery;
    kept_.resize(keptRun + 1);
    board_ = kept_.back();
    for (std::size_t run = keptRun * kKeptEvery; run < newest; ++run) {
        board_.BeginRun();
        board_.AddBeads(int(lengths_[run]));
    }
    board_.BeginRun();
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
        if (starts_.empty()) {
            board_ = BoardWalk(kBoardRows, NextRun::BesideLastStart);
            kept_.clear();
        } else {
            RewalkLastRun();
        }
    }
    for (std::size_t i = laidOut_; i < road.size(); ++i) {
        const char c = road[i];
        if (c == kTieCode) continue;
        if (starts_.empty() || c != road[starts_.back()]) {
            if (starts_.size() % kKeptEvery == 0) kept_.push_back(board_);
            starts_.push_back(std::uint32_t(i));
            lengths_.push_back(0);
            board_.BeginRun();
        }
        longest_ = std::max(longest_, ++lengths_.back());
        board_.AddBead();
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

RoadExtent RoadLayout::BoardExtent(int cellSize, int cellGap) const {
    RoadExtent extent;
    if (starts_.empty()) return extent;
    const int pitch = cellSize + cellGap;
    const BoardCell last = board_.Last();
    extent.maxX = board_.FurthestColumn() * pitch;
    extent.maxY = board_.DeepestRow() * pitch;
    extent.last = BeadCell{true, last.column * pitch, last.row * pitch};
    return extent;
}

RoadSpan RoadLayout::BoardSpan(int firstColumn, int lastColumn) const {
    RoadSpan span;
    span.board = true;
    span.walk = BoardWalk(kBoardRows, NextRun::BesideLastStart);
    span.firstColumn = std::max(firstColumn, 0);
    span.lastColumn = lastColumn;
    span.to = laidOut_;
    if (starts_.empty() || lastColumn < 0) {
        // ties alone mark the cell above the first column
        if (!starts_.empty() || firstColumn > 0) span.to = 0;
        return span;
    }
    // The last walk kept whose runs all began left of the first column; a
    // tail that reaches the columns may come from a run before it, so the
    // walk goes back to the one kept before that run.
    const auto after =
        std::upper_bound(kept_.begin() + 1, kept_.end(), span.firstColumn,
                         [](int column, const BoardWalk& walk) { return column <= walk.RunStart(); });
    const std::size_t k = std::size_t(after - kept_.begin()) - 1;
    const std::size_t earliest = std::size_t(kept_[k].EarliestReaching(span.firstColumn));
    const std::size_t from = std::min(earliest, k * kKeptEvery) / kKeptEvery;
    span.walk = kept_[from];
    // the first run is walked from the very start: ties before its first bead
    // leave their marks above it
    span.from = from == 0 ? 0 : starts_[from * kKeptEvery];
    return span;
}

}  // namespace drevanto
