// Drives the real program through its keyboard and compares every line it
// writes with the screens the analyst must see.
#include <gtest/gtest.h>

#include <fstream>

#include "support/transcript.h"

namespace fs = std::filesystem;
using namespace calcorin::testing;

namespace {

// Runs the program once per case in a folder of its own, types the case's key file into it and
// compares output and exit status with recorded ones. Files sharing the key file's stem shape that
// run: they add, remove or create things in the seeded folder beforehand, and may ask for the
// files left behind to be compared as well. The folder has to be complete before the program
// starts.
class transcript : public ::testing::TestWithParam<transcript_case> {};

TEST_P(transcript, screen_output_and_exit_status_match) {
    const transcript_case& c = GetParam();
    const fs::path base = c.keys.parent_path() / c.keys.stem();
    const fs::path folder = seeded_folder(c.name);

    const fs::path overlay = base.string() + ".files";
    if (fs::is_directory(overlay))
        for (const auto& entry : fs::directory_iterator(overlay))
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    // Removals follow the overlay, so a listed name is gone even if it was just copied in; an
    // absent name is no error.
    const fs::path removals = base.string() + ".remove";
    if (fs::exists(removals)) {
        std::ifstream names(removals);
        std::string name;
        while (names >> name) fs::remove(folder / name);
    }

    const fs::path folders = base.string() + ".folders";
    if (fs::exists(folders)) {
        std::ifstream names(folders);
        std::string name;
        while (names >> name) fs::create_directories(folder / name);
    }
    const fs::path left_files = base.string() + ".outfiles";
    const bool compares_files = fs::is_directory(left_files);

    // Without a status file the program must exit with 0.
    int expected_status = 0;
    const fs::path status_file = base.string() + ".status";
    if (fs::exists(status_file)) std::ifstream(status_file) >> expected_status;

    const program_run run = run_program_in(folder, read_file(c.keys),
                                           compares_files ? program_clock::fixed : program_clock::system);
    const std::string expected = read_file(base.string() + ".expected");
    const std::string difference = describe_difference(expected, run.output);
    EXPECT_TRUE(difference.empty()) << difference << "working folder: " << run.folder;
    EXPECT_EQ(run.status, expected_status);
    if (compares_files) {
        const std::string files_difference = compare_left_files(left_files, folder);
        EXPECT_TRUE(files_difference.empty()) << files_difference << "working folder: " << run.folder;
    }
    // A failed case keeps its folder, whose path the messages above give.
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(all, transcript, ::testing::ValuesIn(all_transcript_cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
