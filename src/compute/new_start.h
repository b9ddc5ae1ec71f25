#pragma once
// The New-Start method (method 2, "New-Start Calculation (pre-1977 Act)"):
// the PIA and family maximum that the law before the 1977 Act gives for the
// worker's average monthly earnings, from the benefit table in force at the
// date of benefit or the June 1974 table carried forward.
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// Method 2. The driver may run it more than once; each run overwrites the
// method's results.
void new_start_pia(console& con, const workerdata& worker, const piaparms& parms,
                   const lawchange& law, piadata& results);

}  // namespace calcorin
