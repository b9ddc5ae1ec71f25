/*
 * Lowers the wage-indexed PIA at eligibility for a worker with a noncovered pension. Two reduced
 * amounts are figured, one taking off half the pension and one using a smaller first percentage,
 * and the higher stands. It relies on the rounded PIA and the bracket parts already being in the
 * results.
 */
#include "compute/windfall_elimination.h"

#include <algorithm>

#include "rules/dime_rounding.h"
#include "compute/special_minimum.h"

namespace calcorin {

bool wep_applies(const workerdata& worker, int elig_yr) {
    return worker.benefit_kind != kind_survivor && worker.noncovered_pension > 0.001f && elig_yr >= 1986;
}

float wep_first_pct(int elig_year, int benefit_year, int years_of_coverage) {
    // Phased in from 80 percent for eligibility in 1986 to 40 percent from 1990.
    const float phased = std::max(0.9f - 0.1f * static_cast<float>(elig_year - 1985), 0.4f);
    // Each year of coverage over 20 gives back 5 points (10 points for benefits before 1989).
    const float step = benefit_year > 1988 ? 0.05f : 0.1f;
    // With 25 years, a benefit after 1988 gives 0.9 - 0.05 * 5 = 0.65. Below 20 years this falls
    // under 0.4, and the phased rate takes over.
    const float by_coverage = 0.9f - step * static_cast<float>(30 - years_of_coverage);
    return std::max(phased, by_coverage);
}

bool wep_skipped(const workerdata& worker, const lawchange& law, const piadata& results,
                 int elig_year) {
    const bool eliminated = law.JIND[change_new_windfall] == 1 && elig_year >= law.JSTART(1, change_new_windfall);
    return eliminated || !wep_applies(worker, results.elig_yr);
}

void wep_reduce(const workerdata& worker, piadata& results, int elig_year, int years_of_coverage) {
    const int m = method_wage_indexed;
    const int rounding_year = elig_year - 1;
    results.yoc_wep = years_of_coverage;
    // At 30 years the PIA stays whole, and status -1 records why.
    if (years_of_coverage >= 30) {
        results.wep_status = -1;
        return;
    }
    results.pia_prewep_meth[m] = results.pia_elig_meth[m];
    results.wep_status = 1;
    const double half_pension = round_dime(0.5 * worker.noncovered_pension, rounding_year);
    results.pia_elig_meth[m] = round_dime(results.pia_elig_meth[m] - half_pension, rounding_year);

    results.pia_pct_wep = {0.0f, wep_first_pct(elig_year, worker.benefit_date.year, years_of_coverage),
                           0.32f, 0.15f};
    double reduced = 0.0;
    for (int k = 1; k <= 3; ++k)
        reduced += static_cast<double>(results.pia_pct_wep[k]) * static_cast<double>(results.aime_portion[k][m]);
    reduced = round_dime(reduced, rounding_year);
    // With parts 200, 900 and 1000, a PIA of 618 and a pension of 300, the first way gives 468; a
    // first rate of 0.40 gives about 518, which wins with status 2. This also covers a pension so
    // large that the first amount is negative.
    if (reduced > results.pia_elig_meth[m]) {
        results.wep_status = 2;
        results.pia_elig_meth[m] = reduced;
    }
}

bool wep_repealed(const piaparms& parms, const workerdata& worker) {
    // Both dates must qualify: an earlier computation year keeps the reduction even for a later
    // benefit month.
    return parms.comp_year >= first_comp_year_without_wep && !(worker.benefit_date < first_month_without_wep);
}

void windfall_elimination(const workerdata& worker, const piaparms& parms, const lawchange& law,
                          piadata& results, int elig_year) {
    if (wep_skipped(worker, law, results, elig_year) || wep_repealed(parms, worker)) return;
    wep_reduce(worker, results, elig_year,
               years_of_coverage(worker, parms, law, results, method_wage_indexed));
}

}  // namespace calcorin
