#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <string>

#include "RoadDrawing.h"

namespace drevanto {

// A road picture in its scroll box. The picture has a size of its own that
// grows (never shrinks) to hold the whole road, however long; nothing of it
// is kept but the road's layout: whatever part is in view is painted from
// the road itself when it is exposed, so a picture costs the same whether
// the road holds ten hands or millions.
class RoadImage : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The picture's size before anything is drawn on it.
    RoadImage(int width, int height, QWidget* parent = nullptr);

    // The road (and, for the main road, the win/lose marks) the picture shows;
    // both must outlive it. Set once, before the first drawing.
    void SetRoad(const std::string& road, const std::string* winLose);
    // The hands' marks, drawn as pair dots (main road only).
    void SetMarks(const std::string* marks) { marks_ = marks; }
    // Brings the layout up to the road after hands were added or taken away
    // at its end; or takes the layout of a road that replaced it as a whole,
    // laid out beforehand (taking it cannot fail).
    void RoadChanged() { layout_.Follow(*road_); }
    void RoadReplaced(RoadLayout&& laidOut) noexcept { std::swap(layout_, laidOut); }
    // Lays the road out anew after it changed anywhere (a hand corrected).
    void RoadRewritten() {
        layout_.Forget();
        layout_.Follow(*road_);
    }

    // Draws the road with the given cell size and gap: the picture grows so
    // that every bead lies wholly inside it, and the newest bead stays in
    // view while the user watches the end of the road. With the dragon's
    // tail the road lies on a board of six rows (see BoardWalk): the picture
    // is those six rows high and grows only to the right; without it the
    // picture is the plain road's, grown as it always is.
    void Draw(int cellSize, int cellGap, bool mainRoad, const RoadStyle& style, bool tail = false);

    QSize PictureSize() const { return picture_; }
    const BeadCell& NewestBead() const { return newest_; }
    // Draws one area of the picture (picture coordinates) on a canvas whose
    // size is the picture's.
    void DrawArea(Canvas& canvas, const PictureArea& area) const;
    // The picture as pixels, the whole of it or a part.
    QImage Render(const QRect& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();
    bool ShowsCell(const BeadCell& cell, int cellSize) const;
    void ScrollToShow(const BeadCell& cell);

    const std::string* road_ = nullptr;
    const std::string* winLose_ = nullptr;
    const std::string* marks_ = nullptr;
    RoadLayout layout_;
    QSize picture_;
    QSize plain_;        // the size of the plain road's picture, grown as it is drawn
    int boardWidth_;     // the width of the board's picture, grown as it is drawn
    bool tail_ = false;  // the road is shown on the board of six rows
    int cellSize_ = 0;
    int cellGap_ = 0;
    bool mainRoad_ = false;
    RoadStyle style_;
    BeadCell newest_;
    int newestSize_ = 0;
};

}  // namespace drevanto
