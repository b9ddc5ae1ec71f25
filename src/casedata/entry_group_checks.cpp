/*
 * Runs the rule checks in the order they depend on each other, filling the results record on the
 * way. A statement case has its own check; other cases pass dates_age_check first, and those with
 * death or disability data then go through death_and_disability_group, which repeats its questions
 * or hands the message back to the caller.
 */
#include "casedata/entry_group_checks.h"

#include "casedata/validation.h"
#include "rules/ages_and_factors.h"

namespace calcorin {

int statement_dates_check(workerdata& worker, const piaparms& parms, const lawchange& law, piadata& results) {
    // With both first years equal, check_first_years cannot report a backward projection fault,
    // whatever back_proj_code holds.
    worker.first_year_before_proj = worker.first_year;
    worker.disab_code = 0;
    attained_birth_dates(worker, results);
    worker_retirement_ages(worker, law, results);
    if (int m = check_novis_nra(worker, results.nra_date, parms.comp_year)) return m;
    return check_first_years(worker);
}

int dates_age_check(workerdata& worker, const lawchange& law, piadata& results) {
    ages_of_case(worker, results);
    worker.retire_age = 0;
    // Only whole months are compared: birth and entitlement both in March 1950 pass, entitlement
    // in February 1950 does not.
    if (worker.disab_code != 0 || is_survivor_case(worker))
        return worker.birth_date.month_and_year() > worker.entitle_date ? msg_impossible_age : 0;
    eligibility_years(worker, results);
    return benefit_factor(worker, law, results);
}

int death_and_disability_check(const workerdata& worker, const lawchange& law, piadata& results) {
    eligibility_years(worker, results);
    return benefit_factor(worker, law, results);
}

bool mended_by_dates(int message) {
    switch (message) {
        case msg_impossible_age:
        case msg_before_earliest_age:
        case msg_no_disabled_widow_before_1968:
        case msg_no_disability_before_1957:
        case msg_disability_below_earliest:
        case msg_disability_after_latest: return true;
        default: return false;
    }
}

bool widow_onset_possible(const workerdata& worker) {
    return worker.widow_birth_date.month_and_year() <= worker.entitle_date;
}

int death_and_disability_group(console& con, workerdata& worker, const lawchange& law, piadata& results,
                               const std::function<void()>& ask_group) {
    if (is_survivor_case(worker) || worker.disab_code > 0) con.title_screen(26, "Death and/or disability data");
    for (;;) {
        ask_group();
        // Tested after each round, because the answers may have changed disab_code. The callback
        // receives no record, so it must write to the same worker that is checked here.
        if (worker.disab_code == 0 && !is_survivor_case(worker)) return 0;
        const int m = death_and_disability_check(worker, law, results);
        if (m == 0 || mended_by_dates(m)) return m;
        con.show_error(m);
    }
}

}  // namespace calcorin
