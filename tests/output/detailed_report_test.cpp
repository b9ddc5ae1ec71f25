// The detailed calculation pages of whole computed cases, compared byte for
// byte with expected files. The expected pages were laid out from the
// report's texts and columns, with every figure worked from the published
// 1997 series and the rules of the computation (detailed/work_pages.py holds
// the working; the program's output is never consulted).
#include "output/detailed_report.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "casedata/validation.h"
#include "compute/driver.h"
#include "console/console.h"
#include "reference/reference_files.h"
#include "support/shipped_calculation.h"
#include "support/transcript.h"

namespace calcorin {
namespace {

// The run stamp the expected pages carry.
const fixed_text<28> test_stamp("Thursday, December 25, 1997 ");

struct calculation : testing::shipped_calculation {
    // The detailed pages as the output file holds them. The three summary
    // pages come first in a printout, so the detailed pages start at page 4.
    std::string pages() {
        output_file file;
        print_state state;
        state.page_number = 3;
        write_detailed_report(file, state, {worker, parms, law, results, test_stamp});
        return file.contents();
    }
};

// A man born on February 2 with 20000 dollars of covered earnings in each
// year first..last.
void worker_with_flat_earnings(workerdata& w, int benefit_type, int birth_year, int first, int last) {
    w.sex = 1;
    w.benefit_type = benefit_type;
    w.birth_date = {2, 2, birth_year};
    w.first_year = w.first_year_before_proj = first;
    w.last_year = w.last_year_before_proj = last;
    for (int y = first; y <= last; ++y) w.earn_oasdi[y] = 20000.0;
    w.bi_assumption = w.awi_assumption = 1;
    w.wage_base_code = 1;
}

void old_age_reduction(workerdata& w) {
    worker_with_flat_earnings(w, 1, 1933, 1985, 1994);
    w.entitle_date = {2, 1995};
}

void survivor(workerdata& w) {
    worker_with_flat_earnings(w, 2, 1955, 1985, 1995);
    w.survivor_type = 1;
    w.death_date = {6, 1995};
    w.entitle_date = {6, 1995};
}

void disability(workerdata& w) {
    worker_with_flat_earnings(w, 3, 1950, 1985, 1993);
    w.onset_date = {3, 15, 1994};
    w.waiting_start = {4, 1994};
    w.entitle_date = {9, 1994};
}

void windfall(workerdata& w) {
    worker_with_flat_earnings(w, 1, 1930, 1985, 1994);
    w.entitle_date = {2, 1995};
    w.noncovered_pension = 300.0f;
}

void totalization(workerdata& w) {
    worker_with_flat_earnings(w, 1, 1933, 1980, 1989);
    w.entitle_date = {2, 1995};
    w.totalization = true;
}

// Eligible in 1980, old-law eligibility in 1980: the transitional guarantee
// and the frozen minimum run beside the wage-indexed PIA. The quarters of
// 1951-1977 are entered as totals.
void transitional_guarantee(workerdata& w) {
    worker_with_flat_earnings(w, 1, 1918, 1951, 1979);
    w.entitle_date = {2, 1983};
    w.qc_1937 = w.qc_1951 = 4 * (1977 - 1951 + 1);
}

// First eligible in 1978: the PIA table of the pre-1977 law, carried from
// June 1974 to the date of benefit.
void pia_table(workerdata& w) {
    worker_with_flat_earnings(w, 1, 1916, 1951, 1978);
    w.entitle_date = {2, 1979};
    w.qc_1937 = w.qc_1951 = 4 * (1977 - 1951 + 1);
}

// An aged widow(er) of a worker who died before 62: the re-indexed widow
// guarantee indexes the earnings again for the widow's eligibility.
void reindexed_widow(workerdata& w) {
    worker_with_flat_earnings(w, 2, 1935, 1975, 1985);
    w.survivor_type = 3;
    w.death_date = {6, 1985};
    w.entitle_date = {2, 1990};
    w.widow_birth_date = {2, 2, 1930};
}

// Coverage before 1951 and eligibility in 1982: the Old-Start method under
// the December 1978 table beside the transitional guarantee and the
// wage-indexed PIA. 40 quarters 1941-1950 and 108 in 1951-1977.
void old_start(workerdata& w) {
    worker_with_flat_earnings(w, 1, 1920, 1941, 1981);
    for (int y = 1941; y <= 1950; ++y) w.earn_oasdi[y] = 2310.0;
    w.entitle_date = {2, 1985};
    w.qc_1951 = 4 * (1977 - 1951 + 1);
    w.qc_1937 = w.qc_1951 + 40;
}

struct golden_case {
    const char* name;
    void (*make)(workerdata&);
};

void PrintTo(const golden_case& c, std::ostream* os) { *os << c.name; }

class DetailedPages : public ::testing::TestWithParam<golden_case> {};

TEST_P(DetailedPages, AreTheExpectedFile) {
    calculation c;
    GetParam().make(c.worker);
    ASSERT_EQ(c.run(), 0) << c.screen.str();
    const std::string expected = testing::read_file(std::string(CALCORIN_TESTS_DIR) + "/output/detailed/" +
                                                    GetParam().name + ".expected");
    ASSERT_FALSE(expected.empty());
    const std::string actual = c.pages();
    EXPECT_EQ(testing::describe_difference(expected, actual), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DetailedPages,
                         ::testing::Values(golden_case{"old_age_reduction", old_age_reduction},
                                           golden_case{"survivor", survivor},
                                           golden_case{"disability", disability},
                                           golden_case{"windfall", windfall},
                                           golden_case{"totalization", totalization},
                                           golden_case{"transitional_guarantee", transitional_guarantee},
                                           golden_case{"pia_table", pia_table},
                                           golden_case{"reindexed_widow", reindexed_widow},
                                           golden_case{"old_start", old_start}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calcorin
