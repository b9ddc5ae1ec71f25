// Whole cases through validation, pre-computation and computation with the
// shipped 1997 reference data. Every expected figure is worked by hand from
// the rules of the computation (the working is in the comments); amounts
// held in single precision are worked in single precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "casedata/case_file.h"
#include "casedata/validation.h"
#include "compute/covered_worker.h"
#include "compute/end_to_end_cases.h"
#include "compute/driver.h"
#include "console/console.h"
#include "output/screen_summary.h"
#include "reference/reference_files.h"

namespace calcorin {
namespace {

// One calculation with the shipped reference files; the progress lines go
// to `screen`.
struct calculation {
    std::istringstream keys;
    std::ostringstream screen;
    console con{keys, screen};
    console_progress progress{con};
    workerdata worker;
    piaparms parms;
    lawchange law;
    piadata results;

    calculation() {
        parms.comp_year = 1997;
        const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
        EXPECT_EQ(load_reference_amounts(con, parms, data_dir), 0) << screen.str();
    }

    // validate_case, precompute, compute; the first non-zero message. A case
    // that passed validation gives the same results in a session that did
    // not validate it (precompute derives every fact it needs from the case).
    int run() {
        const piaparms parms_before = parms;
        if (const int status = validate_case(worker, parms, law, results); status != 0) return status;
        const workerdata validated = worker;
        if (const int status = precompute(progress, worker, parms, law, results); status != 0) return status;
        const int status = compute(progress, worker, parms, law, results);
        expect_same_in_a_fresh_session(validated, parms_before, status);
        return status;
    }

