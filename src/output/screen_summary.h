#pragma once
// The results shown on the screen after a calculation.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "console/console.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// The results of an old-age, survivor or disability case: the insured-status
// and earnings warnings, the monthly earnings of the method that gave the
// PIA, the PIA, the reduction or increment, the benefit and the family maximum.
void show_summary(console& con, const workerdata& worker, const piaparms& parms, const lawchange& law,
                  const piadata& results);
// The estimates that the personal earnings and benefit statement prints, in
// whole dollars.
void show_statement_summary(console& con, const workerdata& worker, const piaparms& parms,
                            const lawchange& law, const piadata& results);

}  // namespace calcorin
