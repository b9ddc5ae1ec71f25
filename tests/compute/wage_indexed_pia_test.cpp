#include "compute/wage_indexed_pia.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/console.h"

#include "rules/dime_rounding.h"
#include "compute/wage_indexed_pia_series.h"

using namespace calcorin;

namespace {

// Formula inputs for method 3 with the AIME `aime`.
struct formula_case {
    lawchange law;
    piadata results;
    std::array<float, 5> pct{};

    explicit formula_case(int aime) {
        results.ame_meth[method_wage_indexed] = aime;
        pia_percentages(pct);
    }
};

// The published worked computation: eligible 1979, entitled and benefit in
// September 1982, AIME 682. Earnings of 8184 in 1980 and 1981 (after the
// indexing year 1977, so not indexed) over two computation years give
// 16368 / 24 = 682.
struct published_case {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    console_progress screen{con};
    null_progress_sink quiet;
    workerdata worker;
    piaparms parms = test_series::published_1997();
    lawchange law;
    piadata results;

    published_case() {
        worker.benefit_kind = kind_old_age;
        worker.entitle_date = worker.benefit_date = {9, 1982};
        results.index_yr = results.elig_yr = results.elig_yr_old = 1979;
        results.first_yr = 1980;
        results.last_yr = 1981;
        results.n_comp = 2;
        results.incr_month = 6;
        results.catchup_row = 1;
        results.earn[earn_col_total_limited][1980] = 8184.0;
        results.earn[earn_col_total_limited][1981] = 8184.0;
    }
};

}  // namespace

TEST(pia_percentages, single_precision_values) {
    std::array<float, 5> pct{};
    pia_percentages(pct);
    EXPECT_EQ(pct, (std::array<float, 5>{0.0f, 0.90f, 0.32f, 0.15f, 0.0f}));
}

TEST(pia_formula, brackets_of_the_aime) {
    struct row {
        int aime;
        std::array<float, 5> portions;
        double rounded;  // dime-rounded with the year before eligibility 1979
        const char* working;
    };
    // Bend points of 1979: 180 and 1085.
    const row rows[] = {
        {100, {0, 100, 0, 0, 0}, 90.00, "below the first bend point: 0.9 x 100"},
        {682, {0, 180, 502, 0, 0}, 322.70, "0.9 x 180 + 0.32 x 502 = 322.64 -> 322.70"},
        {1085, {0, 180, 905, 0, 0}, 451.60, "162 + 289.60 exactly at the second bend point"},
        {1500, {0, 180, 905, 415, 0}, 513.90, "162 + 289.60 + 0.15 x 415 = 513.85 -> 513.90"},
    };
    for (const row& r : rows) {
        formula_case c(r.aime);
        const std::array<int, 5> bp{0, 0, 180, 1085, 0};
        const float pia = pia_formula(method_wage_indexed, c.law, c.results, bp, c.pct, 1979);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(c.results.aime_portion[k][method_wage_indexed], r.portions[k]) << r.working << " " << k;
        // The sum carries single-precision error (451.6000061 for 451.60),
        // which the rounding keeps: compared to a hundredth of a cent.
        EXPECT_NEAR(round_dime(pia, 1978), r.rounded, 1e-4) << r.working;
    }
}

TEST(pia_formula, alternative_formula_with_three_bend_points) {
    formula_case c(400);
    const std::array<int, 5> bp{0, 0, 100, 200, 300};
    c.pct[4] = 0.10f;
    // Without the alternative formula: 0.9 x 100 + 0.32 x 100 + 0.15 x 200 = 152.
    EXPECT_NEAR(pia_formula(method_wage_indexed, c.law, c.results, bp, c.pct, 1995), 152.0, 1e-4);
    EXPECT_EQ(c.results.aime_portion[3][method_wage_indexed], 200.0f);
    EXPECT_EQ(c.results.aime_portion[4][method_wage_indexed], 0.0f);

    c.law.JIND[5] = 1;
    c.law.JSTART(1, 5) = 1990;
    c.law.alt_bp_count = 3;
    // Four brackets of 100 each: 90 + 32 + 15 + 10 = 147.
    EXPECT_NEAR(pia_formula(method_wage_indexed, c.law, c.results, bp, c.pct, 1995), 147.0, 1e-4);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.results.aime_portion[k][method_wage_indexed], 100.0f) << k;

    c.law.alt_bp_count = 2;
    EXPECT_NEAR(pia_formula(method_wage_indexed, c.law, c.results, bp, c.pct, 1995), 152.0, 1e-4) << "two bend points: three brackets";
}

