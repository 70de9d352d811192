#include "SystemColors.h"

#include <QGuiApplication>
#include <array>

namespace drevanto {

namespace {

using G = QPalette::ColorGroup;
using R = QPalette::ColorRole;

// Index: the place of each colour in the stored numbering (gaps are indices
// that name no colour). Role: what stands for it on this desktop.
constexpr std::array<SystemColor, 30> kSystemColors = {{
    {0, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Scroll bar"), G::Active, R::Button},
    {1, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Desktop"), G::Active, R::Dark},
    {2, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Active caption"), G::Active, R::Highlight},
    {3, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Inactive caption"), G::Inactive, R::Highlight},
    {4, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Menu"), G::Active, R::Window},
    {5, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Window"), G::Active, R::Base},
    {6, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Window frame"), G::Active, R::Shadow},
    {7, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Menu text"), G::Active, R::WindowText},
    {8, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Window text"), G::Active, R::Text},
    {9, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Caption text"), G::Active, R::HighlightedText},
    {10, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Active border"), G::Active, R::Mid},
    {11, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Inactive border"), G::Inactive, R::Mid},
    {12, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Application workspace"), G::Active, R::Dark},
    {13, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Highlight"), G::Active, R::Highlight},
    {14, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Highlight text"), G::Active, R::HighlightedText},
    {15, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Button face"), G::Active, R::Button},
    {16, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Button shadow"), G::Active, R::Dark},
    {17, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Gray text"), G::Disabled, R::Text},
    {18, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Button text"), G::Active, R::ButtonText},
    {19, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Inactive caption text"), G::Inactive, R::HighlightedText},
    {20, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Button highlight"), G::Active, R::Light},
    {21, QT_TRANSLATE_NOOP("drevanto::ColorBox", "3D dark shadow"), G::Active, R::Shadow},
    {22, QT_TRANSLATE_NOOP("drevanto::ColorBox", "3D light"), G::Active, R::Midlight},
    {23, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Info text"), G::Active, R::ToolTipText},
    {24, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Info background"), G::Active, R::ToolTipBase},
    {26, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Hot light"), G::Active, R::Link},
    {27, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Gradient active caption"), G::Active, R::Highlight},
    {28, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Gradient inactive caption"), G::Inactive, R::Highlight},
    {29, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Menu highlight"), G::Active, R::Highlight},
    {30, QT_TRANSLATE_NOOP("drevanto::ColorBox", "Menu bar"), G::Active, R::Window},
}};

}  // namespace

std::span<const SystemColor> SystemColors() { return kSystemColors; }

QColor ResolveColor(Color color) {
    if (!IsSystemColor(color)) return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    const Color index = color & ~kSystemColorFlag;
    for (const SystemColor& system : kSystemColors) {
        if (Color(system.index) != index) continue;
        if (QCoreApplication::instance() == nullptr) return QColor(Qt::black);  // no desktop to ask
        const QPalette palette = QGuiApplication::palette();
        return palette.color(system.group, system.role);
    }
    return QColor(Qt::black);
}

}  // namespace drevanto
