#include "Money.h"

#include "ErrorText.h"

#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace drevanto {

namespace {

// The largest magnitudes Money can hold; a negative amount reaches one further.
constexpr std::uint64_t kMaxPositive = std::uint64_t(std::numeric_limits<Money>::max());
constexpr std::uint64_t kMaxNegative = kMaxPositive + 1;

// No Money value has more than 19 digits, so an exponent beyond this bound
// decides the outcome on its own; capping it keeps the arithmetic in range.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// The magnitude of a value, safe for the most negative Money.
std::uint64_t Magnitude(Money value) { return value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value); }

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A decimal number as read: value = (-1 if negative) * digits * 10^exponent,
// where exponent counts in ten-thousandths (already shifted by four places).
struct Decimal {
    bool negative = false;
    std::string digits;  // every digit of the mantissa, as typed
    std::int64_t exponent = 0;
};

// Walks a text one character at a time; reading past the end yields '\0'.
class Scanner {
public:
    explicit Scanner(const QString& text) : text_(text) {}

    QChar Peek() const { return pos_ < text_.size() ? text_[pos_] : QChar(u'\0'); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    void Next() { ++pos_; }

    bool Accept(QChar c) {
        if (AtEnd() || Peek() != c) return false;
        Next();
        return true;
    }

    void SkipSpaces() {
        while (Accept(u' ')) {
        }
    }

    // Returns true for '-', false for '+' or no sign.
    bool ReadSign() {
        if (Accept(u'-')) return true;
        Accept(u'+');
        return false;
    }

    // Appends the run of digits at the cursor; returns how many there were.
    qsizetype ReadDigits(std::string& out) {
        const qsizetype start = pos_;
        while (!AtEnd() && IsAsciiDigit(Peek())) {
            out.push_back(char(Peek().unicode()));
            Next();
        }
        return pos_ - start;
    }

private:
    const QString& text_;
    qsizetype pos_ = 0;
};

// Reads the exponent's digits, saturating at the cap so absurd exponents
// neither overflow nor take long.
std::int64_t ReadExponentDigits(Scanner& in, bool& any) {
    std::int64_t value = 0;
    any = false;
    while (!in.AtEnd() && IsAsciiDigit(in.Peek())) {
        value = std::min(kExponentCap, value * 10 + (in.Peek().unicode() - u'0'));
        in.Next();
        any = true;
    }
    return value;
}

// Parses the whole text by the ledger's grammar; false when it does not fit.
bool Parse(const QString& text, QChar separator, Decimal& d) {
    Scanner in(text);
    in.SkipSpaces();
    d.negative = in.ReadSign();
    qsizetype mantissaDigits = in.ReadDigits(d.digits);
    qsizetype fractionDigits = 0;
    if (in.Accept(separator)) fractionDigits = in.ReadDigits(d.digits);
    mantissaDigits += fractionDigits;
    if (mantissaDigits == 0) return false;

    std::int64_t exponent = 0;
    if (in.Accept(u'e') || in.Accept(u'E')) {
        const bool negativeExponent = in.ReadSign();
        bool any = false;
        exponent = ReadExponentDigits(in, any);
        if (!any) return false;
        if (negativeExponent) exponent = -exponent;
    }
    in.SkipSpaces();
    if (!in.AtEnd()) return false;

    d.exponent = exponent - std::int64_t(fractionDigits) + 4;
    return true;
}

// Drops leading zeros (they carry no value) and trailing zeros (moved into the
// exponent), so the first and last digits are non-zero.
void Normalise(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        return;
    }
    const auto last = d.digits.find_last_not_of('0');
    d.exponent += std::int64_t(d.digits.size() - 1 - last);
    d.digits = d.digits.substr(first, last - first + 1);
}

// The value of the first `count` digits; count is at most 19, which fits.
std::uint64_t LeadingValue(const std::string& digits, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value * 10 + std::uint64_t(digits[i] - '0');
    return value;
}

// The magnitude in ten-thousandths, rounded with halves to the even
// neighbour, as the ledger's figures require. Returns false when it cannot
// fit in 19 digits.
bool RoundedMagnitude(const Decimal& d, std::uint64_t& out) {
    const std::int64_t n = std::int64_t(d.digits.size());
    const std::int64_t kept = n + d.exponent;  // digits left of the point
    if (kept > 19) return false;
    if (d.exponent >= 0) {
        out = LeadingValue(d.digits, std::size_t(n));
        for (std::int64_t i = 0; i < d.exponent; ++i) out *= 10;
        return true;
    }
    if (kept < 0) {  // below half of a ten-thousandth
        out = 0;
        return true;
    }
    out = LeadingValue(d.digits, std::size_t(kept));
    const char dropped = d.digits[std::size_t(kept)];
    const bool moreAfter = kept + 1 < n;  // the last digit is never zero
    if (dropped > '5' || (dropped == '5' && (moreAfter || out % 2 == 1))) ++out;
    return true;
}

