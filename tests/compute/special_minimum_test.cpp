// Years of coverage, the amount per year of coverage and the special minimum
// PIA and family maximum, against the published figures and hand-worked
// carries.
#include "compute/special_minimum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "console/console.h"

namespace calcorin {
namespace {

// Old-law bases as published for the years a test uses.
void set_old_law_bases(piaparms& p) {
    for (int y = 1951; y <= 1978; ++y) p.wage_base_old_law[y] = 3600.0;
    const struct {
        int year;
        double base;
    } published[] = {{1979, 18900}, {1985, 29700}, {1990, 38100},
                     {1991, 39600}, {1995, 45300}, {1997, 48600}};
    for (const auto& b : published) p.wage_base_old_law[b.year] = b.base;
}

struct coverage_case {
    workerdata w;
    piaparms p;
    lawchange law;
    piadata r;

    coverage_case() {
        p.comp_year = 1997;
        set_old_law_bases(p);
    }
    // Earnings well above any requirement in each year first..last, which
    // are the span of the case and the years used.
    void covered_years(int first, int last) {
        w.first_year = first;
        w.last_year = last;
        r.last_yr = last;
        for (int y = first; y <= last; ++y) r.earn[earn_col_total][y] = 1.0e6;
    }
};

TEST(YearsOfCoverage, EarningsOf1937To1950GiveOneYearPer900UpTo14) {
    struct row {
        float earnings;
        bool totalization;
        int expected;
    };
    const row rows[] = {
        {12600.0f, false, 14},  // 12600 / 900 = 14
        {12599.0f, false, 13},  // 13.998..., whole part 13
        {42000.0f, false, 14},  // 46.7, at most 14
        {899.0f, false, 0},
        {1800.0f, true, 2},     // totalization: the totalization total counts
    };
    for (const row& c : rows) {
        coverage_case k;
        k.w.first_year = 1937;
        k.w.last_year = 1950;
        k.r.last_yr = 1950;
        k.w.totalization = c.totalization;
        (c.totalization ? k.r.earn_1937_50_tot : k.r.earn_1937_50) = c.earnings;
        EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), c.expected)
            << c.earnings;
        EXPECT_EQ(k.r.yoc_1937_50, c.expected) << c.earnings;
    }
}

TEST(YearsOfCoverage, PublishedEarningsNeededForAYearOfCoverage) {
    // 25 percent of the old-law base before 1991, 15 percent from 1991.
    struct row {
        int year;
        double needed;
        float share;
    };
    const row rows[] = {{1979, 4725, 0.25f}, {1985, 7425, 0.25f}, {1990, 9525, 0.25f},
                        {1991, 5940, 0.15f}, {1995, 6795, 0.15f}, {1997, 7290, 0.15f}};
    for (const row& c : rows) {
        for (const double earnings : {c.needed, c.needed - 0.01}) {
            coverage_case k;
            k.w.first_year = c.year;
            k.w.last_year = c.year;
            k.r.last_yr = c.year;
            k.r.earn[earn_col_total][c.year] = earnings;
            const int expected = earnings >= c.needed ? 1 : 0;
            EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), expected)
                << c.year << " earnings " << earnings;
            EXPECT_EQ(k.r.high_n_flag[method_special_min][c.year], expected) << c.year;
            EXPECT_EQ(k.r.spmin_pct_year[c.year], c.share) << c.year;
        }
    }
}

TEST(YearsOfCoverage, RequirementBetweenWholeCentsIsTakenToTheCent) {
    // A quarter of a base of 3600.03 is 900.0075, 900.01 to the cent: earnings
    // of 900.01 or more count, earnings between the share and the cent do not.
    const struct {
        double earnings;
        int expected;
    } rows[] = {{900.01, 1}, {900.02, 1}, {950.00, 1}, {900.009, 0},
                {900.0075, 0}, {900.00, 0}, {899.99, 0}, {850.00, 0}};
    for (const auto& c : rows) {
        for (const int method : {method_special_min, method_wage_indexed}) {
            coverage_case k;
            k.p.wage_base_old_law[1970] = 3600.03;
            k.w.first_year = 1970;
            k.w.last_year = 1970;
            k.r.last_yr = 1970;
            k.r.earn[earn_col_total][1970] = c.earnings;
            EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method), c.expected)
                << "earnings " << c.earnings << ", method " << method;
        }
    }
}

