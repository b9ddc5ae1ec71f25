#pragma once
// A fresh folder for one test, named after it, optionally holding a copy of
// the shipped reference files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace calcorin::testing {

inline std::filesystem::path scratch_folder(const std::string& tag, bool seeded) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() /
                         ("calcorin_" + tag + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (seeded)
        for (const auto& e : fs::directory_iterator(CALCORIN_DATA_DIR)) fs::copy_file(e.path(), dir / e.path().filename());
    return dir;
}

// A test that runs in a scratch folder of its own as the current directory;
// the folder is removed when the test passed.
class in_own_scratch_folder : public ::testing::Test {
protected:
    explicit in_own_scratch_folder(std::string tag) : tag_(std::move(tag)) {}
    void SetUp() override {
        folder_ = scratch_folder(tag_, false);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        if (!HasFailure()) std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
    std::filesystem::path previous_;

private:
    std::string tag_;
};

}  // namespace calcorin::testing
