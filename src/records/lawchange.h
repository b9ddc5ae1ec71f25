#pragma once
// The law-change record: the thirty proposed changes from present law, their
// indicators, years and amounts. One record for the whole run; all fields are
// 0 when the program starts and the law-change file fills those of the
// changes in force.
#include <array>
#include <initializer_list>
#include <string_view>

#include "base/year_series.h"
#include "base/checked_table.h"

namespace calcorin {

// The thirty proposed changes from present law, by the number the law-change
// file, the indicators JIND and the first and last years JSTART use.
enum law_change_number : int {
    change_pre_1977_law = 1,           // pre-1977 law benefits
    change_bp_fraction_of_wage = 2,    // bend points increasing at fraction of wage rate
    change_bp_cpi = 3,                 // bend points increasing at CPI rate
    change_cpi_indexing = 4,           // earnings indexed to CPI rate
    change_new_formula = 5,            // new benefit formula
    change_bp_specified_rates = 6,     // for bend points increasing at specified rates
    change_bp_wage_minus_constant = 7, // bend points increasing at wage rate minus a constant
    change_age_65_computation_point = 8, // age 65 computation point
    change_declining_percents = 9,     // declining benefit formula percents
    change_no_increase_in_elig_year = 10, // no benefit increase in year of eligibility
    change_no_reindexed_widow = 11,    // no re-indexed widow guarantee
    change_new_windfall = 12,          // new windfall elimination provision
    change_new_special_minimum = 13,   // new special minimum (years, amount, and/or percent of base)
    change_no_old_start = 14,          // no Old-Start
    change_di_dropout = 15,            // 5-year DI dropout
    change_tg_earnings_after_62 = 16,  // use earnings after age 62 for transitional guarantee
    change_tg_average_old_law = 17,    // use average of old-law and aime for transitional guar
    change_tg_average_type_16 = 18,    // use average of type-16 and aime for transitional guar
    change_quarn_notch = 19,           // Quarn notch proposal (using special weighting)
    change_zelvic_notch_1 = 20,        // Original Zelvic notch proposal (H.R. 1917 in 99th Congress)
    change_zelvic_notch_2 = 21,        // Second Zelvic notch proposal (H.R. 1917 in 100th Congress)
    change_ombrel_1 = 22,              // Original Ombrel proposal (3% to retirement)
    change_no_pia_table = 23,          // no PIA table method
    change_no_transitional = 24,       // no transitional guarantee
    change_zelvic_notch_3 = 25,        // Third Zelvic notch proposal (H.R. 917 in 101st Congress)
    change_ombrel_2_zelvic_4 = 26,     // 2nd Ombrel/4th Zelvic proposal (Reduced PIA table blend)
    change_retirement_age_65 = 27,     // eliminate increase in retirement age to 67
    change_childcare_dropin = 28,      // child-care drop-in years
    change_retroactive_indexing = 29,  // retroactive wage indexing
    change_korvel = 30,                // Korvel cpi-holdback proposal (5 years earnings)
};

inline constexpr int law_change_count = 30;

struct lawchange {
    // Indicator of change i (1..30): 0 not in force, 1 in force, or for a
    // change with sub-types the sub-type number (1..8).
    year_series<int, 1, law_change_count> JIND;
    int jind_total = 0;  // sum of JIND(1..30)

    // JSTART(1, i): first year of change i; JSTART(2, i): last year, for the
    // changes that have one. Calendar years.
    checked_table<int, 1, 2, 1, law_change_count> JSTART;

    int alt_bp_count = 0;  // bend points of the alternative formula (2 or 3)
    // alt_pct(k, year): formula percentages, k = 1 .. alt_bp_count+1.
    checked_table<float, 1, 4, 1937, last_handled_year> alt_pct;
    // alt_bp(k, year): bend points in k = 2 .. alt_bp_count+1 (k = 1 stays 0).
    checked_table<int, 1, 4, 1937, last_handled_year> alt_bp;

    float bp_wage_fraction = 0.0f;              // change 2: fraction of the wage-rate increase
    year_series<float, 1951> bp_increase;       // change 6: bend-point increase, percent
    float lc_constant_pct = 0.0f;               // changes 7 and 9: shared percentage
    float spmin_amount = 0.0f;                  // change 13: dollars per year of coverage (Jan 1979)
    int spmin_max_years = 0;                    // change 13: maximum years of coverage
    float spmin_pct_base = 0.0f;                // change 13: percent of the old-law maximum
    float korvel_earn_amount = 0.0f;            // change 30: earnings that make a year count
    float korvel_min_pia = 0.0f;                // change 30: PIA from which increases are held back

    // Computed during a computation and kept with the record.
    float notch_reduction_pct = 0.0f;  // changes 21, 22, 25
    int korvel_years = 0;              // change 30
    float blend_factor = 0.0f;         // notch blends
    int elig_yr_65 = 0;                // eligibility year index under change 8

