/*
 * Extends the historical series of a reference record through last_handled_year, working in place
 * on the piaparms it is given. The percentages come first: project_wage_increases fills awi_pct,
 * project_average_wages turns it into awi, and the quarter-of-coverage amounts and wage bases are
 * then scaled by awi. The bases also look at bi_pct, so project_benefit_increases has to run
 * before them. A status other than 0 arises only when a built-in set is asked for in a year it was
 * not made for, and that call has then written nothing.
 */
#include "reference/projections.h"

#include <cmath>

namespace calcorin {

namespace {

constexpr int status_bi_wrong_year = 61;
constexpr int status_awi_wrong_year = 62;

// An assumption entry above this is an average-wage level, not a percentage.
constexpr double awi_level_threshold = 12.0;

// Constants of the base rule.
constexpr double wage_base_1994 = 60600.0;
constexpr double old_law_base_1994 = 45000.0;
constexpr double other_base_1994 = 9999999.0;
constexpr int reference_awi_year = 1992;
constexpr double base_rounding_unit = 300.0;
constexpr float smallest_raising_increase = 0.1f;
constexpr float factor_adjustment = 0.02f;
constexpr float extra_growth_1992 = 1.0149249f;
constexpr float base_fuzz = 0.001f;
// From 1995 on a base follows the ratio of average wages to the 1992 level.
constexpr int first_ratio_year = 1995;

bool is_builtin(int set) { return set >= first_builtin_set && set <= last_builtin_set; }

// Nearest whole cent, halves up.
double round_to_cent(double amount) { return std::trunc(amount * 100.0 + 0.5) / 100.0; }

// Nearest multiple of $10, halves away from zero.
double round_to_ten(double amount) { return std::round(amount / 10.0) * 10.0; }

// Nearest multiple of $300, halves up.
double round_to_base_unit(double amount) {
    return std::trunc(amount / base_rounding_unit + 0.5) * base_rounding_unit;
}

// Yearly growth factor of a base for the years before the ratio rule; the
// 1990-1992 factors carry the adjustments of that period's law.
float base_factor(const piaparms& p, int t) {
    const auto& awi = p.awi;
    switch (t) {
        case 1990:
            return static_cast<float>(awi[t - 2] / awi[t - 3] + factor_adjustment);
        case 1991:
            // The denominator equals the numerator of the 1990 factor, awi[1988] + 0.02 *
            // awi[1987], and the 1992 denominator equals this numerator. Compounded over 1990 to
            // 1992 the adjustments cancel, apart from rounding, and leave 1.0149249 * awi[1990] /
            // awi[1987].
            return static_cast<float>((awi[t - 2] + factor_adjustment * awi[t - 3]) /
                                      (awi[t - 3] + factor_adjustment * awi[t - 4]));
        case 1992:
            return static_cast<float>(extra_growth_1992 * awi[t - 2] /
                                      (awi[t - 3] + factor_adjustment * awi[t - 4]));
        default:
            return 1.0f + p.awi_pct[t - 2] / 100.0f;
    }
}

// Compounds the factors of years cur to y onto the last base, so growth from years when the base
// was held is caught up at once.
double base_by_factors(const piaparms& p, double last_base, int cur, int y) {
    double b = last_base;
    for (int t = cur; t <= y; ++t) b = (b + base_fuzz) * base_factor(p, t);
    return b;
}

double base_by_ratio(const piaparms& p, const year_series<double, 1937>& s, int kind, int start,
                     int y) {
    // After ad hoc bases, s[start] is scaled by wage growth from start - 2 to y - 2. The other
    // kinds scale a fixed amount from the 1992 wage level: wages 5 percent above it give 60600 *
    // 1.05 = 63630, which project_base_series rounds to 63600.
    if (kind == base_after_ad_hoc) {
        const auto r = static_cast<float>(p.awi[y - 2] / p.awi[start - 2]);
        return s[start] * r;
    }
    const auto r = static_cast<float>(p.awi[y - 2] / p.awi[reference_awi_year]);
    if (kind == base_automatic) return wage_base_1994 * r;
    if (kind == base_old_law) return old_law_base_1994 * r;
    return other_base_1994 * r;
}

// The old-law base was set by law for 1979 to 1981.
bool fixed_old_law_base(int kind, int y, double& base) {
    if (kind != base_old_law) return false;
    switch (y) {
        case 1979: base = 22900.0; return true;
        case 1980: base = 25900.0; return true;
        case 1981: base = 29700.0; return true;
        default: return false;
    }
}

// First year from which the quarter-of-coverage amounts are projected; from
// a computation year of 2000 on no year after 1997 may stay 0.
int first_qc_projection_year(int comp_year) {
    // A computation year of 1997 gives 1996; 2000 gives 1998.
    const int year_before = comp_year - 1;
    return year_before < 1998 ? year_before : 1998;
}

// The built-in sets were made for one computation year; sets 5 and 6 project
// no increase at all, which holds in any year.
bool usable_in_comp_year(int set, int comp_year) { return !is_builtin(set) || comp_year == assump_year; }

}  // namespace

int project_benefit_increases(piaparms& p, int bi_assumption) {
    if (!usable_in_comp_year(bi_assumption, p.comp_year)) return status_bi_wrong_year;
    // Any set outside 1 to 4 writes zeros here, so increases typed for a case would be lost if
    // they were put into the record before this call.
    for (int y = p.comp_year; y <= last_handled_year; ++y)
        p.bi_pct[y] = is_builtin(bi_assumption) ? bi_assump(bi_assumption, y) : 0.0f;
    for (int k = 1; k <= 10; ++k)
        for (int j = 1; j <= 8; ++j)
            p.catchup(k, j) = is_builtin(bi_assumption) ? catchup_assump(bi_assumption, k, j) : 0.0;
    return 0;
}

int project_wage_increases(piaparms& p, int awi_assumption) {
    if (!usable_in_comp_year(awi_assumption, p.comp_year)) return status_awi_wrong_year;
    const int cy = p.comp_year;
    if (is_builtin(awi_assumption)) {
        const int set = awi_assumption;
        // Joins the set's dollar level to the last historical wage, which must not be 0: for 1997,
        // the 1996 level over the 1995 wage.
        p.awi_pct[cy - 1] = static_cast<float>((awi_assump(set, cy - 1) / p.awi[cy - 2] - 1.0) * 100.0);
        for (int y = cy; y <= last_handled_year; ++y) {
            const double v = awi_assump(set, y);
            // A dollar entry becomes growth over the entry of the year before, which must be a
            // dollar level too: 25000 then 26000 gives 4 percent.
            p.awi_pct[y] = v > awi_level_threshold
                               ? static_cast<float>((v / awi_assump(set, y - 1) - 1.0) * 100.0)
                               : static_cast<float>(v);
        }
    } else if (awi_assumption == no_increase_set || awi_assumption == novis_set) {
        p.awi_pct.fill_years(cy - 1, last_handled_year, 0.0f);
    }
    // Set 7 matches neither branch and leaves awi_pct as it was, so typed increases already in the
    // record survive.
    return 0;
}

int project_average_wages(piaparms& p) {
    for (int y = p.comp_year - 1; y <= last_handled_year; ++y) {
        const float growth = 1.0f + p.awi_pct[y] / 100.0f;
        // Builds on the rounded wage of the year before, so the years must run upward.
        p.awi[y] = round_to_cent(p.awi[y - 1] * growth);
    }
    return 0;
}

// project_qc_amounts skips years that already hold an amount; without this step a record projected
// before would keep amounts based on its earlier wages.
void clear_projected_qc_amounts(piaparms& p) {
    p.qc_amount.fill_years(p.comp_year, last_handled_year, 0.0f);
}

int project_qc_amounts(piaparms& p) {
    if (p.awi[1976] == 0.0) return 0;
    for (int y = first_qc_projection_year(p.comp_year); y <= last_handled_year; ++y) {
        if (p.qc_amount[y] != 0.0f) continue;
        // A 1978 amount of 250 and wages 2.57 times those of 1976 give 642.5, stored as 640. A
        // result below the previous year's amount is replaced by that amount.
        const double amount = round_to_ten(p.qc_amount[1978] * p.awi[y - 2] / p.awi[1976]);
        const double previous = p.qc_amount[y - 1];
        p.qc_amount[y] = static_cast<float>(amount < previous ? previous : amount);
    }
    return 0;
}

int project_base_series(piaparms& p, year_series<double, 1937>& s, int kind, int start_year) {
    int cur = start_year;
    while (cur <= last_handled_year) {
        int y = cur;
        // A December increase under 0.1 percent holds the next year's base at the last one set.
        // With none in 1997 and 2.5 percent in 1998, 1998 repeats the 1997 base and 1999 is
        // computed afresh.
        while (p.bi_pct[y - 1] < smallest_raising_increase) {
            s[y] = s[cur - 1];
            ++y;
            if (y > last_handled_year) return 0;
        }
        const double b = y < first_ratio_year ? base_by_factors(p, s[cur - 1], cur, y)
                                              : base_by_ratio(p, s, kind, start_year, y);
        double fixed = 0.0;
        if (fixed_old_law_base(kind, y, fixed)) {
            // Stored without rounding, since 22900 and 25900 are not multiples of 300.
            s[y] = fixed;
        } else {
            const double rounded = round_to_base_unit(b);
            s[y] = rounded < s[cur - 1] ? s[cur - 1] : rounded;
        }
        cur = y + 1;
    }
    return 0;
}

int project_wage_bases(piaparms& p, bool ad_hoc) {
    const int cy = p.comp_year;
    if (!ad_hoc) {
        project_base_series(p, p.wage_base, base_automatic, cy + 1);
    } else {
        int last_entered = last_handled_year;
        // The first 0 from cy + 2 on ends the typed bases, so the years after them must be 0
        // beforehand. With 1998 to 2000 typed and 2001 at 0, last_entered is 2000.
        for (int y = cy + 2; y <= last_handled_year; ++y) {
            if (p.wage_base[y] == 0.0) {
                last_entered = y - 1;
                break;
            }
        }
        project_base_series(p, p.wage_base, base_after_ad_hoc, last_entered);
    }
    project_base_series(p, p.wage_base_old_law, base_old_law, cy + 1);
    return 0;
}

}  // namespace calcorin
