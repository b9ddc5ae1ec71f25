#pragma once
// The computation of one case into the results record.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Completes the reference series for the case and prepares its earnings.
int precompute(progress_sink& progress, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results);
// Every method the case allows; the highest PIA wins. Returns 0 or a message number.
int compute(progress_sink& progress, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results);

}  // namespace calcorin
