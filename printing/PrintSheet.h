#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "Printer.h"
#include "SheetGeometry.h"

namespace drevanto {

// The printed road sheet: the main road as rings in a grid of Rows by Cols
// cells, continued on further pages, and on the first page the three derived
// roads as discs in half-size cells of a second grid below it. No text, fixed
// colours: red for Banker, blue for Player, black for tie slashes and grid
// lines. Coordinates are printer units from the printable area's top-left
// corner.

// Rules one grid of Rows by Cols cells whose top-left corner is (Left, Top),
// in black lines 3 units wide. The pen colour is put back afterwards; the pen
// width stays 3 and the brush white.
void PrintSquares(Printer& printer, int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight);

// Draws a derived road (kBankerCode red, any other entry blue) as discs in half-size
// cells whose origin is (Left, Top), its first entry in half-column Column.
// A run fills Rows half-rows, then goes on along the bottom half-row. On
// return Column holds the half-column of the last disc drawn (unchanged if
// none was), or 2 x Cols if the road was cut off at the grid's right edge.
void PrintOthersRoad(Printer& printer, int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight,
                     std::string_view Road, int& Column);

// Rules the upper grid at Top and the lower grid below it, then draws the main
// road in the upper grid: a ring per Banker or Player outcome, a new column at
// each change, runs longer than Rows going on along the bottom row, and up to
// five slashes for the ties on the latest ring. Where a column past the last
// is needed the page is ended and the next one gets both grids again. A hand
// with a pair mark (Marks[j] for hand j) gets the main road's pair dots.
void PrintMainRoad(Printer& printer, int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight,
                   std::string_view MainRoad, std::string_view Marks = {});

// The first half-column of the cockroach road: the smallest of Cols, Cols + 2,
// ... that lies at least four half-columns beyond largestColumn, the furthest
// half-column the big eye and small roads reached.
int CockroachStartColumn(int largestColumn, int Cols);

// The drawing of a whole sheet on a job already begun: the big eye, small and
// cockroach roads on the first page, then the grids and the main road.
void PrintRoads(Printer& printer, const SheetGeometry& geometry, std::string_view mainRoad,
                std::string_view bigEye, std::string_view small, std::string_view cockroach,
                std::string_view marks = {});

// One print job around a drawing: sets the title and landscape orientation,
// begins the job, makes the brush solid, works out the page's geometry from
// the printable area, lets draw do the pages, and ends the job. If anything
// fails once the job is being begun, the job is abandoned (a failure of that
// too is dropped, the first error being the one that counts) and the error
// goes on to the caller.
void RunPrintJob(Printer& printer, const QString& title,
                 const std::function<void(const SheetGeometry&)>& draw);

// The whole printed sheet of a game, as one job titled title. The roads are
// copied first: what is printed is the game as it stood when the job began,
// even if it changes while pages are spooled.
void PrintRoadSheet(Printer& printer, const QString& title, std::string_view mainRoad,
                    std::string_view bigEye, std::string_view small, std::string_view cockroach,
                    std::string_view marks = {});

}  // namespace drevanto
