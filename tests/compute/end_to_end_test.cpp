// Whole cases through validation, pre-computation and computation with the
// shipped 1997 reference data. Every expected figure is worked by hand from
// the rules of the computation (the working is in the comments); amounts
// held in single precision are worked in single precision.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "casedata/validation.h"
#include "compute/driver.h"
#include "frontend/console.h"
#include "reference/reference_files.h"

namespace calcorin {
namespace {

// One calculation with the shipped reference files; the progress lines go
// to `screen`.
struct calculation {
    std::istringstream keys;
    std::ostringstream screen;
    console con{keys, screen};
    workerdata worker;
    piaparms parms;
    lawchange law;
    piadata results;

    calculation() {
        parms.comp_year = 1997;
        const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
        EXPECT_EQ(load_reference_amounts(con, parms, data_dir), 0) << screen.str();
    }

    // validate_case, precompute, compute; the first non-zero message.
    int run() {
        if (const int status = validate_case(worker, parms, law, results); status != 0) return status;
        if (const int status = precompute(con, worker, parms, law, results); status != 0) return status;
        return compute(con, worker, parms, law, results);
    }
};

// A man born on February 2 (attained birth date February 1), entitled in
// February 1995, with earnings at the contribution and benefit base every
// year 1955-1994 (earnings type "maximum").
void maximum_earner(workerdata& w, int birth_year) {
    w.sex = 1;
    w.benefit_type = 1;
    w.birth_date = {2, 2, birth_year};
    w.entitle_date = {2, 1995};
    w.first_year = w.first_year_before_proj = 1955;
    w.last_year = w.last_year_before_proj = 1994;
    for (int y = 1955; y <= 1994; ++y) w.earn_type[y] = 1;
    w.qc_1937 = w.qc_1951 = 4 * (1977 - 1955 + 1);
    w.bi_assumption = w.awi_assumption = 1;
    w.wage_base_code = 1;
}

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

}  // namespace
}  // namespace calcorin
