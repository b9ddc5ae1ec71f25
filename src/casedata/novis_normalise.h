#pragma once
// The normal form of a personal earnings and benefit statement (NOVIS) case:
// the earnings run from the first year through the year after the
// computation year, are all given year by year, and are projected forward
// at 0 percent; the statement has no death, no disability and no backward
// projection of its own.
#include "records/workerdata.h"

namespace calcorin {

void novis_normalise(workerdata& worker, int comp_year);

}  // namespace calcorin