    void expect_same_in_a_fresh_session(const workerdata& validated, const piaparms& parms_before, int status) const {
        null_progress_sink quiet;
        workerdata fresh_worker = validated;
        piaparms fresh_parms = parms_before;
        piadata fresh_results;
        int fresh_status = precompute(quiet, fresh_worker, fresh_parms, law, fresh_results);
        if (fresh_status == 0) fresh_status = compute(quiet, fresh_worker, fresh_parms, law, fresh_results);
        EXPECT_EQ(fresh_status, status) << "not validated in this session";
        EXPECT_TRUE(fresh_results == results) << "results differ when the session did not validate the case";
        EXPECT_EQ(fresh_results.pia, results.pia);
        EXPECT_EQ(fresh_results.ben_after_round, results.ben_after_round);
    }
};

using testing::covered_worker;
using testing::maximum_earner;
using testing::totalization_worker;
using testing::low_earner;
using testing::disabled_worker;
using testing::young_survivor_of_a_maximum_earner;
using testing::totalization_worker_without_quarters;
using testing::worker_with_a_noncovered_pension;
using testing::statement_worker;
using testing::very_low_earner;
using testing::young_survivor_of_a_very_low_earner;
using testing::maximum_earner_entitled_in_2000;

struct maximum_case {
    const char* name;
    int birth_year;
    int elig_yr, n_comp, aime;
    int bp1, bp2;
    double pia_elig, pia, mfb;
    float ben_factor;
    double ben_before_round, ben_after_round;
};

// Working (eligibility year E = birth year + 62, indexing year E - 2):
// earnings limited to the base, indexed by AW(E-2)/AW(Y) in single
// precision and rounded to the cent, the n_comp highest (elapsed years from
// the later of 1950 and the year of attaining 21 to E-1, less 5 dropout
// years) summed, divided by 12 n_comp and truncated.
// Bend points 180 and 1085 x AW(E-2)/AW(1977), to the dollar.
// PIA = 0.90 b1 + 0.32 (b2 - b1) + 0.15 (AIME - b2), summed in single
// precision and cut to the dime (rounding year E-1 is 1982 or later).
// Family maximum bend points 230, 332, 433 x the same ratio;
// MFB = 1.5 c1 + 2.72 (c2 - c1) + 1.34 (c3 - c2) + 1.75 (PIA - c3).
// December increases from E through 1994 (February 1995 is before the 1995
// increase): 1987 4.2, 1988 4.0, 1989 4.7, 1990 5.4, 1991 3.7, 1992 3.0,
// 1993 2.6, 1994 2.8, each cut to the dime.
const maximum_case maximum_cases[] = {
    // At 62: E 1995; elapsed 1954..1994 = 40, n 35; AIME 1467295.63 / 420 =
    // 3493.56 -> 3493; b 426, 2567: 383.4 + 685.12 + 138.9 = 1207.42 -> 1207.40.
    // MFB c 544, 785, 1024: 816 + 655.52 + 320.26 + 320.95 = 2112.73 -> 2112.70.
    // 36 months before 65: factor 1 - 36 x 5/900 = 0.8; 1207.40 x 0.8f =
    // 965.920014 cut to 965.90 (rounding year 1994); whole dollars 965.
    {"at_62", 1933, 1995, 35, 3493, 426, 2567, 1207.40, 1207.40, 2112.70, 0.8f, 965.90, 965.0},
    // At 65: E 1992; AIME 1351084.42 / 420 = 3216.87 -> 3216; b 387, 2333:
    // 348.3 + 622.72 + 132.45 = 1103.47 -> 1103.40; x 1.030 = 1136.502 ->
    // 1136.50; x 1.026 = 1166.049 -> 1166.00; x 1.028 = 1198.648 -> 1198.60.
    // MFB c 495, 714, 931: 742.5 + 595.68 + 290.78 + 301.70 = 1930.66 ->
    // 1930.60; 1988.518 -> 1988.50, 2040.201 -> 2040.20, 2097.326 -> 2097.30.
    // Entitled in the month of attaining 65: no reduction, no increment.
    {"at_65", 1930, 1992, 35, 3216, 387, 2333, 1103.40, 1198.60, 2097.30, 1.0f, 1198.60, 1198.0},
    // At 70: E 1987; elapsed 1950..1986 = 36, n 31; AIME 1075935.77 / 372 =
    // 2892.30 -> 2892; b 310, 1866: 279 + 497.92 + 153.9 = 930.82 -> 930.80;
    // 969.894 -> 969.80, 1008.592 -> 1008.50, 1055.899 -> 1055.80,
    // 1112.813 -> 1112.80, 1153.974 -> 1153.90, 1188.517 -> 1188.50,
    // 1219.401 -> 1219.40, 1253.543 -> 1253.50.
    // MFB c 396, 571, 745: 594 + 476 + 233.16 + 325.15 = 1628.31 -> 1628.30;
    // 1696.689 -> 1696.60, 1764.464 -> 1764.40, 1847.327 -> 1847.30,
    // 1947.054 -> 1947.00, 2019.039 -> 2019.00, 2079.570 -> 2079.50,
    // 2133.567 -> 2133.50, 2193.238 -> 2193.20.
    // Increment: 60 months from February 1990 (65) to February 1995 (70)
    // at 1/400 + 1/2400 a month (old-law eligibility 1987): 1 + 60 x 7/2400
    // = 1.175, held as 1.17499995f; 1253.50 x that = 1472.862 -> 1472.80.
    {"at_70", 1925, 1987, 31, 2892, 310, 1866, 930.80, 1253.50, 2193.20, 1.175f, 1472.80, 1472.0},
};

TEST(EndToEnd, MaximumEarnerEntitledAt62At65At70) {
    for (const maximum_case& x : maximum_cases) {
        SCOPED_TRACE(x.name);
        calculation c;
        maximum_earner(c.worker, x.birth_year);
        ASSERT_EQ(c.run(), 0);
        const piadata& r = c.results;
        EXPECT_EQ(r.elig_yr, x.elig_yr);
        EXPECT_EQ(r.n_comp, x.n_comp);
        EXPECT_EQ(r.pia_bp[2], x.bp1);
        EXPECT_EQ(r.pia_bp[3], x.bp2);
        EXPECT_EQ(r.ame_meth[3], x.aime);
        EXPECT_EQ(r.ihigh, 3);
        EXPECT_EQ(r.meth_flag[3], 2);
        EXPECT_EQ(r.meth_flag[5], 1);
        EXPECT_NEAR(r.pia_elig_meth[3], x.pia_elig, 1e-9);
        EXPECT_NEAR(r.pia, x.pia, 1e-9);
        EXPECT_NEAR(r.mfb, x.mfb, 1e-9);
        EXPECT_EQ(r.ben_factor, x.ben_factor);
        EXPECT_NEAR(r.ben_before_round, x.ben_before_round, 1e-9);
        EXPECT_EQ(r.ben_after_round, x.ben_after_round);
        EXPECT_EQ(r.ame, x.aime);
        EXPECT_NE(c.screen.str().find("   Working on wage-indexed PIA"), std::string::npos);
    }
}

// Change 4 (earnings indexed to prices) from 1993: its index series is the
// average wage through 1990, so the maximum earner entitled at 65 (eligible
// 1992, indexed to 1990) is indexed by the average wage as under present law
// and keeps the figures worked above (never an index of 0 dividing the
// earnings).
TEST(EndToEnd, PriceIndexingWithoutItsSeriesIndexesByTheAverageWage) {
    const maximum_case& x = maximum_cases[1];
    calculation c;
    maximum_earner(c.worker, x.birth_year);
    c.law.JIND[4] = 1;
    c.law.JSTART(1, 4) = 1993;
    c.law.JSTART(2, 4) = 2075;
    c.law.jind_total = 1;
    ASSERT_EQ(c.run(), 0);
    EXPECT_EQ(c.results.ame_meth[3], x.aime);
    EXPECT_NEAR(c.results.pia_meth[3], x.pia, 1e-9);
    EXPECT_EQ(c.results.ihigh, 3);
}


TEST(EndToEnd, SpecialMinimumWinsForALowEarner) {
    calculation c;
    low_earner(c.worker);
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    // Years of coverage 1955-1994: 40, of which 30 count, 20 beyond 10:
    // 20 x 11.50 = 230.00 in January 1979, then the June and December
    // increases 1979-1994 (16 of them; 20 since June 1975, less the 4 before
    // 1979): 252.77 -> 252.80 (the published June 1979 figure), 289.00,
    // 321.40, 345.10, 357.10, 369.50, 380.90, 385.80, 402.00, 418.00, 437.60,
    // 461.20, 478.20, 492.50, 505.30, 519.40.
    // Family maximum 1.5 x 230 = 345.00, increased alike and never below 1.5
    // times the PIA: 379.20 (published), 433.50, ..., 779.70.
    EXPECT_EQ(r.yoc, 40);
    EXPECT_NEAR(r.pia_meth[5], 519.40, 1e-9);
    EXPECT_NEAR(r.mfb_meth[5], 779.70, 1e-9);
    // Wage-indexed (E 1991, n 35): AIME 264385.29 / 420 = 629.49 -> 629;
    // b 370, 2230: 0.9 x 370 + 0.32 x 259 = 333 + 82.88 = 415.88 -> 415.80;
    // x 1.037 = 431.18 -> 431.10; x 1.030 = 444.03 -> 444.00; x 1.026 =
    // 455.54 -> 455.50; x 1.028 = 468.25 -> 468.20.
    EXPECT_EQ(r.ame_meth[3], 629);
    EXPECT_NEAR(r.pia_meth[3], 468.20, 1e-9);
    EXPECT_EQ(r.ihigh, 5);
    EXPECT_NEAR(r.pia, 519.40, 1e-9);
    EXPECT_NEAR(r.mfb, 779.70, 1e-9);
    // Increment: 11 months, February 1994 (65) to January 1995, at
    // 1/400 + 3/2400 a month (old-law eligibility 1991): 1.04125, held as
    // 1.04124999f. Support PIA 468.20 x 1.04125 = 487.51 -> 487.50, not above
    // the special minimum PIA, so the benefit is 519.40.
    EXPECT_EQ(r.months_rf, 11);
    EXPECT_EQ(r.ben_factor, 1.04125f);
    EXPECT_EQ(r.ihigh_support, 3);
    EXPECT_EQ(r.meth_flag[3], 3);
    EXPECT_EQ(r.meth_flag[5], 2);
    EXPECT_NEAR(r.pia_support, 468.20, 1e-9);
    EXPECT_EQ(r.mba_basis, 1);
    EXPECT_NEAR(r.ben_before_round, 519.40, 1e-9);
    EXPECT_EQ(r.ben_after_round, 519.0);
    EXPECT_NE(c.screen.str().find("   Working on special minimum PIA"), std::string::npos);
}

TEST(EndToEnd, DisabilityWithItsFamilyMaximum) {
    calculation c;
    disabled_worker(c.worker);
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    // Eligibility year: the onset year 1994. Elapsed years 1971 (age 21)
    // to 1993: 22; disability dropout 22 / 5 = 4; 18 computation years.
    EXPECT_EQ(r.elig_yr, 1994);
    EXPECT_EQ(r.elapsed_years, 22);
    EXPECT_EQ(r.dropout_years, 4);
    EXPECT_EQ(r.n_comp, 18);
    // Earnings 0.45f x AW(Y) in 32 bits, indexed to AW(1992): the 18 highest
    // total 185865.69; / 216 = 860.49 -> 860. b 422, 2545:
    // 0.9 x 422 + 0.32 x 438 = 379.8 + 140.16 = 519.96 -> 519.90 (no increase
    // before December 1994).
    EXPECT_EQ(r.ame_meth[3], 860);
    EXPECT_NEAR(r.pia, 519.90, 1e-9);
    // Family maximum: 0.85f x 860 = 731.00002 -> 731.00, between the PIA and
    // 1.5 x 519.90 = 779.85: the 85 percent limit applies (the formula MFB
    // 779.80 is replaced).
    EXPECT_NEAR(r.mfb_meth[3], 731.00, 1e-9);
    EXPECT_NEAR(r.mfb, 731.00, 1e-9);
    EXPECT_EQ(r.dib_mfb_code[3], 2);
    EXPECT_EQ(r.dib_mfb_factor[3], 0.85f);
    EXPECT_EQ(r.ben_factor, 1.0f);
    EXPECT_NEAR(r.ben_before_round, 519.90, 1e-9);
    EXPECT_EQ(r.ben_after_round, 519.0);
    // Disability insured: onset in quarter 1 of 1994, the 40 quarters from
    // quarter 2 of 1984 hold 3 + 36 + 0 quarters of coverage, 20 needed.
    EXPECT_EQ(r.ins_status_dib, '1');
    EXPECT_EQ(r.dib_quarters, 40);
    EXPECT_EQ(r.dib_required, 20);
}

TEST(EndToEnd, YoungSurvivor) {
    calculation c;
    young_survivor_of_a_maximum_earner(c.worker);
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    // Eligibility in the year of death, 1995; the year of death counts.
    // Elapsed 1976 (age 21) to 1994: 18, less 5: 13 computation years.
    EXPECT_EQ(r.elig_yr, 1995);
    EXPECT_EQ(r.last_yr, 1995);
    EXPECT_EQ(r.n_comp, 13);
    // The 13 highest indexed years total 731446.02; / 156 = 4688.76 -> 4688.
    // 383.4 + 685.12 + 0.15 x 2121 = 318.15: 1386.67 -> 1386.60.
    // MFB 816 + 655.52 + 320.26 + 1.75 x 362.6 = 634.55: 2426.33 -> 2426.30.
    EXPECT_EQ(r.ame_meth[3], 4688);
    EXPECT_NEAR(r.pia, 1386.60, 1e-9);
    EXPECT_NEAR(r.mfb, 2426.30, 1e-9);
    // 75 percent: 1039.95 less a binary trace -> 1039.90; whole dollars 1039.
    EXPECT_EQ(r.ben_factor, 0.75f);
    EXPECT_NEAR(r.ben_before_round, 1039.90, 1e-9);
    EXPECT_EQ(r.ben_after_round, 1039.0);
    // Fully insured (76 quarters, 18 needed) and currently insured: 13 of
    // the 13 quarters ending with quarter 2 of 1995.
    EXPECT_EQ(r.qc_total, 76);
    EXPECT_EQ(r.qc_required, 18);
    EXPECT_EQ(r.qc_13, 13);
    EXPECT_EQ(r.ins_status, '5');
    EXPECT_EQ(r.ins_status_2, '1');
}

// A totalization case: born February 2, 1933, entitled at 62 in February
// 1995, with 20000 dollars of covered earnings in each year 1980-1987.
TEST(EndToEnd, TotalizationProRating) {
    calculation c;
    workerdata& w = c.worker;
    totalization_worker(w);
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    // 4 quarters in each of 1980-1987: 32; not fully insured (40 needed).
    EXPECT_EQ(r.qc_total, 32);
    EXPECT_EQ(r.ins_status, 'T');
    EXPECT_EQ(r.ins_status_2, '3');
    // Ratios 20000 / AW(Y) to 5 decimals, summed in 32 bits: 10.40755;
    // x 400000 / 32 = 130094.4 -> 130094: 1.30094. Column 2 for 1955-1994 is
    // 1.30094 x AW(Y) to the cent, limited to the base.
    EXPECT_EQ(r.tot_avg_ratio, 1.30094f);
    // The computation's span runs from age 22 to the eligibility year; the
    // case keeps the years entered.
    EXPECT_EQ(r.span_first_year, 1955);
    EXPECT_EQ(r.span_last_year, 1995);
    EXPECT_EQ(w.first_year, 1980);
    EXPECT_EQ(w.last_year, 1987);
    // Theoretical PIA: AIME 1035860.89 / 420 = 2466.3 -> 2466;
    // 383.4 + 0.32 x 2040 = 652.8: 1036.20.
    EXPECT_EQ(r.aime_theo_meth[3], 2466.0f);
    EXPECT_NEAR(r.pia_theo_meth[3], 1036.20, 1e-9);
    // Pro-rata: 32 x 1036.20 / (4 x 35) = 236.846 -> 236.80 (rounding year
    // 1974 + 20 = 1994); no increase to take back; AIME 10 x 236.80 / 9 =
    // 263.11 -> 263, + 1 = 264.
    EXPECT_NEAR(r.pia_meth[3], 236.80, 1e-9);
    EXPECT_NEAR(r.pia_elig_meth[3], 236.80, 1e-9);
    EXPECT_EQ(r.ame_meth[3], 264);
    EXPECT_EQ(r.meth_flag[5], 0);  // no special minimum in totalization
    EXPECT_EQ(r.ihigh, 3);
    // MFB from the pro-rata PIA: 1.5 x 236.80 = 355.20.
    EXPECT_NEAR(r.mfb, 355.20, 1e-9);
    // 236.80 x 0.8f = 189.44 -> 189.40; 189.
    EXPECT_NEAR(r.ben_before_round, 189.40, 1e-9);
    EXPECT_EQ(r.ben_after_round, 189.0);
}

TEST(EndToEnd, TotalizationWithoutQuartersOfCoverage) {
    calculation c;
    totalization_worker_without_quarters(c.worker);
    EXPECT_EQ(c.run(), 198);  // "Must have some quarters of coverage"
}

TEST(EndToEnd, WindfallEliminationWithANoncoveredPension) {
    calculation c;
    worker_with_a_noncovered_pension(c.worker);
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    // AIME 1019701.83 / 420 = 2427.86 -> 2427; regular PIA
    // 383.4 + 0.32 x 2001 = 640.32: 1023.72 -> 1023.70.
    EXPECT_EQ(r.ame_meth[3], 2427);
    EXPECT_NEAR(r.pia_prewep_meth[3], 1023.70, 1e-9);
    // 20 years of coverage: first percentage max(0.4, 0.9 - 0.05 x 10) = 0.4.
    // Less half the pension: 1023.70 - 500.00 = 523.70; reduced formula
    // 0.4 x 426 + 0.32 x 2001 = 170.40 + 640.32 = 810.72 -> 810.70, higher.
    EXPECT_EQ(r.yoc_wep, 20);
    EXPECT_EQ(r.wep_status, 2);
    EXPECT_NEAR(r.pia_elig_meth[3], 810.70, 1e-9);
    EXPECT_NEAR(r.pia, 810.70, 1e-9);
    // MFB of the lowered PIA: 816 + 655.52 + 1.34 x 25.7 = 34.438: 1505.958
    // -> 1505.90. Benefit 810.70 x 0.8f = 648.56 -> 648.50; 648.
    EXPECT_NEAR(r.mfb, 1505.90, 1e-9);
    EXPECT_NEAR(r.ben_before_round, 648.50, 1e-9);
    EXPECT_EQ(r.ben_after_round, 648.0);
}

TEST(EndToEnd, StatementWithItsFiveEstimates) {
    calculation c;
    workerdata& w = c.worker;
    statement_worker(w);
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    struct estimate {
        double pia, mfb, ben;
        int qc_required;
    };
    // Estimates 1-3 are eligible in 2012 (at 62), indexed to AW(2010) =
    // AW(1995): the 35 highest of the indexed earnings total 1297750.41,
    // AIME / 420 = 3089; b 455, 2741: 409.5 + 731.84 + 0.15 x 348 = 52.2:
    // 1193.22 -> 1193.20. The real-wage gain 1 + 0.01 x (2012 - 1997) = 1.15
    // (1.14999998f): 1372.18 -> 1372.10 (rounding year 1996), which is the
    // PIA at every later date (no increases). MFB c 581, 839, 1094: 871.5 +
    // 701.76 + 341.7 + 1.75 x 99.2 = 173.6: 2088.56 -> 2088.50, x 1.15 =
    // 2401.77 -> 2401.70. Rounded down to 5 dollars: PIA 1370, MFB 2400.
    // Elapsed years 1971-2011: 40 (quarters required 40).
    const estimate expected[] = {
        {},
        // 1: at 70 in June 2020: 48 months after 66 at 1/150: 1.32 (1.32000005f);
        //    1372.10 x 1.32 = 1811.17 -> 1811.10 -> 1810.
        {1370.0, 2400.0, 1810.0, 40},
        // 2: at 66 in June 2016: no increment; 1372.10 -> 1370.
        {1370.0, 2400.0, 1370.0, 40},
        // 3: at the earliest age, 62 and 1 month (born on a day other than the
        //    1st), July 2012: 47 months early: 0.8 - 11 x 5/1200 = 0.75416667f;
        //    1372.10 x that = 1034.78 -> 1034.70 -> 1030.
        {1370.0, 2400.0, 1030.0, 40},
        // 4: died March 1997: eligible 1997, indexed to AW(1995); elapsed
        //    1971-1996: 25, 20 computation years; the 20 highest (1997
        //    counts) total 843339.28, AIME / 240 = 3513; 409.5 + 731.84 +
        //    0.15 x 772 = 115.8: 1256.82 -> 1256.80 -> 1255. MFB 871.5 +
        //    701.76 + 341.7 + 1.75 x 162.8 = 284.9: 2199.86 -> 2199.80 -> 2195.
        //    Benefit 0.75 x 1255 = 941.25 -> 940.
        {1255.0, 2195.0, 940.0, 25},
        // 5: disabled from March 15, 1997: eligible 1997, 1997 not counted,
        //    dropout 25 / 5 = 5 (not below 5): the same 20 years, 1255. Family
        //    maximum 0.85f x 3513 = 2986.05 -> 2986.00, above 1.5 x 1255 =
        //    1882.50: 1882.50 -> 1880. Benefit 1256.80 -> 1255.
        {1255.0, 1880.0, 1255.0, 25},
    };
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(r.stmt_pia[k], expected[k].pia) << "estimate " << k;
        EXPECT_EQ(r.stmt_mfb[k], expected[k].mfb) << "estimate " << k;
        EXPECT_EQ(r.stmt_ben[k], expected[k].ben) << "estimate " << k;
        EXPECT_EQ(r.stmt_qc_required[k], expected[k].qc_required) << "estimate " << k;
    }
    // The planned estimate starts at 62 and 1 month (July 2012), the age the
    // statement shows for it after the later estimates have run.
    EXPECT_EQ(r.stmt_age_planned, (age_years_months{62, 1}));
    // The disability estimate's test period: the 40 quarters ending with
    // quarter 1 of 1997; 20 quarters required, 10 years.
    EXPECT_EQ(r.stmt_dib_required, 20);
    EXPECT_EQ(r.stmt_dib_years, 10);
    // The case in memory holds the fifth estimate.
    EXPECT_EQ(w.benefit_kind, kind_disability);
    EXPECT_EQ(w.entitle_date, (month_year{3, 1997}));
    EXPECT_EQ(w.last_year, 1996);
}

TEST(EndToEnd, FrozenMinimumForAVeryLowEarner) {
    calculation c;
    very_low_earner(c.worker);
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    // Wage-indexed (E 1980, indexing year 1978; elapsed 1950-1979: 29, n 24):
    // the 20 indexed years total 17731.48; / 288 = 61.57 -> 61;
    // 0.9 x 61 = 54.90 (rounding year 1979); June increases 1980 14.3%:
    // 62.751 -> 62.80; 1981 11.2%: 69.834 -> 69.90; 1982 7.4%: 75.073 -> 75.00.
    EXPECT_EQ(r.ame_meth[3], 61);
    EXPECT_NEAR(r.pia_meth[3], 75.00, 1e-9);
    // Frozen minimum 122.00, family maximum 183.00; its increases run from
    // the year of attaining 65, 1983, and the December 1983 increase comes
    // after the date of benefit: none applied.
    EXPECT_GE(r.meth_flag[7], 1);
    EXPECT_NEAR(r.pia_meth[7], 122.00, 1e-9);
    EXPECT_NEAR(r.mfb_meth[7], 183.00, 1e-9);
    // No year reaches a quarter of the old-law base: no special minimum.
    EXPECT_EQ(r.meth_flag[5], 1);
    EXPECT_EQ(r.pia_meth[5], 0.0);
    EXPECT_NE(c.screen.str().find("   Working on frozen minimum PIA"), std::string::npos);
}

TEST(EndToEnd, FrozenMinimumGivesTheYoungSurvivorsPia) {
    calculation c;
    young_survivor_of_a_very_low_earner(c.worker);
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    EXPECT_EQ(r.elig_yr, 1981);
    EXPECT_EQ(r.elig_yr_old, 1981);
    // Wage-indexed (indexing year 1979; elapsed 1950-1980: 30, n 25): 1960-1979
    // indexed by AW(1979) / AW(Y), 1980 unindexed, 1981 nothing: the 22 years
    // 1960-1981 total 19738.85; / 300 = 65.79 -> 65; 0.9 x 65 = 58.50
    // (rounding year 1980); June 1981 11.2%: 65.052 -> 65.10.
    EXPECT_EQ(r.ame_meth[3], 65);
    EXPECT_NEAR(r.pia_meth[3], 65.10, 1e-9);
    // Frozen minimum: the increases run from the entitlement year 1981, before
    // the year of attaining 65: 122.00 x 1.112 = 135.664 -> 135.70; family
    // maximum 183.00 x 1.112 = 203.496 -> 203.50 (raised to the dime in 1981).
    EXPECT_EQ(r.meth_flag[7], 2);
    EXPECT_EQ(r.ihigh, 7);
    EXPECT_NEAR(r.pia, 135.70, 1e-9);
    EXPECT_NEAR(r.mfb, 203.50, 1e-9);
    // 75 percent: 101.775, raised to the dime by the 1981 rule (entitled in
    // June): 101.80; a benefit for June 1981 keeps its cents.
    EXPECT_EQ(r.ben_factor, 0.75f);
    EXPECT_NEAR(r.ben_before_round, 101.80, 1e-9);
    EXPECT_NEAR(r.ben_after_round, 101.80, 1e-9);
}

// Values of an earlier calculation that the new one does not rebuild must
// not leak into it: the capped-earnings note and the totalization column.
TEST(EndToEnd, NothingLeftFromAnEarlierCalculation) {
    calculation c;
    totalization_worker(c.worker);
    c.results.earn_limited_flag = 1;
    // 1995: no quarters of coverage and not before the eligibility year, so
    // the totalization earnings give it nothing.
    c.results.earn[earn_col_tot][1995] = 5000.0;
    ASSERT_EQ(c.run(), 0);
    EXPECT_EQ(c.results.earn_limited_flag, 0);
    EXPECT_EQ(c.results.earn[earn_col_tot][1995], 0.0);
    EXPECT_EQ(c.results.earn[earn_col_tot_limited][1995], 0.0);
}

// Ad hoc wage bases are entered for the years after the computation year up
// to the benefit year; the years after the benefit year are projected from
// them. A second calculation in the same run must project them the same way,
// not keep the bases an earlier case's projection left there.
void maximum_earner_in_2000(calculation& c, int wage_base_code) {
    maximum_earner_entitled_in_2000(c.worker, c.parms, wage_base_code);
}

TEST(EndToEnd, AdHocBasesAreProjectedAfterTheBenefitYearInEveryCalculation) {
    const auto enter_case = maximum_earner_in_2000;
    calculation fresh;
    enter_case(fresh, 2);
    ASSERT_EQ(fresh.run(), 0);

    calculation again;
    enter_case(again, 1);
    ASSERT_EQ(again.run(), 0);
    const double automatic_2001 = again.parms.wage_base[2001];
    enter_case(again, 2);
    ASSERT_EQ(again.run(), 0);

    EXPECT_NE(fresh.parms.wage_base[2001], automatic_2001);
    for (int y = 2001; y <= 2075; ++y) EXPECT_EQ(again.parms.wage_base[y], fresh.parms.wage_base[y]) << y;
}

// Indexed earnings are held in single precision, and that precision shows in
// the cent: the quotient is stored in 32 bits, then that value times 100 (in
// 32 bits) is rounded to a whole number and divided by 100.
TEST(EndToEnd, IndexedEarningsAreHeldInSinglePrecision) {
    struct row {
        int birth_year, year;
        float single_precision;  // the value the rules give
        float double_precision;  // what a 64-bit quotient would give
    };
    const row rows[] = {
        // 23132.67 x 29700 / 13773.10 = 49882.764156; in 32 bits 49882.765625,
        // x 100 = 4988276.5 in 32 bits, rounded 4988277: 49882.77 (in 64 bits
        // the cent is 49882.76).
        {1933, 1981, 49882.77f, 49882.76f},
        // 21027.98 x 35700 / 15239.24 = 49260.913668; in 32 bits 49260.9140625,
        // x 100 = 4926091.5 in 32 bits, rounded 4926092: 49260.92 (64 bits: .91).
        {1930, 1983, 49260.92f, 49260.91f},
    };
    for (const row& x : rows) {
        calculation c;
        maximum_earner(c.worker, x.birth_year);
        ASSERT_EQ(c.run(), 0);
        EXPECT_EQ(c.results.earn_used[3][x.year], x.single_precision) << x.year;
        EXPECT_NE(c.results.earn_used[3][x.year], x.double_precision) << x.year;
    }
}

// ---------------------------------------------------------------------------
// A calculation repeated, saved and reopened gives the same results.

// The case as the case file holds it.
std::string saved(const calculation& c) {
    std::ostringstream out;
    write_case_lines(out, c.worker, c.parms);
    return out.str();
}

// The screen summary of a calculation, or the message that stopped it.
std::string calculated(calculation& c) {
    if (const int status = c.run(); status != 0) return "message " + std::to_string(status);
    std::istringstream no_keys;
    std::ostringstream screen;
    console con{no_keys, screen};
    if (is_statement_case(c.worker))
        show_statement_summary(con, c.worker, c.parms, c.law, c.results);
    else
        show_summary(con, c.worker, c.parms, c.law, c.results);
    return screen.str();
}

// The case saved in `c`, opened in a fresh session with the same law.
void reopen(const calculation& c, calculation& fresh) {
    std::istringstream file(saved(c));
    fresh.law = c.law;
    ASSERT_EQ(read_case(file, fresh.worker, fresh.parms), 0);
}

// A worker born March 4 (attained birth date March 3) of `birth_year`,
// entitled in April 1997, with coverage abroad and `earnings` dollars of
// covered earnings every year first..last.
void totalization_worker_entitled_in_1997(workerdata& w, int birth_year, int first, int last,
                                          double earnings) {
    covered_worker(w, 1, {3, 4, birth_year}, first, last, 0);
    w.entitle_date = {4, 1997};
    w.totalization = true;
    for (int y = first; y <= last; ++y) w.earn_oasdi[y] = earnings;
}

// Born 1914: the totalization earnings reach back to 1937 (22 in 1936), 60
// years before the last year 1997. The case keeps its span 1993-1997, so a
// second calculation and the saved case are not refused with message 26
// ("Last year of earnings is too late").
TEST(Recalculation, OldTotalizationWorkerKeepsTheSpanEntered) {
    calculation c;
    totalization_worker_entitled_in_1997(c.worker, 1914, 1993, 1997, 20000.0);
    const std::string first = calculated(c);
    ASSERT_EQ(first.rfind("message", 0), std::string::npos) << first;
    EXPECT_EQ(c.results.span_first_year, 1937);
    EXPECT_EQ(c.results.span_last_year, 1997);
    EXPECT_EQ(c.worker.first_year, 1993);
    EXPECT_EQ(c.worker.last_year, 1997);
    EXPECT_EQ(calculated(c), first);
    calculation reopened;
    reopen(c, reopened);
    EXPECT_EQ(reopened.worker.first_year, 1993);
    EXPECT_EQ(calculated(reopened), first);
}

// Born 1932, first year 1980 with a backward projection (in line with the
// average wage plus 3 percent) that has no years to run over, 25,000 dollars
// a year 1980-1996: indexed monthly earnings 846 and a PIA of 559.20. The
// totalization earnings reach back to 1954, but the projection must not run
// over 1954-1979 in a second calculation or after a save.
TEST(Recalculation, BackwardProjectionNeverRunsOverTheTotalizationYears) {
    calculation c;
    totalization_worker_entitled_in_1997(c.worker, 1932, 1980, 1996, 25000.0);
    c.worker.back_proj_code = 1;
    c.worker.back_proj_pct = 3.0f;
    for (int pass = 1; pass <= 2; ++pass) {
        ASSERT_EQ(c.run(), 0) << "calculation " << pass;
        EXPECT_EQ(c.results.ame, 846) << "calculation " << pass;
        EXPECT_NEAR(c.results.pia, 559.20, 1e-9) << "calculation " << pass;
        EXPECT_EQ(c.results.earn[earn_col_total][1979], 0.0) << "calculation " << pass;
    }
    calculation reopened;
    reopen(c, reopened);
    ASSERT_EQ(reopened.run(), 0);
    EXPECT_EQ(reopened.results.ame, 846);
    EXPECT_NEAR(reopened.results.pia, 559.20, 1e-9);
}

// The statement case above under change 27 (no increase in the retirement
// age to 67) from 1990: every estimate is entitled from 1997 on, so the
// normal retirement age is 65 in each, whatever entitlement an earlier
// calculation left in the case. With the PIA of 1372.10 worked above:
//   at 70 (June 2020): 60 months after 65 at 1/150: 1.4; 1372.10 x 1.4 =
//     1920.94 -> 1920.90 -> 1920;
//   at 65 and 0 months (June 2015): 1372.10 -> 1370;
//   at 62 and 1 month (July 2012): 35 months early: 1 - 35 x 5/900 =
//     0.80555556; 1372.10 x that = 1105.30 -> 1105.
TEST(Recalculation, StatementEstimatesTestChange27WithTheirOwnDates) {
    calculation c;
    statement_worker(c.worker);
    c.law.JIND[27] = 1;
    c.law.JSTART(1, 27) = 1990;
    c.law.jind_total = 1;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(c.run(), 0);
        EXPECT_EQ(c.results.stmt_ben[1], 1920.0);
        EXPECT_EQ(c.results.stmt_ben[2], 1370.0);
        EXPECT_EQ(c.results.stmt_ben[3], 1105.0);
        EXPECT_EQ(c.results.stmt_nra, (age_years_months{65, 0}));
        EXPECT_EQ(c.results.stmt_age_planned, (age_years_months{62, 1}));
        const std::string summary = calculated(c);
        EXPECT_NE(summary.find("      Retirement benefit at 62 and  1 months ...................... $ 1105"),
                  std::string::npos) << summary;
        EXPECT_NE(summary.find("      Retirement benefit at 65 and  0 months ...................... $ 1370"),
                  std::string::npos) << summary;
        EXPECT_NE(summary.find("      Retirement benefit at 70 .................................... $ 1920"),
                  std::string::npos) << summary;
    }
}

