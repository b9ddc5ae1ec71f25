#pragma once
// The computation of one case into the results record.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// The reference data of a calculation come in two parts. The published part
// (the history loaded from the reference files, with the series and bases
// typed for the session's case) is only read. The per-case part is a
// reference record of its own, built for each case from the published part:
// the catch-up increases the case gives, and the projections under the
// case's assumption sets. The computation reads the per-case part by the
// same field names, so many cases can share one published record, each on
// its own thread with its own case, per-case record and results.
//
// Builds `case_parms` from `published` for the case, derives the facts of
// the case and prepares its earnings. `published` is never written.
int precompute(progress_sink& progress, workerdata& worker, const piaparms& published, const lawchange& law,
               piadata& results, piaparms& case_parms);
// The same, building the per-case part in `parms` itself (the console
// program's single record).
int precompute(progress_sink& progress, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results);
// Every method the case allows; the highest PIA wins. Returns 0 or a message
// number. `parms` is the per-case part precompute built.
int compute(progress_sink& progress, workerdata& worker, const piaparms& parms, const lawchange& law,
            piadata& results);

}  // namespace calcorin
