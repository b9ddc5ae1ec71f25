#include "rules/dime_rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace calcorin;

// Results are compared to a millionth of a dollar: the rule itself works in
// binary reals, so an exact dime may come back a few ulps off.
TEST(round_dime, rule_of_each_rounding_year) {
    struct row {
        double amount;
        int year;
        double expected;
        const char* why;
    };
    const row rows[] = {
        // From 1982 cut to the dime below.
        {1234.56, 1989, 1234.50, "cut for eligibility 1990"},
        {484.374, 1982, 484.30, "published September 1982 PIA step"},
        {0.3, 1990, 0.30, "0.29999... is kept at its dime by the 0.001 allowance"},
        {99.9999, 1982, 100.00, "10x + 0.001 reaches the next whole dime"},
        {99.9998, 1982, 99.90, "10x + 0.001 stays below it"},
        // 1973 to 1981 raised to the next dime unless less than a hundredth of a cent beyond it.
        {1234.56, 1980, 1234.60, "raised"},
        {1234.50, 1980, 1234.50, "already a dime"},
        {322.64, 1978, 322.70, "published PIA at eligibility 1979"},
        {354.647, 1979, 354.70, "published June 1979 increase"},
        {405.4221, 1980, 405.50, "published June 1980 step: 354.70 x 1.143"},
        {10.00005, 1973, 10.00005, "0.005 cent beyond: unchanged"},
        {10.0002, 1973, 10.10, "0.02 cent beyond: raised"},
        // 1972 and earlier: unchanged below half a cent beyond the dime.
        {10.003, 1972, 10.003, "0.3 cent beyond: unchanged"},
        {10.005, 1972, 10.10, "0.5 cent beyond: raised"},
        {10.004, 1965, 10.004, "0.4 cent beyond: unchanged"},
    };
    for (const row& r : rows) EXPECT_NEAR(round_dime(r.amount, r.year), r.expected, 1e-6) << r.why;
}

TEST(round_dime, year_boundaries_switch_rules) {
    // The same amount under each rule: 12.345 is 4.5 cents beyond 12.30.
    EXPECT_NEAR(round_dime(12.345, 1982), 12.30, 1e-6);
    EXPECT_NEAR(round_dime(12.345, 1981), 12.40, 1e-6);
    EXPECT_NEAR(round_dime(12.345, 1973), 12.40, 1e-6);
    EXPECT_NEAR(round_dime(12.345, 1972), 12.40, 1e-6);
    // 0.2 cent beyond: raised from 1973, kept up to 1972.
    EXPECT_NEAR(round_dime(12.302, 1973), 12.40, 1e-6);
    EXPECT_NEAR(round_dime(12.302, 1972), 12.302, 1e-6);
}

TEST(round_to_dollar, halves_away_from_zero) {
    EXPECT_EQ(round_to_dollar(179.5), 180);
    EXPECT_EQ(round_to_dollar(179.4999), 179);
    EXPECT_EQ(round_to_dollar(-2.5), -3);
}

namespace calcorin {
namespace {

// Published rule: amounts were raised to the next dime until the 1981
// amendments cut them to the dime below from 1982 (with the allowance for a
// fraction of a cent changed from 1973).
TEST(dime_rules, rule_by_year_from_the_table) {
    const struct {
        int year;
        dime_rule rule;
    } rows[] = {
        {1950, dime_rule::raise_unless_half_cent}, {1972, dime_rule::raise_unless_half_cent},
        {1973, dime_rule::raise_unless_cent},      {1981, dime_rule::raise_unless_cent},
        {1982, dime_rule::cut},                    {2075, dime_rule::cut},
    };
    for (const auto& r : rows) EXPECT_EQ(dime_rule_for(r.year), r.rule) << r.year;
}

}  // namespace
}  // namespace calcorin