struct recalculated_case {
    const char* name;
    void (*enter)(calculation&);
};

const recalculated_case recalculated_cases[] = {
    {"maximum earner at 62", [](calculation& c) { maximum_earner(c.worker, 1933); }},
    {"maximum earner at 65", [](calculation& c) { maximum_earner(c.worker, 1930); }},
    {"maximum earner at 70", [](calculation& c) { maximum_earner(c.worker, 1925); }},
    {"price indexing without its series",
     [](calculation& c) {
         maximum_earner(c.worker, 1930);
         c.law.JIND[4] = 1;
         c.law.JSTART(1, 4) = 1980;
         c.law.JSTART(2, 4) = 2075;
         c.law.jind_total = 1;
     }},
    {"special minimum", [](calculation& c) { low_earner(c.worker); }},
    {"disability", [](calculation& c) { disabled_worker(c.worker); }},
    {"young survivor", [](calculation& c) { young_survivor_of_a_maximum_earner(c.worker); }},
    {"totalization", [](calculation& c) { totalization_worker(c.worker); }},
    {"totalization without quarters", [](calculation& c) { totalization_worker_without_quarters(c.worker); }},
    {"windfall elimination", [](calculation& c) { worker_with_a_noncovered_pension(c.worker); }},
    {"statement", [](calculation& c) { statement_worker(c.worker); }},
    {"frozen minimum", [](calculation& c) { very_low_earner(c.worker); }},
    {"frozen minimum survivor", [](calculation& c) { young_survivor_of_a_very_low_earner(c.worker); }},
    {"ad hoc wage bases", [](calculation& c) { maximum_earner_in_2000(c, 2); }},
};

