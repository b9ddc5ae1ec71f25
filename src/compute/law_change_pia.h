#pragma once
// Method 8, the PIA under a change in law, and the factors of the notch
// blends that it shares with the Old-Start second pass.
#include "records/lawchange.h"
#include "records/piadata.h"
#include "records/workerdata.h"

namespace calcorin {

// Change 19: the Quarn factor for eligibility year `elig_year`, the last of
// its five years (1983) for any later year.
float quarn_factor_for(const lawchange& law, int elig_year);

// Change 26: the column of notch_age_table for the old-law eligibility year
// (1 for 1979 or earlier .. 10 for 1988 or later).
int notch_age_row(const piadata& results);
// Change 26: the years from old-law eligibility to entitlement, at most 3.
int notch_entitlement_years(const workerdata& worker, const piadata& results);

}  // namespace calcorin
