// The Old-Start method: the applicable method by the dates of the case, the
// spread of the 1937-1950 earnings, the increment years, the 1939 Act's PIB
// and the paths of methods 1 and 2 on a prepared record; whole cases of
// methods 5, 6 and 7 through validation, pre-computation and computation
// with the shipped 1997 reference data. Every expected figure is worked by
// hand from the rules of the law, the working beside the case.
#include "compute/old_start.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "casedata/validation.h"
#include "compute/driver.h"
#include "compute/method_order.h"
#include "console/console.h"
#include "reference/reference_files.h"
#include "support/shipped_calculation.h"

namespace calcorin {
namespace {

constexpr double exact = 1e-6;

// --- Applicable method ---

struct method_case {
    const char* what;
    month_year entitle;
    int elig_yr;
    int birth_year;  // year of dob_adj
    int benefit_kind;
    bool change_20;
    int expected;
};

TEST(OldStartApplicableMethod, ByEntitlementBirthAndEligibility) {
    const method_case cases[] = {
        {"entitled August 1950", {8, 1950}, 1940, 1875, kind_old_age, false, 1},
        {"entitled September 1950", {9, 1950}, 1940, 1875, kind_old_age, false, 2},
        {"entitled December 1958", {12, 1958}, 1955, 1890, kind_old_age, false, 2},
        {"entitled January 1959", {1, 1959}, 1955, 1890, kind_old_age, false, 3},
        {"entitled December 1965", {12, 1965}, 1965, 1900, kind_old_age, false, 3},
        {"eligible 1965, entitled May 1992", {5, 1992}, 1965, 1900, kind_old_age, false, 3},
        {"eligible 1965, entitled June 1992", {6, 1992}, 1965, 1900, kind_old_age, false, 8},
        {"eligible 1966, entitled December 1967", {12, 1967}, 1966, 1904, kind_old_age, false, 4},
        {"survivor, eligible 1967, entitled 1970", {3, 1970}, 1967, 1920, kind_survivor, false, 4},
        {"survivor, eligible 1967, entitled June 1992", {6, 1992}, 1967, 1920, kind_survivor, false, 8},
        {"born 1915, eligible 1977", {3, 1980}, 1977, 1915, kind_old_age, false, 5},
        {"born 1915, entitled June 1992", {6, 1992}, 1977, 1915, kind_old_age, false, 8},
        {"born 1916, eligible 1978", {3, 1980}, 1978, 1916, kind_old_age, false, 6},
        {"born 1917, eligible 1979", {3, 1980}, 1979, 1917, kind_old_age, false, 7},
        {"born 1917, eligible 1979, change 20", {3, 1980}, 1979, 1917, kind_old_age, true, 6},
        {"born 1920, eligible 1970 (disability)", {3, 1975}, 1970, 1920, kind_disability, false, 4},
        {"born 1920, eligible 1970, entitled June 1992", {6, 1992}, 1970, 1920, kind_disability, false, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        workerdata w;
        w.entitle_date = c.entitle;
        w.benefit_kind = c.benefit_kind;
        lawchange law;
        if (c.change_20) law.JIND[20] = 1;
        piadata r;
        r.elig_yr = c.elig_yr;
        r.dob_adj = {1, 1, c.birth_year};
        EXPECT_EQ(os_applicable_method(w, law, r), c.expected);
    }
}

// The method runs for a worker with quarters before 1951 who was born
// before 1929 or has fewer than 6 quarters after 1950.
TEST(OldStartMethodOrder, QuartersBefore1951AndBirthOrFewLaterQuarters) {
    struct { int qc_pre51, qc_post50, birth_year; bool runs; } cases[] = {
        {0, 0, 1900, false}, {1, 100, 1928, true}, {4, 5, 1929, true},
        {4, 6, 1929, false}, {4, 5, 1940, true}, {0, 5, 1920, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.qc_pre51 << " " << c.qc_post50 << " " << c.birth_year);
        workerdata w;
        lawchange law;
        piadata r;
        r.qc_pre51 = c.qc_pre51;
        r.qc_post50 = c.qc_post50;
        r.dob_adj = {1, 1, c.birth_year};
        EXPECT_EQ(method_of_row(8), method_old_start);
        EXPECT_EQ(method_row_applies(8, w, law, r, 5), c.runs);
    }
}

// --- 1937-1950 earnings and increment years ---

struct early_case {
    const char* what;
    int variant;
    int birth_year;
    float total;
    int death_year;  // survivor case when above 0
    float expected[14];  // 1937 .. 1950
};

// Span 1937-1950 (born 1915: 1936 + 0, kept at 1937): 14 x 3000 = 42000
// holds 9000, each year 9000 / 14; 50000 is more: 16 years of 3000 by
// (50000.01 / 3000), at most 14, so 1937-1950; the year before them falls
// before 1937, and 1937 takes the remainder 50000 - 3000 x 16 = 2000.
// Method 5 spreads over 1942-1950: 9000 / 9 = 1000; 28000 is above 27000:
// 9 years of 3000 (1942-1950), 1941 gets 28000 - 27000 = 1000.
// Born 1925: span from 1936 + 10 = 1946: 20000 above 5 x 3000: 6 years of
// 3000 (1945-1950), 1944 gets 20000 - 18000 = 2000.
// Survivor of a worker born 1920 who died in 1948: span 1941-1947, 7
// years, 14000 / 7 = 2000.
TEST(OldStartEarlyEarnings, SpreadOfThe1937To1950Total) {
    const float n = 9000.0f / 14.0f;
    const early_case cases[] = {
        {"9000 over 1937-1950", 6, 1915, 9000.0f, 0, {n, n, n, n, n, n, n, n, n, n, n, n, n, n}},
        {"50000 over 1937-1950", 7, 1915, 50000.0f, 0,
         {2000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000}},
        {"method 5, 9000", 5, 1900, 9000.0f, 0, {0, 0, 0, 0, 0, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {"method 5, 28000", 5, 1900, 28000.0f, 0,
         {0, 0, 0, 0, 1000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000}},
        {"born 1925, 20000", 7, 1925, 20000.0f, 0, {0, 0, 0, 0, 0, 0, 0, 2000, 3000, 3000, 3000, 3000, 3000, 3000}},
        {"survivor, died 1948", 8, 1920, 14000.0f, 1948, {0, 0, 0, 0, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        workerdata w;
        w.benefit_kind = c.death_year > 0 ? kind_survivor : kind_old_age;
        w.death_date = {6, c.death_year};
        piadata r;
        r.dob_adj = {1, 1, c.birth_year};
        r.earn_1937_50 = c.total;
        r.earn_used[method_old_start][1945] = 123.0f;  // cleared first
        os_early_earnings(w, r, c.variant);
        for (int y = 1937; y <= 1950; ++y) {
            SCOPED_TRACE(y);
            EXPECT_EQ(r.earn_used[method_old_start][y], c.expected[y - 1937]);
        }
    }
}

// The span ends with the year before the period of disability (onset 1946:
// excluded from 1947, span 1941-1946 for a worker born 1920, 6 x 3000 =
// 18000 above 12000: 12000 / 6 = 2000); a totalization case spreads its own
// total.
TEST(OldStartEarlyEarnings, DisabilityAndTotalization) {
    workerdata w;
    w.benefit_kind = kind_old_age;
    w.disab_code = 1;
    piadata r;
    r.dob_adj = {1, 1, 1920};
    r.dis_period[1] = 1947;
    r.dis_period[2] = 1960;
    r.earn_1937_50 = 12000.0f;
    os_early_earnings(w, r, 6);
    for (int y = 1937; y <= 1950; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(r.earn_used[method_old_start][y], (y >= 1941 && y <= 1946) ? 2000.0f : 0.0f);
    }
    workerdata t;
    t.benefit_kind = kind_old_age;
    t.totalization = true;
    piadata rt;
    rt.dob_adj = {1, 1, 1915};
    rt.earn_1937_50 = 42000.0f;
    rt.earn_1937_50_tot = 7000.0f;
    os_early_earnings(t, rt, 6);
    EXPECT_EQ(rt.earn_used[method_old_start][1940], 500.0f);  // 7000 / 14
}

// Methods 1 to 4 count each year's limited earnings and an increment year
// for each year of 200 or more unlimited earnings.
TEST(OldStartEarlyEarnings, Methods1To4TakeTheYearsAsEarned) {
    workerdata w;
    w.benefit_kind = kind_old_age;
    piadata r;
    for (int y = 1937; y <= 1950; ++y) {
        r.earn[earn_col_total][y] = y < 1944 ? 199.99 : 3500.0;
        r.earn[earn_col_total_limited][y] = y < 1944 ? 199.99 : 3000.0;
    }
    r.earn[earn_col_total][1938] = 200.0;
    r.earn[earn_col_total_limited][1938] = 200.0;
    os_early_earnings(w, r, 2);
    EXPECT_EQ(r.earn_used[method_old_start][1937], 199.99f);
    EXPECT_EQ(r.earn_used[method_old_start][1950], 3000.0f);
    // 1938 and 1944-1950.
    EXPECT_EQ(os_increment_years(w, r, 2), 8);
}

// Method 5: 14. Methods 6 to 8: whole total / 1650, within 4..14:
// 9000 -> 5, 5000 -> 3 -> 4, 42000 -> 25 -> 14, 23099.99 -> 23099 -> 13.
TEST(OldStartIncrementYears, ByTotalOfTheEarlyYears) {
    workerdata w;
    piadata r;
    r.earn_1937_50 = 9000.0f;
    EXPECT_EQ(os_increment_years(w, r, 5), 14);
    EXPECT_EQ(os_increment_years(w, r, 6), 5);
    r.earn_1937_50 = 5000.0f;
    EXPECT_EQ(os_increment_years(w, r, 7), 4);
    r.earn_1937_50 = 42000.0f;
    EXPECT_EQ(os_increment_years(w, r, 8), 14);
    r.earn_1937_50 = 23099.99f;
    EXPECT_EQ(os_increment_years(w, r, 6), 13);
}

// 40 percent of the first 50 dollars, 10 percent of the next 200.
TEST(OldStartPib, FormulaOfThe1939Act) {
    struct { int ame; float pib; } cases[] = {
        {0, 0.0f}, {35, 14.0f}, {50, 20.0f}, {100, 25.0f}, {153, 30.3f}, {250, 40.0f}, {400, 40.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ame);
        EXPECT_FLOAT_EQ(os_pib_formula(c.ame), c.pib);
    }
}

// --- Methods 1 and 2 on a prepared record ---

// A man born in 1880 (eligible at 65 in 1945) with `amount` of earnings in
// each of 1937 to 1949. The elapsed years run from 1937 to 1944 (the year
// before eligibility; the case does not reach past 1960): 8, and no
// dropout years for an entitlement before September 1954, so 8
// computation years.
struct prepared_case {
    std::istringstream keys;
    std::ostringstream screen;
    console con{keys, screen};
    console_progress progress{con};
    workerdata worker;
    piaparms parms;
    lawchange law;
    piadata results;
    old_start_saved saved;

    prepared_case(month_year entitle, month_year benefit, double amount) {
        worker.benefit_kind = kind_old_age;
        worker.entitle_date = entitle;
        worker.benefit_date = benefit;
        results.dob_adj = {1, 1, 1880};
        results.elig_yr = 1945;
        results.last_yr = benefit.year - 1;
        for (int y = 1937; y <= 1949; ++y) {
            results.earn[earn_col_total][y] = amount;
            results.earn[earn_col_total_limited][y] = amount;
        }
        results.earn_1937_50 = static_cast<float>(13 * amount);
    }

    void run() { old_start_pia(progress, worker, parms, law, results, saved); }
};

// Earnings of 1200: AME 8 x 1200 / 96 = 100; PIB 20 + 0.1 x 50 = 25.00;
// 13 increment years: 1.13 x 25 = 28.25, the PIA (not rounded). MFB the
// smallest of 0.8 x 100 = 80, 2 x 28.25 = 56.50 and 85: 56.50.
TEST(OldStartMethod1, PibWithIncrementsIsThePia) {
    prepared_case c({8, 1950}, {8, 1950}, 1200.0);
    c.run();
    const piadata& r = c.results;
    EXPECT_EQ(c.screen.str(), "   Working on old-start PIA\n");
    EXPECT_EQ(r.meth_flag[1], 1);
    EXPECT_EQ(r.ihigh, 1);
    EXPECT_EQ(r.os_method, 1);
    EXPECT_EQ(r.os_ame, 100);
    EXPECT_EQ(r.ame_meth[1], 100);
    EXPECT_FLOAT_EQ(r.os_pib, 25.0f);
    EXPECT_EQ(r.os_incr_years, 13);
    EXPECT_FLOAT_EQ(r.os_pib_incr, 28.25f);
    EXPECT_NEAR(r.pia_meth[1], 28.25, 1e-5);
    EXPECT_NEAR(r.mfb_meth[1], 56.50, 1e-5);
    EXPECT_EQ(r.high_n_flag[1][1937], 0);  // the 8 highest of equal years: the last 8
    EXPECT_EQ(r.high_n_flag[1][1949], 1);
    EXPECT_EQ(r.os_pct[1], 0.40f);
    EXPECT_EQ(r.os_pct[2], 0.10f);
    EXPECT_EQ(r.os_bp[2], 50);
    EXPECT_EQ(r.os_bp[3], 250);
}

// The PIA is at least 10 and the MFB within 20 and 85.
//   Earnings 30: AME 8 x 30 / 96 = 2; PIB 0.80 x 1.13 = 0.904 -> PIA 10.00;
//     MFB min(1.60, 20, 85) = 1.60 -> 20.00.
//   Earnings 3000: AME 250; PIB 40 x 1.13 = 45.20; MFB min(200, 90.40, 85) = 85.
TEST(OldStartMethod1, PiaAndFamilyMaximumBounds) {
    prepared_case low({8, 1950}, {8, 1950}, 30.0);
    low.run();
    EXPECT_EQ(low.results.os_incr_years, 0);  // no year reaches 200
    EXPECT_EQ(low.results.ame_meth[1], 2);
    EXPECT_NEAR(low.results.pia_meth[1], 10.00, exact);
    EXPECT_NEAR(low.results.mfb_meth[1], 20.00, exact);
    prepared_case high({8, 1950}, {8, 1950}, 3000.0);
    high.run();
    EXPECT_NEAR(high.results.pia_meth[1], 45.20, 1e-5);
    EXPECT_NEAR(high.results.mfb_meth[1], 85.00, exact);
}

// Earnings of 1080: AME 8 x 1080 / 96 = 90; PIB 20 + 4 = 24.00, x 1.13 =
// 27.12: row 297 of the 1950 table (bound 27.14, row 296 27.09). PIA
// 29.70 + 19.90 = 49.60.
//   Benefit September 1950: 49.60, MFB the 1950 column 89.51.
//   Benefit 1953: the greater of 54.60 and 1.125 x 49.60 = 55.80 -> 55.80;
//     MFB the 1952 column 97.50.
//   Benefit 1960: row below 330, 55.80 + 5 = 60.80; MFB the 1954 column 98.72.
TEST(OldStartMethod2, The1950ConversionTableAndThe1952And1954Acts) {
    struct { month_year benefit; double pia, mfb, mfb_elig; } cases[] = {
        {{9, 1950}, 49.60, 89.51, 89.51},
        {{10, 1953}, 55.80, 97.50, 0.0},
        {{3, 1960}, 60.80, 98.72, 0.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.benefit.year);
        prepared_case c({9, 1950}, k.benefit, 1080.0);
        c.run();
        const piadata& r = c.results;
        EXPECT_EQ(r.os_method, 2);
        EXPECT_EQ(r.os_ame, 90);
        EXPECT_EQ(r.os_row, 297);
        EXPECT_NEAR(r.pia_elig_meth[1], 49.60, 1e-9);
        EXPECT_NEAR(r.pia_meth[1], k.pia, 1e-9);
        EXPECT_NEAR(r.mfb_meth[1], k.mfb, 1e-5);
        EXPECT_NEAR(r.mfb_elig_meth[1], k.mfb_elig, 1e-5);
    }
}

// Earnings of 3000: AME 250, PIB 40 x 1.13 = 45.20, above every bound: row
// 486, PIA 48.60 + 19.90 = 68.50. From September 1954 the listed 1954 PIA
// 88.50 and MFB 200.00.
TEST(OldStartMethod2, CatchAllRowAtThe1954Level) {
    prepared_case c({12, 1958}, {3, 1960}, 3000.0);
    c.run();
    EXPECT_EQ(c.results.os_row, 486);
    EXPECT_NEAR(c.results.pia_elig_meth[1], 68.50, 1e-9);
    EXPECT_NEAR(c.results.pia_meth[1], 88.50, 1e-5);
    EXPECT_NEAR(c.results.mfb_meth[1], 200.00, 1e-5);
}

// Change 14 ("no Old-Start") from 1950 leaves the method uncomputed; from
// 1951 it leaves an entitlement of 1950 alone.
TEST(OldStartMethod, ChangeNoOldStart) {
    prepared_case c({9, 1950}, {9, 1950}, 1080.0);
    c.law.JIND[14] = 1;
    c.law.JSTART(1, 14) = 1950;
    c.run();
    EXPECT_EQ(c.results.meth_flag[1], 0);
    EXPECT_EQ(c.results.pia_meth[1], 0.0);
    EXPECT_EQ(c.screen.str(), "");
    prepared_case later({9, 1950}, {9, 1950}, 1080.0);
    later.law.JIND[14] = 1;
    later.law.JSTART(1, 14) = 1951;
    later.run();
    EXPECT_EQ(later.results.meth_flag[1], 1);
}

// --- Whole cases ---

using calculation = testing::shipped_calculation;

// A woman born February 2 of `birth_year`, old-age case entitled (and
// benefit) in February of `entitled`, with `early` each year of
// first..1950 and `later` each year of 1951..last; quarters 4 a year.
void old_worker(workerdata& w, int birth_year, int entitled, int first, double early, int last,
                double later) {
    w.sex = 2;
    w.benefit_type = 1;
    w.birth_date = {2, 2, birth_year};
    w.entitle_date = w.benefit_date = {2, entitled};
    w.first_year = w.first_year_before_proj = first;
    w.last_year = w.last_year_before_proj = last;
    for (int y = first; y <= last; ++y) {
        w.earn_type[y] = 0;
        w.earn_oasdi[y] = y <= 1950 ? early : later;
    }
    w.qc_1951 = last > 1950 ? 4 * (last - 1950) : 0;
    w.qc_1937 = 4 * (last - first + 1);
    w.bi_assumption = w.awi_assumption = 1;
    w.wage_base_code = 1;
}

// Method 5: a woman born 1905 (eligible at 62 in 1967, before 1916), 2000 a
// year 1937-1950 and 3000 a year 1951-1956, entitled at 65 in February 1970.
//   Spread over 1942-1950: 28000 is above 9 x 3000, so 1942-1950 get 3000
//   and 1941 the remaining 1000. Elapsed years 1937-1966: 30, less 5
//   dropout years: 25. The 25 highest of 1937-1969: 15 x 3000 + 1000 =
//   46000 / 300 = 153. PIB 20 + 0.1 x 103 = 30.30, 14 increment years:
//   1.14 x 30.30 = 34.542 -> row 35 (34.50 < 34.542 <= 35.00): AME 178.
//   The 1969 table (benefit in 1970) at 178: 1958 0.214 x 178 + 41.195 =
//   79.287 -> 79 (bracket to 178: 179 gives 79.501 -> 80), 1965 1.07 x 79
//   = 84.53 -> 84.60, 1967 1.13 x 84.60 = 95.598 -> 95.60, 1969 1.15 x
//   95.60 = 109.94 -> 110.00. MFB: 1958 0.8 x 178; 1965 (AME 142-314) the
//   same; 1967 (AME below 179) 1.5 x 95.60 = 143.40; 1969 (AME 239 or less)
//   1.5 x 110.00 = 165.00.
//   New-Start: 11 computation years of 1951-1969: 6 x 3000 / 132 = 136:
//   1958 70.299 -> 70, 74.90, 84.70, 1969 97.50, below 110.00.
//   Benefit at 65: no reduction, 110.00.
TEST(OldStartWholeCase, Method5SpreadFrom1942) {
    calculation c;
    old_worker(c.worker, 1905, 1970, 1937, 2000.0, 1956, 3000.0);
    ASSERT_EQ(c.run(), 0) << c.screen.str();
    const piadata& r = c.results;
    EXPECT_EQ(r.os_method, 5);
    EXPECT_EQ(r.earn_used[1][1941], 1000.0f);
    EXPECT_EQ(r.earn_used[1][1940], 0.0f);
    EXPECT_EQ(r.earn_used[1][1942], 3000.0f);
    EXPECT_EQ(r.os_ame, 153);
    EXPECT_EQ(r.os_incr_years, 14);
    EXPECT_NEAR(r.os_pib, 30.30, 1e-5);
    EXPECT_NEAR(r.os_pib_incr, 34.542, 1e-5);
    EXPECT_EQ(r.os_row, 35);
    EXPECT_EQ(r.ame_meth[1], 178);
    EXPECT_EQ(r.table_meth[1], 6);
    EXPECT_NEAR(r.pia_meth[1], 110.00, exact);
    EXPECT_NEAR(r.mfb_meth[1], 165.00, exact);
    EXPECT_EQ(r.ame_meth[2], 136);
    EXPECT_NEAR(r.pia_meth[2], 97.50, exact);
    EXPECT_EQ(r.ihigh, 1);
    EXPECT_EQ(r.meth_flag[1], 2);
    EXPECT_EQ(r.ame, 178);
    EXPECT_NEAR(r.pia, 110.00, exact);
    EXPECT_NEAR(r.mfb, 165.00, exact);
    EXPECT_NEAR(r.ben_after_round, 110.00, exact);
}

// Method 6: a woman born 1916, eligible at 62 in 1978, 1500 a year
// 1937-1950 and 3000 a year 1951-1960, entitled at 65 in February 1981.
//   Spread from 1936 + 1916 - 1915 = 1937: 21000 within 14 x 3000, 1500 a
//   year. Elapsed years 1937-1977: 40, less 5: 35. The 35 highest of
//   1937-1980: 10 x 3000 + 14 x 1500 = 51000 / 420 = 121. PIB 20 + 7.10 =
//   27.10; 21000 / 1650 = 12 increment years: 1.12 x 27.10 = 30.352 -> row
//   27 (30.36): AME 141.
//   Tables at 141: 1958 71.369 -> 71 (142 gives 71.583 -> 72: bracket to
//   141, MFB 0.8 x 141 = 112.80); 1965 75.97 -> 76.00 (MFB, AME below 142,
//   1.5 x 76.00 = 114.00); 1967 85.88 -> 85.90 (MFB 128.85 -> 128.90);
//   1969 98.785 -> 98.80 (MFB 148.20); 1971 108.68 -> 108.70 (MFB 0.88 x
//   141 = 124.08 -> 124.10, but AME below 240: 1.5 x 108.70 = 163.05 ->
//   163.10); 1972 130.44 -> 130.50 (MFB 1.2 x 163.10 = 195.72 -> 195.80,
//   above 1.5 x 130.50 = 195.75 -> 195.80); June 1974 144.855 -> 144.90
//   (MFB 217.338 -> 217.40, 1.5 x 144.90 -> 217.40).
//   Six increases to 1980 (benefit February 1981):
//     1975  8.0  156.492 -> 156.50   234.792 -> 234.80
//     1976  6.4  166.516 -> 166.60   249.827 -> 249.90
//     1977  5.9  176.429 -> 176.50   264.644 -> 264.70, 1.5 x 176.50 -> 264.80
//     1978  6.5  187.973 -> 188.00   282.012 -> 282.10
//     1979  9.9  206.612 -> 206.70   310.028 -> 310.10
//     1980 14.3  236.258 -> 236.30   354.444 -> 354.50
//   New-Start: 22 computation years, 30000 / 264 = 113, lower at every
//   table. Benefit at 65: 236.30.
TEST(OldStartWholeCase, Method6Eligible1978) {
    calculation c;
    old_worker(c.worker, 1916, 1981, 1937, 1500.0, 1960, 3000.0);
    ASSERT_EQ(c.run(), 0) << c.screen.str();
    const piadata& r = c.results;
    EXPECT_EQ(r.elig_yr, 1978);
    EXPECT_EQ(r.os_method, 6);
    EXPECT_EQ(r.earn_used[1][1937], 1500.0f);
    EXPECT_EQ(r.os_ame, 121);
    EXPECT_EQ(r.os_incr_years, 12);
    EXPECT_EQ(r.os_row, 27);
    EXPECT_EQ(r.ame_meth[1], 141);
    EXPECT_EQ(r.incr_count_meth[1], 6);
    EXPECT_EQ(r.table_meth[1], 9);
    EXPECT_NEAR(r.pia_elig_meth[1], 144.90, exact);
    EXPECT_NEAR(r.mfb_elig_meth[1], 217.40, exact);
    EXPECT_NEAR(r.pia_meth[1], 236.30, exact);
    EXPECT_NEAR(r.mfb_meth[1], 354.50, exact);
    EXPECT_EQ(r.ame_meth[2], 113);
    EXPECT_LT(r.pia_meth[2], r.pia_meth[1]);
    EXPECT_LT(r.pia_meth[5], r.pia_meth[1]);
    EXPECT_EQ(r.ihigh, 1);
    EXPECT_NEAR(r.pia, 236.30, exact);
    EXPECT_NEAR(r.ben_after_round, 236.30, exact);
}

// Method 7, a worker with quarters only before 1951: a woman born 1920
// (eligible at 62 in 1982), 3000 a year 1941-1950 and nothing after,
// entitled at 62 in February 1982.
//   Spread from 1936 + 1920 - 1915 = 1941: 30000 = 10 x 3000, 3000 a year.
//   Elapsed years 1941-1981: 40, less 5: 35; 30000 / 420 = 71. PIB 20 +
//   2.10 = 22.10; 30000 / 1650 = 18 increment years, at most 14: 1.14 x
//   22.10 = 25.194 -> row 18 (25.48): AME 106.
//   Tables at 106: 1958 0.5885 x 106 = 62.381 -> 62; 1965 66.34 -> 66.40;
//   1967 75.032 -> 75.10; 1969 86.365 -> 86.40; 1971 95.04 -> 95.10; 1972
//   114.12 -> 114.20; June 1974 126.762 -> 126.80; 1975 136.944 -> 137.00;
//   1976 145.768 -> 145.80; 1977 154.402 -> 154.50; December 1978 164.5425
//   -> 164.60, the PIA at eligibility. No increase yet in February 1982.
//   MFB: bend points of 1982 (230, 332, 433 x AW 1980 / AW 1977, 294 ...):
//   1.5 x 164.60 = 246.90.
//   The wage-indexed PIA has no earnings after 1950 and the special minimum
//   4 years beyond 10: both lower. 36 months of reduction: 0.8 x 164.60 =
//   131.68 -> 131.70.
TEST(OldStartWholeCase, Method7OnlyQuartersBefore1951) {
    calculation c;
    old_worker(c.worker, 1920, 1982, 1941, 3000.0, 1950, 0.0);
    ASSERT_EQ(c.run(), 0) << c.screen.str();
    const piadata& r = c.results;
    EXPECT_EQ(r.qc_post50, 0);
    EXPECT_EQ(r.elig_yr, 1982);
    EXPECT_EQ(r.os_method, 7);
    EXPECT_EQ(r.os_ame, 71);
    EXPECT_EQ(r.os_incr_years, 14);
    EXPECT_EQ(r.os_row, 18);
    EXPECT_EQ(r.ame_meth[1], 106);
    EXPECT_EQ(r.table_meth[1], 9);
    EXPECT_NEAR(r.pia_elig_meth[1], 164.60, exact);
    EXPECT_NEAR(r.pia_meth[1], 164.60, exact);
    // The family maximum formula works in single precision.
    EXPECT_NEAR(r.mfb_meth[1], 246.90, 1e-4);
    EXPECT_LT(r.pia_meth[3], r.pia_meth[1]);
    EXPECT_LT(r.pia_meth[5], r.pia_meth[1]);
    EXPECT_EQ(r.ihigh, 1);
    EXPECT_EQ(r.months_rf, 36);
    EXPECT_NEAR(r.ben_after_round, 131.70, exact);
}

// Method 7 below the first row of the 1958 table, with a pension from
// noncovered work: a woman born 1925 (eligible 1987), 3000 a year
// 1946-1950, a pension of 200, entitled at 62 in February 1987.
//   Spread 1946-1950, 3000 a year; 15000 / 420 = 35; PIB 0.4 x 35 = 14.00,
//   9 increment years (15000 / 1650): 15.26, below 16.20: row 1. Eligible
//   after 1981: AME = whole(15.26 x 76 / 16.2 + 0.999) = whole(72.59) = 72.
//   AME 75 or less from 1982: PIA 72 x 121.8 / 76 = 115.389 -> 115.40.
//   Windfall: half the pension 100.00; the greater of 115.40 - 100 = 15.40
//   and half the PIA 57.70: 57.70. MFB from 57.70 (below the first bend
//   point of 1987): 1.5 x 57.70 = 86.55, cut to 86.50 from 1982.
TEST(OldStartWholeCase, Method7FirstRowAndWindfallProvision) {
    calculation c;
    old_worker(c.worker, 1925, 1987, 1946, 3000.0, 1950, 0.0);
    c.worker.noncovered_pension = 200.0f;
    ASSERT_EQ(c.run(), 0) << c.screen.str();
    piadata& r = c.results;
    EXPECT_EQ(r.os_method, 7);
    EXPECT_EQ(r.os_ame, 35);
    EXPECT_EQ(r.os_incr_years, 9);
    EXPECT_EQ(r.os_row, 1);
    EXPECT_EQ(r.ame_meth[1], 72);
    EXPECT_NEAR(r.pia_prewep_meth[1], 115.40, exact);
    EXPECT_NEAR(r.pia_elig_meth[1], 57.70, exact);
    EXPECT_NEAR(r.pia_meth[1], 57.70, exact);
    EXPECT_NEAR(r.mfb_meth[1], 86.50, 1e-4);
    // The reduction is kept in the method's own work area.
    old_start_saved saved;
    old_start_pia(c.progress, c.worker, c.parms, c.law, r, saved);
    EXPECT_NEAR(saved.pia, 100.00, exact);
    EXPECT_NEAR(r.pia_meth[1], 57.70, exact);
}

// The worker of Method7OnlyQuartersBefore1951 under change 26 of type 2:
// eligible 1982 (not after 1988), born 1920, not a survivor: the first pass
// (variant 7, 164.60) is followed by a second pass as variant 6 from the
// earnings step: the same spread, AME 71, row 18, AME 106; the table of
// June 1974 at 106 (126.80) carried by the seven June increases 1975-1981
// counted for a benefit in February 1982: 137.00, 145.80, 154.50, 164.60,
// 1979 9.9 180.8954 -> 180.90, 1980 14.3 206.7687 -> 206.80, 1981 11.2
// 229.9616 -> 230.00. Blend: old-law eligibility 1982 (k = 4: 0.84), no
// year to entitlement (u = 0): f = 0.84; the excess over the greater of the
// wage-indexed PIA and the first pass (164.60) is 65.40, less 0.84 x 65.40
// = 54.936: 175.064, rounded by the rule of 1981 (raised to the dime):
// 175.10, above the first pass, so it stands. Without the change the
// first pass stands (164.60).
TEST(OldStartWholeCase, SecondPassUnderTheReducedTableBlend) {
    calculation c;
    old_worker(c.worker, 1920, 1982, 1941, 3000.0, 1950, 0.0);
    c.law.JIND[change_ombrel_2_zelvic_4] = 2;
    c.law.jind_total = 2;
    ASSERT_EQ(c.run(), 0) << c.screen.str();
    const piadata& r = c.results;
    EXPECT_EQ(r.os_method, 6);
    EXPECT_EQ(r.os_ame, 71);
    EXPECT_EQ(r.ame_meth[1], 106);
    EXPECT_EQ(r.incr_count_meth[1], 7);
    EXPECT_NEAR(r.pia_meth[1], 175.10, exact);
    EXPECT_FLOAT_EQ(r.blend_factor, 0.84f);
    EXPECT_EQ(r.ihigh, 1);
    EXPECT_NEAR(r.pia, 175.10, exact);
    // Method 8 ran and left the New-Start PIA at 0.
    EXPECT_EQ(r.meth_flag[8], 1);
    EXPECT_EQ(r.pia_meth[2], 0.0);
}

// The same under change 26 of type 1 only: changes 22 and 26 hold less
// than 2, so no second pass: the first pass stands.
TEST(OldStartWholeCase, NoSecondPassWhenTheNotchChangesHoldLessThanTwo) {
    calculation c;
    old_worker(c.worker, 1920, 1982, 1941, 3000.0, 1950, 0.0);
    c.law.JIND[change_ombrel_2_zelvic_4] = 1;
    c.law.jind_total = 1;
    ASSERT_EQ(c.run(), 0) << c.screen.str();
    EXPECT_NEAR(c.results.pia_meth[1], 164.60, exact);
    EXPECT_EQ(c.results.os_method, 7);
}

// The worker of Method7FirstRowAndWindfallProvision under change 12 of type
// 1 ("Eliminate windfall elimination provision"): from 1987 (the year of
// eligibility) the windfall step is skipped and the PIA is the table's
// 115.40; from 1988 the provision applies as
// under present law (57.70).
TEST(OldStartWholeCase, WindfallEliminatedByChange12FromTheYearOfEligibility) {
    struct row {
        int first_year;
        double pia;
    };
    for (const row& x : {row{1987, 115.40}, row{1988, 57.70}}) {
        calculation c;
        old_worker(c.worker, 1925, 1987, 1946, 3000.0, 1950, 0.0);
        c.worker.noncovered_pension = 200.0f;
        c.law.JIND[change_new_windfall] = 1;
        c.law.JSTART(1, change_new_windfall) = x.first_year;
        c.law.jind_total = 1;
        ASSERT_EQ(c.run(), 0) << c.screen.str();
        EXPECT_NEAR(c.results.pia_meth[1], x.pia, exact) << x.first_year;
        EXPECT_NEAR(c.results.pia_elig_meth[1], x.pia, exact) << x.first_year;
    }
}

}  // namespace
}  // namespace calcorin
