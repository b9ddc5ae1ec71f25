// The law-change hooks on prepared values: the special weighting of the
// notch changes, the child-care drop-in years, the age-65 computation point
// and the bend points and percentages of the formula changes at the edges
// of their years. Expected values are worked by hand from the rules of each
// change.
#include "compute/law_change_hooks.h"

#include <gtest/gtest.h>

#include <array>

#include "compute/old_start.h"
#include "compute/wage_indexed_pia.h"
#include "wage_indexed_pia_series.h"

namespace calcorin {
namespace {

// Eight years of a sorted span (earnings rising) for the special weighting.
struct weighting_span {
    std::array<double, 8> earnings{0, 1000, 20000, 30000, 31000, 32000, 33000, 34000};
    std::array<int, 8> years{1980, 1981, 1986, 1987, 1988, 1989, 1982, 1990};
    piadata r;
    weighting_span() {
        for (int i = 0; i < 8; ++i) r.earn_used[method_new_start][years[i]] = static_cast<float>(earnings[i]);
    }
    void weigh(const lawchange& law, int end_year) {
        special_weighting(law, r, method_new_start, earnings, years, end_year);
    }
};

TEST(SpecialWeighting, CapAndNoMoreThanThreeYearsAfterTheEndYear) {
    // Change 20: every year above 29700 is cut to 29700; going down from the
    // top, the years after 1985 are 1990, 1989, 1988 (counted), then 1987
    // (the fourth: 0, to the bottom; 1986 moves up into its place), 1986
    // (the fifth: 0, to the bottom; 1981 moves up), then 1981 and 1980 stay;
    // below them 1987, met again, goes to the bottom once more.
    weighting_span s;
    lawchange law;
    law.JIND[change_zelvic_notch_1] = 1;
    s.weigh(law, 1985);
    const std::array<int, 8> years{1987, 1986, 1980, 1981, 1988, 1989, 1982, 1990};
    const std::array<double, 8> earnings{0, 0, 0, 1000, 29700, 29700, 29700, 29700};
    EXPECT_EQ(s.years, years);
    EXPECT_EQ(s.earnings, earnings);
    for (int y : {1982, 1988, 1989, 1990}) EXPECT_EQ(s.r.earn_used[method_new_start][y], 29700.0f) << y;
    for (int y : {1986, 1987}) EXPECT_EQ(s.r.earn_used[method_new_start][y], 0.0f) << y;
}

TEST(SpecialWeighting, QuarnChangeKeepsEarningsAboveTheCap) {
    // Change 19 alone caps nothing; with the end year 1988 only 1989 and
    // 1990 lie after it, so nothing moves.
    weighting_span s;
    const auto before_years = s.years;
    const auto before = s.earnings;
    lawchange law;
    law.JIND[change_quarn_notch] = 1;
    s.weigh(law, 1988);
    EXPECT_EQ(s.years, before_years);
    EXPECT_EQ(s.earnings, before);
}

// Six years 1990-1995 of indexed earnings 0, 10000, ... 50000 (average wage
// 20000 every year, so indexing changes nothing; base 50000); the four
// highest give 140000 / 48 = 2916; 12 x AIME = 34992.
struct childcare_case {
    workerdata w;
    piaparms p;
    lawchange law;
    piadata r;
    explicit childcare_case(int birth_year) {
        for (int y = 1937; y <= 2000; ++y) {
            p.awi[y] = 20000.0;
            p.wage_base[y] = 50000.0;
        }
        r.dob_adj = {1, 1, birth_year};
        r.index_yr = 1997;
        for (int y = 1990; y <= 1995; ++y) r.earn_used[method_wage_indexed][y] = 10000.0f * (y - 1990);
        r.ame_meth[method_wage_indexed] = 2916;
    }
    int aime_with(int type) {
        law.JIND[change_childcare_dropin] = type;
        childcare_dropin(w, p, law, r, 1990, 1995, 4, 1995, 1997, type);
        return r.ame_meth[method_wage_indexed];
    }
};

TEST(ChildcareDropin, YearsDroppedInByType) {
    {
        // Type 1, born 1950 (ages 18-50: 1968-2000): candidates 34992 for
        // 1990-1993 (earnings at most 34992). The cut-off is the third
        // position (1992, 20000); gains from the top: 1993 4992, 1992 14992,
        // 1991 and 1990 14992 (ties keep the first found): 1992 gets 34992.
        // Highest four 30000 + 34992 + 40000 + 50000 = 154992 / 48 = 3229.
        childcare_case c(1950);
        EXPECT_EQ(c.aime_with(1), 3229);
        EXPECT_EQ(c.r.earn_used[method_wage_indexed][1992], 34992.0f);
        EXPECT_EQ(c.r.earn_used[method_wage_indexed][1990], 0.0f);
    }
    {
        // Type 2 (five years): then 1993 gains 4992 and gets 34992; no
        // other position gains: 34992 x 2 + 40000 + 50000 = 159984 / 48 = 3333.
        childcare_case c(1950);
        EXPECT_EQ(c.aime_with(2), 3333);
    }
    {
        // Type 3: the candidate is at most the average wage of the indexing
        // year, 20000: no year gains.
        childcare_case c(1950);
        EXPECT_EQ(c.aime_with(3), 2916);
    }
    {
        // Born 1940: only 1990 (the year of attaining 50) is in the range;
        // it lies below the cut-off, takes the high-year mark of 1992:
        // 30000 + 34992 + 40000 + 50000 = 3229.
        childcare_case c(1940);
        EXPECT_EQ(c.aime_with(1), 3229);
        EXPECT_EQ(c.r.high_n_flag[method_wage_indexed][1990], 1);
        EXPECT_EQ(c.r.high_n_flag[method_wage_indexed][1992], 0);
    }
    {
        // Born 1970, type 7 (ages 25-50: 1995-2020): 1995 has more than
        // 12 x AIME, so nothing is dropped in; type 1 (18-50) drops in.
        childcare_case c(1970);
        EXPECT_EQ(c.aime_with(7), 2916);
        childcare_case d(1970);
        EXPECT_EQ(d.aime_with(1), 3229);
    }
}

TEST(AgeSixtyFiveComputationPoint, PhasedInOverThreeYears) {
    // Change 8 from 1990: old-law eligibility 1990 computes to 63, 1991 to
    // 64, 1992 and later to 65; before 1990 the ordinary eligibility year.
    lawchange law;
    law.JIND[change_age_65_computation_point] = 1;
    law.JSTART(1, change_age_65_computation_point) = 1990;
    workerdata w;
    w.sex = 2;
    w.benefit_kind = kind_old_age;
    struct row {
        int birth_year, expected;
    };
    for (const row& c : {row{1927, 1989}, row{1928, 1991}, row{1929, 1993}, row{1930, 1995}, row{1935, 2000}}) {
        piadata r;
        r.dob_adj = {1, 1, c.birth_year};
        r.elig_yr = r.elig_yr_old = c.birth_year + 62;
        EXPECT_EQ(elig_year_age65(w, law, r), c.expected) << c.birth_year;
    }
    // A disability onset before the raised year limits it as it limits elig_yr.
    piadata r;
    r.dob_adj = {1, 1, 1930};
    r.elig_yr = r.elig_yr_old = 1992;
    w.disab_code = 1;
    w.onset_date = {6, 15, 1993};
    EXPECT_EQ(elig_year_age65(w, law, r), 1993);
}

TEST(FormulaChanges, BendPointsAndPercentagesAtTheEdgesOfTheirYears) {
    const piaparms p = [] {
        piaparms q = test_series::published_1997();
        for (int y = 1952; y <= 1995; ++y)
            q.awi_pct[y] = static_cast<float>((q.awi[y] / q.awi[y - 1] - 1.0) * 100.0);
        return q;
    }();
    {
        // Change 2 with fraction 0.00 from 1990 to 1993: the bend points of
        // 1989 (180 and 1085 x AW(1987)/AW(1977) = 339.16, 2044.36 -> 339,
        // 2044) for 1990 to 1993; for 1995 those times AW(1993)/AW(1991)
        // = 1.06056... -> 360, 2168.
        lawchange law;
        law.JIND[change_bp_fraction_of_wage] = 1;
        law.JSTART(1, 2) = 1990;
        law.JSTART(2, 2) = 1993;
        for (int e : {1990, 1993}) {
            std::array<int, 5> bp{0, 0, 1, 2, 0};
            lc_bend_points(p, law, e, bp);
            EXPECT_EQ(bp[2], 339) << e;
            EXPECT_EQ(bp[3], 2044) << e;
        }
        std::array<int, 5> bp{0, 0, 1, 2, 0};
        lc_bend_points(p, law, 1995, bp);
        EXPECT_EQ(bp[2], 360);
        EXPECT_EQ(bp[3], 2168);
        // Before the first year the present-law bend points stay.
        std::array<int, 5> before{0, 0, 1, 2, 0};
        lc_bend_points(p, law, 1989, before);
        EXPECT_EQ(before[2], 1);
    }
    {
        // Change 9, 1.00 percent from 1990 to 1994: 0.99 for 1990, 0.99 to
        // the fifth power for 1994 and 1996.
        lawchange law;
        law.JIND[change_declining_percents] = 1;
        law.JSTART(1, 9) = 1990;
        law.JSTART(2, 9) = 1994;
        law.lc_constant_pct = 1.00f;
        const float yearly = 1.0f - 1.00f / 100.0f;
        const float fifth = yearly * yearly * yearly * yearly * yearly;
        for (const auto& [e, factor] : {std::pair{1990, yearly}, std::pair{1994, fifth}, std::pair{1996, fifth}}) {
            std::array<float, 5> pct{};
            pia_percentages(pct);
            lc_formula_pcts(law, e, pct);
            EXPECT_EQ(pct[1], 0.90f * factor) << e;
            EXPECT_EQ(pct[2], 0.32f * factor) << e;
            EXPECT_EQ(pct[3], 0.15f * factor) << e;
        }
    }
}

// A law-change file may hold rates far outside any proposal (found by
// fuzzing the law-change loader: change 7 with a constant of
// 1111111111111111 percent). The bend points then fall to 0 at the first
// year's step instead of overflowing; a constant of -1e15 raises them to the
// highest whole amount a bend point may take, never past it.
TEST(FormulaChanges, AbsurdRatesGiveBoundedBendPoints) {
    const piaparms p = [] {
        piaparms q = test_series::published_1997();
        for (int y = 1952; y <= 1995; ++y)
            q.awi_pct[y] = static_cast<float>((q.awi[y] / q.awi[y - 1] - 1.0) * 100.0);
        return q;
    }();
    for (const float constant : {1111111111111111.0f, -1.0e15f}) {
        lawchange law;
        law.JIND[change_bp_wage_minus_constant] = 1;
        law.JSTART(1, change_bp_wage_minus_constant) = 1990;
        law.JSTART(2, change_bp_wage_minus_constant) = 1993;
        law.lc_constant_pct = constant;
        std::array<int, 5> bp{0, 0, 1, 2, 0};
        lc_bend_points(p, law, 1995, bp);
        const int expected = constant > 0.0f ? 0 : 99'999'999;
        EXPECT_EQ(bp[2], expected) << constant;
        EXPECT_EQ(bp[3], expected) << constant;
    }
}

TEST(OldStartNotch, WhenTheSecondPassRuns) {
    struct row {
        const char* name;
        int j19, j21, j22, j25, j26;
        int elig;
        bool totalization;
        bool applies;
    };
    const row rows[] = {
        {"26 of 2, eligible 1988", 0, 0, 0, 0, 2, 1988, false, true},
        {"26 of 2, eligible 1989", 0, 0, 0, 0, 2, 1989, false, false},
        {"26 of 1 alone: 22 and 26 hold less than 2", 0, 0, 0, 0, 1, 1985, false, false},
        {"19 alone", 1, 0, 0, 0, 0, 1980, false, false},
        {"22 of 2, eligible 1991", 0, 0, 2, 0, 0, 1991, false, true},
        {"22 of 2, eligible 1992", 0, 0, 2, 0, 0, 1992, false, false},
        {"22 and 26 of 1, with 19, eligible 1983", 1, 0, 1, 0, 1, 1983, false, true},
        {"22 and 26 of 1, with 19, eligible 1984", 1, 0, 1, 0, 1, 1984, false, false},
        {"with 21 of 1, eligible 1983", 0, 1, 0, 0, 2, 1983, false, true},
        {"with 21 of 1, eligible 1984", 0, 1, 0, 0, 2, 1984, false, false},
        {"with 25 of 2, eligible 1988", 0, 0, 0, 2, 2, 1988, false, true},
        {"totalization", 0, 0, 0, 0, 2, 1985, true, false},
    };
    for (const row& c : rows) {
        lawchange law;
        law.JIND[change_quarn_notch] = c.j19;
        law.JIND[change_zelvic_notch_2] = c.j21;
        law.JIND[change_ombrel_1] = c.j22;
        law.JIND[change_zelvic_notch_3] = c.j25;
        law.JIND[change_ombrel_2_zelvic_4] = c.j26;
        workerdata w;
        w.benefit_kind = kind_old_age;
        w.totalization = c.totalization;
        piadata r;
        r.elig_yr = r.elig_yr_old = c.elig;
        EXPECT_EQ(os_second_pass_applies(w, law, r), c.applies) << c.name;
    }
    // A survivor of a worker who died in the month before attaining 62.
    lawchange law;
    law.JIND[change_ombrel_2_zelvic_4] = 2;
    workerdata w;
    w.benefit_kind = kind_survivor;
    piadata r;
    r.elig_yr = r.elig_yr_old = 1985;
    r.dob_adj = {5, 1, 1923};
    w.death_date = {4, 1985};
    EXPECT_FALSE(os_second_pass_applies(w, law, r));
    w.death_date = {5, 1985};
    EXPECT_TRUE(os_second_pass_applies(w, law, r));
}

TEST(OldStartNotch, BlendAfterTheSecondPass) {
    {
        // Change 26 of 2, born 1920, old-law eligibility 1983 (k = 5: 0.90),
        // entitled 1985 (u = 2): f = 0.90 - 0.05 x 2 = 0.80. PIA 600 less 0.8
        // of its excess over the greater of 400 (wage-indexed) and 500 (first
        // pass): 520.00, cut to the dime by the rule of 1982; MFB 1000 less
        // 0.8 x (1000 - 900) = 920.00.
        lawchange law;
        law.JIND[change_ombrel_2_zelvic_4] = 2;
        workerdata w;
        w.benefit_kind = kind_old_age;
        w.entitle_date = {1, 1985};
        piadata r;
        r.dob_adj = {1, 1, 1920};
        r.elig_yr = r.elig_yr_old = 1983;
        r.pia_meth[1] = 600.0;
        r.mfb_meth[1] = 1000.0;
        r.pia_meth[3] = 400.0;
        r.mfb_meth[3] = 700.0;
        os_notch_blend(w, law, r, 500.0, 900.0);
        EXPECT_FLOAT_EQ(r.blend_factor, 0.90f - 0.10f);
        EXPECT_NEAR(r.pia_meth[1], 520.00, 1e-9);
        EXPECT_NEAR(r.mfb_meth[1], 920.00, 1e-9);
        // Born 1927: outside the birth years of the blend.
        r.dob_adj = {1, 1, 1927};
        r.pia_meth[1] = 600.0;
        os_notch_blend(w, law, r, 500.0, 900.0);
        EXPECT_EQ(r.pia_meth[1], 600.0);
    }
    {
        // Change 19, eligible 1981 (0.70): 600 less 0.7 x (600 - 400) =
        // 460.0000024, not rounded.
        lawchange law;
        law.JIND[change_quarn_notch] = 1;
        workerdata w;
        piadata r;
        r.elig_yr = 1981;
        r.pia_meth[1] = 600.0;
        r.pia_meth[3] = 400.0;
        os_notch_blend(w, law, r, 0.0, 0.0);
        EXPECT_NEAR(r.pia_meth[1], 600.0 - 200.0 * 0.70f, 1e-9);
    }
}

TEST(OldStartNotch, WeightingEndYear) {
    piadata r;
    r.elig_yr = r.elig_yr_old = 1981;
    lawchange law;
    EXPECT_EQ(os_weighting_end(law, r, 1990, os_1977_dec_1978), 1990);
    law.JIND[change_zelvic_notch_1] = 1;
    EXPECT_EQ(os_weighting_end(law, r, 1990, os_1977_pre_table), 1978);
    law.JIND[change_zelvic_notch_1] = 0;
    law.JIND[change_quarn_notch] = 1;
    EXPECT_EQ(os_weighting_end(law, r, 1990, os_1977_pre_table), 1980);
    EXPECT_EQ(os_weighting_end(law, r, 1990, os_1977_dec_1978), 1990);
    r.elig_yr_old = 1978;
    EXPECT_EQ(os_weighting_end(law, r, 1990, os_1977_pre_table), 1990);
}

}  // namespace
}  // namespace calcorin