TEST(YearsOfCoverage, EachYearOfASpanCountsByItsOwnEarnings) {
    // A quarter of the old-law base: 900 for 1975-1978 (base 3600), 4725 for
    // 1979 (base 18900). Years that count and years that do not alternate.
    const struct {
        int year;
        double earnings;
        int counts;
    } rows[] = {{1975, 0.0, 0},    {1976, 900.0, 1}, {1977, 899.99, 0},
                {1978, 1.0e6, 1},  {1979, 4724.99, 0}};
    coverage_case k;
    k.w.first_year = 1975;
    k.w.last_year = 1979;
    k.r.last_yr = 1979;
    int expected = 0;
    for (const auto& c : rows) {
        k.r.earn[earn_col_total][c.year] = c.earnings;
        expected += c.counts;
    }
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), expected);
    for (const auto& c : rows) EXPECT_EQ(k.r.high_n_flag[method_special_min][c.year], c.counts) << c.year;
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_wage_indexed), expected);
    // A fresh calculation starts from flags all 0 again.
    k.r.high_n_flag[method_special_min].clear();
    for (const auto& c : rows) EXPECT_EQ(k.r.high_n_flag[method_special_min][c.year], 0) << c.year;
}

TEST(YearsOfCoverage, WindfallCountNeedsAQuarterOfTheBaseEveryYear) {
    // 1991: 5940 is 15 percent of 39600, a quarter is 9900.
    coverage_case k;
    k.w.first_year = 1990;
    k.w.last_year = 1991;
    k.r.last_yr = 1991;
    k.r.earn[earn_col_total][1990] = 9525.0;
    k.r.earn[earn_col_total][1991] = 5940.0;
    k.r.earn_1937_50 = 1800.0f;  // 2 years for 1937-1950
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_wage_indexed), 2 + 1);
    // Nothing of the special minimum's own record is written.
    EXPECT_EQ(k.r.yoc_1937_50, 0);
    EXPECT_EQ(k.r.high_n_flag[method_special_min][1990], 0);
    EXPECT_EQ(k.r.spmin_pct_year[1990], 0.0f);
    k.r.earn[earn_col_total][1991] = 9900.0;
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_wage_indexed), 2 + 2);
}

TEST(YearsOfCoverage, CountStopsAtTheEarlierOfLastYearAndLastYearUsed) {
    coverage_case k;
    k.covered_years(1951, 1960);
    k.r.last_yr = 1958;
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), 8);
    EXPECT_EQ(k.r.high_n_flag[method_special_min][1959], 0);
    k.r.last_yr = 1970;
    k.w.last_year = 1955;
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), 5);
}

TEST(YearsOfCoverage, NewSpecialMinimumShareFromItsFirstYear) {
    // Law change 13 type 4 (percent of base) from 1985 with a share of 0.5:
    // 1979 still needs 4725, 1985 needs 14850.
    coverage_case k;
    k.law.JIND[13] = 4;
    k.law.JSTART(1, 13) = 1985;
    k.law.spmin_pct_base = 0.5f;
    k.w.first_year = 1979;
    k.w.last_year = 1985;
    k.r.last_yr = 1985;
    for (int y = 1980; y <= 1984; ++y) k.p.wage_base_old_law[y] = 1.0e7;  // years without coverage
    k.r.earn[earn_col_total][1979] = 4725.0;
    k.r.earn[earn_col_total][1985] = 14849.99;
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), 1);
    EXPECT_EQ(k.r.spmin_pct_year[1985], 0.5f);
    k.r.earn[earn_col_total][1985] = 14850.0;
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), 2);
    // Type 3 changes amount and years, not the share.
    k.law.JIND[13] = 3;
    k.r.earn[earn_col_total][1985] = 7425.0;
    EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), 2);
}

