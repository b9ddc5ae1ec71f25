// The frozen minimum: 122.00 and 183.00 carried forward by the benefit
// increases from the entitlement year, or from the year of attaining 65
// when the worker is entitled later.
#include "compute/frozen_minimum.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/console.h"
#include "rules/ages_and_factors.h"

namespace calcorin {
namespace {

struct frozen_case {
    workerdata w;
    piaparms p;
    lawchange law;
    piadata r;
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    console_progress screen{con};
    null_progress_sink quiet_sink;
    bool shows_progress = false;  // the caller's choice: the screen or no lines

    // Born February 2, 1917: attained birth date February 1, 1917, so 62 in
    // 1979 and 65 in 1982.
    frozen_case(month_year entitlement) {
        w.birth_date = {2, 2, 1917};
        attained_birth_dates(w, r);
        w.entitle_date = entitlement;
        w.benefit_date = entitlement;
        r.incr_month = entitlement.year >= 1983 ? 12 : 6;
        p.comp_year = 1997;
        const struct {
            int year;
            float pct;
        } increases[] = {{1979, 9.9f}, {1980, 14.3f}, {1981, 11.2f}, {1982, 7.4f}, {1983, 3.5f}};
        for (const auto& i : increases) p.bi_pct[i.year] = i.pct;
    }
    void run() { frozen_minimum(shows_progress ? static_cast<progress_sink&>(screen) : quiet_sink, w, p, law, r); }
};

TEST(FrozenMinimum, IncreasesFromEntitlementBeforeAge65) {
    // Entitled June 1980 at 63, benefit June 1981: increases of 1980 and 1981.
    //   PIA 122 x1.143 = 139.446 -> 139.50; x1.112 = 155.124 -> 155.20.
    //   MFB 183 x1.143 = 209.169 -> 209.20; x1.112 = 232.6304 -> 232.70.
    frozen_case k({6, 1980});
    k.w.benefit_date = {6, 1981};
    k.run();
    EXPECT_EQ(frozen_minimum_increase_year(k.w, k.r), 1980);
    EXPECT_NEAR(k.r.pia_meth[method_frozen_min], 155.20, 1e-6);
    EXPECT_NEAR(k.r.mfb_meth[method_frozen_min], 232.70, 1e-6);
    EXPECT_EQ(k.r.pia_elig_meth[method_frozen_min], 122.00);
    EXPECT_EQ(k.r.mfb_elig_meth[method_frozen_min], 183.00);
    EXPECT_EQ(k.r.incr_count_meth[method_frozen_min], 2);
    EXPECT_EQ(k.r.meth_flag[method_frozen_min], 1);
}

TEST(FrozenMinimum, EntitledAt66IncreasesRunFromTheYearOfAttaining65) {
    // Entitled February 1983 at 66: the increases run from 1982, the year of
    // attaining 65. December increases from 1983, so February 1983 has the
    // 1982 increase only: 122 x1.074 = 131.028 -> cut 131.00;
    // 183 x1.074 = 196.542 -> 196.50. From 1983 there would be none.
    frozen_case k({2, 1983});
    k.run();
    EXPECT_EQ(frozen_minimum_increase_year(k.w, k.r), 1982);
    EXPECT_NEAR(k.r.pia_meth[method_frozen_min], 131.00, 1e-6);
    EXPECT_NEAR(k.r.mfb_meth[method_frozen_min], 196.50, 1e-6);
    EXPECT_EQ(k.r.incr_count_meth[method_frozen_min], 1);
}

TEST(FrozenMinimum, NoIncreaseInTheYearOfEligibilityUnderChange10) {
    // Change 10 from 1979: the 1980 increase (first year) is skipped but
    // counted; 1981 applies: 122 x1.112 = 135.664 -> 135.70.
    frozen_case k({6, 1980});
    k.w.benefit_date = {6, 1981};
    k.law.JIND[10] = 1;
    k.law.JSTART(1, 10) = 1979;
    k.run();
    EXPECT_NEAR(k.r.pia_meth[method_frozen_min], 135.70, 1e-6);
    EXPECT_EQ(k.r.incr_count_meth[method_frozen_min], 2);
}

TEST(FrozenMinimum, CatchUpIncreasesOfTheWorkersOwnRow) {
    // Computation year 1979: the catch-up of 1981 is column 1981 - 1979 - 1 = 1.
    // The worker's row 3 gives 1 percent; row 1 (50 percent) is not used.
    // Entitled June 1980, benefit June 1981:
    //   PIA 139.50 (1980), x1.112 155.124 -> 155.20, catch-up x1.01 156.752 -> 156.80.
    //   MFB 209.20 (1980), x1.112 232.6304 -> 232.70, catch-up x1.01 235.027 -> 235.10.
    frozen_case k({6, 1980});
    k.w.benefit_date = {6, 1981};
    k.p.comp_year = 1979;
    k.p.catchup(1, 1) = 50.0;
    k.p.catchup(3, 1) = 1.0;
    k.r.catchup_row = 3;
    k.run();
    EXPECT_NEAR(k.r.pia_meth[method_frozen_min], 156.80, 1e-6);
    EXPECT_NEAR(k.r.mfb_meth[method_frozen_min], 235.10, 1e-6);
}

TEST(FrozenMinimum, ProgressLineOnlyWhenInteractive) {
    frozen_case quiet({6, 1980});
    quiet.run();
    EXPECT_EQ(quiet.out.str(), "");
    frozen_case shown({6, 1980});
    shown.shows_progress = true;
    shown.run();
    EXPECT_EQ(shown.out.str(), "   Working on frozen minimum PIA\n");
}

}  // namespace
}  // namespace calcorin
