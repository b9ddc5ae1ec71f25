#include "compute/old_start.h"

#include <algorithm>

#include "compute/benefit_increases.h"
#include "compute/computation_years.h"
#include "compute/conversion_tables.h"
#include "compute/dime_rounding.h"
#include "compute/family_maximum.h"
#include "compute/insured_status.h"
#include "compute/law_change_hooks.h"
#include "compute/pia_tables.h"
#include "compute/totalization.h"
#include "compute/windfall_elimination.h"

namespace calcorin {

namespace {

constexpr int m = method_old_start;

constexpr int first_early_year = 1937;
constexpr int last_early_year = 1950;
// Earnings counted for a year before 1951 never exceeded 3000, the base of
// those years.
constexpr float early_base = 3000.0f;
// An unlimited year's earnings of 200 or more gave an increment year.
constexpr double increment_year_earnings = 200.0;

// Entitlement dates that change the applicable method.
constexpr month_year september_1950{9, 1950};
constexpr month_year september_1952{9, 1952};
constexpr month_year september_1954{9, 1954};
constexpr month_year january_1959{1, 1959};
constexpr month_year january_1966{1, 1966};
constexpr month_year january_1968{1, 1968};
constexpr month_year june_1974{6, 1974};
// From June 1992 the 1990 amendments' rules replace methods 3, 4 and 5.
constexpr month_year june_1992{6, 1992};

// The method's own work area: the years it counts and the span of its
// 1937-1950 earnings.
struct old_start_work {
    int variant = 0;
    int elapsed_years = 0;
    int disability_years = 0;
    int n_comp = 0;
    int dropout_years = 0;
    int last_year = 0;
    int weighting_end = 0;
};

int before_june_1992_or_1990_act(const workerdata& w, int variant) {
    return w.entitle_date < june_1992 ? variant : os_1990_act;
}

// The total of the 1937-1950 earnings (the totalization total for a
// totalization case).
float early_total(const workerdata& w, const piadata& r) {
    return w.totalization ? r.earn_1937_50_tot : r.earn_1937_50;
}

// Span of years over which methods 5 to 8 spread the 1937-1950 total: the
// nine years 1942-1950 for method 5; otherwise from the year 1936 + birth
// year - 1915, within 1937..1950, through 1950, or through the year before
// death, or the year before the period of disability, when earlier.
void spread_span(const workerdata& w, const piadata& r, int variant, int& first, int& last) {
    if (variant == os_1967_act) {
        first = 1942;
        last = last_early_year;
        return;
    }
    first = std::clamp(1936 + r.dob_adj.year - 1915, first_early_year, last_early_year);
    last = last_early_year;
    if (is_survivor_case(w)) last = std::min(last, w.death_date.year - 1);
    if (w.disab_code == 1 && r.dis_period[1] > 0) last = std::min(last, r.dis_period[1] - 1);
    last = std::max(last, first_early_year);
    first = std::min(first, last);
}

void spread_early_total(const workerdata& w, piadata& r, int variant, float total) {
    auto& used = r.earn_used[m];
    for (int y = first_early_year; y <= last_early_year; ++y) used[y] = 0.0f;
    int first = 0;
    int last = 0;
    spread_span(w, r, variant, first, last);
    const int years = last - first + 1;
    if (static_cast<float>(years) * early_base >= total) {
        for (int y = first; y <= last; ++y) used[y] = total / static_cast<float>(years);
        return;
    }
    // Years at the base of 3000, ending with the span's last year; the year
    // before them holds what is left over.
    int full_years = static_cast<int>((static_cast<double>(total) + 0.01) / early_base);
    full_years = std::min({full_years, last_early_year - first_early_year + 1, last - first_early_year + 1});
    const float remainder =
        total - early_base * static_cast<float>(static_cast<int>(total / early_base));
    for (int y = last - full_years + 1; y <= last; ++y) used[y] = early_base;
    const int remainder_year = last - full_years;
    used[std::max(remainder_year, first_early_year)] = remainder;
}

}  // namespace

int os_applicable_method(const workerdata& w, const lawchange& law, const piadata& r) {
    const month_year e = w.entitle_date;
    if (e < september_1950) return os_1939_act;
    if (e < january_1959) return os_1950_conversion;
    if (e < january_1966) return os_1958_conversion;
    if (r.elig_yr < 1966) return before_june_1992_or_1990_act(w, os_1958_conversion);
    if (e < january_1968) return os_1965_act;
    if (r.elig_yr < 1968 && is_survivor_case(w)) return before_june_1992_or_1990_act(w, os_1965_act);
    const int birth_year = r.dob_adj.year;
    if (birth_year >= 1916 && r.elig_yr >= 1978) {
        if (r.elig_yr == 1978 || law_change_in_force(law, 20)) return os_1977_pre_table;
        return os_1977_dec_1978;
    }
    if (birth_year < 1916) return before_june_1992_or_1990_act(w, os_1967_act);
    return before_june_1992_or_1990_act(w, os_1965_act);
}

void os_early_earnings(const workerdata& w, piadata& r, int variant) {
    if (variant >= os_1967_act) {
        spread_early_total(w, r, variant, early_total(w, r));
        return;
    }
    const auto& limited = r.earn[w.totalization ? earn_col_tot_limited : earn_col_total_limited];
    for (int y = first_early_year; y <= last_early_year; ++y)
        r.earn_used[m][y] = static_cast<float>(limited[y]);
}

int os_increment_years(const workerdata& w, const piadata& r, int variant) {
    if (variant == os_1967_act) return 14;
    if (variant > os_1967_act)
        return std::clamp(static_cast<int>(early_total(w, r)) / 1650, 4, 14);
    const auto& unlimited = r.earn[w.totalization ? earn_col_tot : earn_col_total];
    int years = 0;
    for (int y = first_early_year; y <= last_early_year; ++y)
        if (unlimited[y] >= increment_year_earnings) ++years;
    return years;
}

int os_weighting_end(const lawchange&, const piadata&, int last_year) { return last_year; }

float os_pib_formula(int ame) {
    return 0.4f * static_cast<float>(std::min(ame, 50)) +
           0.1f * static_cast<float>(std::max(std::min(ame - 50, 200), 0));
}

namespace {

// Method 1 of the 1939 Act: the PIB itself, at least 10 dollars; the family
// maximum the smallest of 80 percent of the wage, twice the PIA and 85
// dollars, at least 20.
void pia_1939_act(piadata& r) {
    r.pia_meth[m] = std::max(static_cast<double>(r.os_pib_incr), 10.0);
    const double wage_limit = 0.8f * static_cast<float>(r.os_ame);
    r.mfb_meth[m] = std::max(std::min({wage_limit, 2.0 * r.pia_meth[m], 85.0}), 20.0);
}

// Method 2: the 1950 conversion table, then the 1952 and 1954 Acts' steps
// for a date of benefit from September 1952 and September 1954. Later Acts
// are not applied to it.
void pia_1950_conversion(const workerdata& w, piadata& r) {
    r.os_row = conversion_1950_row_for(r.os_pib_incr);
    const conversion_1950_row& row = conversion_1950(r.os_row);
    // 20.00 at row 1 and 10 cents more for each row.
    double pia = r.os_row / 10.0 + 19.90;
    r.pia_elig_meth[m] = pia;
    if (w.benefit_date < september_1952) {
        r.pia_meth[m] = pia;
        r.mfb_meth[m] = row.mfb_1950;
        r.mfb_elig_meth[m] = r.mfb_meth[m];
        return;
    }
    pia = round_dime(std::max(pia + 5.0, 1.125f * pia), 1952);
    if (w.benefit_date < september_1954) {
        r.pia_meth[m] = pia;
        r.mfb_meth[m] = row.mfb_1952;
        return;
    }
    r.pia_meth[m] = r.os_row < conversion_1950_first_listed_1954_pia ? pia + 5.0 : row.pia_1954;
    r.mfb_meth[m] = row.mfb_1954;
}

// Method 7: the December 1978 table, the windfall provision and then the
// increases and family maximum of the 1977 Act, as for the wage-indexed PIA.
void pia_december_1978(const workerdata& w, const piaparms& parms, const lawchange& law,
                       piadata& r, old_start_saved& saved) {
    const int elig = r.elig_yr;
    // A PIB below the first row's bound converts in proportion to the first
    // row's wage for workers first eligible from 1982.
    if (r.os_row == 1 && elig > 1981)
        r.ame_meth[m] = static_cast<int>(r.os_pib_incr * 76 / 16.2f + 0.999f);
    r.table_meth[m] = pia_table_forward(parms, law, r, 1978, 1, elig, r.ame_meth[m], r.pia_elig_meth[m],
                                        r.mfb_elig_meth[m], r.pia_meth[m], r.mfb_meth[m], r.catchup_row);
    if (!wep_skipped(w, law, r, elig)) {
        r.pia_prewep_meth[m] = r.pia_elig_meth[m];
        const double half_pension = round_dime(0.5f * w.noncovered_pension, elig - 1);
        r.pia_elig_meth[m] =
            round_dime(std::max(r.pia_elig_meth[m] - half_pension, 0.5f * r.pia_elig_meth[m]), 1978);
        r.pia_meth[m] = r.pia_elig_meth[m];
        saved.pia = half_pension;
    }
    apply_increases(w, parms, law, r, elig, law.JIND[10], law.JSTART(1, 10), r.incr_count_meth[m],
                    r.pia_meth[m], r.catchup_row);
    mfb_bend_points(parms, r, elig, r.mfb_bp);
    if (w.totalization) prorate_totalization(parms, r, elig);
    mfb_formula(r, m, elig, r.pia_elig_meth[m], r.mfb_elig_meth[m], r.mfb_meth[m]);
    int mfb_increases = 0;
    apply_increases(w, parms, law, r, elig, law.JIND[10], law.JSTART(1, 10), mfb_increases,
                    r.mfb_meth[m], r.catchup_row);
}

// Methods 3 to 6 and 8: the table in force at the date of benefit for the
// converted wage, or from June 1974 the June 1974 table carried forward.
void pia_from_tables(const workerdata& w, const piaparms& parms, const lawchange& law, piadata& r) {
    if (w.benefit_date < june_1974) {
        r.table_meth[m] = pia_table_for_date(w, r, m);
        return;
    }
    r.incr_count_meth[m] = r.incr_count_meth[method_new_start];
    r.notch_reduction_pct = notch_reduction(w, law, r);
    r.table_meth[m] = pia_table_forward(parms, law, r, 1974 + r.incr_count_meth[m], 0, r.elig_yr,
                                        r.ame_meth[m], r.pia_elig_meth[m], r.mfb_elig_meth[m],
                                        r.pia_meth[m], r.mfb_meth[m], r.catchup_row);
}

// Earnings of 1951 through the last year used, limited to the contribution
// and benefit base, outside the period of disability.
void later_earnings(const workerdata& w, piadata& r, int last_year) {
    const auto& limited = r.earn[w.totalization ? earn_col_tot_limited : earn_col_total_limited];
    for (int y = last_early_year + 1; y <= last_year; ++y) {
        if (!limited.holds(y) || in_disability_period(w, r, y)) continue;
        r.earn_used[m][y] = static_cast<float>(limited[y]);
    }
}

void clear_values(piadata& r) {
    r.os_method = 0;
    r.os_ame = 0;
    r.os_pib = 0.0f;
    r.os_incr_years = 0;
    r.os_pib_incr = 0.0f;
    r.os_row = 0;
    r.os_pct.fill(0.0f);
    r.os_bp.fill(0);
}

}  // namespace

void old_start_pia(console& con, const workerdata& w, const piaparms& parms, const lawchange& law,
                   piadata& r, old_start_saved& saved) {
    clear_values(r);
    if (law_change_in_force_for(law, 14, w.entitle_date.year)) return;
    if (r.interactive == 1) con.line("   Working on old-start PIA");
    r.meth_flag[m] = 1;
    r.ihigh = m;
    saved.pia = 0.0;

    old_start_work work;
    elapsed_years_count(w, law, r, 1, work.elapsed_years, work.disability_years);
    computation_years(w, law, r, 1, work.n_comp, work.dropout_years, work.elapsed_years);
    work.variant = os_applicable_method(w, law, r);
    r.os_method = work.variant;
    os_early_earnings(w, r, work.variant);

    // Method 7 counts no earnings of the year of eligibility or later.
    work.last_year = r.last_yr;
    if (work.variant == os_1977_dec_1978 && r.last_yr >= r.elig_yr) work.last_year = r.elig_yr - 1;
    work.weighting_end = os_weighting_end(law, r, work.last_year);
    later_earnings(w, r, work.last_year);
    select_high_years(w, parms, law, r, first_early_year, work.last_year, work.n_comp,
                      work.weighting_end, r.elig_yr);
    r.os_ame = r.ame_meth[m];

    r.os_pib = os_pib_formula(r.os_ame);
    r.os_pct = {0.0f, 0.40f, 0.10f};
    r.os_bp = {0, 0, 50, 250};
    r.os_incr_years = os_increment_years(w, r, work.variant);
    r.os_pib_incr = (1.0f + static_cast<float>(r.os_incr_years) / 100.0f) * r.os_pib;

    switch (work.variant) {
    case os_1939_act: pia_1939_act(r); return;
    case os_1950_conversion: pia_1950_conversion(w, r); return;
    default: break;
    }
    r.os_row = conversion_1958_row_for(r.os_pib_incr);
    r.ame_meth[m] = conversion_1958(r.os_row).ame;
    if (work.variant == os_1977_dec_1978)
        pia_december_1978(w, parms, law, r, saved);
    else
        pia_from_tables(w, parms, law, r);
}

}  // namespace calcorin
