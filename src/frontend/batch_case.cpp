#include "frontend/batch_case.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "base/progress_sink.h"
#include "casedata/case_file.h"
#include "casedata/validation.h"
#include "compute/driver.h"
#include "compute/method_order.h"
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

// How far a calculation went: the status, and whether precompute wrote the
// case's earnings (the earnings patterns and the earnings matrix columns 1,
// 3, 5 and 6, every year of them) and the years that then hold them.
struct calculation_end {
    int status = 0;
    bool earnings_prepared = false;
    prepared_years earnings_years;
};

// The console program validates a case when Open reads it and again when it
// is calculated. The batch validates once: a validation that passed leaves a
// case that passes again unchanged (every normal form it sets is one it
// keeps, and every fact it derives into the results is read from fields no
// later step changes), so the second run could change neither the answer nor
// the records. Precompute, which follows that validation right away, keeps
// the facts validation derived as precompute derives them; the case-file
// reader has already left the catch-up increases of a case that gives none
// at zero. The reference record the calculation reads is the projections'
// own for a case whose sets they hold, else the workspace's, built for the
// case. Precompute is told which years of the earnings it prepares may hold
// a value from the thread's last case, and sets only those outside the
// case's span to 0.
calculation_end calculate_as_the_console_does(const lawchange& law, const piaparms& published, workerdata& worker,
                                              case_workspace& ws, const projection_table* projections) {
    if (const int invalid = validate_case(worker, published, law, ws.results, catchup_amounts::as_read); invalid != 0)
        return {invalid, false, no_prepared_years};
    null_progress_sink quiet;
    const piaparms* parms = &ws.parms;
    const prepared_years& held = ws.earnings_held;
    const int status = projections ? precompute(quiet, worker, published, law, ws.results, *projections, ws.parms,
                                                parms, case_facts::validated, held)
                                   : precompute(quiet, worker, published, law, ws.results, ws.parms,
                                                case_facts::validated, held);
    // Precompute prepares the earnings of a case other than a statement as
    // its last step: a precompute that did not stop has written them.
    if (status != 0) return {status, false, no_prepared_years};
    const bool prepared = !is_statement_case(worker);
    const prepared_years written = years_of_prepared_earnings(worker);
    // The rows show no contributions.
    return {compute(quiet, worker, *parms, law, ws.results, contributions::not_needed), prepared, written};
}

// What start_afresh sets back of the earnings a case's precompute writes.
enum class prepared_earnings {
    reset,            // set to zero, as for a case that may stop before precompute writes them
    left_to_precompute,  // left as the thread's last case left them: precompute writes every year, setting
                         // to 0 those that may hold a value outside the case's span
};

// The earnings patterns and the columns of the earnings matrix that
// precompute writes, every year, for a case other than a statement: the
// total earnings, the HI earnings and both limited to their bases. Only the
// years `held` may hold a value.
void clear_prepared_earnings(piadata& r, const prepared_years& held) {
    for (const int column : {earn_col_total, earn_col_total_limited, earn_col_hi, earn_col_hi_limited})
        r.earn[static_cast<std::size_t>(column)].fill_years(held.first_year, held.last_year, 0.0);
    r.earn_low.fill_years(held.first_year, held.last_year, 0.0f);
    r.earn_high.fill_years(held.first_year, held.last_year, 0.0f);
}

// Whether the totalization earnings (columns 2 and 4 of the matrix) and the
// totalization ratios may hold a value: only a totalization case writes
// them, and they are zeros in a fresh record.
enum class totalization_earnings { zeros, written };

