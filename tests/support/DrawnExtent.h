#pragma once

#include <string_view>

#include "RoadDrawing.h"

namespace drevanto {

// Where a road's beads lie, found by drawing the whole road onto a recording
// canvas and reading back where its beads went: a measure that shares nothing
// with the layout a picture keeps.
RoadExtent DrawnExtent(std::string_view road, int cellSize, int cellGap);

}  // namespace drevanto
