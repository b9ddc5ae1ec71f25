#include "frontend/batch_case.h"

#include "base/progress_sink.h"
#include "casedata/case_file.h"
#include "casedata/validation.h"
#include "compute/driver.h"
#include "rules/ages_and_factors.h"

namespace calcorin {

namespace {

// The figures the row shows, taken from the records after the calculation.
void take_figures(const workerdata& worker, const piaparms& parms, const piadata& r, case_figures& f) {
    f.pia = r.pia;
    f.mfb = r.mfb;
    f.ben_before_round = r.ben_before_round;
    f.ben_after_round = r.ben_after_round;
    f.ihigh = r.ihigh;
    f.ame = r.ame;
    f.ins_status = r.ins_status;
    f.ins_status_2 = r.ins_status_2;
    f.ins_status_dib = r.ins_status_dib;
    f.ben_factor = r.ben_factor;
    f.entitle_date = worker.entitle_date;
    f.age_ent = r.age_ent;
    f.comp_year = parms.comp_year;
    if (is_statement_case(worker)) {
        f.stmt_pia = r.stmt_pia;
        f.stmt_mfb = r.stmt_mfb;
        f.stmt_ben = r.stmt_ben;
    }
}

// Open validates the case after reading it, and the calculation validates
// it again before precompute and compute, all on the session's records.
int calculate_as_the_console_does(const lawchange& law, case_workspace& ws, const projection_table* projections) {
    if (const int invalid = validate_case(ws.worker, ws.parms, law, ws.results); invalid != 0) return invalid;
    if (const int invalid = validate_case(ws.worker, ws.parms, law, ws.results); invalid != 0) return invalid;
    null_progress_sink quiet;
    const int status = projections ? precompute(quiet, ws.worker, ws.parms, law, ws.results, *projections)
                                   : precompute(quiet, ws.worker, ws.parms, law, ws.results);
    if (status != 0) return status;
    // The rows show no contributions.
    return compute(quiet, ws.worker, ws.parms, law, ws.results, contributions::not_needed);
}

// A fresh calculation of the case as read: nothing of an earlier case of the
// thread reaches it.
void start_from_case_as_read(case_workspace& ws) {
    ws.worker = ws.read_worker;
    ws.parms = ws.read_parms;
    ws.results = piadata{};
}

case_figures calculated(const lawchange& law, case_workspace& ws, const projection_table* projections) {
    case_figures f;
    f.benefit_type = ws.worker.benefit_type;
    f.comp_year = ws.parms.comp_year;
    f.message = calculate_as_the_console_does(law, ws, projections);
    if (f.message == 0) take_figures(ws.worker, ws.parms, ws.results, f);
    return f;
}

}  // namespace

int read_case_bytes(std::string_view bytes, const piaparms& published, case_workspace& ws) {
    ws.read_worker = workerdata{};
    ws.read_parms = published;
    return read_case(bytes, ws.read_worker, ws.read_parms);
}

case_figures calculate_case(const lawchange& law, case_workspace& ws, const projection_table* projections) {
    start_from_case_as_read(ws);
    return calculated(law, ws, projections);
}

case_figures calculate_case_entitled_in(const month_year& month, const lawchange& law, case_workspace& ws,
                                        const projection_table* projections) {
    start_from_case_as_read(ws);
    ws.worker.entitle_date = month;
    ws.worker.benefit_date = month;
    case_figures f = calculated(law, ws, projections);
    f.entitle_date = month;
    return f;
}

std::vector<month_year> claiming_months(const lawchange& law, case_workspace& ws, int& message) {
    std::vector<month_year> months;
    start_from_case_as_read(ws);
    message = validate_case(ws.worker, ws.parms, law, ws.results);
    if (message != 0 || ws.worker.benefit_type != kind_old_age) return months;
    const piadata& r = ws.results;
    month_year first;
    month_year last;
    date_at_age(first, r.dob_adj.month, r.dob_adj.year, r.era);
    date_at_age(last, r.dob_adj.month, r.dob_adj.year, age_years_months{70, 0});
    for (month_year m = first; m <= last;) {
        months.push_back(m);
        m = m.month == 12 ? month_year{1, m.year + 1} : month_year{m.month + 1, m.year};
    }
    return months;
}

}  // namespace calcorin
