#pragma once
// Bend points of the 1977 Act's PIA and family-maximum formulas. Both move
// with the average wage of the second year before eligibility, measured
// against the average wage of 1977.
#include "records/piaparms.h"

namespace calcorin {

// AW(elig_year - 2) / AW(1977).
double bend_point_wage_ratio(const piaparms& parms, int elig_year);

// A bend point of the 1977 law (180, 1085, 230, ...) moved to an eligibility
// year by the wage ratio, rounded to the nearest dollar.
int wage_indexed_bend_point(int bend_point_1979, double wage_ratio);

// Whether the average wages that the bend points of `elig_year` need are in
// the series and positive (1977 and the second year before eligibility).
bool bend_point_wages_known(const piaparms& parms, int elig_year);

}  // namespace calcorin
