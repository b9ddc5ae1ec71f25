#include "compute/benefit_increases.h"

#include <gtest/gtest.h>

#include "compute/wage_indexed_pia_series.h"

using namespace calcorin;

namespace {

struct increase_case {
    workerdata worker;
    piaparms parms = test_series::published_1997();
    lawchange law;
    piadata results;

    increase_case(month_year benefit, int incr_month) {
        worker.benefit_date = benefit;
        results.incr_month = incr_month;
        results.catchup_row = 1;
    }
    // The amount carried from eligibility year `elig` with change 10 as the record holds it.
    double carried(int elig, double amount, int& count) {
        apply_increases(worker, parms, law, results, elig, law.JIND[10], law.JSTART(1, 10), count,
                        amount, results.catchup_row);
        return amount;
    }
};

}  // namespace

TEST(apply_increases, published_september_1982_pia) {
    // Eligible 1979, PIA at eligibility 322.70; the June increases of 1979
    // to 1982: 354.647 -> 354.70, 405.422 -> 405.50, 450.916 -> 451.00,
    // 484.374 -> 484.30 (cut to the dime from 1982).
    increase_case c({9, 1982}, 6);
    int count = 0;
    EXPECT_NEAR(c.carried(1979, 322.70, count), 484.30, 1e-6);
    EXPECT_EQ(count, 4);
}

TEST(apply_increases, which_increases_reach_the_date_of_benefit) {
    struct row {
        month_year benefit;
        int incr_month, elig;
        double amount, expected;
        int count;
        const char* working;
    };
    const row rows[] = {
        {{11, 1990}, 12, 1990, 500.00, 500.00, 0, "November: the December 1990 increase not yet paid"},
        {{12, 1990}, 12, 1990, 500.00, 527.00, 1, "December: 500 x 1.054 = 527.00"},
        {{11, 1991}, 12, 1990, 500.00, 527.00, 1, "1991 increase paid only from December"},
        {{12, 1991}, 12, 1990, 500.00, 546.40, 2, "527 x 1.037 = 546.499 -> 546.40"},
        {{5, 1989}, 12, 1990, 500.00, 500.00, 0, "benefit before eligibility"},
        {{6, 1982}, 6, 1978, 300.00, 300.00, 0, "eligible before 1979: the old tables carry it"},
        {{5, 1980}, 6, 1979, 300.00, 329.70, 1, "June 1979 only: 300 x 1.099 = 329.70"},
    };
    for (const row& r : rows) {
        increase_case c(r.benefit, r.incr_month);
        int count = -1;
        EXPECT_NEAR(c.carried(r.elig, r.amount, count), r.expected, 1e-6) << r.working;
        EXPECT_EQ(count, r.count) << r.working;
    }
}

TEST(apply_increases, no_increase_in_the_year_of_eligibility_change) {
    increase_case c({12, 1991}, 12);
    c.law.JIND[10] = 1;
    c.law.JSTART(1, 10) = 1990;
    int count = 0;
    // The 1990 increase is skipped but counted: 500 x 1.037 = 518.50.
    EXPECT_NEAR(c.carried(1990, 500.00, count), 518.50, 1e-6);
    EXPECT_EQ(count, 2);
    // Eligible the year before the change's first year: every increase,
    // 500 x 1.047 = 523.50, x 1.054 = 551.769 -> 551.70, x 1.037 = 572.11 -> 572.10.
    EXPECT_NEAR(c.carried(1989, 500.00, count), 572.10, 1e-6);
    EXPECT_EQ(count, 3);
    // The skipped year is the only one before the date of benefit: it is
    // counted all the same, and the amount stays as it was.
    c.worker.benefit_date = {12, 1990};
    EXPECT_NEAR(c.carried(1990, 500.00, count), 500.00, 1e-6);
    EXPECT_EQ(count, 1);
}

