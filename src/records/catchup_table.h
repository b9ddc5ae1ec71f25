#pragma once
// The table of catch-up benefit increases, as the reference record holds it
// for a calculation and a case with typed benefit increases gives it.
#include <cstring>

#include "base/checked_table.h"

namespace calcorin {

// catchup(k, j): catch-up increase for the year of eligibility comp_year-1+k
// (k = 1..10), paid in December of comp_year+1+j (j = 1..8).
using catchup_table = checked_table<double, 1, 10, 1, 8>;

// Sets every catch-up increase of the table to +0.0. Most tables hold zeros
// already: the table is written only when its bytes are not those of an
// empty table (a -0.0 is written over too).
inline void clear_catchup_table(catchup_table& table) {
    static constexpr catchup_table empty{};
    static_assert(sizeof(catchup_table) == sizeof(empty.values), "the table holds its amounts alone");
    if (std::memcmp(&table, &empty, sizeof empty) != 0) table.fill(0.0);
}

}  // namespace calcorin
