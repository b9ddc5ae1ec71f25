#pragma once
// Bend points of the 1977 Act's PIA and family-maximum formulas. Both move
// with the average wage of the second year before eligibility, measured
// against the average wage of 1977.
#include <array>

#include "base/dated_table.h"
#include "records/piaparms.h"
#include "rules/dime_rounding.h"

namespace calcorin {

// The bend points the 1977 Act set for eligibility in 1979, from which the
// bend points of every later year are moved: the PIA formula's two and the
// family maximum's three.
inline constexpr dated_table<std::array<int, 2>, 1> pia_bend_point_bases{{{1979, {180, 1085}}}};
inline constexpr dated_table<std::array<int, 3>, 1> mfb_bend_point_bases{{{1979, {230, 332, 433}}}};

// The year of the average wage against which the bend points move.
inline constexpr int bend_point_base_year = 1977;

// AW(elig_year - 2) / AW(1977).
inline double bend_point_wage_ratio(const piaparms& parms, int elig_year) {
    return parms.awi[elig_year - 2] / parms.awi[bend_point_base_year];
}

// A bend point of the 1977 law (180, 1085, 230, ...) moved to an eligibility
// year by the wage ratio, rounded to the nearest dollar.
inline int wage_indexed_bend_point(int bend_point_1979, double wage_ratio) {
    return round_to_dollar(bend_point_1979 * wage_ratio);
}

// Whether the average wages that the bend points of `elig_year` need are in
// the series and positive (1977 and the second year before eligibility).
bool bend_point_wages_known(const piaparms& parms, int elig_year);

}  // namespace calcorin
