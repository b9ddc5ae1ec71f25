// The console program fed keystrokes from the fuzz input: start-up, then the
// main menu until the input ends (or the analyst exits). Each input runs in a
// fresh folder seeded with the shipped data files and removed after it. The
// program writes only names typed at the keyboard, relative to its working
// folder; an input that holds a slash could name a file outside that folder
// and is skipped before it runs, so nothing is ever written elsewhere.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "frontend/main_menu.h"
#include "frontend/session.h"
#include "fuzz_support.h"

using namespace calcorin;
using namespace calcorin::fuzzing;
namespace fs = std::filesystem;

namespace {

using seed_files = std::vector<std::pair<std::string, std::string>>;

// The shipped data files, read once.
seed_files read_data_folder() {
    seed_files files;
    for (const fs::directory_entry& e : fs::directory_iterator(data_folder())) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files.emplace_back(e.path().filename().string(),
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return files;
}

const seed_files& data_files() {
    static const seed_files files = read_data_folder();
    return files;
}

// A fresh folder holding the data files; the working folder while it lives.
class session_folder {
public:
    session_folder() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "calcorin-keys-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("calcorin fuzz: cannot make a session folder");
            std::abort();
        }
        path_ = pattern;
        for (const auto& [name, text] : data_files()) std::ofstream(path_ / name, std::ios::binary) << text;
        fs::current_path(path_);
    }
    ~session_folder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(path_, ignored);
    }
    session_folder(const session_folder&) = delete;
    session_folder& operator=(const session_folder&) = delete;

private:
    fs::path previous_;
    fs::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view keys = input_text(data, size);
    if (keys.find('/') != std::string_view::npos) return 0;
    const session_folder folder;
    std::istringstream in{std::string(keys)};
    std::ostringstream screen;
    console con{in, screen};
    auto s = std::make_unique<session>(con);
    try {
        run_program(*s);
    } catch (const program_end&) {
        // exit_program, or the input ended while the program waited for a line.
    }
    return 0;
}
