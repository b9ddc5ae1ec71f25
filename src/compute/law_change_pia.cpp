// Method 8, "Change in law": the notch proposals 17, 18, 19 and 26 replace
// the pre-1977-law amounts by a blend of an old-law amount and the amounts
// of the newer methods; the old-law methods the blend replaces no longer
// compete.
#include <algorithm>

#include "compute/law_change_pia.h"
#include "compute/later_methods.h"
#include "compute/method_order.h"
#include "rules/dime_rounding.h"

namespace calcorin {

namespace {

constexpr int m8 = method_law_change;

// The year of the last June benefit increase at entitlement.
int blend_rounding_year(const workerdata& worker) {
    // A benefit month of June or later counts its own year: entitlement in June 1990 gives 1990,
    // in May 1990 gives 1989.
    const month_year& e = worker.entitle_date;
    return e.month >= 6 ? e.year : e.year - 1;
}

// Only the two amounts are cleared; the method's flag and its other figures stay as the method
// left them.
void zero_method(piadata& r, int method) {
    r.pia_meth[method] = 0.0;
    r.mfb_meth[method] = 0.0;
}

// Changes 17 and 18: the old-law amount of `old_method` phased into the
// wage-indexed amount over the guarantee period.
void average_with_aime_pia(piadata& r, int old_method, int period) {
    const int years_after_1978 = r.elig_yr - first_guarantee_year;
    // The old-law share falls by 1 / (period + 1) with each later eligibility year. With a period
    // of 5 it is 5/6 for 1979, where years_after_1978 is 0, and 1/6 for 1983.
    const float f = static_cast<float>(period - years_after_1978) / static_cast<float>(period + 1);
    r.blend_factor = f;
    // Keeps the unblended old-law amounts on record, since the caller zeroes the old method right
    // after this returns.
    r.pia_elig_meth[m8] = r.pia_meth[old_method];
    r.mfb_elig_meth[m8] = r.mfb_meth[old_method];
    const int w = method_wage_indexed;
    // With an old-law amount of 600, a wage-indexed amount of 480 and f = 5/6, the blend is 480 +
    // 120 * 5/6 = 580.
    r.pia_meth[m8] = r.pia_meth[w] + (r.pia_meth[old_method] - r.pia_meth[w]) * f;
    r.mfb_meth[m8] = r.mfb_meth[w] + (r.mfb_meth[old_method] - r.mfb_meth[w]) * f;
}

// `amount` less `f` times its excess over `floor`, never raised.
double reduced_excess(double amount, double floor, float f) {
    // An amount of 500 over a floor of 400 with f = 0.25 becomes 475; an amount of 380 has no
    // excess and stays 380.
    return amount - std::max(0.0, (amount - floor) * f);
}

}  // namespace

float quarn_factor_for(const lawchange& law, int elig_year) {
    // Five factors, for eligibility in 1979 to 1983; a longer guarantee
    // period keeps the last one.
    using table = decltype(law.quarn_factor);
    return law.quarn_factor[std::clamp(elig_year, table::first_year, table::last_year)];
}

int notch_age_row(const piadata& r) { return std::clamp(r.elig_yr_old - 1978, 1, 10); }

int notch_entitlement_years(const workerdata& worker, const piadata& r) {
    return std::min(3, worker.entitle_date.year - r.elig_yr_old);
}

// Runs as the last row of the method order because it reads, and partly zeroes, the amounts that
// earlier rows left in pia_meth and mfb_meth. Each blend must therefore read an old method before
// clearing it.
void law_change_pia(progress_sink& progress, const workerdata& worker, const piaparms&,
                    const lawchange& law, piadata& r, int guarantee_period) {
    progress.line("   Working on law-change PIA");
    r.meth_flag[m8] = 1;
    const int rounding_year = blend_rounding_year(worker);

    if (in_force(law, change_tg_average_old_law)) {
        average_with_aime_pia(r, method_new_start, guarantee_period);
        zero_method(r, method_new_start);
        zero_method(r, method_transitional);
    }
    if (in_force(law, change_tg_average_type_16)) {
        average_with_aime_pia(r, method_transitional, guarantee_period);
        zero_method(r, method_transitional);
    }
    // Without a transitional amount this blend is skipped, and the new-start result is left to
    // stand.
    if (in_force(law, change_quarn_notch) && r.pia_meth[method_transitional] > 0.0) {
        const float f = quarn_factor_for(law, r.elig_yr);
        r.blend_factor = f;
        const int ns = method_new_start;
        r.pia_elig_meth[m8] = r.pia_meth[ns];
        r.mfb_elig_meth[m8] = r.mfb_meth[ns];
        // The reduction is made in place, so the full amounts are saved first. New-start 600,
        // wage-indexed 500 and f = 0.2 give 580; a transitional amount of 590 would then be the
        // larger and become the method 8 amount.
        r.pia_meth[ns] = reduced_excess(r.pia_meth[ns], r.pia_meth[method_wage_indexed], f);
        r.mfb_meth[ns] = reduced_excess(r.mfb_meth[ns], r.mfb_meth[method_wage_indexed], f);
        r.pia_meth[m8] = std::max(r.pia_meth[method_transitional], r.pia_meth[ns]);
        r.mfb_meth[m8] = std::max(r.mfb_meth[method_transitional], r.mfb_meth[ns]);
        zero_method(r, ns);
    }
    if (in_force(law, change_ombrel_2_zelvic_4)) {
        // The change's indicator also selects the table row, with values above 2 using row 2.
        const int t = std::min(law.JIND[change_ombrel_2_zelvic_4], 2);
        const int u = notch_entitlement_years(worker, r);
        // Each year from eligibility to entitlement takes t + 3 percentage points off the table
        // factor: t = 1 and u = 3 take off 0.12. The clamp keeps the result a usable fraction.
        const float f = std::clamp(law.notch_age_table(t, notch_age_row(r)) -
                                       static_cast<float>(u * (t + 3)) * 0.01f,
                                   0.0f, 1.0f);
        r.blend_factor = f;
        const int ns = method_new_start;
        r.pia_elig_meth[m8] = r.pia_meth[ns];
        r.mfb_elig_meth[m8] = r.mfb_meth[ns];
        const double b = std::max({r.pia_meth[method_old_start], r.pia_meth[method_reindexed_widow],
                                   r.pia_meth[method_special_min], r.pia_meth[method_transitional],
                                   r.pia_meth[method_wage_indexed]});
        const double bm = std::max({r.mfb_meth[method_frozen_min], r.mfb_meth[method_reindexed_widow],
                                    r.mfb_meth[method_special_min], r.mfb_meth[method_transitional],
                                    r.mfb_meth[method_wage_indexed]});
        // A new-start amount of 700 against a best other amount of 600 with f = 0.25 gives 675.
        r.pia_meth[m8] = reduced_excess(r.pia_meth[ns], b, f);
        r.mfb_meth[m8] = reduced_excess(r.mfb_meth[ns], bm, f);
        zero_method(r, ns);
    }
    // Rounding waits until the blends are done, so they work on unrounded products.
    r.pia_meth[m8] = round_dime(r.pia_meth[m8], rounding_year);
    r.mfb_meth[m8] = round_dime(r.mfb_meth[m8], rounding_year);
}

}  // namespace calcorin
