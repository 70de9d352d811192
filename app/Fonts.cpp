#include "Fonts.h"

#include <QStringList>

namespace drevanto {

void RegisterFontSubstitutes() {
    QFont::insertSubstitutions(kArial, QStringList()
                                           << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo")
                                           << QStringLiteral("DejaVu Sans"));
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
