/*
 * Overwrites spans of years in parms with the case's own figures, so parms must already hold its
 * reference figures.
 */
#include "rules/case_series.h"

#include <algorithm>

namespace calcorin {

namespace {

constexpr int ad_hoc_wage_bases = 2;

template <typename Series>
void put_years(const Series& from, Series& to, int first, int last) {
    // Both ends are clipped to the series, and a first year past the last copies nothing.
    for (int y = std::max(first, Series::first_year); y <= std::min(last, Series::last_year); ++y) to[y] = from[y];
}

}  // namespace

void put_case_series(const workerdata& worker, piaparms& parms) {
    const int C = parms.comp_year;
    const int benefit_year = worker.benefit_date.year;
    if (worker.bi_assumption == keyboard_set) {
        put_years(worker.keyboard_bi_pct, parms.bi_pct, C, benefit_year);
        // Replaced whole, not by year, so no earlier catch-up in parms survives.
        if (worker.catchup_flag == 'Y')
            parms.catchup = worker.keyboard_catchup;
        else
            parms.catchup.fill(0.0);
    }
    // With C 2020 and benefit year 2023 this copies 2019 to 2023, the bases below 2021 to 2023.
    if (worker.awi_assumption == keyboard_set) put_years(worker.keyboard_awi_pct, parms.awi_pct, C - 1, benefit_year);
    if (worker.wage_base_code == ad_hoc_wage_bases) {
        put_years(worker.ad_hoc_wage_base, parms.wage_base, C + 1, benefit_year);
        put_years(worker.ad_hoc_wage_base_old_law, parms.wage_base_old_law, C + 1, benefit_year);
    }
}

}  // namespace calcorin
