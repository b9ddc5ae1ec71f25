#pragma once
// The series a case types itself and its ad hoc bases, put into the
// reference record of the case's own calculation.
#include "records/piaparms.h"
#include "records/workerdata.h"

namespace calcorin {

// Puts into `parms` what the case gives, for the years it gives it: the
// benefit increases (set 7) from the computation year and the catch-up
// increases (all 0 unless the case gives them), the average-wage increases
// (set 7) from the year before the computation year, and the ad hoc bases
// (wage base code 2) from the year after it, each through the benefit year.
// Every other year and series of `parms` is left as it is.
void put_case_series(const workerdata& worker, piaparms& parms);

}  // namespace calcorin
