// Dated tables of legal amounts: one lookup, each row holding from its first
// year until the next.
#include "base/dated_table.h"

#include <gtest/gtest.h>

namespace calcorin {
namespace {

constexpr dated_table<int, 3> sample{{{1970, 1}, {1980, 2}, {1990, 3}}};
static_assert(ascending(sample));
static_assert(!ascending(dated_table<int, 2>{{{1980, 1}, {1980, 2}}}));

TEST(dated_table, each_row_holds_from_its_first_year_until_the_next) {
    const struct {
        int year;
        int value;
    } rows[] = {{1960, 1}, {1970, 1}, {1979, 1}, {1980, 2}, {1989, 2}, {1990, 3}, {2075, 3}};
    for (const auto& r : rows) EXPECT_EQ(value_in_year(sample, r.year), r.value) << r.year;
}

TEST(dated_table, an_overlay_is_one_more_row) {
    constexpr dated_table<int, 4> overlaid{{{1970, 1}, {1980, 2}, {1985, 7}, {1990, 3}}};
    EXPECT_EQ(value_in_year(overlaid, 1984), 2);
    EXPECT_EQ(value_in_year(overlaid, 1985), 7);
    EXPECT_EQ(value_in_year(overlaid, 1990), 3);
}

}  // namespace
}  // namespace calcorin
