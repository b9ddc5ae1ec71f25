// The setup programs write their files: the field-office address on 0, the
// next year's historical amounts after an update that re-asks amounts the
// file could not hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/console.h"
#include "reference/scratch_folder.h"
#include "console/messages.h"
#include "base/fixed_format.h"
#include "reference/reference_files.h"
#include "reference/setup_programs.h"
#include "support/file_faults.h"

namespace fs = std::filesystem;

namespace calcorin {
namespace {

class setup_programs : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing::scratch_folder("setup", true);
        // An update from 1997 writes the file of 1998: the shipped one is taken
        // away so that what the tests find there is what the update wrote.
        std::filesystem::remove(dir / "awbi98.dat");
        prefix = dir.string() + "/";
        parms.comp_year = 1997;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string run(void (*program)(console&, piaparms&, const fixed_text<80>&), const std::string& keys) {
        std::istringstream in(keys);
        std::ostringstream out;
        console con(in, out);
        program(con, parms, prefix);
        return out.str();
    }

    std::vector<std::string> lines_of(const std::string& name) {
        std::ifstream in(dir / name);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    fs::path dir;
    fixed_text<80> prefix;
    piaparms parms;
};

TEST_F(setup_programs, field_office_0_writes_the_address_in_memory) {
    fs::remove(dir / "fo.dat");
    parms.fo_address[0] = "Signature";
    parms.fo_address[5] = "Last line";
    run(setup_field_office, "0\n");
    const auto lines = lines_of("fo.dat");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], fmt_text("Signature", 40));
    EXPECT_EQ(lines[1], std::string(40, ' '));
    EXPECT_EQ(lines[5], fmt_text("Last line", 40));
}

TEST_F(setup_programs, field_office_that_cannot_be_written_is_reported) {
    const testing::failing_file_writes full_disk;
    const std::string shown = run(setup_field_office, "0\n");
    EXPECT_NE(shown.find(message_text(92)), std::string::npos);
}

TEST_F(setup_programs, update_re_asks_amounts_the_file_cannot_hold) {
    // Average wage 0 and a base of 1234567 do not fit; a benefit increase of
    // 100 does not fit four positions with one decimal.
    const std::string shown =
        run(setup_reference_amounts, "2\ny\n0\n25913.90\n1234567\n68400\n50700\n100\n2.1\n");
    EXPECT_EQ(parms.comp_year, 1998);
    EXPECT_EQ(parms.awi[1996], 25913.90);
    EXPECT_EQ(parms.wage_base[1998], 68400.0);
    EXPECT_EQ(parms.wage_base_old_law[1998], 50700.0);
    EXPECT_EQ(parms.bi_pct[1997], 2.1f);
    // Each refused amount rang the bell once.
    std::size_t bells = 0;
    for (char c : shown) bells += c == '\a';
    EXPECT_EQ(bells, 3u);
    EXPECT_EQ(lines_of("awbi98.dat").size(), 47u + 60u + 62u + 8u + 62u);
    // The unchanged file of 1997 is still there.
    EXPECT_EQ(lines_of("awbi97.dat").size(), 234u);
}

TEST_F(setup_programs, a_reload_that_fails_offers_no_update) {
    // The historical amounts file of 1997 ends after its first 100 lines.
    auto lines = lines_of("awbi97.dat");
    lines.resize(100);
    std::ofstream short_file(dir / "awbi97.dat");
    for (const auto& l : lines) short_file << l << '\n';
    short_file.close();
    // Choice 2 is refused, so 0 then leaves the program.
    const std::string shown = run(setup_reference_amounts, "2\n0\n");
    EXPECT_NE(shown.find("   End of file reading from awbi97.dat"), std::string::npos);
    EXPECT_EQ(shown.find("2 to update historical amounts"), std::string::npos);
    EXPECT_EQ(shown.find("Warning"), std::string::npos);
    EXPECT_EQ(parms.comp_year, 1997);
    EXPECT_FALSE(fs::exists(dir / "awbi98.dat"));
}

TEST_F(setup_programs, declining_the_update_changes_nothing) {
    run(setup_reference_amounts, "2\nn\n");
    EXPECT_EQ(parms.comp_year, 1997);
    EXPECT_FALSE(fs::exists(dir / "awbi98.dat"));
}

}  // namespace
}  // namespace calcorin
