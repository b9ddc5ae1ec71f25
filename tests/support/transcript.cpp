/*
 * Runs the built program as a separate process and turns what it leaves behind into text that
 * tests can compare. A run starts from a folder filled with the reference files; the keystrokes go
 * in through a file, and the shell sends screen output and errors to files beside it. The screen
 * text is then read back whole, and both it and the files left by the run go through the same
 * line-by-line comparison. An empty result means agreement throughout.
 */
#include "support/transcript.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace calcorin::testing {

// Binary mode keeps every byte as written. A file that cannot be opened gives empty text, the same
// as an empty file.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

fs::path seeded_folder(const std::string& name) {
    std::string safe = name;
    std::replace(safe.begin(), safe.end(), '/', '_');
    // The process id keeps test processes running at the same time apart; a slash in the name
    // would otherwise make a nested folder.
    const fs::path folder = fs::temp_directory_path() /
                            ("calcorin-" + std::to_string(::getpid()) + "-" + safe);
    // Leftovers of an earlier run under the same name must go first, since copy_file fails on a
    // file that already exists.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(CALCORIN_DATA_DIR))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
    return folder;
}

program_run run_program_in(const fs::path& folder, const std::string& keys, program_clock clock) {
    write_file(folder / "keys.in", keys);
    const std::string program =
        clock == program_clock::fixed ? CALCORIN_FIXED_CLOCK_PROGRAM : CALCORIN_PROGRAM;
    const std::string command = "cd '" + folder.string() + "' && timeout 60 '" + program +
                                "' < keys.in > screen.out 2> errors.out";
    const int raw = std::system(command.c_str());
    program_run run;
    run.folder = folder;
    // The raw value is a wait status, not an exit code. When time runs out, `timeout` itself exits
    // with 124, so that shows up as a normal status.
    if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    run.output = read_file(folder / "screen.out");
    return run;
}

namespace {

std::string visible(const std::string& line) {
    std::string out;
    for (char c : line) {
        // Without the cast, bytes from 128 up would be negative where char is signed and be taken
        // for control characters.
        if (static_cast<unsigned char>(c) < 32) {
            out += '^';
            // Bell is 7, and 7 + 64 = 71 is 'G', so it shows as ^G.
            out += static_cast<char>(c + 64);
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    // getline drops the line end, so "a" and "a\n" would split alike; the mark keeps them
    // different.
    if (!text.empty() && text.back() != '\n') lines.back() += "<no line end>";
    return lines;
}

}  // namespace

std::string describe_difference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "";
    const auto want = split_lines(expected);
    const auto got = split_lines(actual);
    std::ostringstream out;
    size_t shown = 0;
    const size_t n = std::max(want.size(), got.size());
    // Lines are paired by position, so one inserted line makes those after it differ too; the
    // limit of 8 keeps the account short.
    for (size_t i = 0; i < n && shown < 8; ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w && g && *w == *g) continue;
        out << "line " << (i + 1) << ":\n  expected: " << (w ? "[" + visible(*w) + "]" : "(none)")
            << "\n  actual:   " << (g ? "[" + visible(*g) + "]" : "(none)") << "\n";
        ++shown;
    }
    out << "(" << want.size() << " lines expected, " << got.size() << " written)\n";
    return out.str();
}

std::string compare_left_files(const fs::path& expected_dir, const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(expected_dir))
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    std::ostringstream out;
    for (const fs::path& name : names) {
        const fs::path left = folder / name;
        // Checked before reading, because a missing file would otherwise pass for an empty one.
        // Extra files in the folder are not reported.
        if (!fs::is_regular_file(left)) {
            out << name.string() << ": not left in the working folder\n";
            continue;
        }
        const std::string difference = describe_difference(read_file(expected_dir / name), read_file(left));
        if (!difference.empty()) out << name.string() << " differs:\n" << difference;
    }
    return out.str();
}

std::vector<transcript_case> all_transcript_cases() {
    std::vector<transcript_case> cases;
    for (const auto& sub : fs::directory_iterator(CALCORIN_TESTS_DIR)) {
        const fs::path dir = sub.path() / "transcripts";
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".keys")
                cases.push_back({sub.path().filename().string() + "_" + entry.path().stem().string(),
                                 entry.path()});
    }
    // Directory order is unspecified; sorting keeps the order of cases the same from run to run.
    std::sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return cases;
}

}  // namespace calcorin::testing
