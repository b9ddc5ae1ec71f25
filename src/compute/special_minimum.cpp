#include "compute/special_minimum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "compute/benefit_increases.h"
#include "compute/pia_tables.h"
#include "rules/dime_rounding.h"

namespace calcorin {

namespace {

// Law change 13 from this sub-type on sets its own share of the base.
constexpr int first_share_subtype = 4;

// Earnings of 1937-1950 give one year of coverage per 900 dollars, at most 14.
constexpr float earnings_per_early_year = 900.0f;
constexpr int most_early_years = 14;
constexpr int first_counted_year = 1951;
// Before 1991 a year of coverage needed a quarter of the old-law base; the
// 1989 amendments lowered the share to 15 percent from 1991.
constexpr float share_before_1991 = 0.25f;
constexpr float share_from_1991 = 0.15f;
constexpr int first_year_at_15_percent = 1991;
constexpr float windfall_share = 0.25f;

// Only years of coverage beyond the first 10 are paid, up to the cap.
constexpr int unpaid_years = 10;
constexpr int usual_years_cap = 30;
// The family maximum of the special minimum is one and a half times its PIA.
constexpr float family_share = 1.5f;
// The 1977 Act froze the amount per year at 11.50 for January 1979 and
// carries it forward by the increases from June 1979 on.
constexpr int first_increase_year = 1979;
// incr_count_since_1975 counts the increases from June 1975; the first four
// (1975 to 1978) are already in the 11.50.
constexpr int increases_before_1979 = 4;
// The family maximum of a PIA below 1979 is the table's at the first AME
// from 76 (below 1000) whose table PIA reaches it.
constexpr int first_table_ame = 76;
constexpr int table_search_end = 1000;

int early_years_credit(const workerdata& w, const piadata& r) {
    const float earnings = w.totalization ? r.earn_1937_50_tot : r.earn_1937_50;
    return std::min(static_cast<int>(earnings / earnings_per_early_year), most_early_years);
}

bool is_change_new_special_minimum_subtype(const lawchange& law, int residue_low, int residue_high) {
    const int residue = law.JIND[change_new_special_minimum] % 4;
    return residue >= residue_low && residue <= residue_high;
}

int years_cap(const workerdata& w, const lawchange& law) {
    if (w.entitle_date.year >= law.JSTART(1, change_new_special_minimum) &&
        is_change_new_special_minimum_subtype(law, 2, 3))
        return law.spmin_max_years;
    return usual_years_cap;
}

double family_floor(double pia, int rounding_year) {
    return round_dime(family_share * pia, rounding_year);
}

// One year's benefit increase (and catch-up increase) on the PIA and the
// family maximum, which never falls below one and a half times the PIA.
void step_one_increase(const piaparms& parms, int year, double& pia, double& mfb) {
    const float factor = 1.0f + parms.bi_pct[year] / 100.0f;
    pia = round_dime(pia * factor, year);
    mfb = round_dime(mfb * factor, year);
    mfb = std::max(mfb, family_floor(pia, year));
    // The special minimum always takes the catch-up increases of the first
    // row; only a catch-up increase can lift the floor again.
    if (!catchup_applies(parms, year, 1)) return;
    apply_catchup(parms, year, pia, 1);
    apply_catchup(parms, year, mfb, 1);
    mfb = std::max(mfb, family_floor(pia, year));
}

// The row of `made` that starts from `pia` to the last bit, when `made` was
// carried through the record `parms` and holds `increases` of them.
const special_minimum_increases::amounts* made_row(const special_minimum_increases* made,
                                                   const piaparms& parms, int years_over_10, double pia,
                                                   int increases) {
    if (made == nullptr || made->made_for != &parms) return nullptr;
    if (years_over_10 < 0 || years_over_10 >= special_minimum_increases::rows) return nullptr;
    if (increases > special_minimum_increases::steps) return nullptr;
    const auto& row = made->carried[static_cast<std::size_t>(years_over_10)];
    if (std::bit_cast<std::uint64_t>(row[0].pia) != std::bit_cast<std::uint64_t>(pia)) return nullptr;
    return row.data();
}

// From 1979 the family maximum starts at one and a half times the January
// 1979 PIA, and both are carried to the date of benefit, or taken from the
// amounts carried once through the same increases of the same record.
void carry_forward_from_1979(const piaparms& parms, piadata& r) {
    double pia = r.pia_meth[method_special_min];
    const int increases = std::max(r.incr_count_since_1975 - increases_before_1979, 0);
    r.incr_count_meth[method_special_min] = increases;
    if (const auto* row = made_row(parms.spmin_increases, parms, r.spmin_years_over_10, pia, increases)) {
        r.mfb_elig_meth[method_special_min] = row[0].mfb;
        r.pia_meth[method_special_min] = row[increases].pia;
        r.mfb_meth[method_special_min] = row[increases].mfb;
        return;
    }
    double mfb = family_floor(pia, 1978);
    r.mfb_elig_meth[method_special_min] = mfb;
    for (int k = 0; k < increases; ++k) step_one_increase(parms, first_increase_year + k, pia, mfb);
    r.pia_meth[method_special_min] = pia;
    r.mfb_meth[method_special_min] = mfb;
}

}  // namespace

namespace {

// The shares of the old-law base for a year of coverage of the special
// minimum under the changes in force, read from the law-change record once
// for all the years of a count.
struct special_minimum_shares {
    bool new_share = false;  // law change 13 sets its own share ...
    int new_share_from = 0;  // ... from this year
    float new_share_of_base = 0.0f;

