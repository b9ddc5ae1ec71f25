/*
 * Words the failures of index checks and throws them, so control never returns to the access that
 * failed.
 */
#include "base/year_series.h"

#include <stdexcept>
#include <string>

#include "base/checked_table.h"

namespace calcorin {

void year_outside_series(int year, int first, int last) {
    // For 2080 in a series of 1937 to 2075: "year 2080 outside 1937..2075".
    throw std::out_of_range("year " + std::to_string(year) + " outside " + std::to_string(first) + ".." +
                            std::to_string(last));
}

void index_outside_table(int row, int col) {
    throw std::out_of_range("index (" + std::to_string(row) + ", " + std::to_string(col) +
                            ") outside table");
}

}  // namespace calcorin
