// Projection of the reference series from the assumption sets, worked from
// the shipped 1997 historical amounts.
#include <gtest/gtest.h>

#include <sstream>

#include "console/console.h"
#include "reference/projections.h"
#include "reference/reference_files.h"

namespace calcorin {
namespace {

piaparms shipped_1997() {
    std::istringstream in;
    std::ostringstream out;
    console con(in, out);
    piaparms p;
    p.comp_year = 1997;
    const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
    EXPECT_EQ(load_reference_amounts(con, p, data_dir), 0) << out.str();
    return p;
}

// The whole preparation of the series for a case, in the driver's order.
void prepare(piaparms& p, int set, bool ad_hoc = false) {
    ASSERT_EQ(project_benefit_increases(p, set), 0);
    ASSERT_EQ(project_wage_increases(p, set), 0);
    project_average_wages(p);
    clear_projected_qc_amounts(p);
    project_qc_amounts(p);
    project_wage_bases(p, ad_hoc);
}

TEST(project_wage_increases, set_1_levels_then_percentages) {
    piaparms p = shipped_1997();
    ASSERT_EQ(project_wage_increases(p, 1), 0);
    // (25681.63 / 24705.66 - 1) x 100 = 3.9503903...; nearest float 3.95039034
    EXPECT_EQ(p.awi_pct[1996], 3.95039034f);
    // (26825.33 / 25681.63 - 1) x 100 = 4.4533777...; nearest float 4.45337772
    EXPECT_EQ(p.awi_pct[1997], 4.45337772f);
    // From 2007 the table holds the yearly percentage itself.
    EXPECT_EQ(p.awi_pct[2007], 4.5f);
    EXPECT_EQ(p.awi_pct[2075], 4.5f);
}

TEST(project_benefit_increases, built_in_set_from_the_computation_year_on) {
    piaparms p = shipped_1997();
    p.catchup(3, 4) = 1.5;
    ASSERT_EQ(project_benefit_increases(p, 2), 0);
    // Set 2: 3.2 for December 1997, 3.9 for 2002, 4.0 from 2003 on; the
    // December 1996 increase is historical (2.9) and stays.
    EXPECT_EQ(p.bi_pct[1996], 2.9f);
    EXPECT_EQ(p.bi_pct[1997], 3.2f);
    EXPECT_EQ(p.bi_pct[2002], 3.9f);
    EXPECT_EQ(p.bi_pct[2003], 4.0f);
    EXPECT_EQ(p.bi_pct[2075], 4.0f);
    // Every built-in catch-up increase is 0.
    EXPECT_EQ(p.catchup(3, 4), 0.0);
}

TEST(project_average_wages, set_1_reproduces_the_assumed_levels) {
    piaparms p = shipped_1997();
    ASSERT_EQ(project_wage_increases(p, 1), 0);
    project_average_wages(p);
    // 24705.66 x 1.0395039 = 25681.63 to the cent; 25681.63 x 1.0445338 = 26825.33.
    EXPECT_EQ(p.awi[1996], 25681.63);
    EXPECT_EQ(p.awi[1997], 26825.33);
}

TEST(projections, set_4_projects_no_growth_at_all) {
    piaparms p = shipped_1997();
    prepare(p, 4);
    // Set 4 holds every level at 24705.66, the 1995 average wage.
    for (int y = 1996; y <= 2075; ++y) EXPECT_EQ(p.awi_pct[y], 0.0f) << y;
    for (int y = 1997; y <= 2075; ++y) EXPECT_EQ(p.bi_pct[y], 0.0f) << y;
    // No December increase: both bases stay at their 1997 values.
    for (int y = 1998; y <= 2075; ++y) {
        EXPECT_EQ(p.wage_base[y], 65400.0) << y;
        EXPECT_EQ(p.wage_base_old_law[y], 48600.0) << y;
    }
}

TEST(projections, sets_5_and_6_leave_the_bases_where_they_are) {
    for (int set : {5, 6}) {
        piaparms p = shipped_1997();
        prepare(p, set);
        EXPECT_EQ(p.awi_pct[1996], 0.0f);
        EXPECT_EQ(p.catchup(1, 1), 0.0);
        EXPECT_EQ(p.wage_base[2030], 65400.0) << set;
        EXPECT_EQ(p.wage_base_old_law[2030], 48600.0) << set;
    }
}

TEST(projections, built_in_sets_only_for_1997) {
    piaparms p = shipped_1997();
    p.comp_year = 1998;
    for (int set : {1, 2, 3, 4}) {
        EXPECT_EQ(project_benefit_increases(p, set), 61) << set;
        EXPECT_EQ(project_wage_increases(p, set), 62) << set;
    }
    // Sets 5 and 6 project no increase in any computation year.
    for (int set : {5, 6}) {
        p.bi_pct.fill(9.0f);
        p.awi_pct.fill(9.0f);
        p.catchup.fill(1.0);
        EXPECT_EQ(project_benefit_increases(p, set), 0) << set;
        EXPECT_EQ(project_wage_increases(p, set), 0) << set;
        EXPECT_EQ(p.bi_pct[1997], 9.0f) << set;
        EXPECT_EQ(p.bi_pct[1998], 0.0f) << set;
        EXPECT_EQ(p.bi_pct[2075], 0.0f) << set;
        EXPECT_EQ(p.awi_pct[1996], 9.0f) << set;
        EXPECT_EQ(p.awi_pct[1997], 0.0f) << set;
        EXPECT_EQ(p.awi_pct[2075], 0.0f) << set;
        EXPECT_EQ(p.catchup(1, 1), 0.0) << set;
        EXPECT_EQ(p.catchup(10, 8), 0.0) << set;
    }
}

TEST(projections, set_1_bases_and_quarter_of_coverage_amounts_1997_to_1999) {
    piaparms p = shipped_1997();
    prepare(p, 1);
    // Wage base: 60600 x awi(y-2) / awi(1992), to a multiple of 300.
    //   1998: 60600 x 25681.63 / 22935.42 = 67856.0 -> 226.19 -> 67800
    //   1999: 60600 x 26825.33 / 22935.42 = 70877.9 -> 236.26 -> 70800
    EXPECT_EQ(p.wage_base[1998], 67800.0);
    EXPECT_EQ(p.wage_base[1999], 70800.0);
    // Old-law base: 45000 x the same ratios.
    //   1998: 50388.2 -> 167.96 -> 50400;  1999: 52632.1 -> 175.44 -> 52500
    EXPECT_EQ(p.wage_base_old_law[1998], 50400.0);
    EXPECT_EQ(p.wage_base_old_law[1999], 52500.0);
    // Quarter of coverage: 250 x awi(y-2) / awi(1976), to a multiple of 10.
    //   1997: 250 x 24705.66 / 9226.48 = 669.42 -> 670 (the published amount)
    //   1998: 250 x 25681.63 / 9226.48 = 695.87 -> 700
    //   1999: 250 x 26825.33 / 9226.48 = 726.86 -> 730
    EXPECT_EQ(p.qc_amount[1997], 670.0f);
    EXPECT_EQ(p.qc_amount[1998], 700.0f);
    EXPECT_EQ(p.qc_amount[1999], 730.0f);
    EXPECT_EQ(p.qc_amount[1996], 640.0f);  // historical, kept
    EXPECT_EQ(p.wage_base_hi[1998], 0.0);
}

// Run from 1990 over the historical years, the base rule gives back every
// published base of 1990 to 1997:
//   1990: 48000 x (19334.04 / 18426.51 + 0.02)                          = 51324.1 -> 51300
//   1991: 51300 x (20099.55 + 0.02 x 19334.04) / (19334.04 + 0.02 x 18426.51) = 53340.4 -> 53400
//   1992: 53400 x 1.0149249 x 21027.98 / (20099.55 + 0.02 x 19334.04)   = 55630.2 -> 55500
//   1993: 55500 x 21811.60 / 21027.98                                   = 57568.2 -> 57600
//   1994: 57600 x 22935.42 / 21811.60                                   = 60567.8 -> 60600
//   1995: 60600 x 23132.67 / 22935.42                                   = 61121.2 -> 61200
//   1996: 60600 x 23753.53 / 22935.42                                   = 62761.6 -> 62700
//   1997: 60600 x 24705.66 / 22935.42                                   = 65277.3 -> 65400
TEST(project_base_series, reproduces_the_published_bases_1990_to_1997) {
    piaparms p = shipped_1997();
    const auto published = p.wage_base;
    p.wage_base.fill_years(1990, 2075, 0.0);
    project_base_series(p, p.wage_base, base_automatic, 1990);
    for (int y = 1990; y <= 1997; ++y) EXPECT_EQ(p.wage_base[y], published[y]) << y;
}

TEST(project_base_series, a_base_never_falls) {
    piaparms p = shipped_1997();
    p.bi_pct[1997] = 3.0f;
    p.awi[1996] = 20000.0;  // 60600 x 20000 / 22935.42 = 52845 < 65400
    p.awi[1997] = 40000.0;  // 60600 x 40000 / 22935.42 = 105689.7 -> 352.3 -> 105600
    p.bi_pct[1998] = 3.0f;
    project_base_series(p, p.wage_base, base_automatic, 1998);
    EXPECT_EQ(p.wage_base[1998], 65400.0);
    EXPECT_EQ(p.wage_base[1999], 105600.0);
}

// Ad hoc bases for 1998 to 2001 and 0 after them: 2001 is recomputed from
// itself, which only rounds it to a multiple of 300.
struct ad_hoc_rounding {
    double entered_2001;
    double stored_2001;
};

class ad_hoc_restart : public ::testing::TestWithParam<ad_hoc_rounding> {};

TEST_P(ad_hoc_restart, last_entered_base_is_rounded_to_300) {
    piaparms p = shipped_1997();
    ASSERT_EQ(project_benefit_increases(p, 1), 0);
    ASSERT_EQ(project_wage_increases(p, 1), 0);
    project_average_wages(p);
    p.wage_base[1998] = 60000.0;
    p.wage_base[1999] = 61000.0;
    p.wage_base[2000] = 62000.0;
    p.wage_base[2001] = GetParam().entered_2001;
    project_wage_bases(p, true);
    EXPECT_EQ(p.wage_base[2000], 62000.0);
    EXPECT_EQ(p.wage_base[2001], GetParam().stored_2001);
}

INSTANTIATE_TEST_SUITE_P(halves_round_up, ad_hoc_restart,
                         ::testing::Values(ad_hoc_rounding{62849.99, 62700.0},  // 209.4999 -> 209
                                           ad_hoc_rounding{62850.0, 63000.0}));  // 209.5 -> 210

TEST(project_wage_bases, after_ad_hoc_bases_later_years_follow_average_wages) {
    piaparms p = shipped_1997();
    prepare(p, 1);
    p.wage_base[1998] = 60000.0;
    p.wage_base[1999] = 61000.0;
    p.wage_base[2000] = 62000.0;
    p.wage_base[2001] = 62850.0;
    p.wage_base.fill_years(2002, 2075, 0.0);
    project_wage_bases(p, true);
    // 2002: 63000 x awi(2000) / awi(1999); set 1 levels give
    // 30612.08 / 29285.34 = 1.0453040 -> 65854.2 -> 219.5 -> 66000
    EXPECT_EQ(p.wage_base[2002], 66000.0);
    EXPECT_GE(p.wage_base[2075], p.wage_base[2074]);
}

TEST(project_wage_bases, ad_hoc_bases_through_2075_are_kept) {
    piaparms p = shipped_1997();
    prepare(p, 1);
    p.wage_base.fill_years(1998, 2075, 70050.0);
    project_wage_bases(p, true);
    EXPECT_EQ(p.wage_base[2074], 70050.0);  // not projected
    EXPECT_EQ(p.wage_base[2075], 70200.0);  // 233.5 rounds up to 234 x 300
}

// Quarter-of-coverage amounts with awi(1976) = 250, so that the amount of a
// year is awi(y-2) rounded to a multiple of 10.
struct qc_case {
    double awi_1995;
    float qc_1996;
    float expected_1997;
};

class qc_rounding : public ::testing::TestWithParam<qc_case> {};

TEST_P(qc_rounding, nearest_ten_but_never_below_the_year_before) {
    piaparms p;
    p.comp_year = 1997;
    p.awi[1976] = 250.0;
    p.awi[1995] = GetParam().awi_1995;
    p.awi.fill_years(1996, 2075, 1000.0);
    p.qc_amount[1996] = GetParam().qc_1996;
    clear_projected_qc_amounts(p);
    project_qc_amounts(p);
    EXPECT_EQ(p.qc_amount[1997], GetParam().expected_1997);
}

INSTANTIATE_TEST_SUITE_P(cases, qc_rounding,
                         ::testing::Values(qc_case{669.4, 600.0f, 670.0f},   // 66.94 -> 67
                                           qc_case{664.99, 600.0f, 660.0f},  // 66.499 -> 66
                                           qc_case{600.0, 640.0f, 640.0f})); // 600 < 640

TEST(project_qc_amounts, no_year_after_1997_stays_zero_for_later_computation_years) {
    piaparms p = shipped_1997();
    prepare(p, 1);
    p.comp_year = 2001;
    clear_projected_qc_amounts(p);
    p.qc_amount.fill_years(1998, 2000, 0.0f);
    project_qc_amounts(p);
    for (int y = 1998; y <= 2075; ++y) EXPECT_GT(p.qc_amount[y], 0.0f) << y;
}

TEST(project_qc_amounts, nothing_without_a_1976_average_wage) {
    piaparms p;
    p.comp_year = 1997;
    clear_projected_qc_amounts(p);
    project_qc_amounts(p);
    EXPECT_EQ(p.qc_amount[2000], 0.0f);
}

}  // namespace
}  // namespace calcorin
