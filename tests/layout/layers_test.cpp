// The layers of the program run one way: a source file includes headers of
// its own folder and of the layers below it, never of a layer above it, and
// folders side by side in one layer do not include each other.
//   base < records < console < rules < reference = lawchange
//        < casedata = compute < output < frontend
// The computation never sees a console, only a progress sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>  // getpid

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int>& layer_of_folder() {
    static const std::map<std::string, int> layers{
        {"base", 0},      {"records", 1},   {"console", 2}, {"rules", 3},    {"reference", 4},
        {"lawchange", 4}, {"casedata", 5},  {"compute", 5}, {"output", 6},   {"frontend", 7},
    };
    return layers;
}

// Folders that a folder may not include although they lie below it.
bool forbidden_below(const std::string& folder, const std::string& included) {
    return folder == "compute" && included == "console";
}

// The folder part of a quoted include ("compute/driver.h" gives "compute"),
// or nothing for an include without a folder.
std::string included_folder(const std::string& line) {
    const auto first = line.find('"');
    if (first == std::string::npos) return {};
    const auto slash = line.find('/', first + 1);
    const auto last = line.find('"', first + 1);
    if (slash == std::string::npos || last == std::string::npos || slash > last) return {};
    return line.substr(first + 1, slash - first - 1);
}

// Every include of a source tree that breaks the layer order, as
// "file:line: includes header (layer of file, layer of header)".
std::vector<std::string> layer_violations(const fs::path& src) {
    std::vector<std::string> found;
    const auto& layers = layer_of_folder();
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const auto rel = fs::relative(entry.path(), src);
        const std::string folder = rel.begin()->string();
        const std::string name = rel.generic_string();
        const auto own = layers.find(folder);
        if (own == layers.end() || rel.begin() == std::prev(rel.end())) {
            found.push_back(name + ": folder is not in the layer order");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) continue;
            const std::string included = included_folder(line);
            if (included.empty() || included == folder) continue;
            const auto other = layers.find(included);
            const std::string where = name + ":" + std::to_string(number) + ": " + line.substr(hash);
            if (other == layers.end())
                found.push_back(where + " (folder \"" + included + "\" is not in the layer order)");
            else if (other->second > own->second)
                found.push_back(where + " (layer " + folder + " includes the higher layer " + included + ")");
            else if (other->second == own->second)
                found.push_back(where + " (" + folder + " and " + included + " stand side by side)");
            else if (forbidden_below(folder, included))
                found.push_back(where + " (" + folder + " may not include " + included + ")");
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += "  " + l + "\n";
    return all;
}

TEST(Layers, NoSourceFileIncludesAHigherLayer) {
    const fs::path src = fs::path(CALCORIN_TESTS_DIR) / ".." / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    const auto found = layer_violations(src);
    EXPECT_TRUE(found.empty()) << "includes against the layer order:\n" << joined(found);
}

// The check itself, on a small tree: it must see each kind of wrong include.
TEST(Layers, CheckFindsUpwardSidewaysAndConsoleIncludes) {
    const fs::path root = fs::temp_directory_path() / ("calcorin_layers_" + std::to_string(getpid()));
    fs::remove_all(root);
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    };
    write("base/a.h", "#pragma once\n#include <string>\n#include \"base/b.h\"\n");
    write("records/r.h", "#include \"base/a.h\"\n");
    write("base/b.h", "#include \"records/r.h\"\n");
    write("compute/c.cpp", "#include \"casedata/d.h\"\n#include \"console/console.h\"\n");
    write("casedata/d.h", "#include \"rules/x.h\"\n");
    const auto found = layer_violations(root);
    fs::remove_all(root);
    const std::vector<std::string> expected{
        "base/b.h:1: #include \"records/r.h\" (layer base includes the higher layer records)",
        "compute/c.cpp:1: #include \"casedata/d.h\" (compute and casedata stand side by side)",
        "compute/c.cpp:2: #include \"console/console.h\" (compute may not include console)",
    };
    EXPECT_EQ(found, expected) << joined(found);
}

}  // namespace
