#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "AnchoredPanel.h"
#include "RoadView.h"

class QLabel;
class QSlider;

namespace drevanto {

class RoadImage;
struct RoadStyle;

// Where a road's controls lie on its panel, as designed.
struct RoadPanelDesign {
    QString name;     // the road's name in its controls' names: "MainRoad" names "PanelMainRoad", …
    QString caption;  // the label's text
    QSize panel;      // the panel's design size
    QSize picture;    // the picture's size before anything is drawn on it
    QRect scrollBox;  // where the picture's scroll box lies
    QPoint label;     // the label's top left corner
    QRect slider;     // where the slider lies
    int smallest;     // the slider's range of bead sizes; it starts at the smallest
    int largest;
    bool mainRoad;  // drawn as the main road (beads with win/lose marks) or as a derived one
};

// One road's controls on a panel of their own: its picture in a scroll box
// (one control), its label and the slider of its bead size; and the bead
// size and gap it is drawn with. The window holds one for each of the four
// roads.
class RoadPanel : public AnchoredPanel {
    Q_OBJECT
public:
    explicit RoadPanel(const RoadPanelDesign& design, QWidget* parent = nullptr);

    RoadImage* Image() const { return image_; }
    QSlider* Slider() const { return slider_; }
    // The bead size and gap the road is drawn with.
    const RoadView& View() const { return view_; }
    void SetCellSize(int size) { view_.CellSize = size; }
    void SetCellGap(int gap) { view_.CellGap = gap; }

    // Draws the road at its bead size and gap.
    void Draw(const RoadStyle& style, bool dragonTail);

private:
    RoadImage* image_;
    QLabel* label_;
    QSlider* slider_;
    RoadView view_;
    bool mainRoad_;
};

}  // namespace drevanto
