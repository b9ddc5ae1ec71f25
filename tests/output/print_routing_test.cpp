// The print menu's reports as files: the detailed results follow the three
// summary pages in one file, and every printout is numbered from page 1.
#include "output/print_routing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "reference/scratch_folder.h"
#include "support/transcript.h"

using namespace calcorin;
namespace fs = std::filesystem;

namespace {

struct printing_run {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    // The records are large; keep them off the stack.
    std::unique_ptr<workerdata> worker = std::make_unique<workerdata>();
    std::unique_ptr<piaparms> parms = std::make_unique<piaparms>();
    std::unique_ptr<lawchange> law = std::make_unique<lawchange>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
    fixed_text<80> ref_dir;
    fixed_text<28> stamp{"Mar 14  9: 5 1997"};
    print_state printing;

    explicit printing_run(const std::string& keys) : in(keys) {
        worker->benefit_type = worker->benefit_kind = kind_old_age;
        worker->first_year = 1990;
        worker->last_year = 1994;
        results->span_first_year = 1990;
        results->span_last_year = 1994;
        parms->comp_year = 1997;
    }
    print_context context() { return {*worker, *parms, *law, *results, ref_dir, stamp, printing}; }
};

class print_menu_files : public calcorin::testing::in_own_scratch_folder {
protected:
    // The process number keeps two builds running the suite at once out of
    // each other's folders.
    print_menu_files() : in_own_scratch_folder("routing_" + std::to_string(::getpid())) {}
};

TEST_F(print_menu_files, detailed_results_follow_the_summary_pages_in_one_file_numbered_from_page_1) {
    printing_run run("2\n3\n0\n");
    print_menu(run.con, run.context());
    const std::string two_page = calcorin::testing::read_file("outfile.01");
    const std::string detailed = calcorin::testing::read_file("outfile.02");
    ASSERT_FALSE(two_page.empty());
    EXPECT_EQ(detailed.substr(0, two_page.size()), two_page);
    EXPECT_NE(two_page.find("Page  1\n"), std::string::npos);
    EXPECT_NE(two_page.find("Page  3\n"), std::string::npos);
    EXPECT_EQ(two_page.find("Page  4\n"), std::string::npos);
    const std::string screen = run.out.str();
    EXPECT_NE(screen.find("   Printing two_page summary"), std::string::npos);
    EXPECT_NE(screen.find("   Printing detailed results"), std::string::npos);
    EXPECT_FALSE(fs::exists("outfile.03"));
}

TEST_F(print_menu_files, estimate_page_has_no_page_header) {
    printing_run run("1\n0\n");
    print_menu(run.con, run.context());
    const std::string estimate = calcorin::testing::read_file("outfile.01");
    EXPECT_EQ(estimate.rfind('\f'), 0u);  // one new page, at its start
    EXPECT_EQ(estimate.find("PIA Calculation"), std::string::npos);
    EXPECT_EQ(run.printing.page_number, 0);
}

}  // namespace
