#include "Int128.h"

#include <bit>

namespace drevanto {

namespace {

// The product of two unsigned 64-bit numbers, all 128 bits of it.
struct WideProduct {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};
WideProduct MultiplyWide(std::uint64_t a, std::uint64_t b) {
    // four products of 32-bit halves, their carries added in
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// The 128-bit number high:low divided by divisor, when the quotient fits in
// 64 bits (high < divisor): the quotient, and the remainder in *rest.
// Long division in 32-bit digits (Knuth's algorithm D for a dividend of four
// digits and a divisor of two): the divisor is shifted until its top bit is
// set, so that each estimated digit of the quotient is at most two too
// large.
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor, std::uint64_t* rest) {
    constexpr std::uint64_t kBase = std::uint64_t(1) << 32;
    constexpr std::uint64_t kDigit = kBase - 1;
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & kDigit;
    const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    low <<= shift;
    const std::uint64_t lowHigh = low >> 32;
    const std::uint64_t lowLow = low & kDigit;

    // One digit of the quotient of the three digits (upper, next) by the
    // divisor, where upper is below the divisor.
    const auto digit = [&](std::uint64_t upper, std::uint64_t next, std::uint64_t& remainder) {
        std::uint64_t q = upper / divisorHigh;
        std::uint64_t r = upper - q * divisorHigh;
        while (q >= kBase || q * divisorLow > ((r << 32) | next)) {
            --q;
            r += divisorHigh;
            if (r >= kBase) break;
        }
        remainder = ((upper << 32) | next) - q * divisor;
        return q;
    };
    std::uint64_t middle = 0;
    const std::uint64_t quotientHigh = digit(top, lowHigh, middle);
    std::uint64_t remainder = 0;
    const std::uint64_t quotientLow = digit(middle, lowLow, remainder);
    if (rest) *rest = remainder >> shift;
    return (quotientHigh << 32) | quotientLow;
}

struct Magnitude {
    std::uint64_t high;
    std::uint64_t low;
};

Magnitude MagnitudeOf(Int128 value) {
    const Int128 positive = value.Negative() ? -value : value;
    return {positive.HighBits(), positive.LowBits()};
}

}  // namespace

std::uint64_t MulDivDown(std::uint64_t a, std::uint64_t b, std::uint64_t divisor) {
    const WideProduct product = MultiplyWide(a, b);
    return DivideWide(product.high, product.low, divisor, nullptr);
}

Int128 operator*(Int128 a, Int128 b) {
    const WideProduct low = MultiplyWide(a.low_, b.low_);
    return Int128::FromBits(low.high + a.high_ * b.low_ + a.low_ * b.high_, low.low);
}

Int128 operator/(Int128 a, Int128 b) { return Int128::Divide(a, b, nullptr); }

Int128 operator%(Int128 a, Int128 b) {
    Int128 rest;
    Int128::Divide(a, b, &rest);
    return rest;
}

Int128 Int128::Divide(Int128 dividend, Int128 divisor, Int128* rest) {
    const Magnitude n = MagnitudeOf(dividend);
    const Magnitude d = MagnitudeOf(divisor);
    std::uint64_t quotientHigh = 0;
    std::uint64_t quotientLow = 0;
    Int128 remainder;
    if (n.high == 0 && d.high == 0) {
        // both within 64 bits: the machine's own division
        quotientLow = n.low / d.low;
        remainder = Unsigned(n.low % d.low);
    } else if (d.high == 0) {
        // a divisor of 64 bits: the high half first, then its remainder and
        // the low half
        quotientHigh = n.high / d.low;
        std::uint64_t left = 0;
        quotientLow = DivideWide(n.high % d.low, n.low, d.low, &left);
        remainder = Unsigned(left);
    } else {
        // a divisor past 64 bits: a quotient below 2^64, found bit by bit
        // from the highest the dividend allows
        Int128 left = FromBits(n.high, n.low);
        const int shift = std::countl_zero(d.high) - (n.high == 0 ? 64 : std::countl_zero(n.high));
        for (int bit = shift; bit >= 0; --bit) {
            const Int128 step =
                FromBits((d.high << bit) | (bit == 0 ? 0 : d.low >> (64 - bit)), d.low << bit);
            const bool below = left.HighBits() != step.HighBits() ? left.HighBits() < step.HighBits()
                                                                  : left.LowBits() < step.LowBits();
            if (!below) {
                left -= step;
                quotientLow |= std::uint64_t(1) << bit;
            }
        }
        remainder = left;
    }
    Int128 quotient = FromBits(quotientHigh, quotientLow);
    if (dividend.Negative() != divisor.Negative()) quotient = -quotient;
    if (rest) *rest = dividend.Negative() ? -remainder : remainder;
    return quotient;
}

}  // namespace drevanto