// The share of each year of the span: a quarter of the base before 1991, 15
// percent from 1991, and the new share of change 13 from its first year,
// wherever that year falls; the years outside the span keep what they held.
TEST(YearsOfCoverage, ShareOfEveryYearWhereverTheNewShareStarts) {
    const struct {
        int new_share_from;  // 0: no new share
    } starts[] = {{0}, {1950}, {1985}, {1986}, {1991}, {1992}, {1996}, {2000}};
    for (const auto& start : starts) {
        coverage_case k;
        k.covered_years(1986, 1995);
        if (start.new_share_from > 0) {
            k.law.JIND[13] = 4;
            k.law.JSTART(1, 13) = start.new_share_from;
            k.law.spmin_pct_base = 0.5f;
        }
        k.r.spmin_pct_year.fill(-1.0f);
        EXPECT_EQ(years_of_coverage(k.w, k.p, k.law, k.r, method_special_min), 10) << start.new_share_from;
        for (int y = 1951; y <= 2075; ++y) {
            float share = -1.0f;
            if (y >= 1986 && y <= 1995) {
                share = y < 1991 ? 0.25f : 0.15f;
                if (start.new_share_from > 0 && y >= start.new_share_from) share = 0.5f;
            }
            EXPECT_EQ(k.r.spmin_pct_year[y], share) << start.new_share_from << " " << y;
        }
    }
}

TEST(SpminAmountFor, DatedAmountsAndTheNewSpecialMinimum) {
    struct row {
        month_year date;
        int jind13;
        float expected;
    };
    const row rows[] = {
        {{12, 1972}, 0, 11.50f}, {{1, 1973}, 0, 8.50f}, {{2, 1974}, 0, 8.50f},
        {{3, 1974}, 0, 9.00f},   {{12, 1978}, 0, 9.00f}, {{1, 1979}, 0, 11.50f},
        {{6, 1995}, 0, 11.50f},
        // Change 13 from 1990 with 14.25: odd types replace the amount.
        {{12, 1989}, 1, 11.50f}, {{1, 1990}, 1, 14.25f}, {{1, 1990}, 5, 14.25f},
        {{1, 1990}, 2, 11.50f},  {{1, 1990}, 4, 11.50f},
    };
    for (const row& c : rows) {
        lawchange law;
        law.JIND[13] = c.jind13;
        law.JSTART(1, 13) = 1990;
        law.spmin_amount = 14.25f;
        EXPECT_EQ(spmin_amount_for(c.date, law), c.expected)
            << c.date.month << "/" << c.date.year << " type " << c.jind13;
    }
}

// A case with `years` years of coverage from 1951 on, benefit at `benefit`,
// with the increases from June 1975 counted as the driver counts them.
struct special_minimum_case : coverage_case {
    std::ostringstream out;
    std::istringstream in;
    console con{in, out};
    console_progress screen{con};
    null_progress_sink quiet_sink;
    bool shows_progress = false;  // the caller's choice: the screen or no lines

    special_minimum_case(int years, month_year benefit) {
        covered_years(1951, 1950 + years);
        w.entitle_date = benefit;
        w.benefit_date = benefit;
        r.incr_month = benefit.year >= 1983 ? 12 : 6;
        r.incr_count_since_1975 =
            benefit.year - 1975 + (benefit.month >= r.incr_month ? 1 : 0);
        const struct {
            int year;
            float pct;
        } increases[] = {{1979, 9.9f}, {1980, 14.3f}, {1981, 11.2f}, {1982, 7.4f}};
        for (const auto& i : increases) p.bi_pct[i.year] = i.pct;
    }
    void run() { special_minimum(shows_progress ? static_cast<progress_sink&>(screen) : quiet_sink, w, p, law, r); }
};

