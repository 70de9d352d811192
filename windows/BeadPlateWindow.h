#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "BeadPlate.h"
#include "Color.h"

class QLabel;

namespace drevanto {

class GameSession;

// The plate itself in its scroll box: a bead per hand, six rows high, column
// by column. A bead reads 莊, 閒 or 和; a hand entered with its cards reads
// the winning side's total instead (the tie's total for a tie), in bold for
// a natural. Only the columns in view are painted, each bead a picture made
// once per colour, text and size; so it costs the same whether the game
// holds ten hands or millions.
class BeadPlateView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kSmallestCell = 12;
    static constexpr int kLargestCell = 60;
    static constexpr int kCellGap = 2;
    // The natural's diamond is at least this many pixels across.
    static constexpr int kSmallestNaturalMark = 5;

    BeadPlateView(const GameSession& game, const RoadPalette& palette, QWidget* parent = nullptr);

    // The game grew or shrank at its end, or was replaced: the scroll bars
    // follow, and the newest bead stays in view while the user watches the
    // end of the plate.
    void Follow();

    // Zooms to a cell size within the smallest and largest, keeping the
    // newest bead in view when it was.
    void SetCellSize(int cellSize);
    // The plate's size: every column, six rows.
    QSize PlateSize() const;
    // Where a hand's bead lies on the plate.
    QRect BeadRect(std::size_t hand) const;
    // The part of the plate in view.
    QRect InView() const;
    // The hand whose bead lies under a point of the viewport, if any.
    std::optional<int> HandAt(const QPoint& inViewport) const;
    // Paints one area of the plate (plate coordinates).
    void PaintArea(QPainter& painter, const QRect& area);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The cell size changed: the plate's height did.
    void Zoomed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool ShowsNewest() const;
    void ShowNewest();
    void UpdateScrollBars();
    const QPixmap& BeadPicture(Color color, QChar label, bool bold);
    void PaintMarks(QPainter& painter, int x, int y, std::size_t hand);
    struct BeadLabel {
        QChar text;
        bool bold;
    };
    BeadLabel LabelOf(std::size_t hand, char result) const;

    const GameSession& game_;
    const RoadPalette& palette_;
    int cellSize_ = 24;
    std::size_t shownHands_ = 0;  // the hands the scroll bars were fitted to
    QHash<quint64, QPixmap> pictures_;
};

// The bead plate (珠盤路) as a window of its own beside the main window: the
// plate, and below it the hands, each outcome's count and share, and the
// longest runs. It follows every change of the game while it is shown;
// hidden, it only notes how far back the game went, and it catches up when
// it is shown again.
class BeadPlateWindow : public QWidget {
    Q_OBJECT
public:
    BeadPlateWindow(const GameSession& game, const RoadPalette& palette, QWidget* parent = nullptr);

    // The main window shows a changed game or palette.
    void GameChanged();
    // The game was replaced as a whole (a record opened): the counts are
    // made anew.
    void GameReplaced() { recount_ = true; }

    // The plate as in view with the line of counts below it.
    QImage Picture();

    // Narrower at the least, never lower: the plate's six rows stay in sight.
    QSize minimumSizeHint() const override;

    BeadPlateView* Plate;
    QLabel* Tally;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitHeight();

    const GameSession& game_;
    BeadTally tally_;
    bool recount_ = true;  // the counts are made anew at the next change shown
    // The fewest hands the game had while the window was hidden: the hands
    // before them are as they were, so only the rest is counted again.
    std::size_t keptWhileHidden_ = std::size_t(-1);
};

}  // namespace drevanto
