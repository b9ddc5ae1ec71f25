#include "frontend/batch_case.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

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

// The console program validates a case when Open reads it and again when it
// is calculated. The batch validates once: a validation that passed leaves a
// case that passes again unchanged (every normal form it sets is one it
// keeps, and every fact it derives into the results is read from fields no
// later step changes), so the second run could change neither the answer nor
// the records. The reference record the calculation reads is the
// projections' own for a case whose sets they hold, else the workspace's,
// built for the case.
int calculate_as_the_console_does(const lawchange& law, const piaparms& published, workerdata& worker,
                                  case_workspace& ws, const projection_table* projections) {
    if (const int invalid = validate_case(worker, published, law, ws.results); invalid != 0) return invalid;
    null_progress_sink quiet;
    const piaparms* parms = &ws.parms;
    const int status = projections ? precompute(quiet, worker, published, law, ws.results, *projections, ws.parms, parms)
                                   : precompute(quiet, worker, published, law, ws.results, ws.parms);
    if (status != 0) return status;
    // The rows show no contributions.
    return compute(quiet, worker, *parms, law, ws.results, contributions::not_needed);
}

// The results record as a fresh one holds it, byte for byte. The yearly
// earnings and selected years of the methods, over a third of the record,
// are set back by their own clear, which touches only the years reached
// since the last clear (every other year is 0 already). The earnings matrix,
// the earnings patterns and the yearly contributions, which a fresh record
// holds as zeros, are set to zero; every other byte is copied from a fresh
// record.
void start_afresh(piadata& r) {
    static_assert(std::is_trivially_copyable_v<piadata> && std::is_standard_layout_v<piadata>);
    constexpr std::size_t zeros_first = offsetof(piadata, earn);
    constexpr std::size_t zeros_end = offsetof(piadata, tax_total);
    constexpr std::size_t yearly_first = offsetof(piadata, earn_used);
    constexpr std::size_t yearly_end = offsetof(piadata, high_n_flag) + sizeof(piadata::high_n_flag);
    static_assert(offsetof(piadata, high_n_flag) == yearly_first + sizeof(piadata::earn_used),
                  "nothing lies between the two yearly series");
    static_assert(zeros_end <= yearly_first);
    static constexpr piadata fresh{};
    auto* to = reinterpret_cast<unsigned char*>(&r);
    const auto* from = reinterpret_cast<const unsigned char*>(&fresh);
    std::memcpy(to, from, zeros_first);
    std::memset(to + zeros_first, 0, zeros_end - zeros_first);
    std::memcpy(to + zeros_end, from + zeros_end, yearly_first - zeros_end);
    for (auto& series : r.earn_used) series.clear();
    for (auto& series : r.high_n_flag) series.clear();
    std::memcpy(to + yearly_end, from + yearly_end, sizeof(piadata) - yearly_end);
}

// A fresh calculation of the case as read: nothing of an earlier case of the
// thread reaches it. Returns the case record the calculation works in.
workerdata& start_from_case_as_read(case_workspace& ws, case_as_read use) {
    start_afresh(ws.results);
    if (use == case_as_read::used_up) return ws.read_worker;
    ws.worker = ws.read_worker;
    return ws.worker;
}

case_figures calculated(const lawchange& law, const piaparms& published, workerdata& worker, case_workspace& ws,
                        const projection_table* projections) {
    case_figures f;
    f.benefit_type = worker.benefit_type;
    f.comp_year = published.comp_year;
    f.message = calculate_as_the_console_does(law, published, worker, ws, projections);
    if (f.message == 0) take_figures(worker, published, ws.results, f);
    return f;
}

}  // namespace

int read_case_bytes(std::string_view bytes, const piaparms& published, case_workspace& ws) {
    // The case as read is the thread's scratch record: the reader makes it a
    // fresh case record and reads into it. After a failure it is no case,
    // and the next case starts it afresh.
    return read_case_in_place(bytes, ws.read_worker, published);
}

case_figures calculate_case(const lawchange& law, const piaparms& published, case_workspace& ws,
                            const projection_table* projections, case_as_read use) {
    workerdata& worker = start_from_case_as_read(ws, use);
    return calculated(law, published, worker, ws, projections);
}

case_figures calculate_case_entitled_in(const month_year& month, const lawchange& law, const piaparms& published,
                                        case_workspace& ws, const projection_table* projections) {
    workerdata& worker = start_from_case_as_read(ws, case_as_read::kept);
    worker.entitle_date = month;
    worker.benefit_date = month;
    case_figures f = calculated(law, published, worker, ws, projections);
    f.entitle_date = month;
    return f;
}

std::vector<month_year> claiming_months(const lawchange& law, const piaparms& published, case_workspace& ws,
                                        int& message) {
    std::vector<month_year> months;
    workerdata& worker = start_from_case_as_read(ws, case_as_read::kept);
    message = validate_case(worker, published, law, ws.results);
    if (message != 0 || worker.benefit_type != kind_old_age) return months;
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
