#include "BeadPlateWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "GameSession.h"
#include "PainterCanvas.h"
#include "RoadDrawing.h"
#include "SystemColors.h"

namespace drevanto {

namespace {

Color ColorOf(const QColor& color) {
    return Color(color.red()) | Color(color.green()) << 8 | Color(color.blue()) << 16;
}

}  // namespace

// ---------------------------------------------------------------- the plate

BeadPlateView::BeadPlateView(const GameSession& game, const RoadPalette& palette, QWidget* parent)
    : QAbstractScrollArea(parent), game_(game), palette_(palette) {
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    UpdateScrollBars();
}

QSize BeadPlateView::PlateSize() const {
    const int pitch = cellSize_ + kCellGap;
    const int columns = std::max(BeadPlateColumns(game_.MainRoad().size()), 1);
    return QSize(columns * pitch + kCellGap, kBeadPlateRows * pitch + kCellGap);
}

QRect BeadPlateView::BeadRect(std::size_t hand) const {
    const int pitch = cellSize_ + kCellGap;
    const BeadPlace place = PlaceOfHand(hand);
    return QRect(kCellGap + place.column * pitch, kCellGap + place.row * pitch, cellSize_, cellSize_);
}

QRect BeadPlateView::InView() const {
    return QRect(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size());
}

std::optional<int> BeadPlateView::HandAt(const QPoint& inViewport) const {
    const QPoint at = inViewport + InView().topLeft();
    const int pitch = cellSize_ + kCellGap;
    if (at.x() < 0 || at.y() < 0) return std::nullopt;
    const int column = at.x() / pitch;
    const int row = at.y() / pitch;
    if (row >= kBeadPlateRows) return std::nullopt;
    const std::size_t hand = std::size_t(column) * kBeadPlateRows + std::size_t(row);
    if (hand >= game_.MainRoad().size() || !BeadRect(hand).contains(at)) return std::nullopt;
    return int(hand);
}

QSize BeadPlateView::sizeHint() const {
    const int frame = 2 * frameWidth();
    return QSize(760, PlateSize().height() + horizontalScrollBar()->sizeHint().height() + frame);
}

QSize BeadPlateView::minimumSizeHint() const { return QSize(120, sizeHint().height()); }

void BeadPlateView::Follow() {
    const bool following = ShowsNewest();
    const std::size_t before = shownHands_;
    const QRect viewBefore = InView();
    shownHands_ = game_.MainRoad().size();
    UpdateScrollBars();
    if (following) ShowNewest();
    // A hand or two come or gone where the plate stands still: only their
    // beads are painted again. (A change of palette repaints the lot.)
    const QRect view = InView();
    const std::size_t from = std::min(before, shownHands_), to = std::max(before, shownHands_);
    // (A shoe's boundary reaches past its bead: a game with one repaints all.)
    if (view != viewBefore || to - from > 2 || from == to || !game_.Record().ShoeStarts.empty()) {
        viewport()->update();
        return;
    }
    for (std::size_t hand = from; hand < to; ++hand) {
        const QRect bead = BeadRect(hand).adjusted(-1, -1, 1, 1);
        if (bead.intersects(view)) viewport()->update(bead.translated(-view.topLeft()));
    }
}

// Whether any part of the newest column the scroll bars were fitted to is
// in view (an empty plate counts as in view).
bool BeadPlateView::ShowsNewest() const {
    if (shownHands_ == 0) return true;
    const QRect newest = BeadRect(shownHands_ - 1);
    const QRect view = InView();
    return newest.right() >= view.left() && newest.left() <= view.right();
}

void BeadPlateView::ShowNewest() {
    const std::size_t hands = game_.MainRoad().size();
    if (hands == 0) {
        horizontalScrollBar()->setValue(0);
        return;
    }
    const QRect newest = BeadRect(hands - 1);
    QScrollBar* bar = horizontalScrollBar();
    const int width = viewport()->width();
    if (newest.right() + kCellGap >= bar->value() + width)
        bar->setValue(newest.right() + kCellGap + 1 - width);
    else if (newest.left() - kCellGap < bar->value())
        bar->setValue(newest.left() - kCellGap);
}

void BeadPlateView::SetCellSize(int cellSize) {
    cellSize = std::clamp(cellSize, kSmallestCell, kLargestCell);
    if (cellSize == cellSize_) return;
    const bool following = ShowsNewest();
    const int firstColumn = horizontalScrollBar()->value() / (cellSize_ + kCellGap);
    cellSize_ = cellSize;
    pictures_.clear();
    updateGeometry();
    emit Zoomed();
    UpdateScrollBars();
    if (following)
        ShowNewest();
    else
        horizontalScrollBar()->setValue(firstColumn * (cellSize_ + kCellGap));
    viewport()->update();
}

void BeadPlateView::UpdateScrollBars() {
    const QSize view = viewport()->size();
    const QSize plate = PlateSize();
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(cellSize_ + kCellGap);
    horizontalScrollBar()->setRange(0, std::max(0, plate.width() - view.width()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(cellSize_ + kCellGap);
    verticalScrollBar()->setRange(0, std::max(0, plate.height() - view.height()));
}

// A bead as a picture: a disc of its colour with its label in the colour
// that reads on it. Made once per colour, label and cell size.
const QPixmap& BeadPlateView::BeadPicture(Color color, QChar label, bool bold) {
    const quint64 key = quint64(color) << 24 | quint64(bold) << 16 | label.unicode();
    const auto found = pictures_.constFind(key);
    if (found != pictures_.constEnd()) return *found;
    if (pictures_.size() > 64) pictures_.clear();  // palettes come and go

    const qreal ratio = devicePixelRatioF();
    QPixmap picture(QSize(cellSize_, cellSize_) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor fill = ResolveColor(color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, cellSize_, cellSize_));
    const bool digit = label.isDigit();
    // a digit takes more of the bead than a character, to read at the
    // smallest size too
    QFont font(digit ? QStringLiteral("Arial") : QStringLiteral("新細明體"));
    font.setPixelSize(digit ? std::max(10, cellSize_ * 3 / 4) : std::max(8, cellSize_ * 5 / 8));
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(ResolveColor(ReadableOn(ColorOf(fill))));
    painter.drawText(QRectF(0, 0, cellSize_, cellSize_), Qt::AlignCenter, QString(label));
    painter.end();
    return *pictures_.insert(key, picture);
}

// What a bead reads: the winning side's total of a hand entered with its
// cards, in bold for a natural; the outcome's label otherwise.
BeadPlateView::BeadLabel BeadPlateView::LabelOf(std::size_t hand, char result) const {
    const HandCards* cards = game_.Record().CardsOf(int(hand));
    if (cards == nullptr) return {OutcomeName(result).at(0), true};
    const DealtHand dealt = cards->Dealt();
    const int total = OutcomeOf(result) == Outcome::Player ? dealt.PlayerTotal() : dealt.BankerTotal();
    return {QChar(u'0' + total), dealt.Natural()};
}

void BeadPlateView::PaintArea(QPainter& painter, const QRect& area) {
    painter.fillRect(area, Qt::white);
    const QSize plate = PlateSize();
    const int pitch = cellSize_ + kCellGap;
    const int firstColumn = std::max(area.left(), 0) / pitch;
    const int lastColumn = std::max(area.right(), 0) / pitch;

    // silver lines through the first pixel of every gap
    painter.setPen(QColor(192, 192, 192));
    const int right = std::min(area.right(), plate.width() - 1);
    for (int row = 0; row <= kBeadPlateRows; ++row)
        painter.drawLine(area.left(), row * pitch, right, row * pitch);
    for (int column = firstColumn; column <= lastColumn + 1 && column * pitch < plate.width(); ++column)
        painter.drawLine(column * pitch, 0, column * pitch, plate.height() - kCellGap);

    const std::string& road = game_.MainRoad();
    for (const Bead& bead : BeadsInColumns(road, game_.WinLose(), palette_, firstColumn, lastColumn)) {
        const int x = kCellGap + bead.place.column * pitch;
        const int y = kCellGap + bead.place.row * pitch;
        const std::size_t hand =
            std::size_t(bead.place.column) * kBeadPlateRows + std::size_t(bead.place.row);
        const BeadLabel label = LabelOf(hand, bead.result);
        painter.drawPixmap(x, y, BeadPicture(bead.color, label.text, label.bold));
        PaintMarks(painter, x, y, hand);
    }
}

// A hand's pair dots as the main road draws them, a natural as a small gold
// diamond at the upper right, in a square of the pair dots' size but never
// less than five pixels across, and where a new shoe began a dark stepped
// line before its first bead. Each stays in
// its own pixels: the diamond's outline runs through the middle of its
// square's outermost pixels, the line through the middle of the gaps
// between beads, two pixels wide, so that it fills them and touches no bead.
void BeadPlateView::PaintMarks(QPainter& painter, int x, int y, std::size_t hand) {
    const GameRecord& record = game_.Record();
    const HandMarks marks = record.MarksOf(int(hand));
    if (marks != 0) {
        const QSize plate = PlateSize();
        PainterCanvas canvas(painter, plate.width(), plate.height());
        DrawPairDots(canvas, x, y, cellSize_, marks, palette_);
        if (marks & kNatural) {
            const int d = std::max(kSmallestNaturalMark, cellSize_ / 4);
            const qreal left = x + cellSize_ - d + 0.5, right = x + cellSize_ - 0.5;
            const qreal top = y + 0.5, bottom = y + d - 0.5;
            const qreal middleX = x + cellSize_ - d / 2.0, middleY = y + d / 2.0;
            const QPointF diamond[] = {QPointF(middleX, top), QPointF(right, middleY),
                                       QPointF(middleX, bottom), QPointF(left, middleY)};
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QColor(96, 64, 0));
            painter.setBrush(QColor(230, 170, 0));
            painter.drawPolygon(diamond, 4);
            painter.restore();
        }
    }
    // (a shoe begun before the first hand has nothing before it to part from)
    if (hand > 0 && !record.ShoeStarts.empty() && record.StartsShoe(int(hand))) {
        const int pitch = cellSize_ + kCellGap;
        // the middles of the gaps left of the bead and above it, and of the
        // gap right of its column
        const int left = x - kCellGap / 2, right = left + pitch, top = y - kCellGap / 2;
        const int bottom = kBeadPlateRows * pitch + kCellGap / 2;
        painter.save();
        painter.setPen(QPen(QColor(0, 100, 0), kCellGap));
        painter.drawLine(left, bottom, left, top);
        if (PlaceOfHand(hand).row > 0) {
            painter.drawLine(left, top, right, top);
            painter.drawLine(right, top, right, 0);
        }
        painter.restore();
    }
}

void BeadPlateView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPoint offset = InView().topLeft();
    painter.translate(-offset);
    PaintArea(painter, event->rect().translated(offset));
}

void BeadPlateView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void BeadPlateView::scrollContentsBy(int, int) { viewport()->update(); }

// Ctrl and the wheel zoom; the wheel alone scrolls along the plate.
void BeadPlateView::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() / 120;
    if (event->modifiers() & Qt::ControlModifier) {
        SetCellSize(cellSize_ + 2 * steps);
        event->accept();
        return;
    }
    if (verticalScrollBar()->maximum() == 0 && event->angleDelta().x() == 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - steps * 3 * (cellSize_ + kCellGap));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// A system colour may follow the desktop's palette.
void BeadPlateView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        pictures_.clear();
    QAbstractScrollArea::changeEvent(event);
}

