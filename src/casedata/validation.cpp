#include "casedata/validation.h"

#include <algorithm>
#include <cstddef>

#include "casedata/novis_normalise.h"
#include "rules/ages_and_factors.h"

namespace calcorin {

namespace {

constexpr int first_entitlement_year = 1940;
constexpr month_year january_1940{1, 1940};
// Earnings may span at most 60 years.
constexpr int longest_earnings_span = 60;

bool month_in_range(int month) { return month >= 1 && month <= 12; }

// Earnings types projected along the average-wage pattern.
bool follows_average_wages(int earn_type) { return earn_type == 2 || earn_type == 3; }

}  // namespace

// --- Single checks -------------------------------------------------------

int check_entitlement(const workerdata& w) {
    int status = 0;
    if (!month_in_range(w.entitle_date.month)) status = msg_entitlement_month;
    if (w.entitle_date.year < first_entitlement_year || w.entitle_date.year > last_handled_year)
        status = msg_entitlement_year;
    return status;
}

int check_benefit_date(const workerdata& w) {
    // A month that is not a month cannot be compared with the entitlement.
    if (w.benefit_date.month < 1 || w.benefit_date.month > 12) return msg_benefit_month;
    return w.benefit_date < w.entitle_date ? msg_benefit_before_entitlement : 0;
}

int check_first_years(workerdata& w) {
    if (w.back_proj_code == 0) w.first_year_before_proj = w.first_year;
    int status = 0;
    if (w.first_year < w.birth_date.year) status = msg_first_year_birth;
    // Nobody born after 1936 had covered earnings before 1951.
    if (w.birth_date.year > 1936 && w.first_year < 1951) status = msg_first_year_birth;
    if (w.first_year_before_proj < w.first_year) status = msg_backward_projection;
    return status;
}

// The given earnings must lie inside the projected span. A last given year
// before the first given year (a "5" typed for 1905) would describe earnings
// before 1937; it is tested first, so that a span that is wrong on its own
// keeps its own message.
int check_last_years(workerdata& w) {
    if (w.fwd_proj_code == 0) w.last_year_before_proj = w.last_year;
    int status = 0;
    if (w.last_year_before_proj < w.first_year_before_proj) status = msg_forward_projection;
    if (w.last_year < w.first_year) status = msg_first_after_last;
    // A typed year may be any 32-bit number: the span is measured wide.
    if (static_cast<long long>(w.last_year) - w.first_year >= longest_earnings_span) status = msg_last_year_late;
    if (w.last_year_before_proj > w.last_year) status = msg_forward_projection;
    return status;
}

int check_qc_totals(const workerdata& w) { return w.qc_1951 > w.qc_1937 ? msg_qc_totals : 0; }

int check_death(const workerdata& w) {
    if (!is_survivor_case(w)) return 0;
    int status = 0;
    if (!month_in_range(w.death_date.month)) status = msg_death_month;
    if (w.death_date > w.entitle_date) status = msg_death_after_entitlement;
    if (w.death_date < w.birth_date.month_and_year()) status = msg_death_before_birth;
    if (w.death_date < january_1940) status = msg_death_year;
    return status;
}

int check_survivor_type(const workerdata& w) {
    if (!is_survivor_case(w)) return 0;
    return w.survivor_type < 1 || w.survivor_type > 3 ? msg_survivor_type : 0;
}

int check_onset(const workerdata& w) {
    const month_year onset = w.onset_date.month_and_year();
    int status = 0;
    if (onset > w.entitle_date) status = msg_onset_after_entitlement;
    if (is_survivor_case(w) && onset > w.death_date) status = msg_onset_after_death;
    return status;
}

int check_onset_before_nra(const workerdata& w, const month_year& nra_date) {
    return w.onset_date.month_and_year() >= nra_date ? msg_onset_after_nra : 0;
}

int check_prior_entitlement(const workerdata& w) {
    return w.prior_entitle_date < w.onset_date.month_and_year() ? msg_prior_entitlement_before_onset
                                                                 : 0;
}

int check_prior_entitlement_before_nra(const workerdata& w, const month_year& nra_date) {
    return w.prior_entitle_date >= nra_date ? msg_prior_entitlement_after_nra : 0;
}

int check_waiting_period(const workerdata& w) {
    int status = 0;
    if (w.waiting_start < w.onset_date.month_and_year()) status = msg_waiting_before_onset;
    if (w.waiting_start > w.entitle_date) status = msg_waiting_after_entitlement;
    return status;
}

int check_widow_onset(const workerdata& w) {
    int status = 0;
    if (w.widow_onset_date < w.widow_birth_date) status = msg_widow_onset_before_birth;
    if (w.widow_onset_date.month_and_year() > w.entitle_date)
        status = msg_widow_onset_after_entitlement;
    return status;
}

// The statement is computed with no increases or with the 1-percent real
// wage gain only.
int check_novis_assumptions(const workerdata& w) {
    const auto statement_set = [](int set) { return set == no_increase_set || set == novis_set; };
    return statement_set(w.awi_assumption) && statement_set(w.bi_assumption) ? 0
                                                                             : msg_novis_assumptions;
}

// A statement is for a worker who has not yet reached normal retirement age.
int check_novis_nra(const workerdata& w, const month_year& nra_date, int comp_year) {
    return nra_date > month_year{w.process_month, comp_year} ? 0 : msg_novis_over_nra;
}

int check_day_month(const month_day_year& date) {
    int fault = 0;
    if (!month_in_range(date.month)) fault = date_month_fault;
    if (date.day < 1 || date.day > 31) fault = date_day_fault;
    return fault;
}

// --- Normalisations ------------------------------------------------------

void normalise_qc_totals(workerdata& w) {
    if (w.first_year > 1950) w.qc_1951 = w.qc_1937;
    if (w.last_year < 1951) w.qc_1951 = 0;
    if (w.first_year > 1977) {
        w.qc_1937 = 0;
        w.qc_1951 = 0;
    }
}

// The earnings types are cleared as well, so that a previous case's types
// never decide whether the projected average wages are needed.
// The span is cut to the series first (its years may be any typed number,
// and an empty span clears every year); the years before and after it are
// then cleared in two runs of each series.
void clear_outside_span(workerdata& w) {
    using series = decltype(w.earn_oasdi);
    const long long first = series::first_year;
    const long long last = series::last_year;
    const long long kept_from = std::clamp<long long>(w.first_year, first, last + 1);
    const long long kept_to = std::clamp<long long>(w.last_year_before_proj, kept_from - 1, last);
    const auto before = static_cast<std::size_t>(kept_from - first);
    const auto after = static_cast<std::size_t>(kept_to + 1 - first);
    const auto clear = [before, after](auto& values) {
        std::fill(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(before), 0);
        std::fill(values.begin() + static_cast<std::ptrdiff_t>(after), values.end(), 0);
    };
    static_assert(series::first_year == decltype(w.earn_hi)::first_year &&
                  series::first_year == decltype(w.qc_year)::first_year &&
                  series::first_year == decltype(w.earn_type)::first_year);
    static_assert(series::last_year == decltype(w.earn_hi)::last_year &&
                  series::last_year == decltype(w.qc_year)::last_year &&
                  series::last_year == decltype(w.earn_type)::last_year);
    clear(w.earn_oasdi.values);
    clear(w.earn_hi.values);
    clear(w.qc_year.values);
    clear(w.earn_type.values);
}

void clear_catchup(workerdata& w) { clear_catchup_table(w.keyboard_catchup); }

void copy_entitlement_to_benefit(workerdata& w) { benefit_date_from_entitlement(w); }

bool bi_needed(const workerdata& w, int comp_year) {
    return !(w.benefit_date < month_year{12, comp_year});
}

// The projected average wages start to matter in December of the
// computation year, or two years earlier when the earnings themselves are
// projected along the average wage into the last two years.
bool awi_needed(const workerdata& w, int comp_year) {
    const bool projects_recent_years =
        (w.back_proj_code == 1 && w.first_year_before_proj > comp_year - 2) ||
        (w.fwd_proj_code == 1 && w.last_year > comp_year - 2) ||
        follows_average_wages(w.earn_type.get_or(comp_year, 0)) ||
        follows_average_wages(w.earn_type.get_or(comp_year - 1, 0));
    const month_year reference{12, projects_recent_years ? comp_year - 2 : comp_year};
    return w.benefit_date > reference;
}

// --- Steps of validation -------------------------------------------------

namespace {

// dob_adj, the normal retirement age and the month it is reached, and in an
// old-age case the earliest retirement age.
void derive_retirement_ages(const workerdata& w, const lawchange& law, piadata& r) {
    date_minus_one_day(w.birth_date, r.dob_adj);
    worker_retirement_ages(w, law, r);
}

int prepare_statement_case(workerdata& w, const piaparms& parms, const lawchange& law,
                           piadata& r) {
    novis_normalise(w, parms.comp_year);
    derive_retirement_ages(w, law, r);
    return check_novis_nra(w, r.nra_date, parms.comp_year);
}

int check_dates_and_span(workerdata& w, const lawchange& law, piadata& r) {
    if (const int status = check_entitlement(w); status != 0) return status;
    if (w.recalc) {
        if (const int status = check_benefit_date(w); status != 0) return status;
    } else {
        copy_entitlement_to_benefit(w);
    }
    if (w.benefit_kind == kind_disability) w.disab_code = 1;
    if (const int status = check_first_years(w); status != 0) return status;
    if (const int status = check_last_years(w); status != 0) return status;
    derive_retirement_ages(w, law, r);
    return 0;
}

void derive_ages_of_case(workerdata& w, piadata& r) {
    age_at_date(r.age_ent, r.dob_adj, w.entitle_date);
    age_at_date(r.age_ben, r.dob_adj, w.benefit_date);
    w.retire_age = 0;
}

int check_disability_dates(const workerdata& w, const piadata& r) {
    if (w.disab_code != 1) return 0;
    if (const int status = check_onset_before_nra(w, r.nra_date); status != 0) return status;
    if (const int status = check_onset(w); status != 0) return status;
    if (w.benefit_kind == kind_old_age) {
        if (const int status = check_prior_entitlement_before_nra(w, r.nra_date); status != 0)
            return status;
        if (const int status = check_prior_entitlement(w); status != 0) return status;
    }
    return 0;
}

int check_widow(const workerdata& w, piadata& r) {
    if (w.survivor_type != 2 && w.survivor_type != 3) return 0;
    date_minus_one_day(w.widow_birth_date, r.widow_dob_adj);
    age_at_date(r.widow_age_ent, r.widow_dob_adj, w.entitle_date);
    return w.survivor_type == 2 ? check_widow_onset(w) : 0;
}

// Assumption sets the case never reaches are set to "no increase", and the
// catch-up increases are dropped unless the case gives them.
void settle_assumptions(workerdata& w, const piaparms& parms, catchup_amounts catchup) {
    if (!bi_needed(w, parms.comp_year)) {
        w.bi_assumption = no_increase_set;
        w.bi_assumption_given = true;
    }
    if (!awi_needed(w, parms.comp_year)) {
        w.awi_assumption = no_increase_set;
        w.awi_assumption_given = true;
    }
    if (w.catchup_flag != 'Y' && catchup == catchup_amounts::any) clear_catchup(w);
}

}  // namespace

int validate_case(workerdata& w, const piaparms& parms, const lawchange& law, piadata& r, catchup_amounts catchup) {
    w.benefit_kind = benefit_kind_of(w.benefit_type);
    const bool statement = is_statement_case(w);
    const int dates_status = statement ? prepare_statement_case(w, parms, law, r)
                                       : check_dates_and_span(w, law, r);
    if (dates_status != 0) return dates_status;
    if (!statement) derive_ages_of_case(w, r);

    normalise_qc_totals(w);
    if (const int status = check_qc_totals(w); status != 0) return status;
    if (const int status = check_death(w); status != 0) return status;
    if (const int status = check_survivor_type(w); status != 0) return status;
    if (const int status = check_disability_dates(w, r); status != 0) return status;
    if (w.benefit_kind == kind_disability) {
        if (const int status = check_waiting_period(w); status != 0) return status;
    }
    if (is_survivor_case(w)) {
        if (const int status = check_widow(w, r); status != 0) return status;
    }

    if (statement) {
        if (const int status = check_novis_assumptions(w); status != 0) return status;
        w.wage_base_code = 1;
        return 0;
    }
    eligibility_years(w, r);
    if (const int status = benefit_factor(w, law, r); status != 0) return status;
    settle_assumptions(w, parms, catchup);
    return 0;
}

}  // namespace calcorin
