// Whole cases that meet the methods of the pre-1977 law: the New-Start
// table method for workers first eligible before 1979 (and their
// survivors), the transitional guarantee for a worker reaching 62 within
// five years after 1978, and the re-indexed widow guarantee. Calculated
// through validation, pre-computation and computation with the shipped 1997
// reference data; every expected figure is worked by hand from the rules of
// the law (the working is beside each case).
//
// Common working. Earnings of 3000 a year lie under every contribution and
// benefit base from 1951, so the limited earnings are 3000 and the AME is
// 3000 / 12 = 250 whatever the number of computation years. The pre-1977
// tables at an AME of 250:
//   1958: 0.214 x 250 + 41.195 = 94.695 -> 95 (bracket up to 253, 0.214 x
//         253 + 41.195 = 95.337), MFB 0.8 x 253 = 202.40
//   1965: 1.07 x 95 = 101.65 -> 101.70, MFB 202.40
//   1967: 1.13 x 101.70 = 114.92 -> 115.00, MFB 202.40
//   1969: 1.15 x 115.00 = 132.25 -> 132.30, MFB 202.40
//   1971: 1.10 x 132.30 = 145.53 -> 145.60, MFB 0.88 x 253 = 222.64 -> 222.70
//         (above 1.5 x 145.60 = 218.40)
//   1972: 1.2 x 145.60 = 174.72 -> 174.80, MFB 1.2 x 222.70 = 267.24 ->
//         267.30 (above 1.5 x 174.80 = 262.20)
//   June 1974: 1.11 x 174.80 = 194.028 -> 194.10, MFB 1.11 x 267.30 =
//         296.70 -> 296.80 (above 1.5 x 194.10 = 291.15 -> 291.20)
// Carried forward (increase, PIA, MFB; 1.5 x PIA stays below the MFB):
//   1975  8.0  209.628 -> 209.70   320.544 -> 320.60
//   1976  6.4  223.12 -> 223.20    341.118 -> 341.20
//   1977  5.9  236.369 -> 236.40   361.331 -> 361.40
//   1978  6.5  251.766 -> 251.80   384.891 -> 384.90
//   1979  9.9  276.728 -> 276.80   423.005 -> 423.10
//   1980 14.3  316.382 -> 316.40   483.603 -> 483.70
//   1981 11.2  351.837 -> 351.90   537.874 -> 537.90
//   1982  7.4  377.941 -> 377.90   577.705 -> 577.70 (cut to the dime from 1982)
//   1983  3.5  391.127 -> 391.10   597.920 -> 597.90
//   1984  3.5  404.789 -> 404.70   618.827 -> 618.80
//   1985  3.1  417.246 -> 417.20   637.983 -> 637.90
//   1986  1.3  422.624 -> 422.60   646.193 -> 646.10
//   1987  4.2  440.349 -> 440.30   673.236 -> 673.20
//   1988  4.0  457.912 -> 457.90   700.128 -> 700.10
//   1989  4.7  479.421 -> 479.40   733.005 -> 733.00
//   1990  5.4  505.288 -> 505.20   772.582 -> 772.50
//   1991  3.7  523.892 -> 523.80   801.083 -> 801.00
//   1992  3.0  539.514 -> 539.50   825.030 -> 825.00
//   1993  2.6  553.527 -> 553.50   846.450 -> 846.40
//   1994  2.8  568.998 -> 568.90   870.099 -> 870.00
//   1995  2.6  583.691 -> 583.60   892.620 -> 892.60
//   1996  2.9  600.524 -> 600.50   918.485 -> 918.40
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "casedata/validation.h"
#include "compute/driver.h"
#include "console/console.h"
#include "reference/reference_files.h"
#include "support/shipped_calculation.h"

