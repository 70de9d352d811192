#include "AnchoredPanel.h"

#include <QResizeEvent>

namespace drevanto {

AnchoredPanel::AnchoredPanel(QSize designSize, QWidget* parent) : QFrame(parent), design_(designSize) {
    resize(designSize);
}

void AnchoredPanel::Place(QWidget* child, const QRect& design, unsigned anchors) {
    child->setParent(this);
    placements_.push_back({child, design, anchors});
    child->setGeometry(Fit(placements_.back()));
}

// Keeps the distances to the anchored edges as they were in the design.
QRect AnchoredPanel::Fit(const Placement& p) const {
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
    return {x, y, w, h};
}

void AnchoredPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    for (const Placement& p : placements_) p.child->setGeometry(Fit(p));
}

}  // namespace drevanto