TEST(SpecialMinimum, PublishedJune1979AmountsByYearsOfCoverage) {
    struct row {
        int years;
        double pia;
        double mfb;
    };
    const row rows[] = {
        {11, 12.70, 19.10},   {12, 25.30, 38.00},   {13, 38.00, 57.00},   {14, 50.60, 75.90},
        {15, 63.20, 94.90},   {16, 75.90, 113.90},  {17, 88.50, 132.80},  {18, 101.20, 151.80},
        {19, 113.80, 170.70}, {20, 126.40, 189.60}, {21, 139.10, 208.70}, {22, 151.70, 227.60},
        {23, 164.40, 246.60}, {24, 177.00, 265.50}, {25, 189.60, 284.50}, {26, 202.30, 303.50},
        {27, 214.90, 322.40}, {28, 227.50, 341.30}, {29, 240.20, 360.30}, {30, 252.80, 379.20},
    };
    for (const row& c : rows) {
        special_minimum_case k(c.years, {6, 1979});
        k.run();
        EXPECT_EQ(k.r.yoc, c.years);
        EXPECT_EQ(k.r.spmin_years_over_10, c.years - 10);
        // January 1979: 11.50 a year over 10; family maximum 1.5 times it.
        EXPECT_NEAR(k.r.pia_elig_meth[method_special_min], 11.50 * (c.years - 10), 1e-9);
        EXPECT_NEAR(k.r.pia_meth[method_special_min], c.pia, 1e-6) << c.years;
        EXPECT_NEAR(k.r.mfb_meth[method_special_min], c.mfb, 1e-6) << c.years;
        EXPECT_EQ(k.r.incr_count_meth[method_special_min], 1);
    }
}

TEST(SpecialMinimum, FamilyMaximumNeverBelowOneAndAHalfPia) {
    // 11 years, benefit June 1982 (increases of 1979 to 1982):
    //   PIA 11.50 -> x1.099 12.6385 -> 12.70; x1.143 14.5161 -> 14.60;
    //       x1.112 16.2352 -> 16.30; x1.074 17.5062 -> cut 17.50.
    //   MFB 17.25 -> 17.30 -> x1.099 19.0127 -> 19.10; x1.143 21.8313 -> 21.90;
    //       x1.112 24.3528 -> 24.40, below 1.5 x 16.30 = 24.45 -> 24.50;
    //       x1.074 26.313 -> cut 26.30 (1.5 x 17.50 = 26.25 -> 26.20 is lower).
    special_minimum_case k(11, {6, 1982});
    k.run();
    EXPECT_NEAR(k.r.pia_meth[method_special_min], 17.50, 1e-6);
    EXPECT_NEAR(k.r.mfb_meth[method_special_min], 26.30, 1e-6);
    EXPECT_NEAR(k.r.mfb_elig_meth[method_special_min], 17.30, 1e-6);
    EXPECT_EQ(k.r.incr_count_meth[method_special_min], 4);
}

TEST(SpecialMinimum, NoMoreThanTenYearsCarryNothingThroughEveryIncrease) {
    // No year beyond 10 is paid: the PIA and the family maximum are nothing
    // in January 1979 and after each increase (and catch-up increase), and
    // the increases to the date of benefit are still counted.
    struct row {
        int years;
        month_year benefit;
        int increases;
    };
    const row rows[] = {{10, {6, 1982}, 4}, {0, {6, 1982}, 4}, {7, {6, 1981}, 3}, {10, {5, 1979}, 0}};
    for (const row& c : rows) {
        special_minimum_case k(c.years, c.benefit);
        k.p.comp_year = 1979;
        k.p.catchup(1, 1) = 1.0;  // catch-up of 1981
        k.run();
        EXPECT_EQ(k.r.spmin_years_over_10, 0) << c.years;
        EXPECT_EQ(k.r.pia_meth[method_special_min], 0.0) << c.years;
        EXPECT_EQ(k.r.mfb_elig_meth[method_special_min], 0.0) << c.years;
        EXPECT_EQ(k.r.mfb_meth[method_special_min], 0.0) << c.years;
        EXPECT_EQ(k.r.incr_count_meth[method_special_min], c.increases) << c.years;
    }
}

