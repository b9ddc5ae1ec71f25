#pragma once
#include "casedata/workerdata.h"
#include "frontend/console.h"
#include "reference/piaparms.h"

namespace calcorin {

// Review and change of the current case, screen by screen. Returns 0 or a
// message number.
int modify_case(console& con, workerdata& worker, piaparms& parms);

}  // namespace calcorin
