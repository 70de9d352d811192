#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "Int128.h"

namespace drevanto {
namespace {

constexpr std::uint64_t kAll = ~std::uint64_t(0);

Int128 Bits(std::uint64_t high, std::uint64_t low) { return Int128::FromBits(high, low); }

struct Bits128 {
    std::uint64_t high, low;
};

void ExpectBits(Int128 value, Bits128 bits) {
    EXPECT_EQ(value.HighBits(), bits.high);
    EXPECT_EQ(value.LowBits(), bits.low);
}

// Sums, differences and products at the carries between the halves and at
// the largest halves; the expected bits worked out in exact arithmetic.
TEST(Int128Test, CarriesAndBorrowsCrossTheHalves) {
    ExpectBits(Int128::Unsigned(kAll) + 1, {1, 0});
    ExpectBits(Int128(-1) + 1, {0, 0});
    ExpectBits(Bits(1, 0) - 1, {0, kAll});
    ExpectBits(Int128(0) - 1, {kAll, kAll});
    ExpectBits(-Int128(1), {kAll, kAll});
    ExpectBits(Int128::Unsigned(kAll) * Int128::Unsigned(kAll), {kAll - 1, 1});
    ExpectBits(Int128::Unsigned(std::uint64_t(1) << 63) * Int128::Unsigned(std::uint64_t(1) << 63),
               {std::uint64_t(1) << 62, 0});
    ExpectBits(Int128(-3) * Bits(1, 5), {18446744073709551612u, 18446744073709551601u});
    ExpectBits(Bits(7, 3) * Int128(-(std::int64_t(1) << 40)), {18446736377128157183u, 18446740775174668288u});
}

struct DivisionCase {
    const char* name;
    Bits128 dividend, divisor, quotient, remainder;
};

void PrintTo(const DivisionCase& c, std::ostream* os) { *os << c.name; }

class Int128DivisionTest : public testing::TestWithParam<DivisionCase> {};

// Division truncates towards zero and the remainder takes the dividend's
// sign, as C++ divides: by divisors of 64 bits and past them, with a high
// half above the divisor, and with signs either way.
TEST_P(Int128DivisionTest, TruncatesTowardsZero) {
    const DivisionCase& c = GetParam();
    const Int128 dividend = Bits(c.dividend.high, c.dividend.low);
    const Int128 divisor = Bits(c.divisor.high, c.divisor.low);
    ExpectBits(dividend / divisor, c.quotient);
    ExpectBits(dividend % divisor, c.remainder);
}

const DivisionCase kDivisions[] = {
    {"LargestBySixtyFourBits", {kAll >> 1, kAll}, {0, kAll}, {0, std::uint64_t(1) << 63}, {0, kAll >> 1}},
    {"LargestByPastSixtyFour", {kAll >> 1, kAll}, {1, 1}, {0, kAll >> 1}, {0, std::uint64_t(1) << 63}},
    {"NegativeByTwo", {kAll, kAll - 6}, {0, 2}, {kAll, kAll - 2}, {kAll, kAll}},
    {"ByNegativeTwo", {0, 7}, {kAll, kAll - 1}, {kAll, kAll - 2}, {0, 1}},
    {"HighHalfAboveTheDivisor", {5, 12345}, {0, 3}, {1, 12297829382473038525u}, {0, 2}},
    {"WideByWide", {68719476800u, 17}, {65536, 3}, {0, 1048576}, {63, 18446744073706405905u}},
    {"NegativeWideByNegativeWide",
     {18374686479671623679u, 18446744073709551517u},
     {18446744073709551551u, kAll},
     {0, 1125899906842623u},
     {18446744073709551552u, 1125899906842524u}},
    {"SmallByWide", {0, 12345}, {9, 0}, {0, 0}, {0, 12345}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Int128DivisionTest, testing::ValuesIn(kDivisions),
                         [](const auto& info) { return std::string(info.param.name); });

// Random operands of every size keep the identity of division: the
// quotient times the divisor plus the remainder is the dividend, the
// remainder smaller than the divisor and of the dividend's sign.
TEST(Int128Test, QuotientTimesDivisorPlusRemainderIsTheDividend) {
    std::mt19937_64 random(32);
    const auto any = [&](int bits) {
        const std::uint64_t low = random();
        const std::uint64_t high = bits > 64 ? random() >> (128 - bits) : 0;
        const Int128 value = Bits(high >> 1, bits >= 64 ? low : low >> (64 - bits));
        return random() & 1 ? -value : value;
    };
    for (int i = 0; i < 20000; ++i) {
        const Int128 dividend = any(1 + int(random() % 127));
        Int128 divisor = any(1 + int(random() % 127));
        if (divisor == 0) divisor = 1;
        const Int128 quotient = dividend / divisor;
        const Int128 remainder = dividend % divisor;
        ASSERT_EQ(quotient * divisor + remainder, dividend);
        const Int128 size = remainder.Negative() ? -remainder : remainder;
        ASSERT_LT(size, divisor.Negative() ? -divisor : divisor);
        ASSERT_TRUE(remainder == 0 || remainder.Negative() == dividend.Negative());
    }
}

struct MulDivCase {
    std::uint64_t a, b, divisor, quotient, remainder;
};

// a times b over a divisor, at the largest quotients and divisors, at a
// divisor with its top bit set and at small ones; what the odds export asks
// (a count below 2^53 times 10^13).
TEST(Int128Test, MulDivDownIsExactAtTheLargestValues) {
    const MulDivCase cases[] = {
        {kAll - 1, kAll, kAll, kAll - 1, 0},
        {9007199254740990u, 10000000000000u, 9007199254740991u, 9999999999999u, 8997199254740991u},
        {std::uint64_t(1) << 63, kAll, (std::uint64_t(1) << 63) + 1, kAll - 2, 3},
        {kAll, 2, 3, 12297829382473034410u, 0},
        {123456789, 987654321, 1000000007, 121932630, 259106859},
    };
    for (const MulDivCase& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(MulDivDown(c.a, c.b, c.divisor), c.quotient);
        // the same through the wide integer, with its remainder, where the
        // product is below 2^127
        const Int128 product = Int128::Unsigned(c.a) * Int128::Unsigned(c.b);
        if (product.Negative()) continue;
        EXPECT_EQ(product / Int128::Unsigned(c.divisor), Int128::Unsigned(c.quotient));
        EXPECT_EQ(product % Int128::Unsigned(c.divisor), Int128::Unsigned(c.remainder));
    }
}

TEST(Int128Test, OrderAndLongDoubleFollowTheValue) {
    EXPECT_LT(Int128(-1), Int128(0));
    EXPECT_LT(Bits(kAll, 0), Int128(-1));
    EXPECT_LT(Int128::Unsigned(kAll), Bits(1, 0));
    EXPECT_EQ(static_cast<long double>(Bits(1, 0)), 18446744073709551616.0L);
    EXPECT_EQ(static_cast<long double>(Int128(-5)), -5.0L);
    EXPECT_EQ(static_cast<long double>(Bits(kAll >> 1, kAll)), 170141183460469231731687303715884105727.0L);
    EXPECT_EQ(static_cast<std::int64_t>(Int128(-42)), -42);
}

}  // namespace
}  // namespace drevanto
