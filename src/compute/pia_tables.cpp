#include "compute/pia_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "compute/benefit_increases.h"
#include "rules/dime_rounding.h"
#include "compute/law_change_hooks.h"

namespace calcorin {

namespace {

// The factors of the tables are single-precision constants (1.11 is held as
// 1.1100000143) widened where they meet the double-precision amounts.
double factor(float f) { return static_cast<double>(f); }

// Fraction above which the old tables take an amount to the next dollar.
constexpr double next_dollar_fraction = 0.49999;

// The nearest dollar of the 1967 table above an AME of 553, where a
// fraction of exactly 0.49999 also goes up.
double nearest_dollar_1967(double amount) {
    const double whole = std::floor(amount);
    return amount - whole >= next_dollar_fraction ? whole + 1.0 : whole;
}

// The top of a bracket: stepping up from `ame` while `bracket_pia` of the
// next AME gives the same PIA, the last AME that still does.
template <typename F>
int bracket_top(int ame, double pia, F bracket_pia) {
    int n = ame;
    while (std::fabs(bracket_pia(n) - pia) < 0.1) ++n;
    return n - 1;
}

// The 1958 formula above an AME of 110: 58.85 percent of the first 110
// dollars and 21.4 percent of the rest, taken to the nearest dollar.
double formula_1958_upper(int n) {
    return nearest_dollar_table(factor(0.214f) * n + factor(41.195f));
}

double formula_1967_upper(int n) {
    return nearest_dollar_1967(factor(0.2843f) * (n - 550) + factor(189.598f));
}

// Monthly base of a year's annual contribution and benefit base: the twelfth
// part of a base that is a multiple of 60, otherwise the twelfth part raised
// to the next multiple of 5.
int monthly_base(double annual_base) {
    const int whole = static_cast<int>(annual_base);
    if (whole % 60 == 0) return whole / 12;
    return (whole / 60) * 5 + 5;
}

// One year's benefit increase on the table PIA and family maximum, with the
// catch-up increase and the floor of one and a half times the PIA.
struct forward_step {
    const piaparms& parms;
    const lawchange& law;
    const piadata& results;
    int dec78_flag;
    int catchup_row;

    // The increase of `year` held back under change 30.
    bool held_back(double pia, int year) const {
        return in_force(law, change_korvel) && results.korvel_years >= 5 &&
               pia >= law.korvel_min_pia && year >= law.JSTART(1, 30) && year <= law.JSTART(2, 30);
    }

