#pragma once
// A fresh folder for one test, named after it, optionally holding a copy of
// the shipped reference files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace calcorin::testing
