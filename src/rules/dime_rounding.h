#pragma once
// Rounding of benefit amounts. Every caller names the calendar year whose
// rule applies: before 1982 amounts were raised to the next dime, the 1981
// amendments cut them to the dime below from 1982 on.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "base/dated_table.h"

namespace calcorin {

// How a benefit amount is rounded to a dime.
enum class dime_rule {
    raise_unless_half_cent,  // to the next dime unless less than half a cent beyond one
    raise_unless_cent,       // to the next dime unless less than a cent beyond one
    cut,                     // to the dime below (the 1981 amendments)
};

// The rule by the calendar year whose rule applies.
inline constexpr dated_table<dime_rule, 3> dime_rules{{
    {1937, dime_rule::raise_unless_half_cent},
    {1973, dime_rule::raise_unless_cent},
    {1982, dime_rule::cut},
}};
static_assert(ascending(dime_rules));

// The rule in force in calendar year `rounding_year`.
constexpr dime_rule dime_rule_for(int rounding_year) { return value_in_year(dime_rules, rounding_year); }

// The cents of an amount beyond its last whole dime: (100 x amount) modulo
// 10 as a real, with the sign of the amount, exactly as the remainder of
// the division gives it.
//
// The whole tens are taken from the cents times 0.1, whose real value lies
// a trace above a tenth: the product is never below the true number of
// tens and at most one above it, and when it is one above, the remainder
// comes out below 0 (above 0 for a negative amount) and is set right by one
// ten. Below 2^52 cents (some 45 trillion dollars) every step is exact: ten
// times the tens is a whole number below 2^53, and the remainder and its
// correction, each within ten and a multiple of the cents' last place, are
// held exactly. Larger amounts, infinities and NaN take the library's
// remainder.
inline double cents_beyond_dime(double amount) {
    const double cents = 100.0 * amount;
    if (!(std::fabs(cents) < 0x1p52)) return std::fmod(cents, 10.0);
    const double rest = cents - 10.0 * std::trunc(cents * 0.1);
    if (cents > 0.0 && rest < 0.0) return rest + 10.0;
    if (cents < 0.0 && rest > 0.0) return rest - 10.0;
    return rest;
}

// Raises an amount to the next dime unless the cents beyond its last whole
// dime are below `allowance`.
inline double raise_to_dime(double amount, double allowance) {
    const double beyond = cents_beyond_dime(amount);
    if (beyond < allowance) return amount;
    return amount + 0.1 - beyond / 100.0;
}

// Cuts an amount to the dime below. The thousandth of a dime keeps an
// amount such as 0.3, held as 0.29999..., at its own dime.
inline double cut_to_dime(double amount) {
    const double tolerance = 0.001f;
    return std::trunc(10.0 * amount + tolerance) / 10.0;
}

// The amount rounded to a dime by the rule in force in calendar year
// `rounding_year`. Every method rounds each step of its amounts, so the
// rule is read where the amount is worked.
inline double round_dime(double amount, int rounding_year) {
    switch (dime_rule_for(rounding_year)) {
        case dime_rule::cut: return cut_to_dime(amount);
        case dime_rule::raise_unless_cent: return raise_to_dime(amount, 0.01);
        case dime_rule::raise_unless_half_cent: break;
    }
    return raise_to_dime(amount, 0.499);
}

// The whole number nearest a real, halves away from zero: std::round,
// worked here without a call into the library and without a jump on the
// fraction (the fractions of amounts come in no foreseeable order). Reals
// from 2^52 on (2^23 in single precision), infinities and NaN are whole
// already and stay as they are.
//
// Below that, a half less one place, added with the sign of the real,
// carries a fraction of a half or more past the next whole number and
// leaves a smaller one short of it: the sum is rounded to the nearest real
// held, and that rounding never crosses a whole number the other way. The
// sum, at most the limit itself, is held by a whole number of the width of
// the real, which drops its fraction toward zero; the sign of the real is
// put back, so that -0.3 gives -0.
template <typename Real>
inline Real nearest_whole(Real x) {
    constexpr bool single = sizeof(Real) == sizeof(float);
    using whole_number = std::conditional_t<single, std::int32_t, std::int64_t>;
    constexpr Real whole_from = single ? Real(0x1p23) : Real(0x1p52);
    constexpr Real half_less_one_place = single ? Real(0x1.fffffep-2) : Real(0x1.fffffffffffffp-2);
    if (!(std::fabs(x) < whole_from)) return x;
    const Real sum = x + std::copysign(half_less_one_place, x);
    return std::copysign(static_cast<Real>(static_cast<whole_number>(sum)), x);
}

// round_to_dollar for an amount whose nearest whole number lies beyond the
// whole numbers the program holds, or that is not a number.
int round_to_dollar_beyond_range(double amount);

// The amount rounded to the nearest whole dollar, halves away from zero. An
// amount beyond the whole numbers the program holds (only absurd law-change
// data leads there) stays at the nearest one it can hold; what is not a
// number gives the lowest.
//
// Within 2^31 - 2 of zero the nearest whole number, at most one away, is
// held as a whole number of the program.
inline int round_to_dollar(double amount) {
    if (!(std::fabs(amount) < 2147483646.0)) return round_to_dollar_beyond_range(amount);
    return static_cast<int>(nearest_whole(amount));
}

// The amount rounded to the nearest 1/scale (100 for cents), halves away
// from zero.
inline double round_to_places(double amount, double scale) { return nearest_whole(amount * scale) / scale; }

// An amount held in single precision rounded to the nearest cent, halves
// away from zero: the indexed earnings of a year.
inline float round_to_cent(float amount) { return nearest_whole(amount * 100.0f) / 100.0f; }

}  // namespace calcorin
