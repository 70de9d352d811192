#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <limits>
#include <vector>

#include "CurveLayout.h"
#include "NetProfitCurve.h"

class QLabel;

namespace drevanto {

class GameSession;

// The plot of the net-profit curve: hands along, cumulative net profit up,
// a zero line, and the line reduced to the plot's pixel columns (the lowest
// and highest value of each), so a long record draws no more than a short
// one. Drawn with a painter: a chart library that rebuilds its whole path
// and hit-test shape at every change costs more per hand than the window is
// allowed.
class ProfitCurvePlot : public QWidget {
    Q_OBJECT
public:
    explicit ProfitCurvePlot(const GameSession& game, QWidget* parent = nullptr);

    // Brings the curve up to the game, whose hands up to kept are as they
    // were, or reads it anew.
    void Follow(bool reread, int kept);
    // The runs of points the plot draws, in hands and amounts.
    const std::vector<CurveRun>& Runs() const { return runs_; }
    // The part of the widget inside the axes.
    QRect PlotArea() const { return layout_.Area(); }
    // Where the plot, the grid and the labels lie as the widget is now.
    const CurveLayout& Layout() const { return layout_; }
    // Where a hand's amount lies on the widget.
    QPointF PointOf(double hand, Money value) const;
    // The hand nearest a point of the widget; -1 off the plot.
    int HandAt(const QPoint& point) const;

    QSize sizeHint() const override { return QSize(760, 400); }

signals:
    void HandHovered(int hand);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Reduce();
    void LayOut();
    void PaintAxes(QPainter& painter, const QRect& area);
    void PaintLegend(QPainter& painter);

    const GameSession& game_;
    NetProfitCurve curve_;
    std::vector<CurveRun> runs_;
    AxisRange hands_;
    AxisRange amounts_;
    CurveLayout layout_;
    // The axes, the grid and their labels as last painted: painted again
    // only when the axes or the size change, not at every hand.
    QPixmap axes_;
    AxisRange axesHands_, axesAmounts_;
};

// The net-profit curve (淨利走勢圖) as a window of its own beside the main
// window: the cumulative net profit after each hand over the hand number,
// the carried opening net as hand 0. Hovering shows a hand's number and its
// net total as the ledger writes it. It follows every change of the game
// while it is shown; hidden, it only notes how far back the game went, and
// it catches up when it is shown again.
class ProfitCurveWindow : public QWidget {
    Q_OBJECT
public:
    ProfitCurveWindow(const GameSession& game, QWidget* parent = nullptr);

    // The main window shows a changed game or palette.
    void GameChanged();
    // The game was replaced as a whole (a record opened): the curve is read
    // anew.
    void GameReplaced() { reread_ = true; }

    // What hovering over a hand shows; nothing for -1.
    QString HoverText(int hand) const;
    // The plot as in view.
    QImage Picture();

    ProfitCurvePlot* Plot;
    QLabel* Hover;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowHover(int hand);

    const GameSession& game_;
    bool reread_ = true;  // the curve is read anew at the next change shown
    // The fewest hands the game had while the window was hidden: the rows
    // before them are as they were, so only the rest is read again.
    int keptWhileHidden_ = std::numeric_limits<int>::max();
};

}  // namespace drevanto
