/*
 * Lays out and paints one line of two captioned groups of marks and a counts text, and gives each
 * mark a tooltip. Show turns the road and counts into stored asks, text and colours and schedules
 * a repaint; painting and tooltips work from that state. Horizontal positions come from Layout,
 * worked out afresh from the current font and text at each use, so drawn marks and tooltip areas
 * agree.
 */
#include "AskRoadStrip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>
#include <algorithm>

#include "Fonts.h"
#include "Outcome.h"
#include "SystemColors.h"

namespace drevanto {

namespace {

constexpr int kMarkSize = 12;         // a mark's place is this many pixels square
constexpr int kMarkGap = 3;           // between the marks of one ask
constexpr int kCaptionGap = 4;        // between a caption and its first mark
constexpr int kGroupGap = 14;         // between the banker ask, the player ask and the counts
constexpr int kMarkPen = 2;           // the ring's and the slash's stroke
constexpr int kVerticalPad = 3;       // above and below the text in the preferred height
constexpr int kPreferredHeight = 24;  // the marks and a line of text with air around them

// in the window's language, so asked for each time they are drawn
QString BankerCaption() { return AskRoadStrip::tr("莊問路"); }
QString PlayerCaption() { return AskRoadStrip::tr("閒問路"); }

// "莊 n 閒 n 和 n 共 n"; counts of four digits at most take no more room than
// the strip plans for.
QString CountsTextOf(int banker, int player, int tie, int hands) {
    // Each arg fills the lowest-numbered marker left, so the order of the calls must follow %1 to
    // %7.
    return AskRoadStrip::tr("%1 %2 %3 %4 %5 %6 共 %7")
        .arg(OutcomeName(Outcome::Banker))
        .arg(banker)
        .arg(OutcomeName(Outcome::Player))
        .arg(player)
        .arg(OutcomeName(Outcome::Tie))
        .arg(tie)
        .arg(hands);
}

QString CountsTextOf(const OutcomeCounts& counts) {
    const QString marks = MarkCountsText(counts);
    const QString outcomes = CountsTextOf(counts.banker, counts.player, counts.tie, counts.Hands());
    return marks.isEmpty() ? outcomes : outcomes + QLatin1Char(' ') + marks;
}

// Each zero count becomes four digits, so "共 0" is measured as "共 0000" and the preferred width
// stays put as hands are added.
QString WidestCounts() { return CountsTextOf(0, 0, 0, 0).replace(QLatin1Char('0'), QStringLiteral("0000")); }

char EntryOf(const AskRoad& ask, AskRoadStrip::Road road) {
    switch (road) {
        case AskRoadStrip::Road::BigEye:
            return ask.bigEye;
        case AskRoadStrip::Road::Small:
            return ask.small;
        case AskRoadStrip::Road::Cockroach:
            return ask.cockroach;
    }
    return 0;
}

constexpr AskRoadStrip::Road kRoads[] = {AskRoadStrip::Road::BigEye, AskRoadStrip::Road::Small,
                                         AskRoadStrip::Road::Cockroach};
constexpr AskRoadStrip::Side kSides[] = {AskRoadStrip::Side::Banker, AskRoadStrip::Side::Player};

}  // namespace

AskRoadStrip::AskRoadStrip(QWidget* parent) : QWidget(parent) {
    setFont(PixelFont(kMingLiU, 11));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Show({}, OutcomeCounts{}, RoadPalette{});
}

// No updateGeometry is needed here: the preferred width uses the widest counts and the minimum
// stops at the last mark, so neither depends on the text stored.
void AskRoadStrip::Show(std::string_view mainRoad, const OutcomeCounts& counts, const RoadPalette& palette) {
    bankerAsk_ = AskNext(mainRoad, kBankerCode);
    playerAsk_ = AskNext(mainRoad, kPlayerCode);
    countsText_ = CountsTextOf(counts);
    palette_ = palette;
    update();
}

QString AskRoadStrip::RoadName(Road road) {
    switch (road) {
        case Road::BigEye:
            return AskRoadStrip::tr("大眼仔");
        case Road::Small:
            return AskRoadStrip::tr("小路");
        case Road::Cockroach:
            return AskRoadStrip::tr("「小強」路");
    }
    return {};
}

// x runs on from one group to the next, so the banker group must be placed before the player
// group. With a caption 40 pixels wide, the banker marks start at 44, 59 and 74, the last ends at
// 86, and the player caption starts at 100.
AskRoadStrip::Geometry AskRoadStrip::Layout(const QString& countsText) const {
    const QFontMetrics metrics(font());
    Geometry g;
    int x = 0;
    auto marksAfter = [&](int captionLeft, const QString& caption, std::array<int, 3>& marks) {
        x = captionLeft + metrics.horizontalAdvance(caption) + kCaptionGap;
        for (int& left : marks) {
            left = x;
            x += kMarkSize + kMarkGap;
        }
        x -= kMarkGap;
    };
    g.bankerCaption = 0;
    marksAfter(g.bankerCaption, BankerCaption(), g.bankerMarks);
    g.playerCaption = x + kGroupGap;
    marksAfter(g.playerCaption, PlayerCaption(), g.playerMarks);
    g.asksEnd = x;
    g.counts = x + kGroupGap;
    g.end = g.counts + metrics.horizontalAdvance(countsText);
    return g;
}

// At the preferred height of 24 the marks start at 6; an odd spare pixel goes below them.
int AskRoadStrip::MarkTop() const { return (height() - kMarkSize) / 2; }

QRect AskRoadStrip::MarkRect(Side side, Road road) const {
    const Geometry g = Layout(countsText_);
    const std::array<int, 3>& marks = side == Side::Banker ? g.bankerMarks : g.playerMarks;
    // The enum value is the index into the marks, so Road's order must stay the left-to-right
    // order and its values within the three places.
    return QRect(marks[static_cast<int>(road)], MarkTop(), kMarkSize, kMarkSize);
}

QString AskRoadStrip::ToolTipAt(const QPoint& point) const {
    for (Side side : kSides)
        for (Road road : kRoads)
            if (MarkRect(side, road).contains(point)) return RoadName(road);
    return {};
}

// A text height up to 18 gives way to the 24-pixel floor; at 20 the height becomes 26. The extra
// pixel of width matches the one CaptionRect adds.
QSize AskRoadStrip::sizeHint() const {
    const QFontMetrics metrics(font());
    const int content = std::max(metrics.height(), kMarkSize) + 2 * kVerticalPad;
    return QSize(Layout(WidestCounts()).end + 1, std::max(content, kPreferredHeight));
}

// Only the asks are given room here; in a strip narrower than the preferred width the counts text
// may be cut off at the right.
QSize AskRoadStrip::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(Layout(countsText_).asksEnd, std::max(metrics.height(), kMarkSize));
}

