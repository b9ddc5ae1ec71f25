// Forms of the dates, ages and earnings span of a case.
#include <vector>

#include "casedata/entry_form_helper.h"
#include "casedata/entry_forms.h"
#include "casedata/validation.h"
#include "base/fixed_format.h"

namespace calcorin {

namespace {

constexpr int earliest_earnings_year = 1937;

}  // namespace

// The latest year depends on the case: a statement case passes the year before the computation
// year, other cases the last year handled. A birth in that year is itself accepted.
void form_birth_date(console& con, workerdata& worker, int latest_year) {
    auto v = ask_numbers<long>(con, "   Enter date of birth (month,day,year)", 3, [&](std::vector<long>& d) -> int {
        if (int f = month_check(d[0])) return f;
        if (int f = day_check(d[1])) return f;
        // The vector is passed by reference, so the converted year replaces the typed one and is
        // what date_of receives after the loop.
        d[2] = full_year(d[2]);
        return d[2] > latest_year || d[2] < earliest_birth_year ? msg_birth_year : 0;
    });
    worker.birth_date = date_of(v);
}

void form_process_month(console& con, workerdata& worker, int comp_year) {
    // The prompt names the year because the month alone is stored; its year is the computation
    // year.
    const std::string prompt =
        "   Month in " + fmt_int(comp_year, 4) + " that this case is being or was processed";
    auto v = ask_numbers<long>(con, prompt, 1, [](std::vector<long>& m) { return month_check(m[0]); });
    worker.process_month = static_cast<int>(v[0]);
}

void form_retire_age(console& con, workerdata& worker) {
    auto v = ask_numbers<long>(con, "   Planned age of retirement", 1,
                               [](std::vector<long>& a) {
                                   // Both ends are accepted, 0 and 99. How the age fits the other
                                   // dates is left to the statement check that follows the group.
                                   return a[0] < 0 || a[0] > 99 ? msg_planned_retirement_age : 0;
                               });
    worker.retire_age = static_cast<int>(v[0]);
}

// The text is advice to the user. This form tests the month and the range of years, and the age
// check runs after the whole dates group has been entered.
void form_entitlement(console& con, workerdata& worker) {
    con.line("   For old-age benefits, mo/year of entitlement cannot be before age 62 and");
    con.line("   1 month unless date of birth is on first or second day of month, in");
    con.line("   which case initial month of entitlement can be as early as month of");
    con.line("   62nd birthday.");
    auto v = ask_numbers<long>(con, "   Enter date of entitlement (month,year)", 2, [](std::vector<long>& d) -> int {
        d[1] = full_year(d[1]);
        if (int f = month_check(d[0])) return f;
        if (d[1] < earliest_benefit_year) return msg_entitlement_year;
        return d[1] > last_handled_year ? msg_entitlement_year_too_late : 0;
    });
    worker.entitle_date = month_year_of(v);
}

void form_benefit_date(console& con, workerdata& worker) {
    // The answer is not used here, because try_field receives both the field and the new date
    // along with the consistency check. Entry reaches this form after the entitlement and earnings
    // span are complete, and for recalculations only.
    ask_numbers<long>(con, "   Enter date of desired benefit (month,year)", 2, [&](std::vector<long>& d) -> int {
        d[1] = full_year(d[1]);
        if (int f = month_check(d[0])) return f;
        if (d[1] < earliest_benefit_year) return msg_benefit_year_too_early;
        if (d[1] > last_handled_year) return msg_benefit_year_too_late;
        return try_field(worker, worker.benefit_date, month_year_of(d), check_benefit_date);
    });
}

// The variant picks the prompt and must be 0, 1 or 2: no projection, before projection, after
// projection. The year is returned, not stored, since one form serves two fields.
int form_first_year(console& con, int latest_year, int variant) {
    static constexpr const char* prompts[] = {"   Enter first year for which there are earnings:",
                                              "   Enter first year of earnings before projection:",
                                              "   Enter first year of earnings after projection:"};
    auto v = ask_numbers<long>(con, prompts[variant], 1, [&](std::vector<long>& y) -> int {
        y[0] = full_year(y[0]);
        return y[0] < earliest_earnings_year || y[0] > latest_year ? msg_first_year_range : 0;
    });
    return static_cast<int>(v[0]);
}

int form_last_year(console& con, int variant) {
    static constexpr const char* prompts[] = {"   Enter last year for which there are earnings:",
                                              "   Enter last year of earnings before projection:",
                                              "   Enter last year of earnings after projection:"};
    // The upper limit is the one test made here. The order of first and last years can be judged
    // once all are known, so the caller checks them together and repeats the group if they
    // disagree.
    auto v = ask_numbers<long>(con, prompts[variant], 1, [](std::vector<long>& y) -> int {
        y[0] = full_year(y[0]);
        return y[0] > last_handled_year ? msg_first_after_last : 0;
    });
    return static_cast<int>(v[0]);
}

void form_back_proj_pct(console& con, workerdata& worker) {
    // The percentage is asked between the two first years, and only with a projection code above
    // 0; otherwise the caller stores zero.
    worker.back_proj_pct =
        static_cast<float>(ask_real_in_range(con, "   Enter backward earnings projection percentage:", 0.0, 9.9, msg_backward_projection_pct, projection_pct_line));
}

void form_fwd_proj_pct(console& con, workerdata& worker) {
    worker.fwd_proj_pct =
        static_cast<float>(ask_real_in_range(con, "   Enter forward earnings projection percentage:", 0.0, 9.9, msg_forward_projection_pct, projection_pct_line));
}

}  // namespace calcorin
