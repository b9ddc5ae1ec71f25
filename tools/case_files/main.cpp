// Writes N ordinary case files made up from a fixed seed, through the
// program's own case-file writer, for timing runs and tests:
//
//   calcorin-case-files DATA FOLDER N [SEED]
//
// DATA is a folder of reference files (its computation year and historical
// amounts date the cases); the files are FOLDER/case000000 and on.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "casedata/case_file.h"
#include "console/console.h"
#include "generated_cases.h"
#include "reference/reference_files.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: calcorin-case-files DATA FOLDER N [SEED]\n";
        return 2;
    }
    const std::string data = std::string(argv[1]) + "/";
    const std::filesystem::path folder = argv[2];
    const long count = std::stol(argv[3]);
    const std::uint64_t seed = argc == 5 ? std::stoull(argv[4]) : 1997;
    if (data.size() > 80) {
        std::cerr << "the data folder's path is too long\n";
        return 2;
    }
    std::istringstream no_keys;
    std::ostringstream lines;
    calcorin::console con(no_keys, lines);
    auto parms = std::make_unique<calcorin::piaparms>();
    const calcorin::fixed_text<80> data_dir(data);
    if (calcorin::load_comp_year(con, *parms, data_dir) != 0 || calcorin::load_reference_amounts(con, *parms, data_dir) != 0) {
        std::cerr << lines.str();
        return 1;
    }
    std::filesystem::create_directories(folder);
    calcorin::generated::seeded_numbers numbers(seed);
    auto worker = std::make_unique<calcorin::workerdata>();
    std::string name = "case000000";
    for (long k = 0; k < count; ++k) {
        *worker = calcorin::generated::generated_case(*parms, numbers, static_cast<int>(k));
        std::ostringstream text;
        calcorin::write_case_lines(text, *worker, *parms);
        const std::string digits = std::to_string(k);
        name.replace(name.size() - 6, 6, std::string(6 - std::min<std::size_t>(6, digits.size()), '0') + digits);
        std::ofstream out(folder / name, std::ios::binary);
        out << text.str();
        if (!out) {
            std::cerr << "cannot write " << (folder / name).string() << '\n';
            return 1;
        }
    }
    return 0;
}
