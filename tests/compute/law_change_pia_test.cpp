// Method 8, the PIA under a change in law: the blends of changes 17, 18, 19
// and 26 on amounts left by the other methods. Each expected amount is
// worked from the blend rules: the factor in single precision, the amounts
// in double, the result rounded by the dime rule of the year of the last
// June increase at entitlement.
#include "compute/law_change_pia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/later_methods.h"

namespace calcorin {
namespace {

struct recording_sink final : progress_sink {
    std::vector<std::string> lines;
    void line(std::string_view text) override { lines.emplace_back(text); }
};

struct amounts {
    double pia[9];
    double mfb[9];
};

struct blend_case {
    const char* name;
    std::vector<std::pair<law_change_number, int>> changes;
    int period;
    int elig_yr, elig_yr_old;
    month_year entitlement;
    amounts given;
    float blend_factor;
    double pia8, mfb8, old_pia, old_mfb;
    // methods whose PIA and MFB the blend zeroes, and one it leaves
    std::vector<int> zeroed;
    int kept;
};

// Amounts of methods 1..7 (index 0 unused): old-start, new-start, wage-indexed,
// transitional, special minimum, re-indexed widow, frozen minimum.
const blend_case blend_cases[] = {
    // Change 17, 5-year period, eligible 1979: f = (5 - 0) / 6 = 0.833333313f.
    // PIA 400 + (500 - 400) f = 483.3333313; rounding year 1980 (entitled
    // June 1980): cents beyond the dime 3.33 -> raised to 483.40.
    // MFB 700 + 200 f = 866.6666627 -> 866.70.
    {"change 17 in 1979", {{change_tg_average_old_law, 1}}, 5, 1979, 1979, {6, 1980},
     {{0, 0, 500, 400, 450, 0, 0, 0, 0}, {0, 0, 900, 700, 800, 0, 0, 0, 0}},
     5.0f / 6.0f, 483.40, 866.70, 500, 900, {2, 4}, 3},
    // Change 17 in 1983: f = (5 - 4) / 6 = 1/6; entitled January 1984, so
    // rounding year 1983, cut to the dime: PIA 400 + 100/6 = 416.6666667
    // -> 416.60; MFB 700 + 200/6 = 733.3333 -> 733.30.
    {"change 17 in 1983", {{change_tg_average_old_law, 1}}, 5, 1983, 1983, {1, 1984},
     {{0, 0, 500, 400, 450, 0, 0, 0, 0}, {0, 0, 900, 700, 800, 0, 0, 0, 0}},
     1.0f / 6.0f, 416.60, 733.30, 500, 900, {2, 4}, 3},
    // Change 18, eligible 1983: f = 1/6 on the transitional guarantee:
    // 400 + 50/6 = 408.3333 -> 408.30; MFB 700 + 100/6 = 716.6667 -> 716.60.
    // Method 2 keeps its PIA.
    {"change 18", {{change_tg_average_type_16, 1}}, 5, 1983, 1983, {1, 1984},
     {{0, 0, 300, 400, 450, 0, 0, 0, 0}, {0, 0, 600, 700, 800, 0, 0, 0, 0}},
     1.0f / 6.0f, 408.30, 716.60, 450, 800, {4}, 2},
    // Change 19, eligible 1981: f = 0.70f (0.699999988). PIA 600 less
    // 200 f = 139.9999976: 460.0000024, above the guarantee 450: 460.00.
    // MFB 1000 less 300 f = 790.0000036, below the guarantee's 800: 800.00.
    {"change 19", {{change_quarn_notch, 1}}, 5, 1981, 1981, {1, 1984},
     {{0, 0, 600, 400, 450, 0, 0, 0, 0}, {0, 0, 1000, 700, 800, 0, 0, 0, 0}},
     0.70f, 460.00, 800.00, 600, 1000, {2}, 4},
    // Change 19 with no transitional-guarantee PIA: method 8 stays 0 and
    // method 2 keeps its PIA.
    {"change 19 without a guarantee", {{change_quarn_notch, 1}}, 5, 1981, 1981, {1, 1984},
     {{0, 0, 600, 400, 0, 0, 0, 0, 0}, {0, 0, 1000, 700, 0, 0, 0, 0, 0}},
     0.0f, 0.0, 0.0, 0, 0, {}, 2},
    // Changes 17 and 19: 17 zeroes the guarantee, so 19 does not blend;
    // the result is that of change 17 (eligible 1981, f = 3/6 = 0.5):
    // 400 + 100 x 0.5 = 450.00; MFB 700 + 200 x 0.5 = 800.00.
    {"changes 17 and 19", {{change_tg_average_old_law, 1}, {change_quarn_notch, 1}}, 5, 1981, 1981,
     {1, 1984},
     {{0, 0, 500, 400, 450, 0, 0, 0, 0}, {0, 0, 900, 700, 800, 0, 0, 0, 0}},
     0.5f, 450.00, 800.00, 500, 900, {2, 4}, 3},
    // Change 26 type 2, old-law eligibility 1979, entitled January 1980:
    // k = 1, u = min(3, 1980 - 1979) = 1: f = 0.75f - 5 x 0.01f = 0.70.
    // B = the greatest of methods 1, 6, 5, 4, 3 = 550 (method 4);
    // PIA 700 - 150 f = 595.0000018; rounding year 1979 (cents beyond the dime
    // below 0.01 stay): 595.0000018. BM = greatest MFB of 7, 6, 5, 4, 3 =
    // 950 (method 7); MFB 1200 - 250 f = 1025.000003.
    {"change 26 type 2", {{change_ombrel_2_zelvic_4, 2}}, 10, 1979, 1979, {1, 1980},
     {{0, 0, 700, 500, 550, 100, 0, 520, 0}, {0, 0, 1200, 800, 900, 150, 0, 950, 0}},
     0.75f - 0.05f, 595.0, 1025.0, 700, 1200, {2}, 4},
    // Change 26 type 1, old-law eligibility 1985, entitled June 1990:
    // k = 7, u = 3: f = 0.96f - 3 x 4 x 0.01f = 0.84. B = 550: PIA 700 -
    // 150 x 0.84 = 574.0000x; rounding year 1990 cuts to the dime: 574.00.
    // BM 950: 1200 - 250 x 0.84 = 990.00.
    {"change 26 type 1", {{change_ombrel_2_zelvic_4, 1}}, 10, 1985, 1985, {6, 1990},
     {{0, 0, 700, 500, 550, 100, 0, 520, 0}, {0, 0, 1200, 800, 900, 150, 0, 950, 0}},
     0.96f - 0.12f, 574.00, 990.00, 700, 1200, {2}, 4},
};

TEST(LawChangePia, BlendsOfTheNotchChanges) {
    for (const blend_case& c : blend_cases) {
        SCOPED_TRACE(c.name);
        lawchange law;
        for (const auto& [change, value] : c.changes) law.JIND[change] = value;
        workerdata w;
        w.entitle_date = w.benefit_date = c.entitlement;
        piadata r;
        r.elig_yr = c.elig_yr;
        r.elig_yr_old = c.elig_yr_old;
        for (int m = 1; m <= 7; ++m) {
            r.pia_meth[m] = c.given.pia[m];
            r.mfb_meth[m] = c.given.mfb[m];
        }
        recording_sink progress;
        const piaparms parms;
        law_change_pia(progress, w, parms, law, r, c.period);
        ASSERT_EQ(progress.lines.size(), 1u);
        EXPECT_EQ(progress.lines[0], "   Working on law-change PIA");
        EXPECT_EQ(r.meth_flag[method_law_change], 1);
        EXPECT_FLOAT_EQ(r.blend_factor, c.blend_factor);
        EXPECT_NEAR(r.pia_meth[method_law_change], c.pia8, 1e-5);
        EXPECT_NEAR(r.mfb_meth[method_law_change], c.mfb8, 1e-5);
        EXPECT_EQ(r.pia_elig_meth[method_law_change], c.old_pia);
        EXPECT_EQ(r.mfb_elig_meth[method_law_change], c.old_mfb);
        for (int m : c.zeroed) {
            EXPECT_EQ(r.pia_meth[m], 0.0) << "method " << m;
            EXPECT_EQ(r.mfb_meth[m], 0.0) << "method " << m;
        }
        EXPECT_EQ(r.pia_meth[c.kept], c.given.pia[c.kept]) << "method " << c.kept;
    }
}

TEST(LawChangePia, QuarnFactorStaysWithinItsFiveYears) {
    const lawchange law;
    EXPECT_EQ(quarn_factor_for(law, 1979), 0.40f);
    EXPECT_EQ(quarn_factor_for(law, 1983), 0.90f);
    // A 10-year guarantee period reaches eligibility in 1988: the 1983 factor.
    EXPECT_EQ(quarn_factor_for(law, 1988), 0.90f);
}

TEST(LawChangePia, NotchAgeRowAndYearsToEntitlement) {
    piadata r;
    workerdata w;
    r.elig_yr_old = 1975;  // 1979 or earlier: row 1
    EXPECT_EQ(notch_age_row(r), 1);
    r.elig_yr_old = 1988;
    EXPECT_EQ(notch_age_row(r), 10);
    r.elig_yr_old = 1995;
    EXPECT_EQ(notch_age_row(r), 10);
    r.elig_yr_old = 1980;
    w.entitle_date = {3, 1986};
    EXPECT_EQ(notch_entitlement_years(w, r), 3);
    w.entitle_date = {3, 1981};
    EXPECT_EQ(notch_entitlement_years(w, r), 1);
}

}  // namespace
}  // namespace calcorin
