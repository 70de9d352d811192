#include "PrintSheet.h"

#include <algorithm>
#include <string>

#include "BoardWalk.h"
#include "RoadDrawing.h"

namespace drevanto {

namespace {

constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
constexpr int kGridPenWidth = 3;
// Ties after the fifth on one ring leave no further mark.
constexpr int kMostSlashes = 5;

Color ColorOf(char result) { return result == kBankerCode ? kRed : kBlue; }

void PrintRing(Canvas& canvas, int x, int y, int CellWidth, int CellHeight, char result) {
    canvas.SetPenColor(ColorOf(result));
    canvas.SetBrushColor(kWhite);
    canvas.SetPenWidth(RingPenWidth(CellHeight));
    const SheetBox box = RingBox(x, y, CellWidth, CellHeight);
    canvas.Ellipse(box.x1, box.y1, box.x2, box.y2);
}

void PrintTieSlash(Canvas& canvas, int x, int y, int CellWidth, int CellHeight, int t) {
    canvas.SetPenColor(kBlack);
    canvas.SetPenWidth(FinePenWidth(CellHeight));
    const SheetBox slash = TieSlash(x, y, CellWidth, CellHeight, t);
    canvas.Line(slash.x1, slash.y1, slash.x2, slash.y2);
}

void PrintDisc(Canvas& canvas, int x, int y, int CellWidth, int CellHeight, char entry) {
    canvas.SetPenColor(ColorOf(entry));
    canvas.SetBrushColor(ColorOf(entry));
    canvas.SetPenWidth(FinePenWidth(CellHeight));
    const SheetBox box = DiscBox(x, y, CellWidth, CellHeight);
    canvas.Ellipse(box.x1, box.y1, box.x2, box.y2);
}

}  // namespace

void PrintSquares(Printer& printer, int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight) {
    Canvas& canvas = printer.Canvas();
    canvas.SetPenWidth(kGridPenWidth);
    const Color remembered = canvas.PenColor();
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    const int right = Left + Cols * CellWidth;
    const int bottom = Top + Rows * CellHeight;
    for (int k = 0; k <= Rows; ++k) canvas.Line(Left, Top + k * CellHeight, right, Top + k * CellHeight);
    for (int k = 0; k <= Cols; ++k) canvas.Line(Left + k * CellWidth, Top, Left + k * CellWidth, bottom);
    canvas.SetPenColor(remembered);
}

// Both roads are laid out by the board's own walk: a run goes down Rows
// cells and then along the bottom row, and the next run begins right of the
// last bead, so that runs never meet on paper.
void PrintOthersRoad(Printer& printer, int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight,
                     std::string_view Road, int& Column) {
    const int end = 2 * Cols;
    if (Column >= end) return;
    BoardWalk walk(Rows, NextRun::AfterLastBead, Column);
    bool started = false;
    char previous = 0;
    for (const char entry : Road) {
        if (!started || entry != previous) {
            walk.BeginRun();
            previous = entry;
            started = true;
        }
        const BoardCell cell = walk.AddBead();
        if (cell.column >= end) {
            Column = end;
            return;
        }
        Column = cell.column;
        const int x = Left + HalfStep(cell.column, CellWidth);
        const int y = Top + HalfStep(cell.row, CellHeight);
        PrintDisc(printer.Canvas(), x, y, CellWidth, CellHeight, entry);
    }
}

void PrintMainRoad(Printer& printer, int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight,
                   std::string_view MainRoad, std::string_view Marks) {
    const int lowerTop = Top + LowerGridOffset(Rows, CellHeight);
    const auto ruleGrids = [&] {
        PrintSquares(printer, Top, Left, Cols, Rows, CellWidth, CellHeight);
        PrintSquares(printer, lowerTop, Left, Cols, Rows, CellWidth, CellHeight);
    };

    ruleGrids();
    BoardWalk walk(Rows, NextRun::AfterLastBead);
    int page = 0;
    bool started = false;
    char previous = 0;
    int t = 0;
    // Ties before the first ring mark the cell just above the grid's first one.
    int x = Left;
    int y = Top - CellHeight;
    for (std::size_t j = 0; j < MainRoad.size(); ++j) {
        const char ch = MainRoad[j];
        if (ch == kTieCode) {
            if (t <= kMostSlashes) ++t;
            if (t <= kMostSlashes) PrintTieSlash(printer.Canvas(), x, y, CellWidth, CellHeight, t);
            continue;
        }
        if (!started || ch != previous) {
            walk.BeginRun();
            previous = ch;
            started = true;
        }
        const BoardCell cell = walk.AddBead();
        // Past the last column the road goes on in column 0 of a fresh page.
        while (cell.column >= (page + 1) * Cols) {
            printer.NewPage();
            ruleGrids();
            ++page;
        }
        x = Left + (cell.column - page * Cols) * CellWidth;
        y = Top + cell.row * CellHeight;
        PrintRing(printer.Canvas(), x, y, CellWidth, CellHeight, ch);
        if (j < Marks.size())
            DrawPairDots(printer.Canvas(), x, y, CellWidth, CellHeight, static_cast<HandMarks>(Marks[j]),
                         RoadPalette());
        t = 0;
    }
}

int CockroachStartColumn(int largestColumn, int Cols) {
    int column = Cols;
    while (column - largestColumn <= 3) column += 2;
    return column;
}

void PrintRoads(Printer& printer, const SheetGeometry& g, std::string_view mainRoad, std::string_view bigEye,
                std::string_view small, std::string_view cockroach, std::string_view marks) {
    int column = 0;
    PrintOthersRoad(printer, g.D, g.Left, kSheetCols, kSheetRows, g.W, g.H, bigEye, column);
    int largest = column;
    column = 0;
    PrintOthersRoad(printer, g.SmallTop, g.Left, kSheetCols, kSheetRows, g.W, g.H, small, column);
    largest = std::max(largest, column);
    // The small road counts too, though it lies in the other half.
    column = CockroachStartColumn(largest, kSheetCols);
    PrintOthersRoad(printer, g.D, g.Left, kSheetCols, kSheetRows, g.W, g.H, cockroach, column);
    PrintMainRoad(printer, g.T, g.Left, kSheetCols, kSheetRows, g.W, g.H, mainRoad, marks);
}

void RunPrintJob(Printer& printer, const QString& title,
                 const std::function<void(const SheetGeometry&)>& draw) {
    printer.SetTitle(title);
    printer.SetOrientationLandscape();
    try {
        printer.BeginDoc();
        printer.SetBrushSolid();
        const int pageWidth = printer.PageWidth();
        const int pageHeight = printer.PageHeight();
        draw(ComputeSheetGeometry(pageWidth, pageHeight));
        printer.EndDoc();
    } catch (...) {
        // A job that failed half way is abandoned, not left open or sent
        // incomplete; the error that ended it is the one reported.
        try {
            printer.Abort();
        } catch (...) {
        }
        throw;
    }
}

void PrintRoadSheet(Printer& printer, const QString& title, std::string_view mainRoad,
                    std::string_view bigEye, std::string_view small, std::string_view cockroach,
                    std::string_view marks) {
    const std::string mainCopy(mainRoad), bigEyeCopy(bigEye), smallCopy(small), cockroachCopy(cockroach),
        marksCopy(marks);
    RunPrintJob(printer, title, [&](const SheetGeometry& geometry) {
        PrintRoads(printer, geometry, mainCopy, bigEyeCopy, smallCopy, cockroachCopy, marksCopy);
    });
}

}  // namespace drevanto
