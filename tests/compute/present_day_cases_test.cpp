// Whole cases computed with the reference files of later computation years
// (the published history to 2024-2026), the bend points of every year of
// first eligibility 1998-2026 out of those files, and the windfall
// elimination provision before and after its repeal for months after
// December 2023.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "casedata/validation.h"
#include "compute/driver.h"
#include "compute/family_maximum.h"
#include "compute/wage_indexed_pia.h"
#include "console/console.h"
#include "reference/reference_files.h"
#include "support/published_later.h"

namespace calcorin {
namespace {

// One calculation with the shipped reference files of `comp_year`.
struct calculation {
    std::istringstream keys;
    std::ostringstream screen;
    console con{keys, screen};
    null_progress_sink progress;
    workerdata worker;
    piaparms parms;
    lawchange law;
    piadata results;

    explicit calculation(int comp_year) {
        parms.comp_year = comp_year;
        const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
        EXPECT_EQ(load_reference_amounts(con, parms, data_dir), 0) << screen.str();
    }

    int run() {
        if (const int status = validate_case(worker, parms, law, results); status != 0) return status;
        if (const int status = precompute(progress, worker, parms, law, results); status != 0) return status;
        return compute(progress, worker, parms, law, results);
    }
};

// The published bend points of every year of first eligibility 1998-2026
// come out of the file of that computation year (it holds the average wage
// of the second year before) through the program's bend-point routines.
TEST(PresentDay, PublishedBendPointsOfEveryYear) {
    for (const testing::published_later_year& y : testing::published_later) {
        if (y.year < 1998) continue;
        SCOPED_TRACE(y.year);
        calculation c(y.year);
        std::array<int, 5> pia_bp{};
        pia_bend_points(c.parms, y.year, pia_bp);
        EXPECT_EQ(pia_bp[2], y.pia_bp[0]);
        EXPECT_EQ(pia_bp[3], y.pia_bp[1]);
        std::array<int, 5> mfb_bp{};
        mfb_bend_points(c.parms, c.results, y.year, mfb_bp);
        EXPECT_EQ(mfb_bp[2], y.mfb_bp[0]);
        EXPECT_EQ(mfb_bp[3], y.mfb_bp[1]);
        EXPECT_EQ(mfb_bp[4], y.mfb_bp[2]);
    }
}

// A man born January 2, 1944 (attained birth date January 1), entitled at
// 66 in January 2010, with earnings of type `earn_type` every year first..2009.
void worker_of_1944(workerdata& w, int first, int earn_type) {
    w.sex = 1;
    w.benefit_type = 1;
    w.birth_date = {1, 2, 1944};
    w.entitle_date = {1, 2010};
    w.first_year = w.first_year_before_proj = first;
    w.last_year = w.last_year_before_proj = 2009;
    for (int y = first; y <= 2009; ++y) w.earn_type[y] = earn_type;
    w.qc_1937 = w.qc_1951 = first <= 1977 ? 4 * (1977 - first + 1) : 0;
    w.bi_assumption = w.awi_assumption = 1;
    w.wage_base_code = 1;
}

// The maximum taxable earnings every year from 1966 (age 22) to 2009, under
// computation year 2026. Worked by hand from the published series:
//   Eligible at 62 in 2006; indexing year 2004, AW(2004) = 35648.55.
//   Elapsed years 1966-2005: 40, less 5 dropout years: 35 computation years.
//   Earnings are the bases; those of 1966-2004 indexed by AW(2004) / AW(Y)
//   in single precision and rounded to the cent, e.g. 1966: 6600 x
//   35648.55 / 4938.36 = 47643.44; 1994: 60600 x 35648.55 / 23753.53 =
//   90946.57; 2003: 87000 x 35648.55 / 34064.95 = 91044.43. 2005-2009 at
//   their bases: 90000, 94200, 97500, 102000, 106800.
//   Of the 44 years 1966-2009 the nine lowest drop out (1966-1973, 1975);
//   the 35 highest total 2930319.36; AIME 2930319.36 / 420 = 6976.95 -> 6976.
//   Bend points of 2006: 180 and 1085 x 35648.55 / 9779.44 = 656, 3955.
//   PIA 0.9 x 656 + 0.32 x 3299 + 0.15 x 3021 = 590.40 + 1055.68 + 453.15
//   = 2099.23 -> 2099.20 (cut to the dime).
//   December increases: 2006 3.3%: 2168.4336 -> 2168.40; 2007 2.3%:
//   2218.2732 -> 2218.20; 2008 5.8%: 2346.8556 -> 2346.80; 2009 none.
//   January 2010 at 66 (the normal retirement age): no reduction; PIA
//   2346.80, benefit 2346 (the published maximum benefit at 66 in 2010).
//   To January 2024, the increases of December 2010 to 2023: 2010 none;
//   2011 3.6%: 2431.26 -> 2431.20; 2012 1.7%: 2472.53 -> 2472.50; 2013
//   1.5%: 2509.58 -> 2509.50; 2014 1.7%: 2552.16 -> 2552.10; 2015 none;
//   2016 0.3%: 2559.75 -> 2559.70; 2017 2.0%: 2610.89 -> 2610.80; 2018
//   2.8%: 2683.90 -> 2683.90; 2019 1.6%: 2726.84 -> 2726.80; 2020 1.3%:
//   2762.24 -> 2762.20; 2021 5.9%: 2925.16 -> 2925.10; 2022 8.7%: 3179.58
//   -> 3179.50; 2023 3.2%: 3281.24 -> 3281.20; benefit 3281.
TEST(PresentDay, MaximumEarnerRetiringAt66InJanuary2010) {
    struct row {
        const char* name;
        month_year benefit;
        double pia;
        double benefit_amount;
    };
    const row rows[] = {{"January 2010", {1, 2010}, 2346.80, 2346.0}, {"January 2024", {1, 2024}, 3281.20, 3281.0}};
    for (const row& x : rows) {
        SCOPED_TRACE(x.name);
        calculation c(2026);
        worker_of_1944(c.worker, 1966, 1);
        c.worker.recalc = !(x.benefit == c.worker.entitle_date);
        c.worker.benefit_date = x.benefit;
        ASSERT_EQ(c.run(), 0) << c.screen.str();
        const piadata& r = c.results;
        EXPECT_EQ(r.elig_yr, 2006);
        EXPECT_EQ(r.n_comp, 35);
        EXPECT_EQ(r.pia_bp[2], 656);
        EXPECT_EQ(r.pia_bp[3], 3955);
        EXPECT_EQ(r.ame_meth[3], 6976);
        EXPECT_EQ(r.ihigh, 3);
        EXPECT_NEAR(r.pia_elig_meth[3], 2099.20, 1e-9);
        EXPECT_NEAR(r.pia, x.pia, 1e-9);
        EXPECT_EQ(r.ben_factor, 1.0f);
        EXPECT_EQ(r.ben_after_round, x.benefit_amount);
        // Nothing was projected: the case needed no assumption set.
        EXPECT_EQ(c.worker.bi_assumption, 5);
        EXPECT_EQ(c.worker.awi_assumption, 5);
    }
}

// The same man with the maximum earnings of 1990-2009 only (20 years of
// coverage) and a noncovered pension of 1000 dollars a month. With 20
// years the first percentage is max(0.4, 0.9 - 0.05 x 10) = 0.4, which
// lowers the PIA by 0.5 x 656 = 328 (less than half the pension): the
// reduced formula applies (status 2). The provision was repealed for months
// after December 2023: the files of 2025 and later carry the repeal, the
// earlier ones the law as it stood (1997 projects the years after 1995 by
// its intermediate assumptions).
TEST(PresentDay, WindfallEliminationBeforeAndAfterItsRepeal) {
    struct row {
        int comp_year;
        month_year benefit;
        bool applied;
    };
    const row rows[] = {
        {2026, {12, 2023}, true}, {2026, {1, 2024}, false}, {2025, {1, 2024}, false},
        {2024, {1, 2024}, true},  {1997, {12, 2023}, true}, {1997, {1, 2024}, true},
    };
    for (const row& x : rows) {
        SCOPED_TRACE(std::to_string(x.comp_year) + " benefit " + std::to_string(x.benefit.month) + "/" +
                     std::to_string(x.benefit.year));
        calculation c(x.comp_year);
        worker_of_1944(c.worker, 1990, 1);
        c.worker.noncovered_pension = 1000.0f;
        c.worker.recalc = true;
        c.worker.benefit_date = x.benefit;
        ASSERT_EQ(c.run(), 0) << c.screen.str();
        const piadata& r = c.results;
        EXPECT_EQ(r.elig_yr, 2006);
        if (x.applied) {
            EXPECT_EQ(r.wep_status, 2);
            EXPECT_EQ(r.yoc_wep, 20);
            EXPECT_EQ(r.pia_pct_wep[1], 0.4f);
            // Half the first bend point: 656 from the history; under 1997 the
            // projected AW(2004) of 36430.05 gives 180 x 36430.05 / 9779.44
            // = 670.5 -> 671.
            const int bp1 = x.comp_year == 1997 ? 671 : 656;
            EXPECT_EQ(r.pia_bp[2], bp1);
            EXPECT_NEAR(r.pia_prewep_meth[3] - r.pia_elig_meth[3], 0.5 * bp1, 0.1 + 1e-9);
        } else {
            EXPECT_EQ(r.wep_status, 0);
            EXPECT_EQ(r.pia_prewep_meth[3], 0.0);
        }
    }
    // Under 2026 the PIA at eligibility of January 2024 is the regular one,
    // the one December 2023 had before the provision.
    calculation before(2026), after(2026);
    for (calculation* c : {&before, &after}) {
        worker_of_1944(c->worker, 1990, 1);
        c->worker.noncovered_pension = 1000.0f;
        c->worker.recalc = true;
    }
    before.worker.benefit_date = {12, 2023};
    after.worker.benefit_date = {1, 2024};
    ASSERT_EQ(before.run(), 0);
    ASSERT_EQ(after.run(), 0);
    EXPECT_EQ(after.results.pia_elig_meth[3], before.results.pia_prewep_meth[3]);
}

}  // namespace
}  // namespace calcorin
