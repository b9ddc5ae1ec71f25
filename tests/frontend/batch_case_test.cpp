// The records one thread of a batch run works in: every case it calculates
// after others leaves exactly the records and figures of the same case
// calculated in a fresh workspace, whichever cases came before it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/case_file.h"
#include "compute/covered_worker.h"
#include "compute/driver.h"
#include "compute/end_to_end_cases.h"
#include "console/console.h"
#include "frontend/batch_case.h"
#include "reference/reference_files.h"
#include "support/shipped_projections.h"

namespace calcorin {
namespace {

using shipped_data = testing::shipped_projections;

// Cases whose records differ widely: the spans, the methods that run
// (the old methods of a worker with earnings from 1937, the special
// minimum, totalization, a statement's five estimates) and a case that
// validation stops.
std::vector<workerdata> varied_cases() {
    const std::function<void(workerdata&)> makers[] = {
        [](workerdata& w) { testing::maximum_earner(w, 1933); },
        testing::totalization_worker,
        testing::low_earner,
        testing::disabled_worker,
        testing::young_survivor_of_a_maximum_earner,
        testing::worker_with_a_noncovered_pension,
        testing::statement_worker,
        [](workerdata& w) {
            testing::covered_worker(w, 1, {3, 10, 1912}, 1937, 1976, 1);
            w.qc_1951 = 4 * (1977 - 1951 + 1);
            w.entitle_date = {7, 1977};
        },
        [](workerdata& w) {
            testing::maximum_earner(w, 1930);
            w.entitle_date = {13, 1995};
        },
    };
    std::vector<workerdata> cases;
    for (const auto& make : makers) {
        workerdata w;
        make(w);
        cases.push_back(w);
    }
    return cases;
}

struct calculated_case {
    case_figures figures;
    piadata results;
    workerdata worker;
};

calculated_case calculate_in(case_workspace& ws, const shipped_data& d, const workerdata& w) {
    const lawchange law;
    ws.read_worker = w;
    calculated_case c;
    c.figures = calculate_case(law, *d.published, ws, d.projections.get());
    c.results = ws.results;
    c.worker = ws.worker;
    return c;
}

void expect_same(const calculated_case& got, const calculated_case& fresh, const std::string& which) {
    EXPECT_EQ(got.figures.message, fresh.figures.message) << which;
    EXPECT_EQ(got.figures.pia, fresh.figures.pia) << which;
    EXPECT_EQ(got.figures.ben_after_round, fresh.figures.ben_after_round) << which;
    EXPECT_TRUE(got.figures.stmt_ben == fresh.figures.stmt_ben) << which;
    EXPECT_TRUE(got.results == fresh.results) << which;
    EXPECT_TRUE(got.worker == fresh.worker) << which;
}

TEST(BatchCase, EachCaseOfAThreadLeavesTheRecordsOfAFreshWorkspace) {
    const shipped_data d;
    const std::vector<workerdata> cases = varied_cases();
    std::vector<calculated_case> fresh;
    for (const workerdata& w : cases) {
        auto ws = std::make_unique<case_workspace>();
        fresh.push_back(calculate_in(*ws, d, w));
    }
    int computed = 0;
    for (const calculated_case& c : fresh) computed += c.figures.message == 0 && c.figures.pia > 0.0 ? 1 : 0;
    ASSERT_EQ(computed, static_cast<int>(cases.size()) - 1) << "every case but the last is calculated";
    EXPECT_NE(fresh.back().figures.message, 0);

    // The case that validation stops at its entitlement month writes
    // nothing into the results: after the others, the record holds what a
    // fresh one holds, every field.
    {
        auto ws = std::make_unique<case_workspace>();
        for (const workerdata& w : cases) calculate_in(*ws, d, w);
        const auto fresh_record = std::make_unique<piadata>();
        EXPECT_TRUE(ws->results == *fresh_record);
    }

    for (const bool backwards : {false, true}) {
        auto ws = std::make_unique<case_workspace>();
        for (int round = 0; round < 2; ++round)
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const std::size_t k = backwards ? cases.size() - 1 - i : i;
                expect_same(calculate_in(*ws, d, cases[k]), fresh[k],
                            "case " + std::to_string(k) + (backwards ? " backwards" : ""));
            }
    }
}

// A batch validates the case as the case-file reader left it: a case whose
// file gives no catch-up increases, read into a workspace whose last case
// gave them, is calculated with a table of +0.0 in every bit, as validation
// leaves a case that gives none.
TEST(BatchCase, ACaseWithoutCatchUpIncreasesAfterOneWithThemHasNone) {
    const shipped_data d;
    const lawchange law;
    const auto file_of = [&d](char catchup) {
        auto w = std::make_unique<workerdata>();
        testing::maximum_earner(*w, 1933);
        w->bi_assumption = 7;
        for (int y = d.published->comp_year; y <= d.published->comp_year + 2; ++y) w->keyboard_bi_pct[y] = 2.5f;
        w->catchup_flag = catchup;
        for (int k = 1; k <= 10; ++k) w->keyboard_catchup(k, 8) = 1.5;
        std::ostringstream text;
        write_case_lines(text, *w, *d.published);
        return text.str();
    };
    auto ws = std::make_unique<case_workspace>();
    ASSERT_EQ(read_case_bytes(file_of('Y'), *d.published, *ws), 0);
    ASSERT_EQ(ws->read_worker.keyboard_catchup(10, 8), 1.5);
    EXPECT_EQ(calculate_case(law, *d.published, *ws, d.projections.get()).message, 0);
    ASSERT_EQ(read_case_bytes(file_of('N'), *d.published, *ws), 0);
    EXPECT_EQ(calculate_case(law, *d.published, *ws, d.projections.get()).message, 0);
    const catchup_table none{};
    EXPECT_EQ(std::memcmp(&ws->worker.keyboard_catchup, &none, sizeof none), 0);
    EXPECT_EQ(ws->worker.catchup_flag, 'N');
}

}  // namespace
}  // namespace calcorin
