#pragma once
// The computation of one case into the results record.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "console/console.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Completes the reference series for the case and prepares its earnings.
int precompute(console& con, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results);
// Every method the case allows; the highest PIA wins. Returns 0 or a message number.
int compute(console& con, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results);

}  // namespace calcorin
