#pragma once

#include <string_view>

#include "Canvas.h"
#include "Color.h"

namespace drevanto {

// Nearest integer to numerator / denominator, halves to the even neighbour;
// the road geometry's products (0.15 * s and the like) are exact decimals, so
// they are computed as integer fractions through this.
int RoundHalfEven(long long numerator, long long denominator);

// What a road drawing needs: whether grid lines are drawn, the bead colours,
// and (main road only) the win/lose marks that pick each bead's colour.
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

// Grows the canvas (width and height, by whole cell sizes, never shrinking)
// until every bead of the road lies wholly inside it.
void GrowToFit(Canvas& canvas, std::string_view road, int cellSize, int cellGap);

// Where the newest bead of the road is drawn.
BeadCell LastBead(std::string_view road, int cellSize, int cellGap);

// Clears the canvas and draws the whole road: grows the canvas to fit, cleans
// it, then draws beads and tie marks. With mainRoad set the beads are rings
// coloured by result and win/lose mark; otherwise solid discs in the Banker or
// Player colour. A win/lose string shorter than the road never is read past its
// end: such a bead takes the plain Banker or Player colour.
void DrawGameResult(Canvas& canvas, std::string_view road, std::string_view winLose, int cellSize,
                    int cellGap, bool mainRoad, const RoadStyle& style);

}  // namespace drevanto