TEST(apply_increases, retroactive_indexing_starts_no_earlier_than_1951) {
    // Under retroactive wage indexing, eligibility before 1979 takes the
    // price increases of the law's own table; none exists before 1951.
    increase_case c({12, 1953}, 12);
    c.law.JIND[29] = 1;
    c.law.JSTART(1, 29) = 1950;
    int count = 0;
    // 1951 0.0, 1952 0.0, 1953 0.8 percent: 100 x 1.008 = 100.80.
    EXPECT_NEAR(c.carried(1949, 100.00, count), 100.80, 1e-5);
    EXPECT_EQ(count, 3);
}

TEST(catch_up_increases, entries_of_at_least_005_percent_for_eight_years) {
    piaparms parms = test_series::published_1997();
    parms.catchup(1, 1) = 0.04;  // paid in December 1999
    parms.catchup(1, 2) = 0.05;  // December 2000
    parms.catchup(2, 8) = 1.0;   // December 2006, row 2
    EXPECT_EQ(catchup_applies(parms, 1999, 1), 0) << "0.04 is ignored";
    EXPECT_EQ(catchup_applies(parms, 2000, 1), 1) << "0.05 applies";
    EXPECT_EQ(catchup_applies(parms, 2006, 2), 1);
    EXPECT_EQ(catchup_applies(parms, 2007, 2), 0) << "after the eighth year";
    EXPECT_EQ(catchup_applies(parms, 1998, 1), 0) << "before the first year";
    EXPECT_EQ(catchup_applies(parms, 2000, 11), 0) << "no row 11";

    double amount = 1000.00;
    apply_catchup(parms, 2000, amount, 1);
    EXPECT_NEAR(amount, 1000.50, 1e-6) << "1000 x 1.0005";
    apply_catchup(parms, 1999, amount, 1);
    EXPECT_NEAR(amount, 1000.50, 1e-6);
    apply_catchup(parms, 2006, amount, 2);
    EXPECT_NEAR(amount, 1010.50, 1e-6) << "1000.50 x 1.01 = 1010.505 -> 1010.50";
}

TEST(catch_up_increases, applied_after_the_yearly_increase) {
    increase_case c({12, 1999}, 12);
    c.parms.bi_pct[1997] = 2.0f;
    c.parms.catchup(1, 1) = 1.0;  // row 1 = eligibility 1997, paid December 1999
    int count = 0;
    // 1997: 500 x 1.02 = 510.00; 1998: 0; 1999: 0, then catch-up 510 x 1.01 = 515.10.
    EXPECT_NEAR(c.carried(1997, 500.00, count), 515.10, 1e-6);
    EXPECT_EQ(count, 3);
}

TEST(catchup_row_of, eligibility_year_less_computation_year_plus_1_within_1_to_10) {
    const piaparms parms = test_series::published_1997();
    const int rows[][2] = {{1997, 1}, {1998, 2}, {2006, 10}, {2010, 10}, {1990, 1}};
    for (const auto& r : rows) {
        piadata results;
        results.elig_yr = r[0];
        catchup_row_of(parms, results);
        EXPECT_EQ(results.catchup_row, r[1]) << r[0];
    }
}

TEST(stmt_growth, one_percent_a_year_after_the_computation_year) {
    workerdata w;
    w.awi_assumption = novis_set;
    const piaparms parms = test_series::published_1997();
    piadata r;
    r.pia_elig_meth[3] = 500.00;
    stmt_growth(w, parms, r, 2000, 3);
    // 1 + 0.01 x 3 = 1.03: 515.00 (rounding year 1996, cut to the dime).
    EXPECT_NEAR(r.pia_stmt_meth[3], 515.00, 1e-6);
    EXPECT_NEAR(r.pia_meth[3], 515.00, 1e-6);
    r.mfb_elig_meth[3] = 800.00;
    stmt_growth_mfb(w, parms, r, 2000);
    EXPECT_NEAR(r.mfb_meth[3], 824.00, 1e-6);

    piadata same_year;
    same_year.pia_elig_meth[3] = 500.00;
    stmt_growth(w, parms, same_year, 1997, 3);
    EXPECT_EQ(same_year.pia_meth[3], 0.0) << "not after the computation year";
    w.awi_assumption = 1;
    stmt_growth(w, parms, same_year, 2000, 3);
    EXPECT_EQ(same_year.pia_meth[3], 0.0) << "not the statement's wage assumption";
}
