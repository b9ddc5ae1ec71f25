#pragma once
// Entry points of the methods that compete with the wage-indexed PIA but are
// not built in this version: Old-Start, New-Start (the PIA tables of the
// pre-1977 law), the transitional guarantee, the re-indexed widow guarantee
// and the PIA under a change in law. The driver calls each where its
// conditions hold; each leaves its method's results at 0 and meth_flag 0,
// which the reports show as "Not applicable".
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// Method 8, "Change in law", with the transitional-guarantee period in years.
void law_change_pia(console& con, const workerdata& worker, const piaparms& parms,
                    const lawchange& law, piadata& results, int guarantee_period);

}  // namespace calcorin
