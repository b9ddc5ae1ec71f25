#include "rules/dime_rounding.h"

#include <cmath>

namespace calcorin {

namespace {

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
double cents_beyond_dime(double amount) {
    const double cents = 100.0 * amount;
    if (!(std::fabs(cents) < 0x1p52)) return std::fmod(cents, 10.0);
    const double rest = cents - 10.0 * std::trunc(cents * 0.1);
    if (cents > 0.0 && rest < 0.0) return rest + 10.0;
    if (cents < 0.0 && rest > 0.0) return rest - 10.0;
    return rest;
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