namespace {

// The raising rules as the law words them, with the remainder of the
// division taken by the library: c = (100 x) modulo 10, unchanged below the
// allowance, else x + 0.1 - c/100.
double raised_by_remainder(double amount, double allowance) {
    const double c = std::fmod(100.0 * amount, 10.0);
    if (c < allowance) return amount;
    return amount + 0.1 - c / 100.0;
}

bool same_bits(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// The raising rules must give the very same real as the remainder of the
// division, for every amount a calculation can meet and beyond: exact
// dimes, amounts a hair on either side of a dime or of a cent, half cents,
// negative amounts, amounts near and above the largest whole number of
// cents a real holds exactly, and what is not a number.
TEST(round_dime, raising_rules_give_the_remainder_of_the_division_to_the_last_bit) {
    std::vector<double> amounts = {0.0,  -0.0, 0.1,   0.3,   0.05,  0.005,  12.345, 12.302, 99.95,
                                   1e-300, 4.9e-324, 45035996273704.96, 45035996273704.97,
                                   9007199254740.992, 1e15, 1e300, -1e300,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::max(), std::numeric_limits<double>::min()};
    // Every cent and every tenth of a cent up to 1000 dollars, with their
    // neighbouring reals, and their negatives.
    for (int mills = 0; mills <= 1'000'000; ++mills) {
        const double x = mills / 1000.0;
        for (const double a : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e9)}) {
            amounts.push_back(a);
            amounts.push_back(-a);
        }
    }
    // Amounts spread over every magnitude.
    std::mt19937_64 bits(20240601);
    for (int k = 0; k < 1'000'000; ++k) {
        const double magnitude = std::ldexp(1.0, static_cast<int>(bits() % 120) - 60);
        const double a = magnitude * std::ldexp(static_cast<double>(bits() >> 11), -53);
        amounts.push_back(k % 2 == 0 ? a : -a);
    }
    for (const double a : amounts) {
        ASSERT_TRUE(same_bits(round_dime(a, 1980), raised_by_remainder(a, 0.01))) << std::hexfloat << a;
        ASSERT_TRUE(same_bits(round_dime(a, 1972), raised_by_remainder(a, 0.499))) << std::hexfloat << a;
    }
}

