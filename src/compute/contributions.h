#pragma once
// The worker's yearly employee contributions for the detailed report: OASI,
// DI and OASDI on the earnings limited to the contribution and benefit base,
// HI on the earnings limited to the HI base, and their totals.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/piaparms.h"

namespace calcorin {

// tax_year, tax_hi_year, tax_oasdhi_year for first_year..last_year, the five
// tax_total and earn_total.
void compute_taxes(const workerdata& worker, const piaparms& parms, piadata& results);

}  // namespace calcorin
