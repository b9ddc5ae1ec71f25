// Reference files: what the shipped files load, what the writers write and
// read back, and that a failed write is reported and leaves the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "console/console.h"
#include "reference/scratch_folder.h"
#include "reference/reference_files.h"
#include "base/fixed_format.h"
#include "base/text_files.h"
#include "support/file_faults.h"

namespace fs = std::filesystem;

namespace calcorin {
namespace {

// Reads the bytes unchanged, so that a comparison before and after a save shows any difference,
// line ends included. A file that can't be opened gives an empty string, the same as an empty
// file.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits at each newline and drops it. A last line without a newline still counts, and a newline
// at the very end adds no empty line, so the sizes tested below are true line counts.
std::vector<std::string> file_lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Gives each test its own copy of the shipped files, which it may overwrite or delete. The loaders
// and writers get the folder through prefix, and whatever they show on the console collects in
// out, where a test can search it.
class reference_files : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing::scratch_folder("ref", true);
        // An update from 1997 writes the file of 1998: the shipped one is taken
        // away so that what the tests find there is what the update wrote.
        std::filesystem::remove(dir / "awbi98.dat");
        // The slash belongs to the prefix. full_path, tested below, puts directory and name
        // together as they stand and adds no separator.
        prefix = dir.string() + "/";
    }
    void TearDown() override {
        // Some tests make dir the current directory. Stepping out first keeps the process from
        // being left in a folder that no longer exists, or from blocking its removal.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(dir);
    }

    // The order matters: load_comp_year sets comp_year from baseyear.dat, and that year names the
    // amounts file that load_reference_amounts opens. EXPECT is used because ASSERT can't appear
    // in a function that returns a value, so a failed load is recorded and the test goes on.
    piaparms loaded_1997() {
        piaparms p;
        EXPECT_EQ(load_comp_year(con, p, prefix), 0);
        EXPECT_EQ(load_reference_amounts(con, p, prefix), 0) << out.str();
        return p;
    }

    fs::path dir;
    fixed_text<80> prefix;
    std::istringstream in;
    std::ostringstream out;
    // Built from in and out, so it must stay declared after them: members are constructed in the
    // order of their declaration.
    console con{in, out};
};

TEST(year_file_name, two_digits_then_as_many_as_needed) {
    // The number in the name is the year less 1900, with no wrap at the century: 1997 gives 97,
    // 2000 gives 100 and 2075 gives 175.
    EXPECT_EQ(year_file_name("awbi", 1997), "awbi97.dat");
    EXPECT_EQ(year_file_name("titles", 1998), "titles98.dat");
    EXPECT_EQ(year_file_name("awbi", 1999), "awbi99.dat");
    EXPECT_EQ(year_file_name("awbi", 2000), "awbi100.dat");
    EXPECT_EQ(year_file_name("awbi", 2075), "awbi175.dat");
    // A blank directory adds nothing, and blanks after the file name are dropped. In the next case
    // the directory ends at its first blank, so the x behind it is lost.
    EXPECT_EQ(full_path("   ", "baseyear.dat  "), "baseyear.dat");
    EXPECT_EQ(full_path("cases/ x", "a.dat"), "cases/a.dat");
}

// The published figures of the shipped historical amounts, 1997.
struct published_year {
    int year;
    double awi;
    double base;
    double old_law_base;
};

