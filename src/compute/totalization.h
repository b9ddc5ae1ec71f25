#pragma once
// Totalization: a worker with coverage under an agreement with another
// country gets the share of the theoretical PIA that his quarters of
// coverage here bear to the quarters of his computation years.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/piaparms.h"

namespace calcorin {

// Reverses a dime rounding of year `rounding_year` when an amount is carried
// back over a benefit increase: from 1982 the amount is raised to the next
// dime; before, the cents beyond the last whole dime are taken off, or a dime
// is added less those cents when they are (nearly) none.
double inverse_round_dime(double amount, int rounding_year);

// The AIME that the PIA formula (bend points pia_bp, percentages pia_pct)
// maps to the PIA at eligibility `pia_at_elig`, truncated toward zero; one
// dollar more for eligibility after 1982.
int aime_for_pia(const piadata& results, double pia_at_elig, int elig_year);

// The totalization pro-rating of the PIA of method `method`, whose increases
// ran from eligibility year `elig_year`: the pro-rata PIA at the date of
// benefit, carried back to eligibility, and from 1979 the pro-rata AIME.
void prorate_totalization(int method, const piaparms& parms, piadata& results, int elig_year);

}  // namespace calcorin
