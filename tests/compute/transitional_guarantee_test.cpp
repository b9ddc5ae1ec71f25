// The transitional guarantee and the re-indexed widow guarantee on prepared
// cases: what stops them, the earnings they count, the indexing year of
// the widow's guarantee. Expected amounts are worked from the pre-1977
// tables and the rules of the guarantees.
#include "compute/transitional_guarantee.h"

#include <gtest/gtest.h>

#include <sstream>

#include "compute/reindexed_widow.h"
#include "wage_indexed_pia_series.h"

namespace calcorin {
namespace {

constexpr double cents_tolerance = 0.001;

// A man born in 1918, eligible (and eligible under the old law) in 1980,
// entitled in February 1983; limited earnings of 3000 a year 1951-1979 and
// 9000 a year 1980-1982; 24 computation years.
struct guarantee_case {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    workerdata w;
    piaparms p = test_series::published_1997();
    lawchange law;
    piadata r;

    guarantee_case() {
        w.benefit_kind = kind_old_age;
        w.entitle_date = w.benefit_date = {2, 1983};
        r.interactive = 1;
        r.elig_yr = r.elig_yr_old = 1980;
        r.dob_adj = {2, 1, 1918};
        r.first_yr = 1951;
        r.last_yr = 1982;
        r.n_comp = 24;
        r.catchup_row = 1;
        r.incr_month = 12;
        for (int y = 1951; y <= 1982; ++y) r.earn[earn_col_total_limited][y] = y < 1980 ? 3000.0 : 9000.0;
    }
    void run() { transitional_guarantee_pia(con, w, p, law, r); }
};

TEST(TransitionalGuarantee, EarningsBeforeEligibilityOnly) {
    // The years 1951-1979: AME 250, December 1978 PIA 251.80; increases
    // 1980-1982: 287.90, 320.20, 343.80.
    guarantee_case k;
    k.run();
    EXPECT_EQ(k.r.meth_flag[method_transitional], 1);
    EXPECT_EQ(k.r.earn_used[method_transitional][1980], 0.0f);
    EXPECT_EQ(k.r.ame_meth[method_transitional], 250);
    EXPECT_NEAR(k.r.pia_elig_meth[method_transitional], 251.80, cents_tolerance);
    EXPECT_NEAR(k.r.pia_meth[method_transitional], 343.80, cents_tolerance);
    EXPECT_EQ(k.r.incr_count_meth[method_transitional], 3);
    EXPECT_EQ(k.out.str(), "   Working on transitional guarantee PIA\n");
}

TEST(TransitionalGuarantee, Change16CountsTheEarningsFromEligibility) {
    // The 24 highest of 1951-1982: 3 x 9000 + 21 x 3000 = 90000 / 288 =
    // 312. Tables at 312: 1958 107.963 -> 108, 1965 115.56 -> 115.60, 1967
    // 130.628 -> 130.70, 1969 150.305 -> 150.40, 1971 165.44 -> 165.50, 1972
    // 198.60, June 1974 220.446 -> 220.50; 238.14 -> 238.20, 253.44 ->
    // 253.50, 268.46 -> 268.50, December 1978 285.95 -> 286.00.
    guarantee_case k;
    k.law.JIND[16] = 1;
    k.run();
    EXPECT_EQ(k.r.ame_meth[method_transitional], 312);
    EXPECT_NEAR(k.r.pia_elig_meth[method_transitional], 286.00, cents_tolerance);
}

TEST(TransitionalGuarantee, NotComputedUnderChanges1And24OrForASurvivorOfAWorkerWhoDiedBefore62) {
    guarantee_case pre_1977_law;
    pre_1977_law.law.JIND[1] = 1;
    pre_1977_law.run();
    EXPECT_EQ(pre_1977_law.r.meth_flag[method_transitional], 0);
    EXPECT_EQ(pre_1977_law.out.str(), "");

    guarantee_case no_guarantee;
    no_guarantee.law.JIND[24] = 1;
    no_guarantee.law.JSTART(1, 24) = 1983;
    no_guarantee.run();
    EXPECT_EQ(no_guarantee.r.meth_flag[method_transitional], 0);

    // Died in January 1980, the month before attaining 62.
    guarantee_case survivor;
    survivor.w.benefit_kind = kind_survivor;
    survivor.w.death_date = {1, 1980};
    survivor.run();
    EXPECT_EQ(survivor.r.meth_flag[method_transitional], 0);
}

TEST(ReindexedWidow, IndexingYear) {
    struct year_case {
        int worker_birth_year;
        int widow_elig_yr;
        int elig_yr_old;
        int index_year;
    };
    const year_case cases[] = {
        {1931, 1993, 1986, 1993},  // her eligibility year
        {1931, 1984, 1986, 1986},  // her year is earlier: the worker's (year of death)
        {1925, 1990, 1985, 1987},  // not after the worker's year of 62
    };
    for (const year_case& c : cases) {
        piadata r;
        r.dob_adj = {2, 1, c.worker_birth_year};
        r.widow_elig_yr = c.widow_elig_yr;
        r.elig_yr_old = c.elig_yr_old;
        EXPECT_EQ(widow_indexing_year(r), c.index_year) << c.worker_birth_year << " " << c.widow_elig_yr;
    }
}

TEST(ReindexedWidow, NotComputedUnderChange11) {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    workerdata w;
    w.entitle_date = w.benefit_date = {3, 1993};
    lawchange law;
    law.JIND[11] = 1;
    law.JSTART(1, 11) = 1990;
    piadata r;
    r.interactive = 1;
    r.dob_adj = {2, 1, 1931};
    r.widow_elig_yr = 1993;
    r.elig_yr_old = 1986;
    reindexed_widow_pia(con, w, test_series::published_1997(), law, r);
    EXPECT_EQ(r.meth_flag[method_reindexed_widow], 0);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace calcorin
