#pragma once
#include "frontend/session.h"

namespace calcorin {

// Loads the reference files in their fixed order: configuration, computation
// year, law changes, field office, historical amounts, assumption titles.
// A loader that fails has shown its message; the run then ends through
// exit_program before the main menu is ever shown.
void load_reference_files(session& s);

}  // namespace calcorin
