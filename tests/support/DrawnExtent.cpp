#include "DrawnExtent.h"

#include <algorithm>

#include "RecordingCanvas.h"

namespace drevanto {

RoadExtent DrawnExtent(std::string_view road, int cellSize, int cellGap) {
    RecordingCanvas canvas;
    // a derived road's beads are discs that fill their cells exactly
    DrawBeads(canvas, road, {}, cellSize, cellGap, false, RoadPalette{});
    RoadExtent extent;
    for (const CanvasOp& op : canvas.Ops()) {
        if (op.kind != CanvasOp::Kind::Ellipse) continue;
        extent.maxX = extent.last.present ? std::max(extent.maxX, op.x1) : op.x1;
        extent.maxY = extent.last.present ? std::max(extent.maxY, op.y1) : op.y1;
        extent.last = BeadCell{true, op.x1, op.y1};
    }
    return extent;
}

}  // namespace drevanto