// Each case above calculated twice, saved, reopened in a fresh session and
// calculated again shows the same summary three times, and the file saved
// after the calculations is the one saved before them. The case is saved
// first as entry leaves it: validated (the benefit date of an initial claim,
// the sets a case that does not reach the projected period gets) and with
// its series projected (the old-law bases are projected also where ad hoc
// bases are entered). A statement case then holds the fifth estimate's
// entitlement, the processing month (March 1997).
TEST(Recalculation, EveryCaseGivesTheSameResultsWhenRepeatedSavedAndReopened) {
    for (const recalculated_case& x : recalculated_cases) {
        SCOPED_TRACE(x.name);
        calculation c;
        x.enter(c);
        // As entry leaves it: validated, its series projected.
        ASSERT_EQ(validate_case(c.worker, c.parms, c.law, c.results), 0);
        ASSERT_EQ(precompute(c.progress, c.worker, c.parms, c.law, c.results), 0);
        workerdata expected_case = c.worker;
        if (is_statement_case(expected_case)) expected_case.entitle_date = expected_case.benefit_date = {3, 1997};
        calculation expected_file;
        expected_file.worker = expected_case;
        expected_file.parms = c.parms;

        const std::string first = calculated(c);
        const std::string second = calculated(c);
        EXPECT_EQ(second, first);
        EXPECT_EQ(saved(c), saved(expected_file));
        calculation reopened;
        reopen(c, reopened);
        EXPECT_EQ(calculated(reopened), first);
    }
}

// Changes of law on the maximum earner entitled at 65 (born 1930, eligible
// and indexed in 1992 to the average wage of 1990; present law: AIME 3216,
// bend points 387 and 2333, PIA at eligibility 1103.40 and 1198.60 in
// February 1995 after the December increases of 1992 3.0, 1993 2.6 and
// 1994 2.8, each cut to the dime). Each row gives the change, the step it
// alters and the figures worked from its rule; the same change with its
// first year 1993 (after the eligibility year 1992 that its rule tests)
// computes present law. `set` gives the change its first year of the
// worked case, or 1993 when handed 1993.
struct law_change_case {
    const char* name;
    void (*set)(lawchange& law, int first_year);
    int aime, n_comp, bp1, bp2;
    double pia_elig, pia;
};

void alternative_formula(lawchange& law, int first, int last, int count, std::initializer_list<float> pcts,
                         std::initializer_list<int> bps) {
    law.JIND[change_new_formula] = 1;
    law.JSTART(1, change_new_formula) = first;
    law.JSTART(2, change_new_formula) = last;
    law.alt_bp_count = count;
    for (int y = first; y <= last; ++y) {
        int k = 1;
        for (float p : pcts) law.alt_pct(k++, y) = p;
        k = 2;
        for (int b : bps) law.alt_bp(k++, y) = b;
    }
}

void first_and_last(lawchange& law, law_change_number change, int first, int last) {
    law.JIND[change] = 1;
    law.JSTART(1, change) = first;
    law.JSTART(2, change) = last;
}

