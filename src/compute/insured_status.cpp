#include "compute/insured_status.h"

#include <algorithm>

#include "compute/computation_years.h"

namespace calcorin {

namespace {

constexpr int first_record_year = 1937;
// Quarters up to 1977 are the entered totals; from 1978 they come from the
// yearly earnings.
constexpr int first_year_of_earned_quarters = 1978;

// Quarters counted one after another: year x 4 + quarter - 1.
int quarter_number(const quarter_year& q) { return q.year * 4 + q.quarter - 1; }
quarter_year quarter_of_number(int n) { return {n % 4 + 1, n / 4}; }

int quarters_credited(const workerdata& w, int year) { return w.qc_year.get_or(year, 0); }

// Codes of a fully insured worker: D, 6, 5, 1 and 3.
bool is_fully_insured_code(char code) {
    switch (code) {
        case 'D': case '6': case '5': case '1': case '3': return true;
        default: return false;
    }
}

bool is_young_survivor_case(const workerdata& w) {
    return w.benefit_kind == kind_survivor && w.survivor_type == 1;
}

// Quarters of coverage of a year from its earnings: whole quarter amounts, at most 4.
int quarters_from_earnings(double earnings, float quarter_amount) {
    // Four times the amount of a quarter or more earn all four quarters, the
    // commonest year, told first (earnings that reach it are above 0).
    if (quarter_amount > 0.0f && earnings >= 4.0 * static_cast<double>(quarter_amount)) return 4;
    if (quarter_amount <= 0.0f || earnings <= 0.0) return 0;
    const double quarters = earnings / quarter_amount;
    return quarters >= 4.0 ? 4 : static_cast<int>(quarters);
}

// The last year of a period of disability for a disability case, counted
// from the waiting period.
int waiting_period_limit(const workerdata& w, const age_years_months& nra) {
    const month_year& ws = w.waiting_start;
    if (ws.month + nra.months <= 12) return ws.year + nra.years - 63;
    return ws.year + nra.years - 62;
}

// One period tested for disability insured status.
struct dib_try {
    quarter_span period;
    int quarters = 0;
    int years = 0;
    int required = 0;
    int qc = 0;
};

// The 40-quarter period ending `offset` quarters after the onset quarter;
// for a young worker, the period from the quarter after attaining 21 (at
// least 12 quarters).
dib_try dib_period_for(const workerdata& w, const piadata& r, int offset, bool young_worker) {
    const quarter_year onset{quarter_of_month(w.onset_date.month), w.onset_date.year};
    const int end = quarter_number(onset) + offset;
    int start = end - 39;
    const int birth_quarter = quarter_of_month(r.dob_adj.month);
    if (young_worker && end < quarter_number({birth_quarter, r.dob_adj.year + 31})) {
        start = quarter_number({birth_quarter, r.dob_adj.year + 21}) + 1;
        if (end - start + 1 < 12) start = end - 11;
    }
    dib_try t;
    t.period = {quarter_of_number(start), quarter_of_number(end)};
    t.quarters = end - start + 1;
    t.years = (t.quarters + 2) / 4;
    t.required = t.quarters / 2;
    t.qc = qc_in_span(w, t.period.start, t.period.end);
    return t;
}

// The first period meeting its requirement, trying the onset quarter and
// then the quarter after it; the last one tried when neither does.
dib_try first_period_met(const workerdata& w, const piadata& r, bool young_worker) {
    dib_try t = dib_period_for(w, r, 0, young_worker);
    if (t.qc >= t.required) return t;
    return dib_period_for(w, r, 1, young_worker);
}

char dib_status_code(const workerdata& w, const piadata& r) {
    const bool met = r.dib_qc >= r.dib_required;
    if (r.qc_total < r.qc_required) {
        if (w.totalization) return 'T';
        if (r.qc_total == 0) return '0';
        return met ? '6' : '5';
    }
    if (!met) return w.totalization ? 'T' : '6';
    return r.dib_quarters == 40 ? '1' : '2';
}

}  // namespace

int quarter_of_month(int month) { return (month + 2) / 3; }

float earn_total_1950(int first_year, const piadata& results, int column) {
    float total = 0.0f;
    for (int y = std::max(first_year, first_record_year); y <= 1950; ++y)
        total = static_cast<float>(total + results.earn[column][y]);
    return std::min(total, earnings_1937_50_cap);
}

void quarters_of_coverage(workerdata& worker, const piaparms& parms, piadata& results) {
    results.qc_pre51 = worker.qc_1937 - worker.qc_1951;
    const int last = std::min(worker.entitle_date.year, last_handled_year);
    int total = worker.qc_1937;
    for (int y = first_year_of_earned_quarters; y <= last; ++y) {
        const int earned = quarters_from_earnings(results.earn[earn_col_total][y], parms.qc_amount[y]);
        worker.qc_year[y] = earned;
        total += earned;
    }
    // No quarter is earned after the year of entitlement.
    worker.qc_year.fill_years(std::max(last + 1, first_year_of_earned_quarters), last_handled_year, 0);
    results.qc_total = total;
    results.qc_post50 = results.qc_total - results.qc_pre51;
}

void periods_of_disability(const workerdata& worker, piadata& results) {
    results.dis_period.fill(0);
    if (worker.disab_code == 0) return;
    const month_day_year& onset = worker.onset_date;
    const bool onset_on_january_1 = onset.month == 1 && onset.day == 1;
    results.dis_period[1] = onset_on_january_1 ? onset.year : onset.year + 1;

    const age_years_months& nra = results.nra;
    // The year before the one in which the normal retirement age is attained.
    int last = results.dob_adj.month + nra.months <= 12 ? results.dob_adj.year + nra.years - 1
                                                         : results.dob_adj.year + nra.years;
    if (worker.benefit_kind == kind_disability) last = std::min(waiting_period_limit(worker, nra), last);
    last = std::min(last, worker.benefit_date.year - 1);
    if (worker.benefit_kind == kind_survivor) last = std::min(last, worker.death_date.year - 1);
    results.dis_period[2] = last;
}

int qc_in_span(const workerdata& worker, const quarter_year& first, const quarter_year& last) {
    if (first.year == last.year)
        return std::min(last.quarter - first.quarter + 1, quarters_credited(worker, first.year));
    if (first.year > last.year) return 0;
    int total = std::min(5 - first.quarter, quarters_credited(worker, first.year));
    for (int y = first.year + 1; y < last.year; ++y) total += quarters_credited(worker, y);
    total += std::min(last.quarter, quarters_credited(worker, last.year));
    return total;
}

int insured_status_kind(const workerdata& worker) {
    if (worker.benefit_kind == kind_survivor)
        return worker.disab_code > 0 || worker.death_date.year - worker.birth_date.year > 62 ? 2 : 0;
    if (worker.benefit_kind == kind_old_age || worker.benefit_kind == kind_disability) return 1;
    return 0;
}

int required_quarters(int elapsed_years) { return std::clamp(elapsed_years, 6, 40); }

void insured_status(char& code, const month_year& test_date, int kind, const workerdata& worker,
                    const lawchange& law, piadata& results) {
    if (worker.death_date.year > 0 && worker.death_date < test_date) {
        code = '9';
        return;
    }
    elapsed_years_count(worker, law, results, 0, results.elapsed_years, results.disability_years);
    results.qc_required = required_quarters(results.elapsed_years);
    // Only a young survivor's case counts them; none are left from another case.
    results.qc_13 = 0;
    if (worker.survivor_type == 1) {
        // Currently insured: 6 quarters in the 13 ending with the quarter of death.
        const int death_quarter = quarter_of_month(worker.death_date.month);
        results.qc_13 = qc_in_span(worker, {death_quarter, worker.death_date.year - 3},
                                   {death_quarter, worker.death_date.year});
    }
    if (results.qc_total >= results.qc_required) {
        code = results.qc_13 > 5 ? '5' : '6';
        return;
    }
    if (worker.totalization && kind == 1) {
        code = 'T';
        return;
    }
    if (results.qc_13 > 5) {
        code = '2';
        return;
    }
    // Code 8: at least 3 quarters, and more quarters than the years by which
    // the birth year passes 1887 (men) or 1890 (women).
    const int base_year = worker.sex == 2 ? 1890 : 1887;
    code = results.qc_total > 2 && results.qc_total > results.dob_adj.year - base_year ? '8' : '4';
}

void insured_status_2(const workerdata& worker, piadata& results) {
    const char status = results.ins_status;
    if (is_young_survivor_case(worker))
        results.ins_status_2 = is_fully_insured_code(status) ? '1' : status == '2' ? '2' : '5';
    else if (worker.totalization)
        results.ins_status_2 = results.qc_total < 6 ? '6' : is_fully_insured_code(status) ? '7' : '3';
    else
        results.ins_status_2 = is_fully_insured_code(status) ? '1' : '4';
}

void disability_insured(const workerdata& worker, piadata& results) {
    dib_try t = first_period_met(worker, results, false);
    const int quarter_after_21 =
        quarter_number({quarter_of_month(results.dob_adj.month), results.dob_adj.year + 21}) + 1;
    if (t.qc < t.required && quarter_number(t.period.start) < quarter_after_21)
        t = first_period_met(worker, results, true);
    results.dib_period = t.period;
    results.dib_quarters = t.quarters;
    results.dib_years = t.years;
    results.dib_required = t.required;
    results.dib_qc = t.qc;
    results.ins_status_dib = dib_status_code(worker, results);
}

}  // namespace calcorin
