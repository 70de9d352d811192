#pragma once

#include <QFontMetrics>
#include <QLine>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "NetProfitCurve.h"

namespace drevanto {

// A text on the curve's picture and the box it is drawn in, centred.
struct CurveText {
    QRect box;
    QString text;
    bool operator==(const CurveText&) const = default;
};

// Where the parts of the net-profit curve lie on a widget of a given size
// and face: the plot inside the axes, the grid lines at the ticks, the
// amounts' labels to the plot's left under their title (累積純利), the
// hands' labels below it and their title (局) at the right end of the
// hands' axis. Room is kept for each: the plot starts below the title by
// half a text height, so the top label clears it, and ends before half the
// widest hand label and the hands' title.
//
// Every text lies whole inside the widget and no two texts meet (a pixel
// lies between any two). Where the ticks are too close for their labels,
// every second, third… tick is labelled, counted from the zero amount and
// from hand 0; a label that would still meet another text or leave the
// widget is left out. Its grid line stays.
class CurveLayout {
public:
    CurveLayout() = default;
    CurveLayout(QSize size, const QFontMetrics& metrics, const AxisRange& hands, const AxisRange& amounts);

    // Whether the layout was made for this size and these axes.
    bool IsFor(QSize size, const AxisRange& hands, const AxisRange& amounts) const {
        return size == size_ && hands == hands_ && amounts == amounts_;
    }

    // The part of the widget inside the axes; less than two pixels wide or
    // high when the widget has no room for a plot, and then nothing else is
    // laid out.
    QRect Area() const { return area_; }
    // Where a hand's amount, in whole units, lies on the widget.
    QPointF PointOf(double hand, double units) const;
    // The grid lines: the columns of the hands' ticks, the rows of the
    // amounts' ticks.
    const std::vector<int>& HandLines() const { return handLines_; }
    const std::vector<int>& AmountLines() const { return amountLines_; }
    // Every text drawn: the titles, then the amounts' and the hands' labels.
    const std::vector<CurveText>& Texts() const { return texts_; }
    // The legend of the line drawn where a new shoe began, at the right end
    // of the amounts' title row, clear of every text: a short sample of the
    // line, then its name ("新牌靴"). Legend() is the box that holds both; it
    // is empty where the widget has no room for it.
    QRect Legend() const { return legend_; }
    QLine LegendSample() const { return legendSample_; }
    const CurveText& LegendText() const { return legendText_; }

private:
    void AddText(const CurveText& text);
    void AddLabels(const std::vector<CurveText>& labels, int anchor);
    void PlaceLegend(const QFontMetrics& metrics, int top);

    QSize size_;
    AxisRange hands_;
    AxisRange amounts_;
    QRect area_;
    std::vector<int> handLines_;
    std::vector<int> amountLines_;
    std::vector<CurveText> texts_;
    QRect legend_;
    QLine legendSample_;
    CurveText legendText_;
};

}  // namespace drevanto
