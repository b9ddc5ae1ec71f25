/*
 * Checks how a family maximum is built from a PIA and how the disability maximum replaces it, with
 * results worked out by hand. The formula tests load bend points into the results first, because
 * mfb_formula reads them from there, then compare the total and the slice of PIA in each band. The
 * disability tests start from a hand-filled eligibility in 1990 and move the benefit date to
 * choose how many increases apply. The last test runs the step across several methods, which share
 * one carried amount but keep separate PIAs, maximums and codes.
 */
#include "compute/family_maximum.h"

#include <gtest/gtest.h>

#include "compute/monthly_benefit.h"
#include "compute/wage_indexed_pia_series.h"

using namespace calcorin;

namespace {

// Eligibility in 1990: family-maximum bend points 455, 656 and 856;
// rounding year 1989 (cut to the dime).
struct mfb_case {
    piaparms parms = test_series::published_1997();
    piadata results;
    // The bend points must be in results before mfb_formula is called, since it is handed neither
    // parms nor the points.
    mfb_case() { mfb_bend_points(parms, results, 1990, results.mfb_bp); }
};

// A disability case eligible in 1990.
struct disability_case {
    workerdata worker;
    piaparms parms = test_series::published_1997();
    lawchange law;
    piadata results;
    explicit disability_case(month_year benefit) {
        worker.benefit_kind = kind_disability;
        worker.entitle_date = worker.benefit_date = benefit;
        // Increases run from this year, not from entitlement: a case entitled in December 1991
        // still receives the 1990 increase.
        results.elig_yr = 1990;
        // With December increases, a benefit in November 1990 gets none and one in December 1991
        // gets two.
        results.incr_month = 12;
        results.catchup_row = 1;
    }
};

}  // namespace

TEST(mfb_formula, four_percentages_over_three_bend_points) {
    struct row {
        double pia;
        // Slot 0 is a filler so that k matches the band number. The slices add up to the PIA: 455
        // + 201 + 200 + 144 = 1000. They are compared exactly, so they must be single precision
        // like the stored values.
        std::array<float, 5> portions;
        double expected;
        const char* working;
    };
    const row rows[] = {
        {300.00, {0, 300.0f, 0, 0, 0}, 450.00, "at or below B1: 1.5 x 300"},
        {300.10, {0, 300.1f, 0, 0, 0}, 450.10, "1.5 x 300.10 = 450.15, cut to 450.10"},
        {656.00, {0, 455, 201, 0, 0}, 1229.20, "exactly B2: 682.50 + 2.72 x 201 = 1229.22"},
        {1000.00, {0, 455, 201, 200, 144}, 1749.20, "682.50 + 546.72 + 268 + 1.75 x 144 = 1749.22"},
    };
    for (const row& r : rows) {
        mfb_case c;
        double at_elig = 0.0, at_benefit = 0.0;
        mfb_formula(c.results, 3, 1990, r.pia, at_elig, at_benefit);
        EXPECT_NEAR(at_elig, r.expected, 1e-6) << r.working;
        // No benefit increase is applied at this stage, so both outputs must be identical.
        EXPECT_EQ(at_benefit, at_elig) << r.working;
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.results.mfb_portion[k][3], r.portions[k]) << r.working << " " << k;
    }
}

TEST(mfb_formula, rounded_by_the_rule_of_the_year_before_eligibility) {
    piaparms parms = test_series::published_1997();
    piadata results;
    mfb_bend_points(parms, results, 1979, results.mfb_bp);
    double at_elig = 0.0, at_benefit = 0.0;
    // 1.5 x 100.01 = 150.015: raised to 150.10 under the 1978 rule.
    mfb_formula(results, 4, 1979, 100.01, at_elig, at_benefit);
    // Cutting to the dime would give 150.00, so this amount tells the two rounding rules apart.
    EXPECT_NEAR(at_elig, 150.10, 1e-6);
    EXPECT_EQ(results.mfb_portion[1][4], 100.01f) << "kept for the method that asked";
}

