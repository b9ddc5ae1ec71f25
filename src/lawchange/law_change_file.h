#pragma once
// The law-change file "lawchg.dat": the indicators of the thirty changes and
// the years and amounts of those in force, one value a line.
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/message_numbers.h"
#include "base/text_files.h"
#include "console/console.h"
#include "records/lawchange.h"

namespace calcorin {

inline constexpr const char* law_change_file_name = "lawchg.dat";

// Returned by load_law_changes when the file could not be read: its message
// has been shown, and the run ends at once with this exit status.
inline constexpr int law_change_read_failed = -1;
inline constexpr int law_change_read_exit_status = 1;

// Reads the file at ref_dir into `law` and sets jind_total. 0,
// law_change_read_failed, or file_not_opened (text_files.h) when the file
// cannot be opened (its path has been shown; the caller ends the run).
int load_law_changes(console& con, lawchange& law, const fixed_text<80>& ref_dir);
// The same from a law-change file at `path`, named `shown_name` in the
// reading line.
int load_law_change_file(console& con, lawchange& law, const std::string& path, std::string_view shown_name);

// Writes `law` to the file; 0, or 95 when the file cannot be written (the
// previous file then stays as it was).
int save_law_changes(console& con, const lawchange& law, const fixed_text<80>& ref_dir);

// Whether an amount can stand on an amount line of the file and be read
// back: a finite value within single precision.
bool amount_fits_law_change_file(double value);

// An amount as its line in the file holds it: the single-precision value of
// its two decimals. Entry and loader both take amounts so, so the record of
// the run that entered the changes is the record the next start-up loads.
float in_file_decimals(double value);

// The file's text for `law`.
std::string law_change_text(const lawchange& law);

}  // namespace calcorin
