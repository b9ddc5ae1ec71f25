// One reference loader on a file of the fuzz input, built once for each
// loader (CALCORIN_FUZZ_LOADER names it). The historical amounts and the
// titles are files of a computation year: the input's first byte chooses the
// year (1979 plus the byte, modulo the years the files can hold), the rest is
// the file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "console/console.h"
#include "fuzz_support.h"
#include "reference/reference_files.h"

using namespace calcorin;
using namespace calcorin::fuzzing;

namespace {

enum class loader { historical_amounts, comp_year, configuration, field_office, titles };

constexpr loader chosen = loader::CALCORIN_FUZZ_LOADER;

[[maybe_unused]] int comp_year_of(std::uint8_t byte) { return earliest_comp_year + byte % (latest_comp_year - earliest_comp_year + 1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream no_keys;
    std::ostringstream screen;
    console con{no_keys, screen};
    const fixed_text<80> dir;  // the working folder: the scratch folder, below
    std::string_view file = input_text(data, size);
    piaparms p;
    p.comp_year = 1997;
    if constexpr (chosen == loader::historical_amounts || chosen == loader::titles) {
        if (file.empty()) return 0;
        p.comp_year = comp_year_of(data[0]);
        file.remove_prefix(1);
    }
    const in_scratch_folder here;
    switch (chosen) {
        case loader::historical_amounts:
            put_scratch_file(historical_amounts_file_name(p.comp_year), file);
            (void)load_reference_amounts(con, p, dir);
            break;
        case loader::comp_year:
            put_scratch_file(comp_year_file_name, file);
            (void)load_comp_year(con, p, dir);
            break;
        case loader::configuration: {
            // The configuration is read from the working folder.
            put_scratch_file(configuration_file_name, file);
            fixed_text<80> case_dir, config_path_2;
            (void)load_configuration(con, p, case_dir, config_path_2);
            break;
        }
        case loader::field_office:
            put_scratch_file(field_office_file_name, file);
            (void)load_field_office(con, p, dir);
            break;
        case loader::titles:
            put_scratch_file(titles_file_name(p.comp_year), file);
            (void)load_titles(con, p, dir);
            break;
    }
    return 0;
}
