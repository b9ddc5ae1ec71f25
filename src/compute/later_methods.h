#pragma once
// Entry point of the PIA under a change in law, not built in this version:
// the driver calls it where its conditions hold; it leaves its method's
// results at 0 and meth_flag 0, which the reports show as "Not applicable".
#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Method 8, "Change in law", with the transitional-guarantee period in years.
void law_change_pia(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                    const lawchange& law, piadata& results, int guarantee_period);

}  // namespace calcorin