namespace calcorin {
namespace {

constexpr double exact = 1e-6;

using calculation = testing::shipped_calculation;

// A worker of sex `sex` (1 man, 2 woman) born February 2 (attained birth
// date February 1) of `birth_year`, with `amount` of covered earnings every
// year first..last and no quarters before 1951.
void steady_earner(workerdata& w, int sex, int benefit_type, int birth_year, int first, int last,
                   double amount) {
    w.sex = sex;
    w.benefit_type = benefit_type;
    w.birth_date = {2, 2, birth_year};
    w.first_year = w.first_year_before_proj = first;
    w.last_year = w.last_year_before_proj = last;
    for (int y = first; y <= last; ++y) {
        w.earn_type[y] = 0;
        w.earn_oasdi[y] = amount;
    }
    w.qc_1937 = w.qc_1951 = 4 * (std::min(last, 1977) - first + 1);
    w.bi_assumption = w.awi_assumption = 1;
    w.wage_base_code = 1;
}

// A woman born in 1898, first eligible at 62 in 1960, entitled in February
// 1974 at 76: the 1972 table in force at the date of benefit.
TEST(OldLawMethods, FirstEligible1960BenefitFebruary1974) {
    calculation c;
    steady_earner(c.worker, 2, 1, 1898, 1951, 1973, 3000.0);
    c.worker.entitle_date = {2, 1974};
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    EXPECT_EQ(r.elig_yr, 1960);
    // Elapsed years 1951-1960 (eligible before 1961), less 5.
    EXPECT_EQ(r.n_comp, 5);
    EXPECT_EQ(r.meth_flag[2], 2);
    EXPECT_EQ(r.ame_meth[2], 250);
    EXPECT_EQ(r.table_meth[2], 8);  // February 1974: the 1972 table, before the March 1974 step
    EXPECT_NEAR(r.pia_meth[2], 174.80, exact);
    EXPECT_NEAR(r.mfb_meth[2], 267.30, exact);
    // The special minimum: 23 years of coverage (3000 reaches a quarter of
    // every base 1951-1973), 13 beyond 10 at 8.50 = 110.50. Its family
    // maximum is the 1972 table's at AME 103, the first whose PIA reaches
    // 110.50: 1958 0.5885 x 103 = 60.62 -> 61, 1965 65.27 -> 65.30, 1967
    // 73.79 -> 73.80, 1969 84.87 -> 84.90, 1971 93.39 -> 93.40, 1972 112.08
    // -> 112.10 (AME 102: 60, 64.20, 72.60, 83.50, 91.90, 110.30). MFB 1971
    // 1.5 x 93.40 = 140.10, 1972 1.2 x 140.10 = 168.12 -> 168.20.
    EXPECT_NEAR(r.pia_meth[5], 110.50, exact);
    EXPECT_EQ(r.ame_meth[5], 103);
    EXPECT_NEAR(r.mfb_meth[5], 168.20, exact);
    // The table PIA wins; no delayed increment (65 in 1963, before 1971).
    EXPECT_EQ(r.ihigh, 2);
    EXPECT_NEAR(r.pia, 174.80, exact);
    EXPECT_NEAR(r.mfb, 267.30, exact);
    EXPECT_EQ(r.ben_factor, 1.0f);
    EXPECT_NEAR(r.ben_after_round, 174.80, exact);  // before June 1982 the cents stay
    EXPECT_EQ(c.screen.str(), "   Working on special minimum PIA\n   Working on PIA Table calculation\n");
}

// A woman born in 1906, first eligible in 1968, entitled in July 1980 at 74.
TEST(OldLawMethods, FirstEligible1968BenefitJuly1980) {
    calculation c;
    steady_earner(c.worker, 2, 1, 1906, 1951, 1979, 3000.0);
    c.worker.entitle_date = {7, 1980};
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    // Increases from June 1975 to July 1980: 6, the table carried to 1980.
    EXPECT_EQ(r.incr_count_since_1975, 6);
    EXPECT_EQ(r.ihigh, 2);
    EXPECT_EQ(r.table_meth[2], 9);
    EXPECT_NEAR(r.pia_elig_meth[2], 194.10, exact);  // the June 1974 table
    EXPECT_NEAR(r.mfb_elig_meth[2], 296.80, exact);
    EXPECT_NEAR(r.pia, 316.40, exact);
    EXPECT_NEAR(r.mfb, 483.70, exact);
    // Delayed increment from 65 (February 1971) to 72 (February 1978): 84
    // months at 1/12 percent: 1.07. 316.40 x 1.07 = 338.548 -> 338.60.
    EXPECT_EQ(r.months_rf, 84);
    EXPECT_NEAR(r.ben_before_round, 338.60, exact);
}

// A man born in 1910, first eligible at 65 in 1975, entitled in February
// 1985 at 75; 3000 a year 1951-1970, 6000 a year 1971-1984.
TEST(OldLawMethods, FirstEligible1975BenefitFebruary1985) {
    calculation c;
    steady_earner(c.worker, 1, 1, 1910, 1951, 1984, 3000.0);
    for (int y = 1971; y <= 1984; ++y) c.worker.earn_oasdi[y] = 6000.0;
    c.worker.entitle_date = {2, 1985};
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    EXPECT_EQ(r.elig_yr, 1975);
    // Elapsed 1951-1974, less 5: 19 years: the 14 years of 6000 and 5 of
    // 3000: 99000 / 228 = 434.2 -> 434.
    EXPECT_EQ(r.n_comp, 19);
    EXPECT_EQ(r.ame_meth[2], 434);
    // Tables at 434: 1958 0.214 x 434 + 41.195 = 134.07 -> 134 (bracket to
    // 436); 1965 134 + 9 = 143, 1967 161.59 -> 161.60, 1969 185.84 ->
    // 185.90, 1971 204.49 -> 204.50, 1972 245.40, June 1974 272.394 ->
    // 272.40. MFB 1965 0.4 x 66 + 296 = 322.40, 1967 0.8 x 436 = 348.80,
    // 1971 0.88 x 436 = 383.68 -> 383.70, 1972 460.44 -> 460.50, June 1974
    // 511.155 -> 511.20.
    EXPECT_NEAR(r.pia_elig_meth[2], 272.40, exact);
    EXPECT_NEAR(r.mfb_elig_meth[2], 511.20, exact);
    // 1975-1984: 294.20, 313.10, 331.60, 353.20, 388.20, 443.80, 493.60,
    // 530.10, 548.60, 567.80; MFB 552.10, 587.50, 622.20, 662.70, 728.40,
    // 832.60, 925.90, 994.40, 1029.20, 1065.20.
    EXPECT_EQ(r.incr_count_since_1975, 10);
    EXPECT_EQ(r.ihigh, 2);
    EXPECT_NEAR(r.pia, 567.80, exact);
    EXPECT_NEAR(r.mfb, 1065.20, exact);
    // Increment 65 (February 1975) to 72 (February 1982): 84 months, 1.07;
    // 567.80 x 1.07 = 607.546 -> 607.50 (rule of 1984), 607 whole dollars.
    EXPECT_EQ(r.ben_factor, 1.07f);
    EXPECT_NEAR(r.ben_before_round, 607.50, exact);
    EXPECT_EQ(r.ben_after_round, 607.0);
}

// A woman born in 1916, first eligible in 1978, entitled in February 1997.
TEST(OldLawMethods, FirstEligible1978BenefitFebruary1997) {
    calculation c;
    steady_earner(c.worker, 2, 1, 1916, 1951, 1996, 3000.0);
    c.worker.entitle_date = {2, 1997};
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    EXPECT_EQ(r.elig_yr, 1978);
    EXPECT_EQ(r.incr_count_since_1975, 22);  // June 1975 to December 1996
    EXPECT_EQ(r.ihigh, 2);
    EXPECT_NEAR(r.pia, 600.50, exact);
    EXPECT_NEAR(r.mfb, 918.40, exact);
    // Increment from 65 (February 1981) to 70 (February 1986): 60 months at
    // 1/12 percent, 1.05: 630.525 -> 630.50, 630 whole dollars.
    EXPECT_EQ(r.months_rf, 60);
    EXPECT_NEAR(r.ben_before_round, 630.50, exact);
    EXPECT_EQ(r.ben_after_round, 630.0);
    // Not a wage-indexed case: eligible before 1979.
    EXPECT_EQ(r.meth_flag[3], 0);
}

// An aged widow (born March 3, 1915) of a worker born in 1925 who died in
// June 1977; she is entitled in that month.
TEST(OldLawMethods, SurvivorOfAWorkerWhoDiedBefore1979) {
    calculation c;
    steady_earner(c.worker, 1, 2, 1925, 1951, 1977, 3000.0);
    c.worker.survivor_type = 3;
    c.worker.death_date = {6, 1977};
    c.worker.entitle_date = {6, 1977};
    c.worker.widow_birth_date = {3, 3, 1915};
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    // Eligible in the year of death, 1977; increases June 1975 to June 1977.
    EXPECT_EQ(r.elig_yr, 1977);
    EXPECT_EQ(r.ihigh, 2);
    EXPECT_EQ(r.ame_meth[2], 250);
    EXPECT_NEAR(r.pia, 236.40, exact);
    EXPECT_NEAR(r.mfb, 361.40, exact);
    // Widow aged 62 years 3 months: 33 months before 65 at 19/40 percent:
    // 0.84325; 236.40 x 0.84325 = 199.34 -> 199.40.
    EXPECT_EQ(r.months_rf, 33);
    EXPECT_NEAR(r.ben_before_round, 199.40, exact);
    EXPECT_EQ(r.meth_flag[6], 0);  // no re-indexed widow guarantee before 1979
}

// A man born in 1918, eligible at 62 in 1980 (old-law eligibility 1980,
// within five years after 1978), retiring at 65 in February 1983.
TEST(OldLawMethods, TransitionalGuaranteeCompetesWithTheWageIndexedPia) {
    calculation c;
    steady_earner(c.worker, 1, 1, 1918, 1951, 1982, 3000.0);
    c.worker.entitle_date = {2, 1983};
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    EXPECT_EQ(r.elig_yr, 1980);
    EXPECT_EQ(r.meth_flag[2], 0);  // eligible from 1979: no New-Start under present law
    // Transitional guarantee: the years 1951-1979 before the old-law
    // eligibility year, AME 250, the December 1978 table PIA 251.80 as the
    // PIA at eligibility, then the increases from 1980: 251.80 x 1.143 =
    // 287.81 -> 287.90; x 1.112 = 320.14 -> 320.20; x 1.074 = 343.89 ->
    // 343.80. MFB at eligibility from the 1980 family-maximum bend points
    // (248, 358, 467): 1.5 x 248 + 2.72 x 3.80 = 372 + 10.336 = 382.336 ->
    // 382.40; 437.08 -> 437.10, 486.06 -> 486.10, 522.07 -> 522.00.
    EXPECT_EQ(r.meth_flag[4], 1);
    EXPECT_EQ(r.ame_meth[4], 250);
    EXPECT_EQ(r.table_meth[4], 9);
    EXPECT_NEAR(r.pia_elig_meth[4], 251.80, exact);
    EXPECT_NEAR(r.mfb_elig_meth[4], 382.40, exact);
    EXPECT_EQ(r.incr_count_meth[4], 3);
    EXPECT_NEAR(r.pia_meth[4], 343.80, exact);
    EXPECT_NEAR(r.mfb_meth[4], 522.00, exact);
    // Wage-indexed: the 24 highest of the earnings indexed to AW(1978)
    // (3000 x 10556.03 / AW(Y) to the cent, 1951-1974) total 176222.23:
    // AIME 611; 0.9 x 194 + 0.32 x 417 = 174.60 + 133.44 = 308.04 -> 308.10;
    // 352.16 -> 352.20, 391.65 -> 391.70, 420.69 -> 420.60: it wins.
    EXPECT_EQ(r.ame_meth[3], 611);
    EXPECT_NEAR(r.pia_meth[3], 420.60, exact);
    EXPECT_EQ(r.ihigh, 3);
    EXPECT_NEAR(r.pia, 420.60, exact);
    EXPECT_NE(c.screen.str().find("   Working on special minimum PIA\n"
                                  "   Working on transitional guarantee PIA\n"
                                  "   Working on wage-indexed PIA\n"),
              std::string::npos)
        << c.screen.str();
}

TEST(OldLawMethods, TransitionalGuaranteePeriodEndsWithAttaining62In1983) {
    // Attaining 62 in 1983 (born 1921): the guarantee; in 1984 (born 1922): not.
    for (const auto& [birth_year, computed] : {std::pair{1921, 1}, std::pair{1922, 0}}) {
        calculation c;
        steady_earner(c.worker, 1, 1, birth_year, 1951, 1985, 3000.0);
        c.worker.entitle_date = {2, 1986};
        ASSERT_EQ(c.run(), 0);
        EXPECT_EQ(c.results.meth_flag[4], computed) << birth_year;
    }
}

// The aged widow (born March 3, 1933) of a worker born in 1931 who died at
// 55 in June 1986 after earning 3000 a year 1970-1986; she is entitled at
// 60 in March 1993.
TEST(OldLawMethods, ReindexedWidowGuarantee) {
    calculation c;
    steady_earner(c.worker, 1, 2, 1931, 1970, 1986, 3000.0);
    c.worker.survivor_type = 3;
    c.worker.death_date = {6, 1986};
    c.worker.entitle_date = {3, 1993};
    c.worker.widow_birth_date = {3, 3, 1933};
    ASSERT_EQ(c.run(), 0);
    const piadata& r = c.results;
    EXPECT_EQ(r.n_comp, 28);
    // Wage-indexed: eligibility 1986, earnings indexed to AW(1984): the 17
    // years total 81970.32, / 336 = 243.96 -> 243; 0.9 x 243 = 218.70; the
    // December increases 1986-1992: 221.50, 230.80, 240.00, 251.20, 264.70,
    // 274.40, 282.60.
    EXPECT_EQ(r.ame_meth[3], 243);
    EXPECT_NEAR(r.pia_meth[3], 282.60, exact);
    // Re-indexed widow: indexing year the later of her eligibility year
    // (60 in 1993) and the year of death, but not after the worker's year of
    // 62 (1993): 1993; earnings indexed to AW(1991) = 21811.60 total
    // 110365.00, / 336 = 328.47 -> 328; bend points of 1993 (401, 2420):
    // 0.9 x 328 = 295.20; no increase before December 1993.
    EXPECT_EQ(r.widow_index_yr, 1993);
    EXPECT_EQ(r.meth_flag[6], 2);
    EXPECT_EQ(r.ame_meth[6], 328);
    EXPECT_NEAR(r.pia_elig_meth[6], 295.20, exact);
    EXPECT_NEAR(r.pia_meth[6], 295.20, exact);
    EXPECT_EQ(r.incr_count_meth[6], 0);
    // The family maximum is the wage-indexed method's.
    EXPECT_NEAR(r.mfb_meth[6], r.mfb_meth[3], exact);
    EXPECT_EQ(r.ihigh, 6);
    EXPECT_NEAR(r.pia, 295.20, exact);
    // 71.5 percent at 60: 295.20 x 0.715 = 211.07 -> 211.00.
    EXPECT_NEAR(r.ben_before_round, 211.00, exact);
    EXPECT_NE(c.screen.str().find("   Working on wage-indexed PIA\n"
                                  "   Working on re-indexed widow guarantee\n"),
              std::string::npos)
        << c.screen.str();
}

}  // namespace
}  // namespace calcorin
