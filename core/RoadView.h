#pragma once

namespace drevanto {

// Drawing parameters of one road: bead diameter and cell pitch, and the pixels
// left between cells.
struct RoadView {
    int CellSize = 0;
    int CellGap = 0;
};

}  // namespace drevanto
