#pragma once
#include "base/fixed_text.h"
#include "console/console.h"
#include "records/lawchange.h"

namespace calcorin {

// The law-change dialogue of the Data setup menu: which changes from present
// law the following computations apply, with their years and amounts. "N" at
// the opening clears every change for the run and leaves the law-change file
// as it is; an entry answered "Y" ends by rewriting the file at `ref_dir`.
// Returns 0, or the message of a file that could not be written (the record
// then holds the changes entered, the file the previous ones).
int enter_law_changes(console& con, lawchange& law, const fixed_text<80>& ref_dir);

}  // namespace calcorin
