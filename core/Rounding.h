#pragma once

#include <cstdint>

namespace drevanto {

// numerator / denominator rounded to the nearest integer, halves to the even
// neighbour, as every rounding of this program goes. The road geometry's
// products (0.15 * s and the like) are exact decimals, so they are worked as
// integer fractions through this; so is the 5 % commission.
//
// RoundHalfEven takes any 64-bit fraction whose result fits an int.
int RoundHalfEven(long long numerator, long long denominator);

// value * numerator / denominator for Money-sized values, exact, without a
// 128-bit type: |numerator| and |denominator| must be at most 2^31 (the
// commission is 5 / 100). Throws std::overflow_error when the result does
// not fit 64 bits, std::domain_error on a zero denominator.
std::int64_t MulDivHalfEven(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

}  // namespace drevanto
