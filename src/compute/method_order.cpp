#include "compute/method_order.h"

#include <algorithm>
#include <array>

#include "compute/benefit_increases.h"
#include "compute/computation_years.h"
#include "compute/frozen_minimum.h"
#include "compute/later_methods.h"
#include "compute/law_change_hooks.h"
#include "compute/monthly_benefit.h"
#include "compute/new_start.h"
#include "compute/old_start.h"
#include "compute/reindexed_widow.h"
#include "compute/special_minimum.h"
#include "compute/transitional_guarantee.h"
#include "compute/wage_indexed_pia.h"

namespace calcorin {

namespace {

constexpr std::array<int, method_row_count + 1> row_methods{
    0,
    method_special_min,      // 1
    method_new_start,        // 2 pre-1977 law benefits
    method_new_start,        // 3 notch proposals
    method_new_start,        // 4 no transitional guarantee earnings
    method_new_start,        // 5 eligibility before 1979
    method_transitional,     // 6
    method_wage_indexed,     // 7
    method_old_start,        // 8
    method_reindexed_widow,  // 9
    method_frozen_min,       // 10
    method_law_change,       // 11
};

// Change 29 (retroactive wage indexing) in force for the benefit year.
bool retroactive_indexing(const workerdata& w, const lawchange& law) {
    return in_force(law, change_retroactive_indexing, w.benefit_date.year);
}

// Survivor of a worker who died at or after attaining 62, or not a survivor case.
bool not_survivor_or_died_from_62(const workerdata& w, const piadata& r) {
    return !is_survivor_case(w) || w.death_date >= month_attaining_62(r);
}

// Eligible in 1979 or later, eligible under the old law within the
// guarantee period, not a disability case, not a survivor of a worker who
// died before 62, not a totalization case: the transitional guarantee and
// the blends of the change-in-law PIA.
bool in_guarantee_period(const workerdata& w, const piadata& r, int period) {
    return r.elig_yr >= first_guarantee_year && r.elig_yr_old < first_guarantee_year + period &&
           !is_disability_case(w) &&
           not_survivor_or_died_from_62(w, r) && !w.totalization;
}

}  // namespace

int method_of_row(int row) { return row_methods.at(static_cast<std::size_t>(row)); }

int guarantee_period(const lawchange& law) {
    int period = value_in_year(transitional_guarantee_periods, first_guarantee_year);
    if (law.JIND[change_tg_average_old_law] > 0) period = 5 * law.JIND[change_tg_average_old_law];
    if (law.JIND[change_quarn_notch] == 1) period = 5;
    if (law.JIND[change_zelvic_notch_2] > 0) period = 5 * law.JIND[change_zelvic_notch_2];
    if (law.JIND[change_ombrel_1] > 0) period = 13;
    if (law.JIND[change_zelvic_notch_3] > 0) period = 5 * law.JIND[change_zelvic_notch_3];
    if (law.JIND[change_ombrel_2_zelvic_4] > 0) period = 10;
    return period;
}

int guarantee_period_extended(const lawchange& law, int period) {
    if (law.JIND[change_tg_average_type_16] == 2 || law.JIND[change_tg_earnings_after_62] == 2 ||
        law.JIND[change_tg_average_old_law] == 2)
        return 10;
    return period;
}

month_year month_attaining_62(const piadata& results) {
    return {results.dob_adj.month, results.dob_adj.year + 62};
}

namespace {

// Whether row `row` of the order runs for the case. Inlined where the rows
// are run one after another, so that each row's test is its own code.
[[gnu::always_inline]] inline bool row_applies(int row, const workerdata& w, const lawchange& law, const piadata& r,
                                               int period) {
    const int benefit_year = w.benefit_date.year;
    const bool not_tot = !w.totalization;
    switch (row) {
    case 1:
        return not_tot && benefit_year > 1972;
    case 2:
        return not_tot && in_force(law, change_pre_1977_law) && r.elig_yr >= 1979;
    case 3:
        return not_tot && !is_disability_case(w) && r.elig_yr_old < 1979 + period && r.elig_yr >= 1979 &&
               any_in_force(law, {change_tg_average_old_law, change_quarn_notch, change_zelvic_notch_2, change_ombrel_1, change_zelvic_notch_3, change_ombrel_2_zelvic_4});
    case 4:
        return not_tot && !is_disability_case(w) && in_force(law, change_zelvic_notch_1) && r.elig_yr >= 1979;
    case 5:
        return !retroactive_indexing(w, law) && r.elig_yr < 1979 && benefit_year > 1952 &&
               (!is_survivor_case(w) || w.death_date.year > 1952);
    case 6:
        return in_guarantee_period(w, r, period);
    case 7:
        return r.elig_yr >= 1979 || retroactive_indexing(w, law);
    case 8:
        return r.qc_pre51 > 0 && (r.dob_adj.year < 1929 || r.qc_post50 < 6);
    case 9:
        // The re-indexed widow guarantee re-indexes the wage-indexed PIA, so
        // it needs method 3 to have been computed.
        return not_tot && (r.widow_elig_yr > 1984 || w.death_date.year >= 1985) &&
               w.survivor_type > 1 && r.elig_yr >= 1979 && is_survivor_case(w) &&
               w.death_date < month_attaining_62(r) && r.meth_flag[method_wage_indexed] > 0;
    case 10:
        return not_tot && r.elig_yr >= 1979 && r.elig_yr_old < 1982;
    case 11:
        return any_in_force(law, {change_tg_average_old_law, change_tg_average_type_16, change_quarn_notch, change_ombrel_2_zelvic_4}) && in_guarantee_period(w, r, period);
    default:
        return false;
    }
}

}  // namespace

bool method_row_applies(int row, const workerdata& w, const lawchange& law, const piadata& r, int period) {
    return row_applies(row, w, law, r, period);
}

namespace {

// The selected years and their earnings of every method.
void clear_selected_years(piadata& r) {
    for (int m = 1; m <= method_count; ++m) {
        r.earn_used[m].clear();
        r.high_n_flag[m].clear();
    }
}

// The figures the methods and the choice among them write.
void clear_method_figures(piadata& r) {
    r.ihigh_support = 0;
    r.mba_basis = 0;
    r.yoc = 0;
    r.yoc_wep = 0;
    r.wep_status = 0;
    r.pia_support = 0.0;
    r.pia_pct.fill(0.0f);
    r.pia_bp.fill(0);
    r.mfb_pct.fill(0.0f);
    r.mfb_bp.fill(0);
    r.pia_pct_wep.fill(0.0f);
    r.pia_prewep_meth.fill(0.0);
    r.ame_meth.fill(0);
    r.dib_mfb_factor.fill(0.0f);
    r.dib_mfb_code.fill(0);
    r.pia_elig_meth.fill(0.0);
    r.mfb_elig_meth.fill(0.0);
    r.pia_meth.fill(0.0);
    r.mfb_meth.fill(0.0);
    r.incr_count_meth.fill(0);
    r.meth_flag.fill(0);
    r.notch_reduction_pct = 0.0f;
    r.korvel_years = 0;
    r.blend_factor = 0.0f;
}

}  // namespace

void clear_method_results(piadata& r) {
    clear_method_figures(r);
    clear_selected_years(r);
}

void increases_to_benefit_date(const workerdata& w, piadata& r) {
    r.incr_count_since_1975 = 0;
    const int benefit_year = w.benefit_date.year;
    if (benefit_year <= 1974) return;
    // Increases took effect in June from 1975; the 1983 amendments moved them
    // to December.
    r.incr_month = benefit_year >= 1983 ? 12 : 6;
    r.incr_count_since_1975 = benefit_year - 1975;
    if (w.benefit_date.month >= r.incr_month) r.incr_count_since_1975 += 1;
}

namespace {

[[gnu::always_inline]] inline void run_method(int method, progress_sink& progress, workerdata& worker, const piaparms& parms,
                const lawchange& law, piadata& results, int period) {
    switch (method) {
    case method_old_start: {
        old_start_saved saved;
        old_start_pia(progress, worker, parms, law, results, saved);
        break;
    }
    case method_new_start: new_start_pia(progress, worker, parms, law, results); break;
    case method_wage_indexed: wage_indexed_pia(progress, worker, parms, law, results); break;
    case method_transitional: transitional_guarantee_pia(progress, worker, parms, law, results); break;
    case method_special_min: special_minimum(progress, worker, parms, law, results); break;
    case method_reindexed_widow: reindexed_widow_pia(progress, worker, parms, law, results); break;
    case method_frozen_min: frozen_minimum(progress, worker, parms, law, results); break;
    case method_law_change: law_change_pia(progress, worker, parms, law, results, period); break;
    default: break;
    }
}

}  // namespace

void run_methods(progress_sink& progress, workerdata& worker, const piaparms& parms, const lawchange& law,
                 piadata& results) {
    // The figures of the methods are still the zeros of a fresh record where
    // no method has run in it since. The selected years are cleared in any
    // case: a record made fresh for another case leaves them to the methods.
    if (methods_ran(results)) clear_method_figures(results);
    clear_selected_years(results);
    increases_to_benefit_date(worker, results);
    catchup_row_of(parms, results);
    results.first_yr = first_year_used(results.span_first_year);
    int period = guarantee_period(law);
    // Unrolled, each row tests its own conditions and calls its own method.
#pragma GCC unroll 11
    for (int row = 1; row <= method_row_count; ++row) {
        // The transitional guarantee and the change-in-law PIA may use the
        // longer period of a 10-year guarantee.
        if (row == 6) period = guarantee_period_extended(law, period);
        if (row_applies(row, worker, law, results, period))
            run_method(row_methods[static_cast<std::size_t>(row)], progress, worker, parms, law, results, period);
    }
    choose_pia(results);
    choose_support_pia(results);
    if (disability_maximum_applies(worker, results)) apply_disability_maximum(worker, parms, law, results);
    family_maximum_of_pia(results);
    monthly_benefit(worker, results);
}

}  // namespace calcorin
