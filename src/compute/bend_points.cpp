#include "compute/bend_points.h"

#include "rules/dime_rounding.h"

namespace calcorin {

namespace {
constexpr int bend_point_base_year = 1977;
}

bool bend_point_wages_known(const piaparms& parms, int elig_year) {
    const int wage_year = elig_year - 2;
    return decltype(parms.awi)::holds(wage_year) && parms.awi[wage_year] > 0.0 &&
           parms.awi[bend_point_base_year] > 0.0;
}

double bend_point_wage_ratio(const piaparms& parms, int elig_year) {
    return parms.awi[elig_year - 2] / parms.awi[bend_point_base_year];
}

int wage_indexed_bend_point(int bend_point_1979, double wage_ratio) {
    return round_to_dollar(bend_point_1979 * wage_ratio);
}

}  // namespace calcorin
