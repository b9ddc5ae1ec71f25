#pragma once
// What a printed page reads: the case, the reference amounts, the law changes
// in force, the computed results and the run stamp of the printout. Pages
// only read; they change nothing.
#include "casedata/fixed_text.h"
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

struct report_context {
    const workerdata& worker;
    const piaparms& parms;
    const lawchange& law;
    const piadata& results;
    const fixed_text<28>& run_stamp;
};

}  // namespace calcorin
