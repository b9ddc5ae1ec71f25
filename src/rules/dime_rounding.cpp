/*
 * Clamps whole-dollar amounts that an int could not hold.
 */
#include "rules/dime_rounding.h"

#include <cmath>

namespace calcorin {

int round_to_dollar_beyond_range(double amount) {
    const double rounded = nearest_whole(amount);
    // Negated so that NaN, which fails every comparison, also ends here and gives -2147483647.
    if (!(rounded > -2147483647.0)) return rounded > 0.0 ? 2147483647 : -2147483647;
    if (rounded > 2147483647.0) return 2147483647;
    return static_cast<int>(rounded);
}

}  // namespace calcorin
