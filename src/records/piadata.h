#pragma once
// The computed-results record of one calculation. Every calculation
// overwrites it; the screen summary and the reports read it.
//
// Amounts are dollars in 64-bit reals unless a field says float: the float
// fields are held in single precision and that precision is part of the
// results. Years are calendar years everywhere.
//
// "By method" means an array indexed by the method number m = 1..8 (slot 0
// unused). Lists that the law numbers 1..n (percentages, bend points,
// brackets, the statement estimates) are indexed 1..n with slot 0 unused.
// Per-year series are indexed by the calendar year itself (year_series).
#include <array>
#include <compare>
#include <cstddef>
#include <span>

#include "base/dates.h"
#include "base/year_series.h"

namespace calcorin {

// Method numbers.
enum method_numbers {
    method_old_start = 1,       // "Old-Start Calculation"
    method_new_start = 2,       // "New-Start Calculation (pre-1977 Act)" (PIA table)
    method_wage_indexed = 3,    // "Wage-Indexed Formula (1977 Act)"
    method_transitional = 4,    // "Transitional Guarantee (1977 Act)"
    method_special_min = 5,     // "Special Minimum"
    method_reindexed_widow = 6, // "Re-indexed Widow (1983 Act)"
    method_frozen_min = 7,      // "Frozen Minimum (1977 Act)"
    method_law_change = 8,      // "Change in law"
};
inline constexpr int method_count = 8;

// Number of estimates of the personal earnings and benefit statement.
inline constexpr int statement_estimate_count = 5;

// One amount per method, indexed 1..8.
template <typename T>
using by_method = std::array<T, method_count + 1>;

// An age in whole years and months (months 0..11).
struct age_years_months {
    int years = 0;
    int months = 0;

    int in_months() const { return years * 12 + months; }
    bool operator==(const age_years_months&) const = default;
    std::strong_ordering operator<=>(const age_years_months& o) const {
        return in_months() <=> o.in_months();
    }
};

// A (quarter, year) pair, quarter 1..4.
struct quarter_year {
    int quarter = 0;
    int year = 0;
    bool operator==(const quarter_year&) const = default;
};

// The period tested for disability insured status.
struct quarter_span {
    quarter_year start;
    quarter_year end;
    bool operator==(const quarter_span&) const = default;
};

// Per-year values of one method: element [0] is the total of the selected
// years, elements [1937..2075] are the calendar years. Any other index is
// refused like every year_series access.
//
// A method reaches only the years of its own span, so the series keeps the
// years reached for writing since it was last cleared; clearing sets those
// back to 0 (every other year is 0 already) instead of all 139 years, and
// a series no year of which was reached has only its total to clear.
template <typename T>
class years_with_total {
    using series = year_series<T, 1937>;

public:
    T& operator[](int y) {
        if (y == 0) return total_;
        T& value = year_[y];
        reached_first_ = y < reached_first_ ? y : reached_first_;
        reached_last_ = y > reached_last_ ? y : reached_last_;
        return value;
    }
    const T& operator[](int y) const { return y == 0 ? total_ : year_[y]; }
    // The calendar years `from` through `to`, one after the other, for a
    // routine that works along them; every one of them is kept as reached.
    // Both ends are checked like any year; from after to gives no years.
    std::span<T> years(int from, int to) {
        if (from > to) return {};
        T& start = year_[from];
        static_cast<void>(year_[to]);
        reached_first_ = from < reached_first_ ? from : reached_first_;
        reached_last_ = to > reached_last_ ? to : reached_last_;
        return {&start, static_cast<std::size_t>(to - from + 1)};
    }
    std::span<const T> years(int from, int to) const {
        if (from > to) return {};
        const T& start = year_[from];
        static_cast<void>(year_[to]);
        return {&start, static_cast<std::size_t>(to - from + 1)};
    }
    void clear() {
        total_ = T{};
        if (reached_first_ > reached_last_) return;
        year_.fill_years(reached_first_, reached_last_, T{});
        reached_first_ = series::last_year + 1;
        reached_last_ = series::first_year - 1;
    }
    // The values alone: which years were reached is bookkeeping.
    bool operator==(const years_with_total& o) const { return total_ == o.total_ && year_ == o.year_; }

private:
    T total_{};
    series year_;
    int reached_first_ = series::last_year + 1;
    int reached_last_ = series::first_year - 1;
};

// Columns of the earnings matrix earn[column][year].
enum earnings_columns {
    earn_col_total = 1,         // total OASDI earnings of the year
    earn_col_tot = 2,           // totalization earnings
    earn_col_total_limited = 3, // column 1 limited to the contribution and benefit base
    earn_col_tot_limited = 4,   // column 2 limited to the base
    earn_col_hi = 5,            // HI earnings: column 1 plus the HI-only earnings
    earn_col_hi_limited = 6,    // column 5 limited to the HI base
};
inline constexpr int earn_column_count = 6;

// Kinds of contribution in tax_year[k][year] and of the totals tax_total[k].
enum tax_kinds { tax_oasi = 1, tax_di = 2, tax_oasdi = 3, tax_hi = 4, tax_oasdhi = 5 };

struct piadata {
    // --- Choice of the PIA, family maximum and monthly benefit ---
    double pia = 0.0;           // the Primary Insurance Amount: the highest pia_meth
    double mfb = 0.0;           // Maximum Family Benefit of the method that gives pia
    int ihigh = 0;              // method giving pia (while a method runs: its number)
    double pia_support = 0.0;   // support PIA (special minimum with a delayed increment)
    int ihigh_support = 0;      // method of the support PIA
    float ben_factor = 1.0f;    // reduction factor (<1), delayed increment factor (>1), or 1
    int months_rf = 0;          // months of reduction or increment
    double ben_before_round = 0.0;  // monthly benefit before the final rounding
    double ben_after_round = 0.0;   // monthly benefit after the final rounding
    int mba_basis = 0;          // 0 ordinary, 1 special minimum PIA, 2 support PIA
    int ame = 0;                // AIME or AME of ihigh

