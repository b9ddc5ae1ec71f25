#pragma once
// The field forms of case entry. Each writes its field(s) of the case record
// (or of the reference record, for the series a case supplies itself) and
// returns only when the answer passes its checks. Case modification calls the
// same forms when a reviewed value is not correct.
#include <string_view>

#include "records/workerdata.h"
#include "base/year_series.h"
#include "console/console.h"
#include "records/piaparms.h"

namespace calcorin {

// Wage-earner information
void form_sex(console& con, workerdata& worker);
void form_benefit_type(console& con, workerdata& worker);
void form_recalc(console& con, workerdata& worker);
void form_back_proj_code(console& con, workerdata& worker);
void form_fwd_proj_code(console& con, workerdata& worker);
void form_totalization(console& con, workerdata& worker);
void form_medicare(console& con, workerdata& worker);

// Dates and the earnings span
void form_birth_date(console& con, workerdata& worker, int latest_year);
void form_process_month(console& con, workerdata& worker, int comp_year);
void form_retire_age(console& con, workerdata& worker);
void form_entitlement(console& con, workerdata& worker);
void form_benefit_date(console& con, workerdata& worker);
// Variant 0: no projection; 1: before projection; 2: after projection.
int form_first_year(console& con, int latest_year, int variant);
int form_last_year(console& con, int variant);
void form_back_proj_pct(console& con, workerdata& worker);
void form_fwd_proj_pct(console& con, workerdata& worker);

// Death, disability and survivor data
void form_disab_code(console& con, workerdata& worker);
void form_death_date(console& con, workerdata& worker);
void form_survivor_type(console& con, workerdata& worker);
void form_onset_date(console& con, workerdata& worker);
void form_prior_entitlement(console& con, workerdata& worker);
void form_waiting_start(console& con, workerdata& worker);
void form_widow_birth_date(console& con, workerdata& worker);
void form_widow_onset_date(console& con, workerdata& worker);

// Earnings, coverage, taxes, pension, name
void form_earn_type(console& con, workerdata& worker, int year);
void form_earn_oasdi(console& con, workerdata& worker, int year);
void form_earn_hi(console& con, workerdata& worker, int year);
void form_qc_1937(console& con, workerdata& worker);
void form_qc_1951(console& con, workerdata& worker);
void form_qc_year(console& con, workerdata& worker);
// The quarters of coverage of one year, as form_qc_year asks them.
void form_qc_of_year(console& con, workerdata& worker, int year);
// qc_1937 and qc_1951 as the sums of the yearly quarters over their years.
void qc_totals_from_years(workerdata& worker);
void form_pension(console& con, workerdata& worker);
// The amount part of form_pension, without its header and explanation.
void form_pension_amount(console& con, workerdata& worker);
void form_taxes(console& con, workerdata& worker);
void form_name(console& con, workerdata& worker);

// Assumptions and wage bases
void form_bi_assumption(console& con, workerdata& worker, const piaparms& parms);
void form_bi_keyboard(console& con, workerdata& worker, const piaparms& parms);
// The title part of form_bi_keyboard.
void form_bi_title(console& con, workerdata& worker);
void form_awi_assumption(console& con, workerdata& worker, const piaparms& parms);
void form_awi_keyboard(console& con, workerdata& worker, const piaparms& parms);
// The title part of form_awi_keyboard.
void form_awi_title(console& con, workerdata& worker);
void form_wage_base_code(console& con, workerdata& worker);
void form_wage_bases(console& con, workerdata& worker, const piaparms& parms);
// One value of the series above, asked with `prompt` until it passes the
// checks of the form that asks the whole series.
void form_bi_increase(console& con, workerdata& worker, int year, std::string_view prompt);
void form_catchup_increase(console& con, workerdata& worker, int k, int j, std::string_view prompt);
void form_awi_increase(console& con, workerdata& worker, int year, std::string_view prompt);
void form_wage_base_of_year(console& con, year_series<double, 1937>& series, int year, std::string_view prompt);

// The last year of the quarters-of-coverage totals: min(last_year, 1977).
int last_qc_total_year(const workerdata& worker);

}  // namespace calcorin
