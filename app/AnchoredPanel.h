#pragma once

#include <QFrame>
#include <QRect>
#include <QSize>
#include <vector>

namespace drevanto {

// Which edges of the panel a child keeps its distance to when the panel is
// resized. A child anchored to both left and right stretches with the panel.
enum Anchor : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
    AnchorTopLeft = AnchorLeft | AnchorTop,
    AnchorBottomLeft = AnchorLeft | AnchorBottom,
    AnchorBottomRight = AnchorRight | AnchorBottom,
    AnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom,
};

// A panel whose children sit at fixed design positions and follow the edges
// they are anchored to.
class AnchoredPanel : public QFrame {
    Q_OBJECT
public:
    AnchoredPanel(QSize designSize, QWidget* parent = nullptr);

    // Places child at the design rectangle; the child is reparented here.
    void Place(QWidget* child, const QRect& design, unsigned anchors = AnchorTopLeft);
    // A band along the top edge, at the design's left, top and width and as
    // high as it asks to be, that takes room of its own while it shows: the
    // children that keep to the top move down by its height, those that keep
    // to both top and bottom give that height up, and all get it back when
    // it hides. The band is reparented here.
    void PlaceTopBand(QWidget* band, const QRect& design);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int BandHeight() const;
    void Arrange();

    struct Placement {
        QWidget* child;
        QRect design;
        unsigned anchors;
    };
    QRect Fit(const Placement& placement) const;

    QSize design_;
    std::vector<Placement> placements_;
    QWidget* band_ = nullptr;
    QRect bandDesign_;
};

}  // namespace drevanto
