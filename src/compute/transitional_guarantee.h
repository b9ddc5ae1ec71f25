#pragma once
// The transitional guarantee (method 4, "Transitional Guarantee (1977
// Act)"): for workers first eligible from 1979 who reach the old-law
// eligibility age within the guarantee period, the December 1978 PIA of
// the pre-1977 table for the earnings before eligibility, increased from
// eligibility like the wage-indexed PIA.
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// Method 4.
void transitional_guarantee_pia(console& con, const workerdata& worker, const piaparms& parms,
                                const lawchange& law, piadata& results);

}  // namespace calcorin
