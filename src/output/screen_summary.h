#pragma once
// The results shown on the screen after a calculation.
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

void show_summary(console& con, const workerdata& worker, const piaparms& parms, const lawchange& law,
                  const piadata& results);
void show_statement_summary(console& con, const workerdata& worker, const piaparms& parms,
                            const lawchange& law, const piadata& results);

}  // namespace calcorin
