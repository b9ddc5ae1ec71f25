// The New-Start method on a prepared case: the conditions that stop it, the
// table at the date of benefit, and the totalization path with the table
// family maximum. Expected amounts are worked from the pre-1977 tables.
#include "compute/new_start.h"

#include <gtest/gtest.h>

#include <sstream>

#include "wage_indexed_pia_series.h"

namespace calcorin {
namespace {

constexpr double cents_tolerance = 0.001;

// A worker first eligible in 1978 with limited earnings of 3000 a year
// 1951-1977 and 20 computation years: AME 3000 / 12 = 250.
struct new_start_case {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    workerdata w;
    piaparms p = test_series::published_1997();
    lawchange law;
    piadata r;

    explicit new_start_case(month_year benefit) {
        w.benefit_kind = kind_old_age;
        w.entitle_date = w.benefit_date = benefit;
        r.interactive = 1;
        r.elig_yr = r.elig_yr_old = 1978;
        r.dob_adj = {2, 1, 1916};
        r.first_yr = 1951;
        r.last_yr = 1977;
        r.n_comp = 20;
        r.catchup_row = 1;
        r.incr_month = 6;
        r.incr_count_meth[method_new_start] =
            benefit.year <= 1974 ? 0 : benefit.year - 1975 + (benefit.month >= 6 ? 1 : 0);
        for (int y = 1951; y <= 1977; ++y) {
            r.earn[earn_col_total_limited][y] = 3000.0;
            r.earn[earn_col_tot_limited][y] = 3000.0;
        }
    }
    void run() { new_start_pia(con, w, p, law, r); }
};

TEST(NewStart, TableAtTheDateOfBenefit) {
    // AME 250 in February 1974: the 1972 table, 174.80 and 267.30.
    new_start_case k({2, 1974});
    k.run();
    EXPECT_EQ(k.r.meth_flag[method_new_start], 1);
    EXPECT_EQ(k.r.ame_meth[method_new_start], 250);
    // Equal years: the latest 20 (1958-1977) are the ones selected.
    EXPECT_EQ(k.r.high_n_flag[method_new_start][1958], 1);
    EXPECT_EQ(k.r.high_n_flag[method_new_start][1957], 0);
    EXPECT_EQ(k.r.table_meth[method_new_start], 8);
    EXPECT_NEAR(k.r.pia_meth[method_new_start], 174.80, cents_tolerance);
    EXPECT_NEAR(k.r.mfb_meth[method_new_start], 267.30, cents_tolerance);
    EXPECT_EQ(k.out.str(), "   Working on PIA Table calculation\n");
    // March 1974: the 7 percent step, 174.80 x 1.07 = 187.036 -> 187.10.
    new_start_case march({3, 1974});
    march.run();
    EXPECT_NEAR(march.r.pia_meth[method_new_start], 187.10, cents_tolerance);
}

TEST(NewStart, BeforeSeptember1952NoTableApplies) {
    new_start_case k({8, 1952});
    k.run();
    EXPECT_EQ(k.r.meth_flag[method_new_start], 1);
    EXPECT_EQ(k.r.table_meth[method_new_start], -1);
    EXPECT_EQ(k.r.pia_meth[method_new_start], 0.0);
    EXPECT_EQ(k.r.mfb_meth[method_new_start], 0.0);
}

TEST(NewStart, NotComputedUnderChange23OrForASurvivorOfAWorkerWhoDiedBefore62) {
    new_start_case none({6, 1980});
    none.law.JIND[23] = 1;
    none.law.JSTART(1, 23) = 1980;
    none.run();
    EXPECT_EQ(none.r.meth_flag[method_new_start], 0);
    EXPECT_EQ(none.out.str(), "");
    // Change 23 from 1981 leaves an entitlement of 1980 alone.
    new_start_case later({6, 1980});
    later.law.JIND[23] = 1;
    later.law.JSTART(1, 23) = 1981;
    later.run();
    EXPECT_EQ(later.r.meth_flag[method_new_start], 1);

    // A survivor, first eligible in 1985, of a worker who died in January
    // 1985, the month before attaining 62 (February 1985).
    for (const auto& [death, pre_1977_law, computed] :
         {std::tuple{month_year{1, 1985}, 0, 0}, std::tuple{month_year{1, 1985}, 1, 1},
          std::tuple{month_year{2, 1985}, 0, 1}}) {
        new_start_case s({6, 1985});
        s.w.benefit_kind = kind_survivor;
        s.w.death_date = death;
        s.r.elig_yr = s.r.elig_yr_old = 1985;
        s.r.dob_adj = {2, 1, 1923};
        s.law.JIND[1] = pre_1977_law;
        s.run();
        EXPECT_EQ(s.r.meth_flag[method_new_start], computed)
            << death.month << "/" << death.year << " change 1: " << pre_1977_law;
    }
}

TEST(NewStart, TotalizationProRatesAndTakesTheTableFamilyMaximum) {
    // June 1978: AME 250 carried to 251.80 (June 1974 194.10, 209.70,
    // 223.20, 236.40, 251.80). Pro rata with 40 quarters over 20 years:
    // 40 x 251.80 / 80 = 125.90.
    new_start_case k({6, 1978});
    k.w.totalization = true;
    k.r.qc_total = 40;
    k.run();
    EXPECT_NEAR(k.r.pia_theo_meth[method_new_start], 251.80, cents_tolerance);
    EXPECT_NEAR(k.r.pia_meth[method_new_start], 125.90, cents_tolerance);
    // The family maximum is the table's at the first AME whose June 1978
    // PIA reaches 125.90: AME 79 (1958 0.55 x 79 + 3.49 = 46.94 -> 47, 1965
    // 51, 1967 57.63 -> 57.70, 1969 66.355 -> 66.40, 1971 73.04 -> 73.10,
    // 1972 87.72 -> 87.80, June 1974 97.458 -> 97.50, then 105.30, 112.10,
    // 118.80, 126.60); AME 78 reaches only 123.70 (46, 50, 56.50, 65.00,
    // 71.50, 85.80, 95.30, 103.00, 109.60, 116.10, 123.70). MFB at 79: 1965
    // 1.5 x 51 = 76.50, 1967 86.55 -> 86.60, 1969 99.60, 1971 109.65 ->
    // 109.70, 1972 131.64 -> 131.70, June 1974 146.187 -> 146.20 raised to
    // 1.5 x 97.50 = 146.25 -> 146.30; 158.004 -> 158.10, 168.22 -> 168.30,
    // 178.23 -> 178.30, 189.89 -> 189.90.
    EXPECT_NEAR(k.r.mfb_meth[method_new_start], 189.90, cents_tolerance);
    EXPECT_NEAR(k.r.pia_elig_meth[method_new_start], 97.50, cents_tolerance);
    EXPECT_NEAR(k.r.mfb_elig_meth[method_new_start], 146.30, cents_tolerance);
    EXPECT_EQ(k.r.table_meth[method_new_start], 9);
    EXPECT_EQ(k.r.ame_meth[method_new_start], 250);
}

TEST(NewStart, TotalizationPiaBelowTheFirstTableAme) {
    // 4 quarters over 20 years: 4 x 251.80 / 80 = 12.59 -> 12.60, below the
    // table PIA of AME 76 (121.80): the family maximum is 1.5 x 12.60 = 18.90.
    new_start_case k({6, 1978});
    k.w.totalization = true;
    k.r.qc_total = 4;
    k.run();
    EXPECT_NEAR(k.r.pia_meth[method_new_start], 12.60, cents_tolerance);
    EXPECT_NEAR(k.r.mfb_meth[method_new_start], 18.90, cents_tolerance);
}

}  // namespace
}  // namespace calcorin
