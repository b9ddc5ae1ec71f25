// The law-change loader on a file of the fuzz input; a file that loads is
// written, loaded and written again to the same file, and two fixed cases
// (an old-age case at the contribution and benefit base and a disability
// case) are calculated under it twice, with the same summary both times.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "console/console.h"
#include "fuzz_support.h"
#include "lawchange/law_change_file.h"
#include "sample_cases.h"

using namespace calcorin;
using namespace calcorin::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    put_scratch_file(law_change_file_name, input_text(data, size));
    std::istringstream no_keys;
    std::ostringstream screen;
    console con{no_keys, screen};
    lawchange law;
    {
        const in_scratch_folder here;
        if (load_law_changes(con, law, fixed_text<80>()) != 0) return 0;
    }
    check_law_change_round_trip(law);
    for (const sample_case& c : sample_cases()) {
        if (std::strcmp(c.name, "maximum_earner_62") != 0 && std::strcmp(c.name, "disability") != 0) continue;
        workerdata worker = c.worker;
        piaparms parms = reference_1997();
        piadata results;
        std::string first, second;
        const int status = calculate_case(worker, parms, law, results, first);
        if (status != 0) continue;
        // The summary is compared, not the whole results record: rates far
        // outside any proposal (a declining-percent constant of 2011
        // percent raised to the 2001st power) fill parts of the record with
        // the same not-a-number every time, which compares unequal to itself.
        if (calculate_case(worker, parms, law, results, second) != 0 || second != first)
            property_failed("a case calculated again under a law change gives the same results", first, second);
    }
    return 0;
}