// A wage of 0 in 1996 and 1997 means that there is no figure yet; the test compares wages through
// 1995 only. The two bases are equal through 1978 and part in 1979, at 22900 and 18900, so a
// mix-up of the two series shows only from that year.
constexpr published_year published[] = {
    {1937, 1137.96, 3000, 3000},   {1938, 1053.24, 3000, 3000},   {1939, 1142.36, 3000, 3000},
    {1940, 1195.00, 3000, 3000},   {1941, 1276.04, 3000, 3000},   {1942, 1454.28, 3000, 3000},
    {1943, 1713.52, 3000, 3000},   {1944, 1936.32, 3000, 3000},   {1945, 2021.40, 3000, 3000},
    {1946, 1891.76, 3000, 3000},   {1947, 2175.32, 3000, 3000},   {1948, 2361.64, 3000, 3000},
    {1949, 2483.20, 3000, 3000},   {1950, 2543.96, 3000, 3000},   {1951, 2799.16, 3600, 3600},
    {1952, 2973.32, 3600, 3600},   {1953, 3139.44, 3600, 3600},   {1954, 3155.64, 3600, 3600},
    {1955, 3301.44, 4200, 4200},   {1956, 3532.36, 4200, 4200},   {1957, 3641.72, 4200, 4200},
    {1958, 3673.80, 4200, 4200},   {1959, 3855.80, 4800, 4800},   {1960, 4007.12, 4800, 4800},
    {1961, 4086.76, 4800, 4800},   {1962, 4291.40, 4800, 4800},   {1963, 4396.64, 4800, 4800},
    {1964, 4576.32, 4800, 4800},   {1965, 4658.72, 4800, 4800},   {1966, 4938.36, 6600, 6600},
    {1967, 5213.44, 6600, 6600},   {1968, 5571.76, 7800, 7800},   {1969, 5893.76, 7800, 7800},
    {1970, 6186.24, 7800, 7800},   {1971, 6497.08, 7800, 7800},   {1972, 7133.80, 9000, 9000},
    {1973, 7580.16, 10800, 10800}, {1974, 8030.76, 13200, 13200}, {1975, 8630.92, 14100, 14100},
    {1976, 9226.48, 15300, 15300}, {1977, 9779.44, 16500, 16500}, {1978, 10556.03, 17700, 17700},
    {1979, 11479.46, 22900, 18900}, {1980, 12513.46, 25900, 20400}, {1981, 13773.10, 29700, 22200},
    {1982, 14531.34, 32400, 24300}, {1983, 15239.24, 35700, 26700}, {1984, 16135.07, 37800, 28200},
    {1985, 16822.51, 39600, 29700}, {1986, 17321.82, 42000, 31500}, {1987, 18426.51, 43800, 32700},
    {1988, 19334.04, 45000, 33600}, {1989, 20099.55, 48000, 35700}, {1990, 21027.98, 51300, 38100},
    {1991, 21811.60, 53400, 39600}, {1992, 22935.42, 55500, 41400}, {1993, 23132.67, 57600, 42900},
    {1994, 23753.53, 60600, 45000}, {1995, 24705.66, 61200, 45300}, {1996, 0, 62700, 46500},
    {1997, 0, 65400, 48600},
};

constexpr std::pair<int, float> published_increases[] = {
    {1975, 8.0f}, {1976, 6.4f}, {1977, 5.9f},  {1978, 6.5f}, {1979, 9.9f}, {1980, 14.3f},
    {1981, 11.2f}, {1982, 7.4f}, {1983, 3.5f}, {1984, 3.5f}, {1985, 3.1f}, {1986, 1.3f},
    {1987, 4.2f}, {1988, 4.0f}, {1989, 4.7f},  {1990, 5.4f}, {1991, 3.7f}, {1992, 3.0f},
    {1993, 2.6f}, {1994, 2.8f}, {1995, 2.6f},  {1996, 2.9f},
};

