// The per-year values of a method: clearing sets every year written since
// the last clear and the total back to 0, whichever of them were written.
#include "records/piadata.h"

#include <gtest/gtest.h>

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
