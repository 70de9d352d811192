#pragma once

#include <QRect>
#include <vector>

#include "RecordingCanvas.h"
#include "StatefulCanvas.h"

class QPainter;
class QImage;

namespace drevanto {

// The canvas on a QPainter: boxes cover X1 <= x < X2, lines leave out their end
// point, pen width 0 is one pixel, no antialiasing - the crisp pixels of a
// retained bitmap. The size is that of the surface the painter works on.
class PainterCanvas : public StatefulCanvas {
public:
    PainterCanvas(QPainter& painter, int width, int height);

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Line(int x1, int y1, int x2, int y2) override;

    // Draws one recorded operation with the pen and brush it was recorded with.
    void Replay(const CanvasOp& op);

private:
    void Apply();

    QPainter& painter_;
};

// The area an operation can paint, its pen included.
QRect OpBounds(const CanvasOp& op);

// Replays the operations that touch the exposed rectangle, in their order.
void PaintOps(QPainter& painter, const std::vector<CanvasOp>& ops, const QRect& exposed);

}  // namespace drevanto
