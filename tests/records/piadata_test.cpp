// The per-year values of a method: clearing sets every year written since
// the last clear and the total back to 0, whichever of them were written.
#include "records/piadata.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>

using namespace calcorin;

TEST(years_with_total, clearing_leaves_a_fresh_series) {
    const years_with_total<float> fresh{};
    years_with_total<float> s;

    // Only the total written: it is cleared although no year was reached.
    s[0] = 5.0f;
    s.clear();
    EXPECT_EQ(s[0], 0.0f);
    EXPECT_EQ(s, fresh);

    // Years at both ends of the series and the total.
    s[1937] = 1.0f;
    s[2075] = 2.0f;
    s[1990] = 3.0f;
    s[0] = 6.0f;
    s.clear();
    for (const int y : {0, 1937, 1990, 2075}) EXPECT_EQ(s[y], 0.0f) << y;
    EXPECT_EQ(s, fresh);

    // A clear of a cleared series, then a year written after it: the next
    // clear still reaches that year.
    s.clear();
    s[1951] = 4.0f;
    s.clear();
    EXPECT_EQ(s[1951], 0.0f);
    EXPECT_EQ(s, fresh);
}

// A run of years written through years(from, to) is cleared like years
// written one by one; its ends are checked like any year.
TEST(years_with_total, a_run_of_years_is_written_and_cleared_like_single_years) {
    const years_with_total<int> fresh{};
    years_with_total<int> s;
    const std::span<int> run = s.years(1990, 1993);
    ASSERT_EQ(run.size(), 4u);
    for (int& flag : run) flag = 1;
    for (int y = 1990; y <= 1993; ++y) EXPECT_EQ(s[y], 1) << y;
    EXPECT_EQ(s[1989], 0);
    EXPECT_EQ(s[1994], 0);
    // A run at the ends of the series, read back through the view that only reads.
    s.years(2075, 2075)[0] = 7;
    s.years(1937, 1938)[1] = 8;
    const years_with_total<int>& view = s;
    EXPECT_EQ(view.years(2074, 2075)[1], 7);
    EXPECT_EQ(view.years(1937, 1938)[1], 8);
    s.clear();
    EXPECT_EQ(s, fresh);

    EXPECT_TRUE(s.years(1995, 1994).empty());
    EXPECT_THROW(s.years(1936, 1940), std::out_of_range);
    EXPECT_THROW(s.years(2070, 2076), std::out_of_range);
    // The total is no year of a run.
    EXPECT_THROW(s.years(0, 1940), std::out_of_range);
}
