#pragma once

#include <compare>
#include <cstdint>

namespace drevanto {

// a times b over divisor, rounded down, exactly: for quotients that fit in
// 64 bits (a times b below divisor times 2^64).
std::uint64_t MulDivDown(std::uint64_t a, std::uint64_t b, std::uint64_t divisor);

// A signed 128-bit integer, two's complement, for exact sums of counts
// times stakes that outgrow 64 bits. Overflow wraps, as it would in the
// hardware; division truncates towards zero and the remainder takes the
// sign of the dividend, as C++ divides.
class Int128 {
public:
    constexpr Int128() = default;
    constexpr Int128(std::int64_t value)  // NOLINT: widens as the built-in integers do
        : high_(value < 0 ? ~std::uint64_t(0) : 0), low_(static_cast<std::uint64_t>(value)) {}
    static constexpr Int128 FromBits(std::uint64_t high, std::uint64_t low) {
        Int128 value;
        value.high_ = high;
        value.low_ = low;
        return value;
    }
    static constexpr Int128 Unsigned(std::uint64_t value) { return FromBits(0, value); }

    constexpr std::uint64_t HighBits() const { return high_; }
    constexpr std::uint64_t LowBits() const { return low_; }
    constexpr bool Negative() const { return static_cast<std::int64_t>(high_) < 0; }
    // The low 64 bits as a signed number (the value itself when it fits).
    explicit constexpr operator std::int64_t() const { return static_cast<std::int64_t>(low_); }
    // The nearest long double, rounded once.
    explicit operator long double() const {
        return static_cast<long double>(static_cast<std::int64_t>(high_)) * 18446744073709551616.0L +
               static_cast<long double>(low_);
    }

    friend constexpr Int128 operator+(Int128 a, Int128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return FromBits(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr Int128 operator-(Int128 a, Int128 b) {
        return FromBits(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    constexpr Int128 operator-() const { return Int128() - *this; }
    friend Int128 operator*(Int128 a, Int128 b);
    // The divisor must not be 0.
    friend Int128 operator/(Int128 a, Int128 b);
    friend Int128 operator%(Int128 a, Int128 b);
    constexpr Int128& operator+=(Int128 b) { return *this = *this + b; }
    constexpr Int128& operator-=(Int128 b) { return *this = *this - b; }
    Int128& operator*=(Int128 b) { return *this = *this * b; }
    Int128& operator/=(Int128 b) { return *this = *this / b; }

    friend constexpr bool operator==(Int128 a, Int128 b) = default;
    friend constexpr std::strong_ordering operator<=>(Int128 a, Int128 b) {
        if (a.high_ != b.high_)
            return static_cast<std::int64_t>(a.high_) <=> static_cast<std::int64_t>(b.high_);
        return a.low_ <=> b.low_;
    }

private:
    // The quotient, and the remainder in *rest; the divisor must not be 0.
    static Int128 Divide(Int128 dividend, Int128 divisor, Int128* rest);

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

}  // namespace drevanto
