#include "ProfitCurveWindow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "GameSession.h"
#include "Money.h"

namespace drevanto {

namespace {

constexpr int kGap = 6;  // between a label and the plot
const QColor kCurveColor(0, 0, 160);
const QColor kGridColor(228, 228, 228);
const QColor kAxisColor(128, 128, 128);

double Units(Money value) { return static_cast<double>(value) / kMoneyScale; }

// An axis label in the ledger's own text form of an amount.
QString AxisText(double units) { return MoneyToText(static_cast<Money>(std::llround(units * kMoneyScale))); }

// The ticks of an axis: every step from its low end to its high end.
template <typename OnTick>
void ForEachTick(const AxisRange& range, OnTick&& onTick) {
    const long long steps = std::llround((range.high - range.low) / range.step);
    for (long long i = 0; i <= steps; ++i) onTick(range.low + double(i) * range.step);
}

}  // namespace

// ---------------------------------------------------------------- the plot

ProfitCurvePlot::ProfitCurvePlot(const GameSession& game, QWidget* parent) : QWidget(parent), game_(game) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Reduce();
}

void ProfitCurvePlot::Follow(bool reread, int kept) {
    const std::optional<Money> openNet = game_.OpenNet();
    const QChar separator = SystemDecimalSeparator();
    if (reread) {
        curve_.Recount(game_.Rows(), openNet, separator);
    } else {
        curve_.KeepHands(kept);
        curve_.Follow(game_.Rows(), openNet, separator);
    }
    Reduce();
    update();
}

// The plot's place in the widget: the amounts' labels to its left, their
// title above it, the hands' labels below it and their title to its right.
void ProfitCurvePlot::PlaceArea() {
    const int textHeight = fontMetrics().height();
    area_ = QRect(QPoint(labelWidth_ + 2 * kGap, textHeight + kGap),
                  QPoint(width() - 1 - titleWidth_ - 2 * kGap, height() - 1 - textHeight - kGap));
}

QPointF ProfitCurvePlot::PointOf(double hand, Money value) const {
    const QRect area = PlotArea();
    const double x = (hand - hands_.low) / (hands_.high - hands_.low);
    const double y = (Units(value) - amounts_.low) / (amounts_.high - amounts_.low);
    return QPointF(area.left() + x * (area.width() - 1), area.bottom() - y * (area.height() - 1));
}

int ProfitCurvePlot::HandAt(const QPoint& point) const {
    const QRect area = PlotArea();
    if (!area.adjusted(-kGap, 0, kGap, 0).contains(point) || area.width() < 2) return -1;
    const double x = double(point.x() - area.left()) / (area.width() - 1);
    const long long hand = std::llround(hands_.low + x * (hands_.high - hands_.low));
    if (hand < 0 || hand > curve_.Hands()) return -1;
    return static_cast<int>(hand);
}

// The line reduced to the pixel columns the hands take along the plot; the
// axes fitted to it. The amounts' labels set the plot's left edge, so a
// change of their width reduces the line once more.
void ProfitCurvePlot::Reduce() {
    // a twentieth more than the hands so far, so that the axis does not
    // change at every hand near one of its ends; ticks at whole hands
    const int hands = curve_.Hands();
    hands_ = NiceAxisRange(0, hands + std::max(1, hands / 20));
    if (hands_.step != std::floor(hands_.step)) {
        hands_.step = std::ceil(hands_.step);
        hands_.high = std::ceil(hands_.high / hands_.step) * hands_.step;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const int width = std::max(PlotArea().width(), 1);
        const double taken = double(curve_.Hands()) / (hands_.high - hands_.low);
        runs_ = curve_.Reduced(std::max(1, int(std::ceil(width * taken))));
        double low = 0, high = 0;  // the zero line is always in view
        for (const CurveRun& run : runs_)
            for (const CurvePoint& point : run) {
                low = std::min(low, Units(point.value));
                high = std::max(high, Units(point.value));
            }
        amounts_ = NiceAxisRange(low, high);
        const int before = labelWidth_;
        MeasureLabels();
        if (labelWidth_ == before) break;
    }
}

void ProfitCurvePlot::MeasureLabels() {
    if (amounts_ == measured_) return;
    measured_ = amounts_;
    const QFontMetrics metrics = fontMetrics();
    labelWidth_ = 0;
    ForEachTick(amounts_, [&](double units) {
        labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(AxisText(units)));
    });
    titleWidth_ = metrics.horizontalAdvance(QStringLiteral("局"));
    PlaceArea();
}

