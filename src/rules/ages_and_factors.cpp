/*
 * Derives from a worker's dates the ages, retirement ages, eligibility years and benefit factor of
 * a case, and stores them in piadata. Each step reads what earlier ones stored: attained birth
 * dates come first, then retirement ages, ages at entitlement and eligibility years, and the
 * factor last. facts_of_case runs this chain, while facts_beyond_validation redoes the widow's
 * part on results already filled in. Statement cases stop before eligibility years and factor.
 * Functions returning int give 0 or a message number.
 */
#include "rules/ages_and_factors.h"

#include <algorithm>

#include "records/lawchange.h"

namespace calcorin {

namespace {


// Months counted with January 1971 as month 1, the start of the delayed
// increment of the 1972 amendments.
int increment_month_number(const month_year& d) { return (d.year - 1971) * 12 + d.month; }

// Takes the attained birth date, the day before birth, not the birth date. Someone born on 1 May
// 1930 has 30 April here and so attains 65 in April 1995.
month_year month_of_attaining(const month_day_year& attained_birth, const age_years_months& age) {
    month_year d;
    date_at_age(d, attained_birth.month, attained_birth.year, age);
    return d;
}

// Earliest retirement age by attained birth year B and month m under the
// amendments that lowered it to 62: men reached 62 in steps from births in
// August 1899 back to August 1896, women from November 1894 to November 1891.
age_years_months earliest_age_by_birth(int B, int m, int last_step_year, int last_step_month) {
    // Births from the last step on get 62. Earlier births within the steps get the age they reach
    // in one common month, August 1961 for men and November 1956 for women.
    if (B > last_step_year || (B == last_step_year && m >= last_step_month)) return {62, 0};
    if (B < last_step_year - 3) return {65, 0};
    // A man with attained birth in October 1898 gets 63 years and -2 months, which the borrow
    // below turns into 62 years 10 months, reached in August 1961.
    int years = last_step_year + 62 - B;
    int months = last_step_month - m;
    if (months < 0) {
        months += 12;
        years -= 1;
    }
    // Births early in the first step year would come out above 65, for example 65 years 1 month
    // for July 1896, so the age is capped.
    if (years >= 65) return {65, 0};
    return {years, months};
}

// Delayed increment: months from attaining the normal retirement age to the
// end of the increment, counted as the law counted them from January 1971.
int delayed_increment_months(const workerdata& w, const piadata& r) {
    const int attain_nra = increment_month_number(r.nra_date);
    // Months before January 1971 earn nothing, even if the normal retirement age was attained
    // earlier.
    const int start = std::max(1, attain_nra);
    int end_month;
    if (r.elig_yr_old <= 1975) {
        // Eligibility years through 1975 can earn the increment up to 72, later ones up to 70.
        end_month = increment_month_number(month_of_attaining(r.dob_adj, {72, 0}));
        // January 1984: the 1983 amendments ended the increment at 70 for these years.
        if (r.elig_yr_old >= 1974) end_month = std::min(end_month, 157);
    } else {
        end_month = increment_month_number(month_of_attaining(r.dob_adj, {70, 0}));
    }
    const int entitled = increment_month_number(w.entitle_date);
    // Entitlement before the end of the increment counts months only up to January of the
    // entitlement year. With the age attained in June 1990 (234) and entitlement in September
    // 1992, the end is January 1992 (253), giving 19 months. The maximum with attain_nra covers
    // entitlement in the year of attainment.
    int end = end_month;
    if (entitled < end_month)
        end = std::max(attain_nra, increment_month_number({1, w.entitle_date.year}));
    // The end can lie before the start, as when the age limit was reached before 1971; that gives
    // no increment.
    return std::max(0, end - start);
}

// At or above the normal retirement age the factor grows with delayed months, below it the factor
// is reduced. months_rf holds the months in either case, so its meaning depends on which side
// age_ent lies.
int old_age_factor(const workerdata& w, piadata& r, float& factor) {
    if (r.age_ent >= r.nra) {
        r.months_rf = delayed_increment_months(w, r);
        factor = static_cast<float>(1.0 + r.months_rf * increment_rate(r.elig_yr_old));
        return 0;
    }
    if (r.age_ent < r.era) return msg_before_earliest_age;
    r.months_rf = r.nra.in_months() - r.age_ent.in_months();
    const float months = static_cast<float>(r.months_rf);
    const int year = w.entitle_date.year;
    // Past 36 months just the excess is passed on, 4 for a total of 40, so the table for that
    // range must itself account for the first 36.
    if (r.months_rf <= 36)
        factor = reduced_factor(value_in_year(worker_reduction_first_36, year), months);
    else
        factor = reduced_factor(value_in_year(worker_reduction_beyond_36, year), months - 36.0f);
    return 0;
}

int disabled_widow_factor(const workerdata& w, piadata& r, float& factor) {
    if (w.entitle_date < month_year{2, 1968}) return msg_no_disabled_widow_before_1968;
    if (r.widow_age_ent.years < 50) return msg_disabled_widow_below_50;
    if (r.widow_age_ent.years >= 60) return msg_disabled_widow_over_60;
    // Counts the months short of age 60 (720 months); entitlement at 55 years 0 months gives 60.
    r.months_rf = 720 - r.widow_age_ent.in_months();
    const float months = static_cast<float>(r.months_rf);
    factor = reduced_factor(value_in_year(disabled_widow_reduction, w.entitle_date.year), months);
    return 0;
}

// Sets widow_era and widow_nra itself before using them. The rules then depend on the benefit
// date, in three periods: before August 1961, through 1972, and from 1973.
int aged_widow_factor(const workerdata& w, const lawchange& law, piadata& r, float& factor) {
    widow_earliest_age(w, r);
    if (r.widow_age_ent < r.widow_era) return msg_aged_widow_before_earliest;
    // The schedule is entered with the year of attaining 60, not 62, which puts widows two birth
    // years behind workers. For attained birth year 1939 a worker's age is 65 years 4 months, a
    // widow's 65.
    normal_retirement_age(r.widow_dob_adj.year + 60, r.widow_nra, w, law);
    if (w.benefit_date < month_year{8, 1961}) {
        factor = 0.75f;
    } else if (w.benefit_date.year <= 1972) {
        if (r.widow_age_ent.years >= 62) {
            factor = 0.825f;
        } else {
            // Counts months short of 62 (744 months). At exactly 60 that is 24 months, and 0.825
            // less 24 * 5 / 900 gives about 0.692.
            r.months_rf = 744 - r.widow_age_ent.in_months();
            factor = 0.825f - static_cast<float>(r.months_rf) * 5.0f / 900.0f;
        }
    } else if (r.widow_age_ent >= r.widow_nra) {
        factor = 1.0f;
    } else {
        r.months_rf = r.widow_nra.in_months() - r.widow_age_ent.in_months();
        // Spreads a total reduction of 0.285 evenly from 60 to the normal retirement age, so the
        // factor at 60 is 0.715 whatever that age is. With 66 the span is 72 months, and
        // entitlement at 62 gives 1 - 48 * 0.285 / 72 = 0.81. The span cannot be zero, since the
        // age is at least 65.
        const float span = static_cast<float>(r.widow_nra.in_months() - 720);
        factor = 1.0f - static_cast<float>(r.months_rf) * 0.285f / span;
    }
    return 0;
}

int survivor_factor(const workerdata& w, const lawchange& law, piadata& r, float& factor) {
    if (w.survivor_type == 2) return disabled_widow_factor(w, r, factor);
    if (w.survivor_type == 3) return aged_widow_factor(w, law, r, factor);
    factor = 0.75f;
    return 0;
}

int disability_factor(const workerdata& w, const piadata& r, float& factor) {
    // The minimum age of 50 applies to entitlement in 1957 through 1959; from 1960 there is no
    // lower age limit.
    if (w.entitle_date.year <= 1959) {
        if (w.entitle_date.year < 1957) return msg_no_disability_before_1957;
        if (r.age_ent.years < 50) return msg_disability_below_earliest;
    }
    if (r.age_ent >= r.nra) return msg_disability_after_latest;
    factor = 1.0f;
    return 0;
}

// Eligibility year limited by a disability onset before it.
int limited_by_onset(const workerdata& w, int year) {
    // Onset matters for a disability benefit and also for another kind of benefit when disab_code
    // is 1. It can lower the year but not raise it.
    const bool onset_counts = w.benefit_kind == kind_disability || w.disab_code == 1;
    if (onset_counts && w.onset_date.year < year) return w.onset_date.year;
    return year;
}

int limited_by_death(const workerdata& w, int year) {
    if (w.benefit_kind == kind_survivor && w.death_date.year < year) return w.death_date.year;
    return year;
}

}  // namespace

void date_minus_one_day(const month_day_year& date, month_day_year& result) { result = day_before(date); }

// Works on month and year alone and carries months past December into the next year: November 1940
// plus 65 years 6 months is month 17 of 2005, so May 2006.
void date_at_age(month_year& result, int birth_month, int birth_year, const age_years_months& age) {
    result.month = birth_month + age.months;
    result.year = birth_year + age.years;
    while (result.month > 12) {
        result.month -= 12;
        result.year += 1;
    }
}

void normal_retirement_age_for(int year_code, int entitlement_year, age_years_months& age,
                               const lawchange& law) {
    // Year 2003 gives 65 years 8 months and 2018 gives 66 years 4 months. Each rise stops at 10
    // months before the next full year, so months stays below 12.
    const int c = year_code;
    if (c >= 2000 && in_force(law, change_retirement_age_65, entitlement_year)) {
        age = {65, 0};
        return;
    }
    // The 1983 amendments raise the age by two months a year for those
    // attaining 62 in 2000-2004 and again in 2017-2021.
    if (c < 2000)
        age = {65, 0};
    else if (c <= 2004)
        age = {65, 2 * (c - 1999)};
    else if (c <= 2016)
        age = {66, 0};
    else if (c <= 2021)
        age = {66, 2 * (c - 2016)};
    else
        age = {67, 0};
}

void normal_retirement_age(int year_code, age_years_months& age, const workerdata& worker,
                           const lawchange& law) {
    normal_retirement_age_for(year_code, worker.entitle_date.year, age, law);
}

void earliest_retirement_age(const workerdata& worker, piadata& results) {
    const int B = results.dob_adj.year;
    const int m = results.dob_adj.month;
    results.era = worker.sex == 2 ? earliest_age_by_birth(B, m, 1894, 11) : earliest_age_by_birth(B, m, 1899, 8);
    // Those attaining 62 after August 1981 must be 62 throughout the first
    // month: unless the age is attained on the 1st, entitlement waits a month.
    if (results.dob_adj.day != 1 && (B > 1919 || (B == 1919 && m > 8))) results.era.months = 1;
}

// The benefit date decides, not the entitlement date, and the month named in each test already has
// the lower age.
void widow_earliest_age(const workerdata& worker, piadata& results) {
    if (worker.benefit_date < month_year{11, 1956})
        results.widow_era = {65, 0};
    else if (worker.benefit_date < month_year{9, 1965})
        results.widow_era = {62, 0};
    else
        results.widow_era = {60, 0};
}

// Keeps three years apart: index_yr is based on age 62, elig_yr_old on the older rule for men, and
// elig_yr is elig_yr_old limited by onset. elig_yr_old must stay free of the onset limit because
// the delayed increment is looked up by it.
void eligibility_years(const workerdata& worker, piadata& results) {
    const int B = results.dob_adj.year;
    const int at_62 = B + 62;
    results.index_yr = limited_by_death(worker, at_62);
    int old_law = at_62;
    // Before the 1972 amendments men's benefits were computed to 65; the
    // computation point came down to 62 in steps ending in 1975.
    if (worker.sex == 1 && at_62 < 1975) old_law = std::min(B + 65, 1975);
    results.elig_yr_old = limited_by_death(worker, old_law);
    results.index_yr = limited_by_onset(worker, results.index_yr);
    results.elig_yr = limited_by_onset(worker, results.elig_yr_old);

    widow_eligibility_year(worker, results);
}

// Cleared first so that a case without a disabled or aged widow does not keep a year from an
// earlier calculation.
void widow_eligibility_year(const workerdata& worker, piadata& results) {
    results.widow_elig_yr = 0;
    if (worker.survivor_type == 2)
        results.widow_elig_yr = std::max(worker.widow_onset_date.year, results.widow_dob_adj.year + 50);
    else if (worker.survivor_type == 3)
        results.widow_elig_yr = results.widow_dob_adj.year + 60;
}

double increment_rate(int elig_yr_old) { return value_in_year(increment_rates, elig_yr_old); }

// Needs the ages, retirement ages and elig_yr_old already in results. The factor starts from the
// present ben_factor, so a benefit kind outside the three leaves it as it was. On an error
// ben_factor is kept too, and months_rf stays 0.
int benefit_factor(const workerdata& worker, const lawchange& law, piadata& results) {
    results.months_rf = 0;
    if (results.age_ent.years < 0) return msg_impossible_age;
    float factor = results.ben_factor;
    int status = 0;
    switch (worker.benefit_kind) {
        case kind_old_age: status = old_age_factor(worker, results, factor); break;
        case kind_survivor: status = survivor_factor(worker, law, results, factor); break;
        case kind_disability: status = disability_factor(worker, results, factor); break;
        default: break;
    }
    if (status == 0) results.ben_factor = factor;
    return status;
}

void benefit_date_from_entitlement(workerdata& worker) { worker.benefit_date = worker.entitle_date; }

void attained_birth_dates(const workerdata& worker, piadata& results) {
    date_minus_one_day(worker.birth_date, results.dob_adj);
    widow_attained_birth_date(worker, results);
}

void widow_attained_birth_date(const workerdata& worker, piadata& results) {
    // Without a widow's birth date the result stays cleared instead of holding the day before an
    // unset date.
    results.widow_dob_adj = {};
    if (!worker.widow_birth_date.unset()) date_minus_one_day(worker.widow_birth_date, results.widow_dob_adj);
}

void worker_retirement_ages(const workerdata& worker, const lawchange& law, piadata& results) {
    const int year_of_62 = results.dob_adj.year + 62;
    if (is_statement_case(worker)) {
        // A statement has no entitlement of its own, only the dates its
        // estimates give it: its normal retirement age is the one of an
        // entitlement at that age, 65 under change 27 when the worker
        // attains 65 in or after the change's first year.
        const int year_of_65 = month_of_attaining(results.dob_adj, {65, 0}).year;
        normal_retirement_age_for(year_of_62, year_of_65, results.nra, law);
    } else {
        normal_retirement_age(year_of_62, results.nra, worker, law);
    }
    results.nra_date = month_of_attaining(results.dob_adj, results.nra);
    // For the other benefit kinds era is left untouched, and their factors do not read it.
    if (worker.benefit_kind == kind_old_age) earliest_retirement_age(worker, results);
}

// Uses the entitlement year even for a statement, unlike worker_retirement_ages. nra_date has to
// be derived again whenever nra changes.
void retirement_age_at_entitlement(const workerdata& worker, const lawchange& law, piadata& results) {
    normal_retirement_age(results.dob_adj.year + 62, results.nra, worker, law);
    results.nra_date = month_of_attaining(results.dob_adj, results.nra);
}

void ages_of_case(const workerdata& worker, piadata& results) {
    // A statement leaves age_ent and age_ben as they were.
    if (!is_statement_case(worker)) {
        age_at_date(results.age_ent, results.dob_adj, worker.entitle_date);
        age_at_date(results.age_ben, results.dob_adj, worker.benefit_date);
    }
    widow_age_at_entitlement(worker, results);
}

void widow_age_at_entitlement(const workerdata& worker, piadata& results) {
    results.widow_age_ent = {};
    if (!worker.widow_birth_date.unset())
        age_at_date(results.widow_age_ent, results.widow_dob_adj, worker.entitle_date);
}

void ages_and_eligibility(const workerdata& worker, const lawchange& law, piadata& results) {
    attained_birth_dates(worker, results);
    worker_retirement_ages(worker, law, results);
    ages_of_case(worker, results);
    eligibility_years(worker, results);
}

int facts_of_case(const workerdata& worker, const lawchange& law, piadata& results) {
    if (is_statement_case(worker)) {
        attained_birth_dates(worker, results);
        worker_retirement_ages(worker, law, results);
        ages_of_case(worker, results);
        return 0;
    }
    ages_and_eligibility(worker, law, results);
    return benefit_factor(worker, law, results);
}

// Relies on the worker's own ages and eligibility years being in results already. The widow's
// attained birth date must precede her age, and both must precede the survivor's factor, which
// reads them.
int facts_beyond_validation(const workerdata& worker, const lawchange& law, piadata& results) {
    widow_attained_birth_date(worker, results);
    widow_age_at_entitlement(worker, results);
    // A statement's estimates derive its eligibility years and factors.
    if (is_statement_case(worker)) return 0;
    widow_eligibility_year(worker, results);
    return is_survivor_case(worker) ? benefit_factor(worker, law, results) : 0;
}

}  // namespace calcorin
