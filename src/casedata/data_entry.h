#pragma once
#include "records/workerdata.h"
#include "records/piadata.h"
#include "console/console.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// New-case entry, form by form, overwriting the current case in place. The
// ages and eligibility years that the group checks need, and the prepared
// earnings, are left in `results`. Returns 0, or the message number of a
// failed preparation of an assumption series (the fields entered so far stay
// in the case). The series and bases the case types itself are kept in
// `worker`; `parms`, the published reference data, is only read.
int enter_new_case(console& con, workerdata& worker, const piaparms& parms, const lawchange& law, piadata& results);

}  // namespace calcorin