TEST_F(reference_files, shipped_historical_amounts_are_the_published_figures) {
    const piaparms p = loaded_1997();
    EXPECT_EQ(p.comp_year, 1997);
    for (const published_year& f : published) {
        if (f.year <= 1995) {
            EXPECT_EQ(p.awi[f.year], f.awi) << f.year;
        }
        EXPECT_EQ(p.wage_base[f.year], f.base) << f.year;
        EXPECT_EQ(p.wage_base_old_law[f.year], f.old_law_base) << f.year;
    }
    for (int y = 1951; y <= 1974; ++y) EXPECT_EQ(p.bi_pct[y], 0.0f) << y;
    for (const auto& [year, pct] : published_increases) EXPECT_EQ(p.bi_pct[year], pct) << year;
    // HI base: the wage base through 1990, then its own amounts; no limit from 1994.
    EXPECT_EQ(p.wage_base_hi[1990], 51300.0);
    EXPECT_EQ(p.wage_base_hi[1991], 125000.0);
    EXPECT_EQ(p.wage_base_hi[1992], 130200.0);
    EXPECT_EQ(p.wage_base_hi[1993], 135000.0);
    EXPECT_EQ(p.wage_base_hi[1994], 9999999.0);
    EXPECT_EQ(p.wage_base_hi[1997], 9999999.0);
    // 1998 lies beyond the computation year, so the unlimited amount must not be carried on into
    // it.
    EXPECT_EQ(p.wage_base_hi[1998], 0.0);
    // (1053.24 / 1137.96 - 1) x 100 = -7.4449014...; nearest float -7.44490147
    // (24705.66 / 23753.53 - 1) x 100 = 4.0083728...; nearest float 4.00837278
    EXPECT_EQ(p.awi_pct[1938], -7.44490147f);
    EXPECT_EQ(p.awi_pct[1995], 4.00837278f);
}

TEST_F(reference_files, titles_of_set_5_carry_the_years) {
    piaparms p = loaded_1997();
    ASSERT_EQ(load_titles(con, p, prefix), 0);
    // With computation year 1997, the last known average wage is that of 1995 and the next benefit
    // increase is that of 1997, hence two different years in the two titles of one set.
    EXPECT_EQ(awi_title_of(p, 5).trimmed(), "No increase beyond 1995 average wage");
    EXPECT_EQ(bi_title_of(p, 5).trimmed(), "No increase beginning with 1997 benefit increase");
    EXPECT_EQ(awi_title_of(p, 6).trimmed(), "NOVIS calculation (1-percent real wage increases)");
    EXPECT_EQ(bi_title_of(p, 7).trimmed(), "Other assumptions (input from keyboard)");
    EXPECT_EQ(awi_title_of(p, 1), bi_title_of(p, 1));
    EXPECT_FALSE(awi_title_of(p, 4).blank());
}

TEST_F(reference_files, a_titles_line_is_cut_at_65_and_a_short_file_refused) {
    piaparms p = loaded_1997();
    const std::string long_line(65, 'a');
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load_titles opens it. The first line has 68 characters, and the last three must
    // be dropped. Four lines are enough for a load; the three written further down are not.
    std::ofstream(dir / "titles97.dat") << long_line << "bcd\n2\n3\n4\n";
    ASSERT_EQ(load_titles(con, p, prefix), 0);
    EXPECT_EQ(awi_title_of(p, 1).str(), long_line);
    std::ofstream(dir / "titles97.dat") << "1\n2\n3\n";
    EXPECT_EQ(load_titles(con, p, prefix), 77);
}

TEST_F(reference_files, update_writes_next_years_file_that_loads) {
    piaparms p = loaded_1997();
    // The update needs one new value for each series, and each has its own year: the wage of 1996,
    // the bases of 1998 and the increase of 1997. They must be in place before the save, which
    // then raises comp_year itself.
    p.awi[1996] = 25913.90;
    p.wage_base[1998] = 68400.0;
    p.wage_base_old_law[1998] = 50700.0;
    p.bi_pct[1997] = 2.1f;
    ASSERT_EQ(save_reference_amounts(con, p, prefix), 0);
    EXPECT_EQ(p.comp_year, 1998);

    // Blocks for 1998: 47, 60, 62, 8 and 62 lines.
    const auto lines = file_lines(dir / "awbi98.dat");
    // Each block runs from its first year to its last: increases 1951-1997, wages 1937-1996, bases
    // 1937-1998, HI bases 1991-1998 and old-law bases 1937-1998. The blocks therefore start at
    // indexes 0, 47, 107, 169 and 177, and HI 1994 is at 169 + 3.
    ASSERT_EQ(lines.size(), 47u + 60u + 62u + 8u + 62u);
    EXPECT_EQ(lines[46], " 2.1");                  // bi_pct 1997, the last of block 1
    EXPECT_EQ(lines[47 + 59], " 25913.90");        // awi 1996, the last of block 2
    EXPECT_EQ(lines[107 + 61], " 68400.");         // wage base 1998
    // This amount takes eight characters where the other bases take seven, so it must be written
    // in full beyond their width.
    EXPECT_EQ(lines[169 + 3], "9999999.");         // HI 1994: no asterisks
    EXPECT_EQ(lines[169 + 7], "     0.");          // HI 1998, never asked
    EXPECT_EQ(lines[177 + 61], " 50700.");         // old-law base 1998

    // The year file is set to 1998 by hand so that the second load picks awbi98.dat. A fresh q
    // makes sure that the values compared come from the file and not from p.
    std::ofstream(dir / "baseyear.dat") << "1998\n";
    piaparms q;
    ASSERT_EQ(load_comp_year(con, q, prefix), 0);
    ASSERT_EQ(load_reference_amounts(con, q, prefix), 0) << out.str();
    EXPECT_EQ(q.awi[1996], 25913.90);
    EXPECT_EQ(q.wage_base[1998], 68400.0);
    EXPECT_EQ(q.wage_base_old_law[1998], 50700.0);
    EXPECT_EQ(q.bi_pct[1997], 2.1f);
    EXPECT_EQ(q.wage_base_hi[1996], 9999999.0);
}

