#pragma once
#include "records/workerdata.h"
#include "records/piadata.h"
#include "console/console.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Review and change of the current case, screen by screen, in the order of
// entry; the name, address and number of the worker are not reviewed. The
// ages and eligibility years the group checks need, and the prepared
// earnings, are left in `results`. Returns 0, or the message number of a
// failed preparation of an assumption series.
int modify_case(console& con, workerdata& worker, const piaparms& parms, const lawchange& law, piadata& results);

}  // namespace calcorin
