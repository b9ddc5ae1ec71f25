// Forms of the worker's death, disability onset, prior disability
// entitlement, waiting period and the widow(er)'s data. Each date that
// passes its own range checks is then held against the rest of the case by
// the consistency check that validation applies to the same field.
#include <vector>

#include "casedata/entry_form_helper.h"
#include "casedata/entry_forms.h"
#include "casedata/validation.h"

namespace calcorin {

// Survivor cases alone reach this form, and the date comes before the type of survivor claim. For
// other cases the caller clears it.
void form_death_date(console& con, workerdata& worker) {
    ask_numbers<long>(con, "   Enter date of death (month,year) > ", 2, [&](std::vector<long>& d) -> int {
        d[1] = full_year(d[1]);
        if (int f = month_check(d[0])) return f;
        if (d[1] < earliest_benefit_year || d[1] > last_handled_year) return msg_death_year;
        // The cross-check comes last, when month and year are known to be in range. Its result is
        // passed back like the range messages, with 0 meaning accepted.
        return try_field(worker, worker.death_date, month_year_of(d), check_death);
    });
}

void form_onset_date(console& con, workerdata& worker) {
    ask_numbers<long>(con, "   Enter date of disability onset (mo,dy,year) > ", 3, [&](std::vector<long>& d) -> int {
        d[2] = full_year(d[2]);
        if (int f = month_check(d[0])) return f;
        // The lower limit is the later of the birth year and the earliest benefit year, so the
        // birth date must have been entered first. With a birth in 1960 and an earlier earliest
        // year, 1959 is refused and 1960 goes on to the later checks.
        if (d[2] < worker.birth_date.year || d[2] < earliest_benefit_year) return msg_onset_too_early;
        if (d[2] > last_handled_year) return msg_onset_too_late;
        // The day is tested after the year, so an answer wrong in both is reported for its year.
        if (int f = day_check(d[1])) return f;
        return try_field(worker, worker.onset_date, date_of(d), check_onset);
    });
}

void form_prior_entitlement(console& con, workerdata& worker) {
    ask_numbers<long>(con, "   Enter date of prior disability entitlement (mo,year) > ", 2,
                      [&](std::vector<long>& d) -> int {
                          d[1] = full_year(d[1]);
                          if (int f = month_check(d[0])) return f;
                          // The comparison is by year, as in the onset form, and the full date is
                          // left to the check at the end. New-case entry asks this of disabled
                          // workers claiming old-age benefits.
                          if (d[1] < worker.birth_date.year || d[1] < earliest_benefit_year) return msg_prior_entitlement_too_early;
                          // A case file holds no prior entitlement after the year of
                          // entitlement; entry takes none either.
                          if (d[1] > last_handled_year || d[1] > worker.entitle_date.year) return msg_prior_entitlement_too_late;
                          return try_field(worker, worker.prior_entitle_date, month_year_of(d),
                                           check_prior_entitlement);
                      });
}

void form_waiting_start(console& con, workerdata& worker) {
    ask_numbers<long>(con, "   Enter first month of waiting period (mo,year) > ", 2, [&](std::vector<long>& d) -> int {
        d[1] = full_year(d[1]);
        if (int f = month_check(d[0])) return f;
        // Only the years are compared here: with onset in September 2012, January 2012 passes this
        // line and goes on to check_waiting_period. The onset must already be in the case, and
        // entry ensures that, since disability benefits always carry a disability code of 1.
        if (d[1] < worker.onset_date.year) return msg_waiting_too_early;
        if (d[1] > last_handled_year) return msg_waiting_too_late;
        return try_field(worker, worker.waiting_start, month_year_of(d), check_waiting_period);
    });
}

// Asked for survivor types 2 and 3. The caller recomputes the attained birth dates and ages right
// afterwards, because they depend on this date.
void form_widow_birth_date(console& con, workerdata& worker) {
    con.title_screen(35, "Widow data");
    auto v = ask_numbers<long>(con, "   Enter widow date of birth (month,day,year):", 3, [](std::vector<long>& d) -> int {
        if (int f = month_check(d[0])) return f;
        if (int f = day_check(d[1])) return f;
        d[2] = full_year(d[2]);
        // The case file holds a widow(er) born 1800 to 2075.
        if (d[2] < earliest_birth_year) return msg_widow_birth_year_too_early;
        return d[2] > last_handled_year ? msg_widow_birth_year_too_late : 0;
    });
    // No cross-check against the case is made here, so the date is stored directly once the range
    // checks pass.
    worker.widow_birth_date = date_of(v);
}

// Entry asks this for survivor type 2 when an onset is possible, and clears the field otherwise.
// That decision follows the widow(er)'s birth date form, so the order of the two matters.
void form_widow_onset_date(console& con, workerdata& worker) {
    ask_numbers<long>(con, "   Enter widow's date of disability onset (mo/dy/year):", 3, [&](std::vector<long>& d) -> int {
        d[2] = full_year(d[2]);
        if (int f = month_check(d[0])) return f;
        if (d[2] < earliest_benefit_year) return msg_widow_onset_too_early;
        if (d[2] > last_handled_year) return msg_widow_onset_too_late;
        if (int f = day_check(d[1])) return f;
        return try_field(worker, worker.widow_onset_date, date_of(d), check_widow_onset);
    });
}

}  // namespace calcorin
