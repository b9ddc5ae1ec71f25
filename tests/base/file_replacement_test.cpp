// The one file replacement every writer uses.
#include "base/file_replacement.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "reference/scratch_folder.h"
#include "support/file_faults.h"

namespace fs = std::filesystem;

namespace calcorin {
namespace {

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string text_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts the direct children only, a link or a subfolder as one each, so a temporary left behind
// shows up as one entry too many.
long entries(const fs::path& dir) { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); }

TEST(file_replacement, writes_a_new_file_and_replaces_an_old_one) {
    const fs::path dir = testing::scratch_folder("replace", false);
    const std::string path = (dir / "a.dat").string();
    EXPECT_EQ(replace_file(path, "one\n"), 0);
    EXPECT_EQ(text_of(path), "one\n");
    EXPECT_EQ(replace_file(path, "two\n"), 0);
    EXPECT_EQ(text_of(path), "two\n");
    EXPECT_EQ(entries(dir), 1);
}

TEST(file_replacement, each_write_gets_its_own_temporary_beside_the_file) {
    const fs::path dir = testing::scratch_folder("unique", false);
    const std::string path = (dir / "a.dat").string();
    std::string first, second;
    ASSERT_EQ(begin_file_replacement(path, first), 0);
    ASSERT_EQ(begin_file_replacement(path, second), 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), dir);
    EXPECT_EQ(fs::path(second).parent_path(), dir);
    // Two temporaries exist at this point. Abandoning one and finishing the other must leave a
    // single entry, the file itself.
    abandon_file_replacement(first);
    EXPECT_EQ(finish_file_replacement(second, path), 0);
    EXPECT_EQ(entries(dir), 1);
    EXPECT_TRUE(fs::exists(path));
}

TEST(file_replacement, never_follows_or_touches_a_file_or_link_of_a_fixed_name) {
    const fs::path dir = testing::scratch_folder("nofollow", false);
    const std::string path = (dir / "a.dat").string();
    std::ofstream(dir / "target.txt") << "target\n";
    // A writer that opened this name for its temporary would write through the link and change
    // target.txt.
    fs::create_symlink(dir / "target.txt", dir / "a.dat.tmp");
    std::ofstream(dir / "a.dat.XXXXXX") << "kept\n";
    EXPECT_EQ(replace_file(path, "new\n"), 0);
    EXPECT_EQ(text_of(path), "new\n");
    EXPECT_EQ(text_of(dir / "target.txt"), "target\n");
    EXPECT_TRUE(fs::is_symlink(dir / "a.dat.tmp"));
    EXPECT_EQ(text_of(dir / "a.dat.XXXXXX"), "kept\n");
    // The four are target.txt, the link, a.dat.XXXXXX and the new a.dat, so no temporary remains.
    EXPECT_EQ(entries(dir), 4);
}

TEST(file_replacement, a_failed_write_keeps_the_old_file_and_leaves_no_temporary) {
    const fs::path dir = testing::scratch_folder("fails", false);
    const std::string path = (dir / "a.dat").string();
    ASSERT_EQ(replace_file(path, "old\n"), 0);
    {
        // The fault is confined to this block: the old file is written before it, and the checks
        // after it run once the object is gone.
        const testing::failing_file_writes full_disk;
        EXPECT_EQ(replace_file(path, "new\n"), EFBIG);
        EXPECT_FALSE(write_file_replacing(path, "new\n"));
    }
    EXPECT_EQ(text_of(path), "old\n");
    EXPECT_EQ(entries(dir), 1);
}

TEST(file_replacement, a_missing_folder_is_the_platforms_reason) {
    const fs::path dir = testing::scratch_folder("missing", false);
    EXPECT_EQ(replace_file((dir / "no" / "a.dat").string(), "x\n"), ENOENT);
    // Zero entries also shows that the missing folder "no" was not created along the way.
    EXPECT_EQ(entries(dir), 0);
}

TEST(file_replacement, a_folder_in_the_way_is_refused_and_kept) {
    const fs::path dir = testing::scratch_folder("folder", false);
    // The inner folder makes a.dat a folder that is not empty, and its survival shows that the
    // contents were kept too.
    fs::create_directories(dir / "a.dat" / "inside");
    EXPECT_NE(replace_file((dir / "a.dat").string(), "x\n"), 0);
    EXPECT_TRUE(fs::is_directory(dir / "a.dat" / "inside"));
    EXPECT_EQ(entries(dir), 1);
}

TEST(file_replacement, a_read_only_file_is_refused_as_opening_it_would_be) {
    const fs::path dir = testing::scratch_folder("readonly", false);
    const std::string path = (dir / "a.dat").string();
    ASSERT_EQ(replace_file(path, "old\n"), 0);
    // Renaming over a file needs write permission on its folder, not on the file. With the folder
    // open to everyone, the refusal expected below has to come from the file's own mode.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string why;
    // Permission bits do not stop a privileged user, so the write runs without privileges and its
    // error code comes back as text. Where no result comes back, the test is skipped with the
    // reason.
    const auto status = testing::run_unprivileged([&] { return std::to_string(replace_file(path, "new\n")); }, why);
    if (!status) GTEST_SKIP() << why;
    EXPECT_EQ(*status, std::to_string(EACCES));
    EXPECT_EQ(text_of(path), "old\n");
    EXPECT_EQ(entries(dir), 1);
}

}  // namespace
}  // namespace calcorin
