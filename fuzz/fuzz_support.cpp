/*
 * Gives the fuzz targets their files, reference data, calculation and failure report. Two things
 * last for the whole process, each made on first use: the scratch folder, and the 1997 reference
 * record, which callers copy before they calculate on it. A loader is run by writing its file into
 * the scratch folder first and then making that the working folder. Console output goes to a
 * string, so a failed load can be reported with the messages it gave.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "casedata/validation.h"
#include "compute/driver.h"
#include "console/console.h"
#include "lawchange/law_change_file.h"
#include "output/screen_summary.h"
#include "reference/reference_files.h"

namespace calcorin::fuzzing {

namespace {

// Held by a static in scratch_folder, so the destructor runs at normal exit but not after an
// abort.
struct owned_folder {
    std::string path;
    owned_folder() {
        // mkdtemp replaces the six X's in the string itself, so afterwards pattern holds the real
        // folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "calcorin-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("calcorin fuzz: cannot make a scratch folder");
            std::abort();
        }
        path = pattern + "/";
    }
    ~owned_folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

piaparms load_reference_1997() {
    std::istringstream no_keys;
    std::ostringstream screen;
    console con{no_keys, screen};
    piaparms p;
    // Set before the loads, because the historical amounts and the titles are files of a
    // computation year.
    p.comp_year = 1997;
    const fixed_text<80> dir(data_folder() + "/");
    if (load_reference_amounts(con, p, dir) != 0 || load_titles(con, p, dir) != 0) {
        std::fprintf(stderr, "calcorin fuzz: the shipped reference files do not load:\n%s", screen.str().c_str());
        std::abort();
    }
    return p;
}

}  // namespace

const std::string& scratch_folder() {
    static const owned_folder folder;
    return folder.path;
}

void put_scratch_file(const std::string& name, std::string_view text) {
    std::ofstream out(scratch_folder() + name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        std::fprintf(stderr, "calcorin fuzz: cannot write %s in the scratch folder\n", name.c_str());
        std::abort();
    }
}

in_scratch_folder::in_scratch_folder() : previous_(std::filesystem::current_path().string()) {
    std::filesystem::current_path(scratch_folder());
}

in_scratch_folder::~in_scratch_folder() {
    // The error_code form keeps the destructor from throwing when the previous folder can no
    // longer be entered.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

const piaparms& reference_1997() {
    static const piaparms reference = load_reference_1997();
    return reference;
}

std::string data_folder() { return CALCORIN_DATA_DIR; }

int calculate_case(workerdata& worker, piaparms& parms, const lawchange& law, piadata& results,
                   std::string& summary) {
    null_progress_sink quiet;
    // The steps share one results record and must run in this order; the first nonzero status
    // returns at once and leaves summary untouched. Worker and parms are the caller's own records,
    // so a second call starts from whatever the first left in them.
    if (const int status = validate_case(worker, parms, law, results); status != 0) return status;
    if (const int status = precompute(quiet, worker, parms, law, results); status != 0) return status;
    if (const int status = compute(quiet, worker, parms, law, results); status != 0) return status;
    std::istringstream no_keys;
    std::ostringstream screen;
    console con{no_keys, screen};
    if (is_statement_case(worker))
        show_statement_summary(con, worker, parms, law, results);
    else
        show_summary(con, worker, parms, law, results);
    summary = screen.str();
    return 0;
}

void property_failed(const char* property, std::string_view expected, std::string_view found) {
    std::fprintf(stderr, "\n*** Property does not hold: %s\n--- expected:\n%.*s\n--- found:\n%.*s\n", property,
                 static_cast<int>(expected.size()), expected.data(), static_cast<int>(found.size()), found.data());
    // abort runs no destructors of statics, so the folder has to be removed here.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_folder(), ignored);
    std::abort();
}

void check_law_change_round_trip(const lawchange& law) {
    const std::string written = law_change_text(law);
    put_scratch_file(law_change_file_name, written);
    std::istringstream no_keys;
    std::ostringstream screen;
    console con{no_keys, screen};
    lawchange reloaded;
    const in_scratch_folder here;
    if (load_law_changes(con, reloaded, fixed_text<80>()) != 0)
        property_failed("a written law-change file loads", written, screen.str());
    // Two written texts are compared, so a fuzz input that merely spells the same law differently
    // does not fail here.
    const std::string again = law_change_text(reloaded);
    if (again != written) property_failed("a law-change file written, loaded and written again is the same file",
                                          written, again);
}

}  // namespace calcorin::fuzzing
