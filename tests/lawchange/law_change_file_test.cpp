// The law-change file: present law, changes that write and read back, and
// files that must be refused before any year indexes a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/console.h"
#include "reference/scratch_folder.h"
#include "lawchange/law_change_file.h"
#include "support/file_faults.h"

namespace fs = std::filesystem;

namespace calcorin {
namespace {

// Writes and reads lawchg.dat in a scratch folder, checking both the exact text of the file and
// the record it gives back. Tests of good records go through round_trip, which saves a record and
// loads it into a new one; tests of the loader write the text themselves. The file has thirty
// indicator lines, then the data of the changes that are set, in order of change number. One
// console serves the whole test, so out gathers the messages of all its saves and loads.
class law_change_file : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing::scratch_folder("law", false);
        prefix = dir.string() + "/";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a load follows.
    void write(const std::string& text) { std::ofstream(dir / "lawchg.dat") << text; }
    // Returns the bytes as they stand, for comparison with the exact layout; a missing file gives
    // an empty string.
    std::string written() {
        std::ifstream in(dir / "lawchg.dat");
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int load(lawchange& law) { return load_law_changes(con, law, prefix); }
    // Leaves the saved file in place, so written() afterwards shows what this save produced. The
    // checks are EXPECT because a fatal assertion cannot be used in a function that returns a
    // value; after a failure the test goes on with whatever the load left.
    lawchange round_trip(const lawchange& law) {
        EXPECT_EQ(save_law_changes(con, law, prefix), 0);
        lawchange back;
        EXPECT_EQ(load(back), 0) << out.str();
        return back;
    }

    fs::path dir;
    fixed_text<80> prefix;
    std::istringstream in;
    std::ostringstream out;
    // Must stay below in and out: members are built in the order they are declared, and the
    // console is given both streams.
    console con{in, out};
};

// Thirty indicator lines, with the given ones set, followed by `rest`.
std::string indicators(std::initializer_list<std::pair<int, int>> set, const std::string& rest = "") {
    // Element 0 is unused, so a change number is its own index; a change not given stays 0.
    std::array<int, 31> jind{};
    for (auto [change, value] : set) jind[static_cast<std::size_t>(change)] = value;
    std::string text;
    // Four blanks and one digit fill the five positions of an indicator line, so this layout is
    // right for values from 0 to 9 only.
    for (int i = 1; i <= 30; ++i) text += "    " + std::to_string(jind[static_cast<std::size_t>(i)]) + "\n";
    return text + rest;
}

TEST_F(law_change_file, thirty_zeros_are_present_law) {
    write(indicators({}));
    lawchange law;
    ASSERT_EQ(load(law), 0);
    EXPECT_EQ(law.jind_total, 0);
    EXPECT_EQ(out.str(), "   Reading law changes from lawchg.dat     \n");
    // The shipped file is the same.
    std::ifstream shipped(std::string(CALCORIN_DATA_DIR) + "/lawchg.dat");
    std::ostringstream s;
    s << shipped.rdbuf();
    // Compared as text: a different width or an extra line in the shipped file fails too.
    EXPECT_EQ(s.str(), indicators({}));
}

TEST_F(law_change_file, changes_8_and_11_keep_their_first_years) {
    lawchange law;
    law.JIND[8] = 1;
    law.JIND[11] = 1;
    law.JSTART(1, 8) = 2000;
    law.JSTART(1, 11) = 2003;
    const lawchange back = round_trip(law);
    // Integer lines: a blank and the value in four positions.
    EXPECT_EQ(written(), indicators({{8, 1}, {11, 1}}, " 2000\n 2003\n"));
    // The data lines carry no change number. The 2000 goes to change 8 and the 2003 to change 11
    // only through the order of the indicators.
    EXPECT_EQ(back.JSTART(1, 8), 2000);
    EXPECT_EQ(back.JSTART(1, 11), 2003);
    EXPECT_EQ(back.jind_total, 2);
}

TEST_F(law_change_file, special_minimum_writes_amount_years_and_percent_by_type) {
    lawchange law;
    law.JIND[13] = 7;
    law.JSTART(1, 13) = 1999;
    law.spmin_amount = 12.5f;
    law.spmin_max_years = 35;
    law.spmin_pct_base = 20.0f;
    lawchange back = round_trip(law);
    // Amount lines: a blank and the value in nine positions, two decimals.
    EXPECT_EQ(written(), indicators({{13, 7}}, " 1999\n     12.50\n   35\n     20.00\n"));
    EXPECT_EQ(back.spmin_amount, 12.5f);
    EXPECT_EQ(back.spmin_max_years, 35);
    EXPECT_EQ(back.spmin_pct_base, 20.0f);
    // The indicator's value enters the total, so one change of type 7 gives 7.
    EXPECT_EQ(back.jind_total, 7);

    // The amount and the percentage are still in the record, but type 2 writes only the first year
    // and the number of years. The type decides what is written, so the amount comes back as 0.
    law.JIND[13] = 2;
    back = round_trip(law);
    EXPECT_EQ(written(), indicators({{13, 2}}, " 1999\n   35\n"));
    EXPECT_EQ(back.spmin_amount, 0.0f);
}

TEST_F(law_change_file, new_formula_by_year_and_none_when_first_after_last) {
    lawchange law;
    law.JIND[5] = 1;
    law.JSTART(1, 5) = 2000;
    law.JSTART(2, 5) = 2001;
    law.alt_bp_count = 2;
    // Two bend points divide the formula into three percentages, numbered 1 to 3, while the bend
    // points are numbered 2 and 3.
    for (int y : {2000, 2001}) {
        law.alt_pct(1, y) = 90.0f;
        law.alt_pct(2, y) = 32.0f;
        law.alt_pct(3, y) = 15.0f;
        // Gives 500 for 2000 and 501 for 2001, so that a loader mixing up the years is noticed.
        law.alt_bp(2, y) = 500 + (y - 2000);
        law.alt_bp(3, y) = 3000;
    }
    const lawchange back = round_trip(law);
    EXPECT_EQ(back.alt_pct(2, 2001), 32.0f);
    EXPECT_EQ(back.alt_bp(2, 2001), 501);
    EXPECT_EQ(back.alt_bp(3, 2000), 3000);

    // A first year after the last is an empty range, not an error. The amounts of 2000 and 2001
    // are still in the record, yet only the two years and the number of bend points are written,
    // and the file loads.
    law.JSTART(1, 5) = 2002;
    law.JSTART(2, 5) = 2001;
    round_trip(law);
    EXPECT_EQ(written(), indicators({{5, 1}}, " 2002\n 2001\n    2\n"));
}

TEST_F(law_change_file, a_bend_point_wider_than_its_field_reads_back) {
    lawchange law;
    law.JIND[5] = 1;
    law.JSTART(1, 5) = 2000;
    law.JSTART(2, 5) = 2000;
    law.alt_bp_count = 2;
    law.alt_pct(1, 2000) = 90.0f;
    law.alt_pct(2, 2000) = 32.0f;
    law.alt_pct(3, 2000) = 15.0f;
    law.alt_bp(2, 2000) = 600;
    law.alt_bp(3, 2000) = 12000;
    const lawchange back = round_trip(law);
    // 12000 needs five positions: written whole after the blank, never as asterisks.
    EXPECT_EQ(written(), indicators({{5, 1}}, " 2000\n 2000\n    2\n     90.00\n     32.00\n     15.00\n  600\n 12000\n"));
    // The line of 12000 is six characters long where that of 600 is five, so a loader that cut
    // lines at five positions would read 1200.
    EXPECT_EQ(back.alt_bp(3, 2000), 12000);
}

TEST_F(law_change_file, korvel_and_specified_increases_read_back) {
    lawchange law;
    law.JIND[6] = 1;
    law.JSTART(1, 6) = 2010;
    law.JSTART(2, 6) = 2011;
    // The table is indexed by the year itself. 2.5 and 3.25 are exact in binary and have at most
    // two decimals, so they can be compared without a tolerance.
    law.bp_increase[2010] = 2.5f;
    law.bp_increase[2011] = 3.25f;
    law.JIND[30] = 1;
    law.JSTART(1, 30) = 2000;
    law.JSTART(2, 30) = 2004;
    law.korvel_earn_amount = 5000.0f;
    law.korvel_min_pia = 800.0f;
    const lawchange back = round_trip(law);
    EXPECT_EQ(back.bp_increase[2011], 3.25f);
    EXPECT_EQ(back.JSTART(2, 30), 2004);
    EXPECT_EQ(back.korvel_min_pia, 800.0f);
}

// A file edited by hand may carry more decimals than its lines are written
// with: the record holds what a file written from it holds, so the changes
// entered in a run and those loaded at the next start-up are the same.
TEST_F(law_change_file, amounts_are_taken_to_the_two_decimals_of_their_lines) {
    // The four values of change 30 share one line: the loader separates values by blanks and does
    // not need one on each line.
    write(indicators({{2, 1}, {30, 1}}, " 1990\n 1999\n 0.905\n 1990 2000 2.125 12.344\n"));
    lawchange law;
    ASSERT_EQ(load(law), 0);
    // 0.905 in single precision is 0.90499997; 2.125 is exact, its half
    // goes away from zero.
    EXPECT_EQ(law.bp_wage_fraction, 0.90f);
    EXPECT_EQ(law.korvel_earn_amount, 2.13f);
    EXPECT_EQ(law.korvel_min_pia, 12.34f);
    // A second pass through the file must change nothing, since the loaded amounts are already at
    // two decimals.
    const lawchange back = round_trip(law);
    EXPECT_EQ(back.bp_wage_fraction, law.bp_wage_fraction);
    EXPECT_EQ(back.korvel_earn_amount, law.korvel_earn_amount);
    EXPECT_EQ(back.korvel_min_pia, law.korvel_min_pia);
}

TEST_F(law_change_file, a_failed_write_is_reported_and_keeps_the_old_file) {
    write(indicators({}));
    lawchange law;
    // Makes the record differ from the file on disk, so a save that went through after all would
    // show in the text.
    law.JIND[1] = 1;
    {
        // Confined to this block, so the failing writes are over before the old file is read back.
        const testing::failing_file_writes full_disk;
        EXPECT_EQ(save_law_changes(con, law, prefix), 95);
    }
    EXPECT_EQ(written(), indicators({}));
}

TEST_F(law_change_file, a_read_only_file_is_not_replaced) {
    write(indicators({}));
    // With the folder open to all, only the file's own permissions stand in the way. Renaming a
    // new file over the old one needs write permission on the folder alone, so a save that relied
    // on the rename failing would replace the file.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "lawchg.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string why;
    // Permission bits do not stop the superuser, so the save has to run without privileges. Status
    // and screen text come back together in one string, the status on its first line.
    const auto shown = testing::run_unprivileged(
        [&] {
            lawchange law;
            law.JIND[1] = 1;
            const int status = save_law_changes(con, law, prefix);
            return std::to_string(status) + "\n" + out.str();
        },
        why);
    if (!shown) GTEST_SKIP() << why;
    // Three characters take in the line end, so a longer number starting with 95 does not pass.
    EXPECT_EQ(shown->substr(0, 3), "95\n") << *shown;
    EXPECT_NE(shown->find("   Could not open "), std::string::npos) << *shown;
    EXPECT_EQ(written(), indicators({}));
    // Only lawchg.dat may be there; a second entry would be a temporary file left by the failed
    // save.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(law_change_file, a_file_named_like_the_old_temporary_is_left_alone) {
    write(indicators({}));
    std::ofstream(dir / "lawchg.dat.tmp") << "kept\n";
    lawchange law;
    law.JIND[1] = 1;
    EXPECT_EQ(save_law_changes(con, law, prefix), 0);
    EXPECT_EQ(written(), indicators({{1, 1}}));
    std::ifstream kept(dir / "lawchg.dat.tmp");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "kept");
    // The new lawchg.dat and the kept file, with no other temporary beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// Files that must be refused, with the words shown.
struct refused_file {
    const char* what;
    std::string text;
    // The line without its line end, which the test adds.
    const char* message;
};

class law_change_refused : public law_change_file, public ::testing::WithParamInterface<refused_file> {};

TEST_P(law_change_refused, with_its_read_message) {
    write(GetParam().text);
    lawchange law;
    EXPECT_EQ(load(law), law_change_read_failed);
    // The whole output is compared, so the loader has to stop at the first fault and show a single
    // message.
    EXPECT_EQ(out.str(), "   Reading law changes from lawchg.dat     \n" + std::string(GetParam().message) + "\n");
}

// The message tells which part was refused: an indicator outside its change's list gives JIND, a
// year outside the tables JSTART, and a number of bend points or an amount JIND data. Years are
// judged before the amounts are read: the case of 2070 to 3000 has no amounts at all and still
// gives JSTART.
INSTANTIATE_TEST_SUITE_P(
    cases, law_change_refused,
    ::testing::Values(
        refused_file{"new formula before the tables", indicators({{5, 1}}, " 1900\n 1901\n    2\n"), " Error reading JSTART"},
        refused_file{"new formula after the tables", indicators({{5, 1}}, " 2075\n 9999\n    2\n"), " Error reading JSTART"},
        refused_file{"increases before 1951", indicators({{6, 1}}, " 1940\n 1941\n 1.0\n 1.0\n"), " Error reading JSTART"},
        refused_file{"increases past 2075", indicators({{6, 1}}, " 2070\n 3000\n"), " Error reading JSTART"},
        refused_file{"four bend points", indicators({{5, 1}}, " 2000\n 2000\n    4\n"), " Error reading JIND data"},
        refused_file{"sub-type outside its list", indicators({{28, 9}}), " Error reading JIND"},
        refused_file{"indicator of 2 for a change without sub-types", indicators({{1, 2}}), " Error reading JIND"},
        // Amounts are held in single precision: 1e39 is beyond it.
        refused_file{"amount beyond single precision", indicators({{2, 1}}, " 1990\n 2000\n 1e39\n"),
                     " Error reading JIND data"},
        refused_file{"negative amount beyond single precision", indicators({{7, 1}}, " 1990\n 2000\n -1e39\n"),
                     " Error reading JIND data"},
        refused_file{"formula percentage beyond single precision",
                     indicators({{5, 1}}, " 2000\n 2000\n    2\n 1e39\n 0.32\n 0.15\n  180\n 1085\n"),
                     " Error reading JIND data"},
        refused_file{"earnings amount beyond single precision", indicators({{30, 1}}, " 1990\n 2000\n 1e39\n 100\n"),
                     " Error reading JIND data"}));

// The original Ombrel proposal has no sub-types, but its notch rules read
// an indicator of "2 or more": a file prepared by hand may hold 2 (entry
// stores 1); 3 is refused like any indicator outside its change's list.
TEST_F(law_change_file, ombrel_proposal_may_hold_2) {
    write(indicators({{22, 2}}));
    lawchange law;
    ASSERT_EQ(load(law), 0) << out.str();
    EXPECT_EQ(law.JIND[change_ombrel_1], 2);
    write(indicators({{22, 3}}));
    // A separate record, so the 2 loaded just before plays no part in the second load.
    lawchange refused;
    EXPECT_EQ(load(refused), law_change_read_failed);
}

TEST_F(law_change_file, a_missing_file_is_a_status_for_the_caller) {
    lawchange law;
    EXPECT_EQ(load(law), file_not_opened);
    // Searching backwards from position 0 can match only at the start, so this line comes first,
    // with no "Reading law changes" line before it.
    EXPECT_EQ(out.str().rfind("   Could not open ", 0), 0u) << out.str();
}

}  // namespace
}  // namespace calcorin
