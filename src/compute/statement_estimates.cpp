#include "compute/statement_estimates.h"

#include <algorithm>

#include "base/message_numbers.h"
#include "rules/ages_and_factors.h"
#include "rules/earnings.h"
#include "compute/family_maximum.h"
#include "compute/monthly_benefit.h"

namespace calcorin {

age_years_months planned_retirement_age(int retire_age, const age_years_months& era,
                                        const age_years_months& nra) {
    const age_years_months planned{retire_age, 0};
    if (!(era < planned)) return era;
    if (planned > nra) return nra;
    return planned;
}

int age_in_processing_month(const workerdata& worker, const piaparms& parms, const piadata& results) {
    int age = parms.comp_year - results.dob_adj.year;
    if (results.dob_adj.month > worker.process_month) age -= 1;
    return age;
}

namespace {


month_year processing_month(const workerdata& worker, const piaparms& parms) {
    return {worker.process_month, parms.comp_year};
}

month_year month_attaining(const piadata& results, const age_years_months& age) {
    month_year date;
    date_at_age(date, results.dob_adj.month, results.dob_adj.year, age);
    return date;
}

void ages_at_entitlement(const workerdata& worker, piadata& results) {
    age_at_date(results.age_ent, results.dob_adj, worker.entitle_date);
    age_at_date(results.age_ben, results.dob_adj, worker.benefit_date);
}

// Each estimate starts from the worker retiring, with nothing of another
// estimate (or of an earlier calculation) left in the case: no death, no
// disability, no survivor.
void retirement_case(workerdata& worker) {
    worker.benefit_kind = kind_old_age;
    worker.survivor_type = 0;
    worker.death_date = {};
    worker.disab_code = 0;
    worker.onset_date = {};
}

// Entitlement in `month`; the benefit is wanted from that month.
void entitle_in(workerdata& worker, const month_year& month) {
    worker.entitle_date = month;
    benefit_date_from_entitlement(worker);
}

void retirement_at_70(workerdata& worker, const piadata& results) {
    entitle_in(worker, month_attaining(results, {70, 0}));
    worker.last_year = results.dob_adj.year + 69;
}

void retirement_at_normal_age(workerdata& worker, piadata& results) {
    entitle_in(worker, month_attaining(results, results.nra));
    // The later estimates test the retirement age with their own dates; the
    // statement shows this one as the full retirement age.
    results.stmt_nra = results.nra;
    worker.last_year = worker.benefit_date.year - 1;
}

void retirement_at_planned_age(workerdata& worker, const piaparms& parms, piadata& results) {
    const age_years_months age = planned_retirement_age(worker.retire_age, results.era, results.nra);
    entitle_in(worker, std::max(month_attaining(results, age), processing_month(worker, parms)));
    ages_at_entitlement(worker, results);
    // The later estimates overwrite the ages; the statement shows this one.
    results.stmt_age_planned = results.age_ent;
    // Earnings stop with the year before the planned age, but never before
    // the age the worker has already reached.
    const int planned = worker.retire_age == 0 ? 62 : worker.retire_age;
    const int older = std::max(planned, age_in_processing_month(worker, parms, results));
    if (results.age_ent.years > older) worker.last_year = results.dob_adj.year + older - 1;
    worker.last_year = std::max(worker.last_year, parms.comp_year - 1);
}

void survivor_now(workerdata& worker, const piaparms& parms) {
    worker.benefit_kind = kind_survivor;
    worker.survivor_type = 1;
    worker.death_date = processing_month(worker, parms);
    entitle_in(worker, processing_month(worker, parms));
    worker.last_year = parms.comp_year;
}

void disability_now(workerdata& worker, const piaparms& parms) {
    worker.benefit_kind = kind_disability;
    worker.survivor_type = 0;
    worker.disab_code = 1;
    worker.death_date = {};
    worker.onset_date = {worker.process_month, 15, parms.comp_year};
    entitle_in(worker, processing_month(worker, parms));
    worker.last_year = parms.comp_year - 1;
}

}  // namespace

int statement_estimate(int k, workerdata& worker, const piaparms& parms, const lawchange& law,
                       piadata& results) {
    if (k < 1 || k > statement_estimate_count) return 0;
    retirement_case(worker);
    // The statement's normal and earliest retirement ages, which fix the
    // entitlement of the estimates at normal and at the planned age.
    worker_retirement_ages(worker, law, results);
    switch (k) {
    case estimate_age_70: retirement_at_70(worker, results); break;
    case estimate_normal_age: retirement_at_normal_age(worker, results); break;
    case estimate_planned_age: retirement_at_planned_age(worker, parms, results); break;
    case estimate_survivor: survivor_now(worker, parms); break;
    case estimate_disability: disability_now(worker, parms); break;
    default: return 0;
    }
    // A worker born late in the series reaches 70 after its last year; the
    // estimate cannot be computed rather than index past the series.
    if (worker.entitle_date.year > last_handled_year || worker.last_year > last_handled_year)
        return msg_benefit_year_too_late;
    ages_at_entitlement(worker, results);
    // Change 27 is tested with the estimate's own entitlement; the estimate at
    // normal retirement age is entitled at the age it was fixed by.
    if (k != estimate_normal_age) retirement_age_at_entitlement(worker, law, results);
    results.earn_limited_flag = 0;
    prepare_earnings(worker, parms, results);
    eligibility_years(worker, results);
    return benefit_factor(worker, law, results);
}

void store_statement_results(int k, const workerdata& worker, const piaparms& parms,
                             const lawchange& law, piadata& results) {
    const double pia = round_5_down(results.pia);
    results.stmt_pia[k] = pia;
    results.stmt_qc_required[k] = results.qc_required;
    if (k == estimate_disability) {
        const double maximum = dib_mfb(worker, parms, law, results, method_wage_indexed,
                                       results.ame_meth[method_wage_indexed], pia, 1.5 * pia);
        results.stmt_mfb[k] = round_5_down(maximum);
        results.stmt_dib_required = results.dib_required;
        results.stmt_dib_years = results.dib_years;
    } else {
        results.stmt_mfb[k] = round_5_down(results.mfb);
    }
    if (k == estimate_survivor)
        results.stmt_ben[k] = round_5_down(0.75 * pia);
    else
        results.stmt_ben[k] = round_5_down(results.ben_before_round);
}

}  // namespace calcorin
