#include "compute/computation_years.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <span>

#include "compute/insured_status.h"
#include "rules/dime_rounding.h"
#include "compute/law_change_hooks.h"

namespace calcorin {

namespace {

// Earnings before 1951 enter only the old methods and the quarters of coverage.
constexpr int first_indexed_earnings_year = 1951;

// The year of death for a survivor case, the year of entitlement otherwise:
// the year at which the closing rules test whether the case reaches 1961.
int closing_test_year(const workerdata& worker) {
    return worker.benefit_kind == kind_survivor ? worker.death_date.year : worker.entitle_date.year;
}

// The year that closes the elapsed years for eligibility year `elig`: 1960
// for a worker eligible before 1961 whose case reaches past 1960 (and who had
// no disability), otherwise the year before eligibility.
int closing_year(const workerdata& worker, int elig) {
    if (worker.disab_code == 0 && elig < 1961 && closing_test_year(worker) > 1960) return 1960;
    return elig - 1;
}

// The month and year from which the dropout rules are read: the onset of a
// prior disability, else the death (survivor case) or the entitlement.
month_year dropout_reference_date(const workerdata& worker) {
    if (worker.disab_code == 1) return worker.onset_date.month_and_year();
    if (worker.benefit_kind == kind_survivor) return worker.death_date;
    return worker.entitle_date;
}

// The 1980 amendments limited the dropout years of disabled workers entitled
// from July 1980 to one for each five elapsed years.
bool disability_dropout_applies(const workerdata& worker) {
    const month_year july_1980{7, 1980};
    return (worker.disab_code == 1 && worker.prior_entitle_date >= july_1980 &&
            worker.benefit_kind == kind_old_age) ||
           (worker.entitle_date >= july_1980 && worker.benefit_kind == kind_disability);
}

}  // namespace

int last_year_used(const workerdata& worker, piadata& results) {
    periods_of_disability(worker, results);
    if (worker.benefit_kind == kind_survivor) return worker.death_date.year;
    return worker.benefit_date.year - 1;
}

int first_year_used(int first_year) {
    return std::max(first_year, first_indexed_earnings_year);
}

void elapsed_years_count(const workerdata& worker, const lawchange& law, const piadata& results,
                         int from_1937, int& elapsed_years, int& disability_years) {
    const int start = std::max(from_1937 ? 1936 : 1950, results.dob_adj.year + 21);
    const bool age_65_point = in_force(law, change_age_65_computation_point, results.elig_yr_old);
    const int close =
        closing_year(worker, age_65_point ? elig_year_age65(worker, law, results) : results.elig_yr);
    const int most = age_65_point ? 43 : 40;

    int elapsed = std::min(close - start, most);
    disability_years = 0;
    if (worker.disab_code != 0 && worker.onset_date.year <= close)
        disability_years = std::max(close - std::max(start + 1, worker.onset_date.year) + 1, 0);
    elapsed -= disability_years;
    elapsed_years = std::max(elapsed, 2);
}

int dropout_years_allowed(const workerdata& worker, const lawchange& law, const piadata& results,
                          int elapsed_years) {
    int dropout = dropout_reference_date(worker) > month_year{8, 1954} ? 5 : 0;
    if (disability_dropout_applies(worker) && elapsed_years / 5 < 5) dropout = elapsed_years / 5;
    if (in_force(law, change_di_dropout) && results.elig_yr >= law.JSTART(1, change_di_dropout) - 2 &&
        worker.entitle_date.year >= law.JSTART(1, change_di_dropout))
        dropout = 5;
    return dropout;
}

void computation_years(const workerdata& worker, const lawchange& law, const piadata& results,
                       int flag, int& n_comp, int& dropout_years, int elapsed_years) {
    if (flag == 0 && worker.benefit_kind == kind_old_age && worker.entitle_date.year < 1958) {
        // Old-age entitlement before 1958: the years after 1950 up to eligibility, less two.
        n_comp = std::max(results.elig_yr - 1953, 2);
    } else {
        n_comp = std::max(elapsed_years - dropout_years_allowed(worker, law, results, elapsed_years), 2);
    }
    dropout_years = elapsed_years - n_comp;
}

namespace {

// Indexes the earnings of the years first..last: up to the indexing year
// multiplied by the wage of the indexing year and divided by that of their
// own year (`index_wage`), rounded to the cent; later years as earned; the
// years inside the period of disability stay 0.
template <typename IndexWage>
void index_years(const workerdata& worker, const year_series<double, 1937>& earnings, int first, int last,
                 int indexing_year, IndexWage index_wage, piadata& results) {
    const double wage_of_indexing_year = index_wage(indexing_year);
    const std::span<float> indexed = results.earn_used[method_wage_indexed].years(first, last);
    for (int y = first; y <= last; ++y) {
        if (in_disability_period(worker, results, y)) continue;
        float& indexed_amount = indexed[static_cast<std::size_t>(y - first)];
        if (y <= indexing_year) {
            const double product = wage_of_indexing_year * earnings[y];
            results.ie_prod[y] = product;
            indexed_amount = round_to_cent(static_cast<float>(product / index_wage(y)));
        } else {
            indexed_amount = static_cast<float>(earnings[y]);
        }
    }
}

// The same under change 4, which indexes by its own series; a year the
// series leaves empty (its index is not built for it) is indexed by the
// average wage as under present law, never divided by 0. The series is the
// average wage itself up to three years before the change's first year, so
// a worker indexed to such a year is indexed as under present law. Kept
// out of line, so that indexing under present law sets up no series.
[[gnu::noinline]] void index_years_by_cpi_series(const workerdata& worker, const piaparms& parms,
                                                 const lawchange& law,
                                                 const year_series<double, 1937>& earnings, int first,
                                                 int last, int indexing_year, piadata& results) {
    year_series<float, 1937> cpi_index;
    cpi_index_build(parms, law, cpi_index);
    const bool cpi_series_usable = indexing_year >= law.JSTART(1, change_cpi_indexing) - 2 &&
                                   cpi_index.get_or(indexing_year, 0.0f) > 0.0f;
    auto index_wage = [&](int year) -> double {
        if (cpi_series_usable && cpi_index[year] > 0.0f) return cpi_index[year];
        return parms.awi[year];
    };
    index_years(worker, earnings, first, last, indexing_year, index_wage, results);
}

}  // namespace

void index_earnings(const workerdata& worker, const piaparms& parms, const lawchange& law,
                    piadata& results) {
    const auto& earnings = results.earn[worker.totalization ? earn_col_tot_limited : earn_col_total_limited];
    const int indexing_year = results.index_yr - 2;
    const int first = std::max(results.first_yr, earnings.first_year);
    const int last = std::min(results.last_yr, earnings.last_year);
    if (in_force(law, change_cpi_indexing)) {
        index_years_by_cpi_series(worker, parms, law, earnings, first, last, indexing_year, results);
        return;
    }
    index_years(worker, earnings, first, last, indexing_year, [&](int year) -> double { return parms.awi[year]; },
                results);
}

namespace {

using work_values = std::array<double, year_series<float, 1937>::size>;
using work_years = std::array<int, year_series<float, 1937>::size>;

// The work list of the exchange passes: by position, the amounts of the
// years from `first` on in the order of the years, and the year now at each
// position. Only the passes that move amounts need it; the other ways of
// selecting read the amounts of the years where they stand.
void fill_work_list(std::span<const float> amounts, int first, work_values& value, work_years& year_at) {
    const int count = static_cast<int>(amounts.size());
    for (int i = 0; i < count; ++i) {
        value[i] = amounts[i];
        year_at[i] = first + i;
    }
}

// Exchange sort, rising, of the first `places` places of the work list of
// `count` values: each pass puts the lowest value left in its place; equal
// values are never exchanged, so on a tie for the last selected place the
// order of the years decides.
void exchange_passes(work_values& value, work_years& year_at, int count, int places) {
    for (int i = 0; i < places && i < count - 1; ++i)
        for (int j = i + 1; j < count; ++j)
            if (value[i] > value[j]) {
                std::swap(value[i], value[j]);
                std::swap(year_at[i], year_at[j]);
            }
}

// Flags the years the exchange passes over the amounts of the years from
// `first` on leave in the n highest places (`flag_of_year`, by position
// from `first`, all 0 as cleared), without making the passes where the
// values alone decide. `lowest` holds, in rising order, at least the
// `below` lowest values (the ones left out) and the one after them.
//
// A value above the highest one left out (the threshold) is always
// selected, one below it never. Equal values at the threshold are a tie:
// when every one of them is left out the values decide alone. When no value
// lies below the threshold, each pass takes the earliest year of the
// threshold value (the years of the lowest value keep their order, only
// higher values are moved past them), so the earliest years of the tie are
// left out. Otherwise the passes over the lower values have reordered the
// tie and are made as they stand.
void flag_highest_places(std::span<const float> amounts, int first, const work_values& lowest, int below,
                         std::span<int> flag_of_year) {
    const int count = static_cast<int>(amounts.size());
    if (below == 0) {
        for (int i = 0; i < count; ++i) flag_of_year[i] = 1;
        return;
    }
    const double threshold = lowest[below - 1];
    const int lower = static_cast<int>(std::lower_bound(lowest.begin(), lowest.begin() + below, threshold) - lowest.begin());
    const bool every_tie_left_out = below == count || lowest[below] > threshold;
    // Every year of the span gets its flag, 1 or 0, worked without a jump
    // on amounts in no foreseeable order.
    if (every_tie_left_out) {
        // The threshold is one of the amounts, held exactly in single
        // precision: compared there, four or eight years go at a time.
        const float threshold_amount = static_cast<float>(threshold);
        for (int i = 0; i < count; ++i) flag_of_year[i] = amounts[i] > threshold_amount;
        return;
    }
    if (lower == 0) {
        int tied_left_out = below;
        for (int i = 0; i < count; ++i) {
            const double value = amounts[i];
            const bool tie = value == threshold;
            const bool selected = (value > threshold) | (tie & (tied_left_out <= 0));
            tied_left_out -= tie;
            flag_of_year[i] = selected;
        }
        return;
    }
    work_values value;
    work_years year_at;
    fill_work_list(amounts, first, value, year_at);
    exchange_passes(value, year_at, count, below);
    for (int i = below; i < count; ++i) flag_of_year[year_at[i] - first] = 1;
}

// Up to this many values are put in rising order by insertion; more (the
// old-start span reaches back to 1937) by the library's sort.
constexpr int insertion_sort_span = 64;

// The `k` lowest of the amounts in rising order, into `lowest`; no amount
// here is a NaN. Values that compare equal are the same amount, or 0 and
// -0, which add alike to a total begun at 0: every rising order gives the
// same total and the same threshold of the selection.
void lowest_in_rising_order(std::span<const float> amounts, int k, work_values& lowest) {
    const int count = static_cast<int>(amounts.size());
    if (k > insertion_sort_span) {
        std::copy(amounts.begin(), amounts.end(), lowest.begin());
        std::sort(lowest.begin(), lowest.begin() + count);
        return;
    }
    int held = 0;
    for (int i = 0; i < count; ++i) {
        const double v = amounts[i];
        if (held == k) {
            // The list is full: a value below its highest takes that one's place.
            if (!(v < lowest[k - 1])) continue;
            --held;
        }
        int j = held;
        for (; j > 0 && lowest[j - 1] > v; --j) lowest[j] = lowest[j - 1];
        lowest[j] = v;
        ++held;
    }
}

// The power of two of the leading digit of a positive amount held in full
// (not subnormal) double precision: the amount with its fraction digits cleared.
double leading_power_of_two(double amount) {
    constexpr std::uint64_t exponent_bits = 0x7ff0000000000000;
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(amount) & exponent_bits);
}

// What one pass over the amounts of the span tells the choice of the way
// of selecting: whether every amount is a number, and whether every one is
// finite; the smallest magnitude above 0 and the largest.
struct amounts_at_a_glance {
    bool all_numbers = true;
    bool all_finite = true;
    double smallest = std::numeric_limits<double>::infinity();  // none above 0
    double largest = 0.0;
};

// The magnitudes are compared as the bits of a single-precision amount
// without its sign: these rise with the magnitude, from 0 through the
// finite amounts to the infinity and above it the NaNs, so one pass of
// whole-number comparisons, without a jump, finds them all.
amounts_at_a_glance glance_over(std::span<const float> amounts) {
    constexpr std::int32_t magnitude_bits = 0x7fffffff;
    constexpr std::int32_t infinity_bits = 0x7f800000;
    std::int32_t largest = 0;
    // The smallest magnitude above 0, less one place: a 0 less one place
    // wraps round to the top, which no magnitude above 0 reaches.
    std::int32_t smallest_less_one = magnitude_bits;
    for (const float amount : amounts) {
        const std::int32_t magnitude = std::bit_cast<std::int32_t>(amount) & magnitude_bits;
        largest = std::max(largest, magnitude);
        smallest_less_one = std::min(smallest_less_one, (magnitude - 1) & magnitude_bits);
    }
    amounts_at_a_glance seen;
    seen.all_numbers = largest <= infinity_bits;
    seen.all_finite = largest < infinity_bits;
    if (!seen.all_finite) return seen;
    seen.largest = std::bit_cast<float>(largest);
    if (smallest_less_one != magnitude_bits) seen.smallest = std::bit_cast<float>(smallest_less_one + 1);
    return seen;
}

// Whether the `count` amounts seen give the same total added in any order:
// every value (a single-precision amount) is a whole multiple of the last
// place of the smallest one above 0, 2^-23 of its leading power of two, and
// the count times the largest stays within 2^53 such places, so that every
// partial sum is held exactly. (Saying no where it is so only costs the
// ordering.)
bool sums_exactly_in_any_order(const amounts_at_a_glance& seen, int count) {
    constexpr double places_held_over_single = 0x1p30;  // 2^53 / 2^23
    if (!seen.all_finite) return false;
    if (seen.largest == 0.0) return true;
    if (!(seen.smallest >= std::numeric_limits<double>::min())) return false;
    return static_cast<double>(count) * seen.largest <= places_held_over_single * leading_power_of_two(seen.smallest);
}

// The total of the flagged years (flag 1 or 0) of amounts that add up to
// the same total in any order (sums_exactly_in_any_order): four partial
// totals, each year added to the one of its place modulo 4, so that an
// addition waits on the one four years before it instead of on every year
// before it. Every partial total and their sum is held exactly, so the
// total is the one added year by year from 0.
double flagged_total_in_any_order(std::span<const float> amounts, std::span<const int> flag_of_year) {
    const std::size_t count = amounts.size();
    std::array<double, 4> partial{};
    std::size_t i = 0;
    for (; i + partial.size() <= count; i += partial.size())
        for (std::size_t k = 0; k < partial.size(); ++k)
            partial[k] += static_cast<double>(amounts[i + k]) * flag_of_year[i + k];
    for (; i < count; ++i) partial[0] += static_cast<double>(amounts[i]) * flag_of_year[i];
    return (partial[0] + partial[1]) + (partial[2] + partial[3]);
}

}  // namespace

