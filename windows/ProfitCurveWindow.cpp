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

constexpr int kGap = 6;  // a hand is found this far past either end of the plot
const QColor kCurveColor(0, 0, 160);
const QColor kGridColor(228, 228, 228);
const QColor kAxisColor(128, 128, 128);
const QColor kShoeLineColor(0, 100, 0);

double Units(Money value) { return static_cast<double>(value) / kMoneyScale; }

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

// The plot's place in the widget and its labels', laid out anew when the
// size or the axes changed.
void ProfitCurvePlot::LayOut() {
    if (!layout_.IsFor(size(), hands_, amounts_))
        layout_ = CurveLayout(size(), fontMetrics(), hands_, amounts_);
}

QPointF ProfitCurvePlot::PointOf(double hand, Money value) const {
    return layout_.PointOf(hand, Units(value));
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
// change of the plot's width reduces the line once more.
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
        LayOut();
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
        LayOut();
        if (PlotArea().width() == width) break;
    }
}

void ProfitCurvePlot::PaintAxes(QPainter& painter, const QRect& area) {
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kGridColor);
    for (int y : layout_.AmountLines()) painter.drawLine(area.left(), y, area.right(), y);
    for (int x : layout_.HandLines()) painter.drawLine(x, area.top(), x, area.bottom());
    painter.setPen(Qt::black);
    painter.setFont(font());  // a pixmap's painter does not take the widget's face
    for (const CurveText& text : layout_.Texts()) painter.drawText(text.box, Qt::AlignCenter, text.text);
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
    bool shoeLines = false;
    if (!shoeStarts.empty()) {
        painter.setPen(QPen(kShoeLineColor, 0, Qt::DashLine));
        for (const int start : shoeStarts) {
            if (start <= 0 || start >= game_.HandCount()) continue;
            const qreal x = PointOf(start, 0).x();
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            shoeLines = true;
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
    if (shoeLines) PaintLegend(painter);
}

// Says what the dashed line is, where any is drawn.
void ProfitCurvePlot::PaintLegend(QPainter& painter) {
    if (layout_.Legend().isEmpty()) return;
    painter.setClipping(false);
    painter.setPen(QPen(kShoeLineColor, 0, Qt::DashLine));
    painter.drawLine(layout_.LegendSample());
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(layout_.LegendText().box, Qt::AlignCenter, layout_.LegendText().text);
}

void ProfitCurvePlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Reduce();
}

// A new face measures the labels anew and paints the axes again.
void ProfitCurvePlot::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    layout_ = CurveLayout();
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
    setWindowTitle(tr("淨利走勢圖"));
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
        return tr("承上　累積純利 ") + (openNet ? MoneyToText(*openNet) : QString());
    }
    return tr("第 %1 局　累積純利 ").arg(hand) + game_.Rows().Text(hand - 1, ColTotNetProfit);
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
