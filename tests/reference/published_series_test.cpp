// The table of published series, the reference files of the computation
// years after 1997 written from it, and the base and quarter-of-coverage
// rules run over the published history.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/console.h"
#include "reference/projections.h"
#include "reference/published_series.h"
#include "reference/reference_files.h"
#include "reference/scratch_folder.h"
#include "reference/titles_file.h"
#include "support/published_later.h"

namespace fs = std::filesystem;

namespace calcorin {
namespace {

using testing::published_later;
using testing::published_later_year;

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

published_series shipped_table() {
    std::ifstream in(std::string(CALCORIN_DATA_DIR) + "/published_series.txt");
    published_series table;
    std::string problem;
    EXPECT_TRUE(read_published_series(in, table, problem)) << problem;
    return table;
}

const published_later_year& published_of(int year) {
    for (const auto& y : published_later)
        if (y.year == year) return y;
    throw std::out_of_range("no published year " + std::to_string(year));
}

class present_day_files : public ::testing::Test {
protected:
    void SetUp() override { dir = testing::scratch_folder("present_day", false); }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
};

TEST_F(present_day_files, shipped_files_are_what_the_generator_writes) {
    const published_series table = shipped_table();
    EXPECT_EQ(last_comp_year_of(table), 2026);
    ASSERT_EQ(write_present_day_files(con, table, dir.string() + "/"), 0) << out.str();
    int written = 0;
    for (int c = 1998; c <= 2026; ++c) {
        for (const std::string& name : {historical_amounts_file_name(c), titles_file_name(c)}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(fs::exists(dir / name));
            EXPECT_EQ(file_text(dir / name), file_text(fs::path(CALCORIN_DATA_DIR) / name));
            ++written;
        }
    }
    // Nothing else: no file of 1997 or of a year after 2026.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), written);
}

// Each shipped year loads as the program loads it at start-up, with
// "baseyear.dat" set to the year, and holds the published figures at the
// ends of its series: increases to C-1, average wages to C-2, bases to C.
TEST_F(present_day_files, shipped_years_load) {
    const fs::path seeded = testing::scratch_folder("pds", true);
    const fixed_text<80> prefix(seeded.string() + "/");
    for (int c = 1998; c <= 2026; ++c) {
        SCOPED_TRACE(c);
        std::ofstream(seeded / "baseyear.dat") << c << '\n';
        piaparms p;
        ASSERT_EQ(load_comp_year(con, p, prefix), 0);
        ASSERT_EQ(p.comp_year, c);
        ASSERT_EQ(load_reference_amounts(con, p, prefix), 0) << out.str();
        ASSERT_EQ(load_titles(con, p, prefix), 0) << out.str();
        EXPECT_EQ(p.awi[c - 2], published_of(c - 2).awi);
        EXPECT_EQ(p.bi_pct[c - 1], published_of(c - 1).bi_pct);
        EXPECT_EQ(p.wage_base[c], published_of(c).base);
        EXPECT_EQ(p.wage_base_old_law[c], published_of(c).old_law_base);
        EXPECT_EQ(p.wage_base_hi[c], 9999999.0);
        EXPECT_EQ(p.wage_base_hi[c + 1], 0.0);
        // The 1997 history under it is the shipped one.
        EXPECT_EQ(p.awi[1995], 24705.66);
        EXPECT_EQ(p.bi_pct[1996], 2.9f);
        EXPECT_EQ(p.wage_base[1997], 65400.0);
        for (int set = 1; set <= 4; ++set)
            EXPECT_NE(awi_title_of(p, set).str().find("for computation year 1997 only"), std::string::npos);
        EXPECT_EQ(awi_title_of(p, 5).str().substr(0, 36), "No increase beyond " + std::to_string(c - 2) + " average wage");
    }
    // Every published year after 1997 is held by the file of 2026.
    std::ofstream(seeded / "baseyear.dat") << "2026\n";
    piaparms p;
    ASSERT_EQ(load_comp_year(con, p, prefix), 0);
    ASSERT_EQ(load_reference_amounts(con, p, prefix), 0);
    for (const published_later_year& y : published_later) {
        if (y.awi != 0.0) {
            EXPECT_EQ(p.awi[y.year], y.awi) << y.year;
        }
        if (y.year >= 1997 && y.year <= 2025) {
            EXPECT_EQ(p.bi_pct[y.year], y.bi_pct) << y.year;
        }
        if (y.base != 0.0) {
            EXPECT_EQ(p.wage_base[y.year], y.base) << y.year;
            EXPECT_EQ(p.wage_base_old_law[y.year], y.old_law_base) << y.year;
        }
    }
    fs::remove_all(seeded);
}

// The table holds the 1997 history as well: the update program's writer,
// given the table's figures of 1997, writes the shipped 1997 file byte for
// byte, so that file is unchanged by the table.
TEST_F(present_day_files, shipped_1997_files_are_unchanged) {
    piaparms p;
    ASSERT_TRUE(historical_amounts_of_year(shipped_table(), 1997, p));
    p.comp_year = 1996;
    ASSERT_EQ(save_reference_amounts(con, p, dir.string() + "/"), 0);
    EXPECT_EQ(p.comp_year, 1997);
    const std::string shipped = file_text(fs::path(CALCORIN_DATA_DIR) / "awbi97.dat");
    EXPECT_EQ(std::count(shipped.begin(), shipped.end(), '\n'), 234);
    EXPECT_EQ(file_text(dir / "awbi97.dat"), shipped);
    EXPECT_EQ(file_text(fs::path(CALCORIN_DATA_DIR) / "titles97.dat"),
              "Intermediate growth: wages up 4.5% and benefits 3.0% a year\n"
              "Faster growth: wages up 5.0% and benefits 4.0% a year\n"
              "Fastest growth: wages up 5.5% and benefits 5.0% a year\n"
              "No growth: average wage stays at its 1995 level, no increases\n");
}

// The base rule and the quarter-of-coverage rule, run from 1998 over the
// published average wages and December increases, give every published base,
// old-law base and quarter-of-coverage amount to 2026 (the bases stay in
// 2010, 2011 and 2016, after Decembers without an increase).
TEST(present_day_rules, bases_and_quarter_of_coverage_amounts_follow_from_the_history) {
    piaparms p;
    ASSERT_TRUE(historical_amounts_of_year(shipped_table(), 2026, p));
    p.wage_base.fill_years(1998, last_handled_year, 0.0);
    p.wage_base_old_law.fill_years(1998, last_handled_year, 0.0);
    p.comp_year = 1997;
    project_base_series(p, p.wage_base, base_automatic, 1998);
    project_base_series(p, p.wage_base_old_law, base_old_law, 1998);
    p.comp_year = 2026;
    clear_projected_qc_amounts(p);
    project_qc_amounts(p);
    for (const published_later_year& y : published_later) {
        if (y.base == 0.0) continue;
        EXPECT_EQ(p.wage_base[y.year], y.base) << y.year;
        EXPECT_EQ(p.wage_base_old_law[y.year], y.old_law_base) << y.year;
        EXPECT_EQ(p.qc_amount[y.year], y.qc_amount) << y.year;
    }
    EXPECT_EQ(p.qc_amount[1997], 670.0f);
}

TEST(present_day_rules, titles_file_reads_back_through_the_loader) {
    const fs::path dir = testing::scratch_folder("titles_back", false);
    std::istringstream in;
    std::ostringstream out;
    console con(in, out);
    ASSERT_EQ(save_titles(con, present_day_titles(), 2026, dir.string() + "/"), 0);
    EXPECT_EQ(file_text(dir / "titles126.dat"),
              "Intermediate growth of 1997 (for computation year 1997 only)\n"
              "Faster growth of 1997 (for computation year 1997 only)\n"
              "Fastest growth of 1997 (for computation year 1997 only)\n"
              "No growth from 1995 (for computation year 1997 only)\n");
    // A folder that does not exist: the write is reported, not shown as done.
    EXPECT_EQ(save_titles(con, present_day_titles(), 2026, (dir / "missing/").string()), 76);
    EXPECT_NE(out.str().find("   Unable to open "), std::string::npos);
    fs::remove_all(dir);
}

TEST(present_day_rules, table_with_a_gap_or_a_garbled_figure_is_refused) {
    const std::string head = "# year increase awi base hi old-law\n1937 - 1137.96 3000 - 3000\n";
    const struct {
        const char* name;
        std::string text;
    } bad[] = {
        {"gap in a series", head + "1938 - 1053.24 3000 - 3000\n1940 - 1195.00 3000 - 3000\n"},
        {"year twice", head + "1937 - 1137.96 3000 - 3000\n"},
        {"not a number", head + "1938 - nan 3000 - 3000\n"},
        {"beyond its field", head + "1938 - 1000000.00 3000 - 3000\n"},
        {"missing figure", head + "1938 - 1053.24 3000 -\n"},
        {"year outside the series", "1936 - 1137.96 3000 - 3000\n"},
        {"increase before 1951", head + "1938 2.0 1053.24 3000 - 3000\n"},
    };
    for (const auto& b : bad) {
        std::istringstream in(b.text);
        published_series table;
        std::string problem;
        EXPECT_FALSE(read_published_series(in, table, problem)) << b.name;
        EXPECT_NE(problem.find("line "), std::string::npos) << b.name;
    }
    // A table too short for a year: no file of it.
    std::istringstream in(head);
    published_series table;
    std::string problem;
    ASSERT_TRUE(read_published_series(in, table, problem)) << problem;
    EXPECT_EQ(last_comp_year_of(table), 0);
    piaparms p;
    EXPECT_FALSE(historical_amounts_of_year(table, 1998, p));
}

}  // namespace
}  // namespace calcorin