const law_change_case law_change_cases[] = {
    // Change 5, two bend points 400 and 2000 at 80, 40 and 10 percent from
    // the first year to 2000: 0.8 x 400 + 0.4 x 1600 + 0.1 x 1216 = 1081.60;
    // 1114.048 -> 1114.00; 1142.964 -> 1142.90; 1174.9012 -> 1174.90.
    {"change 5, two bend points",
     [](lawchange& law, int first) {
         alternative_formula(law, first == 1993 ? 1993 : 1990, 2000, 2, {0.80f, 0.40f, 0.10f}, {400, 2000});
     },
     3216, 35, 400, 2000, 1081.60, 1174.90},
    // Change 5, three bend points 387, 2000, 3000 at 90, 32, 20, 10 percent:
    // four brackets 348.3 + 0.32 x 1613 + 0.2 x 1000 + 0.1 x 216 = 1086.06
    // -> 1086.00; 1118.58 -> 1118.50; 1147.581 -> 1147.50; 1179.63 -> 1179.60.
    {"change 5, three bend points",
     [](lawchange& law, int first) {
         alternative_formula(law, first == 1993 ? 1993 : 1990, 2000, 3, {0.90f, 0.32f, 0.20f, 0.10f}, {387, 2000, 3000});
     },
     3216, 35, 387, 2000, 1086.00, 1179.60},
    // Change 5 from 1985 to 1990, eligibility after its last year: the
    // percentages of 1990 and its bend points x AW(1990)/AW(1988) =
    // 1.087617: 435.05 -> 435, 2175.23 -> 2175: 348 + 696 + 104.1 = 1148.10;
    // 1182.543 -> 1182.50; 1213.245 -> 1213.20; 1247.1696 -> 1247.10. (With
    // the first year 1993 the span is empty and present law holds.)
    {"change 5, eligible after its last year",
     [](lawchange& law, int first) {
         alternative_formula(law, first == 1993 ? 1993 : 1985, first == 1993 ? 2000 : 1990, 2,
                             {0.80f, 0.40f, 0.10f}, {400, 2000});
     },
     3216, 35, 435, 2175, 1148.10, 1247.10},
    // Change 9, 1.00 percent from the first year to 1994: eligible in 1992,
    // n = 3: the percentages x 0.99^3 (single precision 0.970299): 0.873269,
    // 0.310496, 0.145545; 337.955 + 605.848 + 128.893 = 1070.696 -> 1070.60;
    // 1102.718 -> 1102.70; 1131.370 -> 1131.30; 1162.976 -> 1162.90.
    {"change 9",
     [](lawchange& law, int first) {
         first_and_last(law, change_declining_percents, first == 1993 ? 1993 : 1990, 1994);
         law.lc_constant_pct = 1.00f;
     },
     3216, 35, 387, 2333, 1070.60, 1162.90},
    // Change 2, half the wage rate from 1991: the bend points of 1990 (180
    // and 1085 x AW(1988)/AW(1977) = 355.86, 2145.10 -> 356, 2145), then for
    // 1989 x (1 + 0.5 x 3.9594 / 100) -> 363.05, 2187.46 -> 363, 2187 and for
    // 1990 x (1 + 0.5 x 4.6192 / 100) -> 371.38, 2237.51 -> 371, 2238:
    // 0.9 x 371 = 333.9, 0.32 x 1867 = 597.44, 0.15 x 978 = 146.7:
    // 1078.04 -> 1078.00; 1110.34 -> 1110.30;
    // 1139.1678 -> 1139.10; 1170.9948 -> 1170.90.
    {"change 2",
     [](lawchange& law, int first) {
         first_and_last(law, change_bp_fraction_of_wage, first == 1993 ? 1993 : 1991, 2000);
         law.bp_wage_fraction = 0.50f;
     },
     3216, 35, 371, 2238, 1078.00, 1170.90},
    // Change 3, the CPI rate from 1991: 356, 2145 x 1.047 (1989) -> 372.73,
    // 2245.82 -> 373, 2246; x 1.054 (1990) -> 393.14, 2367.28 -> 393, 2367:
    // 353.7 + 631.68 + 127.35 = 1112.73 -> 1112.70; 1146.08 -> 1146.00;
    // 1175.796 -> 1175.70; 1208.6196 -> 1208.60.
    {"change 3",
     [](lawchange& law, int first) { first_and_last(law, change_bp_cpi, first == 1993 ? 1993 : 1991, 2000); },
     3216, 35, 393, 2367, 1112.70, 1208.60},
    // Change 6, 2.0 percent in 1991 and 3.0 in 1992: 356, 2145 x 1.02 ->
    // 363.12, 2187.9 -> 363, 2188; x 1.03 -> 373.89, 2253.64 -> 374, 2254:
    // 336.6 + 601.6 + 144.3 = 1082.50; 1114.975 -> 1114.90; 1143.8874 ->
    // 1143.80; 1175.8264 -> 1175.80.
    {"change 6",
     [](lawchange& law, int first) {
         first_and_last(law, change_bp_specified_rates, first == 1993 ? 1993 : 1991, 1995);
         law.bp_increase[1991] = 2.0f;
         law.bp_increase[1992] = 3.0f;
     },
     3216, 35, 374, 2254, 1082.50, 1175.80},
    // Change 7, the wage rate less 1 percent from 1991: 356, 2145 x
    // 1.029594 -> 366.54, 2208.48 -> 367, 2208; x 1.036192 -> 380.28,
    // 2287.91 -> 380, 2288: 342 + 610.56 + 139.2 = 1091.76 -> 1091.70;
    // 1124.451 -> 1124.40; 1153.6344 -> 1153.60; 1185.9008 -> 1185.90.
    {"change 7",
     [](lawchange& law, int first) {
         first_and_last(law, change_bp_wage_minus_constant, first == 1993 ? 1993 : 1991, 2000);
         law.lc_constant_pct = 1.0f;
     },
     3216, 35, 380, 2288, 1091.70, 1185.90},
    // Change 10 from 1992 (tested on the eligibility year): the increase of
    // 1992 is skipped: 1103.40 x 1.026 = 1132.0884 -> 1132.00; x 1.028 =
    // 1163.696 -> 1163.60.
    {"change 10",
     [](lawchange& law, int first) {
         law.JIND[change_no_increase_in_elig_year] = 1;
         law.JSTART(1, change_no_increase_in_elig_year) = first == 1993 ? 1993 : 1992;
     },
     3216, 35, 387, 2333, 1103.40, 1163.60},
    // Change 8 from 1990 (tested on the old-law eligibility year 1992):
    // phase 3, the elapsed years close with the year before attaining 65
    // (1994): 1951..1994, 43 (the most under the change), 38 computation
    // years. The 38 highest of the 40 years 1955-1994 (all but 1965 and
    // 1964, 21665.68 and 22055.78 indexed) total 1421601.54: AIME 3117;
    // 348.3 + 622.72 + 117.6 = 1088.62 -> 1088.60; 1121.258 -> 1121.20;
    // 1150.3512 -> 1150.30; 1182.5084 -> 1182.50.
    {"change 8",
     [](lawchange& law, int first) {
         law.JIND[change_age_65_computation_point] = 1;
         law.JSTART(1, change_age_65_computation_point) = first == 1993 ? 1993 : 1990;
     },
     3117, 38, 387, 2333, 1088.60, 1182.50},
    // Change 4 from 1989 to 2000: the index series is the average wage
    // through 1986, then moves by the benefit increases (1987 4.2, 1988 4.0,
    // 1989 4.7, 1990 5.4; through 1998, the last year but two). Each year's
    // earnings x series(1990) / series(Y), in single precision and to the
    // cent: the 35 highest total 1338708.13, AIME 3187; the bend points stay:
    // 348.3 + 622.72 + 128.1 = 1099.12 -> 1099.10; 1132.073 -> 1132.00;
    // 1161.432 -> 1161.40; 1193.9192 -> 1193.90.
    {"change 4",
     [](lawchange& law, int first) {
         first_and_last(law, change_cpi_indexing, first == 1993 ? 1993 : 1989, 2000);
     },
     3187, 35, 387, 2333, 1099.10, 1193.90},
};

TEST(LawChangeCases, EachChangeAltersItsStepAndPresentLawAfterItsFirstYear) {
    for (const law_change_case& x : law_change_cases) {
        for (const int first : {0, 1993}) {
            SCOPED_TRACE(std::string(x.name) + (first == 1993 ? ", first year 1993" : ""));
            calculation c;
            maximum_earner(c.worker, 1930);
            x.set(c.law, first);
            c.law.jind_total = sum_of_indicators(c.law);
            ASSERT_EQ(c.run(), 0);
            const piadata& r = c.results;
            const bool changed = first != 1993;
            EXPECT_EQ(r.ame_meth[3], changed ? x.aime : 3216);
            EXPECT_EQ(r.n_comp, changed ? x.n_comp : 35);
            EXPECT_EQ(r.pia_bp[2], changed ? x.bp1 : 387);
            EXPECT_EQ(r.pia_bp[3], changed ? x.bp2 : 2333);
            EXPECT_NEAR(r.pia_elig_meth[3], changed ? x.pia_elig : 1103.40, 1e-9);
            EXPECT_NEAR(r.pia, changed ? x.pia : 1198.60, 1e-9);
            EXPECT_EQ(r.ihigh, 3);
        }
    }
}


// A man born February 2, 1918 (eligible, also under the old law, in 1980),
// entitled in February 1983, with 1000 dollars a year 1951-1975 and 30000
// (limited to the base) 1976-1982: the old-law PIA of the tables, on the
// unindexed high earnings after 62, is above the wage-indexed PIA, so the
// blends of the notch changes compete and win. Method 8 blends the amounts
// the other methods leave and rounds by the rule of 1982 (entitled before
// June 1983), cutting to the dime; methods 2 and 4 show 0 where the blend
// replaced them.
// Wage-indexed: indexing year 1978, 24 computation years (1951-1979
// elapsed, 29, less 5); the highest are 1951-1967, 1976-1978 indexed and
// 1979-1982: 209052.27 / 288 -> AIME 725; 0.9 x 194 + 0.32 x 531 = 344.52
// -> 344.60 (raised, 1979); 1980 14.3 -> 393.90, 1981 11.2 -> 438.10,
// 1982 7.4 -> 470.50. MFB 372 + 2.72 x 96.60 = 634.752 -> 634.80; 725.60,
// 806.90, 866.60.
// The New-Start AME (24 computation years): the 17 years of 1000 and
// 1976-1982 at 15300, 16500, 17700, 22900, 25900, 29700, 30000 total 175000
// / 288 = 607.6 -> 607. Under change 26 the special weighting cuts 1982 to
// 29700: 174700 / 288 = 606.6 -> 606; under change 19 the weighting end
// year is 1979 and only the three years after it (1980-1982) exist, so all
// count. Change 18 does not run New-Start. At 606 and 607 alike the tables
// give 206 in 1967 (top of the bracket 609, MFB 418.00), 347.30 and MFB
// 612.50 in June 1974, and, through the June increases 1975-1982, 675.60
// and MFB 1191.30.
// The transitional guarantee on the earnings before 1980: AME 320, 291.00
// in December 1978, MFB 488.96 -> 489.00; increased from 1980: 397.30, MFB
// 667.70. With change 18 the earnings after 62 count: AME 607, 450.30 in
// December 1978, 614.70, MFB 1085.10.
struct notch_blend_case {
    const char* name;
    law_change_number change;
    int type;
    float factor;
    int new_start_ame;
    double old_pia, old_mfb;  // the old-law amounts that entered the blend
    double pia8, mfb8;        // the blend, cut to the dime
    double transitional_pia;  // what method 4 shows afterwards
};

