/*
 * Computes a PIA by the transitional method and leaves it, with its family maximum, in the
 * method's slots of the shared results. Limited earnings go into earn_used, select_high_years
 * works on them, and the table PIA for ame_meth becomes the PIA at eligibility. The family maximum
 * comes from the bend-point formula, so it needs that PIA first. Two runs of the increases then
 * carry both amounts forward.
 */
#include "compute/transitional_guarantee.h"

#include "compute/benefit_increases.h"
#include "compute/computation_years.h"
#include "compute/family_maximum.h"
#include "compute/insured_status.h"
#include "compute/law_change_hooks.h"
#include "compute/method_order.h"
#include "compute/pia_tables.h"

namespace calcorin {

namespace {

// The limited earnings of the years `first` to `last` outside the periods
// of disability.
void earnings_used(const workerdata& w, piadata& r, int first, int last) {
    const int m = method_transitional;
    const auto& earnings = r.earn[w.totalization ? earn_col_tot_limited : earn_col_total_limited];
    for (int y = first; y <= last; ++y) {
        if (!earnings.holds(y) || in_disability_period(w, r, y)) continue;
        r.earn_used[m][y] = static_cast<float>(earnings[y]);
    }
}

// Changes 16 and 18 let the earnings from the year of eligibility on count.
bool earnings_after_62_count(const lawchange& law) {
    return law_change_in_force(law, 16) || law_change_in_force(law, 18);
}

}  // namespace

void transitional_guarantee_pia(console& con, const workerdata& w, const piaparms& parms,
                                const lawchange& law, piadata& r) {
    constexpr int m = method_transitional;
    if (law_change_in_force(law, 1)) return;
    if (law_change_in_force_for(law, 24, w.entitle_date.year)) return;
    // A death in the very month of reaching 62 still passes; an earlier one ends the method before
    // its flag is set.
    if (is_survivor_case(w) && w.death_date < month_attaining_62(r)) return;
    r.meth_flag[m] = 1;
    r.ihigh = m;
    if (r.interactive == 1) con.line("   Working on transitional guarantee PIA");

    earnings_used(w, r, r.first_yr, r.elig_yr - 1);
    if (earnings_after_62_count(law)) {
        // Starts where the first call stopped, so the two fill the years without gap or overlap.
        earnings_used(w, r, r.elig_yr, r.last_yr);
        select_high_years(w, parms, law, r, r.first_yr, r.last_yr, r.n_comp, r.last_yr, r.elig_yr);
    } else {
        // Only the years before the old-law eligibility year count.
        const int last = r.elig_yr_old - 1;
        select_high_years(w, parms, law, r, r.first_yr, last, r.n_comp, last, r.elig_yr);
    }

    // The December 1978 table PIA is the PIA at eligibility.
    r.table_meth[m] = pia_table_forward(parms, law, r, 1978, 1, r.elig_yr, r.ame_meth[m],
                                        r.pia_elig_meth[m], r.mfb_elig_meth[m], r.pia_meth[m],
                                        r.mfb_meth[m], r.catchup_row);
    mfb_bend_points(parms, r, r.elig_yr, r.mfb_bp);
    mfb_formula(r, m, r.elig_yr, r.pia_elig_meth[m], r.mfb_elig_meth[m], r.mfb_meth[m]);

    // The table call was also handed pia_meth; restarting from the eligibility amount applies the
    // increases from elig_yr to that base.
    r.pia_meth[m] = r.pia_elig_meth[m];
    apply_increases(w, parms, law, r, r.elig_yr, law.JIND[10], law.JSTART(1, 10),
                    r.incr_count_meth[m], r.pia_meth[m], r.catchup_row);
    // A separate counter, so that incr_count_meth keeps the count from the PIA's run.
    int mfb_increases = 0;
    apply_increases(w, parms, law, r, r.elig_yr, law.JIND[10], law.JSTART(1, 10), mfb_increases,
                    r.mfb_meth[m], r.catchup_row);
}

}  // namespace calcorin