    void operator()(int year, double& table_pia, double& pia, double& mfb) const {
        const bool raised = !held_back(pia, year);
        if (raised) {
            const float increase = 1.0f + parms.bi_pct[year] / 100.0f;
            pia = round_dime(pia * increase, year);
            mfb = round_dime(mfb * increase, year);
            mfb = std::max(mfb, round_dime(factor(1.5f) * pia, year));
        }
        if (year == 1978 && dec78_flag > 0) table_pia = pia;
        const bool caught_up = catchup_applies(parms, year, catchup_row) != 0;
        if (caught_up) {
            apply_catchup(parms, year, pia, catchup_row);
            apply_catchup(parms, year, mfb, catchup_row);
        }
        // The family maximum is at least one and a half times the PIA. After
        // an increase without a catch-up increase it is so already: the
        // floor of this very PIA was just applied.
        if (!raised || caught_up) mfb = std::max(mfb, round_dime(factor(1.5f) * pia, year));
    }
};

}  // namespace

double nearest_dollar_table(double amount) {
    const double whole = std::floor(amount);
    return amount - whole > next_dollar_fraction ? whole + 1.0 : whole;
}

pia_table_row pia_table_1952(int ame) {
    pia_table_row row;
    const double pia = factor(0.55f) * std::min(ame, 100) + factor(0.15f) * std::max(ame - 100, 0);
    row.pia = std::max(round_dime(pia, 1952), 25.0);
    row.mfb = std::clamp(factor(0.8f) * ame, 45.0, 168.75);
    return row;
}

pia_table_row pia_table_1954(int ame) {
    pia_table_row row;
    const double pia = factor(0.55f) * std::min(ame, 110) + factor(0.20f) * std::max(ame - 110, 0);
    row.pia = std::max(round_dime(pia, 1954), 30.0);
    row.mfb = std::min(std::max({factor(0.8f) * ame, factor(1.5f) * row.pia, 50.0}), 200.0);
    return row;
}

pia_table_row pia_table_1958(int ame, const month_year& benefit_date) {
    pia_table_row row;
    double pia = 0.0;
    if (ame <= 84)
        pia = factor(0.55f) * ame + factor(3.49f);
    else
        pia = factor(0.5885f) * std::min(ame, 110) + factor(0.214f) * std::max(ame - 110, 0);
    pia = std::max(nearest_dollar_table(pia), 33.0);
    // The 1958 table gives 159 dollars at an AME of 553, where its formula
    // would give 160.
    if (ame == 553) pia = 159.0;
    // The 1961 amendments raised the minimum from August 1961.
    if (benefit_date >= month_year{8, 1961}) pia = std::max(pia, 40.0);
    row.pia = pia;
    if (ame <= 127) {
        row.mfb = std::max(pia + 20.0, factor(1.5f) * pia);
        return row;
    }
    int n = bracket_top(ame, pia, formula_1958_upper);
    // 553 belongs to the bracket of 159 although the formula leaves it out.
    if (n + 1 == 553) n = 553;
    row.top_ame = n;
    row.mfb = std::min(factor(0.8f) * n, 254.0);
    return row;
}

pia_table_row pia_table_1965(int ame, const month_year& benefit_date) {
    const pia_table_row t58 = pia_table_1958(ame, benefit_date);
    pia_table_row row = t58;
    if (ame < 95) {
        row.pia = std::max(t58.pia + 4.0, 44.0);
        row.mfb = factor(1.5f) * row.pia;
        return row;
    }
    row.pia = ame < 404 ? round_dime(factor(1.07f) * t58.pia, 1965) : t58.pia + 9.0;
    const int n = row.top_ame;
    if (ame < 142)
        row.mfb = round_dime(factor(1.5f) * row.pia, 1965);
    else if (ame <= 314)
        row.mfb = t58.mfb;
    else if (ame <= 370)
        row.mfb = factor(0.8f) * n;
    else
        row.mfb = std::min(factor(0.4f) * (n - 370) + 296.0, 368.0);
    return row;
}

pia_table_row pia_table_1967(int ame, const month_year& benefit_date) {
    pia_table_row row;
    pia_table_row t65;
    if (ame <= 553) {
        t65 = pia_table_1965(ame, benefit_date);
        row = t65;
        row.pia = std::max(round_dime(factor(1.13f) * t65.pia, 1968), 55.0);
    } else {
        row.pia = formula_1967_upper(ame);
        row.top_ame = bracket_top(ame, row.pia, formula_1967_upper);
    }
    const int n = row.top_ame;
    if (ame < 179)
        row.mfb = round_dime(factor(1.5f) * row.pia, 1968);
    else if (ame <= 370)
        row.mfb = t65.mfb;
    else if (ame <= 436)
        row.mfb = factor(0.8f) * n;
    else
        row.mfb = std::min(factor(0.4f) * (n - 436) + factor(348.8f), factor(434.4f));
    return row;
}

pia_table_row pia_table_1969(int ame, const month_year& benefit_date) {
    const pia_table_row t67 = pia_table_1967(ame, benefit_date);
    pia_table_row row = t67;
    row.pia = std::max(round_dime(factor(1.15f) * t67.pia, 1970), 64.0);
    row.mfb = ame <= 239 ? round_dime(factor(1.5f) * row.pia, 1970) : t67.mfb;
    return row;
}

pia_table_row pia_table_1971(int ame, const month_year& benefit_date) {
    pia_table_row row;
    if (ame <= 651) {
        row = pia_table_1969(ame, benefit_date);
        row.pia = round_dime(factor(1.10f) * row.pia, 1971);
    } else if (ame == 652) {
        row.pia = factor(275.80f);
    } else if (ame <= 656) {
        row.pia = factor(276.60f);
    } else {
        row.pia = (ame + 4) / 5 + factor(145.40f);
    }
    if (ame > 627) {
        row.mfb = round_dime(factor(1.75f) * row.pia, 1971);
        return row;
    }
    const int n = row.top_ame;
    double mfb = 0.0;
    if (ame <= 436)
        mfb = round_dime(factor(0.88f) * n, 1971);
    else
        mfb = round_dime(factor(0.44f) * (n - 436) + factor(383.68f), 1971);
    const double family_floor = round_dime(factor(1.5f) * row.pia, 1971);
    row.mfb = ame < 240 ? family_floor : std::max(mfb, family_floor);
    return row;
}

pia_table_row pia_table_1972(int ame, const month_year& benefit_date) {
    pia_table_row row;
    if (ame <= 750) {
        row = pia_table_1971(ame, benefit_date);
        row.pia = round_dime(factor(1.2f) * row.pia, 1972);
        row.mfb = round_dime(factor(1.2f) * row.mfb, 1972);
        row.mfb = std::max(row.mfb, round_dime(factor(1.5f) * row.pia, 1972));
    } else {
        row.pia = (ame + 4) / 5 + factor(204.50f);
        row.mfb = round_dime(factor(1.75f) * row.pia, 1972);
    }
    // The first step of the 1973 Act, paid for March to May 1974.
    if (benefit_date >= month_year{3, 1974} && benefit_date <= month_year{5, 1974}) {
        row.pia = round_dime(factor(1.07f) * row.pia, 1974);
        row.mfb = round_dime(factor(1.07f) * row.mfb, 1974);
    }
    return row;
}

pia_table_row pia_table_june_1974(int ame, const month_year& benefit_date) {
    pia_table_row row;
    if (ame <= 1000) {
        row = pia_table_1972(ame, benefit_date);
        row.pia = round_dime(factor(1.11f) * row.pia, 1974);
        row.mfb = round_dime(factor(1.11f) * row.mfb, 1974);
        row.mfb = std::max(row.mfb, round_dime(factor(1.5f) * row.pia, 1974));
    } else {
        row.pia = (ame + 4) / 5 + factor(249.00f);
        row.mfb = round_dime(factor(1.75f) * row.pia, 1974);
    }
    return row;
}

int pia_table_in_force(const month_year& date, int ame, pia_table_row& row) {
    if (date < month_year{9, 1952} || date >= month_year{6, 1974}) return pia_table_none;
    if (date <= month_year{8, 1954}) {
        row = pia_table_1952(ame);
        return pia_table_code_1952;
    }
    if (date <= month_year{12, 1958}) {
        row = pia_table_1954(ame);
        return pia_table_code_1954;
    }
    if (date <= month_year{12, 1964}) {
        row = pia_table_1958(ame, date);
        return pia_table_code_1958;
    }
    if (date <= month_year{1, 1968}) {
        row = pia_table_1965(ame, date);
        return pia_table_code_1965;
    }
    if (date <= month_year{12, 1969}) {
        row = pia_table_1967(ame, date);
        return pia_table_code_1967;
    }
    if (date <= month_year{12, 1970}) {
        row = pia_table_1969(ame, date);
        return pia_table_code_1969;
    }
    if (date <= month_year{8, 1972}) {
        row = pia_table_1971(ame, date);
        return pia_table_code_1971;
    }
    row = pia_table_1972(ame, date);
    return pia_table_code_1972;
}

int pia_table_for_date(const workerdata& worker, piadata& results, int m) {
    pia_table_row row;
    const int code = pia_table_in_force(worker.benefit_date, results.ame_meth[m], row);
    if (code == pia_table_none) return code;
    results.pia_meth[m] = row.pia;
    results.mfb_meth[m] = row.mfb;
    return code;
}

namespace {

// The June 1974 table, in force from June 1974, as the rows of every AME from
// 0 to the top of the table, each made by the table's formula.
struct june_1974_table {
    std::array<pia_table_row, june_1974_table_top + 1> rows;

