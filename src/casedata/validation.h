#pragma once
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// Checks the case before a calculation, normalises a few fields and derives
// the ages and eligibility years. Returns 0 or the message number of the
// first failing check.
int validate_case(workerdata& worker, piaparms& parms, const lawchange& law, piadata& results);

}  // namespace calcorin
