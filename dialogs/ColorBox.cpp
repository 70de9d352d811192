#include "ColorBox.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "SystemColors.h"

namespace drevanto {

namespace {

struct NamedColor {
    const char* name;
    Color value;
};

// The sixteen classic colours, 0x00BBGGRR.
constexpr NamedColor kStandardColors[] = {
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "White"), 0xFFFFFF},
};

// Four more classic shades, then the bead colours the roads start with, so
// that a fresh palette shows names rather than custom entries.
constexpr NamedColor kExtendedColors[] = {
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Money Green"), 0xC0DCC0},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Sky Blue"), 0xF0CAA6},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Cream"), 0xF0FBFF},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Medium Gray"), 0xA4A0A0},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Dark Red"), 0x0000BF},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Light Red"), 0x4040FF},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Dark Blue"), 0xBF0000},
    {QT_TRANSLATE_NOOP("drevanto::ColorBox", "Light Blue"), 0xFF4040},
};

constexpr Color kFirstCustomColor = kBlack;
constexpr QSize kSwatchSize(20, 12);

Color ColorOfQt(const QColor& color) {
    return Color(color.red()) | (Color(color.green()) << 8) | (Color(color.blue()) << 16);
}

}  // namespace

QPixmap ColorSwatch(Color value, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(Qt::black));
    QPainter painter(&pixmap);
    painter.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), ResolveColor(value));
    return pixmap;
}

ColorBox::ColorBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setIconSize(kSwatchSize);
    // A list of a few dozen colours drops down as a short scrolling list
    // below the box rather than covering the screen.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(16);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AddEntry(tr("Custom..."), kFirstCustomColor);
    for (const NamedColor& entry : kStandardColors) AddEntry(tr(entry.name), entry.value);
    for (const NamedColor& entry : kExtendedColors) AddEntry(tr(entry.name), entry.value);
    for (const SystemColor& system : SystemColors())
        AddEntry(tr(system.name), kSystemColorFlag + Color(system.index));
    setCurrentIndex(kCustomIndex);
    // The list is wide enough for the longest name, whatever the box's width.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                            2 * view()->frameWidth());

    chooser_ = [this](Color current) { return AskWithColorDialog(this, current); };
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Landing on the custom entry is settled only once its chooser says so.
        if (index != kCustomIndex) settledIndex_ = index;
    });
    connect(this, &QComboBox::activated, this, &ColorBox::EntryActivated);
}

Color ColorBox::Selected() const { return ColorAt(currentIndex()); }

void ColorBox::SetSelected(Color value) {
    for (int index = kCustomIndex + 1; index < count(); ++index) {
        if (ColorAt(index) == value) {
            setCurrentIndex(index);
            return;
        }
    }
    SetCustomColor(value);
    setCurrentIndex(kCustomIndex);
    settledIndex_ = kCustomIndex;
}

Color ColorBox::CustomColor() const { return ColorAt(kCustomIndex); }

Color ColorBox::ColorAt(int index) const { return itemData(index).value<quint32>(); }

void ColorBox::SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

std::optional<Color> ColorBox::AskWithColorDialog(QWidget* parent, Color current) {
    const QColor chosen = QColorDialog::getColor(ResolveColor(current), parent);
    if (!chosen.isValid()) return std::nullopt;
    return ColorOfQt(chosen);
}

bool ColorBox::event(QEvent* event) {
    const bool handled = QComboBox::event(event);
    // System colours follow the desktop's palette, and so do their swatches.
    if (event->type() == QEvent::ApplicationPaletteChange) RepaintSwatches();
    return handled;
}

void ColorBox::AddEntry(const QString& name, Color value) {
    addItem(QIcon(ColorSwatch(value, kSwatchSize)), name, QVariant::fromValue<quint32>(value));
}

void ColorBox::SetCustomColor(Color value) {
    setItemData(kCustomIndex, QVariant::fromValue<quint32>(value));
    setItemIcon(kCustomIndex, QIcon(ColorSwatch(value, kSwatchSize)));
}

void ColorBox::RepaintSwatches() {
    for (int index = 0; index < count(); ++index)
        if (IsSystemColor(ColorAt(index)))
            setItemIcon(index, QIcon(ColorSwatch(ColorAt(index), kSwatchSize)));
}

// Every choice by mouse, wheel or arrow key arrives here; the custom entry
// asks for its colour each time it is chosen.
void ColorBox::EntryActivated(int index) {
    if (index == kCustomIndex) PickCustomColor();
}

void ColorBox::PickCustomColor() {
    const Color start = ColorAt(settledIndex_);
    const std::optional<Color> chosen = chooser_ ? chooser_(start) : std::nullopt;
    if (!chosen) {
        setCurrentIndex(settledIndex_);
        return;
    }
    SetCustomColor(*chosen);
    setCurrentIndex(kCustomIndex);
    settledIndex_ = kCustomIndex;
}

}  // namespace drevanto
