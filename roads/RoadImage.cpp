#include "RoadImage.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "PainterCanvas.h"

namespace drevanto {

RoadImage::RoadImage(int width, int height, QWidget* parent) : QWidget(parent), canvas_(width, height) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // An image fresh from its layout is white.
    canvas_.SetPenColor(kWhite);
    canvas_.SetBrushColor(kWhite);
    canvas_.Rectangle(0, 0, width, height);
    canvas_.SetPenColor(kBlack);
    canvas_.SetPenWidth(1);
    setFixedSize(width, height);
}

void RoadImage::Drawn(const BeadCell& newest, int cellSize) {
    newest_ = newest;
    newestSize_ = cellSize;
    const QSize size(canvas_.Width(), canvas_.Height());
    if (size != this->size()) setFixedSize(size);
    update();
}

QImage RoadImage::Render(const QRect& area) const {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    PaintOps(painter, canvas_.Ops(), area);
    return image;
}

void RoadImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    PaintOps(painter, canvas_.Ops(), event->rect());
}

}  // namespace drevanto
