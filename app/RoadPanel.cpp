/*
 * Builds one road's picture, label and slider from a design and draws the road from the size and
 * gap in view_. The slider and view_ are not linked here: a new slider value shows only after
 * SetCellSize and then Draw.
 */
#include "RoadPanel.h"

#include <QLabel>
#include <QSlider>

#include "Fonts.h"
#include "RoadImage.h"

namespace drevanto {

RoadPanel::RoadPanel(const RoadPanelDesign& design, QWidget* parent)
    : AnchoredPanel(design.panel, parent), mainRoad_(design.mainRoad) {
    setObjectName(QStringLiteral("Panel") + design.name);
    image_ = new RoadImage(design.picture.width(), design.picture.height());
    image_->setObjectName(QStringLiteral("Image") + design.name);
    Place(image_, design.scrollBox, AnchorAll);

    label_ = new QLabel(design.caption);
    // The font comes before adjustSize, and both before Place, which takes the label's rectangle
    // from its size.
    label_->setFont(PixelFont(kMingLiU, 16, true));
    label_->adjustSize();
    label_->setObjectName(QStringLiteral("Label") + design.name);
    Place(label_, QRect(design.label, label_->size()), AnchorBottomLeft);

    slider_ = new QSlider(Qt::Horizontal);
    slider_->setRange(design.smallest, design.largest);
    slider_->setValue(design.smallest);
    slider_->setTickInterval(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setPageStep(1);
    slider_->setObjectName(QStringLiteral("TrackBar") + design.name);
    Place(slider_, design.slider, AnchorBottomRight);
}

// Reads view_ afresh on each call; the setters alone repaint nothing.
void RoadPanel::Draw(const RoadStyle& style, bool dragonTail) {
    image_->Draw(view_.CellSize, view_.CellGap, mainRoad_, style, dragonTail);
}

}  // namespace drevanto
