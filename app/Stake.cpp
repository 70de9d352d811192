#include "Stake.h"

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

// The rest of the text as a hexadecimal 32-bit pattern; a pattern with the
// top bit set comes out negative, as the stake boxes have always taken it.
std::int32_t HexToInt(const QString& text, qsizetype pos) {
    if (pos >= text.size()) return 0;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const auto digit = HexDigitValue(text[pos]);
        if (!digit) return 0;
        value = value * 16 + std::uint64_t(*digit);
        if (value > kUint32Max) return 0;
    }
    return std::int32_t(std::uint32_t(value));
}

// The rest of the text as an optionally signed decimal that must fit 32 bits.
std::int32_t DecimalToInt(const QString& text, qsizetype pos) {
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    if (pos >= text.size()) return 0;
    const std::int64_t limit = negative ? kInt32Max + 1 : kInt32Max;
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDecimalDigit(text[pos])) return 0;
        value = value * 10 + (text[pos].unicode() - u'0');
        if (value > limit) return 0;
    }
    return std::int32_t(negative ? -value : value);
}

}  // namespace

std::int32_t StakeTextToInt(const QString& text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ') ++pos;
    if (const qsizetype prefix = HexPrefixLength(text, pos)) return HexToInt(text, pos + prefix);
    return DecimalToInt(text, pos);
}

Money StakeFromText(const QString& text) { return Money(StakeTextToInt(text)) * kMoneyScale; }

}  // namespace drevanto
