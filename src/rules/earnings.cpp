#include "rules/earnings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "rules/dime_rounding.h"

namespace calcorin {

namespace {

using earnings_series = year_series<double, 1937>;

constexpr int first_series_year = earnings_series::first_year;
constexpr int last_series_year = earnings_series::last_year;

// Earnings types of the case record.
enum earnings_types { type_entered = 0, type_maximum = 1, type_high = 2, type_average = 3, type_low = 4, type_none = 5 };

// Projection codes.
enum projection_codes { projection_none = 0, projection_with_wages = 1, projection_by_percentage = 2 };

int first_in_series(int year) { return std::max(year, first_series_year); }
int last_in_series(int year) { return std::min(year, last_series_year); }

// Earnings of a year given only by its type.
double earnings_of_type(int type, int year, double given, const piaparms& parms, const piadata& results) {
    switch (type) {
        // Maximum earnings: far above any base, which the column limit brings down to it.
        case type_maximum: return year < 1951 ? 3000.0 : 999999.0;
        case type_high: return results.earn_high[year];
        case type_average: return parms.awi[year];
        case type_low: return results.earn_low[year];
        case type_none: return 0.0;
        default: return given;
    }
}

// Multiplier of a projection between a year and the one before it.
double projection_multiplier(int code, float pct, int year, const piaparms& parms) {
    const float increase = code == projection_by_percentage ? pct : pct + parms.awi_pct[year];
    return 1.0f + increase / 100.0f;
}

void store_projected(piadata& results, int year, double amount) {
    if (amount > projected_earnings_cap) {
        amount = projected_earnings_cap;
        results.earn_limited_flag = 1;
    }
    results.earn[earn_col_total][year] = amount;
}

void project_backward(const workerdata& w, const piaparms& parms, piadata& results) {
    if (w.back_proj_code <= projection_none) return;
    earnings_series& total = results.earn[earn_col_total];
    for (int y = last_in_series(w.first_year_before_proj - 1); y >= first_in_series(w.first_year); --y) {
        if (y + 1 > last_series_year) continue;
        store_projected(results, y, total[y + 1] / projection_multiplier(w.back_proj_code, w.back_proj_pct, y + 1, parms));
    }
}

void project_forward(const workerdata& w, const piaparms& parms, piadata& results) {
    if (w.fwd_proj_code <= projection_none) return;
    earnings_series& total = results.earn[earn_col_total];
    for (int y = first_in_series(w.last_year_before_proj + 1); y <= last_in_series(w.last_year); ++y) {
        if (y - 1 < first_series_year) continue;
        store_projected(results, y, total[y - 1] * projection_multiplier(w.fwd_proj_code, w.fwd_proj_pct, y, parms));
    }
}

// The years the totalization earnings reach: back to the year of attaining
// 22 and on to the eligibility year. The added years have no earnings.
void extend_totalization_span(int birth_year, int elig_year, piadata& results) {
    const int earliest = std::max(birth_year + 22, first_series_year);
    if (results.span_first_year > earliest) {
        results.earn[earn_col_total].fill_years(earliest, results.span_first_year - 1, 0.0);
        results.span_first_year = earliest;
    }
    const int latest = last_in_series(elig_year);
    if (results.span_last_year < latest) {
        results.earn[earn_col_total].fill_years(results.span_last_year + 1, latest, 0.0);
        results.span_last_year = latest;
    }
}

// Ratio of each year's covered earnings (at most the base for its quarters)
// to the average wage, and their sum.
float totalization_ratios(const workerdata& w, const piaparms& parms, piadata& results) {
    results.tot_ratio.fill(0.0f);
    float sum = 0.0f;
    for (int y = first_in_series(results.span_first_year); y <= last_in_series(results.span_last_year); ++y) {
        if (w.qc_year[y] <= 0 || parms.awi[y] <= 0.0) continue;
        const float v = static_cast<float>(
            std::min(w.qc_year[y] * parms.wage_base[y] / 4.0, results.earn[earn_col_total][y]));
        results.tot_ratio[y] = static_cast<float>(round_to_places(v / parms.awi[y], 100000.0));
        sum += results.tot_ratio[y];
    }
    return sum;
}

// Sets to 0 the years of `held` outside `span`.
template <typename T>
void clear_outside_span(year_series<T, 1937>& series, const prepared_years& held, const prepared_years& span) {
    series.fill_years(held.first_year, std::min(held.last_year, span.first_year - 1), T{});
    series.fill_years(std::max(held.first_year, span.last_year + 1), held.last_year, T{});
}

}  // namespace

prepared_years years_of_prepared_earnings(const workerdata& worker) {
    return {first_in_series(worker.first_year), last_in_series(worker.last_year)};
}

void earnings_patterns(const workerdata& worker, const piaparms& parms, piadata& results,
                       const prepared_years& held) {
    const prepared_years span = years_of_prepared_earnings(worker);
    const int first = span.first_year;
    const int last = span.last_year;
    for (year_series<float, 1937>* pattern : {&results.earn_low, &results.earn_high})
        clear_outside_span(*pattern, held, span);
    for (int y = first; y <= last; ++y) {
        results.earn_low[y] = static_cast<float>(0.45f * parms.awi[y]);
        results.earn_high[y] = static_cast<float>(1.6f * parms.awi[y]);
    }
}

void earnings_by_type(workerdata& worker, const piaparms& parms, const piadata& results) {
    const int first = first_in_series(worker.first_year);
    const int last = last_in_series(worker.last_year);
    // Most cases enter the earnings of every year: one look at all the types
    // of the span, without stopping at the first, tells whether any year is
    // given by its type.
    int types_given = type_entered;
    for (int y = first; y <= last; ++y) types_given |= worker.earn_type[y];
    if (types_given == type_entered) return;
    // Entered earnings stay as they are.
    for (int y = first; y <= last; ++y)
        if (worker.earn_type[y] != type_entered)
            worker.earn_oasdi[y] = earnings_of_type(worker.earn_type[y], y, worker.earn_oasdi[y], parms, results);
}

void prepare_earnings(const workerdata& worker, const piaparms& parms, piadata& results,
                      const prepared_years& held) {
    results.earn_limited_flag = 0;
    earnings_series& total = results.earn[earn_col_total];
    earnings_series& hi = results.earn[earn_col_hi];
    earnings_series& total_limited = results.earn[earn_col_total_limited];
    earnings_series& hi_limited = results.earn[earn_col_hi_limited];
    // Every year the entered earnings and the projections write or read
    // starts at 0 (the span, the entered years and the years the projections
    // start from), but for the entered years, which take their earnings at
    // once. The years outside the span are set to 0 below.
    const prepared_years span = years_of_prepared_earnings(worker);
    const int span_first = span.first_year;
    const int span_last = span.last_year;
    const int entered_first = worker.first_year_before_proj;
    const int entered_last = worker.last_year_before_proj;
    const int reached_first = std::min({worker.first_year, entered_first, entered_last});
    const int reached_last = std::max({worker.last_year, entered_first, entered_last});
    total.fill_years(reached_first, entered_first - 1, 0.0);
    total.fill_years(std::max(entered_first, entered_last + 1), reached_last, 0.0);
    for (int y = first_in_series(entered_first); y <= last_in_series(entered_last); ++y)
        total[y] = worker.earn_oasdi[y];
    project_backward(worker, parms, results);
    project_forward(worker, parms, results);
    // Inside the span the HI earnings are the OASDI earnings and the HI-only
    // ones, and each column is limited by its base. Outside it all four
    // columns are 0: there the smaller of the earnings and the base is 0
    // without comparing, as no base is below 0 (the reference files, the
    // published figures and the case's ad hoc bases are refused below 0, and
    // a projected base never falls below the base before it), and 0 is also
    // what the comparison keeps against a base that is no number. The years
    // set to 0 there are those that held a value before and those of column
    // 1 written above (every other year is 0 already).
    for (int y = span_first; y <= span_last; ++y) {
        const double oasdi = total[y];
        const double with_hi = oasdi + worker.earn_hi[y];
        hi[y] = with_hi;
        total_limited[y] = std::min(oasdi, parms.wage_base[y]);
        hi_limited[y] = std::min(with_hi, parms.wage_base_hi[y]);
    }
    for (earnings_series* column : {&total, &total_limited, &hi, &hi_limited}) clear_outside_span(*column, held, span);
    clear_outside_span(total, {reached_first, reached_last}, span);
}

void limit_column(piadata& results, int target, int source, const year_series<double, 1937>& maximum) {
    // Every year of the series: its elements are taken in order.
    auto& limited = results.earn[target].values;
    const auto& earnings = results.earn[source].values;
    for (std::size_t k = 0; k < earnings_series::size; ++k) limited[k] = std::min(earnings[k], maximum.values[k]);
}

void case_span(const workerdata& worker, piadata& results) {
    results.span_first_year = worker.first_year;
    results.span_last_year = worker.last_year;
}

float totalization_earnings(const workerdata& worker, const piaparms& parms, piadata& results) {
    const int B = results.dob_adj.year;
    const int E = results.elig_yr;
    case_span(worker, results);
    extend_totalization_span(B, E, results);
    const float sum = totalization_ratios(worker, parms, results);
    results.tot_avg_ratio = 0.0f;
    // The sum is a single-precision amount and the average is worked in
    // single precision too, halves taken away from zero.
    if (results.qc_total > 0) {
        const float scaled = sum * 400000.0f / static_cast<float>(results.qc_total);
        results.tot_avg_ratio = static_cast<float>(nearest_whole(scaled) / 100000.0);
    }

    const int death_year = worker.benefit_kind == kind_survivor ? worker.death_date.year : 0;
    const int limit_year = death_year == E ? E + 1 : E;
    earnings_series& tot = results.earn[earn_col_tot];
    tot.fill(0.0);
    for (int y = first_in_series(results.span_first_year); y <= last_in_series(results.span_last_year); ++y) {
        const bool between_22_and_eligibility = y > B + 21 && y < limit_year;
        if (between_22_and_eligibility || worker.qc_year[y] > 0) tot[y] = results.tot_avg_ratio * parms.awi[y];
        // The year before death counts only for the quarters up to the death.
        if (death_year > 0 && y == death_year - 1) tot[y] = tot[y] * ((worker.death_date.month + 2) / 3) / 4.0;
        tot[y] = round_to_places(tot[y], 100.0);
    }
    return results.tot_avg_ratio;
}

}  // namespace calcorin
