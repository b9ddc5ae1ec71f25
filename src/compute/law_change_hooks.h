#pragma once
// The points at which a proposed change of law alters a step of the ordinary
// computation. Each step calls its hook where the change would act; while no
// change is in force the hooks leave everything as it is. What each change
// does at its hook is later work; the call sites are all in place.
#include <span>

#include "records/workerdata.h"
#include "base/year_series.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Change 8, age-65 computation point: the alternative eligibility year
// (calendar year) that ends the elapsed years. Until the change is built it
// is the ordinary eligibility year elig_yr.
int elig_year_age65(const workerdata& worker, const lawchange& law, const piadata& results);

// Changes 2, 3, 5, 6, 7: bend points bend_points[2..4] for eligibility year
// `elig_year`, replaced in place after the present-law bend points are set.
void lc_bend_points(const piaparms& parms, const lawchange& law, int elig_year,
                    std::array<int, 5>& bend_points);

// Changes 5 and 9: formula percentages pcts[1..4] for eligibility year
// `elig_year`, replaced in place.
void lc_formula_pcts(const lawchange& law, int elig_year, std::array<float, 5>& pcts);

// Change 4: the indexing series that replaces the average wages when
// earnings are indexed to prices.
void cpi_index_build(const piaparms& parms, const lawchange& law,
                     year_series<float, 1937>& cpi_index_series);

// Changes 19, 20, 22, 26: the sorted span of the high-years selection of
// method `method` (earnings ascending, with their years) may be reweighted
// before the highest years are taken.
void special_weighting(const lawchange& law, piadata& results, int method,
                       std::span<double> earnings, std::span<int> years,
                       int weighting_end_year);

// Change 28 of type `type`: child-care drop-in years in the selection of the
// wage-indexed method; arguments as the high-years selection.
void childcare_dropin(const workerdata& worker, const piaparms& parms, const lawchange& law,
                      piadata& results, int first, int last, int n, int last_again, int elig,
                      int type);

}  // namespace calcorin
