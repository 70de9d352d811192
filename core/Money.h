#pragma once

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "ErrorText.h"
#include "Parsed.h"

namespace drevanto {

// An amount of money as a signed count of ten-thousandths of a unit. Stakes are
// whole units, so every amount a hand produces is exact.
using Money = std::int64_t;

inline constexpr Money kMoneyScale = 10000;  // ten-thousandths per unit


// The ledger's text form: optional minus sign, integer digits without
// separators, then - only if the fraction is not zero - the decimal separator
// and at most four fraction digits with trailing zeros dropped. No exponent.
QString MoneyToText(Money value, QChar decimalSeparator);
QString MoneyToText(Money value);  // the separator of QLocale::system()
// The same text as ASCII bytes at `out`, for an ASCII separator; returns the
// end of what it wrote, at most kMoneyTextMost bytes.
inline constexpr int kMoneyTextMost = 21;
char* WriteMoneyText(Money value, char decimalSeparator, char* out);

// The amount whose text form (MoneyToText with this separator) is exactly the
// given text, or nothing for any other text ("1,500", " 1500", "01", "-0",
// "2.50", an amount beyond Money). The bytes form reads ASCII text.
std::optional<Money> CanonicalMoney(QStringView text, QChar decimalSeparator);
std::optional<Money> CanonicalMoney(QByteArrayView ascii, QChar decimalSeparator);

// Reads a text back as Money without throwing: the value, or why it is not one
// (not a number at all, or a number outside Money).
Parsed<Money> ParseMoney(const QString& text, QChar decimalSeparator);

// Reads a text back as Money: optional spaces, optional sign, digits, optionally
// the separator and more digits, optionally an exponent (E or e, optional sign,
// digits), optional spaces, and nothing else. The exact decimal value is rounded
// to the nearest ten-thousandth, halves to even. Throws ConversionError on a
// text that does not fit (the empty text included) or a value outside Money.
Money TextToMoney(const QString& text, QChar decimalSeparator);
Money TextToMoney(const QString& text);  // the separator of QLocale::system()

// Sums and differences of running totals; a result outside Money (only a
// damaged record can come near) throws std::range_error instead of wrapping.
Money AddMoney(Money a, Money b);
Money SubtractMoney(Money a, Money b);

// Whether amounts may be written with this separator: "." or ",", the ones
// a record file (Big5) holds and a journal takes.
bool UsableDecimalSeparator(QChar separator);
// The decimal separator of a locale (the first character of it), or "." for
// a locale whose separator a record file cannot hold (U+066B of ar_EG,
// fa_IR and ps_AF): its amounts would be written "?" and read back as 0.
QChar DecimalSeparatorOf(const QLocale& locale);
// The decimal separator of the user's locale, as above.
QChar SystemDecimalSeparator();

}  // namespace drevanto