TEST(dib_mfb, limits_of_the_disability_family_maximum) {
    struct row {
        int aime;
        double pia, limit;
        // at_elig is the amount before the limit and the PIA floor are applied, so it can differ
        // from the result: 595.00 is recorded while 700.00 is returned.
        double at_elig, expected;
        // 1 means the limit was used, 2 the carried amount, 3 the PIA.
        int code;
        float factor;
        const char* working;
    };
    // No increase reaches November 1990: the carried amount is 0.85 x AIME
    // cut to the dime (0.85 single precision, 0.8500000238).
    const row rows[] = {
        {1000, 700.00, 1050.00, 850.00, 850.00, 2, 0.85f, "850 between the PIA and 1.5 x PIA"},
        {700, 700.00, 1050.00, 595.00, 700.00, 3, 1.0f, "595 below the PIA: the PIA"},
        {1500, 700.00, 1050.00, 1275.00, 1050.00, 1, 1.5f, "1275 above the limit: the limit"},
        {1200, 680.00, 1020.00, 1020.00, 1020.00, 2, 0.85f, "1020 equal to the limit is not above it"},
        {800, 680.00, 1020.00, 680.00, 680.00, 2, 0.85f, "680 equal to the PIA is not below it"},
        {1000, 700.00, 1000.05, 850.00, 850.00, 2, 0.85f, "a limit with cents"},
        {1300, 700.00, 1000.05, 1105.00, 1000.00, 1, 1.5f, "the limit cut to the dime: 1000.05 -> 1000.00"},
    };
    for (const row& r : rows) {
        disability_case c({11, 1990});
        const double mfb = dib_mfb(c.worker, c.parms, c.law, c.results, 3, r.aime, r.pia, r.limit);
        EXPECT_NEAR(mfb, r.expected, 1e-6) << r.working;
        EXPECT_NEAR(c.results.mfb_elig_meth[3], r.at_elig, 1e-6) << r.working;
        // The equal-to-limit row also fixes the order of steps: 1200 x 0.8500000238 is slightly
        // over 1020 until cut to the dime, so comparing before the cut would give code 1.
        EXPECT_EQ(c.results.dib_mfb_code[3], r.code) << r.working;
        EXPECT_EQ(c.results.dib_mfb_factor[3], r.factor) << r.working;
    }
}

TEST(dib_mfb, carried_by_the_benefit_increases) {
    disability_case c({12, 1991});
    // 850.00 x 1.054 = 895.90; x 1.037 = 929.05 -> 929.00.
    const double mfb = dib_mfb(c.worker, c.parms, c.law, c.results, 5, 1000, 700.00, 1050.00);
    EXPECT_NEAR(mfb, 929.00, 1e-6);
    EXPECT_EQ(c.results.dib_mfb_code[5], 2);
    EXPECT_NEAR(c.results.mfb_elig_meth[5], 850.00, 1e-6);
    EXPECT_EQ(c.results.incr_count_meth[3], 2) << "counted for the wage-indexed method";
}

// Every computed method takes the disability maximum of the wage-indexed
// AIME carried to the date of benefit, limited by 1.5 times the
// wage-indexed PIA and raised to the method's own PIA; a method not
// computed keeps its family maximum.
TEST(apply_disability_maximum, each_computed_method_from_the_same_carried_amount) {
    disability_case c({12, 1991});
    piadata& r = c.results;
    r.ame_meth[method_wage_indexed] = 1000;
    // 85 percent of 1000 carried: 850.00 x 1.054 = 895.90; x 1.037 = 929.05 -> 929.00.
    r.meth_flag[method_wage_indexed] = 1;
    r.pia_meth[method_wage_indexed] = 700.00;  // limit 1050.00
    r.meth_flag[method_special_min] = 1;
    r.pia_meth[method_special_min] = 950.00;
    r.meth_flag[method_old_start] = 1;
    // 1.5 x 600 = 900 would hold this method below 929.00, so its expected result shows that the
    // limit comes from the wage-indexed PIA.
    r.pia_meth[method_old_start] = 600.00;
    // A marker value with no method flag set, so any overwriting would show.
    r.mfb_meth[method_new_start] = 123.40;
    apply_disability_maximum(c.worker, c.parms, c.law, r);

    EXPECT_NEAR(r.mfb_meth[method_wage_indexed], 929.00, 1e-6);
    EXPECT_EQ(r.dib_mfb_code[method_wage_indexed], 2);
    EXPECT_NEAR(r.mfb_meth[method_special_min], 950.00, 1e-6) << "929.00 below the method's PIA";
    EXPECT_EQ(r.dib_mfb_code[method_special_min], 3);
    EXPECT_NEAR(r.mfb_meth[method_old_start], 929.00, 1e-6);
    EXPECT_EQ(r.dib_mfb_code[method_old_start], 2);
    // The PIA floor does not reach the eligibility amount: the special minimum records 850.00
    // although its maximum is 950.00.
    for (const int m : {method_wage_indexed, method_special_min, method_old_start})
        EXPECT_NEAR(r.mfb_elig_meth[m], 850.00, 1e-6) << m;
    EXPECT_EQ(r.incr_count_meth[method_wage_indexed], 2);
    EXPECT_NEAR(r.mfb_meth[method_new_start], 123.40, 1e-9) << "not computed: kept";
    EXPECT_EQ(r.dib_mfb_code[method_new_start], 0);
}
