// The case-file reader followed by validation, precompute, compute and the
// screen summary, with the properties every case that calculates must keep:
//   (a) calculating it again gives the same results;
//   (b) saved and read back, it validates and calculates to the same results;
//   (c) the law-change file it was calculated under, written, loaded and
//       written again, is the same file.
// The input is a case file; after a line "@@lawchg" it may go on with a
// law-change file, loaded before the case is calculated.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "casedata/case_file.h"
#include "console/console.h"
#include "fuzz_support.h"
#include "lawchange/law_change_file.h"

using namespace calcorin;
using namespace calcorin::fuzzing;

namespace {

constexpr std::string_view law_change_marker = "\n@@lawchg\n";

// The figures of a statement case: its five estimates. The rules give the
// case the fifth estimate's entitlement, so the facts derived from its
// entitlement (the ages at entitlement) are those of the case as it was
// calculated, and only the estimates must stay the same from one
// calculation to the next.
bool same_estimates(const piadata& a, const piadata& b) {
    return a.stmt_pia == b.stmt_pia && a.stmt_mfb == b.stmt_mfb && a.stmt_ben == b.stmt_ben &&
           a.stmt_qc_required == b.stmt_qc_required && a.stmt_dib_required == b.stmt_dib_required &&
           a.stmt_dib_years == b.stmt_dib_years && a.stmt_age_planned == b.stmt_age_planned &&
           a.stmt_nra == b.stmt_nra;
}

std::string case_lines(const workerdata& worker, const piaparms& parms) {
    std::ostringstream out;
    write_case_lines(out, worker, parms);
    return out.str();
}

// The law changes of the input's second part, or none; false when that part
// does not load.
bool load_input_law(std::string_view text, lawchange& law) {
    put_scratch_file(law_change_file_name, text);
    std::istringstream no_keys;
    std::ostringstream screen;
    console con{no_keys, screen};
    const in_scratch_folder here;
    return load_law_changes(con, law, fixed_text<80>()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = input_text(data, size);
    const std::size_t marker = input.find(law_change_marker);
    lawchange law;
    if (marker != std::string_view::npos && !load_input_law(input.substr(marker + law_change_marker.size()), law))
        return 0;

    const piaparms& reference = reference_1997();
    workerdata worker;
    piaparms parms = reference;
    std::istringstream file{std::string(input.substr(0, marker))};
    if (read_case(file, worker, parms) != 0) return 0;
    piadata results;
    std::string first;
    if (calculate_case(worker, parms, law, results, first) != 0) return 0;
    const piadata first_results = results;

    // (a) The same case calculated again, as a second "4" in the same run.
    std::string second;
    if (const int status = calculate_case(worker, parms, law, results, second); status != 0)
        property_failed("a second calculation succeeds", first, "message " + std::to_string(status));
    if (second != first) property_failed("a second calculation shows the same summary", first, second);
    const bool same = is_statement_case(worker) ? same_estimates(results, first_results) : results == first_results;
    if (!same) property_failed("a second calculation gives the same results", first, second);
    const piadata second_results = results;

    // (b) Saved after the calculation and opened in a fresh session: the
    // case as the second calculation had it.
    const std::string saved = case_lines(worker, parms);
    workerdata reopened;
    piaparms reopened_parms = reference;
    std::istringstream saved_file(saved);
    if (const int status = read_case(saved_file, reopened, reopened_parms); status != 0)
        property_failed("a saved case opens", saved, "message " + std::to_string(status));
    piadata reopened_results;
    std::string third;
    if (const int status = calculate_case(reopened, reopened_parms, law, reopened_results, third); status != 0)
        property_failed("a saved case calculates", first, "message " + std::to_string(status) + "\n" + saved);
    if (third != first) property_failed("a saved case shows the same summary", first, third + "\n" + saved);
    if (!(reopened_results == second_results))
        property_failed("a saved case gives the same results", first, third + "\n" + saved);

    // (c) The law-change file of the calculation.
    check_law_change_round_trip(law);
    return 0;
}