    june_1974_table() {
        for (int ame = 0; ame <= june_1974_table_top; ++ame)
            rows[static_cast<std::size_t>(ame)] = pia_table_june_1974(ame, {6, 1974});
    }
};

// The row of the June 1974 table for `ame`. The table's rows do not depend
// on the case, the reference data or the law changes, so they are made once,
// at the first use in the process, and only read from then on (constant
// data, like the tables' factors); an AME outside them is worked by the
// formula.
pia_table_row june_1974_row(int ame) {
    static const june_1974_table table;
    if (ame < 0 || ame > june_1974_table_top) return pia_table_june_1974(ame, {6, 1974});
    return table.rows[static_cast<std::size_t>(ame)];
}

}  // namespace

int pia_table_forward(const piaparms& parms, const lawchange& law, const piadata& results,
                      int last_year, int dec78_flag, int elig_year, int ame, double& table_pia,
                      double& table_mfb, double& pia, double& mfb, int catchup_row) {
    const forward_step year_step{parms, law, results, dec78_flag, catchup_row};

    // The 1977 Act's table for the lowest AMEs, for workers eligible from 1982.
    if (ame <= 75 && elig_year >= 1982 && dec78_flag != 0) {
        pia = round_dime(ame * factor(121.8f) / 76, 1978);
        mfb = round_dime(factor(1.5f) * pia, 1978);
        table_pia = pia;
        table_mfb = mfb;
        return pia_table_code_1973;
    }

    int first_increase_year = 1975;
    // Year of the last monthly base that the extended table reaches; 0 while
    // the AME stays within the June 1974 table.
    int extension_year = 0;
    if (ame <= june_1974_table_top) {
        const pia_table_row row = june_1974_row(ame);
        pia = row.pia;
        mfb = row.mfb;
        table_pia = pia;
        table_mfb = mfb;
        if (last_year < 1975) return pia_table_code_1973;
    } else {
        extension_year = last_year;
        for (int y = 1975; y <= last_year; ++y)
            if (ame <= parms.wage_base[y] / 12) {
                extension_year = y;
                break;
            }
        const pia_table_row row = june_1974_row(june_1974_table_top);
        pia = row.pia;
        mfb = row.mfb;
        // A dollar of PIA for each 5 dollars by which each year's monthly
        // base rose over the last.
        for (int y = 1975; y < extension_year; ++y) {
            const int lower = monthly_base(parms.wage_base[y - 1]);
            const int upper = monthly_base(parms.wage_base[y]);
            pia += factor(0.2f) * (upper - lower);
            mfb = round_dime(factor(1.75f) * pia, y - 1);
            year_step(y, table_pia, pia, mfb);
        }
        const int base_month = static_cast<int>(parms.wage_base[extension_year - 1]) / 12;
        pia += (ame - base_month + 4) / 5;
        mfb = round_dime(factor(1.75f) * pia, extension_year);
        first_increase_year = extension_year;
    }

    const float pct = results.notch_reduction_pct;
    if (pct > 0.0f) {
        // Without an extension the reduction is rounded by the rule of the
        // years before 1973.
        const int rounding_year = extension_year == 0 ? 1949 : extension_year - 1;
        const double keep = 1.0 - factor(0.01f) * pct;
        pia = round_dime(keep * pia, rounding_year);
        mfb = round_dime(keep * mfb, rounding_year);
    }

    for (int y = first_increase_year; y <= last_year; ++y) year_step(y, table_pia, pia, mfb);
    return pia_table_code_1973;
}

float notch_reduction(const workerdata& worker, const lawchange& law, const piadata& results) {
    float pct = 0.0f;
    if (in_force(law, change_zelvic_notch_2)) pct = 3.0f * static_cast<float>(results.elig_yr - 1977);
    const int birth_year = results.dob_adj.year;
    if (birth_year >= 1917 && birth_year <= 1929 && law.JIND[22] >= 2 && !is_disability_case(worker))
        pct = 2.0f * static_cast<float>(results.elig_yr_old - 1978) + 5.0f +
              static_cast<float>(std::min(3, worker.entitle_date.year - results.elig_yr_old));
    if (in_force(law, change_zelvic_notch_3)) pct = 3.25f * static_cast<float>(results.elig_yr - 1977);
    return std::max(pct, 0.0f);
}

int korvel_count(const lawchange& law, const piadata& results) {
    if (!in_force(law, change_korvel)) return 0;
    int years = 0;
    const auto& earnings = results.earn[earn_col_total];
    for (int y = 1979; y <= std::min(results.last_yr, earnings.last_year); ++y)
        if (earnings[y] >= law.korvel_earn_amount) ++years;
    return years;
}

int weighting_end_year(const lawchange& law, const piadata& results) {
    int year = results.last_yr;
    // The year before the old-law eligibility year.
    if (in_force(law, change_quarn_notch)) year = results.elig_yr_old - 1;
    if (in_force(law, change_zelvic_notch_1)) year = 1978;
    return year;
}

int new_start_computation_years(const lawchange& law, const piadata& results) {
    if (in_force(law, change_zelvic_notch_1)) return std::min(results.n_comp, 25);
    return results.n_comp;
}

int new_start_last_year(const lawchange& law, const piadata& results) {
    // Under changes 22 and 26 the span ends with the year of attaining 65.
    if (in_force(law, change_ombrel_1) || in_force(law, change_ombrel_2_zelvic_4))
        return std::min(results.last_yr, results.elig_yr_old + 3);
    return results.last_yr;
}

}  // namespace calcorin