// The results record as a fresh one holds it, byte for byte, in every part the
// calculation reads before it writes it. The yearly earnings and selected years
// of the methods, over a third of the record, are left to the methods, which
// clear them as they start, touching only the years reached since the last
// clear (every other year is 0 already); a calculation that stops before the
// methods run sets them back afterwards (after_the_methods). The earnings
// patterns and the earnings matrix columns that precompute writes whole are,
// with `left_to_precompute`, left to it: it is told the years the last case
// left a value in (`earnings_held`) and sets those outside the case's span to
// 0 (a calculation that stops before sets them to zero afterwards). The
// totalization columns and ratios, which a fresh record holds as zeros, are
// set to zero only when an earlier case may have written them; column 0 of
// the matrix numbers no column of earnings, nothing writes it, and it keeps
// the zeros of the fresh workspace. The yearly contributions are written
// whole by the routine that makes them before any read, and a batch makes
// none, so they stay the zeros of the fresh workspace. The other yearly
// series of the methods (the indexed earnings and the special minimum's
// shares) are set to zero over the years `method_years` says the last
// calculation may have written (every other year is 0 already). Every other
// byte is copied from a fresh record.
void start_afresh(piadata& r, prepared_earnings earnings, totalization_earnings totalization,
                  const method_years_written& method_years) {
    static_assert(std::is_trivially_copyable_v<piadata> && std::is_standard_layout_v<piadata>);
    constexpr std::size_t matrix_first = offsetof(piadata, earn);
    constexpr std::size_t zeros_first = offsetof(piadata, tot_ratio);
    constexpr std::size_t ratios_end = zeros_first + sizeof(piadata::tot_ratio);
    constexpr std::size_t zeros_end = offsetof(piadata, tax_year);
    constexpr std::size_t copy_first = offsetof(piadata, tax_total);
    constexpr std::size_t yearly_first = offsetof(piadata, earn_used);
    constexpr std::size_t yearly_end = offsetof(piadata, high_n_flag) + sizeof(piadata::high_n_flag);
    static_assert(offsetof(piadata, earn_low) == matrix_first + sizeof(piadata::earn) &&
                      offsetof(piadata, earn_high) == offsetof(piadata, earn_low) + sizeof(piadata::earn_low) &&
                      zeros_first == offsetof(piadata, earn_high) + sizeof(piadata::earn_high),
                  "the earnings patterns lie between the matrix and the totalization ratios");
    static_assert(offsetof(piadata, tax_hi_year) > zeros_end && offsetof(piadata, tax_oasdhi_year) < copy_first &&
                      copy_first == offsetof(piadata, tax_oasdhi_year) + sizeof(piadata::tax_oasdhi_year),
                  "the yearly contributions lie together before their totals");
    static_assert(offsetof(piadata, high_n_flag) == yearly_first + sizeof(piadata::earn_used),
                  "nothing lies between the selected years and their earnings");
    static_assert(copy_first <= yearly_first);
    constexpr std::size_t indexed_first = offsetof(piadata, ie_prod);
    constexpr std::size_t indexed_end = indexed_first + sizeof(piadata::ie_prod);
    constexpr std::size_t shares_first = offsetof(piadata, spmin_pct_year);
    constexpr std::size_t shares_end = shares_first + sizeof(piadata::spmin_pct_year);
    constexpr std::size_t widow_first = offsetof(piadata, ie_prod_widow);
    constexpr std::size_t widow_end = widow_first + sizeof(piadata::ie_prod_widow);
    static_assert(yearly_end <= indexed_first && indexed_end <= shares_first && shares_end <= widow_first,
                  "the yearly series of the methods follow the selected years in this order");
    static constexpr piadata fresh{};
    auto* to = reinterpret_cast<unsigned char*>(&r);
    const auto* from = reinterpret_cast<const unsigned char*>(&fresh);
    std::memcpy(to, from, matrix_first);
    if (earnings == prepared_earnings::reset) {
        std::memset(to + matrix_first, 0, zeros_first - matrix_first);
    } else if (totalization == totalization_earnings::written) {
        r.earn[earn_col_tot].fill(0.0);
        r.earn[earn_col_tot_limited].fill(0.0);
    }
    if (totalization == totalization_earnings::written) r.tot_ratio.fill(0.0f);
    std::memset(to + ratios_end, 0, zeros_end - ratios_end);
    std::memcpy(to + copy_first, from + copy_first, yearly_first - copy_first);
    const auto copy_fresh = [to, from](std::size_t first, std::size_t end) {
        std::memcpy(to + first, from + first, end - first);
    };
    const int first = method_years.first_year;
    const int last = method_years.last_year;
    copy_fresh(yearly_end, indexed_first);
    r.ie_prod.fill_years(first, last, 0.0);
    copy_fresh(indexed_end, shares_first);
    r.spmin_pct_year.fill_years(first, last, 0.0f);
    copy_fresh(shares_end, widow_first);
    if (method_years.widow_guarantee) r.ie_prod_widow.fill_years(first, last, 0.0);
    copy_fresh(widow_end, sizeof(piadata));
}

