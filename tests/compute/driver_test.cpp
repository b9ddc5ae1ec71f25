// The driver's own rules: the choice among the methods, the support PIA, the
// monthly benefit and its rounding, the order table of the methods and the
// totalization carry-back. Expected figures are worked by hand in comments.
#include <gtest/gtest.h>

#include "compute/law_change_hooks.h"
#include "compute/method_order.h"
#include "compute/monthly_benefit.h"
#include "compute/statement_estimates.h"
#include "compute/totalization.h"
#include "rules/ages_and_factors.h"

namespace calcorin {
namespace {

TEST(RoundFiveDown, WholeMultiplesOfFiveWithACentOfTolerance) {
    struct row {
        double amount;
        double expected;
    };
    // 5 x trunc((amount + 0.01) / 5)
    const row rows[] = {
        {1234.56, 1230.0}, {1234.99, 1235.0},  // 1235.00 / 5 = 247
        {1234.98, 1230.0},                     // 1234.99 / 5 = 246.998
        {4.99, 5.0}, {4.98, 0.0}, {5.0, 5.0}, {0.0, 0.0}, {999.0, 995.0},
    };
    for (const row& r : rows) EXPECT_EQ(round_5_down(r.amount), r.expected) << r.amount;
}

TEST(ChoosePia, HighestWinsTiesKeepTheLowerMethod) {
    piadata r;
    r.pia_meth[2] = 500.0;
    r.pia_meth[3] = 500.0;
    r.pia_meth[7] = 499.9;
    r.mfb_meth[2] = 750.0;
    r.mfb_meth[3] = 900.0;
    r.ame_meth[2] = 410;
    r.ame_meth[3] = 600;
    choose_pia(r);
    family_maximum_of_pia(r);
    EXPECT_EQ(r.ihigh, 2);
    EXPECT_EQ(r.pia, 500.0);
    EXPECT_EQ(r.mfb, 750.0);
    EXPECT_EQ(r.ame, 410);
    EXPECT_EQ(r.meth_flag[2], 2);
    EXPECT_EQ(r.meth_flag[3], 0);
}

TEST(ChoosePia, NoPiaAboveZeroLeavesNoMethodAndZeroFamilyMaximum) {
    piadata r;
    r.mfb = 123.0;  // from an earlier calculation
    r.ame = 77;
    r.mfb_meth[0] = 55.0;
    choose_pia(r);
    family_maximum_of_pia(r);
    EXPECT_EQ(r.ihigh, 0);
    EXPECT_EQ(r.pia, 0.0);
    EXPECT_EQ(r.mfb, 0.0);
    EXPECT_EQ(r.ame, 0);
    EXPECT_EQ(r.meth_flag[0], 0);
}

TEST(SupportPia, OnlyForTheSpecialMinimumWithADelayedIncrement) {
    struct row {
        float factor;
        int ihigh;
        double pia3, pia7;
        int expected_method;
    };
    const row rows[] = {
        {1.08f, 5, 400.0, 400.0, 3},  // tie between 3 and 7: 3
        {1.08f, 5, 300.0, 400.0, 7},
        {1.08f, 5, 0.0, 0.0, 0},      // no other PIA: nothing marked
        {0.8f, 5, 400.0, 400.0, 0},   // a reduction: no support PIA
        {1.0f, 5, 400.0, 400.0, 0},
        {1.08f, 3, 400.0, 300.0, 0},  // the special minimum does not give the PIA
    };
    for (const row& x : rows) {
        piadata r;
        r.ben_factor = x.factor;
        r.ihigh = x.ihigh;
        r.pia_meth[5] = 450.0;
        r.pia_meth[3] = x.pia3;
        r.pia_meth[7] = x.pia7;
        choose_support_pia(r);
        EXPECT_EQ(r.ihigh_support, x.expected_method) << x.factor << " " << x.pia3;
        if (x.expected_method > 0) {
            EXPECT_EQ(r.meth_flag[x.expected_method], 3);
            EXPECT_EQ(r.pia_support, r.pia_meth[x.expected_method]);
        } else {
            EXPECT_EQ(r.pia_support, 0.0);
        }
    }
}

TEST(MonthlyBenefit, RoundingYearAndWholeDollarsFromJune1982) {
    struct row {
        month_year entitle, benefit;
        double before, after;
    };
    // PIA 523.40 x 0.8f (0.800000011920929) = 418.72000624.
    const row rows[] = {
        // Entitled May 1982: rounding year 1981, raised to the next dime; the
        // benefit of May 1982 keeps its cents.
        {{5, 1982}, {5, 1982}, 418.80, 418.80},
        // Entitled June 1982: rounding year 1982, cut to the dime; from June
        // 1982 the cents are dropped.
        {{6, 1982}, {6, 1982}, 418.70, 418.0},
        // Entitled May 1985: rounding year 1984, cut.
        {{5, 1985}, {5, 1985}, 418.70, 418.0},
        // Entitled May 1982, benefit June 1982: raised, then whole dollars.
        {{5, 1982}, {6, 1982}, 418.80, 418.0},
    };
    for (const row& x : rows) {
        workerdata w;
        w.entitle_date = x.entitle;
        w.benefit_date = x.benefit;
        piadata r;
        r.pia = 523.40;
        r.ben_factor = 0.8f;
        monthly_benefit(w, r);
        EXPECT_NEAR(r.ben_before_round, x.before, 1e-9) << x.entitle.year << "/" << x.entitle.month;
        EXPECT_NEAR(r.ben_after_round, x.after, 1e-9);
        EXPECT_EQ(r.mba_basis, 0);
    }
}

TEST(MonthlyBenefit, NoRoundingBeforeSeptember1950) {
    workerdata w;
    w.entitle_date = {8, 1950};
    w.benefit_date = {8, 1950};
    piadata r;
    r.pia = 523.40;
    r.ben_factor = 0.8f;
    monthly_benefit(w, r);
    EXPECT_EQ(r.ben_before_round, 523.40 * static_cast<double>(0.8f));
    EXPECT_EQ(r.ben_after_round, r.ben_before_round);
}

TEST(MonthlyBenefit, SupportPiaAgainstTheSpecialMinimum) {
    workerdata w;
    w.entitle_date = {1, 1991};
    w.benefit_date = {1, 1991};
    struct row {
        double spmin;
        double before;
        int basis;
    };
    // 400.00 x 1.08f (1.08000004291534) = 432.0000172, cut to the dime: 432.00.
    const row rows[] = {{430.0, 432.0, 2}, {432.0, 432.0, 1}, {440.0, 440.0, 1}};
    for (const row& x : rows) {
        piadata r;
        r.ben_factor = 1.08f;
        r.ihigh = 5;
        r.pia = x.spmin;
        r.pia_meth[5] = x.spmin;
        r.pia_meth[3] = 400.0;
        r.pia_support = 400.0;
        r.ihigh_support = 3;
        monthly_benefit(w, r);
        EXPECT_NEAR(r.ben_before_round, x.before, 1e-9) << x.spmin;
        EXPECT_EQ(r.mba_basis, x.basis) << x.spmin;
        EXPECT_EQ(r.ben_after_round, x.before);
    }
}

TEST(IncreasesToBenefitDate, JuneIncreasesUntil1982DecemberFrom1983) {
    struct row {
        month_year benefit;
        int count, month;
    };
    const row rows[] = {
        {{5, 1982}, 7, 6},   // June 1975 .. June 1981
        {{6, 1982}, 8, 6},   // and June 1982
        {{11, 1983}, 8, 12}, // no June 1983 increase, December not yet
        {{12, 1983}, 9, 12},
        {{1, 1975}, 0, 6},
        {{6, 1975}, 1, 6},
    };
    for (const row& x : rows) {
        workerdata w;
        w.benefit_date = x.benefit;
        piadata r;
        increases_to_benefit_date(w, r);
        EXPECT_EQ(r.incr_count_since_1975, x.count) << x.benefit.month << "/" << x.benefit.year;
        EXPECT_EQ(r.incr_month, x.month);
    }
    workerdata w;
    w.benefit_date = {12, 1974};
    piadata r;
    r.incr_month = 6;  // kept from an earlier calculation
    r.incr_count_since_1975 = 9;
    increases_to_benefit_date(w, r);
    EXPECT_EQ(r.incr_count_since_1975, 0);
    EXPECT_EQ(r.incr_month, 6);
}

TEST(GuaranteePeriod, NotchChangesSetThePeriod) {
    struct row {
        int change, indicator, period, extended;
    };
    const row rows[] = {
        {0, 0, 5, 5},  {17, 1, 5, 5},  {17, 2, 10, 10}, {19, 1, 5, 5},  {21, 2, 10, 10},
        {22, 1, 13, 13}, {25, 3, 15, 15}, {26, 1, 10, 10}, {18, 2, 5, 10}, {16, 2, 5, 10},
        {18, 1, 5, 5},
    };
    for (const row& x : rows) {
        lawchange law;
        if (x.change > 0) law.JIND[x.change] = x.indicator;
        EXPECT_EQ(guarantee_period(law), x.period) << x.change;
        EXPECT_EQ(guarantee_period_extended(law, guarantee_period(law)), x.extended) << x.change;
    }
}

// A case for the order table: worker born May 1, 1928 (attained birth date
// April 30), old-age, eligible in 1990, benefit in 1992.
struct order_case {
    workerdata w;
    piadata r;
    lawchange law;
    order_case() {
        w.benefit_kind = kind_old_age;
        w.birth_date = {5, 1, 1928};
        w.entitle_date = {6, 1992};
        w.benefit_date = {6, 1992};
        // Attained birth date April 30, 1928; eligible 1990.
        ages_and_eligibility(w, law, r);
    }
    std::string rows_that_run(int period = 5) const {
        std::string s;
        for (int row = 1; row <= method_row_count; ++row)
            if (method_row_applies(row, w, law, r, period)) s += std::to_string(row) + " ";
        return s;
    }
};

TEST(MethodOrder, RowsByCase) {
    {
        order_case c;  // eligible 1990: special minimum and wage-indexed
        EXPECT_EQ(c.rows_that_run(), "1 7 ");
    }
    {
        order_case c;  // eligible 1980, old law 1980: transitional guarantee, frozen minimum
        c.r.elig_yr = c.r.elig_yr_old = 1980;
        EXPECT_EQ(c.rows_that_run(), "1 6 7 10 ");
        c.w.totalization = true;
        EXPECT_EQ(c.rows_that_run(), "7 ");
        c.w.totalization = false;
        c.w.benefit_kind = kind_disability;  // no transitional guarantee
        EXPECT_EQ(c.rows_that_run(), "1 7 10 ");
    }
    {
        order_case c;  // eligible 1975, benefit 1976: PIA table and special minimum
        c.r.elig_yr = c.r.elig_yr_old = 1975;
        c.w.benefit_date = {6, 1976};
        EXPECT_EQ(c.rows_that_run(), "1 5 ");
        c.w.benefit_date = {6, 1972};
        EXPECT_EQ(c.rows_that_run(), "5 ");
        // Retroactive wage indexing from 1976: wage-indexed in place of the table.
        c.w.benefit_date = {6, 1976};
        c.law.JIND[29] = 1;
        c.law.JSTART(1, 29) = 1976;
        EXPECT_EQ(c.rows_that_run(), "1 7 ");
        c.law.JSTART(1, 29) = 1977;
        EXPECT_EQ(c.rows_that_run(), "1 5 ");
    }
    {
        order_case c;  // quarters before 1951: Old-Start
        c.r.qc_pre51 = 4;
        c.r.qc_post50 = 5;
        c.r.dob_adj.year = 1929;
        EXPECT_EQ(c.rows_that_run(), "1 7 8 ");
        c.r.qc_post50 = 6;
        EXPECT_EQ(c.rows_that_run(), "1 7 ");
        c.r.dob_adj.year = 1928;
        EXPECT_EQ(c.rows_that_run(), "1 7 8 ");
    }
    {
        order_case c;  // pre-1977 law benefits in force
        c.law.JIND[1] = 1;
        EXPECT_EQ(c.rows_that_run(), "1 2 7 ");
        c.law.JIND[1] = 0;
        c.law.JIND[20] = 1;
        EXPECT_EQ(c.rows_that_run(), "1 4 7 ");
    }
    {
        order_case c;  // a notch change, old-law eligibility 1980 within the period
        c.r.elig_yr = c.r.elig_yr_old = 1980;
        c.law.JIND[17] = 1;
        EXPECT_EQ(c.rows_that_run(5), "1 3 6 7 10 11 ");
        c.r.elig_yr = c.r.elig_yr_old = 1984;  // 1984 is not before 1979 + 5
        EXPECT_EQ(c.rows_that_run(5), "1 7 ");
        EXPECT_EQ(c.rows_that_run(10), "1 3 6 7 11 ");
    }
}

TEST(MethodOrder, DeathJustBeforeOrAtAttaining62) {
    // Worker attains 62 in May 1982 (attained birth date May 30, 1920);
    // aged widow eligible in 1985.
    order_case c;
    c.w.benefit_kind = kind_survivor;
    c.w.survivor_type = 3;
    c.r.dob_adj = {5, 30, 1920};
    c.r.elig_yr = c.r.elig_yr_old = c.r.index_yr = 1982;
    c.r.widow_elig_yr = 1985;
    c.r.meth_flag[3] = 1;
    c.w.death_date = {4, 1982};  // the month before: re-indexed widow, no guarantee
    EXPECT_TRUE(method_row_applies(9, c.w, c.law, c.r, 5));
    EXPECT_FALSE(method_row_applies(6, c.w, c.law, c.r, 5));
    c.w.death_date = {5, 1982};  // the month of attaining 62: the guarantee
    EXPECT_FALSE(method_row_applies(9, c.w, c.law, c.r, 5));
    EXPECT_TRUE(method_row_applies(6, c.w, c.law, c.r, 5));
    // Without a computed wage-indexed PIA there is nothing to re-index.
    c.w.death_date = {4, 1982};
    c.r.meth_flag[3] = 0;
    EXPECT_FALSE(method_row_applies(9, c.w, c.law, c.r, 5));
    // A young survivor does not get the widow's guarantee.
    c.r.meth_flag[3] = 1;
    c.w.survivor_type = 1;
    EXPECT_FALSE(method_row_applies(9, c.w, c.law, c.r, 5));
}

TEST(InverseRoundDime, ByRoundingYear) {
    struct row {
        double amount;
        int year;
        double expected;
    };
    const row rows[] = {
        {123.41, 1990, 123.50},  // raised to the next dime from 1982
        {123.40, 1990, 123.40},  // trunc(1234.0 + 0.999) = 1234
        {123.45, 1980, 123.40},  // 5 cents beyond the dime taken off
        {123.43, 1970, 123.40},
        {123.404, 1970, 123.50}, // 0.4 cents beyond: 9.6 to go, above 9.501
        {123.404, 1980, 123.40}, // above 9.99 is needed before 1973 .. 1981
    };
    for (const row& x : rows) EXPECT_NEAR(inverse_round_dime(x.amount, x.year), x.expected, 1e-9)
        << x.amount << " " << x.year;
}

TEST(AimeForPia, FormulaRunBackwards) {
    piadata r;
    r.pia_bp = {0, 0, 356, 2145, 0};  // eligibility 1990
    r.pia_pct = {0.0f, 0.90f, 0.32f, 0.15f, 0.0f};
    struct row {
        double pia;
        int year;
        int aime;
    };
    const row rows[] = {
        // 0.9 x 356 = 320.4 is above 300: 3000 / 9 = 333.3, truncated, +1 after 1982.
        {300.0, 1990, 334},
        {300.0, 1980, 333},
        // (800 - 0.58 x 356) / 0.32 = 593.52 / 0.32 = 1854.75
        {800.0, 1990, 1855},
        // (1200 - 0.58 x 356 - 0.17 x 2145) / 0.15 = 628.87 / 0.15 = 4192.47
        {1200.0, 1990, 4193},
    };
    for (const row& x : rows) EXPECT_EQ(aime_for_pia(r, x.pia, x.year), x.aime) << x.pia;
}

TEST(ProrateTotalization, ShareOfThePiaCarriedBackToEligibility) {
    // Eligible 1990, benefit January 1992: increases of December 1990 (5.4%)
    // and December 1991 (3.7%); 17 increases since June 1975, so the rounding
    // year of the pro-rata PIA is 1974 + 17 = 1991.
    struct row {
        int comp_year;
        double catchup_1991;
        double pia_elig;
        int aime;
    };
    // 40 x 1000.00 / (4 x 35) = 285.714, cut to 285.70.
    // 285.70 / 1.037 = 275.5063, raised to 275.60.
    // Without catch-up: 275.60 / 1.054 = 261.4801, raised to 261.50;
    //   AIME 2615 / 9 = 290.56, truncated, + 1 = 291.
    // With a 1% catch-up paid in 1991 (computation year 1988, column
    //   1991 - 1988 - 1 = 2): 275.60 / 1.01 = 272.8713, raised to 272.90;
    //   272.90 / 1.054 = 258.9184, raised to 259.00; AIME 2590 / 9 = 287.8 -> 288.
    const row rows[] = {{1997, 0.0, 261.50, 291}, {1988, 1.0, 259.00, 288}};
    for (const row& x : rows) {
        piaparms parms;
        parms.comp_year = x.comp_year;
        parms.bi_pct[1990] = 5.4f;
        parms.bi_pct[1991] = 3.7f;
        parms.catchup(1, 2) = x.catchup_1991;
        piadata r;
        r.catchup_row = 1;
        r.qc_total = 40;
        r.n_comp = 35;
        r.pia_meth[3] = 1000.0;
        r.pia_elig_meth[3] = 850.0;
        r.ame_meth[3] = 2000;
        r.incr_count_meth[3] = 2;
        r.incr_count_since_1975 = 17;
        r.pia_bp = {0, 0, 356, 2145, 0};
        r.pia_pct = {0.0f, 0.90f, 0.32f, 0.15f, 0.0f};
        prorate_totalization(method_wage_indexed, parms, r, 1990);
        EXPECT_EQ(r.pia_theo_meth[3], 1000.0);
        EXPECT_EQ(r.pia_theo_elig_meth[3], 850.0);
        EXPECT_NEAR(r.pia_meth[3], 285.70, 1e-9);
        EXPECT_NEAR(r.pia_elig_meth[3], x.pia_elig, 1e-9) << x.comp_year;
        EXPECT_EQ(r.aime_theo_meth[3], 2000.0f);
        EXPECT_EQ(r.ame_meth[3], x.aime) << x.comp_year;
    }
}

TEST(ProrateTotalization, IncreaseTakenBackWithItsSinglePrecisionFactor) {
    // Eligible 1991, benefit January 1992: one increase, December 1991, 3.7%.
    // 40 x 106.50 / (4 x 10) = 106.50 (rounding year 1974 + 17 = 1991).
    // The increase factor is held in single precision: 1 + 3.7f / 100 =
    // 1.03699994; 106.50 / 1.03699994 = 102.700102, raised to 102.80 (with a
    // 64-bit factor, 102.700096 would stay at 102.70). AIME 1028 / 9 = 114.2,
    // truncated, + 1 = 115.
    piaparms parms;
    parms.comp_year = 1997;
    parms.bi_pct[1991] = 3.7f;
    piadata r;
    r.catchup_row = 1;
    r.qc_total = 40;
    r.n_comp = 10;
    r.pia_meth[3] = 106.50;
    r.incr_count_meth[3] = 1;
    r.incr_count_since_1975 = 17;
    r.pia_bp = {0, 0, 370, 2230, 0};
    r.pia_pct = {0.0f, 0.90f, 0.32f, 0.15f, 0.0f};
    prorate_totalization(method_wage_indexed, parms, r, 1991);
    EXPECT_NEAR(r.pia_meth[3], 106.50, 1e-9);
    EXPECT_NEAR(r.pia_elig_meth[3], 102.80, 1e-9);
    EXPECT_EQ(r.ame_meth[3], 115);
}

TEST(LawChange, InForceFromItsFirstYear) {
    lawchange law;
    law.JSTART(1, 29) = 1990;
    EXPECT_FALSE(in_force(law, change_retroactive_indexing, 1995));  // indicator 0
    law.JIND[29] = 1;
    EXPECT_FALSE(in_force(law, change_retroactive_indexing, 1989));
    EXPECT_TRUE(in_force(law, change_retroactive_indexing, 1990));
    EXPECT_TRUE(in_force(law, change_retroactive_indexing));
    EXPECT_FALSE(in_force(law, change_childcare_dropin));
}

TEST(LawChange, HooksLeavePresentLawAsItIs) {
    workerdata w;
    const lawchange law;  // no change in force
    piadata r;
    r.elig_yr = 1993;
    EXPECT_EQ(elig_year_age65(w, law, r), 1993);
    piaparms parms;
    std::array<int, 5> bend_points{0, 0, 401, 2420, 0};
    const std::array<int, 5> before = bend_points;
    lc_bend_points(parms, law, 1993, bend_points);
    EXPECT_EQ(bend_points, before);
}

TEST(StatementEstimate, PlannedRetirementAge) {
    const age_years_months era{62, 1}, nra{66, 0};
    struct row {
        int retire_age;
        age_years_months expected;
    };
    const row rows[] = {
        {0, era},       // no planned age: the earliest age
        {62, era},      // 62 years 1 month is not below 62
        {63, {63, 0}},
        {66, {66, 0}},  // not above the normal retirement age
        {67, nra},
    };
    for (const row& x : rows)
        EXPECT_EQ(planned_retirement_age(x.retire_age, era, nra), x.expected) << x.retire_age;
}

TEST(StatementEstimate, PlannedEstimateEntitlementAgeAndLastYear) {
    // Processed in March 1997. The earnings stop with the year before the
    // planned age A only when the worker is entitled at an age above A, and
    // never before 1996, the year before the computation year.
    struct row {
        month_day_year birth;
        age_years_months era, nra;
        int retire_age;
        int last_year_before;  // left by the normal-retirement-age estimate
        month_year entitled;
        age_years_months age;
        int last_year;
    };
    const row rows[] = {
        // Born June 10, 1950 (attained June 9): the earliest age 62 and 1
        // month is not below 58, so entitled July 2012 at 62; A = max(58, 46)
        // = 58, and 62 is above it: last year 1950 + 58 - 1 = 2007.
        {{6, 10, 1950}, {62, 1}, {66, 0}, 58, 2015, {7, 2012}, {62, 1}, 2007},
        // Planned 64: June 2014 at 64, not above A = 64: the last year stays.
        {{6, 10, 1950}, {62, 1}, {66, 0}, 64, 2015, {6, 2014}, {64, 0}, 2015},
        // Planned 68, above the normal retirement age: June 2016 at 66.
        {{6, 10, 1950}, {62, 1}, {66, 0}, 68, 2015, {6, 2016}, {66, 0}, 2015},
        // Born June 10, 1937, planned 55: July 1999 at 62 and 1 month; A =
        // max(55, 1997 - 1937 - 1 = 59) = 59: 1937 + 58 = 1995, raised to 1996.
        {{6, 10, 1937}, {62, 1}, {65, 0}, 55, 2001, {7, 1999}, {62, 1}, 1996},
        // Born January 10, 1934 (attained January 9), no planned age: the
        // earliest age was reached in February 1996, so entitled in the
        // processing month, March 1997, at 63 and 2 months; A = max(62,
        // 1997 - 1934 = 63) = 63, and 63 is not above it: the last year stays.
        {{1, 10, 1934}, {62, 1}, {65, 0}, 0, 1998, {3, 1997}, {63, 2}, 1998},
    };
    for (const row& x : rows) {
        workerdata w;
        w.benefit_type = 4;
        w.benefit_kind = kind_old_age;
        w.sex = 1;
        w.process_month = 3;
        w.birth_date = x.birth;
        w.retire_age = x.retire_age;
        w.first_year = w.first_year_before_proj = 1972;
        w.last_year_before_proj = 1990;
        w.last_year = x.last_year_before;
        piaparms parms;
        parms.comp_year = 1997;
        lawchange law;
        piadata r;
        r.dob_adj = {x.birth.month, x.birth.day - 1, x.birth.year};
        r.era = x.era;
        r.nra = x.nra;
        EXPECT_EQ(statement_estimate(3, w, parms, law, r), 0) << x.retire_age;
        EXPECT_EQ(w.entitle_date, x.entitled) << x.birth.year << " " << x.retire_age;
        EXPECT_EQ(w.benefit_date, x.entitled);
        EXPECT_EQ(r.stmt_age_planned, x.age) << x.birth.year << " " << x.retire_age;
        EXPECT_EQ(w.last_year, x.last_year) << x.birth.year << " " << x.retire_age;
    }
}

TEST(StatementResults, SurvivorBenefitIsThreeQuartersOfTheRoundedPia) {
    workerdata w;
    piaparms parms;
    lawchange law;
    piadata r;
    r.pia = 1334.90;
    r.mfb = 2000.00;
    r.ben_before_round = 1334.90;
    r.qc_required = 30;
    store_statement_results(4, w, parms, law, r);
    // PIA 5 x trunc(1334.91 / 5) = 1330; benefit 0.75 x 1330 = 997.50 ->
    // 5 x trunc(997.51 / 5) = 995 (0.75 x 1334.90 = 1001.18 would give 1000).
    EXPECT_EQ(r.stmt_pia[4], 1330.0);
    EXPECT_EQ(r.stmt_mfb[4], 2000.0);
    EXPECT_EQ(r.stmt_ben[4], 995.0);
    EXPECT_EQ(r.stmt_qc_required[4], 30);
    // A retirement estimate rounds the monthly benefit itself: 1334.90 -> 1330.
    store_statement_results(2, w, parms, law, r);
    EXPECT_EQ(r.stmt_ben[2], 1330.0);
}

TEST(StatementEstimate, AgeSeventyAfterTheLastYearIsRefused) {
    // Processed in March 2010 for a worker born in 2007: 70 in 2077.
    workerdata w;
    w.benefit_type = 4;
    w.benefit_kind = kind_old_age;
    w.process_month = 3;
    w.birth_date = {6, 10, 2007};
    w.first_year = w.first_year_before_proj = 2008;
    w.last_year = w.last_year_before_proj = 2011;
    piaparms parms;
    parms.comp_year = 2010;
    lawchange law;
    piadata r;
    r.dob_adj = {6, 9, 2007};
    r.nra = {67, 0};
    EXPECT_EQ(statement_estimate(1, w, parms, law, r), 119);
}

}  // namespace
}  // namespace calcorin