bool AskRoadStrip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // The mark's rectangle is handed to showText so that the tip goes away once the
            // pointer leaves that mark.
            QRect area;
            for (Side side : kSides)
                for (Road road : kRoads)
                    if (MarkRect(side, road).contains(help->pos())) area = MarkRect(side, road);
            QToolTip::showText(help->globalPos(), text, this, area);
        }
        return true;
    }
    // Both hints are measured from the font, so the layout must ask for them again; the event
    // still goes on to QWidget.
    if (event->type() == QEvent::FontChange) updateGeometry();
    return QWidget::event(event);
}

QRect AskRoadStrip::CaptionRect(int left, const QString& caption) const {
    return QRect(left, 0, QFontMetrics(font()).horizontalAdvance(caption) + 1, height());
}

// The early return comes before save, so saves and restores stay paired, and the pen and brush set
// for one mark do not reach the next. A nonzero entry other than the banker code takes the Player
// colour.
void AskRoadStrip::DrawMark(QPainter& painter, const QRect& place, Road road, char entry) const {
    if (entry == 0) return;  // the road would gain nothing: its place stays empty
    const QColor color = ResolveColor(entry == kBankerCode ? palette_.Banker : palette_.Player);
    painter.save();
    switch (road) {
        case Road::BigEye:
            // The stroke straddles the outline, so the outline runs half a
            // stroke inside the place.
            painter.setPen(QPen(color, kMarkPen));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(
                QRectF(place).adjusted(kMarkPen / 2.0, kMarkPen / 2.0, -kMarkPen / 2.0, -kMarkPen / 2.0));
            break;
        case Road::Small:
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(QRectF(place));
            break;
        case Road::Cockroach: {
            painter.setPen(QPen(color, kMarkPen, Qt::SolidLine, Qt::RoundCap));
            // Round caps reach one pixel past the line's ends; with the inset of 1.5 the stroke
            // runs from 0.5 to 11.5 of the 12-pixel place.
            const QRectF inner = QRectF(place).adjusted(1.5, 1.5, -1.5, -1.5);
            painter.drawLine(inner.bottomLeft(), inner.topRight());
            break;
        }
    }
    painter.restore();
}

void AskRoadStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    const Geometry g = Layout(countsText_);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(CaptionRect(g.bankerCaption, BankerCaption()), flags, BankerCaption());
    painter.drawText(CaptionRect(g.playerCaption, PlayerCaption()), flags, PlayerCaption());
    painter.drawText(CaptionRect(g.counts, countsText_), flags, countsText_);
    for (Road road : kRoads) {
        DrawMark(painter, MarkRect(Side::Banker, road), road, EntryOf(bankerAsk_, road));
        DrawMark(painter, MarkRect(Side::Player, road), road, EntryOf(playerAsk_, road));
    }
}

}  // namespace drevanto
