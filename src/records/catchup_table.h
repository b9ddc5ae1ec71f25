#pragma once
// The table of catch-up benefit increases, as the reference record holds it
// for a calculation and a case with typed benefit increases gives it.
#include "base/checked_table.h"

namespace calcorin {

// catchup(k, j): catch-up increase for the year of eligibility comp_year-1+k
// (k = 1..10), paid in December of comp_year+1+j (j = 1..8).
using catchup_table = checked_table<double, 1, 10, 1, 8>;

}  // namespace calcorin
