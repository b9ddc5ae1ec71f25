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
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Messages of validation.
enum validation_messages {
    msg_entitlement_month = 2,         // "Month of entitlement is not 1-12"
    msg_entitlement_year = 3,          // "Year of entitlement is too early"
    msg_first_after_last = 9,          // "First year must be less than last year"
    msg_death_month = 10,              // "Month of death is not 1-12"
    msg_death_year = 11,               // "Year of death is too late" (given for a death before 1940)
    msg_novis_assumptions = 12,        // "Must be flat or 1% assumption for NOVIS"
    msg_survivor_type = 13,            // "Type of survivor is not 1-3"
    msg_last_year_late = 26,           // "Last year of earnings is too late"
    msg_qc_totals = 40,                // "QCs from 1951 to 1977 is not 0-108"
    msg_backward_projection = 101,     // "Inconsistent period of backward projection"
    msg_forward_projection = 102,      // "Inconsistent period of forward projection"
    msg_death_after_entitlement = 112, // "Death must precede entitlement"
    msg_death_before_birth = 113,      // "Birth must precede death"
    msg_benefit_before_entitlement = 114,  // "Benefit date must be at or after entitlement"
    msg_first_year_birth = 122,        // "First year of earnings inconsistent with year of birth"
    msg_onset_after_entitlement = 127, // "Disability onset must precede entitlement"
    msg_widow_onset_after_entitlement = 138,  // "Widow(er) disability onset must precede entitlement"
    msg_novis_over_nra = 152,          // "Cannot run NOVIS (over normal retirement age)"
    msg_onset_after_death = 157,       // "Disability onset must precede death"
    msg_widow_onset_before_birth = 158,  // "Widow(er) birth must precede disability onset"
    msg_onset_after_nra = 159,         // "Disability onset must precede NRA"
    msg_waiting_before_onset = 160,    // "Waiting period must be after disability onset"
    msg_waiting_after_entitlement = 161,  // "Waiting period must precede entitlement"
    msg_prior_entitlement_after_nra = 162,  // "Prior disability entitlement must precede NRA"
    msg_prior_entitlement_before_onset = 163,  // "Prior disab entitlement must be after disability onset"
};

// Classification of a (month, day, year) triple by check_day_month.
enum day_month_faults { date_month_fault = 1, date_day_fault = 2 };

// Checks the case, normalises it and derives the ages and eligibility years
// into `results`. Returns 0 or the message number of the first failing step;
// fields normalised by earlier steps keep their new values.
int validate_case(workerdata& worker, piaparms& parms, const lawchange& law, piadata& results);

// --- Single checks -------------------------------------------------------

int check_entitlement(const workerdata& worker);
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
// Every catch-up benefit increase to 0.
void clear_catchup(piaparms& parms);
// The benefit is wanted from the month of entitlement.
void copy_entitlement_to_benefit(workerdata& worker);

// Whether the case reaches the projected benefit increases: the benefit
// date is not before December of the computation year.
bool bi_needed(const workerdata& worker, int comp_year);
// Whether the case reaches the projected average wages.
bool awi_needed(const workerdata& worker, int comp_year);

}  // namespace calcorin
