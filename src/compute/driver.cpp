#include "compute/driver.h"

#include <algorithm>

#include "base/message_numbers.h"
#include "compute/computation_years.h"
#include "compute/contributions.h"
#include "rules/ages_and_factors.h"
#include "rules/case_series.h"
#include "rules/earnings.h"
#include "compute/insured_status.h"
#include "compute/law_change_hooks.h"
#include "compute/method_order.h"
#include "compute/statement_estimates.h"
#include "reference/projections.h"

namespace calcorin {

namespace {

constexpr int keyboard_assumptions = 7;
constexpr int ad_hoc_wage_bases = 2;

// The projected part of every reference series the case needs.
int complete_reference_series(const workerdata& worker, piaparms& parms) {
    if (worker.bi_assumption != keyboard_assumptions) {
        if (const int status = project_benefit_increases(parms, worker.bi_assumption); status != 0)
            return status;
    }
    if (worker.awi_assumption != keyboard_assumptions) {
        if (const int status = project_wage_increases(parms, worker.awi_assumption); status != 0)
            return status;
    }
    if (const int status = project_average_wages(parms); status != 0) return status;
    clear_projected_qc_amounts(parms);
    if (const int status = project_qc_amounts(parms); status != 0) return status;
    const bool ad_hoc = worker.wage_base_code == ad_hoc_wage_bases;
    // The case enters its bases up to the benefit year; the later years are
    // projected from them, not kept from an earlier case's projection.
    // Historical bases and the first entered year are never touched.
    if (ad_hoc)
        parms.wage_base.fill_years(std::max(worker.benefit_date.year, parms.comp_year + 1) + 1, last_handled_year,
                                   0.0);
    return project_wage_bases(parms, ad_hoc);
}

// The earnings patterns, the earnings given by type and the earnings matrix.
void prepare_case_earnings(workerdata& worker, const piaparms& parms, piadata& results, const prepared_years& held) {
    results.earn_limited_flag = 0;
    earnings_patterns(worker, parms, results, held);
    earnings_by_type(worker, parms, results);
    prepare_earnings(worker, parms, results, held);
}

// The totalization earnings (column 2), limited to the base into column 4.
int prepare_totalization_earnings(const workerdata& worker, const piaparms& parms, piadata& results) {
    if (results.qc_total == 0) return msg_no_quarters_of_coverage;
    // A column 2 left from an earlier case must not reach this one.
    results.earn[earn_col_tot].fill(0.0);
    results.tot_avg_ratio = totalization_earnings(worker, parms, results);
    results.earn_1937_50_tot = earn_total_1950(results.span_first_year, results, earn_col_tot);
    limit_column(results, earn_col_tot_limited, earn_col_tot, parms.wage_base);
    return 0;
}

// Insured status at the date of death of a survivor case, else at entitlement.
void insured_status_of_case(const workerdata& worker, const lawchange& law, piadata& results) {
    const month_year test_date =
        worker.benefit_kind == kind_survivor ? worker.death_date : worker.entitle_date;
    insured_status(results.ins_status, test_date, insured_status_kind(worker), worker, law, results);
    insured_status_2(worker, results);
}

// One estimate: everything from the 1937-1950 earnings to the methods.
int compute_estimate(progress_sink& progress, workerdata& worker, const piaparms& parms, const lawchange& law,
                     piadata& results, contributions taxes) {
    case_span(worker, results);
    results.earn_1937_50 = earn_total_1950(worker.first_year, results, earn_col_total);
    if (taxes == contributions::computed) compute_taxes(worker, parms, results);
    results.last_yr = last_year_used(worker, results);
    quarters_of_coverage(worker, parms, results);
    results.elig_yr_65 = in_force(law, change_age_65_computation_point, results.elig_yr_old)
                             ? elig_year_age65(worker, law, results)
                             : 0;
    insured_status_of_case(worker, law, results);
    if (worker.totalization) {
        if (const int status = prepare_totalization_earnings(worker, parms, results); status != 0)
            return status;
    }
    computation_years(worker, law, results, 0, results.n_comp, results.dropout_years,
                      results.elapsed_years);
    if (worker.benefit_kind == kind_disability) disability_insured(worker, results);
    run_methods(progress, worker, parms, law, results);
    return 0;
}

}  // namespace

namespace {

// The table entry of the case's sets; none for keyboard series or ad hoc
// bases.
const projection_table::entry* entry_of_case(const workerdata& worker, const projection_table* table) {
    const auto in_table = [](int set) { return set >= 1 && set <= projection_table::sets; };
    if (table == nullptr || worker.wage_base_code == ad_hoc_wage_bases || !in_table(worker.bi_assumption) ||
        !in_table(worker.awi_assumption))
        return nullptr;
    return &table->entries[static_cast<std::size_t>(worker.bi_assumption - 1)]
                          [static_cast<std::size_t>(worker.awi_assumption - 1)];
}

// Every series that the projections of a case write.
void take_projected_series(const piaparms& from, piaparms& to) {
    to.bi_pct = from.bi_pct;
    to.catchup = from.catchup;
    to.awi_pct = from.awi_pct;
    to.awi = from.awi;
    to.qc_amount = from.qc_amount;
    to.wage_base = from.wage_base;
    to.wage_base_old_law = from.wage_base_old_law;
    to.wage_base_hi = from.wage_base_hi;
}

// The case's own reference record: the series and bases the case types
// itself, its catch-up increases and the projections under its sets, taken
// from the table entry `made` when there is one.
int complete_case_record(const workerdata& worker, piaparms& parms, const projection_table::entry* made) {
    // The series and bases the case types itself are the case's, not the
    // published record's: they enter the case's own record here.
    put_case_series(worker, parms);
    // Catch-up increases count only where the case gives them (a statement
    // case keeps the record's, as validation leaves them).
    if (!is_statement_case(worker) && worker.catchup_flag != 'Y') clear_catchup_table(parms.catchup);
    // With sets 1 to 6 and automatic bases the projections depend on the
    // sets and the published part alone (the case carries none of these
    // series, and the projection writes the catch-up increases whole).
    if (made != nullptr) {
        if (made->status != 0) return made->status;
        take_projected_series(made->projected, parms);
        return 0;
    }
    return complete_reference_series(worker, parms);
}

// Precompute with the case's own record in `own` (completed here), or, with
// `own` null, with the table entry `made` as the case's record as it stands.
int precompute_case(workerdata& worker, piaparms* own, const lawchange& law, piadata& results,
                    const projection_table::entry* made, case_facts facts, const prepared_years& held = {}) {
    const int facts_status = facts == case_facts::validated ? facts_beyond_validation(worker, law, results)
                                                            : facts_of_case(worker, law, results);
    if (facts_status != 0) return facts_status;
    if (own != nullptr) {
        if (const int status = complete_case_record(worker, *own, made); status != 0) return status;
    } else if (made->status != 0) {
        return made->status;
    }
    const piaparms& parms = own != nullptr ? *own : made->projected;
    // A statement case prepares its earnings in each estimate.
    if (!is_statement_case(worker)) prepare_case_earnings(worker, parms, results, held);
    return 0;
}

}  // namespace

int precompute(progress_sink&, workerdata& worker, const piaparms& published, const lawchange& law,
               piadata& results, piaparms& case_parms, case_facts facts, const prepared_years& held) {
    if (&case_parms != &published) case_parms = published;
    return precompute_case(worker, &case_parms, law, results, nullptr, facts, held);
}

void make_projection_table(const piaparms& published, projection_table& table) {
    const special_minimum_increases* carried = nullptr;
    for (int bi = 1; bi <= projection_table::sets; ++bi) carried = make_projection_row(published, table, bi, carried);
    table.made_from = &published;
}

const special_minimum_increases* make_projection_row(const piaparms& published, projection_table& table, int bi,
                                                     const special_minimum_increases* carried_before) {
    workerdata sets;
    sets.wage_base_code = 1;
    sets.bi_assumption = bi;
    const special_minimum_increases* spmin_made = carried_before;
    for (int awi = 1; awi <= projection_table::sets; ++awi) {
        projection_table::entry& e = table.entries[static_cast<std::size_t>(bi - 1)][static_cast<std::size_t>(awi - 1)];
        sets.awi_assumption = awi;
        e.projected = published;
        e.status = complete_reference_series(sets, e.projected);
        if (e.status != 0) continue;
        make_special_minimum_increases(e.projected, e.spmin, spmin_made);
        spmin_made = &e.spmin;
    }
    return spmin_made;
}

int precompute(progress_sink&, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results) {
    return precompute_case(worker, &parms, law, results, nullptr, case_facts::derived_afresh);
}

int precompute(progress_sink&, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results,
               const projection_table& table) {
    return precompute_case(worker, &parms, law, results, entry_of_case(worker, &table), case_facts::derived_afresh);
}

int precompute(progress_sink&, workerdata& worker, const piaparms& published, const lawchange& law,
               piadata& results, const projection_table& table, piaparms& case_parms,
               const piaparms*& parms_of_case, case_facts facts, const prepared_years& held) {
    const projection_table::entry* made = table.made_from == &published ? entry_of_case(worker, &table) : nullptr;
    if (made != nullptr) {
        parms_of_case = &made->projected;
        return precompute_case(worker, nullptr, law, results, made, facts, held);
    }
    case_parms = published;
    parms_of_case = &case_parms;
    return precompute_case(worker, &case_parms, law, results, nullptr, facts, held);
}

int compute(progress_sink& progress, workerdata& worker, const piaparms& parms, const lawchange& law,
            piadata& results, contributions taxes) {
    const bool statement = is_statement_case(worker);
    const int estimates = statement ? statement_estimate_count : 1;
    for (int k = 1; k <= estimates; ++k) {
        if (statement) {
            if (const int status = statement_estimate(k, worker, parms, law, results); status != 0)
                return status;
        }
        if (const int status = compute_estimate(progress, worker, parms, law, results, taxes); status != 0)
            return status;
        if (statement) store_statement_results(k, worker, parms, law, results);
    }
    return 0;
}

}  // namespace calcorin
