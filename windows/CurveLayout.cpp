#include "CurveLayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "Money.h"

namespace drevanto {

namespace {

constexpr int kGap = 6;  // between a label and the plot, and at the widget's edges

// An amount's label in the ledger's own text form.
QString AmountText(double units) {
    return MoneyToText(static_cast<Money>(std::llround(units * kMoneyScale)));
}

// The ticks of an axis: every step from its low end to its high end.
std::vector<double> Ticks(const AxisRange& range) {
    std::vector<double> ticks;
    if (!(range.step > 0) || !(range.high >= range.low)) return ticks;
    const long long steps = std::llround((range.high - range.low) / range.step);
    for (long long i = 0; i <= steps; ++i) ticks.push_back(range.low + double(i) * range.step);
    return ticks;
}

// Two texts meet unless at least a pixel lies between them.
bool Meet(const QRect& a, const QRect& b) { return a.adjusted(-1, -1, 1, 1).intersects(b); }

}  // namespace

CurveLayout::CurveLayout(QSize size, const QFontMetrics& metrics, const AxisRange& hands,
                         const AxisRange& amounts)
    : size_(size), hands_(hands), amounts_(amounts) {
    const int textHeight = metrics.height();
    const std::vector<double> handTicks = Ticks(hands);
    const std::vector<double> amountTicks = Ticks(amounts);
    std::vector<CurveText> handLabels, amountLabels;
    int widestHand = 0, widestAmount = 0;
    for (double hand : handTicks) {
        const QString text = QString::number(std::llround(hand));
        handLabels.push_back(CurveText{QRect(0, 0, metrics.horizontalAdvance(text) + 2, textHeight), text});
        widestHand = std::max(widestHand, handLabels.back().box.width());
    }
    for (double units : amountTicks) {
        const QString text = AmountText(units);
        amountLabels.push_back(CurveText{QRect(0, 0, metrics.horizontalAdvance(text), textHeight), text});
        widestAmount = std::max(widestAmount, amountLabels.back().box.width());
    }

    const CurveText amountsTitle{
        QRect(kGap, kGap / 2,
              metrics.horizontalAdvance(QCoreApplication::translate("drevanto::CurveLayout", "累積純利")),
              textHeight),
        QCoreApplication::translate("drevanto::CurveLayout", "累積純利")};
    const QString handsTitle = QCoreApplication::translate("drevanto::CurveLayout", "局");
    const int handsTitleWidth = metrics.horizontalAdvance(handsTitle);
    // the hands' title comes after the half of the widest hand label that
    // reaches past the axis' end
    const int handsTitleOffset = std::max(kGap, widestHand - widestHand / 2 + kGap / 2);
    const int firstHandHalf = handLabels.empty() ? 0 : handLabels.front().box.width() / 2;
    // the top amount label, centred on the plot's top, clears the title
    area_ = QRect(QPoint(std::max(widestAmount + 2 * kGap, kGap + firstHandHalf),
                         amountsTitle.box.bottom() + 1 + kGap / 2 + textHeight / 2),
                  QPoint(size.width() - kGap - handsTitleWidth - handsTitleOffset,
                         size.height() - 1 - kGap - textHeight));
    if (area_.width() < 2 || area_.height() < 2) return;

    for (std::size_t i = 0; i < handTicks.size(); ++i) {
        const int x = int(std::lround(PointOf(handTicks[i], 0).x()));
        handLines_.push_back(x);
        QRect& box = handLabels[i].box;
        box.moveTo(x - box.width() / 2, area_.bottom() + kGap / 2);
    }
    for (std::size_t i = 0; i < amountTicks.size(); ++i) {
        const int y = int(std::lround(PointOf(hands.low, amountTicks[i]).y()));
        amountLines_.push_back(y);
        QRect& box = amountLabels[i].box;
        box.moveTo(area_.left() - kGap - box.width(), y - textHeight / 2);
    }

    AddText(amountsTitle);
    AddText(CurveText{
        QRect(area_.right() + handsTitleOffset, area_.bottom() - textHeight / 2, handsTitleWidth, textHeight),
        handsTitle});
    const long long zero = amounts.step > 0 ? std::llround(-amounts.low / amounts.step) : 0;
    AddLabels(amountLabels,
              int(std::clamp<long long>(zero, 0, std::max(0LL, (long long)(amountLabels.size()) - 1))));
    AddLabels(handLabels, 0);
    PlaceLegend(metrics, amountsTitle.box.top());
}

void CurveLayout::PlaceLegend(const QFontMetrics& metrics, int top) {
    constexpr int kSampleLength = 24;
    const QString name = QCoreApplication::translate("drevanto::CurveLayout", "新牌靴");
    const int textWidth = metrics.horizontalAdvance(name) + 2;
    const int width = kSampleLength + kGap / 2 + textWidth;
    const QRect box(size_.width() - kGap - width, top, width, metrics.height());
    if (!QRect(QPoint(0, 0), size_).contains(box)) return;
    for (const CurveText& placed : texts_)
        if (Meet(placed.box, box)) return;
    legend_ = box;
    const int middle = box.top() + box.height() / 2;
    legendSample_ = QLine(box.left(), middle, box.left() + kSampleLength - 1, middle);
    legendText_ = CurveText{QRect(box.right() + 1 - textWidth, box.top(), textWidth, box.height()), name};
}

QPointF CurveLayout::PointOf(double hand, double units) const {
    const double x = (hand - hands_.low) / (hands_.high - hands_.low);
    const double y = (units - amounts_.low) / (amounts_.high - amounts_.low);
    return QPointF(area_.left() + x * (area_.width() - 1), area_.bottom() - y * (area_.height() - 1));
}

// A text whole inside the widget and clear of every text placed so far.
void CurveLayout::AddText(const CurveText& text) {
    if (!QRect(QPoint(0, 0), size_).contains(text.box)) return;
    for (const CurveText& placed : texts_)
        if (Meet(placed.box, text.box)) return;
    texts_.push_back(text);
}

// An axis' labels, in order along it: every stride-th of them counted from
// the anchor, with the smallest stride at which no two of them meet.
void CurveLayout::AddLabels(const std::vector<CurveText>& labels, int anchor) {
    const int count = int(labels.size());
    int stride = 1;
    const auto clear = [&](int every) {
        for (int i = anchor % every; i + every < count; i += every)
            if (Meet(labels[i].box, labels[i + every].box)) return false;
        return true;
    };
    while (stride < count && !clear(stride)) ++stride;
    for (int i = anchor % stride; i < count; i += stride) AddText(labels[i]);
}

}  // namespace drevanto