TEST(SpecialMinimum, CatchUpIncreasesOfTheFirstRowOnly) {
    // Computation year 1979: the catch-up of 1981 is column 1981 - 1979 - 1 = 1.
    // Row 1 gives 1 percent; the worker's own row 3 (50 percent) is not used.
    // 11 years, benefit June 1981:
    //   PIA 12.70, 14.60, x1.112 16.2352 -> 16.30, catch-up x1.01 16.463 -> 16.50.
    //   MFB 19.10, 21.90, x1.112 24.3528 -> 24.40 -> floor 24.45 -> 24.50;
    //       catch-up x1.01 24.745 -> 24.80 (floor 1.5 x 16.50 = 24.75 -> 24.80).
    special_minimum_case k(11, {6, 1981});
    k.p.comp_year = 1979;
    k.p.catchup(1, 1) = 1.0;
    k.p.catchup(3, 1) = 50.0;
    k.r.catchup_row = 3;
    k.run();
    EXPECT_NEAR(k.r.pia_meth[method_special_min], 16.50, 1e-6);
    EXPECT_NEAR(k.r.mfb_meth[method_special_min], 24.80, 1e-6);
}

TEST(SpecialMinimum, YearsCountedBeyondTenUpToTheCap) {
    struct row {
        int years;
        int jind13;
        int entitlement_year;
        int expected_over_10;
    };
    // Change 13 from 1985 with a maximum of 35 years: types 2, 3, 6, 7 only,
    // for entitlement at or after its first year.
    const row rows[] = {
        {10, 0, 1990, 0}, {5, 0, 1990, 0},  {35, 0, 1990, 20}, {35, 2, 1990, 25},
        {35, 3, 1990, 25}, {35, 6, 1990, 25}, {35, 7, 1990, 25}, {35, 1, 1990, 20},
        {35, 4, 1990, 20}, {35, 2, 1984, 20}, {32, 2, 1990, 22},
    };
    for (const row& c : rows) {
        special_minimum_case k(c.years, {1, c.entitlement_year});
        k.law.JIND[13] = c.jind13;
        k.law.JSTART(1, 13) = 1985;
        k.law.spmin_max_years = 35;
        k.law.spmin_amount = 11.50f;  // odd types: the same amount
        k.run();
        EXPECT_EQ(k.r.spmin_years_over_10, c.expected_over_10)
            << c.years << " years, type " << c.jind13 << ", " << c.entitlement_year;
        EXPECT_EQ(k.r.meth_flag[method_special_min], 1);
        if (c.expected_over_10 == 0) EXPECT_EQ(k.r.pia_meth[method_special_min], 0.0);
    }
}

TEST(SpecialMinimum, BenefitBefore1979HasNoIncrease) {
    // June 1978: 9.00 a year, 20 years over 10 = 180.00, with no increase.
    special_minimum_case k(30, {6, 1978});
    k.p.bi_pct[1978] = 6.5f;
    k.run();
    EXPECT_NEAR(k.r.pia_meth[method_special_min], 180.00, 1e-9);
    EXPECT_EQ(k.r.incr_count_meth[method_special_min], 0);
    // The family maximum is the pre-1977 table's at the first AME whose
    // table PIA in June 1978 reaches 180.00 (only the 1978 increase of 6.5
    // percent is in this record, 1975-1977 add nothing). AME 194: 1958
    // table 0.214 x 194 + 41.195 = 82.71 -> 83 (bracket to 197); 1965 1.07 x
    // 83 = 88.81 -> 88.90; 1967 100.457 -> 100.50; 1969 115.575 -> 115.60;
    // 1971 127.16 -> 127.20; 1972 152.64 -> 152.70; June 1974 169.497 ->
    // 169.50; June 1978 180.5175 -> 180.60, which reaches 180.00. AME 193
    // gives 82 ... 167.50 -> 178.40, which does not. MFB: 0.8 x 197 = 157.60
    // (1958 to 1967), 1969 1.5 x 115.60 = 173.40, 1971 1.5 x 127.20 = 190.80,
    // 1972 1.2 x 190.80 = 228.96 -> 229.00, raised to 1.5 x 152.70 = 229.05 ->
    // 229.10; June 1974 254.301 -> 254.40; June 1978 270.936 -> 271.00.
    EXPECT_EQ(k.r.ame_meth[method_special_min], 194);
    EXPECT_NEAR(k.r.mfb_meth[method_special_min], 271.00, 0.001);
    EXPECT_EQ(k.r.table_meth[method_special_min], 9);
    // The table's amounts of June 1974 at that AME become the method's
    // amounts at eligibility.
    EXPECT_NEAR(k.r.pia_elig_meth[method_special_min], 169.50, 0.001);
    EXPECT_NEAR(k.r.mfb_elig_meth[method_special_min], 254.40, 0.001);
}

