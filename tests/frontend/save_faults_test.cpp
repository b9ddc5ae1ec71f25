// Saves of every kind of file the program writes, onto a folder that does
// not exist, a folder standing where the file should be, a read-only mount
// and a full file system: each save fails and says so, the previous file is
// intact and no temporary file is left beside it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/case_file.h"
#include "console/console.h"
#include "lawchange/law_change_file.h"
#include "reference/reference_files.h"
#include "reference/titles_file.h"
#include "support/small_file_system.h"

namespace fs = std::filesystem;

namespace calcorin {
namespace {

// The records a save writes from: the shipped 1997 reference files and law
// changes, and an old-age case.
struct records {
    piaparms parms;
    lawchange law;
    workerdata worker;
    records() {
        std::istringstream no_keys;
        std::ostringstream screen;
        console con{no_keys, screen};
        const fixed_text<80> data(std::string(CALCORIN_DATA_DIR) + "/");
        parms.comp_year = 1997;
        EXPECT_EQ(load_reference_amounts(con, parms, data), 0) << screen.str();
        EXPECT_EQ(load_law_changes(con, law, data), 0) << screen.str();
        worker.sex = 1;
        worker.benefit_type = 1;
        worker.birth_date = {2, 2, 1933};
        worker.entitle_date = {2, 1995};
        worker.first_year = worker.first_year_before_proj = 1955;
        worker.last_year = worker.last_year_before_proj = 1994;
        for (int y = 1955; y <= 1994; ++y) worker.earn_type[y] = 1;
        worker.bi_assumption = worker.awi_assumption = 1;
        worker.wage_base_code = 1;
    }
};

// One kind of save: the file it writes into a folder, and how the program
// says that it failed.
struct save_kind {
    const char* name;
    const char* file;
    int status;         // the message number of a failed save; 0: a case file's file status, never 0
    const char* shown;  // the start of the line that reports the failure
    std::function<int(console&, records&, const std::string& dir)> save;
};

// The configuration is written into the working folder: the save runs in
// `dir`. A folder that does not exist is a working folder removed from under
// the program.
int in_working_folder(const std::string& dir, const std::function<int()>& save) {
    const fs::path before = fs::current_path();
    const bool missing = !fs::exists(dir);
    if (missing) fs::create_directories(dir);
    fs::current_path(dir);
    if (missing) fs::remove(dir);
    const int status = save();
    fs::current_path(before);
    return status;
}

const std::vector<save_kind> save_kinds = {
    {"case file", "smith", 0, "   *** File error",
     [](console& con, records& r, const std::string& dir) {
         fixed_text<40> name;
         case_write_unit unit;
         const int status = open_case_for_write(con, fixed_text<80>(dir), name, unit);
         return status != 0 ? status : write_case(con, unit, r.worker, r.parms);
     }},
    {"configuration", configuration_file_name, msg_cannot_save_configuration, "   Could not open ",
     [](console& con, records& r, const std::string& dir) {
         return in_working_folder(dir, [&] { return save_configuration(con, r.parms, fixed_text<80>()); });
     }},
    {"field office", field_office_file_name, msg_cannot_save_field_office, "   Could not open ",
     [](console& con, records& r, const std::string& dir) {
         return save_field_office(con, r.parms, fixed_text<80>(dir));
     }},
    {"historical amounts", "awbi98.dat", msg_cannot_save_historical_amounts, "   Unable to open ",
     [](console& con, records& r, const std::string& dir) {
         const int status = save_reference_amounts(con, r.parms, fixed_text<80>(dir));
         // A failed update stays in the computation year it was in.
         if (r.parms.comp_year != 1997) return -1;
         return status;
     }},
    {"titles", "titles97.dat", msg_cannot_open_titles, "   Unable to open ",
     [](console& con, records& r, const std::string& dir) {
         std::array<title_text, 4> titles;
         std::copy_n(r.parms.awi_titles.begin(), 4, titles.begin());
         return save_titles(con, titles, 1997, fixed_text<80>(dir));
     }},
    {"law changes", law_change_file_name, msg_cannot_save_law_changes, "   Could not open ",
     [](console& con, records& r, const std::string& dir) {
         return save_law_changes(con, r.law, fixed_text<80>(dir));
     }},
};

const std::string previous_contents = "the previous file\n";

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The save of `kind` into `dir`, and what it left: whether it failed as the
// program reports such a failure, whether the previous file (when there is
// one) is intact, and the names in the folder afterwards.
std::string attempt(const save_kind& kind, const fs::path& dir, bool has_previous) {
    records r;
    std::istringstream keys(std::string(kind.file) + "\n");
    std::ostringstream screen;
    console con{keys, screen};
    const int status = kind.save(con, r, dir.string() + "/");
    std::string report;
    const bool expected_status = kind.status == 0 ? status > 0 : status == kind.status;
    report += expected_status ? "failed" : "status " + std::to_string(status);
    report += screen.str().find(kind.shown) != std::string::npos ? ", shown" : ", not shown: " + screen.str();
    if (has_previous)
        report += file_text(dir / kind.file) == previous_contents ? ", previous kept" : ", previous changed";
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator e(dir, ec), end; !ec && e != end; e.increment(ec)) names.push_back(e->path().filename());
    std::sort(names.begin(), names.end());
    report += "; in the folder:";
    for (const std::string& n : names) report += " " + n;
    return report;
}

// A fresh folder of a short name: the reference-file prefix holds at most
// 80 characters.
fs::path fresh_folder() {
    std::string pattern = (fs::temp_directory_path() / "calcorin_save_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder for the test";
    return pattern;
}

class save_faults : public ::testing::TestWithParam<save_kind> {};

TEST_P(save_faults, onto_a_folder_that_does_not_exist) {
    const save_kind& kind = GetParam();
    const fs::path base = fresh_folder();
    EXPECT_EQ(attempt(kind, base / "gone", false), "failed, shown; in the folder:");
    EXPECT_TRUE(fs::is_empty(base));
    fs::remove_all(base);
}

TEST_P(save_faults, onto_a_folder_standing_where_the_file_should_be) {
    const save_kind& kind = GetParam();
    const fs::path dir = fresh_folder();
    fs::create_directories(dir / kind.file / "inside");
    EXPECT_EQ(attempt(kind, dir, false), std::string("failed, shown; in the folder: ") + kind.file);
    EXPECT_TRUE(fs::is_directory(dir / kind.file / "inside"));
    fs::remove_all(dir);
}

TEST_P(save_faults, onto_a_read_only_mount) {
    const save_kind& kind = GetParam();
    std::string why;
    const auto report = testing::on_small_file_system(
        1 << 20,
        [&](const testing::small_file_system& fs) -> std::string {
            std::ofstream(fs.dir / kind.file) << previous_contents;
            if (!fs.make_read_only()) return "<cannot make the file system read-only>";
            return attempt(kind, fs.dir, true);
        },
        why);
    if (!report) GTEST_SKIP() << why;
    EXPECT_EQ(*report, std::string("failed, shown, previous kept; in the folder: ") + kind.file);
}

TEST_P(save_faults, onto_a_full_file_system) {
    const save_kind& kind = GetParam();
    std::string why;
    const auto report = testing::on_small_file_system(
        64 << 10,
        [&](const testing::small_file_system& fs) -> std::string {
            std::ofstream(fs.dir / kind.file) << previous_contents;
            if (!fs.fill("filler")) return "<cannot fill the file system>";
            return attempt(kind, fs.dir, true);
        },
        why);
    if (!report) GTEST_SKIP() << why;
    std::vector<std::string> names = {kind.file, "filler"};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(*report, "failed, shown, previous kept; in the folder: " + names[0] + " " + names[1]);
}

INSTANTIATE_TEST_SUITE_P(every_kind_of_file, save_faults, ::testing::ValuesIn(save_kinds),
                         [](const ::testing::TestParamInfo<save_kind>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace calcorin
