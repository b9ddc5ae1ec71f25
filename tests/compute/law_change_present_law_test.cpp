// A change of law with a first year acts only from the year its rule tests
// (the year of entitlement, of eligibility, of the date of benefit or of a
// benefit increase). Each case of the law-change transcripts is run through
// the real program three times: with its law-change file as it stands (the
// change acts: its transcript holds the figures), with the same file whose
// first years are moved past the tested year, and with those changes out of
// force. The last two screens must be the same, and differ from the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "lawchange/law_change_file.h"
#include "records/lawchange.h"
#include "support/transcript.h"

namespace fs = std::filesystem;
using namespace calcorin;
using namespace calcorin::testing;

namespace {

struct moved_first_year {
    law_change_number change;
    int first_year;  // past the year the change's rule tests for the case
};

struct present_law_case {
    const char* transcript;  // under tests/compute/transcripts
    const char* tested;      // the year the rule tests, for the failure message
    std::vector<moved_first_year> moved;
};

void PrintTo(const present_law_case& c, std::ostream* os) { *os << c.transcript; }

// One row per law-change transcript whose changes have a first year.
const present_law_case present_law_cases[] = {
    {"calc_law_change_formula", "eligibility 1992",
     {{change_new_formula, 1993}, {change_no_increase_in_elig_year, 1993}}},
    {"calc_law_change_age_65", "old-law eligibility 1992", {{change_age_65_computation_point, 1993}}},
    {"calc_law_change_declining_percents", "eligibility 1992", {{change_declining_percents, 1993}}},
    {"calc_law_change_bp_wage_fraction", "eligibility 1992", {{change_bp_fraction_of_wage, 1993}}},
    {"calc_law_change_bp_cpi", "eligibility 1992", {{change_bp_cpi, 1993}}},
    {"calc_law_change_bp_specified_rates", "eligibility 1992", {{change_bp_specified_rates, 1993}}},
    {"calc_law_change_bp_less_constant", "eligibility 1992", {{change_bp_wage_minus_constant, 1993}}},
    // The price series stands for the average wages up to three years
    // before its first year: from the year after eligibility it covers the
    // whole indexing.
    {"calc_law_change_cpi_indexing", "eligibility 1992 (indexing year 1990)", {{change_cpi_indexing, 1993}}},
    {"calc_law_change_no_reindexed_widow", "entitlement 1993", {{change_no_reindexed_widow, 1994}}},
    {"calc_law_change_spmin_amount", "entitlement 1995", {{change_new_special_minimum, 1996}}},
    {"calc_law_change_no_transitional", "entitlement 1983", {{change_no_transitional, 1984}}},
    {"calc_law_change_no_old_start", "entitlement 1970", {{change_no_old_start, 1971}}},
    {"calc_law_change_no_pia_table", "entitlement 1974", {{change_no_pia_table, 1975}}},
    // Eligible 1994, entitled 1994: from 1995 the entitlement comes too
    // early, while the eligibility (from 1993 on) still would not.
    {"calc_law_change_di_dropout_low_years", "entitlement 1994", {{change_di_dropout, 1995}}},
    // Change 1 stays in force: the held-back December 1984 increase is
    // given again, as under change 1 alone.
    {"calc_law_change_cpi_holdback", "the increase of December 1984", {{change_korvel, 1985}}},
    {"calc_law_change_no_windfall", "eligibility 1995", {{change_new_windfall, 1996}}},
    // The statement's estimates are entitled in 2012 (planned), 2015 (full
    // retirement age under the change) and 2020 (at 70).
    {"calc_law_change_nra_65", "entitlement 2020 at 70", {{change_retirement_age_65, 2021}}},
    {"calc_law_change_retro_indexing", "date of benefit 1977", {{change_retroactive_indexing, 1978}}},
};

const fs::path transcripts_dir = fs::path(CALCORIN_TESTS_DIR) / "compute" / "transcripts";

lawchange law_change_file_of(const present_law_case& c) {
    const fs::path file = transcripts_dir / (std::string(c.transcript) + ".files") / "lawchg.dat";
    std::istringstream keys;
    std::ostringstream screen;
    console con(keys, screen);
    lawchange law;
    EXPECT_EQ(load_law_change_file(con, law, file.string(), law_change_file_name), 0) << screen.str();
    return law;
}

// The screen of the transcript's run with `law` in its law-change file.
std::string screen_under(const present_law_case& c, const std::string& variant, const lawchange& law) {
    const fs::path folder = seeded_folder(std::string("present-law-") + c.transcript + "-" + variant);
    for (const auto& entry : fs::directory_iterator(transcripts_dir / (std::string(c.transcript) + ".files")))
        fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    write_file(folder / law_change_file_name, law_change_text(law));
    const program_run run = run_program_in(folder, read_file(transcripts_dir / (std::string(c.transcript) + ".keys")));
    EXPECT_EQ(run.status, 0) << variant << ", working folder: " << run.folder;
    if (run.status == 0) fs::remove_all(folder);
    return run.output;
}

class change_past_its_tested_year : public ::testing::TestWithParam<present_law_case> {};

TEST_P(change_past_its_tested_year, ComputesTheLawWithoutTheChange) {
    const present_law_case& c = GetParam();
    SCOPED_TRACE(std::string(c.transcript) + ", the rule tests " + c.tested);
    const lawchange as_written = law_change_file_of(c);
    lawchange moved = as_written;
    lawchange without = as_written;
    for (const moved_first_year& m : c.moved) {
        ASSERT_GE(as_written.JIND[m.change], 1) << "change " << m.change << " is not in the transcript's file";
        ASSERT_GT(m.first_year, as_written.JSTART(1, m.change));
        moved.JSTART(1, m.change) = m.first_year;
        without.JIND[m.change] = 0;
    }
    without.jind_total = sum_of_indicators(without);

    const std::string acting = screen_under(c, "as-written", as_written);
    const std::string later = screen_under(c, "moved", moved);
    const std::string not_in_force = screen_under(c, "without", without);
    EXPECT_EQ(read_file(transcripts_dir / (std::string(c.transcript) + ".expected")), acting)
        << "the transcript's own screen";
    const std::string difference = describe_difference(not_in_force, later);
    EXPECT_TRUE(difference.empty()) << "first year moved past the tested year:\n" << difference;
    EXPECT_NE(acting, not_in_force) << "the change does not alter the screen of this case";
}

INSTANTIATE_TEST_SUITE_P(transcripts, change_past_its_tested_year, ::testing::ValuesIn(present_law_cases),
                         [](const auto& info) { return std::string(info.param.transcript); });

}  // namespace
