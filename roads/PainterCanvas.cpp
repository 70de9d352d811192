#include "PainterCanvas.h"

#include "SystemColors.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace drevanto {

namespace {

QColor ToQColor(Color color) { return ResolveColor(color); }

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

}  // namespace drevanto