    // --- Results by method (index 1..8) ---
    by_method<int> meth_flag{};           // 0 not computed, 1 computed, 2 gives pia, 3 gives pia_support
    by_method<double> pia_meth{};         // PIA at the date of benefit
    by_method<double> mfb_meth{};         // MFB at the date of benefit
    by_method<double> pia_elig_meth{};    // PIA at eligibility
    by_method<double> mfb_elig_meth{};    // MFB at eligibility
    by_method<double> pia_prewep_meth{};  // PIA before the windfall elimination provision
    by_method<double> pia_theo_meth{};    // totalization: PIA at the benefit date before pro-rating
    by_method<double> pia_theo_elig_meth{};  // totalization: PIA at eligibility before pro-rating
    by_method<float> aime_theo_meth{};    // totalization: AIME before pro-rating
    by_method<double> pia_stmt_meth{};    // PIA grown under the statement wage assumption
    by_method<double> mfb_stmt_meth{};    // MFB grown under the statement wage assumption
    by_method<int> ame_meth{};            // AIME or AME in whole dollars
    by_method<int> incr_count_meth{};     // benefit increases stepped through
    int incr_count_since_1975 = 0;        // benefit increases from June 1975 to the date of benefit
    by_method<int> table_meth{};          // code of the applicable table (0 "1990" .. 10 "1977")
    by_method<float> dib_mfb_factor{};    // disability maximum limit used: 1.5, 0.85 or 1.0
    by_method<int> dib_mfb_code{};        // 1 150% of PIA, 2 85% of AIME, 3 the PIA itself

