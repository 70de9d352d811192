#pragma once

#include <string_view>

#include "Canvas.h"
#include "StatefulCanvas.h"
#include "Color.h"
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

// Clears the whole canvas to white and, with grid lines on, draws the silver
// grid for cell size s and gap g.
void CleanImage(Canvas& canvas, int cellSize, int cellGap, bool useGrid);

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
RoadExtent MeasureRoad(std::string_view road, int cellSize, int cellGap);

// The size a picture of the given size grows to (width and height, by whole
// cell sizes, never shrinking) so that every bead lies wholly inside it.
PictureSize FittedSize(PictureSize current, const RoadExtent& extent, int cellSize);

// Grows a picture's canvas to FittedSize.
void GrowToFit(StatefulCanvas& canvas, std::string_view road, int cellSize, int cellGap);

// Where the newest bead of the road is drawn.
BeadCell LastBead(std::string_view road, int cellSize, int cellGap);

// Clears the canvas and draws the whole road: cleans it, then draws beads and
// tie marks (a picture grows to fit first, see GrowToFit). With mainRoad set the beads are rings
// coloured by result and win/lose mark; otherwise solid discs in the Banker or
// Player colour. A win/lose string shorter than the road never is read past its
// end: such a bead takes the plain Banker or Player colour.
void DrawGameResult(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize,
                    int cellGap, bool mainRoad, const RoadStyle& style);

// The beads and tie marks alone, on a canvas already cleaned.
void DrawBeads(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize, int cellGap,
               bool mainRoad, const RoadPalette& palette);

}  // namespace drevanto