const notch_blend_case notch_blend_cases[] = {
    // f = (5 - 1) / (5 + 1): eligible 1980, the second year of the period.
    // 470.50 + 205.10 x f = 607.2333; 866.60 + 324.70 x f = 1083.0667.
    {"change 17", change_tg_average_old_law, 1, 4.0f / 6.0f, 607, 675.60, 1191.30, 607.20, 1083.00, 0.0},
    // The same factor on the transitional guarantee with the earnings after
    // 62: 470.50 + 144.20 x f = 566.6333; 866.60 + 218.50 x f = 1012.2667.
    {"change 18", change_tg_average_type_16, 1, 4.0f / 6.0f, 0, 614.70, 1085.10, 566.60, 1012.20, 0.0},
    // The Quarn factor of 1980: 675.60 - 205.10 x 0.65 = 542.2850 and
    // 1191.30 - 324.70 x 0.65 = 980.2450, above the guarantee's 397.30 and
    // 667.70.
    {"change 19", change_quarn_notch, 1, 0.65f, 607, 675.60, 1191.30, 542.20, 980.20, 397.30},
    // Old-law eligibility 1980 (k = 2), three years to entitlement (u = 3);
    // the highest PIA of methods 1, 6, 5, 4, 3 and MFB of 7, 6, 5, 4, 3 are
    // the wage-indexed 470.50 and 866.60.
    // Type 1: 0.76 - 3 x 4 x 0.01 = 0.64: 675.60 - 205.10 x 0.64 = 544.336;
    // 1191.30 - 324.70 x 0.64 = 983.492.
    {"change 26 type 1", change_ombrel_2_zelvic_4, 1, 0.76f - 0.12f, 606, 675.60, 1191.30, 544.30, 983.40, 397.30},
    // Type 2: 0.78 - 3 x 5 x 0.01 = 0.63: 546.387; 986.739.
    {"change 26 type 2", change_ombrel_2_zelvic_4, 2, 0.78f - 0.15f, 606, 675.60, 1191.30, 546.30, 986.70, 397.30},
};

TEST(LawChangeCases, ChangeInLawPiaCompetesAndReplacesTheOldLawMethods) {
    for (const notch_blend_case& x : notch_blend_cases) {
        SCOPED_TRACE(x.name);
        calculation c;
        covered_worker(c.worker, 1, {2, 2, 1918}, 1951, 1982, 0);
        for (int y = 1951; y <= 1982; ++y) c.worker.earn_oasdi[y] = y <= 1975 ? 1000.0 : 30000.0;
        c.worker.entitle_date = {2, 1983};
        c.law.JIND[x.change] = x.type;
        c.law.jind_total = x.type;
        ASSERT_EQ(c.run(), 0);
        const piadata& r = c.results;
        EXPECT_NE(c.screen.str().find("   Working on law-change PIA"), std::string::npos);
        EXPECT_FLOAT_EQ(r.blend_factor, x.factor);
        EXPECT_EQ(r.ame_meth[3], 725);
        EXPECT_NEAR(r.pia_meth[3], 470.50, 1e-9);
        EXPECT_NEAR(r.mfb_meth[3], 866.60, 1e-9);
        EXPECT_NEAR(r.pia_elig_meth[8], x.old_pia, 1e-9);
        EXPECT_NEAR(r.mfb_elig_meth[8], x.old_mfb, 1e-9);
        EXPECT_NEAR(r.pia_meth[8], x.pia8, 1e-9);
        EXPECT_NEAR(r.mfb_meth[8], x.mfb8, 1e-9);
        EXPECT_EQ(r.ihigh, 8);
        EXPECT_EQ(r.meth_flag[8], 2);
        EXPECT_NEAR(r.pia, x.pia8, 1e-9);
        EXPECT_NEAR(r.mfb, x.mfb8, 1e-9);
        EXPECT_NEAR(r.ben_after_round, std::floor(x.pia8), 1e-9);
        EXPECT_EQ(r.pia_meth[2], 0.0);
        EXPECT_EQ(r.mfb_meth[2], 0.0);
        EXPECT_EQ(r.ame_meth[2], x.new_start_ame);
        EXPECT_NEAR(r.pia_meth[4], x.transitional_pia, 1e-9);
        if (x.transitional_pia == 0.0) EXPECT_EQ(r.mfb_meth[4], 0.0);
        else EXPECT_NEAR(r.mfb_meth[4], 667.70, 1e-9);
    }
}

// Changes of law on whole cases whose present-law figures are worked in the
// tests of the old-law methods, of disability, of the special minimum and of
// windfall elimination: each switches a method off or changes one step (the
// dropout years, the special minimum's amount or years, the windfall step,
// the New-Start method of pre-1977 law, the normal retirement age). With its
// first year the year its rule tests the change acts; with the year after,
// present law holds (a change without a first year is compared with the
// case under present law).
void steady_earner(workerdata& w, int sex, int benefit_type, int birth_year, int first, int last, double amount) {
    covered_worker(w, benefit_type, {2, 2, birth_year}, first, last, 0);
    w.sex = sex;
    for (int y = first; y <= last; ++y) w.earn_oasdi[y] = amount;
    w.qc_1937 = w.qc_1951 = 4 * (std::min(last, 1977) - first + 1);
}

struct whole_case_change {
    const char* name;
    void (*set_case)(workerdata& w);
    law_change_number change;
    int type;         // the indicator
    void (*set_amounts)(lawchange& law);
    int tested_year;  // the year the rule tests; 0: no first year (compared with present law)
    int method;       // the method whose amount the change alters
    bool method_off;  // the change leaves it uncomputed
    double method_pia, method_pia_changed;
    int ihigh, ihigh_changed;
    double pia, pia_changed;
    int n_comp, n_comp_changed;        // -1: not checked
    int months_rf, months_rf_changed;  // -1: not checked
    int first_year;                    // of the worked case, when before the tested year (else 0)
};

void no_amounts(lawchange&) {}

