#include "compute/windfall_elimination.h"

#include <gtest/gtest.h>

using namespace calcorin;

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
