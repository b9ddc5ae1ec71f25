#pragma once
// Runs the real program on a keystroke file in a fresh working folder seeded
// with the shipped reference files, and compares its whole screen output
// with an expected file.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace calcorin::testing {

struct program_run {
    int status = -1;     // exit status; -1 when it did not end normally
    std::string output;  // everything written to standard output
    std::filesystem::path folder;  // the working folder, left for inspection
};

// A fresh folder holding a copy of every shipped reference file.
std::filesystem::path seeded_folder(const std::string& name);

// Which build of the program a run uses: the program itself, or the same
// program with its clock stopped at March 14, 1997, 9:05, for runs whose
// printed output files carry the run stamp.
enum class program_clock { system, fixed };

// Runs the program in `folder` with `keys` as its standard input.
program_run run_program_in(const std::filesystem::path& folder, const std::string& keys,
                           program_clock clock = program_clock::system);

// Compares every file of `expected_dir` with the file of the same name in
// `folder`, byte for byte. Returns a readable account of each file missing
// or different, or "" when all agree.
std::string compare_left_files(const std::filesystem::path& expected_dir, const std::filesystem::path& folder);

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& text);

// A readable account of the first lines where two screen outputs differ
// (control characters shown as ^G and the like), or "" when they agree.
std::string describe_difference(const std::string& expected, const std::string& actual);

// A transcript case: NAME.keys (keystrokes), NAME.expected (screen output),
// optionally NAME.status (exit status, 0 when absent), NAME.files/ (files laid
// over the seeded folder), NAME.remove (names of files to delete from it),
// NAME.folders (names of folders to make in it) and NAME.outfiles/ (files
// the run must leave in the folder, compared byte for byte; such a case runs
// with the fixed clock).
struct transcript_case {
    std::string name;
    std::filesystem::path keys;
};

// Every transcript case under tests/<subsystem>/transcripts/.
std::vector<transcript_case> all_transcript_cases();

}  // namespace calcorin::testing

namespace calcorin::testing {
inline void PrintTo(const transcript_case& c, std::ostream* os) { *os << c.name; }
}  // namespace calcorin::testing
