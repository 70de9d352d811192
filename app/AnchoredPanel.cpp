/*
 * Lays out child widgets from rectangles recorded against a design size, not from their current
 * geometry, so repeated resizes add no drift. Placing a child or band records its rectangle; a
 * panel resize or a watched band event then runs Arrange, which passes the stored placements
 * through Fit. The band's height is asked for afresh, so no offset has to be undone when it hides.
 */
#include "AnchoredPanel.h"

#include <QEvent>
#include <QResizeEvent>

namespace drevanto {

AnchoredPanel::AnchoredPanel(QSize designSize, QWidget* parent) : QFrame(parent), design_(designSize) {
    resize(designSize);
}

void AnchoredPanel::Place(QWidget* child, const QRect& design, unsigned anchors) {
    child->setParent(this);
    // The raw pointer is used again at every Arrange, so a placed child must not be deleted while
    // the panel still lays out.
    placements_.push_back({child, design, anchors});
    child->setGeometry(Fit(placements_.back()));
}

// Keeps the distances to the anchored edges as they were in the design.
QRect AnchoredPanel::Fit(const Placement& p) const {
    // In a design 400 wide, a child at x 300 and 80 wide has a right gap of 20. At panel width
    // 500, right alone moves it to x 400; left and right together stretch it to 180.
    const int rightGap = design_.width() - (p.design.x() + p.design.width());
    const int bottomGap = design_.height() - (p.design.y() + p.design.height());
    int x = p.design.x(), w = p.design.width();
    int y = p.design.y(), h = p.design.height();
    if ((p.anchors & AnchorRight) && (p.anchors & AnchorLeft))
        w = std::max(0, width() - x - rightGap);
    else if (p.anchors & AnchorRight)
        x = width() - rightGap - w;
    if ((p.anchors & AnchorBottom) && (p.anchors & AnchorTop))
        h = std::max(0, height() - y - bottomGap);
    else if (p.anchors & AnchorBottom)
        y = height() - bottomGap - h;
    // Children held to the bottom alone ignore the band. For top and bottom together, y grows and
    // h shrinks by the same amount, which keeps the bottom gap.
    if (!(p.anchors & AnchorBottom) || (p.anchors & AnchorTop)) {
        const int band = BandHeight();
        y += band;
        if (p.anchors & AnchorBottom) h = std::max(0, h - band);
    }
    return {x, y, w, h};
}

void AnchoredPanel::PlaceTopBand(QWidget* band, const QRect& design) {
    band->setParent(this);
    band_ = band;
    bandDesign_ = design;
    band->installEventFilter(this);
    Arrange();
}

int AnchoredPanel::BandHeight() const {
    // isHidden() is the band's own state, unlike isVisible(), so a band told to show already
    // counts while the panel itself is off screen.
    return band_ != nullptr && !band_->isHidden() ? band_->sizeHint().height() : 0;
}

void AnchoredPanel::Arrange() {
    if (band_ != nullptr) {
        const int rightGap = design_.width() - (bandDesign_.x() + bandDesign_.width());
        band_->setGeometry(bandDesign_.x(), bandDesign_.y(),
                           std::max(0, width() - bandDesign_.x() - rightGap), BandHeight());
    }
    for (const Placement& p : placements_) p.child->setGeometry(Fit(p));
}

void AnchoredPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Arrange();
}

// The band shown or hidden, or asking for another height (a longer text).
bool AnchoredPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == band_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent ||
                             event->type() == QEvent::LayoutRequest))
        Arrange();
    return QFrame::eventFilter(watched, event);
}

}  // namespace drevanto
