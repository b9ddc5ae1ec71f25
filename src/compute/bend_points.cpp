/*
 * Tests that both wages bend_point_wage_ratio divides are present.
 */
#include "compute/bend_points.h"

namespace calcorin {

// The range test runs first, so awi is never read at a wage_year outside the series.
bool bend_point_wages_known(const piaparms& parms, int elig_year) {
    const int wage_year = elig_year - 2;
    return decltype(parms.awi)::holds(wage_year) && parms.awi[wage_year] > 0.0 &&
           parms.awi[bend_point_base_year] > 0.0;
}

}  // namespace calcorin
