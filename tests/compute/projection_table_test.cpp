// The projections made once for every combination of the assumption sets 1
// to 6 with automatic bases give each case the per-case reference record and
// the results of projecting for the case itself, to the last bit, under the
// computation year whose sets 1 to 4 hold and under one that refuses them.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "casedata/validation.h"
#include "compute/covered_worker.h"
#include "compute/driver.h"
#include "console/console.h"
#include "reference/reference_files.h"

namespace calcorin {
namespace {

std::unique_ptr<piaparms> published_of(int comp_year) {
    std::istringstream keys;
    std::ostringstream screen;
    console con{keys, screen};
    auto parms = std::make_unique<piaparms>();
    parms->comp_year = comp_year;
    const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
    EXPECT_EQ(load_reference_amounts(con, *parms, data_dir), 0) << screen.str();
    EXPECT_EQ(load_titles(con, *parms, data_dir), 0) << screen.str();
    return parms;
}

// Cases that reach the projected years: a maximum earner born 1960 entitled
// at 62 in 2022, a disabled worker with onset in 2030, and a statement.
workerdata case_number(int k, int bi, int awi) {
    workerdata w;
    if (k == 0) {
        testing::covered_worker(w, 1, {2, 2, 1960}, 1980, 2021, 1);
        w.entitle_date = {2, 2022};
    } else if (k == 1) {
        testing::covered_worker(w, 3, {5, 10, 1975}, 1995, 2029, 2);
        w.onset_date = {3, 15, 2030};
        w.waiting_start = {4, 2030};
        w.entitle_date = {9, 2030};
    } else {
        testing::covered_worker(w, 4, {6, 10, 1970}, 1990, 2020, 0);
        w.process_month = 3;
        for (int y = 1990; y <= 2020; ++y) w.earn_oasdi[y] = 30000.0;
    }
    w.bi_assumption = bi;
    w.awi_assumption = awi;
    return w;
}

struct calculated {
    int status = 0;
    workerdata worker;
    std::unique_ptr<piaparms> parms;
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
};

calculated calculate(const piaparms& published, workerdata w, const projection_table* table) {
    null_progress_sink quiet;
    const lawchange law;
    calculated c;
    c.parms = std::make_unique<piaparms>(published);
    c.status = validate_case(w, *c.parms, law, *c.results);
    if (c.status == 0)
        c.status = table ? precompute(quiet, w, *c.parms, law, *c.results, *table)
                         : precompute(quiet, w, *c.parms, law, *c.results);
    if (c.status == 0) c.status = compute(quiet, w, *c.parms, law, *c.results);
    c.worker = w;
    return c;
}

TEST(ProjectionTable, EveryCombinationOfSetsGivesTheRecordAndResultsOfProjectingForTheCase) {
    for (const int comp_year : {1997, 2026}) {
        const auto published = published_of(comp_year);
        auto table = std::make_unique<projection_table>();
        make_projection_table(*published, *table);
        int computed = 0;
        int refused = 0;
        for (int k = 0; k < 3; ++k)
            for (int bi = 1; bi <= 6; ++bi)
                for (int awi = 1; awi <= 6; ++awi) {
                    if (k == 2 && (bi < 5 || awi < 5)) continue;  // a statement takes sets 5 and 6 only
                    SCOPED_TRACE(std::to_string(comp_year) + " case " + std::to_string(k) + " sets " +
                                 std::to_string(bi) + "/" + std::to_string(awi));
                    const calculated own = calculate(*published, case_number(k, bi, awi), nullptr);
                    const calculated shared = calculate(*published, case_number(k, bi, awi), table.get());
                    EXPECT_EQ(shared.status, own.status);
                    EXPECT_TRUE(*shared.results == *own.results);
                    EXPECT_TRUE(shared.parms->bi_pct == own.parms->bi_pct);
                    EXPECT_TRUE(shared.parms->catchup == own.parms->catchup);
                    EXPECT_TRUE(shared.parms->awi_pct == own.parms->awi_pct);
                    EXPECT_TRUE(shared.parms->awi == own.parms->awi);
                    EXPECT_TRUE(shared.parms->qc_amount == own.parms->qc_amount);
                    EXPECT_TRUE(shared.parms->wage_base == own.parms->wage_base);
                    EXPECT_TRUE(shared.parms->wage_base_old_law == own.parms->wage_base_old_law);
                    EXPECT_TRUE(shared.parms->wage_base_hi == own.parms->wage_base_hi);
                    if (own.status == 0) {
                        ++computed;
                        EXPECT_GT(own.results->pia, 0.0);
                    } else {
                        ++refused;
                    }
                }
        // Both kinds are met: the projected figures, and the sets refused.
        EXPECT_GT(computed, 0);
        if (comp_year == 2026) EXPECT_GT(refused, 0);
    }
}

}  // namespace
}  // namespace calcorin