TEST(wage_indexed_pia, published_worked_computation) {
    published_case c;
    wage_indexed_pia(c.screen, c.worker, c.parms, c.law, c.results);
    const int m = method_wage_indexed;
    EXPECT_EQ(c.out.str(), "   Working on wage-indexed PIA\n");
    EXPECT_EQ(c.results.meth_flag[m], 1);
    EXPECT_EQ(c.results.table_meth[m], 10);
    EXPECT_EQ(c.results.pia_bp, (std::array<int, 5>{0, 0, 180, 1085, 0}));
    EXPECT_EQ(c.results.ame_meth[m], 682);
    EXPECT_NEAR(c.results.pia_elig_meth[m], 322.70, 1e-6);
    EXPECT_NEAR(c.results.pia_meth[m], 484.30, 1e-6);
    EXPECT_EQ(c.results.incr_count_meth[m], 4);
    // Family maximum at eligibility: 1.5 x 230 + 2.72 x 92.70 = 597.144 ->
    // 597.20; June increases 1979-1982: 656.32 -> 656.40, 750.27 -> 750.30,
    // 834.33 -> 834.40, 896.15 -> 896.10.
    EXPECT_NEAR(c.results.mfb_elig_meth[m], 597.20, 1e-6);
    EXPECT_NEAR(c.results.mfb_meth[m], 896.10, 1e-6);
    EXPECT_EQ(c.results.wep_status, 0) << "no noncovered pension";
}

TEST(wage_indexed_pia, not_computed_under_pre_1977_law_or_without_an_indexing_wage) {
    published_case c;
    c.law.JIND[1] = 1;
    wage_indexed_pia(c.screen, c.worker, c.parms, c.law, c.results);
    EXPECT_EQ(c.out.str(), "") << "no progress line under pre-1977 law";
    EXPECT_EQ(c.results.meth_flag[method_wage_indexed], 0);
    EXPECT_EQ(c.results.pia_meth[method_wage_indexed], 0.0);
    EXPECT_EQ(c.results.pia_bp[2], 180) << "the bend points are still set";

    // Retroactive indexing for eligibility in 1938: no average wage of 1936.
    published_case early;
    early.results.index_yr = early.results.elig_yr = 1938;
    wage_indexed_pia(early.quiet, early.worker, early.parms, early.law, early.results);
    EXPECT_EQ(early.results.meth_flag[method_wage_indexed], 0);
    EXPECT_EQ(early.out.str(), "");
}

