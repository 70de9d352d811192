/*
 * Builds the texts of file errors and makes exceptions and quoted input fit for a message box. The
 * two file messages become TextErrors, which ErrorMessageOf later recognises to recover the full
 * QString, and ErrorBoxText finishes the sentence.
 */
#include "ErrorText.h"

#include <QCoreApplication>
#include <algorithm>

namespace drevanto {

namespace {

// Control characters get the picture symbols of their block (U+2400 for
// NUL, U+2421 for DEL); other invisible breaks get the replacement symbol.
QChar Visible(QChar c) {
    const char16_t u = c.unicode();
    // Adding the code to the block's start picks the matching picture: a tab, 0x09, becomes
    // U+2409.
    if (u < 0x20) return QChar(char16_t(0x2400 + u));
    if (u == 0x7F) return QChar(char16_t(0x2421));
    if (u >= 0x80 && u < 0xA0) return QChar(char16_t(0xFFFD));
    if (u == 0x2028 || u == 0x2029) return QChar(char16_t(0x2424));
    return c;
}

}  // namespace

TextError UnableToWriteTo(const QString& name) {
    return TextError(QCoreApplication::translate("drevanto::Files", "Unable to write to %1").arg(name));
}

TextError UnableToRead(const QString& name) {
    return TextError(QCoreApplication::translate("drevanto::Files", "Unable to read %1").arg(name));
}

QString QuoteForMessage(const QString& text, int maxLength) {
    QString shown;
    qsizetype keep = std::min<qsizetype>(text.size(), maxLength);
    // With a limit of 40 and a high surrogate at index 39, only 39 units are kept.
    if (keep < text.size() && keep > 0 && text[keep - 1].isHighSurrogate()) --keep;  // never half a pair
    shown.reserve(keep + 1);
    for (qsizetype i = 0; i < keep; ++i) shown += Visible(text[i]);
    // The ellipsis comes on top of the limit, so a cut text can reach maxLength + 1 units.
    if (text.size() > maxLength) shown += QChar(char16_t(0x2026));  // …
    return shown;
}

QString ErrorMessageOf(const std::exception& error) {
    if (const auto* text = dynamic_cast<const TextError*>(&error)) return text->Text();
    return QString::fromUtf8(error.what());
}

QString ErrorBoxText(const std::exception& error) {
    const QString text = ErrorMessageOf(error);
    return text.endsWith(u'。') ? text : text + u'.';
}

}  // namespace drevanto