TEST_F(reference_files, bad_values_are_read_errors) {
    struct broken {
        const char* file;
        const char* text;
        int status;
    };
    const broken cases[] = {
        {"baseyear.dat", "1978\n", 88},  // before the years the series hold
        {"baseyear.dat", "2075\n", 88},  // no following year to project
        {"baseyear.dat", "97.5\n", 88},
    };
    for (const broken& b : cases) {
        std::ofstream(dir / b.file) << b.text;
        piaparms p;
        EXPECT_EQ(load_comp_year(con, p, prefix), b.status) << b.text;
    }
    // An average wage of 0 would be divided by.
    auto lines = file_lines(dir / "awbi97.dat");
    // Indexes start at 0: the 46 increases fill 0 to 45, so index 46 is the wage of 1937 and 46 +
    // 10 that of 1947. It would be the divisor in the percentage change for 1948.
    lines[46 + 10] = "     0.00";
    std::ofstream bad(dir / "awbi97.dat");
    for (const auto& l : lines) bad << l << '\n';
    bad.close();
    piaparms p;
    // Set directly, because baseyear.dat still holds the refused text of the last case above.
    p.comp_year = 1997;
    EXPECT_EQ(load_reference_amounts(con, p, prefix), 72);
}

// The field widths of the historical amounts file bound its values: an
// increase of 2147483647 percent loaded as history turned every benefit of a
// later calculation into asterisks. Lines of the 1997 file: 1-46 increases
// (1951-1996), 47-105 average wages (1937-1995), 106-166 bases, 167-173 HI
// bases (1991-1997), 174-234 old-law bases.
TEST_F(reference_files, amounts_beyond_their_field_widths_are_read_errors) {
    struct overflowing {
        int line;
        const char* value;
        int status;
    };
    const overflowing cases[] = {
        {7, " 2147483647", 72},    // benefit increase of 1957
        {46, " 100.0", 72},        // just above 99.9 percent
        {46, " -10.0", 72},        // below -9.9 percent
        {46, " 99.9", 0},          // the widest the field holds
        {105, " 1000000.00", 72},  // average wage of 1995 above 999999.99
        {106, " 10000000.", 72},   // wage base of 1937 above 9999999
        {167, " -1.", 72},         // a negative HI base
        {173, " 9999999.", 0},     // an unlimited HI base as shipped
    };
    // Read once before the loop, which overwrites the file. Each case starts from this copy, so
    // its file has exactly one changed line and the status can only come from that line.
    const auto shipped = file_lines(dir / "awbi97.dat");
    for (const overflowing& c : cases) {
        auto lines = shipped;
        lines[static_cast<std::size_t>(c.line - 1)] = c.value;
        std::ofstream bad(dir / "awbi97.dat");
        for (const auto& l : lines) bad << l << '\n';
        bad.close();
        piaparms p;
        p.comp_year = 1997;
        EXPECT_EQ(load_reference_amounts(con, p, prefix), c.status) << "line " << c.line << ":" << c.value;
    }
}

