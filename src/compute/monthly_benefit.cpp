#include "compute/monthly_benefit.h"

#include <cmath>

#include "rules/dime_rounding.h"
#include "compute/family_maximum.h"

namespace calcorin {

double round_5_down(double amount) { return 5.0 * std::trunc((amount + 0.01) / 5.0); }

namespace {

// The method with the highest PIA above 0, other than `skipped` (0 skips
// none); a PIA must be strictly greater to displace a lower-numbered method.
int highest_pia_method(const piadata& results, int skipped) {
    double highest = 0.0;
    int method = 0;
    for (int m = 1; m <= method_count; ++m) {
        if (m == skipped) continue;
        if (results.pia_meth[m] > highest) {
            highest = results.pia_meth[m];
            method = m;
        }
    }
    return method;
}

}  // namespace

void choose_pia(piadata& results) {
    results.ihigh = highest_pia_method(results, 0);
    results.pia = 0.0;
    if (results.ihigh == 0) return;
    results.pia = results.pia_meth[results.ihigh];
    results.meth_flag[results.ihigh] = 2;
}

void family_maximum_of_pia(piadata& results) {
    results.mfb = results.ihigh > 0 ? results.mfb_meth[results.ihigh] : 0.0;
    results.ame = results.ihigh > 0 ? results.ame_meth[results.ihigh] : 0;
}

void choose_support_pia(piadata& results) {
    if (!(results.ben_factor > 1.0f && results.ihigh == method_special_min)) return;
    const int support = highest_pia_method(results, method_special_min);
    if (support == 0) return;
    results.pia_support = results.pia_meth[support];
    results.ihigh_support = support;
    results.meth_flag[support] = 3;
}

bool disability_maximum_applies(const workerdata& worker, const piadata& results) {
    return worker.benefit_kind == kind_disability && results.elig_yr >= 1979 &&
           worker.entitle_date > month_year{6, 1980};
}

void apply_disability_maximum(const workerdata& worker, const piaparms& parms, const lawchange& law,
                              piadata& results) {
    const int aime = results.ame_meth[method_wage_indexed];
    const double limit = 1.5 * results.pia_meth[method_wage_indexed];
    // The 85 percent of the AIME carried to the date of benefit is the same
    // for every method: it is carried once, when the first method needs it.
    disability_family_base base;
    bool base_carried = false;
    for (int m = 1; m <= method_count; ++m) {
        if (results.meth_flag[m] <= 0) continue;
        if (!base_carried) {
            base = disability_family_base_of(worker, parms, law, results, aime);
            base_carried = true;
        }
        results.mfb_meth[m] = dib_mfb_of_method(results, m, base, results.pia_meth[m], limit);
    }
}

int benefit_rounding_year(const month_year& entitle_date) {
    return entitle_date.month >= 6 ? entitle_date.year : entitle_date.year - 1;
}

void monthly_benefit(const workerdata& worker, piadata& results) {
    const int rounding_year = benefit_rounding_year(worker.entitle_date);
    const double factor = results.ben_factor;
    results.mba_basis = 0;
    if (results.ihigh_support > 0) {
        results.ben_before_round = round_dime(results.pia_support * factor, rounding_year);
        if (results.ben_before_round > results.pia_meth[method_special_min]) {
            results.mba_basis = 2;
        } else {
            results.ben_before_round = results.pia_meth[method_special_min];
            results.mba_basis = 1;
        }
    } else {
        results.ben_before_round = results.pia * factor;
        // Benefits before the 1950 amendments took effect were not rounded.
        if (worker.entitle_date >= month_year{9, 1950})
            results.ben_before_round = round_dime(results.ben_before_round, rounding_year);
    }
    // From June 1982 the monthly benefit is paid in whole dollars.
    if (worker.benefit_date >= month_year{6, 1982})
        results.ben_after_round = std::trunc(results.ben_before_round);
    else
        results.ben_after_round = results.ben_before_round;
}

}  // namespace calcorin
