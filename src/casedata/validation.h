#pragma once
// Validation of the case before a calculation and right after a case file is
// read: the whole record is checked for consistency, a few fields are put
// into the normal form the computation expects, and the ages, retirement
// ages, eligibility years and benefit factor are derived.
//
// Every single check returns 0 or a message number. Inside one check the
// conditions are tested in a fixed order and, where several fail, the
// message of the last failing one is returned. Data entry and the case-file
// reader use the same checks, so one condition always gives one message.
#include "base/dates.h"
#include "base/message_numbers.h"
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Classification of a (month, day, year) triple by check_day_month.
enum day_month_faults { date_month_fault = 1, date_day_fault = 2 };

// What validation may find in the case's catch-up increases.
enum class catchup_amounts {
    // Anything: those of a case that gives none are set to +0.0.
    any,
    // What the case-file reader leaves: +0.0 unless the case gives them
    // (catchup_flag 'Y'), so that there is nothing to set.
    as_read,
};

// Checks the case, normalises it and derives the ages and eligibility years
// into `results`. Returns 0 or the message number of the first failing step;
// fields normalised by earlier steps keep their new values.
int validate_case(workerdata& worker, const piaparms& parms, const lawchange& law, piadata& results,
                  catchup_amounts catchup = catchup_amounts::any);

// --- Single checks -------------------------------------------------------

int check_entitlement(const workerdata& worker);
// A benefit month outside 1..12 (117), else a benefit date before entitlement (114).
int check_benefit_date(const workerdata& worker);
// Without a backward projection, first sets first_year_before_proj.
int check_first_years(workerdata& worker);
// Without a forward projection, first sets last_year_before_proj.
int check_last_years(workerdata& worker);
int check_qc_totals(const workerdata& worker);
int check_death(const workerdata& worker);
int check_survivor_type(const workerdata& worker);
int check_onset(const workerdata& worker);
int check_onset_before_nra(const workerdata& worker, const month_year& nra_date);
int check_prior_entitlement(const workerdata& worker);
int check_prior_entitlement_before_nra(const workerdata& worker, const month_year& nra_date);
int check_waiting_period(const workerdata& worker);
int check_widow_onset(const workerdata& worker);
int check_novis_assumptions(const workerdata& worker);
int check_novis_nra(const workerdata& worker, const month_year& nra_date, int comp_year);
// 0, date_month_fault or date_day_fault.
int check_day_month(const month_day_year& date);

// --- Normalisations ------------------------------------------------------

// The quarter-of-coverage totals as the span of the case allows them.
void normalise_qc_totals(workerdata& worker);
// Earnings of both kinds, earnings types and quarters of coverage are kept
// at zero outside the span first_year .. last_year_before_proj.
void clear_outside_span(workerdata& worker);
// Every catch-up benefit increase of the case to 0.
void clear_catchup(workerdata& worker);
// The benefit is wanted from the month of entitlement.
void copy_entitlement_to_benefit(workerdata& worker);

// Whether the case reaches the projected benefit increases: the benefit
// date is not before December of the computation year.
bool bi_needed(const workerdata& worker, int comp_year);
// Whether the case reaches the projected average wages.
bool awi_needed(const workerdata& worker, int comp_year);

}  // namespace calcorin
