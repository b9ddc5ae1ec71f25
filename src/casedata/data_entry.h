#pragma once
#include "casedata/workerdata.h"
#include "frontend/console.h"
#include "reference/piaparms.h"

namespace calcorin {

// New-case entry, form by form. Returns 0 or a message number.
int enter_new_case(console& con, workerdata& worker, piaparms& parms);

}  // namespace calcorin