// ---------------------------------------------------------------- the window

BeadPlateWindow::BeadPlateWindow(const GameSession& game, const RoadPalette& palette, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game) {
    setObjectName(QStringLiteral("BeadPlateWindow"));
    setWindowTitle(tr("珠盤路"));
    Plate = new BeadPlateView(game, palette);
    Plate->setObjectName(QStringLiteral("BeadPlate"));
    Tally = new QLabel;
    Tally->setObjectName(QStringLiteral("BeadTally"));
    Tally->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(Plate);
    layout->addWidget(Tally);
    layout->addStretch();
    connect(Plate, &BeadPlateView::Zoomed, this, &BeadPlateWindow::FitHeight);
    Tally->setText(BeadTallyText(game_.Counts(), tally_));
    resize(sizeHint());
}

void BeadPlateWindow::GameChanged() {
    if (!isVisible()) {
        keptWhileHidden_ = std::min(keptWhileHidden_, game_.MainRoad().size());
        return;
    }
    const std::string_view road = game_.MainRoad();
    if (recount_) {
        tally_.Recount(road);
    } else {
        if (keptWhileHidden_ < std::size_t(tally_.Hands())) tally_.Follow(road.substr(0, keptWhileHidden_));
        tally_.Follow(road);
    }
    recount_ = false;
    keptWhileHidden_ = std::size_t(-1);
    Tally->setText(BeadTallyText(game_.Counts(), tally_));
    Plate->Follow();
}

void BeadPlateWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    GameChanged();
}

// The plate is always six rows high: the window takes the height it needs.
void BeadPlateWindow::FitHeight() {
    layout()->activate();
    resize(width(), sizeHint().height());
}

QSize BeadPlateWindow::minimumSizeHint() const {
    return QSize(QWidget::minimumSizeHint().width(), sizeHint().height());
}

QImage BeadPlateWindow::Picture() {
    const QRect view = Plate->InView() & QRect(QPoint(0, 0), Plate->PlateSize());
    const QFontMetrics metrics(Tally->font());
    const int lineHeight = metrics.height() + 8;
    const int width = std::max(view.width(), metrics.horizontalAdvance(Tally->text()) + 8);
    QImage image(width, view.height() + lineHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-view.topLeft());
    Plate->PaintArea(painter, view);
    painter.resetTransform();
    painter.setFont(Tally->font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(4, view.height(), width - 8, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     Tally->text());
    return image;
}

}  // namespace drevanto