TEST(SpecialMinimum, BenefitBeforeJune1974TakesTheTableInForce) {
    // February 1974: 8.50 a year x 20 = 170.00. The 1972 table: AME 240
    // gives 1971 142.50 -> 171.00 (1.2 x 142.50), the first that reaches
    // 170.00 (AME 239: 141.10 -> 169.32 -> 169.40). MFB 1.2 x 214.80 =
    // 257.76 -> 257.80, 1.5 x 171.00 = 256.50 below it.
    special_minimum_case k(30, {2, 1974});
    k.run();
    EXPECT_NEAR(k.r.pia_meth[method_special_min], 170.00, 0.001);
    EXPECT_EQ(k.r.ame_meth[method_special_min], 240);
    EXPECT_NEAR(k.r.mfb_meth[method_special_min], 257.80, 0.001);
    EXPECT_EQ(k.r.table_meth[method_special_min], 8);
}

TEST(SpecialMinimum, TableSearchThatNoAmeStopsEndsAt999) {
    // A PIA above every table PIA below an AME of 1000 (February 1974, the
    // 1972 table): the search ends at 999 with that AME's amounts: (999 + 4)
    // / 5 = 200 + 204.50 = 404.50, MFB 1.75 x 404.50 = 707.875 -> 707.90.
    special_minimum_case k(30, {2, 1974});
    k.r.ihigh = method_special_min;
    k.r.pia_meth[method_special_min] = 2000.0;
    EXPECT_EQ(spmin_table_mfb(k.w, k.p, k.law, k.r, 0), 999);
    EXPECT_NEAR(k.r.mfb_meth[method_special_min], 707.90, 0.001);
    EXPECT_EQ(k.r.table_meth[method_special_min], 8);
}

TEST(SpecialMinimum, ProgressLineOnlyWhenInteractive) {
    special_minimum_case quiet(11, {6, 1979});
    quiet.run();
    EXPECT_EQ(quiet.out.str(), "");
    special_minimum_case shown(11, {6, 1979});
    shown.shows_progress = true;
    shown.run();
    EXPECT_EQ(shown.out.str(), "   Working on special minimum PIA\n");
    EXPECT_EQ(shown.r.ihigh, method_special_min);
}

}  // namespace
}  // namespace calcorin

namespace calcorin {
namespace {

TEST(SpecialMinimum, NewAmountOfChange13ForEntitlementFromItsFirstYear) {
    // Change 13 type 1 from 1979 with 14.00 a year (January 1979 rate); 11
    // years of coverage, benefit June 1979 (the 1979 increase of 9.9):
    // entitled June 1979: 14.00 x 1.099 = 15.386 -> 15.40. Entitled
    // December 1978 with the same benefit month: the amount of the benefit
    // month under present law, 11.50 -> 12.70.
    struct row {
        month_year entitlement;
        double pia_elig, pia;
    };
    for (const row& c : {row{{6, 1979}, 14.00, 15.40}, row{{12, 1978}, 11.50, 12.70}}) {
        special_minimum_case k(11, {6, 1979});
        k.w.entitle_date = c.entitlement;
        k.law.JIND[change_new_special_minimum] = 1;
        k.law.JSTART(1, change_new_special_minimum) = 1979;
        k.law.spmin_amount = 14.00f;
        k.run();
        EXPECT_NEAR(k.r.pia_elig_meth[method_special_min], c.pia_elig, 1e-9) << c.entitlement.year;
        EXPECT_NEAR(k.r.pia_meth[method_special_min], c.pia, 1e-6) << c.entitlement.year;
    }
}

}  // namespace
}  // namespace calcorin

