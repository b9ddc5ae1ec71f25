#pragma once
// Calendar arithmetic of the computation: the date from which ages count,
// ages at a date and the month an age is reached, the normal and earliest
// retirement ages, the eligibility years, and the factor that reduces a
// benefit claimed early (or gives a survivor's share) or raises one claimed
// late.
#include "base/dated_table.h"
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
inline void age_at_date(age_years_months& age, const month_day_year& birth, const month_year& date) {
    age.years = date.year - birth.year;
    age.months = date.month - birth.month;
    while (age.months < 0) {
        age.months += 12;
        age.years -= 1;
    }
    while (age.months > 11) {
        age.months -= 12;
        age.years += 1;
    }
}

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
// widow_elig_yr alone, from widow_dob_adj: a disabled widow(er) (survivor type
// 2) is eligible in the year of onset or of attaining 50, whichever is later,
// an aged widow(er) (type 3) in the year of attaining 60; 0 otherwise.
void widow_eligibility_year(const workerdata& worker, piadata& results);

// Monthly rate of the delayed retirement increment by old-law eligibility
// year: 1/12 percent a month before 1979, 1/4 percent for 1979 to 1986, then
// 1/24 percent more every second year from 1987 until 2/3 percent from 2005.
inline constexpr dated_table<float, 12> increment_rates{{
    {1937, 1.0f / 1200.0f},
    {1979, 1.0f / 400.0f},
    {1987, 1.0f / 400.0f + 1.0f / 2400.0f},
    {1989, 1.0f / 400.0f + 2.0f / 2400.0f},
    {1991, 1.0f / 400.0f + 3.0f / 2400.0f},
    {1993, 1.0f / 400.0f + 4.0f / 2400.0f},
    {1995, 1.0f / 400.0f + 5.0f / 2400.0f},
    {1997, 1.0f / 400.0f + 6.0f / 2400.0f},
    {1999, 1.0f / 400.0f + 7.0f / 2400.0f},
    {2001, 1.0f / 400.0f + 8.0f / 2400.0f},
    {2003, 1.0f / 400.0f + 9.0f / 2400.0f},
    {2005, 1.0f / 150.0f},
}};

double increment_rate(int elig_yr_old);

// A reduction for months before an age: factor = start - months x
// per_months / months_unit, in single precision and in that order.
struct reduction_rate {
    float start;
    float per_months;
    float months_unit;
};

// The worker's reduction by the entitlement year: 5/9 percent a month for the
// first 36 months before the normal retirement age, 5/12 percent for each
// month beyond them (months beyond 36 occur once the age rises above 65).
inline constexpr dated_table<reduction_rate, 1> worker_reduction_first_36{{{1956, {1.0f, 5.0f, 900.0f}}}};
inline constexpr dated_table<reduction_rate, 1> worker_reduction_beyond_36{{{2000, {0.8f, 5.0f, 1200.0f}}}};
// The disabled widow(er)'s share by the entitlement year, for the months
// before 60: 43/198 percent a month from 0.69167 to 1972, 43/240 from 0.715
// for 1973 to 1983, 0.715 from 1984.
inline constexpr dated_table<reduction_rate, 3> disabled_widow_reduction{{
    {1968, {0.69167f, 43.0f, 19800.0f}},
    {1973, {0.715f, 43.0f, 24000.0f}},
    {1984, {0.715f, 0.0f, 1.0f}},
}};
static_assert(ascending(increment_rates) && ascending(disabled_widow_reduction));

// The factor of a reduction rate for `months`.
inline float reduced_factor(const reduction_rate& rate, float months) {
    return rate.start - months * rate.per_months / rate.months_unit;
}

// months_rf and ben_factor; 0, or the message of the first failed condition
// (ben_factor then keeps its previous value).
int benefit_factor(const workerdata& worker, const lawchange& law, piadata& results);

// The benefit is wanted from the month of entitlement.
void benefit_date_from_entitlement(workerdata& worker);

// dob_adj and widow_dob_adj of the case.
void attained_birth_dates(const workerdata& worker, piadata& results);
// widow_dob_adj alone: the day before the widow(er)'s birth date when the
// case gives one, else unset.
void widow_attained_birth_date(const workerdata& worker, piadata& results);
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
// widow_age_ent alone: the widow(er)'s age at entitlement when the case gives
// a widow(er)'s birth date, else 0.
void widow_age_at_entitlement(const workerdata& worker, piadata& results);
// Every date-derived value of the case before the benefit factor, in order:
// attained birth dates, retirement ages, ages of the case, eligibility years.
void ages_and_eligibility(const workerdata& worker, const lawchange& law, piadata& results);

// Every fact of the case the computation needs before it starts, derived
// from the case alone, as validation derives them: for a statement case the
// attained birth dates, the retirement ages and the widow(er)'s ages (each
// estimate derives the rest); otherwise ages_and_eligibility and the benefit
// factor. 0, or the message of the benefit factor.
int facts_of_case(const workerdata& worker, const lawchange& law, piadata& results);

// What facts_of_case adds to the facts of a case that validation has just
// passed into `results` (nothing has changed the case or the results since).
// Validation derives the worker's facts from the same fields as
// facts_of_case, and they stand. It derives the widow(er)'s attained birth
// date and age at entitlement only in a survivor case of type 2 or 3, and
// there even from an unset birth date; facts_of_case derives them in every
// case that gives a widow(er)'s birth date and leaves them unset otherwise.
// So the widow(er)'s facts are derived here, then the widow(er)'s eligibility
// year that reads them and, in a survivor case, the benefit factor, which
// reads them too (in any other case it reads none of them and stands as well).
// The results end as facts_of_case leaves them. 0, or the message of the
// benefit factor.
int facts_beyond_validation(const workerdata& worker, const lawchange& law, piadata& results);

}  // namespace calcorin