void ProfitCurvePlot::PaintAxes(QPainter& painter, const QRect& area) {
    const QFontMetrics metrics = fontMetrics();
    painter.fillRect(rect(), Qt::white);
    ForEachTick(amounts_, [&](double units) {
        const int y = int(std::lround(PointOf(0, Money(std::llround(units * kMoneyScale))).y()));
        painter.setPen(kGridColor);
        painter.drawLine(area.left(), y, area.right(), y);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, y - metrics.height() / 2, area.left() - kGap, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, AxisText(units));
    });
    ForEachTick(hands_, [&](double hand) {
        const int x = int(std::lround(PointOf(hand, 0).x()));
        painter.setPen(kGridColor);
        painter.drawLine(x, area.top(), x, area.bottom());
        painter.setPen(Qt::black);
        const QString text = QString::number(std::llround(hand));
        const int textWidth = metrics.horizontalAdvance(text);
        painter.drawText(
            QRect(x - textWidth / 2 - 1, area.bottom() + kGap / 2, textWidth + 2, metrics.height()),
            Qt::AlignCenter, text);
    });
    painter.setPen(Qt::black);
    painter.drawText(QPoint(kGap, metrics.ascent() + 2), QStringLiteral("累積純利"));
    painter.drawText(QPoint(area.right() + kGap, area.bottom() + metrics.ascent() / 2), QStringLiteral("局"));
    painter.setPen(kAxisColor);
    painter.drawRect(area);
    const int zero = int(std::lround(PointOf(0, 0).y()));
    painter.setPen(QPen(kAxisColor, 0, Qt::DashLine));
    painter.drawLine(area.left(), zero, area.right(), zero);
}

void ProfitCurvePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = PlotArea();
    if (area.width() < 2 || area.height() < 2) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (axes_.size() != size() * ratio || axes_.devicePixelRatio() != ratio || !(axesHands_ == hands_) ||
        !(axesAmounts_ == amounts_)) {
        axes_ = QPixmap(size() * ratio);
        axes_.setDevicePixelRatio(ratio);
        QPainter axesPainter(&axes_);
        PaintAxes(axesPainter, area);
        axesHands_ = hands_;
        axesAmounts_ = amounts_;
    }
    painter.drawPixmap(0, 0, axes_);

    // the curve, each run on its own
    painter.setClipRect(area);
    // where a new shoe began: a dashed line at the total its first hand
    // started from
    const std::vector<int>& shoeStarts = game_.Record().ShoeStarts;
    if (!shoeStarts.empty()) {
        painter.setPen(QPen(QColor(0, 100, 0), 0, Qt::DashLine));
        for (const int start : shoeStarts) {
            if (start <= 0 || start >= game_.HandCount()) continue;
            const qreal x = PointOf(start, 0).x();
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
    }
    painter.setPen(QPen(kCurveColor, 0));
    QPolygonF line;
    for (const CurveRun& run : runs_) {
        line.clear();
        line.reserve(qsizetype(run.size()));
        for (const CurvePoint& point : run) line.append(PointOf(point.hand, point.value));
        if (line.size() == 1)
            painter.fillRect(QRectF(line[0] - QPointF(1, 1), QSizeF(3, 3)), kCurveColor);
        else
            painter.drawPolyline(line);
    }
}

void ProfitCurvePlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceArea();
    Reduce();
}

// A new face measures the labels anew and paints the axes again.
void ProfitCurvePlot::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    measured_ = AxisRange{0, 0, 0};
    axes_ = QPixmap();
    Reduce();
    update();
}

void ProfitCurvePlot::mouseMoveEvent(QMouseEvent* event) {
    emit HandHovered(HandAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void ProfitCurvePlot::leaveEvent(QEvent* event) {
    emit HandHovered(-1);
    QWidget::leaveEvent(event);
}

// ---------------------------------------------------------------- the window

ProfitCurveWindow::ProfitCurveWindow(const GameSession& game, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game) {
    setObjectName(QStringLiteral("ProfitCurveWindow"));
    setWindowTitle(QStringLiteral("淨利走勢圖"));
    Plot = new ProfitCurvePlot(game);
    Plot->setObjectName(QStringLiteral("ProfitCurve"));
    Hover = new QLabel(QStringLiteral(" "));
    Hover->setObjectName(QStringLiteral("ProfitCurveHover"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(Plot, 1);
    layout->addWidget(Hover);
    connect(Plot, &ProfitCurvePlot::HandHovered, this, &ProfitCurveWindow::ShowHover);
    resize(sizeHint());
}

void ProfitCurveWindow::GameChanged() {
    if (!isVisible()) {
        keptWhileHidden_ = std::min(keptWhileHidden_, game_.HandCount());
        return;
    }
    Plot->Follow(reread_, keptWhileHidden_);
    reread_ = false;
    keptWhileHidden_ = std::numeric_limits<int>::max();
}

void ProfitCurveWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    GameChanged();
}

QString ProfitCurveWindow::HoverText(int hand) const {
    if (hand < 0 || hand > game_.HandCount()) return QString();
    if (hand == 0) {
        const std::optional<Money> openNet = game_.OpenNet();
        return QStringLiteral("承上　累積純利 ") + (openNet ? MoneyToText(*openNet) : QString());
    }
    return QStringLiteral("第 %1 局　累積純利 ").arg(hand) + game_.Rows().Text(hand - 1, ColTotNetProfit);
}

void ProfitCurveWindow::ShowHover(int hand) {
    const QString text = HoverText(hand);
    Hover->setText(text.isEmpty() ? QStringLiteral(" ") : text);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, Plot);
}

QImage ProfitCurveWindow::Picture() { return Plot->grab().toImage(); }

}  // namespace drevanto