namespace calcorin {
namespace {

// The amounts carried once through a record's increases are those the
// method carries for each case through the same record, to the last bit.
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void expect_same_special_minimum(const piadata& carried, const piadata& own) {
    constexpr int m = method_special_min;
    EXPECT_TRUE(same_bits(carried.pia_meth[m], own.pia_meth[m])) << carried.pia_meth[m] << " " << own.pia_meth[m];
    EXPECT_TRUE(same_bits(carried.mfb_meth[m], own.mfb_meth[m])) << carried.mfb_meth[m] << " " << own.mfb_meth[m];
    EXPECT_TRUE(same_bits(carried.pia_elig_meth[m], own.pia_elig_meth[m]));
    EXPECT_TRUE(same_bits(carried.mfb_elig_meth[m], own.mfb_elig_meth[m]));
    EXPECT_TRUE(carried == own);
}

// A record with an increase in every year to the last year handled, the
// catch-up increases of row 1 from the computation year 2020 on, and a case
// of `years` years of coverage with benefit at `benefit`.
struct carried_case : special_minimum_case {
    carried_case(int years, month_year benefit) : special_minimum_case(years, benefit) {
        for (int y = 1983; y <= last_handled_year; ++y) p.bi_pct[y] = 0.7f + 0.37f * static_cast<float>(y % 9);
        p.comp_year = 2020;
        p.catchup(1, 1) = 1.3;
        p.catchup(1, 4) = 0.05;
        p.catchup(1, 6) = 2.25;
    }
};

TEST(SpecialMinimumIncreases, MadeOnceForARecordGiveEachCaseItsOwnCarry) {
    // Years of coverage 5 and 10 (nothing to carry), 11 to 30 (the rows),
    // 35 under a cap of 35 (beyond the rows), each with benefit in months
    // before and at the month of the increase, in the years of each rule of
    // rounding and of the catch-up increases, and in the last year handled.
    const int years[] = {5, 10, 11, 12, 17, 24, 29, 30, 35};
    const month_year benefits[] = {{1, 1979}, {6, 1979}, {6, 1981}, {5, 1982}, {12, 1982}, {11, 1983},
                                   {12, 1999}, {12, 2021}, {12, 2023}, {11, 2027}, {12, 2027},
                                   {12, 2050}, {12, last_handled_year}};
    auto made = std::make_unique<special_minimum_increases>();
    int read_from_table = 0;
    for (const int y : years)
        for (const month_year& b : benefits)
            for (const bool longer_cap : {false, true}) {
                SCOPED_TRACE(std::to_string(y) + " years, " + std::to_string(b.month) + "/" +
                             std::to_string(b.year) + (longer_cap ? ", cap 35" : ""));
                auto own = std::make_unique<carried_case>(y, b);
                auto shared = std::make_unique<carried_case>(y, b);
                for (carried_case* k : {own.get(), shared.get()}) {
                    if (!longer_cap) continue;
                    k->law.JIND[change_new_special_minimum] = 2;
                    k->law.JSTART(1, change_new_special_minimum) = 1979;
                    k->law.spmin_max_years = 35;
                }
                make_special_minimum_increases(shared->p, *made);
                EXPECT_EQ(shared->p.spmin_increases, made.get());
                own->run();
                shared->run();
                expect_same_special_minimum(shared->r, own->r);
                if (own->r.spmin_years_over_10 < special_minimum_increases::rows) ++read_from_table;
            }
    EXPECT_GT(read_from_table, 0);
}

TEST(SpecialMinimumIncreases, OnlyTheRecordTheyWereMadeForReadsThem) {
    // A copy of the record comes with the amounts made for the original;
    // once its increases are changed it must carry its own.
    auto made = std::make_unique<special_minimum_increases>();
    auto original = std::make_unique<carried_case>(25, month_year{12, 2030});
    make_special_minimum_increases(original->p, *made);
    auto copy = std::make_unique<carried_case>(25, month_year{12, 2030});
    copy->p = original->p;
    copy->p.bi_pct[1990] = 30.0f;
    auto own = std::make_unique<carried_case>(25, month_year{12, 2030});
    own->p.bi_pct[1990] = 30.0f;
    original->run();
    copy->run();
    own->run();
    expect_same_special_minimum(copy->r, own->r);
    EXPECT_GT(copy->r.pia_meth[method_special_min], original->r.pia_meth[method_special_min] + 1.0);

    // Amounts made like those of a record with the same increases are that
    // record's; made like those of a record with other increases, they are
    // carried afresh.
    auto like_original = std::make_unique<carried_case>(25, month_year{12, 2030});
    auto made_like = std::make_unique<special_minimum_increases>();
    make_special_minimum_increases(like_original->p, *made_like, made.get());
    like_original->run();
    expect_same_special_minimum(like_original->r, original->r);
    auto other = std::make_unique<carried_case>(25, month_year{12, 2030});
    other->p.bi_pct[1990] = 30.0f;
    make_special_minimum_increases(other->p, *made_like, made.get());
    other->run();
    expect_same_special_minimum(other->r, own->r);
    auto other_catchup = std::make_unique<carried_case>(25, month_year{12, 2030});
    auto own_catchup = std::make_unique<carried_case>(25, month_year{12, 2030});
    other_catchup->p.catchup(1, 6) = own_catchup->p.catchup(1, 6) = 4.5;
    make_special_minimum_increases(other_catchup->p, *made_like, made.get());
    other_catchup->run();
    own_catchup->run();
    expect_same_special_minimum(other_catchup->r, own_catchup->r);
    EXPECT_NE(other_catchup->r.pia_meth[method_special_min], original->r.pia_meth[method_special_min]);
    // The same table of catch-up increases under another computation year
    // is paid in other years: by December 2026 the 2.25 percent is paid in
    // 2025 under 2018, not until 2027 under 2020.
    auto other_year = std::make_unique<carried_case>(25, month_year{12, 2026});
    auto own_year = std::make_unique<carried_case>(25, month_year{12, 2026});
    auto year_2020 = std::make_unique<carried_case>(25, month_year{12, 2026});
    other_year->p.comp_year = own_year->p.comp_year = 2018;
    make_special_minimum_increases(other_year->p, *made_like, made.get());
    other_year->run();
    own_year->run();
    year_2020->run();
    expect_same_special_minimum(other_year->r, own_year->r);
    EXPECT_GT(other_year->r.pia_meth[method_special_min], year_2020->r.pia_meth[method_special_min] + 1.0);

    // A PIA of January 1979 at another amount than 11.50 a year (the new
    // amount of change 13) starts no row of the record's amounts.
    auto new_amount = std::make_unique<carried_case>(25, month_year{12, 2030});
    auto new_amount_own = std::make_unique<carried_case>(25, month_year{12, 2030});
    for (carried_case* k : {new_amount.get(), new_amount_own.get()}) {
        k->law.JIND[change_new_special_minimum] = 1;
        k->law.JSTART(1, change_new_special_minimum) = 1979;
        k->law.spmin_amount = 14.00f;
    }
    make_special_minimum_increases(new_amount->p, *made);
    new_amount->run();
    new_amount_own->run();
    EXPECT_NEAR(new_amount->r.pia_elig_meth[method_special_min], 15 * 14.00, 1e-9);
    expect_same_special_minimum(new_amount->r, new_amount_own->r);
}

}  // namespace
}  // namespace calcorin