void select_high_years(int method, const workerdata& worker, const piaparms& parms, const lawchange& law,
                       piadata& results, int first, int last, int n, int last_again, int elig) {
    using series = year_series<float, 1937>;
    const int m = method;
    auto& used = results.earn_used[m];
    // Read through a view that only reads, so the years read are not kept
    // as years written.
    const auto& earnings = results.earn_used[m];
    auto& flags = results.high_n_flag[m];
    first = std::max(first, series::first_year);
    last = std::min(last, series::last_year);
    const int count = std::max(last - first + 1, 0);
    // The amounts of the years first..last in the order of the years.
    const std::span<const float> amounts = earnings.years(first, last);
    flags.clear();

    const bool reweighted = elig >= 1979 && (m == method_old_start || m == method_new_start) &&
                            (in_force(law, change_quarn_notch) || in_force(law, change_zelvic_notch_1) ||
                             in_force(law, change_ombrel_1) || in_force(law, change_ombrel_2_zelvic_4));
    const int below = std::max(count - n, 0);
    const amounts_at_a_glance seen = glance_over(amounts);
    const bool any_order = !reweighted && count > 1 && seen.all_numbers && sums_exactly_in_any_order(seen, count);
    double total = 0.0;
    // A span of one year (or none) is neither sorted nor reweighted.
    if (count > 1 && reweighted) {
        work_values value;
        work_years year_at;
        fill_work_list(amounts, first, value, year_at);
        exchange_passes(value, year_at, count, count - 1);
        special_weighting(law, results, m, std::span<double>(value.data(), count),
                          std::span<int>(year_at.data(), count), last_again);
        for (int i = below; i < count; ++i) {
            total += value[i];
            flags[year_at[i]] = 1;
        }
    } else if (any_order && below == 0) {
        // Every year is selected, and their total is the same in any order.
        const std::span<int> flag_of_year = flags.years(first, last);
        std::fill(flag_of_year.begin(), flag_of_year.end(), 1);
        total = flagged_total_in_any_order(amounts, flag_of_year);
    } else if (any_order) {
        // Only the years left out and the one above them need their order;
        // the n highest then add up to the same total in the order of the
        // years.
        work_values lowest;
        lowest_in_rising_order(amounts, std::min(below + 1, count), lowest);
        const std::span<int> flag_of_year = flags.years(first, last);
        flag_highest_places(amounts, first, lowest, below, flag_of_year);
        // A year left out adds 0 (its flag is 0), without a jump.
        total = flagged_total_in_any_order(amounts, flag_of_year);
    } else if (count > 1 && seen.all_numbers) {
        // The total of the n highest in rising order of value (equal values
        // are the same amount, so the order of the years does not enter it).
        work_values rising;
        lowest_in_rising_order(amounts, count, rising);
        for (int i = below; i < count; ++i) total += rising[i];
        flag_highest_places(amounts, first, rising, below, flags.years(first, last));
    } else {
        work_values value;
        work_years year_at;
        fill_work_list(amounts, first, value, year_at);
        exchange_passes(value, year_at, count, below);
        std::sort(value.begin() + below, value.begin() + count);
        for (int i = below; i < count; ++i) {
            total += value[i];
            flags[year_at[i]] = 1;
        }
    }
    used[0] = static_cast<float>(total);
    results.ame_meth[m] = n > 0 ? static_cast<int>(total / (n * 12)) : 0;

    if (count > 1 && m == method_wage_indexed && in_force(law, change_childcare_dropin) && elig > 1991)
        childcare_dropin(worker, parms, law, results, first, last, n, last_again, elig, law.JIND[change_childcare_dropin]);
}

}  // namespace calcorin