TEST_F(reference_files, configuration_reads_back_with_a_blank_case_directory) {
    // save_configuration and load_configuration take no folder, so config.dat is found through the
    // current directory.
    fs::current_path(dir);
    piaparms p;
    fixed_text<80> case_dir("cases/"), second("second/path");
    p.printer_mode = 1;
    p.color_mode = 1;
    p.print_cmd = "lp -d office";
    p.print_tail = "> /dev/null";
    ASSERT_EQ(save_configuration(con, p, second), 0);
    const auto lines = file_lines(dir / "config.dat");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " 1");
    // The case directory is not passed to the save, and its line is written as 80 blanks, the full
    // width of the field.
    EXPECT_EQ(lines[2], std::string(80, ' '));
    EXPECT_EQ(lines[4].size(), 40u);

    piaparms q;
    // read_dir starts as x so that finding it blank afterwards proves that the load overwrote it.
    fixed_text<80> read_dir("x"), read_second;
    ASSERT_EQ(load_configuration(con, q, read_dir, read_second), 0);
    EXPECT_EQ(q.printer_mode, 1);
    EXPECT_EQ(q.color_mode, 1);
    EXPECT_TRUE(read_dir.blank());
    EXPECT_EQ(read_second, second);
    EXPECT_EQ(q.print_cmd, p.print_cmd);
    EXPECT_EQ(q.print_tail, p.print_tail);
}

TEST_F(reference_files, a_failed_write_is_reported_and_keeps_the_old_file) {
    fs::current_path(dir);
    piaparms p = loaded_1997();
    const std::string old_fo = file_text(dir / "fo.dat");
    const std::string old_config = file_text(dir / "config.dat");
    // The temporary file cannot be written: nothing is replaced.
    p.fo_address[0] = "changed";
    {
        // Writes fail only while this object lives. The inner braces end it before the files are
        // read back and before the missing folder is tried, so that the last failure has its own
        // cause.
        const testing::failing_file_writes full_disk;
        EXPECT_EQ(save_field_office(con, p, prefix), 92);
        EXPECT_EQ(save_configuration(con, p, fixed_text<80>()), 80);
    }
    EXPECT_EQ(file_text(dir / "fo.dat"), old_fo);
    EXPECT_EQ(file_text(dir / "config.dat"), old_config);
    EXPECT_NE(out.str().find("   Could not open "), std::string::npos);
    // No folder to write into: the year is not raised.
    EXPECT_EQ(save_reference_amounts(con, p, fixed_text<80>(prefix.trimmed() + "missing/")), 81);
    EXPECT_EQ(p.comp_year, 1997);
}

// A file of the temporary's old fixed name, or a link of that name, is
// neither followed, overwritten nor removed, and no temporary is left.
TEST_F(reference_files, a_file_or_link_named_like_a_temporary_is_left_alone) {
    fs::current_path(dir);
    piaparms p = loaded_1997();
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "not to be touched\n";
    std::ofstream(dir / "fo.dat.tmp") << "a file of the analyst\n";
    fs::create_symlink(outside, dir / "config.dat.tmp");
    // Counts the folder afresh at each call. The first count is taken after the decoys are made,
    // and both saves replace files that already exist, so an equal count at the end means that no
    // temporary was left.
    const auto entries = [&] { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); };
    const auto before = entries();
    p.fo_address[0] = "changed";
    EXPECT_EQ(save_field_office(con, p, prefix), 0);
    EXPECT_EQ(save_configuration(con, p, fixed_text<80>()), 0);
    EXPECT_EQ(file_text(dir / "fo.dat.tmp"), "a file of the analyst\n");
    // is_symlink looks at the link itself, so this fails if the link was replaced by a plain file.
    // The next check shows that nothing was written through it.
    EXPECT_TRUE(fs::is_symlink(dir / "config.dat.tmp"));
    EXPECT_EQ(file_text(outside), "not to be touched\n");
    EXPECT_EQ(file_lines(dir / "fo.dat")[0], fmt_text("changed", 40));
    EXPECT_EQ(entries(), before);
}

