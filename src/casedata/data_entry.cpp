// New-case entry: the field forms in the order of the case record, with the
// consistency checks run after each group of related answers. A failing
// group check shows its message and the whole group is asked again.
#include "casedata/data_entry.h"

#include "casedata/entry_forms.h"
#include "casedata/entry_group_checks.h"
#include "casedata/novis_normalise.h"
#include "casedata/validation.h"
#include "rules/ages_and_factors.h"
#include "rules/case_series.h"
#include "rules/earnings.h"
#include "reference/projections.h"

namespace calcorin {

namespace {

void wage_earner_information(console& con, workerdata& worker) {
    con.title_screen(28, "Wage-earner information");
    form_sex(con, worker);
    form_benefit_type(con, worker);
    worker.benefit_kind = benefit_kind_of(worker.benefit_type);
    form_recalc(con, worker);
    form_back_proj_code(con, worker);
    form_fwd_proj_code(con, worker);
    form_totalization(con, worker);
    form_medicare(con, worker);
}

// Birth, processing month, planned retirement age and first year of a
// statement case; 0 or the message of a failing check.
int novis_dates(console& con, workerdata& worker, const piaparms& parms, const lawchange& law,
                piadata& results) {
    const int latest_year = parms.comp_year - 1;
    form_birth_date(con, worker, latest_year);
    form_process_month(con, worker, parms.comp_year);
    form_retire_age(con, worker);
    worker.first_year = form_first_year(con, latest_year, 0);
    return statement_dates_check(worker, parms, law, results);
}

// The first years, with or without a backward projection.
void first_years(console& con, workerdata& worker) {
    if (worker.back_proj_code > 0) {
        worker.first_year_before_proj = form_first_year(con, last_handled_year, 1);
        form_back_proj_pct(con, worker);
        worker.first_year = form_first_year(con, last_handled_year, 2);
    } else {
        worker.first_year = form_first_year(con, last_handled_year, 0);
        worker.first_year_before_proj = worker.first_year;
        worker.back_proj_pct = 0.0f;
    }
}

// The last years, with or without a forward projection.
void last_years(console& con, workerdata& worker) {
    if (worker.fwd_proj_code > 0) {
        worker.last_year_before_proj = form_last_year(con, 1);
        form_fwd_proj_pct(con, worker);
        worker.last_year = form_last_year(con, 2);
    } else {
        worker.last_year = form_last_year(con, 0);
        worker.last_year_before_proj = worker.last_year;
        worker.fwd_proj_pct = 0.0f;
    }
}

// Birth, entitlement and the earnings span, repeated until the span is
// consistent; then the disability code and the benefit date.
void case_dates(console& con, workerdata& worker, const lawchange& law, piadata& results) {
    for (;;) {
        form_birth_date(con, worker, last_handled_year);
        attained_birth_dates(worker, results);
        form_entitlement(con, worker);
        con.title_screen(25, "Earnings and coverage information");
        first_years(con, worker);
        last_years(con, worker);
        int m = check_first_years(worker);
        if (m == 0) m = check_last_years(worker);
        if (m == 0) break;
        con.show_error(m);
    }
    if (worker.benefit_kind == kind_disability)
        worker.disab_code = 1;
    else
        form_disab_code(con, worker);
    if (worker.recalc)
        form_benefit_date(con, worker);
    else
        copy_entitlement_to_benefit(worker);
    worker_retirement_ages(worker, law, results);
}

// The dates group, repeated from its first form after a failing check.
void dates_group(console& con, workerdata& worker, const piaparms& parms, const lawchange& law,
                 piadata& results) {
    for (;;) {
        int m = 0;
        if (is_statement_case(worker)) {
            m = novis_dates(con, worker, parms, law, results);
            if (m == 0) novis_normalise(worker, parms.comp_year);
        } else {
            case_dates(con, worker, law, results);
            m = dates_age_check(worker, law, results);
        }
        if (m == 0) return;
        con.show_error(m);
    }
}

// The pension counts only for workers attaining 62 after 1985.
void noncovered_pension(console& con, workerdata& worker, const piadata& results) {
    if (!is_survivor_case(worker) && results.dob_adj.year + 62 > 1985)
        form_pension(con, worker);
    else
        worker.noncovered_pension = 0.0f;
}

void quarters_of_coverage(console& con, workerdata& worker) {
    if (worker.totalization || is_statement_case(worker)) {
        form_qc_year(con, worker);
        return;
    }
    if (worker.first_year > last_qc_total_year(worker)) {
        worker.qc_1937 = 0;
        worker.qc_1951 = 0;
        return;
    }
    for (;;) {
        form_qc_1937(con, worker);
        if (worker.first_year < 1951)
            form_qc_1951(con, worker);
        else
            worker.qc_1951 = worker.qc_1937;
        const int m = check_qc_totals(worker);
        if (m == 0) return;
        con.show_error(m);
    }
}

void death_and_survivor(console& con, workerdata& worker) {
    if (is_survivor_case(worker)) {
        form_death_date(con, worker);
        if (worker.survivor_type == 0) form_survivor_type(con, worker);
    } else {
        worker.death_date = {};
        worker.survivor_type = 0;
    }
}

void worker_disability(console& con, workerdata& worker) {
    if (worker.disab_code > 0) {
        form_onset_date(con, worker);
        if (worker.benefit_kind == kind_old_age)
            form_prior_entitlement(con, worker);
        else
            worker.prior_entitle_date = {};
    } else {
        worker.onset_date = {};
    }
    if (worker.benefit_kind == kind_disability)
        form_waiting_start(con, worker);
    else
        worker.waiting_start = {};
}

void widow_data(console& con, workerdata& worker, piadata& results) {
    if (worker.survivor_type == 2 || worker.survivor_type == 3) {
        form_widow_birth_date(con, worker);
        attained_birth_dates(worker, results);
        ages_of_case(worker, results);
    } else {
        worker.widow_birth_date = {};
        results.widow_dob_adj = {};
    }
    if (worker.survivor_type == 2 && widow_onset_possible(worker))
        form_widow_onset_date(con, worker);
    else
        worker.widow_onset_date = {};
}

int death_and_disability_items(console& con, workerdata& worker, const lawchange& law, piadata& results) {
    return death_and_disability_group(con, worker, law, results, [&] {
        death_and_survivor(con, worker);
        worker_disability(con, worker);
        widow_data(con, worker, results);
    });
}

int novis_assumptions(workerdata& worker, piaparms& parms) {
    worker.bi_assumption = novis_set;
    worker.awi_assumption = novis_set;
    if (int m = project_benefit_increases(parms, worker.bi_assumption)) return m;
    if (int m = project_wage_increases(parms, worker.awi_assumption)) return m;
    project_average_wages(parms);
    worker.wage_base_code = 1;
    return 0;
}

// A set given to an earlier case only because it did not need one is no
// choice of the analyst's: a case that needs the series asks for it.
void set_given_or_asked(bool needed, int& set, bool& given) {
    if (!needed) {
        set = no_increase_set;
        given = true;
    } else if (given) {
        set = 0;
        given = false;
    }
}

int benefit_increase_assumptions(console& con, workerdata& worker, piaparms& parms) {
    set_given_or_asked(bi_needed(worker, parms.comp_year), worker.bi_assumption, worker.bi_assumption_given);
    if (worker.bi_assumption == 0) form_bi_assumption(con, worker, parms);
    if (worker.bi_assumption == keyboard_set) {
        form_bi_keyboard(con, worker, parms);
        put_case_series(worker, parms);
        return 0;
    }
    return project_benefit_increases(parms, worker.bi_assumption);
}

int average_wage_assumptions(console& con, workerdata& worker, piaparms& parms) {
    set_given_or_asked(awi_needed(worker, parms.comp_year), worker.awi_assumption, worker.awi_assumption_given);
    if (worker.awi_assumption == 0) form_awi_assumption(con, worker, parms);
    if (worker.awi_assumption == keyboard_set) {
        form_awi_keyboard(con, worker, parms);
        put_case_series(worker, parms);
        return 0;
    }
    return project_wage_increases(parms, worker.awi_assumption);
}

// Ad hoc wage bases are possible only when both the benefit and the
// earnings reach past the computation year.
void wage_bases(console& con, workerdata& worker, piaparms& parms) {
    if (worker.benefit_date.year > parms.comp_year && worker.last_year > parms.comp_year) {
        con.title_screen(30, "Projected wage bases");
        if (worker.wage_base_code == 0) form_wage_base_code(con, worker);
        form_wage_bases(con, worker, parms);
        put_case_series(worker, parms);
    } else {
        worker.wage_base_code = 1;
    }
}

int assumptions(console& con, workerdata& worker, piaparms& parms) {
    if (is_statement_case(worker)) return novis_assumptions(worker, parms);
    if (int m = benefit_increase_assumptions(con, worker, parms)) return m;
    if (int m = average_wage_assumptions(con, worker, parms)) return m;
    project_average_wages(parms);
    wage_bases(con, worker, parms);
    return 0;
}

void earnings(console& con, workerdata& worker, const piaparms& parms, piadata& results) {
    // Types are asked only for the years the user supplies; a previous
    // case's types must not stay in the backward projection years.
    worker.earn_type.fill_years(worker.first_year, worker.first_year_before_proj - 1, 0);
    for (int y = worker.first_year_before_proj; y <= worker.last_year_before_proj; ++y)
        form_earn_type(con, worker, y);
    earnings_patterns(worker, parms, results);
    earnings_by_type(worker, parms, results);
    for (int y = worker.first_year_before_proj; y <= worker.last_year_before_proj; ++y)
        if (worker.earn_type[y] == 0) form_earn_oasdi(con, worker, y);
    if (worker.medicare) {
        for (int y = worker.first_year; y <= worker.last_year; ++y) form_earn_hi(con, worker, y);
    } else {
        // HI earnings are added to every year's total: an earlier case's
        // must not stay in a case without them.
        worker.earn_hi.fill(0.0);
    }
    form_taxes(con, worker);
    prepare_earnings(worker, parms, results);
}

}  // namespace

int enter_new_case(console& con, workerdata& worker, const piaparms& published, const lawchange& law,
                   piadata& results) {
    // The projections entry needs for the earnings are made in a record of
    // the case's own; the published one is only read.
    piaparms parms = published;
    wage_earner_information(con, worker);
    for (;;) {
        dates_group(con, worker, parms, law, results);
        noncovered_pension(con, worker, results);
        clear_outside_span(worker);
        quarters_of_coverage(con, worker);
        const int m = death_and_disability_items(con, worker, law, results);
        if (m == 0) break;
        con.show_error(m);
    }
    if (int m = assumptions(con, worker, parms)) return m;
    project_wage_bases(parms, worker.wage_base_code == 2);
    earnings(con, worker, parms, results);
    form_name(con, worker);
    return 0;
}

}  // namespace calcorin