    // Compiled-in tables.
    // quarn_factor(year) for eligibility in 1979 to 1983 (change 19).
    year_series<float, 1979, 1983> quarn_factor{{0.40f, 0.65f, 0.70f, 0.75f, 0.90f}};
    // notch_age_table(row, k), k = 1 (eligibility 1979 or earlier) .. 10
    // (1988 or later) (change 26).
    checked_table<float, 1, 2, 1, 10> notch_age_table{{0.72f, 0.76f, 0.80f, 0.84f, 0.88f, 0.92f,
                                                        0.96f, 1.00f, 1.04f, 1.08f,
                                                        0.75f, 0.78f, 0.81f, 0.84f, 0.90f, 0.95f,
                                                        1.00f, 1.05f, 1.10f, 1.10f}};
    // cpi_incr_hist(year), percent: increases for 1951 to 1978 used when
    // change 29 carries the benefit increases back before 1979.
    year_series<float, 1951, 1978> cpi_incr_hist{{0.0f, 0.0f, 0.8f, 1.2f, 0.0f, 0.0f, 3.1f,
                                                  3.5f, 0.8f, 1.4f, 1.7f, 0.8f, 1.3f, 1.5f,
                                                  1.1f, 2.3f, 3.0f, 3.6f, 5.0f, 6.0f, 5.0f,
                                                  3.6f, 4.1f, 9.8f, 11.1f, 6.4f, 5.9f, 6.5f}};
};

// The fifty-one label texts, 65 characters each when shown: the thirty change
// labels (elements 0..29 for changes 1..30), then the eight child-care, seven
// special-minimum, two guarantee-period, two windfall and two declining-excess
// sub-type labels.
inline constexpr int law_change_label_count = 51;
inline constexpr int child_care_labels_at = 30;
inline constexpr int special_minimum_labels_at = 38;
inline constexpr int guarantee_period_labels_at = 45;
inline constexpr int windfall_labels_at = 47;
inline constexpr int declining_excess_labels_at = 49;

inline constexpr std::array<std::string_view, law_change_label_count> law_change_labels{
    "pre-1977 law benefits",
    "bend points increasing at fraction of wage rate",
    "bend points increasing at CPI rate",
    "earnings indexed to CPI rate",
    "new benefit formula",
    "for bend points increasing at specified rates",
    "bend points increasing at wage rate minus a constant",
    "age 65 computation point",
    "declining benefit formula percents",
    "no benefit increase in year of eligibility",
    "no re-indexed widow guarantee",
    "new windfall elimination provision",
    "new special minimum (years, amount, and/or percent of base)",
    "no Old-Start",
    "5-year DI dropout",
    "use earnings after age 62 for transitional guarantee",
    "use average of old-law and aime for transitional guar",
    "use average of type-16 and aime for transitional guar",
    "Quarn notch proposal (using special weighting)",
    "Original Zelvic notch proposal (H.R. 1917 in 99th Congress)",
    "Second Zelvic notch proposal (H.R. 1917 in 100th Congress)",
    "Original Ombrel proposal (3% to retirement)",
    "no PIA table method",
    "no transitional guarantee",
    "Third Zelvic notch proposal (H.R. 917 in 101st Congress)",
    "2nd Ombrel/4th Zelvic proposal (Reduced PIA table blend)",
    "eliminate increase in retirement age to 67",
    "child-care drop-in years",
    "retroactive wage indexing",
    "Korvel cpi-holdback proposal (5 years earnings)",
    // child-care (change 28)
    "One year ages 18-50 limited to maximum indexed wages",
    "Five years ages 18-50 limited to maximum indexed wages",
    "One year ages 18-50 limited to av wage for indexing year",
    "Five years ages 18-50 limited to av wage for indexing year",
    "One year ages 25-50 limited to av wage for indexing year",
    "Five years ages 25-50 limited to av wage for indexing year",
    "One year ages 25-50 limited to maximum indexed wages",
    "Five years ages 25-50 limited to maximum indexed wages",
    // special minimum (change 13)
    "Change dollar amount",
    "Change maximum years of coverage",
    "Change dollar amount and maximum years of coverage",
    "Change percent of base",
    "Change dollar amount and percent of base",
    "Change maximum years and percent of base",
    "Change dollar amount, maximum years, and percent of base",
    // guarantee period (changes 16, 17, 18, 21)
    "5-year guarantee period",
    "10-year guarantee period",
    // windfall (change 12)
    "Eliminate windfall elimination provision",
    "Modify windfall elimination provision (Apr 1987 proposal)",
    // declining excess (change 26)
    "2nd Ombrel proposal(PIA table excess less fixed age/yob red.)",
    "4th Zelvic proposal (PIA table excess less ad-hoc yob red.)",
};

// Sum of JIND(1..30).
inline int sum_of_indicators(const lawchange& law) {
    int total = 0;
    for (int i = 1; i <= law_change_count; ++i) total += law.JIND[i];
    return total;
}

// Whether change `change` is in force: its indicator is 1 or more.
inline bool in_force(const lawchange& law, law_change_number change) { return law.JIND[change] >= 1; }
// Whether change `change` is in force and `year` is at or after its first
// year JSTART(1, change).
inline bool in_force(const lawchange& law, law_change_number change, int year) {
    return in_force(law, change) && year >= law.JSTART(1, change);
}
// Whether any of `changes` is in force.
inline bool any_in_force(const lawchange& law, std::initializer_list<law_change_number> changes) {
    for (const law_change_number change : changes)
        if (in_force(law, change)) return true;
    return false;
}

}  // namespace calcorin
