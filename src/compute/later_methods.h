#pragma once
// Entry points of the methods that compete with the wage-indexed PIA but are
// not built in this version: Old-Start, New-Start (the PIA tables of the
// pre-1977 law), the transitional guarantee, the re-indexed widow guarantee
// and the PIA under a change in law. The driver calls each where its
// conditions hold; each leaves its method's results at 0 and meth_flag 0,
// which the reports show as "Not applicable".
#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// The five amounts of the Old-Start method that a second pass under a notch
// change may restore.
struct old_start_saved {
    double pia = 0.0;
    double pia_elig = 0.0;
    double pia_prewep = 0.0;
    double mfb = 0.0;
    double mfb_elig = 0.0;
};

// Method 1, "Old-Start Calculation", with its own work area `saved`.
void old_start_pia(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                   const lawchange& law, piadata& results, old_start_saved& saved);
// Method 2, "New-Start Calculation (pre-1977 Act)".
void new_start_pia(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                   const lawchange& law, piadata& results);
// Method 4, "Transitional Guarantee (1977 Act)".
void transitional_guarantee_pia(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                                const lawchange& law, piadata& results);
// Method 6, "Re-indexed Widow (1983 Act)".
void reindexed_widow_pia(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                         const lawchange& law, piadata& results);
// Method 8, "Change in law", with the transitional-guarantee period in years.
void law_change_pia(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                    const lawchange& law, piadata& results, int guarantee_period);

}  // namespace calcorin
