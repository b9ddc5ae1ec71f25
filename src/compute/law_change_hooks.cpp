/*
 * Applies proposed changes in law to the pieces of the PIA computation: eligibility year, bend
 * points, percentages, indexing series, yearly earnings and the Old-Start amounts. The functions
 * do not call one another in sequence; each changes its arguments or the results in place at the
 * point where its caller needs it. Some test for themselves whether their change is in force,
 * while cpi_index_build and childcare_dropin leave that to the caller. Most changes carry a first
 * and a last year, and several rules go on past the last year by wage growth.
 */
#include "compute/law_change_hooks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "compute/bend_points.h"
#include "compute/law_change_pia.h"
#include "compute/method_order.h"
#include "compute/wage_indexed_pia.h"
#include "rules/dime_rounding.h"

namespace calcorin {

namespace {

// The first and last year of change `c`.
int first_year_of(const lawchange& law, law_change_number c) { return law.JSTART(1, c); }
int last_year_of(const lawchange& law, law_change_number c) { return law.JSTART(2, c); }

// AW(E - 2) / AW(L - 2): the wage growth that carries an amount of the last
// year of a change on to a later eligibility year; 1 where a wage is missing.
double wage_growth_after(const piaparms& parms, int elig_year, int last_year) {
    // Wages count two years before eligibility, so eligibility in 2030 after a change ending in
    // 2025 uses the wage of 2028 over that of 2023.
    const double later = parms.awi.get_or(elig_year - 2, 0.0);
    const double at_last = parms.awi.get_or(last_year - 2, 0.0);
    if (later <= 0.0 || at_last <= 0.0) return 1.0;
    return later / at_last;
}

// A bend point moved by a change, to the whole dollar: never below 0 nor
// above any monthly amount the program handles, so that rates or amounts far
// outside any proposal give a meaningless formula, never an overflow.
constexpr int highest_moved_bend_point = 99'999'999;
int moved_bend_point(double amount, bool add_half) {
    const int dollars = add_half ? round_to_dollar(std::floor(amount + 0.5)) : round_to_dollar(amount);
    return std::clamp(dollars, 0, highest_moved_bend_point);
}

// Changes 2, 3, 6 and 7 move the two bend points of the year before the
// change began by a yearly rate. `rate(Y)` is the percentage of year Y.
template <typename Rate>
void bend_points_at_rate(const piaparms& parms, int elig_year, int first, int last, int from, int to,
                         Rate rate, std::array<int, 5>& bp, bool add_half) {
    // Restart from the present-law bend points of the year before the change.
    if (bend_point_wages_known(parms, first - 1)) {
        // The restart discards whatever bp held, including the work of an earlier change. Where
        // the wages are not known, the values already in bp are moved instead.
        std::array<int, 5> restart{};
        pia_bend_points(parms, first - 1, restart);
        bp[2] = restart[2];
        bp[3] = restart[3];
    }
    // Each year starts from the whole-dollar result of the year before, so the rates cannot be
    // multiplied together first without changing the outcome. An empty range leaves the bend
    // points as they are.
    for (int y = from; y <= to; ++y) {
        const float factor = 1.0f + rate(y) / 100.0f;
        for (int k = 2; k <= 3; ++k) bp[k] = moved_bend_point(static_cast<float>(bp[k]) * factor, false);
    }
    // Past the change's last year, the growth since then is applied in one step with one rounding,
    // and only here does add_half matter.
    if (elig_year > last) {
        const double growth = wage_growth_after(parms, elig_year, last);
        for (int k = 2; k <= 3; ++k) {
            const double moved = bp[k] * growth;
            bp[k] = moved_bend_point(moved, add_half);
        }
    }
}

// The worker's eligibility year with the age of attaining raised by
// `raise` years, limited by death and by a disability onset as the
// ordinary eligibility year is.
int eligibility_year_raised(const workerdata& w, const piadata& r, int raise) {
    const int B = r.dob_adj.year;
    int year = B + 62 + raise;
    // Men who attain 62 before 1975 keep the later computation point of the old rule. Born in 1911
    // with a raise of 1, the year 1974 becomes min(1976, 1975) = 1975.
    if (w.sex == 1 && B + 62 < 1975) year = std::max(year, std::min(B + 65, 1975));
    // Death and onset can only bring the year forward, and they come after the raise so that it
    // cannot push eligibility past either event.
    if (w.benefit_kind == kind_survivor && w.death_date.year < year) year = w.death_date.year;
    const bool onset_counts = w.benefit_kind == kind_disability || w.disab_code == 1;
    if (onset_counts && w.onset_date.year < year) year = w.onset_date.year;
    return year;
}

}  // namespace

// Change 8: phased in over three years of old-law eligibility from its
// first year, the computation point moves to 63, 64, then 65.
int elig_year_age65(const workerdata& worker, const lawchange& law, const piadata& results) {
    if (!in_force(law, change_age_65_computation_point, results.elig_yr_old)) return results.elig_yr;
    // With a first year of 2000, an old-law eligibility year of 2000 gives a raise of 1, 2001
    // gives 2, and 2002 or later gives 3.
    const int phase =
        std::min(results.elig_yr_old - first_year_of(law, change_age_65_computation_point) + 1, 3);
    return eligibility_year_raised(worker, results, phase);
}

void lc_bend_points(const piaparms& parms, const lawchange& law, int elig_year, std::array<int, 5>& bp) {
    const int E = elig_year;
    // There is no upper bound on the year: a change goes on shaping the bend points of those
    // eligible after its last year.
    auto applies = [&](law_change_number c) { return in_force(law, c) && E >= first_year_of(law, c); };

    // The blocks run in a fixed order. Each rate change restarts from present law when it can, so
    // with several in force the last one that applies decides bp[2] and bp[3] rather than adding
    // to the others.
    if (applies(change_bp_fraction_of_wage)) {
        const int F = first_year_of(law, change_bp_fraction_of_wage);
        const int L = last_year_of(law, change_bp_fraction_of_wage);
        // Rates are taken two years before eligibility. With F = 2000, L = 2010 and E = 2005, the
        // rates of 1998 through 2003 make six steps from the bend points of 1999.
        bend_points_at_rate(parms, E, F, L, F - 2, std::min(E - 2, L - 2),
                            [&](int y) { return law.bp_wage_fraction * parms.awi_pct.get_or(y, 0.0f); },
                            bp, false);
    }
    if (applies(change_bp_cpi)) {
        const int F = first_year_of(law, change_bp_cpi);
        const int L = last_year_of(law, change_bp_cpi);
        bend_points_at_rate(parms, E, F, L, F - 2, std::min(E - 2, L - 2),
                            [&](int y) { return parms.bi_pct.get_or(y, 0.0f); }, bp, false);
    }
    if (applies(change_new_formula)) {
        const int L = last_year_of(law, change_new_formula);
        if (E <= L) {
            for (int k = 2; k <= 4; ++k) bp[k] = law.alt_bp(k, E);
        } else if (decltype(law.alt_bp)::holds(2, L)) {
            // After the last year, its three amounts grow with wages. If the table does not hold
            // that year, bp stays as it was.
            const double growth = wage_growth_after(parms, E, L);
            for (int k = 2; k <= 4; ++k) bp[k] = moved_bend_point(law.alt_bp(k, L) * growth, false);
        }
    }
    if (applies(change_bp_specified_rates)) {
        const int F = first_year_of(law, change_bp_specified_rates);
        const int L = last_year_of(law, change_bp_specified_rates);
        // These rates are listed by eligibility year itself, so the range has no two-year lag.
        bend_points_at_rate(parms, E, F, L, F, std::min(E, L),
                            [&](int y) { return law.bp_increase.get_or(y, 0.0f); }, bp, true);
    }
    if (applies(change_bp_wage_minus_constant)) {
        const int F = first_year_of(law, change_bp_wage_minus_constant);
        const int L = last_year_of(law, change_bp_wage_minus_constant);
        // The rate turns negative when wage growth is below the constant, and the bend points then
        // fall, though not below 0.
        bend_points_at_rate(parms, E, F, L, F - 2, std::min(E - 2, L - 2),
                            [&](int y) { return parms.awi_pct.get_or(y, 0.0f) - law.lc_constant_pct; },
                            bp, false);
    }
}

void lc_formula_pcts(const lawchange& law, int elig_year, std::array<float, 5>& pcts) {
    const int E = elig_year;
    if (in_force(law, change_new_formula, E)) {
        const int L = last_year_of(law, change_new_formula);
        // Eligibility after the last year keeps the percentages of that year.
        const int year = std::min(E, L);
        if (decltype(law.alt_pct)::holds(1, year))
            for (int k = 1; k <= 4; ++k) pcts[k] = law.alt_pct(k, year);
    }
    // This runs after the new formula, so the decline also applies to percentages just replaced.
    // With a constant of 1, F = 2000 and E = 2002, three yearly factors of 0.99 take 90 percent to
    // about 87.33. The fourth percentage is not reduced.
    if (in_force(law, change_declining_percents, E)) {
        const int F = first_year_of(law, change_declining_percents);
        const int L = last_year_of(law, change_declining_percents);
        const int n = std::min(L - F + 1, E - F + 1);
        const float yearly = 1.0f - law.lc_constant_pct / 100.0f;
        float factor = 1.0f;
        for (int i = 0; i < n; ++i) factor *= yearly;
        for (int k = 1; k <= 3; ++k) pcts[k] *= factor;
    }
}

void cpi_index_build(const piaparms& parms, const lawchange& law, year_series<float, 1937>& series) {
    using years = year_series<float, 1937>;
    const int F = first_year_of(law, change_cpi_indexing);
    const int L = last_year_of(law, change_cpi_indexing);
    series.fill(0.0f);
    // The lower bound is one year before the series, which means that no year is copied from the
    // wages. With F = 2000 and L = 2010, wages are copied through 1997, prices move 1998 through
    // 2008, and wage growth takes over from 2009.
    const int last_wage_year = std::clamp(F - 3, years::first_year - 1, years::last_year);
    for (int y = years::first_year; y <= last_wage_year; ++y) series[y] = static_cast<float>(parms.awi[y]);
    for (int y = last_wage_year + 1; y <= years::last_year; ++y) {
        // Prices move the index through the change's last year but two;
        // wages carry it on after.
        const float pct = y <= L - 2 ? parms.bi_pct.get_or(y, 0.0f) : parms.awi_pct.get_or(y, 0.0f);
        // The first year of the series has no year before it, so it starts from its own wage.
        const float previous = y > years::first_year ? series[y - 1] : static_cast<float>(parms.awi[y]);
        series[y] = previous * (1.0f + pct / 100.0f);
    }
}

// Expects earnings and years as parallel lists in ascending order of earnings. The walk starts at
// the highest, so the three later years that survive are the best ones. Each change is also made
// in earn_used to keep the two in step.
void special_weighting(const lawchange& law, piadata& results, int method, std::span<double> earnings,
                       std::span<int> years, int weighting_end_year) {
    // Changes 20, 22 and 26 count no year's earnings above this amount.
    constexpr double weighted_earnings_cap = 29700.00;
    constexpr int later_years_counted = 3;
    const bool cap = any_in_force(law, {change_zelvic_notch_1, change_ombrel_1, change_ombrel_2_zelvic_4});
    auto& used = results.earn_used[method];
    const int count = static_cast<int>(earnings.size());
    int later_years = 0;
    int i = count - 1;
    while (i >= 0) {
        if (cap && earnings[i] > weighted_earnings_cap) {
            earnings[i] = weighted_earnings_cap;
            used[years[i]] = static_cast<float>(weighted_earnings_cap);
        }
        if (years[i] > weighting_end_year && ++later_years > later_years_counted) {
            // The year no longer counts: it goes to the bottom of the order
            // and the years below move up one place.
            const int year = years[i];
            used[year] = 0.0f;
            for (int j = i; j > 0; --j) {
                earnings[j] = earnings[j - 1];
                years[j] = years[j - 1];
            }
            earnings[0] = 0.0;
            years[0] = year;
            // The shift has put an unseen year at position i, so i stays for another look. Once
            // that place holds 0 the walk must move on, or zeroed later years would circle for
            // ever.
            if (earnings[i] > 0.0) continue;
        }
        --i;
    }
}

void childcare_dropin(const workerdata& worker, const piaparms& parms, const lawchange&, piadata& results,
                      int first, int last, int n, int, int, int type) {
    const int m = method_wage_indexed;
    auto& used = results.earn_used[m];
    auto& flags = results.high_n_flag[m];
    const int count = std::max(last - first + 1, 0);
    // With fewer than two years or no computation years, the average and flags stay untouched.
    if (count <= 1 || n <= 0) return;

    // 1. Age range and number of years dropped in.
    const int from_age = type <= 4 ? 18 : 25;
    const int first_age_year = results.dob_adj.year + from_age;
    const int last_age_year = results.dob_adj.year + 50;
    const int dropins = type % 2 == 1 ? 1 : 5;
    const bool average_wage_limit = type >= 3 && type <= 6;

    // The arrays have room for 139 years, 1937 through 2075, so the span must not be longer.
    std::array<double, 139> value{};
    std::array<int, 139> year_at{};
    std::array<double, 139> candidate{};
    std::array<bool, 139> taken{};
    // Sorts ascending and moves each year together with its value.
    auto sort_span = [&] {
        for (int i = 0; i < count - 1; ++i)
            for (int j = i + 1; j < count; ++j)
                if (value[i] > value[j]) {
                    std::swap(value[i], value[j]);
                    std::swap(year_at[i], year_at[j]);
                }
    };
    for (int i = 0; i < count; ++i) {
        value[i] = used[first + i];
        year_at[i] = first + i;
    }
    sort_span();

    // 2. Candidate values: the indexed base, limited.
    const int indexing_year = results.index_yr - 2;
    const double aw_index = parms.awi.get_or(indexing_year, 0.0);
    const double twelve_aime = 12.0 * results.ame_meth[m];
    for (int i = 0; i < count; ++i) candidate[i] = value[i];
    // Values ascend, so the loop ends at the first year above the average; only years at or below
    // it can be raised.
    for (int i = 0; i < count && value[i] <= twelve_aime; ++i) {
        const int y = year_at[i];
        const double aw_year = parms.awi.get_or(y, 0.0);
        double v = parms.wage_base.get_or(y, 0.0);
        // The base is indexed to the same wage level as the earnings; years after the indexing
        // year stay in their own dollars.
        if (y <= indexing_year && aw_year > 0.0) v = v * aw_index / aw_year;
        if (average_wage_limit) v = std::min(v, aw_index);
        // With an average of 2000 a month, no candidate passes 24000. If the indexing wage is
        // 20000, types 3 to 6 stop at 20000.
        v = std::min(v, twelve_aime);
        if (y >= first_age_year && y <= last_age_year && v > value[i]) candidate[i] = v;
    }

    // 3. Drop in the years that gain most.
    int cut = std::max(count - n, 0);
    for (int d = 0; d < dropins; ++d) {
        int best = -1;
        double best_gain = 0.0;
        for (int p = count - 1; p >= 0; --p) {
            if (taken[p]) continue;
            // A year below the cut gains only what it adds over the year it displaces. Raised from
            // 1000 to 20000 where the cut year holds 8000, it gains 12000, not 19000.
            const double gain = candidate[p] - (p > cut ? value[p] : value[cut]);
            if (gain > best_gain) {
                best_gain = gain;
                best = p;
            }
        }
        if (best < 0) break;
        taken[best] = true;
        value[best] = candidate[best];
        used[year_at[best]] = static_cast<float>(candidate[best]);
        if (best < cut) {
            flags[year_at[cut]] = 0;
            flags[year_at[best]] = 1;
            // The displaced year drops out and the cut moves up, passing years already raised;
            // with five drop-ins at most, no more than four can be in the way.
            ++cut;
            for (int skipped = 0; skipped < 4 && cut < count && taken[cut]; ++skipped) ++cut;
        }
        if (cut >= count) break;
    }

    // 4. The highest years again and their average.
    sort_span();
    flags.clear();
    double total = 0.0;
    for (int i = std::max(count - n, 0); i < count; ++i) {
        total += value[i];
        flags[year_at[i]] = 1;
    }
    // Slot 0 holds the total and not a year's earnings.
    used[0] = static_cast<float>(total);
    // The divisor is n years even if the span is shorter, so absent years count as zero. A total
    // of 840000 over 35 years gives 2000, and cents are dropped.
    results.ame_meth[m] = static_cast<int>(total / (n * 12));
}

bool os_second_pass_applies(const workerdata& w, const lawchange& law, const piadata& r) {
    const int j22 = law.JIND[change_ombrel_1];
    const int j26 = law.JIND[change_ombrel_2_zelvic_4];
    const int E = r.elig_yr;
    // The sum reaches 2 when either indicator is 2 or when both are 1.
    if (j22 + j26 < 2) return false;
    if (in_force(law, change_quarn_notch) && E > 1983) return false;
    // The indicator sets the last eligibility year: 1 allows 1983 and 2 allows 1988.
    if (in_force(law, change_zelvic_notch_2) && E > 5 * law.JIND[change_zelvic_notch_2] + 1978) return false;
    if (j22 >= 2 && E > 1991) return false;
    if (in_force(law, change_zelvic_notch_3) && E > 5 * law.JIND[change_zelvic_notch_3] + 1978) return false;
    if (j26 >= 2 && E > 1988) return false;
    if (w.totalization) return false;
    if (is_survivor_case(w) && w.death_date < month_attaining_62(r)) return false;
    return true;
}

void os_notch_blend(const workerdata& w, const lawchange& law, piadata& r, double first_pass_pia,
                    double first_pass_mfb) {
    const int m = method_old_start;
    const int wi = method_wage_indexed;
    if (in_force(law, change_quarn_notch)) {
        const float f = quarn_factor_for(law, r.elig_yr);
        // Takes back the share f of the excess over the wage-indexed amount: 500 against 400 with
        // f = 0.25 gives 475. The floor of 0 keeps a lower amount from being raised.
        r.pia_meth[m] -= std::max(0.0, (r.pia_meth[m] - r.pia_meth[wi]) * f);
        r.mfb_meth[m] -= std::max(0.0, (r.mfb_meth[m] - r.mfb_meth[wi]) * f);
    }
    const int birth_year = r.dob_adj.year;
    if (birth_year >= 1917 && birth_year <= 1926 && law.JIND[change_ombrel_2_zelvic_4] >= 2 &&
        !is_disability_case(w)) {
        const int u = notch_entitlement_years(w, r);
        // Each entitlement year lowers the share taken back by 0.05: a table value of 0.40 with
        // three years gives 0.25.
        const float f = std::clamp(law.notch_age_table(2, notch_age_row(r)) - 0.05f * static_cast<float>(u),
                                   0.0f, 1.0f);
        r.blend_factor = f;
        // This reduction starts from amounts the first one may already have lowered, and stops at
        // the higher of the wage-indexed and first-pass amounts.
        const double b = std::max(r.pia_meth[wi], first_pass_pia);
        const double bm = std::max(r.mfb_meth[wi], first_pass_mfb);
        r.pia_meth[m] -= std::max(0.0, (r.pia_meth[m] - b) * f);
        r.mfb_meth[m] -= std::max(0.0, (r.mfb_meth[m] - bm) * f);
        r.pia_meth[m] = round_dime(r.pia_meth[m], r.elig_yr - 1);
        r.mfb_meth[m] = round_dime(r.mfb_meth[m], r.elig_yr - 1);
    }
}

}  // namespace calcorin