TEST(wage_indexed_pia, windfall_elimination_after_the_pia_at_eligibility) {
    // Eligible 1995 (bend points 426, 2567; family maximum 544, 785, 1024),
    // earnings of 24000 in 1994 over two computation years: AIME 1000, PIA
    // 0.9 x 426 + 0.32 x 574 = 567.08 -> 567.00. 1994 is the one year of
    // coverage (a quarter of the old-law base 45000 is 11250), so the
    // reduced formula has 0.4 x 426 + 183.68 = 354.08 -> 354.00, below
    // 567.00 less half the pension of 100: 517.00. Entitled January 1995,
    // before the December increase.
    published_case c;
    c.worker.entitle_date = c.worker.benefit_date = {1, 1995};
    c.worker.first_year = 1994;
    c.worker.last_year = 1994;
    c.worker.noncovered_pension = 100.0f;
    c.parms.wage_base_old_law[1994] = 45000.0;
    c.results.index_yr = c.results.elig_yr = c.results.elig_yr_old = 1995;
    c.results.first_yr = 1994;
    c.results.last_yr = 1994;
    c.results.incr_month = 12;
    c.results.earn[earn_col_total][1994] = 24000.0;
    c.results.earn[earn_col_total_limited] = {};
    c.results.earn[earn_col_total_limited][1994] = 24000.0;
    wage_indexed_pia(c.screen, c.worker, c.parms, c.law, c.results);
    const int m = method_wage_indexed;
    EXPECT_EQ(c.results.ame_meth[m], 1000);
    EXPECT_EQ(c.results.yoc_wep, 1);
    EXPECT_EQ(c.results.wep_status, 1);
    EXPECT_NEAR(c.results.pia_prewep_meth[m], 567.00, 1e-6);
    EXPECT_NEAR(c.results.pia_elig_meth[m], 517.00, 1e-6);
    EXPECT_NEAR(c.results.pia_meth[m], 517.00, 1e-6);
    // The family maximum from the lowered PIA: 1.5 x 517 = 775.50.
    EXPECT_NEAR(c.results.mfb_meth[m], 775.50, 1e-6);
}

TEST(wage_indexed_pia, statement_growth_of_the_pia_and_of_the_family_maximum) {
    // Statement case eligible in 2000, three years after the computation
    // year 1997. With the published average wage of 1998 (28861.44) the bend
    // points are the published 531 and 3202, the family-maximum bend points
    // 679, 980 and 1278. Earnings of 24000 in 1999 (after the indexing year
    // 1998) over two computation years: AIME 1000.
    //   PIA at eligibility: 0.9 x 531 + 0.32 x 469 = 477.90 + 150.08 = 627.98 -> 627.90 (1999: cut).
    //   Growth factor 1 + 0.01 x 3 = 1.03: 627.90 x 1.03 = 646.737 -> 646.70 (rounding year 1996).
    //   MFB from the PIA at eligibility, not the grown one: 1.5 x 627.90 = 941.85 -> 941.80;
    //   grown: 941.80 x 1.03 = 970.054 -> 970.00.
    // Benefit in January 2000, before the December increase.
    published_case c;
    c.worker.awi_assumption = novis_set;
    c.worker.entitle_date = c.worker.benefit_date = {1, 2000};
    c.parms.awi[1998] = 28861.44;
    c.results.index_yr = c.results.elig_yr = c.results.elig_yr_old = 2000;
    c.results.first_yr = c.results.last_yr = 1999;
    c.results.incr_month = 12;
    c.results.earn[earn_col_total_limited] = {};
    c.results.earn[earn_col_total_limited][1999] = 24000.0;
    wage_indexed_pia(c.screen, c.worker, c.parms, c.law, c.results);
    const int m = method_wage_indexed;
    EXPECT_EQ(c.results.pia_bp, (std::array<int, 5>{0, 0, 531, 3202, 0}));
    EXPECT_EQ(c.results.mfb_bp, (std::array<int, 5>{0, 0, 679, 980, 1278}));
    EXPECT_EQ(c.results.ame_meth[m], 1000);
    EXPECT_NEAR(c.results.pia_elig_meth[m], 627.90, 1e-6);
    EXPECT_NEAR(c.results.pia_stmt_meth[m], 646.70, 1e-6);
    EXPECT_NEAR(c.results.pia_meth[m], 646.70, 1e-6);
    EXPECT_NEAR(c.results.mfb_elig_meth[m], 941.80, 1e-6);
    EXPECT_NEAR(c.results.mfb_stmt_meth[m], 970.00, 1e-6);
    EXPECT_NEAR(c.results.mfb_meth[m], 970.00, 1e-6);
    EXPECT_EQ(c.results.incr_count_meth[m], 0);
}
