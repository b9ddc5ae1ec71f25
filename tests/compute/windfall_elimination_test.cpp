/*
 * Checks the windfall elimination rules in steps: the first percentage of the reduced formula,
 * whether the provision reaches a worker, the reduction of the PIA, and the law change that
 * switches it off. The later tests start from wep_case, which fills in the portions and unreduced
 * PIA that wep_reduce and wep_skipped work from, so no full calculation has to run first.
 * wep_reduce overwrites that record, so a fresh wep_case is built for each reduction.
 */
#include "compute/windfall_elimination.h"

#include <gtest/gtest.h>

using namespace calcorin;

// The larger of two percentages wins. The phase-in follows the year of eligibility, while the step
// per year of coverage short of 30 follows the benefit year, as the two 1988 rows show by
// differing in benefit year alone.
TEST(wep_first_pct, phase_in_and_years_of_coverage) {
    struct row {
        int elig, benefit, yoc;
        float expected;
        const char* working;
    };
    const row rows[] = {
        {1990, 1990, 29, 0.85f, "max(0.9 - 0.1 x 5 = 0.4, 0.9 - 0.05 x 1 = 0.85)"},
        {1987, 1987, 25, 0.70f, "max(0.9 - 0.1 x 2 = 0.7, 0.9 - 0.1 x 5 = 0.4)"},
        {1986, 1986, 10, 0.80f, "max(0.8, 0.9 - 0.1 x 20 = -1.1)"},
        {1995, 1995, 10, 0.40f, "the phase-in stops at 0.4"},
        {1995, 1995, 25, 0.65f, "max(0.4, 0.9 - 0.05 x 5)"},
        {1988, 1988, 25, 0.60f, "max(0.6, 0.9 - 0.1 x 5 = 0.4): 10-point steps up to 1988"},
        {1988, 1989, 25, 0.65f, "max(0.6, 0.9 - 0.05 x 5 = 0.65): 5-point steps from 1989"},
    };
    for (const row& r : rows) EXPECT_FLOAT_EQ(wep_first_pct(r.elig, r.benefit, r.yoc), r.expected) << r.working;
}

TEST(wep_applies, pension_kind_and_eligibility) {
    workerdata w;
    w.benefit_kind = kind_old_age;
    w.noncovered_pension = 0.001f;
    EXPECT_FALSE(wep_applies(w, 1990)) << "a pension of 0.001 is not considered";
    w.noncovered_pension = 0.01f;
    EXPECT_TRUE(wep_applies(w, 1990));
    EXPECT_FALSE(wep_applies(w, 1985)) << "eligibility before 1986";
    EXPECT_TRUE(wep_applies(w, 1986));
    w.benefit_kind = kind_survivor;
    EXPECT_FALSE(wep_applies(w, 1990));
    w.benefit_kind = kind_disability;
    EXPECT_TRUE(wep_applies(w, 1990));
}

namespace {

// Eligible 1995 (bend points 426 and 2567), AIME 1000: portions 426 and 574,
// PIA 0.9 x 426 + 0.32 x 574 = 567.08, cut to 567.00.
struct wep_case {
    workerdata worker;
    piadata results;
    // Only two portions are set because an AIME of 1000 stays below the second bend point. The
    // first index is the portion, the second the method, here 3.
    explicit wep_case(float pension) {
        worker.benefit_kind = kind_old_age;
        worker.benefit_date = {1, 1995};
        worker.noncovered_pension = pension;
        results.elig_yr = results.index_yr = 1995;
        results.aime_portion[1][3] = 426.0f;
        results.aime_portion[2][3] = 574.0f;
        results.pia_elig_meth[3] = 567.00;
    }
};

}  // namespace

TEST(wep_reduce, half_the_pension_or_the_reduced_formula) {
    struct row {
        float pension;
        int yoc;
        // 1 when half the pension is subtracted, 2 when the reduced formula gives the higher PIA,
        // -1 when nothing is reduced.
        int status;
        double pia;
        const char* working;
    };
    // Reduced formula with 20 years: first percentage max(0.4, 0.9 - 0.05 x 10) = 0.4;
    // 0.4 x 426 + 0.32 x 574 = 354.08 -> 354.00.
    const row rows[] = {
        {100.00f, 20, 1, 517.00, "567.00 - 50.00 is above 354.00"},
        {101.15f, 20, 1, 516.50, "half the pension 50.575 cut to 50.50 first"},
        {800.00f, 20, 2, 354.00, "567.00 - 400.00 = 167.00 is below 354.00"},
        {800.00f, 30, -1, 567.00, "30 years of coverage: not applied"},
        {800.00f, 29, 2, 545.70, "29 years: 0.85 x 426 + 183.68 = 545.78 -> 545.70"},
    };
    for (const row& r : rows) {
        wep_case c(r.pension);
        wep_reduce(c.worker, c.results, 1995, r.yoc);
        EXPECT_EQ(c.results.wep_status, r.status) << r.working;
        EXPECT_NEAR(c.results.pia_elig_meth[3], r.pia, 1e-6) << r.working;
        EXPECT_EQ(c.results.yoc_wep, r.yoc);
        // The unreduced PIA is saved only when a reduction takes place, so with 30 years of
        // coverage it stays 0 rather than 567.00.
        EXPECT_NEAR(c.results.pia_prewep_meth[3], r.status == -1 ? 0.0 : 567.00, 1e-6) << r.working;
    }
}

TEST(wep_reduce, reduced_percentages_kept_for_the_report) {
    wep_case c(800.00f);
    wep_reduce(c.worker, c.results, 1995, 20);
    // Element 0 is unused, since portions count from 1. Only the first percentage changes, to 0.4.
    EXPECT_EQ(c.results.pia_pct_wep, (std::array<float, 4>{0.0f, 0.4f, 0.32f, 0.15f}));
}

TEST(wep_skipped, eliminated_by_the_proposal_or_not_considered) {
    lawchange law;
    wep_case c(100.00f);
    EXPECT_FALSE(wep_skipped(c.worker, law, c.results, 1995));
    law.JIND[12] = 1;  // "Eliminate windfall elimination provision"
    // The elimination holds from this year on, so 1995 is skipped and 1989 is not.
    law.JSTART(1, 12) = 1990;
    EXPECT_TRUE(wep_skipped(c.worker, law, c.results, 1995));
    EXPECT_FALSE(wep_skipped(c.worker, law, c.results, 1989)) << "before the first year";
    law.JIND[12] = 2;  // the modified provision only changes the report
    EXPECT_FALSE(wep_skipped(c.worker, law, c.results, 1995));
    // JIND is still 2 here, so the skip can come only from the year of eligibility.
    c.results.elig_yr = 1985;
    EXPECT_TRUE(wep_skipped(c.worker, law, c.results, 1995)) << "eligible before 1986";
}
