#pragma once
// The re-indexed widow guarantee (method 6, "Re-indexed Widow (1983
// Act)"): for the widow or widower of a worker who died before attaining
// 62, the wage-indexed PIA with the worker's earnings indexed to a later
// year set by the survivor's own eligibility.
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// The indexing year of the method: the later of the widow(er)'s eligibility
// year and the worker's old-law eligibility year (the year of death), but
// not after the year the worker would have attained 62.
int widow_indexing_year(const piadata& results);

// Method 6. Needs the results of the wage-indexed method.
void reindexed_widow_pia(console& con, const workerdata& worker, const piaparms& parms,
                         const lawchange& law, piadata& results);

}  // namespace calcorin