const whole_case_change whole_case_changes[] = {
    // Change 23 (no PIA table): a woman born in 1898, first eligible in 1960,
    // entitled in February 1974 with 3000 a year 1951-1973. Present law: the
    // 1972 table PIA 174.80 beats the special minimum (13 years of coverage
    // beyond 10 at 8.50 = 110.50). Without the table method the special
    // minimum gives the PIA: 110.50.
    {"change 23",
     [](workerdata& w) {
         steady_earner(w, 2, 1, 1898, 1951, 1973, 3000.0);
         w.entitle_date = {2, 1974};
     },
     change_no_pia_table, 1, no_amounts, 1974, 2, true, 174.80, 0.0, 2, 5, 174.80, 110.50, 5, 5, -1, -1, 0},
    // Change 11 (no re-indexed widow guarantee): the widow born March 3,
    // 1933 of a worker born in 1931 who died in June 1986 (3000 a year
    // 1970-1986), entitled at 60 in March 1993. Present law: the re-indexed
    // widow PIA 295.20 beats the wage-indexed 282.60 (AIME 243, 218.70 and
    // the December increases 1986-1992). Without it, 282.60.
    {"change 11",
     [](workerdata& w) {
         steady_earner(w, 1, 2, 1931, 1970, 1986, 3000.0);
         w.survivor_type = 3;
         w.death_date = {6, 1986};
         w.entitle_date = {3, 1993};
         w.widow_birth_date = {3, 3, 1933};
     },
     change_no_reindexed_widow, 1, no_amounts, 1993, 6, true, 295.20, 0.0, 6, 3, 295.20, 282.60, 28, 28, 60, 60, 0},
    // Change 24 (no transitional guarantee): a man born in 1918, eligible at
    // 62 in 1980, entitled at 65 in February 1983, 3000 a year 1951-1982. The
    // guarantee (343.80 in 1982) is not computed; the wage-indexed PIA 420.60
    // wins either way.
    {"change 24",
     [](workerdata& w) {
         steady_earner(w, 1, 1, 1918, 1951, 1982, 3000.0);
         w.entitle_date = {2, 1983};
     },
     change_no_transitional, 1, no_amounts, 1983, 4, true, 343.80, 0.0, 3, 3, 420.60, 420.60, 24, 24, 0, 0, 0},
    // Change 15 (five-year disability dropout): the disabled worker, onset
    // 1994, entitled September 1994; eligible 1994, not before the first
    // year less 2. Present law: 22 elapsed years, 22 / 5 = 4 dropout years,
    // 18 computation years. With the change 5 dropout years, 17 computation
    // years: the 18 highest (185865.69) less the lowest of them (a year
    // before 1993 indexed to AW(1992): 0.45 x 22935.42 = 10320.94, within a
    // cent or two in single precision) is 175544.7 within a cent or two;
    // / 204 = 860.5 -> 860: the AIME and the PIA 519.90 stay.
    {"change 15",
     [](workerdata& w) { disabled_worker(w); },
     change_di_dropout, 1, no_amounts, 1994, 3, false, 519.90, 519.90, 3, 3, 519.90, 519.90, 18, 17, 0, 0, 0},
    // Change 13 of type 1 (dollar amount) 12.00 from 1995, the low earner
    // entitled at 66 in February 1995: 20 years of coverage beyond 10 x 12.00
    // = 240.00 in January 1979; the increases of June 1979 to December 1994,
    // up to the dime through 1981, cut to the dime from 1982: 263.76 ->
    // 263.80, 301.52 -> 301.60, 335.38 -> 335.40, 360.22 -> 360.20, 372.80,
    // 385.80, 397.70, 402.80, 419.70, 436.40, 456.90, 481.50, 499.30, 514.20,
    // 527.50, 542.27 -> 542.20 (present law from 230.00: 519.40). The
    // support PIA 468.20 x 1.04125 = 487.50 stays below it.
    {"change 13, dollar amount", [](workerdata& w) { low_earner(w); }, change_new_special_minimum, 1,
     [](lawchange& law) { law.spmin_amount = 12.00f; }, 1995, 5, false, 519.40, 542.20, 5, 5, 519.40, 542.20, 35, 35,
     11, 11, 0},
    // Change 13 of type 2 (years of coverage) at most 25 from 1995: 15 years
    // beyond 10 x 11.50 = 172.50; increased alike: 189.58 -> 189.60, 216.71
    // -> 216.80, 241.08 -> 241.10, 258.90, 267.90, 277.20, 285.70, 289.40,
    // 301.50, 313.50, 328.20, 345.90, 358.60, 369.30, 378.90, 389.51 ->
    // 389.50: below the wage-indexed 468.20, which now gives the PIA.
    {"change 13, years of coverage", [](workerdata& w) { low_earner(w); }, change_new_special_minimum, 2,
     [](lawchange& law) { law.spmin_max_years = 25; }, 1995, 5, false, 519.40, 389.50, 5, 3, 519.40, 468.20, 35, 35,
     11, 11, 0},
    // Change 12 of type 1 (no windfall elimination) from 1995, the year of
    // eligibility: the worker with 20 years at the base 1975-1994 and a
    // noncovered pension of 1000 keeps the regular PIA 383.40 + 0.32 x 2001
    // = 1023.72 -> 1023.70 (present law: the reduced formula 810.70).
    {"change 12, no windfall elimination", [](workerdata& w) { worker_with_a_noncovered_pension(w); },
     change_new_windfall, 1, no_amounts, 1995, 3, false, 810.70, 1023.70, 3, 3, 810.70, 1023.70, 35, 35, 36, 36, 0},
    // Change 1 (pre-1977 law benefits), which has no first year: the man
    // born in 1918 of the change 24 row. Neither the wage-indexed PIA
    // (420.60) nor the transitional guarantee is computed; New-Start runs
    // for his eligibility in 1980: 1951-1979 elapsed less 5, the 24 years of
    // 3000: AME 250; the table PIA 251.80 of December 1978 carried by the
    // increases of 1979 (9.9: 276.80), 1980 (14.3: 316.40), 1981 (11.2:
    // 351.90) and 1982 (7.4: 377.941 -> 377.90, cut to the dime) to February
    // 1983: 377.90 gives the PIA.
    {"change 1",
     [](workerdata& w) {
         steady_earner(w, 1, 1, 1918, 1951, 1982, 3000.0);
         w.entitle_date = {2, 1983};
     },
     change_pre_1977_law, 1, no_amounts, 0, 2, false, 0.0, 377.90, 3, 2, 420.60, 377.90, 24, 24, 0, 0, 0},
    // Change 14 (no Old-Start) from 1970: a woman born 1905 (eligible at 62
    // in 1967), 2000 a year 1937-1950 and 3000 a year 1951-1956, entitled at
    // 65 in February 1970. Present law: the Old-Start PIA of the 1969 table
    // at AME 178, 110.00. Without it New-Start gives the PIA: 11 computation
    // years of 1951-1969, 6 x 3000 / 132 = 136; the 1958 table 70.299 -> 70,
    // then 74.90, 84.70 and 1969 97.50.
    {"change 14",
     [](workerdata& w) {
         w.sex = 2;
         w.benefit_type = 1;
         w.birth_date = {2, 2, 1905};
         w.entitle_date = w.benefit_date = {2, 1970};
         w.first_year = w.first_year_before_proj = 1937;
         w.last_year = w.last_year_before_proj = 1956;
         for (int y = 1937; y <= 1956; ++y) w.earn_oasdi[y] = y <= 1950 ? 2000.0 : 3000.0;
         w.qc_1951 = 4 * (1956 - 1950);
         w.qc_1937 = 4 * (1956 - 1937 + 1);
         w.bi_assumption = w.awi_assumption = 1;
         w.wage_base_code = 1;
     },
     change_no_old_start, 1, no_amounts, 1970, 1, true, 110.00, 0.0, 1, 2, 110.00, 97.50, -1, -1, 0, 0, 0},
    // Changes 21, 22 (held as 2) and 25, which have no first year, on the
    // man born in 1918 of the change 24 row: New-Start is computed for his
    // eligibility in 1980 (within the guarantee period after 1978) with the
    // notch reduction on the June 1974 table PIA 194.10 at AME 250, rounded
    // up to the dime, then carried by the increases of June 1975 to June
    // 1982 (8.0, 6.4, 5.9, 6.5, 9.9, 14.3, 11.2, up to the dime; 7.4 cut to
    // the dime). The wage-indexed PIA 420.60 still gives the PIA.
    // Change 21: 3 x (29 - 26) = 9 percent: 0.91 x 194.10 = 176.631 ->
    // 176.70; 190.90, 203.20, 215.20, 229.20, 251.90, 288.00, 320.30,
    // 344.0022 -> 344.00.
    {"change 21", [](workerdata& w) {
         steady_earner(w, 1, 1, 1918, 1951, 1982, 3000.0);
         w.entitle_date = {2, 1983};
     },
     change_zelvic_notch_2, 1, no_amounts, 0, 2, false, 0.0, 344.00, 3, 3, 420.60, 420.60, 24, 24, 0, 0, 0},
    // Change 22: born 1917-1929, 2 x (29 - 27) + 5 + the smaller of 3 and
    // the 3 years from 1980 to entitlement = 12 percent: 0.88 x 194.10 =
    // 170.808 -> 170.90; 184.60, 196.50, 208.10, 221.70, 243.70, 278.60,
    // 309.90, 332.8326 -> 332.80.
    {"change 22", [](workerdata& w) {
         steady_earner(w, 1, 1, 1918, 1951, 1982, 3000.0);
         w.entitle_date = {2, 1983};
     },
     change_ombrel_1, 2, no_amounts, 0, 2, false, 0.0, 332.80, 3, 3, 420.60, 420.60, 24, 24, 0, 0, 0},
    // Change 25: 3.25 x (29 - 26) = 9.75 percent: 0.9025 x 194.10 =
    // 175.175 -> 175.20; 189.30, 201.50, 213.40, 227.30, 249.90, 285.70,
    // 317.70, 341.2098 -> 341.20.
    {"change 25", [](workerdata& w) {
         steady_earner(w, 1, 1, 1918, 1951, 1982, 3000.0);
         w.entitle_date = {2, 1983};
     },
     change_zelvic_notch_3, 1, no_amounts, 0, 2, false, 0.0, 341.20, 3, 3, 420.60, 420.60, 24, 24, 0, 0, 0},
    // Change 20 on the same man: New-Start is computed (at most 25
    // computation years: his 24 stay; the weighting end year 1978 leaves
    // three of the four years 1979-1982 of 3000, and 24 of the remaining 31
    // years of 3000 still give AME 250) with no reduction: the table PIA
    // carried to June 1982, 377.90, below the wage-indexed 420.60.
    {"change 20", [](workerdata& w) {
         steady_earner(w, 1, 1, 1918, 1951, 1982, 3000.0);
         w.entitle_date = {2, 1983};
     },
     change_zelvic_notch_1, 1, no_amounts, 0, 2, false, 0.0, 377.90, 3, 3, 420.60, 420.60, 24, 24, 0, 0, 0},
    // Change 30 (cpi-holdback) with 1000 of earnings and no least PIA, its
    // last year 1984, with change 1 so that New-Start gives the PIA: the man
    // born in 1918 retiring at 67 in February 1985, 3000 a year 1951-1984.
    // The six years 1979-1984 each reach 1000: korvel count 6, at least 5.
    // AME 250; the table PIA carried to June 1982, 377.90; December 1983
    // 3.5: 391.1265 -> 391.10; the December 1984 increase (3.5: 404.7885 ->
    // 404.70 under change 1 alone) is held back from a first year of 1984:
    // 391.10.
    {"change 30",
     [](workerdata& w) {
         steady_earner(w, 1, 1, 1918, 1951, 1984, 3000.0);
         w.entitle_date = {2, 1985};
     },
     change_korvel, 1,
     [](lawchange& law) {
         law.JIND[change_pre_1977_law] = 1;
         law.JSTART(2, change_korvel) = 1984;
         law.korvel_earn_amount = 1000.0f;
         law.korvel_min_pia = 0.0f;
     },
     1984, 2, false, 404.70, 391.10, 2, 2, 404.70, 391.10, -1, -1, -1, -1, 0},
    // Change 16 (earnings after 62 for the transitional guarantee), which has
    // no first year: the man born February 2, 1918 of the change-in-law PIA
    // cases (1000 a year 1951-1975, 30000 limited to the base 1976-1982),
    // eligible at 62 in 1980, entitled at 65 in February 1983. Present law
    // selects the 24 highest years before 1980: 15300 + 16500 + 17700 +
    // 22900 and 20 years of 1000 = 92400 / 288 = 320.8 -> AME 320. With the
    // change the years 1980-1982 (25900, 29700, 30000) take part: 158000 +
    // 17 x 1000 = 175000 / 288 = 607.6 -> AME 607. The table at 607 (above
    // 553 in 1967): 0.2843 x 57 + 189.598 = 205.80 -> 206; 1969 1.15 x ->
    // 236.90; 1971 1.10 x -> 260.60; 1972 1.2 x -> 312.80; June 1974 1.11 x
    // -> 347.30; June 1975-1978 (8.0, 6.4, 5.9, 6.5): 375.10, 399.20,
    // 422.80, 450.282 -> 450.30 in December 1978; the increases from
    // eligibility: 1980 14.3: 514.693 -> 514.70; 1981 11.2: 572.346 ->
    // 572.40; 1982 7.4: 614.758 -> 614.70, above the wage-indexed PIA: the
    // guarantee gives the PIA. (Present law: the guarantee at AME 320 does
    // not.)
    {"change 16",
     [](workerdata& w) {
         covered_worker(w, 1, {2, 2, 1918}, 1951, 1982, 0);
         for (int y = 1951; y <= 1982; ++y) w.earn_oasdi[y] = y <= 1975 ? 1000.0 : 30000.0;
         w.entitle_date = {2, 1983};
     },
     change_tg_earnings_after_62, 1, no_amounts, 0, 4, false, -1.0, 614.70, 3, 4, -1.0, 614.70, 24, 24, 0, 0, 0},
    // Change 13 of type 4 (share of the old-law base) 0.30 from 1980, tested
    // on each year of coverage: the low earner's years 1980-1994, which just
    // reach a quarter (from 1991 15 percent) of the old-law base, no longer
    // count: 25 years of coverage, 15 beyond 10 x 11.50 = 172.50, increased
    // to 389.50 as for the years-of-coverage row: the wage-indexed 468.20
    // gives the PIA. From 1995, after the last year of coverage, present law.
    {"change 13, share of the base", [](workerdata& w) { low_earner(w); }, change_new_special_minimum, 4,
     [](lawchange& law) { law.spmin_pct_base = 0.30f; }, 1994, 5, false, 519.40, 389.50, 5, 3, 519.40, 468.20, 35, 35,
     11, 11, 1980},
    // Change 27 (no increase in the retirement age to 67) from 2000: a
    // maximum earner born February 2, 1938, entitled at 62 in February 2000.
    // Present law: normal retirement age 65 and 2 months, 38 months early:
    // 36 x 5/9 + 2 x 5/12 percent = 20.8333 percent. With the change 65 and
    // 0 months: 36 months, 20 percent, factor 0.80; the PIA stays.
    {"change 27",
     [](workerdata& w) {
         covered_worker(w, 1, {2, 2, 1938}, 1955, 1999, 1);
         w.entitle_date = {2, 2000};
     },
     change_retirement_age_65, 1, no_amounts, 2000, 0, false, 0.0, 0.0, 3, 3, -1.0, -1.0, 35, 35, 38, 36, 0},
    // Change 28 of type 1 (one child-care year, ages 18-50, limited to the
    // maximum indexed wages), which has no first year: the worker born
    // February 2, 1970, who died in June 1995 (eligible 1995, indexing year
    // 1993) with 12000 in 1994 and 2400 in 1995, both after the indexing
    // year and so unindexed. Elapsed years 1991-1994: 3, less 5 dropout
    // years, at least 2 computation years: 14400 / 24 = AIME 600; bend points
    // 426 and 2567: 383.4 + 0.32 x 174 = 439.08 -> 439.00. With the change
    // the low year 1995 (age 25, within 18-50) takes the smaller of its base
    // 61200 and 12 x 600 = 7200, a gain of 4800 (1994 gains nothing):
    // 7200 + 12000 = 19200 / 24 = AIME 800; 383.4 + 0.32 x 374 = 503.08 ->
    // 503.00.
    {"change 28",
     [](workerdata& w) {
         covered_worker(w, 2, {2, 2, 1970}, 1994, 1995, 0);
         w.survivor_type = 1;
         w.death_date = {6, 1995};
         w.entitle_date = w.benefit_date = {6, 1995};
         w.earn_oasdi[1994] = 12000.0;
         w.earn_oasdi[1995] = 2400.0;
     },
     change_childcare_dropin, 1, no_amounts, 0, 3, false, 439.00, 503.00, 3, 3, 439.00, 503.00, 2, 2, -1, -1, 0},
    // Change 29 (retroactive wage indexing) from 1977, tested on the year of
    // the date of benefit: the worker born February 2, 1950, who died in May
    // 1977 (eligible 1977, indexing year 1975) with 6000 in each of 1976 and
    // 1977, survivors entitled in June 1977. Elapsed years 1971-1976: 5, less
    // 5 dropout years, at least 2: 12000 / 24 = AIME 500. Present law
    // computes New-Start and no wage-indexed PIA: the tables at AME 500,
    // 1958 64.735 + 0.214 x 390 -> 148, 1965 + 9 = 157, 1967 x 1.13 ->
    // 177.50, 1969 x 1.15 -> 204.20, 1971 x 1.10 -> 224.70, 1972 x 1.2 ->
    // 269.70, June 1974 x 1.11 -> 299.40, then June 1975 8.0: 323.40, 1976
    // 6.4: 344.10, 1977 5.9: 364.4019 -> 364.50 (each raised to the dime),
    // which gives the PIA (the special minimum has no years of coverage).
    // With the change New-Start is not computed and the wage-indexed PIA
    // gives the PIA: bend points 180 and 1085
    // x AW(1975) / AW(1977) = 0.8825577: 158.86 -> 159, 957.58 -> 958;
    // 143.1 + 0.32 x 341 = 252.22, raised to the dime by the rule of 1976:
    // 252.30; the increase of June 1977 from the CPI increases before 1979,
    // 5.9 percent: 267.1857, raised by the rule of 1977: 267.20.
    {"change 29",
     [](workerdata& w) {
         covered_worker(w, 2, {2, 2, 1950}, 1976, 1977, 0);
         w.survivor_type = 1;
         w.death_date = {5, 1977};
         w.entitle_date = w.benefit_date = {6, 1977};
         w.earn_oasdi[1976] = w.earn_oasdi[1977] = 6000.0;
     },
     change_retroactive_indexing, 1, no_amounts, 1977, 2, true, 364.50, 0.0, 2, 3, 364.50, 267.20, 2, 2, -1, -1, 0},
};

