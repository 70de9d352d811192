#include "PainterCanvas.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdlib>

namespace drevanto {

namespace {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height)
    : StatefulCanvas(width, height), painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

// Pen width 0 is Qt's cosmetic one-pixel pen too; flat caps keep a line from
// painting past its end point.
void PainterCanvas::Apply() {
    QPen pen(ToQColor(PenColor()));
    pen.setWidth(std::max(0, PenWidth()));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(ToQColor(BrushColor()));
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(BrushColor()));
    Apply();
    painter_.setBrush(Qt::NoBrush);
    // The outline runs through the outermost pixels of the box.
    painter_.drawRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Apply();
    painter_.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
    Apply();
    // The flat cap ends the stroke where the end pixel begins, so that pixel
    // is left out.
    painter_.drawLine(QLineF(x1, y1, x2, y2));
}

void PainterCanvas::Replay(const CanvasOp& op) {
    SetPenColor(op.pen);
    SetPenWidth(op.penWidth);
    SetBrushColor(op.brush);
    switch (op.kind) {
        case CanvasOp::Kind::Rectangle:
            Rectangle(op.x1, op.y1, op.x2, op.y2);
            break;
        case CanvasOp::Kind::Ellipse:
            Ellipse(op.x1, op.y1, op.x2, op.y2);
            break;
        case CanvasOp::Kind::Line:
            Line(op.x1, op.y1, op.x2, op.y2);
            break;
    }
}

QRect OpBounds(const CanvasOp& op) {
    const int reach = std::abs(op.penWidth) / 2 + 2;
    const int left = std::min(op.x1, op.x2), right = std::max(op.x1, op.x2);
    const int top = std::min(op.y1, op.y2), bottom = std::max(op.y1, op.y2);
    return QRect(QPoint(left - reach, top - reach), QPoint(right + reach, bottom + reach));
}

void PaintOps(QPainter& painter, const std::vector<CanvasOp>& ops, const QRect& exposed) {
    painter.save();
    painter.setClipRect(exposed);
    PainterCanvas canvas(painter, exposed.right() + 1, exposed.bottom() + 1);
    for (const CanvasOp& op : ops)
        if (OpBounds(op).intersects(exposed)) canvas.Replay(op);
    painter.restore();
}

}  // namespace drevanto
