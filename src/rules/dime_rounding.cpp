#include "rules/dime_rounding.h"

#include <cmath>

namespace calcorin {

namespace {

// The cents of an amount beyond its last whole dime: (100 x amount) modulo
// 10 as a real, with the sign of the amount, exactly as the remainder of
// the division gives it.
//
// Below 2^52 cents (some 45 trillion dollars) every step is exact: a
// quotient of cents by 10 that lies below a whole number N lies at least a
// tenth of the cents' last place below it, more than half the quotient's
// last place, so it is never rounded up to N and its whole part is the true
// number of tens; ten times it is a whole number below 2^53; and the
// remainder, below 10 and a multiple of the cents' last place, is held
// exactly. Larger amounts, infinities and NaN take the library's
// remainder.
double cents_beyond_dime(double amount) {
    const double cents = 100.0 * amount;
    if (!(std::fabs(cents) < 0x1p52)) return std::fmod(cents, 10.0);
    return cents - 10.0 * std::trunc(cents / 10.0);
}

}  // namespace

double raise_to_dime(double amount, double allowance) {
    const double beyond = cents_beyond_dime(amount);
    if (beyond < allowance) return amount;
    return amount + 0.1 - beyond / 100.0;
}

int round_to_dollar(double amount) {
    // An amount beyond the whole numbers the program holds (only absurd
    // law-change data leads there) stays at the nearest one it can hold.
    const double rounded = nearest_whole(amount);
    if (!(rounded > -2147483647.0)) return rounded > 0.0 ? 2147483647 : -2147483647;
    if (rounded > 2147483647.0) return 2147483647;
    return static_cast<int>(rounded);
}

}  // namespace calcorin