// A reference file the analyst may not write is not replaced: the save
// fails as opening it for writing would, with the writer's message.
TEST_F(reference_files, a_read_only_file_is_not_replaced) {
    fs::current_path(dir);
    piaparms p = loaded_1997();
    const std::string old_fo = file_text(dir / "fo.dat");
    const std::string old_config = file_text(dir / "config.dat");
    // The folder stays open to everyone: only the files' own modes refuse.
    fs::permissions(dir, fs::perms::all);
    // Replacing a file by renaming another over it needs write permission on the folder only,
    // which is granted here. The refusal must therefore come from a look at the mode of the file
    // itself.
    for (const char* name : {"fo.dat", "config.dat"})
        fs::permissions(dir / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // SetUp removed this file, so an empty one is made to stand in the way of the update. It must
    // exist before its mode can be set to read-only.
    std::ofstream(dir / "awbi98.dat") << "";
    fs::permissions(dir / "awbi98.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto files_before = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    std::string why;
    // Permission bits do not stop a privileged user, so the saves run without privileges.
    // Everything to be checked comes back as text: three statuses and the year on the first line,
    // then the console output. If that can't be arranged, the test is skipped with the reason.
    const auto shown = testing::run_unprivileged(
        [&] {
            p.fo_address[0] = "changed";
            std::string r = std::to_string(save_field_office(con, p, prefix)) + " ";
            r += std::to_string(save_configuration(con, p, fixed_text<80>())) + " ";
            r += std::to_string(save_reference_amounts(con, p, prefix)) + " ";
            r += std::to_string(p.comp_year) + "\n";
            return r + out.str();
        },
        why);
    if (!shown) GTEST_SKIP() << why;
    // The year is still 1997: a refused write must not raise comp_year, or memory would run ahead
    // of the files.
    EXPECT_EQ(shown->substr(0, shown->find('\n')), "92 80 81 1997");
    EXPECT_NE(shown->find("   Could not open "), std::string::npos) << *shown;
    EXPECT_EQ(file_text(dir / "fo.dat"), old_fo);
    EXPECT_EQ(file_text(dir / "config.dat"), old_config);
    EXPECT_EQ(file_text(dir / "awbi98.dat"), "");
    // An empty string is also what a missing file would give, so the unchanged count adds that
    // awbi98.dat was not removed and that no temporary remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), files_before);
}

// A loader whose file is missing shows its path and returns the status;
// ending the run is the caller's decision.
TEST_F(reference_files, a_missing_file_is_a_status_for_the_caller) {
    fs::current_path(dir);
    // Loaded while the files are still there: the year 1997 in p decides which amounts and titles
    // files the last two rows look for.
    piaparms p = loaded_1997();
    fixed_text<80> case_dir, second;
    struct row {
        const char* file;
        std::function<int()> load;
        const char* shown;
    };
    const row rows[] = {
        {"config.dat", [&] { return load_configuration(con, p, case_dir, second); }, "   Could not open "},
        {"baseyear.dat", [&] { return load_comp_year(con, p, prefix); }, "   Could not open "},
        {"fo.dat", [&] { return load_field_office(con, p, prefix); }, "   Could not open "},
        {"awbi97.dat", [&] { return load_reference_amounts(con, p, prefix); }, "   Unable to open "},
        {"titles97.dat", [&] { return load_titles(con, p, prefix); }, "   Unable to open "},
    };
    for (const auto& r : rows) {
        fs::remove(dir / r.file);
        // Cleared for each row, because the check below wants the message at the very start of the
        // output: rfind from position 0 can match only there.
        out.str("");
        EXPECT_EQ(r.load(), file_not_opened) << r.file;
        EXPECT_EQ(out.str().rfind(r.shown, 0), 0u) << r.file << ": " << out.str();
    }
}

}  // namespace
}  // namespace calcorin