    // --- PIA and MFB formulas ---
    // aime_portion[k][m], mfb_portion[k][m]: bracket k = 1..4 of method m.
    std::array<by_method<float>, 5> aime_portion{};
    std::array<by_method<float>, 5> mfb_portion{};
    std::array<float, 5> pia_pct{};      // [1..3] 0.90, 0.32, 0.15; [4] alternative formula
    std::array<int, 5> pia_bp{};         // [1] 0, [2] [3] bend points, [4] third (alternative)
    std::array<float, 5> mfb_pct{};      // [1..4] 1.50, 2.72, 1.34, 1.75
    std::array<int, 5> mfb_bp{};         // [1] 0, [2..4] the three bend points
    std::array<float, 4> pia_pct_wep{};  // [1..3] percentages with the first one reduced
    int incr_month = 0;                  // month of the annual benefit increase (6 or 12)
    int catchup_row = 0;                 // row of the catch-up increase table, 1..10

    // --- Dates, ages and eligibility years ---
    month_day_year dob_adj;              // worker's date of birth less one day
    month_day_year widow_dob_adj;        // widow(er)'s date of birth less one day
    age_years_months nra;                // worker's normal retirement age
    month_year nra_date;                 // month in which the worker attains nra
    age_years_months era;                // worker's earliest retirement age
    age_years_months age_ent;            // worker's age at entitle_date
    age_years_months age_ben;            // worker's age at benefit_date
    age_years_months widow_age_ent;      // widow(er)'s age at entitle_date
    age_years_months widow_nra;          // widow(er)'s normal retirement age
    age_years_months widow_era;          // widow(er)'s earliest age
    int elig_yr = 0;                     // eligibility year (limited by a disability onset)
    int elig_yr_old = 0;                 // old-law eligibility year
    int index_yr = 0;                    // eligibility year for indexing
    int widow_elig_yr = 0;               // widow(er)'s eligibility year

    // --- Span of years the computation uses ---
    // The case's first_year..last_year, reaching in a totalization case back
    // to the year of attaining 22 and on to the eligibility year. The case
    // keeps the span the analyst gave, so that a second calculation and a
    // saved case start from it again.
    int span_first_year = 0;
    int span_last_year = 0;

    // --- Earnings matrix and contributions ---
    // earn[column][year], columns 1..6 (earnings_columns), years 1937..2075.
    std::array<year_series<double, 1937>, earn_column_count + 1> earn{};
    year_series<float, 1937> earn_low;   // low earnings pattern: 0.45 x average wage
    year_series<float, 1937> earn_high;  // high earnings pattern: 1.6 x average wage
    year_series<float, 1937> tot_ratio;  // totalization: ratio of the year's earnings to the average wage
    float tot_avg_ratio = 0.0f;          // totalization: average ratio per year of four quarters
    int earn_limited_flag = 0;           // 1 when a projected amount was capped
    // tax_year[k][year], k = 1 OASI, 2 DI, 3 OASDI.
    std::array<year_series<float, 1937>, 4> tax_year{};
    year_series<float, 1937> tax_hi_year;
    year_series<float, 1937> tax_oasdhi_year;
    std::array<float, 6> tax_total{};    // [1..5] OASI, DI, OASDI, HI, OASDHI
    float earn_total = 0.0f;             // total of earn_oasdi over the earnings span

    // --- Quarters of coverage, periods of disability, insured status ---
    float earn_1937_50 = 0.0f;           // total 1937-1950 earnings, at most 42000
    float earn_1937_50_tot = 0.0f;       // the same from the totalization column
    int qc_total = 0;
    int qc_pre51 = 0;
    int qc_post50 = 0;
    int qc_required = 0;                 // quarters needed to be fully insured
    int qc_13 = 0;                       // quarters in the 13 quarters ending with the quarter of death
    // dis_period[1], [2]: first and last excluded year of the first period of
    // disability; [3], [4]: the second period.
    std::array<int, 5> dis_period{};
    quarter_span dib_period;             // period tested for disability insured status
    int dib_quarters = 0;
    int dib_years = 0;
    int dib_qc = 0;
    int dib_required = 0;
    char ins_status = ' ';
    char ins_status_2 = ' ';
    char ins_status_dib = ' ';

