#pragma once
// Calendar arithmetic of the computation: the date from which ages count,
// ages at a date and the month an age is reached, the normal and earliest
// retirement ages, the eligibility years, and the factor that reduces a
// benefit claimed early (or gives a survivor's share) or raises one claimed
// late.
#include "base/dates.h"
#include "base/message_numbers.h"
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"

namespace calcorin {

// The date one day earlier, each month taken to have 30 days.
void date_minus_one_day(const month_day_year& date, month_day_year& result);
// The month in which a person born in (birth_month, birth_year) reaches `age`.
void date_at_age(month_year& result, int birth_month, int birth_year, const age_years_months& age);
// Age in whole years and months at `date`; the birth day is ignored.
void age_at_date(age_years_months& age, const month_day_year& birth, const month_year& date);

// Normal retirement age for the year code c: the year of attaining 62 for a
// worker, 60 for a widow(er). Change 27 keeps it at 65 from the entitlement
// year at or after the change's first year.
void normal_retirement_age(int year_code, age_years_months& age, const workerdata& worker,
                           const lawchange& law);
// The same with change 27 tested against `entitlement_year`.
void normal_retirement_age_for(int year_code, int entitlement_year, age_years_months& age,
                               const lawchange& law);
// Worker's earliest retirement age (old-age cases) into era.
void earliest_retirement_age(const workerdata& worker, piadata& results);
// Widow(er)'s earliest age into widow_era.
void widow_earliest_age(const workerdata& worker, piadata& results);

// index_yr, elig_yr_old, elig_yr and widow_elig_yr.
void eligibility_years(const workerdata& worker, piadata& results);

// Monthly rate of the delayed retirement increment by old-law eligibility year.
double increment_rate(int elig_yr_old);

// months_rf and ben_factor; 0, or the message of the first failed condition
// (ben_factor then keeps its previous value).
int benefit_factor(const workerdata& worker, const lawchange& law, piadata& results);

// The benefit is wanted from the month of entitlement.
void benefit_date_from_entitlement(workerdata& worker);

// dob_adj and widow_dob_adj of the case.
void attained_birth_dates(const workerdata& worker, piadata& results);
// nra and nra_date of the worker; era as well in an old-age case. A
// statement case, whose entitlement is only what its last estimate left,
// takes the age of an entitlement at the normal retirement age.
void worker_retirement_ages(const workerdata& worker, const lawchange& law, piadata& results);
// nra and nra_date for the case's own entitlement date (each statement
// estimate, once its entitlement is fixed).
void retirement_age_at_entitlement(const workerdata& worker, const lawchange& law, piadata& results);
// age_ent, age_ben (not in a statement case, whose estimates set them) and
// widow_age_ent.
void ages_of_case(const workerdata& worker, piadata& results);
// Every date-derived value of the case before the benefit factor, in order:
// attained birth dates, retirement ages, ages of the case, eligibility years.
void ages_and_eligibility(const workerdata& worker, const lawchange& law, piadata& results);

// Every fact of the case the computation needs before it starts, derived
// from the case alone, as validation derives them: for a statement case the
// attained birth dates, the retirement ages and the widow(er)'s ages (each
// estimate derives the rest); otherwise ages_and_eligibility and the benefit
// factor. 0, or the message of the benefit factor.
int facts_of_case(const workerdata& worker, const lawchange& law, piadata& results);

}  // namespace calcorin
