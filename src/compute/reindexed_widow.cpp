/*
 * Recomputes a wage-indexed PIA with the worker's earnings indexed to a different year. The
 * indexing year fixes the earnings base, the bend points and the first year of increases, so it is
 * settled before anything is written to the results record. Indexed earnings then pass through
 * that record to the high-years selection, the formula and the increases. The wage-indexed method
 * must have run first, because its family maximums are copied here.
 */
#include "compute/reindexed_widow.h"

#include <algorithm>
#include <cmath>

#include "compute/bend_points.h"
#include "compute/benefit_increases.h"
#include "compute/computation_years.h"
#include "rules/dime_rounding.h"
#include "compute/insured_status.h"
#include "compute/law_change_hooks.h"
#include "compute/wage_indexed_pia.h"

namespace calcorin {

namespace {

// Earnings of the method: limited earnings through the indexing base year
// indexed to its average wage and rounded to the cent, later years as
// earned; years inside a period of disability keep what they had.
void widow_indexed_earnings(const workerdata& w, const piaparms& parms, piadata& r) {
    const int m = method_reindexed_widow;
    const auto& earnings = r.earn[w.totalization ? earn_col_tot_limited : earn_col_total_limited];
    // Reads widow_index_yr, which the caller must already have stored. With an indexing year of
    // 1990, earnings through 1988 are multiplied by the 1988 average wage and divided by their own
    // year's; those of 1989 stay nominal.
    const int base_year = r.widow_index_yr - 2;
    const int last = std::min(r.last_yr, earnings.last_year);
    for (int y = std::max(r.first_yr, earnings.first_year); y <= last; ++y) {
        if (in_disability_period(w, r, y)) continue;
        if (y <= base_year) {
            r.ie_prod_widow[y] = parms.awi[base_year] * earnings[y];
            r.earn_used[m][y] = round_to_cent(static_cast<float>(r.ie_prod_widow[y] / parms.awi[y]));
        } else {
            r.earn_used[m][y] = static_cast<float>(earnings[y]);
        }
    }
}

}  // namespace

int widow_indexing_year(const piadata& r) {
    const int year_of_62 = r.dob_adj.year + 62;
    // Born in 1930 (62 in 1992) with an old-law year of 1980, a survivor's year of 1985 gives
    // 1985, but 1995 is held to 1992.
    return std::min(year_of_62, std::max(r.widow_elig_yr, r.elig_yr_old));
}

void reindexed_widow_pia(progress_sink& progress, const workerdata& w, const piaparms& parms,
                         const lawchange& law, piadata& r) {
    constexpr int m = method_reindexed_widow;
    if (in_force(law, change_no_reindexed_widow, w.entitle_date.year)) return;
    const int index_year = widow_indexing_year(r);
    // Earnings are indexed to the average wage of the second year before the
    // indexing year; there is none before 1937.
    if (!bend_point_wages_known(parms, index_year)) return;
    r.meth_flag[m] = 1;
    r.ihigh = m;
    progress.line("   Working on re-indexed widow guarantee");

    pia_percentages(r.pia_pct_w);
    r.widow_index_yr = index_year;
    widow_indexed_earnings(w, parms, r);
    select_high_years(method_reindexed_widow, w, parms, law, r, r.first_yr, r.last_yr, r.n_comp, r.last_yr, r.elig_yr);

    pia_bend_points(parms, index_year, r.pia_bp_w);
    if (any_in_force(law, {change_bp_fraction_of_wage, change_bp_cpi, change_new_formula, change_bp_specified_rates,
                           change_bp_wage_minus_constant})) lc_bend_points(parms, law, index_year, r.pia_bp_w);
    if (any_in_force(law, {change_new_formula, change_declining_percents})) lc_formula_pcts(law, index_year, r.pia_pct_w);
    const float formula_pia = pia_formula(method_reindexed_widow, law, r, r.pia_bp_w, r.pia_pct_w, index_year);
    r.pia_elig_meth[m] = round_dime(formula_pia, index_year - 1);
    r.pia_meth[m] = r.pia_elig_meth[m];

    // The row is held to 1 through 10: with a computation year of 1990, indexing year 1993 gives
    // row 4 and 1985 gives row 1.
    r.widow_catchup_row = std::clamp(index_year - parms.comp_year + 1, 1, 10);
    r.mfb_elig_meth[m] = r.mfb_elig_meth[method_wage_indexed];
    stmt_growth(w, parms, r, index_year, m);
    apply_increases(w, parms, law, r, index_year, law.JIND[10], law.JSTART(1, 10),
                    r.incr_count_meth[m], r.pia_meth[m], r.widow_catchup_row);
    r.mfb_meth[m] = r.mfb_meth[method_wage_indexed];
}

}  // namespace calcorin