    // --- Computation years, indexing and AIME ---
    int first_yr = 0;                    // first year used: the later of first_year and 1951
    int last_yr = 0;                     // last year of earnings used
    int elapsed_years = 0;
    int dropout_years = 0;
    int disability_years = 0;
    int n_comp = 0;                      // number of computation years
    // earn_used[m][year] and high_n_flag[m][year]: [m][0] holds the total of
    // the selected years.
    by_method<years_with_total<float>> earn_used{};
    by_method<years_with_total<int>> high_n_flag{};
    year_series<double, 1937> ie_prod;   // average wage of the indexing year x limited earnings

    // --- Special minimum, frozen minimum and windfall elimination ---
    int yoc = 0;                         // years of coverage for the special minimum
    int yoc_1937_50 = 0;                 // years of coverage credited for 1937-1950
    year_series<float, 1951> spmin_pct_year;  // fraction of the old-law base for a year of coverage
    int spmin_years_cap = 0;             // most years of coverage counted
    int spmin_years_over_10 = 0;         // counted years of coverage beyond 10
    float spmin_amount_year = 0.0f;      // dollars per counted year
    int yoc_wep = 0;                     // years of coverage for the windfall provision
    int wep_status = 0;                  // 0 not considered, -1 30+ years, 1 less half the pension, 2 reduced formula

    // --- Old-Start method (method 1): its values for the detailed report ---
    int os_method = 0;                   // applicable method 1..8 (the Act whose rules apply)
    int os_ame = 0;                      // average monthly wage over the selected years, whole dollars
    float os_pib = 0.0f;                 // primary insurance benefit before increment years
    int os_incr_years = 0;               // number of increment years
    float os_pib_incr = 0.0f;            // PIB after increment years (the 1939 Act amount)
    int os_row = 0;                      // row found in a conversion table
    std::array<float, 3> os_pct{};       // [1] [2] PIB formula percentages 0.40, 0.10
    std::array<int, 4> os_bp{};          // [1] 0, [2] 50, [3] 250: PIB formula bend points

    // --- New-Start method (the PIA tables of the pre-1977 law) ---
    float notch_reduction_pct = 0.0f;    // percentage reduction of the table PIA (notch changes)
    int korvel_years = 0;                // years counted for the holdback of change 30

    // --- Change in law (method 8) and the notch blends ---
    // Method 8 keeps the old-law PIA and MFB that entered its blend in
    // pia_elig_meth[8] and mfb_elig_meth[8]; the report shows them as the
    // old-law amounts beside the blended pia_meth[8] and mfb_meth[8].
    float blend_factor = 0.0f;           // factor of the last notch blend ("Blending factor")
    int elig_yr_65 = 0;                  // eligibility year under the age-65 computation point (change 8), 0 when not in force

    // --- Re-indexed widow guarantee (method 6) ---
    int widow_index_yr = 0;              // indexing year of the method (calendar year)
    int widow_catchup_row = 0;           // row of the catch-up table for the method, 1..10
    year_series<double, 1937> ie_prod_widow;  // average wage of the indexing base year x limited earnings
    std::array<int, 5> pia_bp_w{};       // [1] 0, [2] [3] bend points, [4] third (alternative)
    std::array<float, 5> pia_pct_w{};    // [1..3] formula percentages, [4] alternative

    // --- Statement estimates (index 1..5: age 70, normal retirement age,
    // planned retirement, survivor, disability) ---
    std::array<double, statement_estimate_count + 1> stmt_pia{};   // PIA rounded down to 5 dollars
    std::array<double, statement_estimate_count + 1> stmt_mfb{};   // MFB rounded down to 5 dollars
    std::array<double, statement_estimate_count + 1> stmt_ben{};   // benefit rounded down to 5 dollars
    std::array<int, statement_estimate_count + 1> stmt_qc_required{};  // quarters required
    int stmt_dib_required = 0;           // disability estimate: quarters required for disability insured status
    int stmt_dib_years = 0;              // disability estimate: years of the period tested
    age_years_months stmt_age_planned;   // planned retirement estimate: age at which its benefit starts
    age_years_months stmt_nra;           // normal retirement age estimate: the full retirement age shown

    bool operator==(const piadata&) const = default;
};

}  // namespace calcorin
