/*
 * Turns indexed earnings into a PIA and family maximum for the wage-indexed method. The
 * percentages and bend points are set first, law changes may then replace them, and pia_formula
 * splits the AIME into brackets whose parts stay in the results for the windfall reduction. That
 * reduction acts on the PIA at eligibility, before the increases; totalization acts after them,
 * and the family maximum is taken from what is left. The steps pass their values through the
 * shared results, so their order matters.
 */
#include "compute/wage_indexed_pia.h"

#include <algorithm>

#include "compute/benefit_increases.h"
#include "compute/bend_points.h"
#include "compute/computation_years.h"
#include "rules/dime_rounding.h"
#include "compute/family_maximum.h"
#include "compute/law_change_hooks.h"
#include "compute/totalization.h"
#include "compute/windfall_elimination.h"

namespace calcorin {

namespace {

// PIA bend points for eligibility in 1979.
// Code of the "1977" entry of the list of table names.
constexpr int table_1977_act = 10;

// The part of `amount` that lies between `lower` and `upper`, not below 0.
int bracket_part(int amount, int lower, int upper) {
    // For the bracket 180 to 1085, an amount of 1000 gives min(905, 820) = 820, 2000 gives the
    // full 905, and 100 gives -80, raised to 0.
    return std::max(std::min(upper - lower, amount - lower), 0);
}

// Whether the alternative formula with three bend points (four brackets)
// is in force for eligibility year `elig_year`.
bool four_bracket_formula(const lawchange& law, int elig_year) {
    return in_force(law, change_new_formula, elig_year) && law.alt_bp_count == 3;
}

}  // namespace

void pia_percentages(std::array<float, 5>& pct) {
    pct[1] = 0.90f;
    pct[2] = 0.32f;
    pct[3] = 0.15f;
}

// Entry 4 is not written here, though the four-bracket formula reads it.
void pia_bend_points(const piaparms& parms, int elig_year, std::array<int, 5>& bend_points) {
    const double ratio = bend_point_wage_ratio(parms, elig_year);
    bend_points[1] = 0;
    const auto& base = value_in_year(pia_bend_point_bases, elig_year);
    bend_points[2] = wage_indexed_bend_point(base[0], ratio);
    bend_points[3] = wage_indexed_bend_point(base[1], ratio);
}

// With bend points 180 and 1085, an AIME of 2000 splits into 180, 905 and 915; at 0.90, 0.32 and
// 0.15 that is 162.00 + 289.60 + 137.25 = 588.85.
float pia_formula(int method, const lawchange& law, piadata& results, const std::array<int, 5>& bend_points,
                  const std::array<float, 5>& pct, int elig_year) {
    const int m = method;
    const int aime = results.ame_meth[m];
    std::array<int, 5> portion{};
    portion[1] = std::min(aime, bend_points[2]);
    portion[2] = bracket_part(aime, bend_points[2], bend_points[3]);
    int brackets = 3;
    if (four_bracket_formula(law, elig_year)) {
        portion[3] = bracket_part(aime, bend_points[3], bend_points[4]);
        portion[4] = std::max(aime - bend_points[4], 0);
        brackets = 4;
    } else {
        portion[3] = std::max(aime - bend_points[3], 0);
    }
    float pia = 0.0f;
    for (int k = 1; k <= 4; ++k) {
        // Row 4 is written even with three brackets, as 0, so no part from an earlier calculation
        // stays there; pct[4] is not read in that case.
        results.aime_portion[k][m] = static_cast<float>(portion[k]);
        if (k <= brackets) pia += pct[k] * results.aime_portion[k][m];
    }
    return pia;
}

void wage_indexed_pia(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                      const lawchange& law, piadata& results) {
    const int m = method_wage_indexed;
    // The indexing year drives the bend points, the rounding and the increases; select_high_years
    // is given elig_yr instead.
    const int elig = results.index_yr;
    const bool pre_1977_law = in_force(law, change_pre_1977_law);
    if (!pre_1977_law) progress.line("   Working on wage-indexed PIA");
    // Earnings are indexed to the average wage of the second year before
    // eligibility; there is none before 1937.
    if (!bend_point_wages_known(parms, elig)) return;
    pia_percentages(results.pia_pct);
    pia_bend_points(parms, elig, results.pia_bp);
    // Leaves only after the percentages and bend points are in the results, so they are filled
    // even when this method gives no PIA.
    if (pre_1977_law) return;

    results.meth_flag[m] = 1;
    results.ihigh = m;
    results.table_meth[m] = table_1977_act;
    index_earnings(worker, parms, law, results);
    select_high_years(m, worker, parms, law, results, results.first_yr, results.last_yr, results.n_comp,
                      results.last_yr, results.elig_yr);

    // Must come after the standard values, which would overwrite the changed ones, and before the
    // formula reads them.
    if (any_in_force(law, {change_bp_fraction_of_wage, change_bp_cpi, change_new_formula, change_bp_specified_rates, change_bp_wage_minus_constant})) lc_bend_points(parms, law, elig, results.pia_bp);
    if (any_in_force(law, {change_new_formula, change_declining_percents})) lc_formula_pcts(law, elig, results.pia_pct);
    const float formula_pia = pia_formula(m, law, results, results.pia_bp, results.pia_pct, elig);
    results.pia_elig_meth[m] = round_dime(formula_pia, elig - 1);
    // Needs the bracket parts stored by pia_formula and the rounded PIA, and must precede the copy
    // below so that the increases build on the reduced amount.
    windfall_elimination(worker, parms, law, results, elig);

    results.pia_meth[m] = results.pia_elig_meth[m];
    stmt_growth(worker, parms, results, elig, m);
    apply_increases(worker, parms, law, results, elig, law.JIND[change_no_increase_in_elig_year], law.JSTART(1, change_no_increase_in_elig_year),
                    results.incr_count_meth[m], results.pia_meth[m], results.catchup_row);
    mfb_bend_points(parms, results, elig, results.mfb_bp);
    // Reads the increased PIA and its increase count, so it follows apply_increases. With 20
    // quarters and 35 computation years, a PIA of 700 becomes 20 * 700 / 140 = 100. It also
    // rewrites the PIA at eligibility, from which the family maximum below is then figured.
    if (worker.totalization) prorate_totalization(m, parms, results, elig);

    mfb_formula(results, m, elig, results.pia_elig_meth[m], results.mfb_elig_meth[m],
                results.mfb_meth[m]);
    stmt_growth_mfb(worker, parms, results, elig);
    int mfb_increases = 0;
    apply_increases(worker, parms, law, results, elig, law.JIND[change_no_increase_in_elig_year], law.JSTART(1, change_no_increase_in_elig_year), mfb_increases,
                    results.mfb_meth[m], results.catchup_row);
}

}  // namespace calcorin
