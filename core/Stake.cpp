#include "Stake.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace drevanto {

namespace {

constexpr std::int64_t kInt32Max = 2147483647;
constexpr std::uint64_t kUint32Max = 0xFFFFFFFF;

std::optional<int> HexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return std::nullopt;
}

bool IsDecimalDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the hexadecimal prefix at `pos` ("$", "x", "X", "0x", "0X"), or 0.
qsizetype HexPrefixLength(const QString& text, qsizetype pos) {
    const auto at = [&](qsizetype i) { return i < text.size() ? text[i] : QChar(u'\0'); };
    const QChar c = at(pos);
    if (c == u'$' || c == u'x' || c == u'X') return 1;
    if (c == u'0' && (at(pos + 1) == u'x' || at(pos + 1) == u'X')) return 2;
    return 0;
}

using Result = Parsed<std::int32_t>;

// The rest of the text as a hexadecimal 32-bit pattern; a pattern with the
// top bit set comes out negative, as the stake boxes have always taken it.
Result HexToInt(const QString& text, qsizetype pos) {
    if (pos >= text.size()) return Result::Failure(ParseFailure::NotANumber);
    std::uint64_t value = 0;
    bool tooLarge = false;
    for (; pos < text.size(); ++pos) {
        const auto digit = HexDigitValue(text[pos]);
        if (!digit) return Result::Failure(ParseFailure::NotANumber);
        if (!tooLarge) value = value * 16 + std::uint64_t(*digit);
        tooLarge = tooLarge || value > kUint32Max;
    }
    if (tooLarge) return Result::Failure(ParseFailure::OutOfRange);
    return Result::Success(std::int32_t(std::uint32_t(value)));
}

// The rest of the text as an optionally signed decimal that must fit 32 bits.
Result DecimalToInt(const QString& text, qsizetype pos) {
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    if (pos >= text.size()) return Result::Failure(ParseFailure::NotANumber);
    const std::int64_t limit = negative ? kInt32Max + 1 : kInt32Max;
    std::int64_t value = 0;
    bool tooLarge = false;
    for (; pos < text.size(); ++pos) {
        if (!IsDecimalDigit(text[pos])) return Result::Failure(ParseFailure::NotANumber);
        if (!tooLarge) value = value * 10 + (text[pos].unicode() - u'0');
        tooLarge = tooLarge || value > limit;
    }
    if (tooLarge) return Result::Failure(ParseFailure::OutOfRange);
    return Result::Success(std::int32_t(negative ? -value : value));
}

constexpr char16_t kFullWidthZero = u'\uFF10';
constexpr char16_t kFullWidthNine = u'\uFF19';
constexpr char16_t kIdeographicSpace = u'\u3000';

bool IsFullWidthDigit(QChar c) { return c >= kFullWidthZero && c <= kFullWidthNine; }
bool IsTypedSpace(QChar c) { return c == u' ' || c == kIdeographicSpace; }

// The text as an input method's full-width digits stand for it in plain ones,
// the spaces around it dropped; any other text as it is.
QString PlainDigits(const QString& text) {
    if (std::none_of(text.begin(), text.end(), IsFullWidthDigit)) return text;
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && IsTypedSpace(text[first])) ++first;
    while (end > first && IsTypedSpace(text[end - 1])) --end;
    QString plain = text.mid(first, end - first);
    for (QChar& c : plain)
        if (IsFullWidthDigit(c)) c = QChar(char16_t(u'0' + (c.unicode() - kFullWidthZero)));
    return plain;
}

}  // namespace

Parsed<std::int32_t> ParseInt32(const QString& text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ') ++pos;
    if (const qsizetype prefix = HexPrefixLength(text, pos)) return HexToInt(text, pos + prefix);
    return DecimalToInt(text, pos);
}

std::int32_t StakeTextToInt(const QString& text) { return ParseInt32(PlainDigits(text)).ValueOr(0); }

Color ColorFromText(const QString& text, Color fallback) {
    const Parsed<std::int32_t> parsed = ParseInt32(text);
    return parsed.ok() ? Color(std::uint32_t(parsed.value)) : fallback;
}

Money StakeFromText(const QString& text) { return Money(StakeTextToInt(text)) * kMoneyScale; }

}  // namespace drevanto
