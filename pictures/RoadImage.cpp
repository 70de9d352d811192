#include "RoadImage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "PainterCanvas.h"

namespace drevanto {

RoadImage::RoadImage(int width, int height, QWidget* parent)
    : QAbstractScrollArea(parent), picture_(width, height), plain_(width, height), boardWidth_(width) {
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateScrollBars();
}

void RoadImage::SetRoad(const std::string& road, const std::string* winLose) {
    road_ = &road;
    winLose_ = winLose;
    layout_.Forget();
}

void RoadImage::Draw(int cellSize, int cellGap, bool mainRoad, const RoadStyle& style, bool tail) {
    const bool following = !newest_.present || ShowsCell(newest_, newestSize_);
    layout_.Follow(*road_);
    // the plain picture grows whichever is shown, so that it is the same
    // whenever it is shown again
    RoadExtent extent = layout_.Extent(cellSize, cellGap);
    const ::drevanto::PictureSize plain = FittedSize({plain_.width(), plain_.height()}, extent, cellSize);
    plain_ = QSize(plain.width, plain.height);
    picture_ = plain_;
    if (tail) {
        extent = layout_.BoardExtent(cellSize, cellGap);
        const int height = kBoardRows * (cellSize + cellGap);
        boardWidth_ = FittedSize({boardWidth_, height}, extent, cellSize).width;
        picture_ = QSize(boardWidth_, height);
    }
    tail_ = tail;
    cellSize_ = cellSize;
    cellGap_ = cellGap;
    mainRoad_ = mainRoad;
    style_ = style;
    newest_ = extent.last;
    newestSize_ = cellSize;
    UpdateScrollBars();
    if (following && newest_.present) ScrollToShow(newest_);
    viewport()->update();
}

void RoadImage::DrawArea(Canvas& canvas, const PictureArea& area) const {
    CleanImage(canvas, cellSize_, cellGap_, style_.useGrid, area);
    const int pitch = cellSize_ + cellGap_;
    if (road_ == nullptr || pitch <= 0) return;
    // a bead's pen and a tie's stroke reach a little past their cell
    const int reach = cellSize_;
    const int first = (area.left - reach) / pitch - 1;
    const int last = (area.right + reach) / pitch + 1;
    DrawBeads(canvas, *road_, winLose_ ? std::string_view(*winLose_) : std::string_view(), cellSize_,
              cellGap_, mainRoad_, style_.palette,
              tail_ ? layout_.BoardSpan(first, last) : layout_.Span(first, last),
              marks_ ? std::string_view(*marks_) : std::string_view());
}

QImage RoadImage::Render(const QRect& area) const {
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    PainterCanvas canvas(painter, picture_.width(), picture_.height());
    DrawArea(canvas, PictureArea{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    return image;
}

void RoadImage::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect exposed = event->rect().translated(offset);
    // beyond the picture the box shows its own background
    painter.fillRect(event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
    const QRect inPicture = exposed & QRect(QPoint(0, 0), picture_);
    if (inPicture.isEmpty()) return;
    painter.translate(-offset);
    painter.setClipRect(inPicture);
    PainterCanvas canvas(painter, picture_.width(), picture_.height());
    DrawArea(canvas,
             PictureArea{inPicture.left(), inPicture.top(), inPicture.right() + 1, inPicture.bottom() + 1});
}

void RoadImage::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void RoadImage::scrollContentsBy(int, int) { viewport()->update(); }

void RoadImage::UpdateScrollBars() {
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, picture_.width() - view.width()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, picture_.height() - view.height()));
}

// Whether the view shows any part of the cell.
bool RoadImage::ShowsCell(const BeadCell& cell, int cellSize) const {
    const QRect view(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                     viewport()->size());
    return view.intersects(QRect(cell.x, cell.y, cellSize, cellSize));
}

// Scrolls as little as needed to show the cell's centre with a margin of
// half a cell and a gap around it, the way a scroll box shows a point.
void RoadImage::ScrollToShow(const BeadCell& cell) {
    const int half = cellSize_ / 2;
    const int margin = half + cellGap_ + 1;
    const auto show = [](QScrollBar* bar, int centre, int extent, int margin) {
        const int m = std::min(margin, extent / 2);
        if (centre - m < bar->value())
            bar->setValue(std::max(0, centre - m));
        else if (centre > bar->value() + extent - m)
            bar->setValue(std::min(centre - extent + m, bar->maximum()));
    };
    show(horizontalScrollBar(), cell.x + half, viewport()->width(), margin);
    show(verticalScrollBar(), cell.y + half, viewport()->height(), margin);
}

}  // namespace drevanto