// The canonical-text check over any character type: an optional minus, the
// integer digits without a leading zero, then optionally the separator and
// one to four digits that do not end in zero; never "-0".
template <typename Char>
std::optional<Money> Canonical(const Char* p, qsizetype n, char16_t separator) {
    qsizetype i = 0;
    const bool negative = n > 0 && p[0] == Char('-');
    if (negative) ++i;
    const qsizetype integerBegin = i;
    std::uint64_t units = 0;
    while (i < n && p[i] >= Char('0') && p[i] <= Char('9')) {
        if (i - integerBegin >= 15) return std::nullopt;  // 922337203685477 is the most Money holds
        units = units * 10 + std::uint64_t(p[i] - Char('0'));
        ++i;
    }
    const qsizetype integerDigits = i - integerBegin;
    if (integerDigits == 0 || (integerDigits > 1 && p[integerBegin] == Char('0'))) return std::nullopt;
    std::uint64_t fraction = 0;
    if (i < n) {
        if (char16_t(p[i]) != separator) return std::nullopt;
        ++i;
        const qsizetype fractionBegin = i;
        while (i < n && p[i] >= Char('0') && p[i] <= Char('9')) {
            fraction = fraction * 10 + std::uint64_t(p[i] - Char('0'));
            ++i;
        }
        const qsizetype fractionDigits = i - fractionBegin;
        if (i != n || fractionDigits == 0 || fractionDigits > 4 || p[i - 1] == Char('0')) return std::nullopt;
        for (qsizetype k = fractionDigits; k < 4; ++k) fraction *= 10;
    }
    const std::uint64_t magnitude = units * std::uint64_t(kMoneyScale) + fraction;
    if (magnitude > (negative ? kMaxNegative : kMaxPositive)) return std::nullopt;
    if (!negative) return Money(magnitude);
    if (magnitude == 0) return std::nullopt;
    return magnitude == kMaxNegative ? std::numeric_limits<Money>::min() : -Money(magnitude);
}

}  // namespace

std::optional<Money> CanonicalMoney(QStringView text, QChar decimalSeparator) {
    return Canonical(text.utf16(), text.size(), decimalSeparator.unicode());
}

std::optional<Money> CanonicalMoney(QByteArrayView ascii, QChar decimalSeparator) {
    return Canonical(ascii.data(), ascii.size(), decimalSeparator.unicode());
}

namespace {

// The text form written as characters of any type; at most 21 of them.
template <typename Char>
Char* WriteMoney(Money value, Char separator, Char* out) {
    const std::uint64_t magnitude = Magnitude(value);
    if (value < 0) *out++ = Char('-');
    Char digits[20];
    int count = 0;
    std::uint64_t units = magnitude / kMoneyScale;
    do {
        digits[count++] = Char('0' + units % 10);
        units /= 10;
    } while (units != 0);
    while (count > 0) *out++ = digits[--count];
    std::uint64_t fraction = magnitude % kMoneyScale;
    if (fraction == 0) return out;
    *out++ = separator;
    for (std::uint64_t place = kMoneyScale / 10; fraction != 0; place /= 10) {
        *out++ = Char('0' + fraction / place);
        fraction %= place;
    }
    return out;
}

}  // namespace

QString MoneyToText(Money value, QChar decimalSeparator) {
    char16_t text[kMoneyTextMost];
    const char16_t* end = WriteMoney(value, decimalSeparator.unicode(), text);
    return QString(reinterpret_cast<const QChar*>(text), end - text);
}

char* WriteMoneyText(Money value, char decimalSeparator, char* out) {
    return WriteMoney(value, decimalSeparator, out);
}

QString MoneyToText(Money value) { return MoneyToText(value, SystemDecimalSeparator()); }

Parsed<Money> ParseMoney(const QString& text, QChar decimalSeparator) {
    Decimal d;
    if (!Parse(text, decimalSeparator, d)) return Parsed<Money>::Failure(ParseFailure::NotANumber);
    Normalise(d);
    if (d.digits.empty()) return Parsed<Money>::Success(0);
    std::uint64_t magnitude = 0;
    if (!RoundedMagnitude(d, magnitude) || magnitude > (d.negative ? kMaxNegative : kMaxPositive))
        return Parsed<Money>::Failure(ParseFailure::OutOfRange);
    if (!d.negative) return Parsed<Money>::Success(Money(magnitude));
    return Parsed<Money>::Success(magnitude == kMaxNegative ? std::numeric_limits<Money>::min()
                                                            : -Money(magnitude));
}

Money TextToMoney(const QString& text, QChar decimalSeparator) {
    const Parsed<Money> parsed = ParseMoney(text, decimalSeparator);
    if (parsed.ok()) return parsed.value;
    const QString message = parsed.failure == ParseFailure::OutOfRange ? QStringLiteral("'%1' is out of range")
                                                                        : QStringLiteral("'%1' is not a valid number");
    throw ConversionError(message.arg(QuoteForMessage(text)));
}

Money TextToMoney(const QString& text) { return TextToMoney(text, SystemDecimalSeparator()); }

Money AddMoney(Money a, Money b) {
    constexpr Money kMax = std::numeric_limits<Money>::max();
    constexpr Money kMin = std::numeric_limits<Money>::min();
    if ((b > 0 && a > kMax - b) || (b < 0 && a < kMin - b))
        throw std::range_error("Running total out of range");
    return a + b;
}

Money SubtractMoney(Money a, Money b) {
    constexpr Money kMax = std::numeric_limits<Money>::max();
    constexpr Money kMin = std::numeric_limits<Money>::min();
    if ((b < 0 && a > kMax + b) || (b > 0 && a < kMin + b))
        throw std::range_error("Running total out of range");
    return a - b;
}

bool UsableDecimalSeparator(QChar separator) { return separator == u'.' || separator == u','; }

QChar DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return point.isEmpty() || !UsableDecimalSeparator(point.front()) ? QChar(u'.') : point.front();
}

QChar SystemDecimalSeparator() { return DecimalSeparatorOf(QLocale::system()); }

}  // namespace drevanto
