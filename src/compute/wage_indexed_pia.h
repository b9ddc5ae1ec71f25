#pragma once
// The PIA of the 1977 Act: the AIME of the highest indexed years through a
// formula of three percentages over two bend points that move with the
// average wage, carried to the date of benefit by the benefit increases.
#include <array>

#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// pct[1..3] = 0.90, 0.32, 0.15 (single precision); pct[4] is left for the
// alternative formula.
void pia_percentages(std::array<float, 5>& pct);

// bend_points[1] = 0 and [2], [3] the two bend points for eligibility year
// `elig_year`: 180 and 1085 dollars moved by the wage ratio and rounded.
void pia_bend_points(const piaparms& parms, int elig_year, std::array<int, 5>& bend_points);

// The PIA before rounding for the AIME ame_meth(method): the sum of each
// percentage times the part of the AIME in its bracket, accumulated in
// single precision; the parts are kept in aime_portion(., method). Four
// brackets when the alternative formula with three bend points is in force
// for `elig_year`.
float pia_formula(int method, const lawchange& law, piadata& results, const std::array<int, 5>& bend_points,
                  const std::array<float, 5>& pct, int elig_year);

// Method 3, "Wage-Indexed Formula (1977 Act)": PIA and MFB at eligibility
// and at the date of benefit.
void wage_indexed_pia(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                      const lawchange& law, piadata& results);

}  // namespace calcorin
