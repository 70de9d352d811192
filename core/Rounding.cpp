#include "Rounding.h"

#include <limits>
#include <stdexcept>

namespace drevanto {

int RoundHalfEven(long long numerator, long long denominator) {
    if (denominator == 0) return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Floor division, so the remainder is in [0, denominator) for either sign.
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    // remainder against denominator - remainder: no doubling, so no overflow.
    const long long rest = denominator - remainder;
    if (remainder > rest || (remainder == rest && quotient % 2 != 0)) ++quotient;
    return static_cast<int>(quotient);
}

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kFactorLimit = std::int64_t(1) << 31;

[[noreturn]] void Overflow() { throw std::overflow_error("MulDivHalfEven: result outside Money"); }

std::int64_t CheckedMultiply(std::int64_t a, std::int64_t b) {
    if (a == 0 || b == 0) return 0;
    if (a > 0 ? (b > 0 ? a > kMax / b : b < kMin / a) : (b > 0 ? a < kMin / b : a < kMax / b)) Overflow();
    return a * b;
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    if ((b > 0 && a > kMax - b) || (b < 0 && a < kMin - b)) Overflow();
    return a + b;
}

}  // namespace

// value = q * d + r with |r| < d, so value * n / d = q * n + r * n / d. The
// first product is checked; the second stays below 2^62 and is exact. Both
// parts carry the same sign, so the quotient truncated toward zero is their
// sum and the remainder of the second part decides the rounding.
std::int64_t MulDivHalfEven(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) throw std::domain_error("MulDivHalfEven: zero denominator");
    if (numerator > kFactorLimit || numerator < -kFactorLimit || denominator > kFactorLimit ||
        denominator < -kFactorLimit)
        throw std::domain_error("MulDivHalfEven: factor too large");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t q = value / denominator;
    const std::int64_t r = value % denominator;
    const std::int64_t part = r * numerator;
    std::int64_t quotient = CheckedAdd(CheckedMultiply(q, numerator), part / denominator);
    const std::int64_t rest = part % denominator;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient = CheckedAdd(quotient, part < 0 ? -1 : 1);
    return quotient;
}

}  // namespace drevanto