    explicit special_minimum_shares(const lawchange& law)
        : new_share(law.JIND[change_new_special_minimum] >= first_share_subtype),
          new_share_from(law.JSTART(1, change_new_special_minimum)),
          new_share_of_base(law.spmin_pct_base) {}

    float of_year(int year) const {
        if (new_share && year >= new_share_from) return new_share_of_base;
        return year < first_year_at_15_percent ? share_before_1991 : share_from_1991;
    }

    // The last year from `year` on with the share of `year`: the share
    // changes only in 1991 and in the first year of a new share.
    int last_year_of_same_share(int year) const {
        if (new_share && year >= new_share_from) return last_handled_year;
        int last = year < first_year_at_15_percent ? first_year_at_15_percent - 1 : last_handled_year;
        if (new_share) last = std::min(last, new_share_from - 1);
        return last;
    }
};

}  // namespace

float spmin_required_fraction(int year, const lawchange& law) { return special_minimum_shares(law).of_year(year); }

// The share is a single-precision value (0.15 is held as 0.1500000060), so
// its product with the base carries a trace above the whole-cent amount the
// law requires (5940.00 for 1991); the requirement is taken to the cent so
// that earnings of exactly that amount count.
double year_of_coverage_earnings(float fraction, double old_law_base) {
    const double required = static_cast<double>(fraction) * old_law_base;
    return round_to_places(required, 100.0);
}

namespace {

// Requirements below this are far from the largest amounts the cent rounding
// holds exactly to a few places.
constexpr double plain_requirement_limit = 1.0e9;
// The requirement to the cent lies within half a cent (and a trace) of the
// share of the base itself.
constexpr double cent_margin = 0.01;

// Whether `earnings` reach the requirement of the share `fraction` of the
// old-law base. Earnings a cent or more above or below the share itself are
// decided by it: taking it to the cent cannot move it past them. Both
// comparisons are made and joined without a jump (whether a year reaches
// the share follows no foreseeable order from year to year); only earnings
// within a cent of the share, or not a number, take the requirement to the
// cent.
bool reaches_year_of_coverage(float fraction, double old_law_base, double earnings) {
    const double share = static_cast<double>(fraction) * old_law_base;
    const bool above = earnings > share + cent_margin;
    const bool below = earnings < share - cent_margin;
    if ((std::fabs(share) < plain_requirement_limit) & (above | below)) return above;
    return !(year_of_coverage_earnings(fraction, old_law_base) > earnings);
}

}  // namespace

int years_of_coverage(const workerdata& w, const piaparms& parms, const lawchange& law,
                      piadata& r, int method) {
    const int early_years = early_years_credit(w, r);
    const int first = std::max(w.first_year, first_counted_year);
    const int last = std::min(r.last_yr, w.last_year);
    const auto& base = parms.wage_base_old_law;
    const auto& earnings = r.earn[earn_col_total];
    int counted = 0;
    if (method != method_special_min) {
        for (int y = first; y <= last; ++y) counted += reaches_year_of_coverage(windfall_share, base[y], earnings[y]);
        return early_years + counted;
    }
    r.yoc_1937_50 = early_years;
    const special_minimum_shares shares(law);
    // The flags of the years counted, taken once for the whole count.
    const std::span<int> flag_of_year = r.high_n_flag[method_special_min].years(first, last);
    // The years run by runs of one share of the base.
    for (int from = first; from <= last;) {
        const int to = std::min(shares.last_year_of_same_share(from), last);
        const float fraction = shares.of_year(from);
        // Each year of the run takes the run's share and, in the same pass,
        // its flag: a year that counts is flagged (the flags are 0 or 1); the
        // others keep their flags. Every year's flag is written, without a
        // jump.
        for (int y = from; y <= to; ++y) {
            r.spmin_pct_year[y] = fraction;
            const bool counts = reaches_year_of_coverage(fraction, base[y], earnings[y]);
            counted += counts;
            flag_of_year[static_cast<std::size_t>(y - first)] |= static_cast<int>(counts);
        }
        from = to + 1;
    }
    return early_years + counted;
}

namespace {

// Dollars per year of coverage under present law for benefits of the month
// `date`.
float present_law_spmin_amount(const month_year& date) {
    if (date >= month_year{1, 1973} && date <= month_year{2, 1974}) return 8.50f;
    if (date >= month_year{3, 1974} && date <= month_year{12, 1978}) return 9.00f;
    return 11.50f;
}

}  // namespace

float spmin_amount_for(const month_year& date, const lawchange& law) {
    if (law.JIND[change_new_special_minimum] % 2 == 1 && date.year >= law.JSTART(1, change_new_special_minimum))
        return law.spmin_amount;
    return present_law_spmin_amount(date);
}

int spmin_table_mfb(const workerdata& w, const piaparms& parms, const lawchange& law, piadata& r,
                    int flag) {
    const int m = r.ihigh;
    const int rounding_year = 1974 + r.incr_count_since_1975;
    const double pia = r.pia_meth[m];
    // The table PIA of `ame` at the date of benefit; the table's family
    // maximum goes to the method.
    auto table_pia_of = [&](int ame) {
        if (w.benefit_date < month_year{6, 1974}) {
            pia_table_row row;
            r.table_meth[m] = pia_table_in_force(w.benefit_date, ame, row);
            r.mfb_meth[m] = row.mfb;
            return row.pia;
        }
        double table_pia_at_date = 0.0;
        r.table_meth[m] = pia_table_forward(parms, law, r, rounding_year, 0, r.elig_yr, ame,
                                            r.pia_elig_meth[m], r.mfb_elig_meth[m],
                                            table_pia_at_date, r.mfb_meth[m], r.catchup_row);
        return table_pia_at_date;
    };
    int ame = first_table_ame;
    for (; ame < table_search_end; ++ame)
        if (table_pia_of(ame) + 0.01 > pia) break;
    // No AME of the tables reaches the PIA: the last one searched stands.
    if (ame == table_search_end) ame = table_search_end - 1;
    if (flag > 0 && ame == first_table_ame) r.mfb_meth[m] = family_floor(pia, rounding_year);
    return ame;
}

namespace {

// Whether the special minimum is carried through the same increases in `a`
// and `b`: the same benefit increases, catch-up increases and computation
// year, bit for bit.
bool same_increases(const piaparms& a, const piaparms& b) {
    return a.comp_year == b.comp_year &&
           std::memcmp(a.bi_pct.values.data(), b.bi_pct.values.data(), sizeof a.bi_pct.values) == 0 &&
           std::memcmp(a.catchup.values.data(), b.catchup.values.data(), sizeof a.catchup.values) == 0;
}

}  // namespace

void make_special_minimum_increases(piaparms& parms, special_minimum_increases& made,
                                    const special_minimum_increases* made_before) {
    static_assert(special_minimum_increases::first_year == first_increase_year);
    if (made_before != nullptr && made_before != &made && made_before->made_for != nullptr &&
        same_increases(*made_before->made_for, parms)) {
        made.carried = made_before->carried;
    } else {
        for (int j = 0; j < special_minimum_increases::rows; ++j) {
            // The PIA of January 1979 as the method works it.
            double pia = static_cast<float>(j) * present_law_spmin_amount({1, first_increase_year});
            double mfb = family_floor(pia, 1978);
            auto& row = made.carried[static_cast<std::size_t>(j)];
            row[0] = {pia, mfb};
            for (int k = 0; k < special_minimum_increases::steps; ++k) {
                step_one_increase(parms, first_increase_year + k, pia, mfb);
                row[static_cast<std::size_t>(k) + 1] = {pia, mfb};
            }
        }
    }
    made.made_for = &parms;
    parms.spmin_increases = &made;
}

void special_minimum(progress_sink& progress, const workerdata& w, const piaparms& parms,
                     const lawchange& law, piadata& r) {
    constexpr int m = method_special_min;
    progress.line("   Working on special minimum PIA");
    r.meth_flag[m] = 1;
    r.ihigh = m;

    r.yoc = years_of_coverage(w, parms, law, r, m);
    // The new amount of change 13 is for workers entitled from its first
    // year; the dated amounts go by the month of benefit.
    const bool new_amount = w.entitle_date.year >= law.JSTART(1, change_new_special_minimum);
    r.spmin_amount_year =
        new_amount ? spmin_amount_for(w.benefit_date, law) : present_law_spmin_amount(w.benefit_date);
    r.spmin_years_cap = years_cap(w, law);
    r.spmin_years_over_10 = std::max(std::min(r.spmin_years_cap, r.yoc) - unpaid_years, 0);

    const float pia = static_cast<float>(r.spmin_years_over_10) * r.spmin_amount_year;
    r.pia_meth[m] = pia;
    r.pia_elig_meth[m] = pia;

    if (w.benefit_date.year < first_increase_year) {
        r.ame_meth[m] = spmin_table_mfb(w, parms, law, r, 0);
        return;
    }
    carry_forward_from_1979(parms, r);
}

}  // namespace calcorin
