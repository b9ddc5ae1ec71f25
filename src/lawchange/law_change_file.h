#pragma once
// The law-change file "lawchg.dat": the indicators of the thirty changes and
// the years and amounts of those in force, one value a line.
#include <string>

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

// Writes `law` to the file; 0, or 95 when the file cannot be written (the
// previous file then stays as it was).
int save_law_changes(console& con, const lawchange& law, const fixed_text<80>& ref_dir);

// The file's text for `law`.
std::string law_change_text(const lawchange& law);

}  // namespace calcorin