// The years of the methods' yearly series that a calculation may have written
// in `r`. A method writes them only in the years used, first_yr to last_yr,
// which are set once for each estimate before the methods run; a calculation
// that stopped before the methods ran has first_yr 0 and wrote none. Each
// estimate of a statement uses years of its own, so after a statement every
// year may hold a value. The re-indexed widow guarantee marks itself computed
// before it writes its indexed earnings, and only the methods of the next
// estimate clear the mark.
method_years_written written_by_methods(const workerdata& worker, const piadata& r) {
    if (is_statement_case(worker)) return {year_series<double, 1937>::first_year, last_handled_year, true};
    if (!methods_ran(r)) return {};
    return {r.first_yr, r.last_yr, r.meth_flag[method_reindexed_widow] != 0};
}

// What the methods leave in the results after a calculation: the years of
// their yearly series it may have written and, where the methods did not
// run, their selected years and the earnings of those years set back as a
// fresh record holds them (the methods clear them only as they start).
void after_the_methods(const workerdata& worker, case_workspace& ws) {
    piadata& r = ws.results;
    ws.method_years = written_by_methods(worker, r);
    if (methods_ran(r)) return;
    for (auto& series : r.earn_used) series.clear();
    for (auto& series : r.high_n_flag) series.clear();
}

// A fresh calculation of the case as read: nothing of an earlier case of the
// thread reaches it. Returns the case record the calculation works in.
workerdata& start_from_case_as_read(case_workspace& ws, case_as_read use, prepared_earnings earnings) {
    start_afresh(ws.results, earnings,
                 ws.totalization_written ? totalization_earnings::written : totalization_earnings::zeros,
                 ws.method_years);
    // Only the case file says whether a case is one of totalization.
    ws.totalization_written = ws.read_worker.totalization;
    // Until the calculation says otherwise, the methods' series hold zeros.
    ws.method_years = {};
    // A statement prepares its earnings in each estimate over spans of its
    // own: after a record reset for it, any year may come to hold a value.
    if (earnings == prepared_earnings::reset) ws.earnings_held = {};
    if (use == case_as_read::used_up) return ws.read_worker;
    ws.worker = ws.read_worker;
    return ws.worker;
}

// A statement case prepares its earnings in each estimate, after steps that
// may stop it: its record starts with them reset. Any other case may leave
// them to precompute.
prepared_earnings earnings_of_case(const workerdata& read_worker) {
    return is_statement_case(read_worker) ? prepared_earnings::reset : prepared_earnings::left_to_precompute;
}

case_figures calculated(const lawchange& law, const piaparms& published, workerdata& worker, case_workspace& ws,
                        const projection_table* projections, prepared_earnings earnings) {
    case_figures f;
    f.benefit_type = worker.benefit_type;
    f.comp_year = published.comp_year;
    const calculation_end end = calculate_as_the_console_does(law, published, worker, ws, projections);
    after_the_methods(worker, ws);
    // A case that stopped before precompute wrote its earnings leaves them
    // as a fresh record holds them.
    if (end.earnings_prepared) {
        ws.earnings_held = end.earnings_years;
    } else if (earnings == prepared_earnings::left_to_precompute) {
        clear_prepared_earnings(ws.results, ws.earnings_held);
        ws.earnings_held = no_prepared_years;
    }
    f.message = end.status;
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
    const prepared_earnings earnings = earnings_of_case(ws.read_worker);
    workerdata& worker = start_from_case_as_read(ws, use, earnings);
    return calculated(law, published, worker, ws, projections, earnings);
}

case_figures calculate_case_entitled_in(const month_year& month, const lawchange& law, const piaparms& published,
                                        case_workspace& ws, const projection_table* projections) {
    const prepared_earnings earnings = earnings_of_case(ws.read_worker);
    workerdata& worker = start_from_case_as_read(ws, case_as_read::kept, earnings);
    worker.entitle_date = month;
    worker.benefit_date = month;
    case_figures f = calculated(law, published, worker, ws, projections, earnings);
    f.entitle_date = month;
    return f;
}

std::vector<month_year> claiming_months(const lawchange& law, const piaparms& published, case_workspace& ws,
                                        int& message) {
    std::vector<month_year> months;
    // Validation alone writes no earnings.
    workerdata& worker = start_from_case_as_read(ws, case_as_read::kept, prepared_earnings::reset);
    message = validate_case(worker, published, law, ws.results);
    after_the_methods(worker, ws);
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
