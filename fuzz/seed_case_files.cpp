// Writes the sample cases as case files into the folder named on the command
// line: the generated part of the case target's seed corpus.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fuzz_support.h"
#include "sample_cases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    for (const calcorin::fuzzing::sample_case& c : calcorin::fuzzing::sample_cases()) {
        std::ofstream(folder / (std::string("generated_") + c.name + ".case"), std::ios::binary)
            << calcorin::fuzzing::sample_case_file(c.worker, calcorin::fuzzing::reference_1997());
    }
    return 0;
}
