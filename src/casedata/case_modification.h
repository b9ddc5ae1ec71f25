#pragma once
#include "records/workerdata.h"
#include "console/console.h"
#include "records/piaparms.h"

namespace calcorin {

// Review and change of the current case, screen by screen. Returns 0 or a
// message number.
int modify_case(console& con, workerdata& worker, piaparms& parms);

}  // namespace calcorin
