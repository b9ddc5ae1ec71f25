#pragma once
// Entry point of the PIA under a change in law (method 8, built in
// law_change_pia.cpp): the driver calls it where its conditions hold.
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
