#pragma once

namespace drevanto {

// The fixed shape of a printed page: two grids of 6 rows by 42 columns; a
// derived road has half-size cells, 6 half-rows by 84 half-columns.
inline constexpr int kSheetRows = 6;
inline constexpr int kSheetCols = 42;

// Where the parts of a printed page lie, in printer units from the top-left
// corner of the printable area.
struct SheetGeometry {
    int W = 0;         // cell width
    int H = 0;         // cell height
    int Left = 0;      // left edge of both grids and of all four roads: one cell of margin
    int T = 0;         // top line of the upper grid (main road)
    int LowerTop = 0;  // top line of the lower grid (derived roads)
    int D = 0;         // origin of the big eye and cockroach roads
    int SmallTop = 0;  // origin of the small road, three cells below D

    bool operator==(const SheetGeometry&) const = default;
};

// A box for Ellipse, or the two ends of a line.
struct SheetBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SheetBox&) const = default;
};

// The page's layout from the printable area (landscape, read once the job
// has begun).
SheetGeometry ComputeSheetGeometry(int pageWidth, int pageHeight);

// The pieces of that layout. Every quotient and every operation on a
// fraction is done in the 80-bit extended format, rounded after each single
// step in the written order: on the half-way cases (H = 75, 95, W = 190,
// D for odd H) that decides which neighbour a coordinate rounds to.
int CellWidthOf(int pageWidth);                 // rnd(page width / 44)
int CellHeightOf(int pageHeight);               // rnd(page height x 29.7 / 21 / 44)
int UpperGridTop(int cellHeight);               // rnd(1.5 x H)
int LowerGridOffset(int rows, int cellHeight);  // rnd((rows + 0.8) x H)
int DerivedRoadTop(int rows, int cellHeight);   // rnd(rnd((rows + 0.8) x H) + 1.5 x H)
int HalfStep(int index, int cellSize);          // rnd(index x size / 2): a half-column or half-row edge
int RingPenWidth(int cellHeight);               // rnd(H / 6)
int FinePenWidth(int cellHeight);               // rnd(H / 12): tie slashes and discs

// The ring of a main-road cell, the tie slash number t (1 to 5, from its
// lower-left start to its upper-right end) and the disc of a derived-road
// half-cell, each for the cell whose top-left corner is (x, y).
SheetBox RingBox(int x, int y, int cellWidth, int cellHeight);
SheetBox TieSlash(int x, int y, int cellWidth, int cellHeight, int t);
SheetBox DiscBox(int x, int y, int cellWidth, int cellHeight);

}  // namespace drevanto
