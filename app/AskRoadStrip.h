#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <string_view>

#include "AskRoad.h"
#include "Color.h"
#include "Outcome.h"

namespace drevanto {

// One line under the main road: what the three derived roads would gain if
// the next hand went to the Banker ("莊問路") or to the Player ("閒問路"),
// and how many hands of each outcome the road holds. Each ask shows three
// marks in the order big eye road, small road, cockroach road, drawn as the
// boards draw them: a ring, a filled disc and a slash, in the Banker colour
// for a red entry and the Player colour for a blue one. A road that would
// gain nothing keeps an empty place of the same size. Drawn left-aligned, so
// the strip may be stretched freely.
class AskRoadStrip : public QWidget {
    Q_OBJECT
public:
    enum class Side { Banker, Player };
    enum class Road { BigEye, Small, Cockroach };

    explicit AskRoadStrip(QWidget* parent = nullptr);

    // Works out both asks for this main road, shows its counts and repaints.
    void Show(std::string_view mainRoad, const OutcomeCounts& counts, const RoadPalette& palette);

    AskRoad BankerAsk() const { return bankerAsk_; }
    AskRoad PlayerAsk() const { return playerAsk_; }
    // "莊 N 閒 N 和 N 共 N"
    QString CountsText() const { return countsText_; }

    // Where a mark is drawn, in the strip's coordinates.
    QRect MarkRect(Side side, Road road) const;
    // The name of a road, as the mark's tooltip gives it.
    static QString RoadName(Road road);
    // The tooltip at a point of the strip: the road of the mark under it, or
    // an empty text between the marks.
    QString ToolTipAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Left edges along the line; none depends on the strip's width.
    struct Geometry {
        int bankerCaption = 0;
        std::array<int, 3> bankerMarks{};
        int playerCaption = 0;
        std::array<int, 3> playerMarks{};
        int counts = 0;
        int end = 0;      // right edge of the counts text
        int asksEnd = 0;  // right edge of the last mark
    };
    Geometry Layout(const QString& countsText) const;
    int MarkTop() const;
    QRect CaptionRect(int left, const QString& caption) const;
    void DrawMark(QPainter& painter, const QRect& place, Road road, char entry) const;

    AskRoad bankerAsk_;
    AskRoad playerAsk_;
    QString countsText_;
    RoadPalette palette_;
};

}  // namespace drevanto
