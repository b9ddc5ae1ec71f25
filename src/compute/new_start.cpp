#include "compute/new_start.h"

#include "compute/insured_status.h"
#include "compute/computation_years.h"
#include "compute/law_change_hooks.h"
#include "compute/method_order.h"
#include "compute/pia_tables.h"
#include "compute/special_minimum.h"
#include "compute/totalization.h"

namespace calcorin {

namespace {

// Under the pre-1977 law a survivor of a worker eligible from 1979 who died
// before attaining 62 has no table PIA, unless the pre-1977 law is what the
// analyst asks for (change 1).
bool survivor_without_table(const workerdata& w, const lawchange& law, const piadata& r) {
    return !law_change_in_force(law, 1) && r.elig_yr >= 1979 && is_survivor_case(w) &&
           w.death_date < month_attaining_62(r);
}

// The limited earnings of each year of the span, outside the periods of
// disability (whose years keep what they had).
void earnings_used(const workerdata& w, piadata& r) {
    const int m = method_new_start;
    const auto& earnings = r.earn[w.totalization ? earn_col_tot_limited : earn_col_total_limited];
    for (int y = r.first_yr; y <= r.last_yr; ++y) {
        if (!earnings.holds(y) || in_disability_period(w, r, y)) continue;
        r.earn_used[m][y] = static_cast<float>(earnings[y]);
    }
}

}  // namespace

void new_start_pia(console& con, const workerdata& w, const piaparms& parms, const lawchange& law,
                   piadata& r) {
    constexpr int m = method_new_start;
    if (law_change_in_force_for(law, 23, w.entitle_date.year)) return;
    if (survivor_without_table(w, law, r)) return;
    r.meth_flag[m] = 1;
    r.ihigh = m;
    if (r.interactive == 1) con.line("   Working on PIA Table calculation");

    const int years = new_start_computation_years(law, r);
    const int last = new_start_last_year(law, r);
    const int weighting_end = weighting_end_year(law, r);
    earnings_used(w, r);
    select_high_years(w, parms, law, r, r.first_yr, last, years, weighting_end, r.elig_yr);

    if (w.benefit_date < month_year{6, 1974}) {
        r.table_meth[m] = pia_table_for_date(w, r, m);
        return;
    }
    const int last_increase_year = 1974 + r.incr_count_meth[m];
    r.notch_reduction_pct = notch_reduction(w, law, r);
    r.korvel_years = korvel_count(law, r);
    r.table_meth[m] = pia_table_forward(parms, law, r, last_increase_year, 0, r.elig_yr, r.ame_meth[m],
                                        r.pia_elig_meth[m], r.mfb_elig_meth[m], r.pia_meth[m],
                                        r.mfb_meth[m], r.catchup_row);

    if (!w.totalization) return;
    r.pia_elig_meth[m] = r.pia_meth[m];
    prorate_totalization(parms, r, r.elig_yr);
    r.pia_meth[m] = r.pia_elig_meth[m];
    // The family maximum of the pro-rata PIA is the table's at the first AME
    // whose table PIA reaches it.
    spmin_table_mfb(w, parms, law, r, 1);
}

}  // namespace calcorin