TEST(LawChangeCases, ChangesOnWholeCasesFromTheYearTheirRuleTests) {
    for (const whole_case_change& x : whole_case_changes) {
        for (const bool changed : {true, false}) {
            SCOPED_TRACE(std::string(x.name) + (changed ? "" : x.tested_year != 0 ? ", first year after the tested year" : ", present law"));
            calculation c;
            x.set_case(c.worker);
            const bool in_force_now = changed || x.tested_year != 0;
            c.law.JIND[x.change] = in_force_now ? x.type : 0;
            c.law.JSTART(1, x.change) = changed ? (x.first_year != 0 ? x.first_year : x.tested_year) : x.tested_year + 1;
            x.set_amounts(c.law);
            c.law.jind_total = sum_of_indicators(c.law);
            ASSERT_EQ(c.run(), 0);
            const piadata& r = c.results;
            if (x.method != 0) {
                if (x.method_off) {
                    EXPECT_EQ(r.meth_flag[x.method] == 0, changed);
                }
                const double method_pia = changed ? x.method_pia_changed : x.method_pia;
                if (method_pia >= 0.0) {
                    EXPECT_NEAR(r.pia_meth[x.method], method_pia, 1e-9);
                }
            }
            if (x.ihigh >= 0) {
                EXPECT_EQ(r.ihigh, changed ? x.ihigh_changed : x.ihigh);
            }
            const double pia = changed ? x.pia_changed : x.pia;
            if (pia >= 0.0) {
                EXPECT_NEAR(r.pia, pia, 1e-9);
            }
            if (x.n_comp >= 0) {
                EXPECT_EQ(r.n_comp, changed ? x.n_comp_changed : x.n_comp);
            }
            if (x.months_rf >= 0) {
                EXPECT_EQ(r.months_rf, changed ? x.months_rf_changed : x.months_rf);
            }
            if (x.change == change_tg_earnings_after_62) {
                EXPECT_EQ(r.ame_meth[4], changed ? 607 : 320);
                if (changed) {
                    EXPECT_NEAR(r.pia_elig_meth[4], 450.30, 1e-9);
                }
            }
            if (x.change == change_childcare_dropin) {
                EXPECT_EQ(r.ame_meth[3], changed ? 800 : 600);
                EXPECT_EQ(r.pia_bp[2], 426);
                EXPECT_EQ(r.pia_bp[3], 2567);
            }
            if (x.change == change_retroactive_indexing) {
                EXPECT_EQ(r.meth_flag[3] > 0, changed);
                if (changed) {
                    EXPECT_EQ(r.ame_meth[3], 500);
                    EXPECT_EQ(r.pia_bp[2], 159);
                    EXPECT_EQ(r.pia_bp[3], 958);
                    EXPECT_NEAR(r.pia_elig_meth[3], 252.30, 1e-9);
                    EXPECT_NEAR(r.pia_meth[3], 267.20, 1e-9);
                }
            }
            if (x.change == change_retirement_age_65) {
                const float factor = changed ? 1.0f - 36.0f * 5.0f / 900.0f
                                             : 1.0f - (36.0f * 5.0f / 900.0f + 2.0f * 5.0f / 1200.0f);
                EXPECT_NEAR(r.ben_factor, factor, 1e-6);
                EXPECT_NEAR(r.ben_before_round, std::floor(10.0 * r.pia * factor + 1e-6) / 10.0, 1e-9);
            }
        }
    }
}

// Change 17 on the man born in 1918 of the change 24 row (3000 a year
// 1951-1982): the old-law PIA of the tables (AME 250, 377.90, MFB 577.70)
// is below the wage-indexed 420.60 (MFB 731.00), so the blend is too:
// 420.60 - 42.70 x 4/6 = 392.1333 -> 392.10; 731.00 - 153.30 x 4/6 =
// 628.8000 less a binary trace -> 628.80. Method 8 competes and loses; the
// old-law methods it replaced stay at 0.
TEST(LawChangeCases, ChangeInLawPiaLosesWhereTheBlendIsLower) {
    calculation c;
    steady_earner(c.worker, 1, 1, 1918, 1951, 1982, 3000.0);
    c.worker.entitle_date = {2, 1983};
    c.law.JIND[change_tg_average_old_law] = 1;
    c.law.jind_total = 1;
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    EXPECT_NEAR(r.pia_elig_meth[8], 377.90, 1e-9);
    EXPECT_NEAR(r.mfb_elig_meth[8], 577.70, 1e-9);
    EXPECT_NEAR(r.pia_meth[8], 392.10, 1e-9);
    EXPECT_NEAR(r.mfb_meth[8], 628.80, 1e-9);
    EXPECT_EQ(r.meth_flag[8], 1);
    EXPECT_EQ(r.ihigh, 3);
    EXPECT_NEAR(r.pia, 420.60, 1e-9);
    EXPECT_NEAR(r.mfb, 731.00, 1e-9);
    EXPECT_EQ(r.pia_meth[2], 0.0);
    EXPECT_EQ(r.pia_meth[4], 0.0);
    EXPECT_EQ(r.mfb_meth[4], 0.0);
}

// The same worker under present law: no method 8, and the old-law table
// method does not run for an eligibility year of 1980.
TEST(LawChangeCases, NoChangeInLawPiaUnderPresentLaw) {
    calculation c;
    covered_worker(c.worker, 1, {2, 2, 1918}, 1951, 1982, 0);
    for (int y = 1951; y <= 1982; ++y) c.worker.earn_oasdi[y] = y <= 1975 ? 1000.0 : 30000.0;
    c.worker.entitle_date = {2, 1983};
    ASSERT_EQ(c.run(), 0);
    EXPECT_EQ(c.results.meth_flag[8], 0);
    EXPECT_EQ(c.results.meth_flag[2], 0);
    EXPECT_EQ(c.results.ihigh, 3);
    EXPECT_EQ(c.screen.str().find("   Working on law-change PIA"), std::string::npos);
}

}  // namespace
}  // namespace calcorin
