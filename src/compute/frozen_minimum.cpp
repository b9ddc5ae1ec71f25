/*
 * Gives one method fixed starting amounts and carries the PIA and the family maximum forward
 * separately, from the same first year. It needs the adjusted birth date in the results.
 */
#include "compute/frozen_minimum.h"

#include "compute/benefit_increases.h"

namespace calcorin {

namespace {

constexpr double frozen_pia = 122.00;
constexpr double frozen_mfb = 183.00;

}  // namespace

// A worker born in 1920 and entitled in 1982 gets 1982; one entitled in 1987 gets 1985.
int frozen_minimum_increase_year(const workerdata& w, const piadata& r) {
    const int year_attaining_65 = r.dob_adj.year + 65;
    return w.entitle_date.year < year_attaining_65 ? w.entitle_date.year : year_attaining_65;
}

void frozen_minimum(progress_sink& progress, const workerdata& w, const piaparms& parms,
                    const lawchange& law, piadata& r) {
    constexpr int m = method_frozen_min;
    r.meth_flag[m] = 1;
    progress.line("   Working on frozen minimum PIA");
    r.pia_meth[m] = frozen_pia;
    // The amounts at eligibility keep the starting values; only pia_meth and mfb_meth are handed
    // to the increases below.
    r.pia_elig_meth[m] = frozen_pia;
    r.mfb_meth[m] = frozen_mfb;
    r.mfb_elig_meth[m] = frozen_mfb;

    const int first_year = frozen_minimum_increase_year(w, r);
    const int jind10 = law.JIND[change_no_increase_in_elig_year];
    const int jstart10 = law.JSTART(1, change_no_increase_in_elig_year);
    apply_increases(w, parms, law, r, first_year, jind10, jstart10, r.incr_count_meth[m],
                    r.pia_meth[m], r.catchup_row);
    apply_increases(w, parms, law, r, first_year, jind10, jstart10, r.incr_count_meth[m],
                    r.mfb_meth[m], r.catchup_row);
}

}  // namespace calcorin
