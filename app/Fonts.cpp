#include "Fonts.h"

#include <QStringList>

namespace drevanto {

void RegisterFontSubstitutes() {
    // The Chinese face follows the Latin ones, so that the Chinese captions of
    // controls in "Arial" find their glyphs at once instead of sending the
    // font database through every installed face.
    QFont::insertSubstitutions(
        kArial, QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo")
                              << QStringLiteral("AR PL UMing TW") << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(
        kMingLiU, QStringList() << QStringLiteral("AR PL UMing TW") << QStringLiteral("AR PL UMing TW MBE")
                                << QStringLiteral("Noto Serif CJK TC") << QStringLiteral("Noto Sans CJK TC"));
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace drevanto
