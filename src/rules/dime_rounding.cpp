#include "rules/dime_rounding.h"

#include <cmath>

namespace calcorin {

namespace {

// Raises an amount to the next dime unless the cents beyond its last whole
// dime are below `allowance`.
double raise_to_dime(double amount, double allowance) {
    const double cents_beyond_dime = std::fmod(100.0 * amount, 10.0);
    if (cents_beyond_dime < allowance) return amount;
    return amount + 0.1 - cents_beyond_dime / 100.0;
}

// Cuts an amount to the dime below. The thousandth of a dime keeps an
// amount such as 0.3, held as 0.29999..., at its own dime.
double cut_to_dime(double amount) {
    const double tolerance = 0.001f;
    return std::trunc(10.0 * amount + tolerance) / 10.0;
}

}  // namespace

double round_dime(double amount, int rounding_year) {
    switch (dime_rule_for(rounding_year)) {
        case dime_rule::cut: return cut_to_dime(amount);
        case dime_rule::raise_unless_cent: return raise_to_dime(amount, 0.01);
        case dime_rule::raise_unless_half_cent: break;
    }
    return raise_to_dime(amount, 0.499);
}

int round_to_dollar(double amount) {
    // An amount beyond the whole numbers the program holds (only absurd
    // law-change data leads there) stays at the nearest one it can hold.
    const double rounded = std::round(amount);
    if (!(rounded > -2147483647.0)) return rounded > 0.0 ? 2147483647 : -2147483647;
    if (rounded > 2147483647.0) return 2147483647;
    return static_cast<int>(rounded);
}

double round_to_places(double amount, double scale) { return std::round(amount * scale) / scale; }

}  // namespace calcorin
