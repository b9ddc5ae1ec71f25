#pragma once
#include "frontend/session.h"

namespace calcorin {

// Loads the reference files in their fixed order: configuration, computation
// year, law changes, field office, historical amounts, assumption titles.
// Each loader shows its own messages on `con`. Returns 0, or the status of
// the first loader that failed (the later ones are not read).
int load_reference_data(console& con, piaparms& parms, lawchange& law, fixed_text<80>& case_dir,
                        fixed_text<80>& config_path_2, const fixed_text<80>& ref_dir);

// The same into the session's records. A loader that fails has shown its
// message; the run then ends through exit_program before the main menu is
// ever shown (an unreadable law-change file ends it at once).
void load_reference_files(session& s);

}  // namespace calcorin