namespace {

template <typename Real>
bool same_real(Real a, Real b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Halves, their neighbours, whole numbers near the largest a real holds
// with a fraction, and reals spread over every magnitude, each also
// negative, in the precision `Real`.
template <typename Real>
std::vector<Real> rounding_inputs() {
    std::vector<Real> xs = {Real(0),
                            -Real(0),
                            Real(0.5),
                            Real(1.5),
                            Real(2.5),
                            Real(0.49999997),
                            std::numeric_limits<Real>::infinity(),
                            std::numeric_limits<Real>::quiet_NaN(),
                            std::numeric_limits<Real>::max(),
                            std::numeric_limits<Real>::min(),
                            std::numeric_limits<Real>::denorm_min()};
    const Real limit = sizeof(Real) == sizeof(float) ? Real(0x1p23) : Real(0x1p52);
    for (const Real near : {limit, limit / 2, limit * 2}) {
        for (int quarters = -16; quarters <= 16; ++quarters) xs.push_back(near + Real(0.25) * static_cast<Real>(quarters));
    }
    for (int k = 0; k <= 200000; ++k) {
        const Real half = static_cast<Real>(k) + Real(0.5);
        for (const Real x : {half, std::nextafter(half, Real(0)), std::nextafter(half, Real(1e30)),
                             static_cast<Real>(k) / Real(100)})
            xs.push_back(x);
    }
    std::mt19937_64 bits(1997);
    for (int k = 0; k < 400000; ++k) {
        const int exponent = static_cast<int>(bits() % 140) - 70;
        xs.push_back(static_cast<Real>(std::ldexp(static_cast<double>(bits() >> 11), -53 + exponent)));
    }
    const std::size_t positive = xs.size();
    for (std::size_t i = 0; i < positive; ++i) xs.push_back(-xs[i]);
    return xs;
}

}  // namespace

// The whole number nearest a real is the library's to the last bit, halves
// away from zero, in both precisions.
TEST(nearest_whole, is_the_library_rounding_to_the_last_bit) {
    for (const double x : rounding_inputs<double>())
        ASSERT_TRUE(same_real(nearest_whole(x), std::round(x))) << std::hexfloat << x;
    for (const float x : rounding_inputs<float>())
        ASSERT_TRUE(same_real(nearest_whole(x), std::round(x))) << std::hexfloat << x;
}

// In single precision every real of the magnitudes where the rounding
// turns (from a quarter to 4, where the halves and their neighbours lie a
// few places apart, and from 2^21 to 2^24, where one place is a quarter, a
// half and a whole) is rounded as the library rounds it, both signs, each
// one tried.
TEST(nearest_whole, every_single_precision_real_where_the_rounding_turns) {
    std::uint32_t differing = 0;
    std::uint32_t first_differing = 0;
    const auto sweep = [&](float from, float to) {
        const std::uint32_t low = std::bit_cast<std::uint32_t>(from);
        const std::uint32_t high = std::bit_cast<std::uint32_t>(to);
        for (std::uint32_t bits = low; bits < high; ++bits) {
            for (const std::uint32_t sign : {0u, 0x80000000u}) {
                const float x = std::bit_cast<float>(bits | sign);
                const float mine = nearest_whole(x);
                const float library = std::round(x);
                if (std::bit_cast<std::uint32_t>(mine) != std::bit_cast<std::uint32_t>(library)) {
                    if (differing++ == 0) first_differing = bits | sign;
                }
            }
        }
    };
    sweep(0.25f, 4.0f);
    sweep(0x1p21f, 0x1p24f);
    EXPECT_EQ(differing, 0u) << "first at " << std::hexfloat << std::bit_cast<float>(first_differing);
}

TEST(round_to_places, cents_and_whole_dollars_halves_away_from_zero) {
    EXPECT_EQ(round_to_places(5939.995, 100.0), std::round(593999.5) / 100.0);
    EXPECT_EQ(round_to_places(-0.125, 100.0), -0.13);
    EXPECT_EQ(round_to_cent(1234.565f), std::round(1234.565f * 100.0f) / 100.0f);
    EXPECT_EQ(round_to_dollar(2147483647.4), 2147483647);
}

namespace {

// The whole dollar by the library's rounding, halves away from zero, held
// to the whole numbers the program holds (-2147483647 to 2147483647), what
// is not a number at the lowest.
int dollar_by_library(double amount) {
    const double rounded = std::round(amount);
    if (std::isnan(rounded) || rounded <= -2147483647.0) return -2147483647;
    if (rounded >= 2147483647.0) return 2147483647;
    return static_cast<int>(rounded);
}

}  // namespace

// The whole dollar is the library's rounding for every amount: halves and
// their neighbours, amounts on both sides of the edge of the fast path
// (2^31 - 2) and of the largest whole number held, and reals of every
// magnitude, each also negative.
TEST(round_to_dollar, is_the_library_rounding_held_to_the_whole_numbers) {
    std::vector<double> amounts = rounding_inputs<double>();
    for (const double edge : {2147483646.0, 2147483647.0, 2147483648.0}) {
        for (int quarters = -12; quarters <= 12; ++quarters) {
            const double a = edge + 0.25 * quarters;
            for (const double x : {a, std::nextafter(a, 0.0), std::nextafter(a, 1e30)}) {
                amounts.push_back(x);
                amounts.push_back(-x);
            }
        }
    }
    amounts.push_back(-std::numeric_limits<double>::quiet_NaN());
    for (const double a : amounts) ASSERT_EQ(round_to_dollar(a), dollar_by_library(a)) << std::hexfloat << a;

    const struct {
        double amount;
        int dollars;
    } edges[] = {
        {0.5, 1},           {-0.5, -1},          {0.49999999999999994, 0}, {2147483645.5, 2147483646},
        {2147483646.4, 2147483646}, {2147483646.5, 2147483647}, {-2147483646.5, -2147483647},
        {3e9, 2147483647},  {-3e9, -2147483647}, {std::numeric_limits<double>::infinity(), 2147483647},
    };
    for (const auto& e : edges) EXPECT_EQ(round_to_dollar(e.amount), e.dollars) << e.amount;
}
