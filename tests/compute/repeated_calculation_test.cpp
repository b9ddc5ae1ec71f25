// Cases the fuzz targets found, each calculated twice in one run and then
// saved, reopened in a fresh session and calculated again: the summaries
// and the estimates are the same every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "casedata/case_file.h"
#include "casedata/validation.h"
#include "compute/driver.h"
#include "console/console.h"
#include "output/screen_summary.h"
#include "reference/reference_files.h"
#include "support/transcript.h"

namespace calcorin {
namespace {

struct session_records {
    workerdata worker;
    piaparms parms;
    lawchange law;
    piadata results;
    session_records() {
        std::istringstream no_keys;
        std::ostringstream screen;
        console con{no_keys, screen};
        parms.comp_year = 1997;
        const fixed_text<80> data(std::string(CALCORIN_DATA_DIR) + "/");
        EXPECT_EQ(load_reference_amounts(con, parms, data), 0) << screen.str();
    }
    // Validation, precompute, compute and the summary, as menu choice 4.
    std::string calculated() {
        null_progress_sink quiet;
        int status = validate_case(worker, parms, law, results);
        if (status == 0) status = precompute(quiet, worker, parms, law, results);
        if (status == 0) status = compute(quiet, worker, parms, law, results);
        if (status != 0) return "message " + std::to_string(status);
        std::istringstream no_keys;
        std::ostringstream screen;
        console con{no_keys, screen};
        if (is_statement_case(worker))
            show_statement_summary(con, worker, parms, law, results);
        else
            show_summary(con, worker, parms, law, results);
        return screen.str();
    }
    std::string saved() const {
        std::ostringstream out;
        write_case_lines(out, worker, parms);
        return out.str();
    }
};

void expect_same_estimates(const piadata& a, const piadata& b) {
    EXPECT_EQ(a.stmt_pia, b.stmt_pia);
    EXPECT_EQ(a.stmt_mfb, b.stmt_mfb);
    EXPECT_EQ(a.stmt_ben, b.stmt_ben);
    EXPECT_EQ(a.stmt_qc_required, b.stmt_qc_required);
}

// A statement case with no earnings at all: every estimate is nothing but
// the lump-sum death payment, 255 dollars, each time it is calculated.
TEST(RepeatedCalculation, StatementCaseWithoutEarnings) {
    const std::string file = testing::read_file(std::filesystem::path(CALCORIN_TESTS_DIR) /
                                                "compute/fixtures/statement_without_earnings.case");
    session_records run;
    std::istringstream in(file);
    ASSERT_EQ(read_case(in, run.worker, run.parms), 0);
    const std::string first = run.calculated();
    EXPECT_NE(first.find("One-time death benefit ...................................... $  255"), std::string::npos)
        << first;
    EXPECT_NE(first.find("Retirement benefit at 70 .................................... $    0"), std::string::npos)
        << first;
    const piadata first_results = run.results;
    EXPECT_EQ(run.calculated(), first);
    expect_same_estimates(run.results, first_results);

    session_records reopened;
    std::istringstream saved(run.saved());
    ASSERT_EQ(read_case(saved, reopened.worker, reopened.parms), 0);
    EXPECT_EQ(reopened.calculated(), first);
    EXPECT_TRUE(reopened.results == run.results);
    EXPECT_EQ(reopened.saved(), run.saved());
}

}  // namespace
}  // namespace calcorin
