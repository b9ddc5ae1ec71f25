// Case modification: the current case walked in the order of entry, each
// stored value shown on its line and confirmed, or changed through the entry
// form of that field. The group checks of entry close the same groups here.
//
// A value that its form would refuse (the unset record of a fresh run, a
// date the rest of the case has since made inconsistent) is never kept on a
// "Y": the form runs, as it would for "N".
#include "casedata/case_modification.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "casedata/entry_form_helper.h"
#include "casedata/entry_forms.h"
#include "casedata/entry_group_checks.h"
#include "casedata/entry_texts.h"
#include "base/month_names.h"
#include "casedata/novis_normalise.h"
#include "casedata/review_lines.h"
#include "casedata/validation.h"
#include "rules/ages_and_factors.h"
#include "rules/case_series.h"
#include "rules/earnings.h"
#include "base/fixed_format.h"
#include "reference/projections.h"

namespace calcorin {

namespace {

constexpr int earliest_earnings_year = 1937;
// The lower limit admits -1, so a stored amount from -1 up to 0 can be confirmed with Y like a
// positive one.
constexpr double lowest_earnings = -1.0;
constexpr double highest_earnings = 1000000.0;
constexpr double highest_pension = 9999999.0;
// Kept as a float, like the parameter of projection_pct_ok, so that a stored 9.9 compares equal to
// its own limit.
constexpr float highest_projection_pct = 9.9f;

// Shows one review line and asks whether it is correct. True when the form
// of the field must run: the answer was N, or the value shown cannot be
// kept.
bool change_wanted(console& con, std::string_view line, bool keepable = true) {
    // The caller works out `line` and `keepable` before the call, so both describe the record as
    // the earlier questions left it. The question is put even when `keepable` is false; the answer
    // then makes no difference.
    con.line(line);
    const bool correct = con.is_this_correct() == 'Y';
    return !correct || !keepable;
}

// Both ends are included.
bool in_range(long value, long lowest, long highest) { return value >= lowest && value <= highest; }

bool month_ok(int month) { return in_range(month, 1, 12); }

// `latest_year` depends on whose date it is: the year before the computation year for the worker
// of a statement case, last_handled_year for the worker of any other case and for the widow.
bool birth_date_ok(const month_day_year& d, int latest_year) {
    return month_ok(d.month) && in_range(d.day, 1, 31) && in_range(d.year, earliest_birth_year, latest_year);
}

// Shared by entitlement, benefit, death and the month and year of the onset dates. The start of
// the waiting period has its own test, because its lower limit is the year of onset.
bool benefit_month_ok(const month_year& d) {
    return month_ok(d.month) && in_range(d.year, earliest_benefit_year, last_handled_year);
}

// Zero and 9.9 are both accepted. A value that is not a number fails the comparisons, so its form
// runs.
bool projection_pct_ok(float pct) { return pct >= 0.0f && pct <= highest_projection_pct; }

// The value and the form of the year `label` names.
std::string year_line(std::string_view label, int year) { return prompt_with_year(label, year); }

// --- Wage-earner information ---------------------------------------------

void wage_earner_information(console& con, workerdata& worker) {
    // These codes come first because the later groups branch on them: the benefit type and
    // recalculation code steer the dates, the projection codes the earnings span, totalization the
    // quarters of coverage, and the Medicare indicator the HI earnings.
    con.title_screen(28, "Wage-earner information");
    con.line_at(4, sex_text(worker.sex) + " worker");
    // The question stands first in the condition, so it is put even when the stored code is
    // outside 1 to 2 and the form will run whatever the answer.
    if (con.is_this_correct() == 'N' || !in_range(worker.sex, 1, 2)) form_sex(con, worker);
    if (change_wanted(con, "   Type of benefit is " + code_text(benefit_type_texts, worker.benefit_type, 52),
                      in_range(worker.benefit_type, 1, 4))) {
        // benefit_kind is derived from the type and must follow it at once, since
        // worker_disability tests the kind. When the type is kept, the kind set at the start of
        // modify_case still holds.
        form_benefit_type(con, worker);
        worker.benefit_kind = benefit_kind_of(worker.benefit_type);
    }
    // A yes/no flag has no value its form would refuse, so no range is passed here, nor for
    // totalization and Medicare. The numbered projection codes do pass one.
    if (change_wanted(con, "   Recalculation code is " + code_text(recalc_texts, worker.recalc ? 1 : 0, 33)))
        form_recalc(con, worker);
    if (change_wanted(con,
                      "   Backward earnings projection indicator is " +
                          code_text(back_proj_texts, worker.back_proj_code, 31),
                      in_range(worker.back_proj_code, 0, 2)))
        form_back_proj_code(con, worker);
    if (change_wanted(con,
                      "   Forward earnings projection indicator is " +
                          code_text(fwd_proj_texts, worker.fwd_proj_code, 30),
                      in_range(worker.fwd_proj_code, 0, 2)))
        form_fwd_proj_code(con, worker);
    if (change_wanted(con, "   Totalization: " + code_text(totalization_texts, worker.totalization ? 1 : 0, 24)))
        form_totalization(con, worker);
    if (change_wanted(con,
                      "   Medicare earnings indicator is " + code_text(medicare_texts, worker.medicare ? 1 : 0, 20)))
        form_medicare(con, worker);
}

// --- Dates group ---------------------------------------------------------

void review_birth_date(console& con, workerdata& worker, int latest_year) {
    if (change_wanted(con, "   Date of birth is " + full_date_text(worker.birth_date),
                      birth_date_ok(worker.birth_date, latest_year)))
        form_birth_date(con, worker, latest_year);
}

// Birth, processing month, planned age and first year of a statement case,
// repeated until the statement's date checks pass.
void statement_dates(console& con, workerdata& worker, const piaparms& parms, const lawchange& law,
                     piadata& results) {
    // One limit serves both the birth year and the first year of earnings: with a computation year
    // of 2020, neither may be later than 2019.
    const int latest_year = parms.comp_year - 1;
    for (;;) {
        review_birth_date(con, worker, latest_year);
        // Run again in each round, because the birth date may just have changed and `results` goes
        // on to statement_dates_check.
        attained_birth_dates(worker, results);
        if (change_wanted(con, "   Month of processing is " + std::string(month_name(worker.process_month)),
                          month_ok(worker.process_month)))
            form_process_month(con, worker, parms.comp_year);
        if (change_wanted(con, "   Planned age of retirement is " + fmt_int(worker.retire_age, 2),
                          in_range(worker.retire_age, 0, 99)))
            form_retire_age(con, worker);
        // A first year the statement cannot have is asked afresh.
        if (!in_range(worker.first_year, earliest_earnings_year, latest_year) ||
            change_wanted(con, year_line("   First year of earnings is ", worker.first_year)))
            worker.first_year = form_first_year(con, latest_year, 0);
        // Zero means the dates pass. Any other number is the message to show, and the round starts
        // again at the birth date with the answers just given now standing as the stored values.
        const int m = statement_dates_check(worker, parms, law, results);
        if (m == 0) return;
        con.show_error(m);
    }
}

bool first_year_ok(int year) { return in_range(year, earliest_earnings_year, last_handled_year); }

// With backward projection the span has two beginnings. If earnings are supplied from 1975 and
// projected back to 1965, first_year_before_proj is 1975 and first_year is 1965; earnings() then
// asks for types from 1975 and sets those of 1965 to 1974 to 0.
void first_years(console& con, workerdata& worker) {
    if (worker.back_proj_code > 0) {
        if (change_wanted(con,
                          year_line("   First year of earnings before projection is ", worker.first_year_before_proj),
                          first_year_ok(worker.first_year_before_proj)))
            worker.first_year_before_proj = form_first_year(con, last_handled_year, 1);
        if (change_wanted(con, "   Backward earnings projection percentage is " + fmt_real(worker.back_proj_pct, 6, 2),
                          projection_pct_ok(worker.back_proj_pct)))
            form_back_proj_pct(con, worker);
        if (change_wanted(con, year_line("   First year of earnings after projection is ", worker.first_year),
                          first_year_ok(worker.first_year)))
            worker.first_year = form_first_year(con, last_handled_year, 2);
    } else {
        if (change_wanted(con, year_line("   First year of earnings is ", worker.first_year),
                          first_year_ok(worker.first_year)))
            worker.first_year = form_first_year(con, last_handled_year, 0);
        // Without projection the two first years must be equal. The range first_year to
        // first_year_before_proj - 1, which earnings() clears of types, is then empty, and a
        // percentage left from an earlier projection is dropped.
        worker.back_proj_pct = 0.0f;
        worker.first_year_before_proj = worker.first_year;
    }
}

// A span that already fails its check is asked afresh, without the review
// lines.
void last_years(console& con, workerdata& worker) {
    // Taken once, before a form runs. A span that fails has its values asked one after the other,
    // even if the first new answer would already have mended it, so old and new years are not
    // mixed unseen.
    const bool consistent = check_last_years(worker) == 0;
    if (worker.fwd_proj_code > 0) {
        if (!consistent ||
            change_wanted(con,
                          year_line("   Last year of earnings before projection is ", worker.last_year_before_proj)))
            worker.last_year_before_proj = form_last_year(con, 1);
        if (!consistent ||
            change_wanted(con, "   Forward earnings projection percentage is " + fmt_real(worker.fwd_proj_pct, 6, 2),
                          projection_pct_ok(worker.fwd_proj_pct)))
            form_fwd_proj_pct(con, worker);
        if (!consistent ||
            change_wanted(con, year_line("   Last year of earnings after projection is ", worker.last_year)))
            worker.last_year = form_last_year(con, 2);
    } else {
        if (!consistent || change_wanted(con, year_line("   Last year of earnings is ", worker.last_year)))
            worker.last_year = form_last_year(con, 0);
        // The counterpart of the end of first_years: with both last years equal, the years the
        // user supplies run to the end of the span.
        worker.fwd_proj_pct = 0.0f;
        worker.last_year_before_proj = worker.last_year;
    }
}

void disability_code(console& con, workerdata& worker) {
    // A disability case gets code 1 without a question. worker_disability asks for the onset date
    // when the code is above 0, and the waiting period is then measured against that onset.
    if (is_disability_case(worker)) {
        worker.disab_code = 1;
        return;
    }
    con.line("   Previous disability:");
    if (change_wanted(con, "   " + code_text(disab_code_texts, worker.disab_code, 43),
                      in_range(worker.disab_code, 0, 1)))
        form_disab_code(con, worker);
}

// Birth, entitlement, benefit date and the earnings span of any other case,
// repeated from the birth date after a failing check of the span.
void case_dates(console& con, workerdata& worker, piadata& results) {
    // The order matters: entitlement is settled before the benefit date is checked, and the first
    // years pass their check before the last years are reviewed. A `continue` goes back to the
    // birth date, so a span that fails because of the dates can be mended there.
    for (;;) {
        review_birth_date(con, worker, last_handled_year);
        attained_birth_dates(worker, results);
        if (change_wanted(con, "   Date of entitlement is " + month_year_text(worker.entitle_date),
                          benefit_month_ok(worker.entitle_date)))
            form_entitlement(con, worker);
        // The benefit date is a question of its own only in a recalculation. Otherwise it is the
        // entitlement date, and a date left from an earlier recalculation is overwritten.
        if (worker.recalc) {
            if (change_wanted(con, "   Date of benefit is " + month_year_text(worker.benefit_date),
                              benefit_month_ok(worker.benefit_date) && check_benefit_date(worker) == 0))
                form_benefit_date(con, worker);
        } else {
            copy_entitlement_to_benefit(worker);
        }
        con.title_screen(25, "Earnings and coverage information");
        first_years(con, worker);
        if (int m = check_first_years(worker)) {
            con.show_error(m);
            continue;
        }
        last_years(con, worker);
        // last_years uses this check only to decide whether to show or to ask. It is needed again
        // here because the answers may have changed the span.
        if (int m = check_last_years(worker)) {
            con.show_error(m);
            continue;
        }
        // Reached only when both span checks pass, so the question is not repeated for each failed
        // round of this loop.
        disability_code(con, worker);
        return;
    }
}

// The dates group with the checks that close it, repeated until they pass.
void dates_group(console& con, workerdata& worker, const piaparms& parms, const lawchange& law,
                 piadata& results) {
    for (;;) {
        if (is_statement_case(worker)) {
            statement_dates(con, worker, parms, law, results);
        } else {
            case_dates(con, worker, results);
        }
        // case_dates has already done this for an ordinary case. It is needed for a statement
        // case, whose dates are settled in statement_dates without a benefit date.
        if (!worker.recalc) copy_entitlement_to_benefit(worker);
        // Comes after the dates are final and before dates_age_check, which is given the same
        // `results`.
        worker_retirement_ages(worker, law, results);
        // A statement case ends here: its date checks were already passed inside statement_dates,
        // so it is normalised and skips the age check that can send other cases round again.
        if (is_statement_case(worker)) {
            novis_normalise(worker, parms.comp_year);
            return;
        }
        const int m = dates_age_check(worker, law, results);
        if (m == 0) return;
        con.show_error(m);
    }
}

// --- Pension and quarters of coverage ------------------------------------

// The pension counts only for workers attaining 62 after 1985.
void noncovered_pension(console& con, workerdata& worker, const piadata& results) {
    // dob_adj comes from the dates group, which must have run first. A year of 1923 gives 1985 and
    // the pension is cleared without a question; 1924 gives 1986 and it is asked. A survivor case
    // is cleared whatever the year.
    if (is_survivor_case(worker) || results.dob_adj.year + 62 < 1986) {
        worker.noncovered_pension = 0.0f;
        return;
    }
    con.title_screen(31, "Noncovered pension");
    if (change_wanted(con, "   Monthly noncovered pension is $" + fmt_real(worker.noncovered_pension, 9, 2),
                      worker.noncovered_pension >= 0.0f && worker.noncovered_pension <= highest_pension))
        form_pension_amount(con, worker);
}

// Used where the count of each year is needed. A count outside 0 to 4 cannot be confirmed. When
// first_year lies after the last year, no question is put and the totals are still formed.
void quarters_by_year(console& con, workerdata& worker) {
    const int last = last_qc_total_year(worker);
    for (int y = worker.first_year; y <= last; ++y) {
        const int count = worker.qc_year[y];
        if (change_wanted(con, year_line("   Quarters of coverage for ", y) + " are" + fmt_int(count, 2),
                          in_range(count, 0, 4)))
            form_qc_of_year(con, worker, y);
    }
    // The totals are derived from the yearly counts, so they must be formed after the last answer;
    // quarters_of_coverage returns without asking for them.
    qc_totals_from_years(worker);
}

void quarters_of_coverage(console& con, workerdata& worker) {
    if (worker.totalization || is_statement_case(worker)) {
        quarters_by_year(con, worker);
        return;
    }
    const int last = last_qc_total_year(worker);
    // The span begins after the last year the totals cover, so there is nothing to count. Both
    // totals are cleared so that those of an earlier span do not stay in the record.
    if (worker.first_year > last) {
        worker.qc_1937 = 0;
        worker.qc_1951 = 0;
        return;
    }
    for (;;) {
        if (change_wanted(con,
                          year_line("   Number of quarters of coverage, 1937-", last) + ", is " +
                              fmt_int(worker.qc_1937, 3),
                          in_range(worker.qc_1937, 0, 999)))
            form_qc_1937(con, worker);
        // The total from 1951 is a separate question only if earnings begin before 1951.
        if (worker.first_year < 1951) {
            if (change_wanted(con,
                              year_line("   Number of quarters of coverage, 1951-", last) + ", is " +
                                  fmt_int(worker.qc_1951, 3),
                              in_range(worker.qc_1951, 0, 999)))
                form_qc_1951(con, worker);
        } else {
            // With no earnings before 1951 the two totals count the same quarters: a first year of
            // 1960 and 30 quarters from 1937 mean 30 from 1951 as well. Copying after the first
            // question keeps them equal when that answer changes.
            worker.qc_1951 = worker.qc_1937;
        }
        const int m = check_qc_totals(worker);
        if (m == 0) return;
        con.show_error(m);
    }
}

// --- Death and disability group ------------------------------------------

// A date of the group: asked at once while unset; otherwise shown, and asked
// on N or when the rest of the case no longer allows it.
template <typename Date, typename Form>
void review_date(console& con, workerdata& worker, const Date& date, const std::string& line, bool keepable,
                 Form form) {
    // An unset date goes straight to its form without a review line. The caller has computed
    // `keepable` before this test, so the check functions in it also run on an unset date, and
    // their result is then not used.
    if (date.unset() || change_wanted(con, line, keepable)) form(con, worker);
}

void death_and_survivor(console& con, workerdata& worker) {
    // Clearing the survivor type also makes widow_data, which runs next but one, drop the widow's
    // dates. A case changed from survivor to another type thus keeps none of them.
    if (!is_survivor_case(worker)) {
        worker.death_date = {};
        worker.survivor_type = 0;
        return;
    }
    review_date(con, worker, worker.death_date, "   Date of death is " + month_year_text(worker.death_date),
                benefit_month_ok(worker.death_date) && check_death(worker) == 0, form_death_date);
    // Zero is the unset type and is asked at once. Types 2 and 3 lead widow_data to ask for a
    // birth date.
    if (worker.survivor_type == 0 ||
        change_wanted(con, "   Type of survivor is " + code_text(survivor_type_texts, worker.survivor_type, 41),
                      in_range(worker.survivor_type, 1, 3)))
        form_survivor_type(con, worker);
}

void worker_disability(console& con, workerdata& worker) {
    // The onset date comes first because the waiting period is tested against its year. A code of
    // 0 clears the onset and the prior entitlement, so dates of an earlier disability do not
    // linger.
    if (worker.disab_code > 0) {
        review_date(con, worker, worker.onset_date,
                    "   Worker's date of disability onset is " + full_date_text(worker.onset_date),
                    benefit_month_ok(worker.onset_date.month_and_year()) && in_range(worker.onset_date.day, 1, 31) &&
                        worker.onset_date.year >= worker.birth_date.year && check_onset(worker) == 0,
                    form_onset_date);
        // A prior disability entitlement belongs to an old-age case with a previous disability. It
        // may be kept if its year lies from the year of birth to the year of entitlement, both
        // included; for other kinds it is cleared.
        if (worker.benefit_kind == kind_old_age)
            review_date(con, worker, worker.prior_entitle_date,
                        "   Date of prior disability entitlement is " + month_year_text(worker.prior_entitle_date),
                        benefit_month_ok(worker.prior_entitle_date) &&
                            worker.prior_entitle_date.year >= worker.birth_date.year &&
                            worker.prior_entitle_date.year <= worker.entitle_date.year &&
                            check_prior_entitlement(worker) == 0,
                        form_prior_entitlement);
        else
            worker.prior_entitle_date = {};
    } else {
        worker.onset_date = {};
        worker.prior_entitle_date = {};
    }
    // The start of the waiting period may not lie in a year before the onset. If the onset was
    // just changed to a later year, a stored start can fail here and is asked again.
    if (is_disability_case(worker))
        review_date(con, worker, worker.waiting_start,
                    "   First month of waiting period is " + month_year_text(worker.waiting_start),
                    month_ok(worker.waiting_start.month) && worker.waiting_start.year <= last_handled_year &&
                        worker.waiting_start.year >= worker.onset_date.year && check_waiting_period(worker) == 0,
                    form_waiting_start);
    else
        worker.waiting_start = {};
}

void widow_data(console& con, workerdata& worker, piadata& results) {
    // Types 2 and 3 need the widow's birth date; type 2 alone can go on to a disability onset.
    if (worker.survivor_type == 2 || worker.survivor_type == 3) {
        if (worker.widow_birth_date.unset()) {
            form_widow_birth_date(con, worker);
        } else {
            con.title_screen(35, "Widow data");
            if (change_wanted(con, "   Widow date of birth is " + full_date_text(worker.widow_birth_date),
                              birth_date_ok(worker.widow_birth_date, last_handled_year)))
                form_widow_birth_date(con, worker);
        }
        // The dates group made this call before the widow's birth date was reviewed, so it is
        // repeated here, and the ages are taken from the fresh results.
        attained_birth_dates(worker, results);
        ages_of_case(worker, results);
    } else {
        // The date and what was derived from it are cleared together; otherwise `results` would
        // still describe a widow the case no longer has.
        worker.widow_birth_date = {};
        results.widow_dob_adj = {};
    }
    if (worker.survivor_type == 2 && widow_onset_possible(worker))
        review_date(con, worker, worker.widow_onset_date,
                    "   Widow's date of disability onset is " + full_date_text(worker.widow_onset_date),
                    benefit_month_ok(worker.widow_onset_date.month_and_year()) &&
                        in_range(worker.widow_onset_date.day, 1, 31) && check_widow_onset(worker) == 0,
                    form_widow_onset_date);
    else
        worker.widow_onset_date = {};
}

// The three steps are handed over as one action in a fixed order: the survivor type must be
// settled before the widow's data, which depend on it. A nonzero result is a message, and
// modify_case then goes back to the dates group.
int death_and_disability_items(console& con, workerdata& worker, const lawchange& law, piadata& results) {
    return death_and_disability_group(con, worker, law, results, [&] {
        death_and_survivor(con, worker);
        worker_disability(con, worker);
        widow_data(con, worker, results);
    });
}

// --- Assumptions ---------------------------------------------------------

bool assumption_set_ok(int set) { return in_range(set, 1, assumption_set_count); }

// "   Benefit increase assumptions:" and the title of the chosen set.
bool bi_set_change_wanted(console& con, const workerdata& worker, const piaparms& parms) {
    // Shared by statement and other cases. A set number outside 1 to assumption_set_count cannot
    // be confirmed.
    con.title_screen(27, "Benefit increase assumptions");
    con.line("   Benefit increase assumptions:");
    return change_wanted(con, "   " + bi_title_of(parms, worker.bi_assumption).str(),
                         assumption_set_ok(worker.bi_assumption));
}

// The statement is computed with no increases or with the 1-percent real
// wage gain only; another choice is refused and both sets asked again.
int statement_assumptions(console& con, workerdata& worker, piaparms& parms) {
    // If the stored sets already fail the check, the forms run without a review. If they pass, the
    // benefit increase set is shown, and an N has both sets asked, since they are checked as a
    // pair.
    bool change = check_novis_assumptions(worker) != 0 || bi_set_change_wanted(con, worker, parms);
    while (change) {
        form_bi_assumption(con, worker, parms);
        form_awi_assumption(con, worker, parms);
        const int m = check_novis_assumptions(worker);
        change = m != 0;
        if (change) con.show_error(m);
    }
    worker.catchup_flag = 'N';
    // A failure here ends the modification: modify_case returns the message without reaching the
    // earnings. case_assumptions, by contrast, remembers the message and goes on.
    if (int m = project_benefit_increases(parms, worker.bi_assumption)) return m;
    if (int m = project_wage_increases(parms, worker.awi_assumption)) return m;
    project_average_wages(parms);
    // Code 1 agrees with the call in modify_case that projects the wage bases of a statement case
    // without ad hoc values.
    worker.wage_base_code = 1;
    return 0;
}

// The years of a series the case supplies itself, first..the benefit year,
// kept inside the series.
template <typename Series>
std::pair<int, int> keyboard_years(int first, const workerdata& worker) {
    // With a computation year of 2020 and a benefit year of 2023, and the series reaching that
    // far, benefit increases are asked for 2020 to 2023, wage increases for 2019 to 2023 and wage
    // bases for 2021 to 2023. The first year may come out after the last; the loops over the pair
    // then do nothing.
    return {std::max(first, Series::first_year), std::min(worker.benefit_date.year, Series::last_year)};
}

void keyboard_benefit_increases(console& con, workerdata& worker, piaparms& parms) {
    const int C = parms.comp_year;
    const auto [first, last] = keyboard_years<decltype(worker.keyboard_bi_pct)>(C, worker);
    for (int y = first; y <= last; ++y)
        if (change_wanted(con, year_line("   Benefit increase for", y) + " is " +
                                   fmt_real(worker.keyboard_bi_pct[y], 4, 1)))
            form_bi_increase(con, worker, y, year_line("   Enter benefit increase for ", y));
    // Whatever is not Y becomes N, so the question and the branch below deal with two states only.
    if (worker.catchup_flag != 'Y') worker.catchup_flag = 'N';
    // There is no form for this flag: with two possible answers, rejecting the one shown means
    // choosing the other.
    if (change_wanted(con, worker.catchup_flag == 'Y' ? "   There are catch-up benefit increases"
                                                      : "   There are no catch-up benefit increases"))
        worker.catchup_flag = worker.catchup_flag == 'Y' ? 'N' : 'Y';
    // The table has 10 years of eligibility by 8 Decembers, so a Y brings 80 questions. With C =
    // 2020, k runs over eligibility years 2020 to 2029 and j over Decembers 2022 to 2029.
    if (worker.catchup_flag == 'Y') {
        for (int k = 1; k <= 10; ++k)
            for (int j = 1; j <= 8; ++j) {
                // The question takes two lines and change_wanted shows one, so the year of
                // eligibility is written first, again for each December.
                con.line(year_line("   Catch-up benefit increase for year of eligibility ", C - 1 + k));
                if (change_wanted(con, year_line("   for increase in December ", C + 1 + j) + " is " +
                                           fmt_real(worker.keyboard_catchup(k, j), 4, 1)))
                    form_catchup_increase(
                        con, worker, k, j,
                        year_line("   Enter catch-up benefit increase for year of eligibility ", C - 1 + k) + "\n" +
                            year_line("   for increase in December ", C + 1 + j));
            }
    } else {
        // Without catch-up increases the table is emptied, so amounts from an earlier Y do not
        // stay behind the N.
        clear_catchup(worker);
    }
    con.line("   Title of benefit increase assumptions:");
    if (change_wanted(con, "   " + worker.bi_title.str())) form_bi_title(con, worker);
    // Stands in for project_benefit_increases, which case_assumptions calls for the other sets. It
    // comes after the increases, catch-up table and title, so that it works from the final
    // answers.
    put_case_series(worker, parms);
}

void keyboard_wage_increases(console& con, workerdata& worker, piaparms& parms) {
    // Begins one year before the computation year, a year earlier than the benefit increases.
    const auto [first, last] = keyboard_years<decltype(worker.keyboard_awi_pct)>(parms.comp_year - 1, worker);
    for (int y = first; y <= last; ++y)
        if (change_wanted(con, year_line("   Average wage increase for ", y) + " is " +
                                   fmt_real(worker.keyboard_awi_pct[y], 7, 4)))
            form_awi_increase(con, worker, y, year_line("   Enter average wage percentage increase for ", y));
    con.line("   Title of average wage increase assumptions:");
    if (change_wanted(con, "   " + worker.awi_title.str())) form_awi_title(con, worker);
    // Must be done before case_assumptions goes on to project_average_wages, which works on
    // `parms`.
    put_case_series(worker, parms);
}

void review_wage_bases(console& con, year_series<double, 1937>& series, int first, int last, std::string_view label,
                       std::string_view prompt) {
    // No range is passed, so a Y keeps the base as stored. The amount is shown to the nearest
    // dollar; its width of 8 also supplies the blanks after "is", two of them for a six-digit
    // base.
    for (int y = first; y <= last; ++y)
        if (change_wanted(con, year_line(label, y) + " is" + fmt_int(std::llround(series[y]), 8)))
            form_wage_base_of_year(con, series, y, std::string(prompt) + fmt_int(y, 7));
}

// Ad hoc wage bases are possible only when both the benefit and the
// earnings reach past the computation year.
void wage_bases(console& con, workerdata& worker, piaparms& parms) {
    const int C = parms.comp_year;
    // With C = 2020, a benefit in 2023 but earnings ending in 2020 gives code 1 without a
    // question. Both years must be 2021 or later for the choice to be offered.
    if (worker.benefit_date.year <= C || worker.last_year <= C) {
        worker.wage_base_code = 1;
        return;
    }
    con.title_screen(30, "Projected wage bases");
    con.line("   Projected wage bases:");
    con.line_at(4, code_text(wage_base_code_texts, worker.wage_base_code, 35));
    // Noted before the form can change the code, since it tells bases the case already had from a
    // fresh choice of code 2.
    const bool had_ad_hoc_bases = worker.wage_base_code == 2;
    if (con.is_this_correct() == 'N' || !in_range(worker.wage_base_code, 1, 2)) form_wage_base_code(con, worker);
    if (worker.wage_base_code == 2) {
        const auto [first, last] = keyboard_years<decltype(worker.ad_hoc_wage_base)>(C + 1, worker);
        if (!had_ad_hoc_bases) {
            // A case that turns to ad hoc bases is offered the bases of the
            // automatic provisions to keep or change.
            piaparms automatic = parms;
            // Done in a copy, so that `parms` does not take on automatic bases for a case that has
            // just chosen its own. The copy is used only to fill the two series.
            project_wage_bases(automatic, false);
            for (int y = first; y <= last; ++y) {
                worker.ad_hoc_wage_base[y] = automatic.wage_base[y];
                worker.ad_hoc_wage_base_old_law[y] = automatic.wage_base_old_law[y];
            }
        }
        review_wage_bases(con, worker.ad_hoc_wage_base, first, last, "   Wage base for ", "   Enter wage base for ");
        review_wage_bases(con, worker.ad_hoc_wage_base_old_law, first, last, "   Old-law wage base for ",
                          "   Enter old-law wage base for ");
        // The reviewed bases must be handed over before the projection below, which is told by its
        // flag that the case has ad hoc bases.
        put_case_series(worker, parms);
    }
    project_wage_bases(parms, worker.wage_base_code == 2);
}

// The assumption sets of any other case. A failed preparation of a series
// does not end the review; its message is returned at the end, and a later
// preparation that succeeds does not hide it.
int case_assumptions(console& con, workerdata& worker, piaparms& parms) {
    // Holds the latest failure: if the benefit increases return 5 and the wage increases 7, the
    // result is 7; if the wage increases return 0, it stays 5.
    int pending = 0;
    const auto note = [&pending](int status) {
        if (status != 0) pending = status;
    };
    // A 5 the case gets only because it does not reach the projected period
    // is no choice of the analyst's (a later new case that needs the series
    // asks for it); a set shown here and kept or changed is.
    if (!bi_needed(worker, parms.comp_year)) {
        worker.bi_assumption = no_increase_set;
        worker.bi_assumption_given = true;
    } else {
        // An N or a set number out of range leads to the form; the choice may be the keyboard set,
        // so the branch on that set comes after this.
        if (bi_set_change_wanted(con, worker, parms)) form_bi_assumption(con, worker, parms);
        worker.bi_assumption_given = false;
    }
    if (worker.bi_assumption == keyboard_set) {
        keyboard_benefit_increases(con, worker, parms);
    } else {
        // The case file keeps the catch-up answer only with keyboard increases.
        worker.catchup_flag = 'N';
        note(project_benefit_increases(parms, worker.bi_assumption));
    }

    // The wage increases follow the same rule as the benefit increases, but with a test of their
    // own: a case may need one series and not the other.
    if (!awi_needed(worker, parms.comp_year)) {
        worker.awi_assumption = no_increase_set;
        worker.awi_assumption_given = true;
    } else {
        con.title_screen(29, "Average wage assumptions");
        con.line("   Average wage increase assumptions:");
        if (change_wanted(con, "   " + awi_title_of(parms, worker.awi_assumption).str(),
                          assumption_set_ok(worker.awi_assumption)))
            form_awi_assumption(con, worker, parms);
        worker.awi_assumption_given = false;
    }
    if (worker.awi_assumption == keyboard_set)
        keyboard_wage_increases(con, worker, parms);
    else
        note(project_wage_increases(parms, worker.awi_assumption));
    // Needs the wage increases in place, whether typed or projected, and comes before the wage
    // bases, which are projected from the same `parms`.
    project_average_wages(parms);
    wage_bases(con, worker, parms);
    return pending;
}

// --- Earnings ------------------------------------------------------------

void earnings(console& con, workerdata& worker, const piaparms& parms, piadata& results) {
    // Types are given only for the years the user supplies; a previous
    // kind of span must not leave types in the backward projection years.
    worker.earn_type.fill_years(worker.first_year, worker.first_year_before_proj - 1, 0);
    // Types are settled for the whole supplied span before amounts are reviewed, because the type
    // decides whether a year's amount is asked or computed.
    for (int y = worker.first_year_before_proj; y <= worker.last_year_before_proj; ++y)
        if (change_wanted(con, year_line("   Type of earnings for ", y) + " is " +
                                   code_text(earn_type_texts, worker.earn_type[y], 43),
                          in_range(worker.earn_type[y], 0, 4)))
            form_earn_type(con, worker, y);
    // Both calls must precede the review of amounts: the years with a nonzero type are shown below
    // with the amounts as they stand after these steps.
    earnings_patterns(worker, parms, results);
    earnings_by_type(worker, parms, results);
    for (int y = worker.first_year_before_proj; y <= worker.last_year_before_proj; ++y) {
        const double amount = worker.earn_oasdi[y];
        const std::string line = year_line("   Worker OASDI earnings for", y) + " are" + fmt_real(amount, 10, 2);
        // Such an amount follows from its type, so it is shown without a question. To change it
        // the user changes the type; type 0 is the one whose amount is entered.
        if (worker.earn_type[y] != 0) {
            con.line(line);
            continue;
        }
        if (change_wanted(con, line, amount >= lowest_earnings && amount <= highest_earnings))
            form_earn_oasdi(con, worker, y);
    }
    if (worker.medicare) {
        // HI earnings are reviewed over the full span, projected years included, whereas the OASDI
        // loop covers the supplied years only.
        for (int y = worker.first_year; y <= worker.last_year; ++y) {
            const double amount = worker.earn_hi[y];
            if (change_wanted(con, year_line("   Worker HI earnings for", y) + " are" + fmt_real(amount, 10, 2),
                              amount >= lowest_earnings && amount <= highest_earnings))
                form_earn_hi(con, worker, y);
        }
    } else {
        // HI earnings are added to every year's total: a case that no
        // longer has them must not keep them.
        worker.earn_hi.fill(0.0);
    }
    // Has no review line: the form runs whatever the record holds.
    form_taxes(con, worker);
    // Comes last, when the types, both kinds of earnings and the tax answers are final.
    prepare_earnings(worker, parms, results);
}

}  // namespace

// Reviews the groups in order, changing `worker` and `results` in place. Returns 0 or a message
// number; answers given before a failure stay in the record, as nothing is rolled back.
int modify_case(console& con, workerdata& worker, const piaparms& published, const lawchange& law,
                piadata& results) {
    // The projections the earnings need are made in a record of the case's
    // own; the published one is only read.
    piaparms parms = published;
    // wage_earner_information derives the kind again only if the type is changed, so the kind must
    // agree with the stored type from the start.
    worker.benefit_kind = benefit_kind_of(worker.benefit_type);
    wage_earner_information(con, worker);
    // A failure in the death and disability group can lie in the dates themselves, so the round
    // restarts there and repeats the pension and quarters, which depend on them.
    for (;;) {
        dates_group(con, worker, parms, law, results);
        noncovered_pension(con, worker, results);
        // Must follow the dates group, which fixes the span, and precede the quarters of coverage,
        // so that nothing from years outside the new span is left when they are reviewed.
        clear_outside_span(worker);
        quarters_of_coverage(con, worker);
        const int m = death_and_disability_items(con, worker, law, results);
        if (m == 0) break;
        con.show_error(m);
    }
    int status = 0;
    if (is_statement_case(worker)) {
        // Returning here skips the wage bases and the earnings review, so `results` is not
        // prepared for a computation.
        if (int m = statement_assumptions(con, worker, parms)) return m;
        project_wage_bases(parms, false);
    } else {
        status = case_assumptions(con, worker, parms);
    }
    // Runs even when `status` holds a failed projection, so the user can finish the earnings; the
    // caller still receives the message afterwards.
    earnings(con, worker, parms, results);
    return status;
}

}  // namespace calcorin
