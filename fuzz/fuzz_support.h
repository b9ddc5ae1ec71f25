#pragma once
// What the fuzz targets share: a scratch folder for the files a loader reads,
// the calculation as the program runs it for menu choice 4, and the report of
// a property that does not hold (it aborts, so the fuzzer keeps the input).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/lawchange.h"
#include "records/piadata.h"
#include "records/piaparms.h"
#include "records/workerdata.h"

namespace calcorin::fuzzing {

// The fuzz input as text.
inline std::string_view input_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of the process's own under the system's temporary folder, made on
// the first call and removed when the process ends normally; its path ends
// in a slash, ready to be a reference-file prefix.
const std::string& scratch_folder();

// Writes `text` as the file `name` of the scratch folder.
void put_scratch_file(const std::string& name, std::string_view text);

// The scratch folder as the working folder while it lives, so that a loader
// reads its file with an empty prefix and its messages name the file alone:
// no temporary folder name, which differs from run to run, reaches the code
// under test, and a fixed seed gives the same run every time.
class in_scratch_folder {
public:
    in_scratch_folder();
    ~in_scratch_folder();
    in_scratch_folder(const in_scratch_folder&) = delete;
    in_scratch_folder& operator=(const in_scratch_folder&) = delete;

private:
    std::string previous_;
};

// The historical amounts and titles of computation year 1997 from the
// shipped data folder, loaded once.
const piaparms& reference_1997();

// The shipped data folder (the build's source tree).
std::string data_folder();

// Validation, precompute, compute and the screen summary, as menu choice 4
// runs them; the progress lines go nowhere. 0 and the summary in `summary`,
// or the message number that stopped the calculation.
int calculate_case(workerdata& worker, piaparms& parms, const lawchange& law, piadata& results,
                   std::string& summary);

// A property that does not hold: says which, with the two texts that
// differ, and aborts.
[[noreturn]] void property_failed(const char* property, std::string_view expected, std::string_view found);

// The law-change file of `law` written, loaded from the scratch folder and
// written again must be the same file (the load must succeed).
void check_law_change_round_trip(const lawchange& law);

}  // namespace calcorin::fuzzing
