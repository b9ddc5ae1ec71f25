// The amounts compiled into the reference record.
#include <gtest/gtest.h>

#include "records/piaparms.h"

namespace calcorin {
namespace {

// A default-constructed record already holds these amounts without loading a file. The rows
// straddle each edge: 1950 is still 0, 1951 starts at 100, and 1998 is 0 again because later years
// are left to project_qc_amounts.
TEST(piaparms, built_in_quarter_of_coverage_amounts) {
    const piaparms p;
    const std::pair<int, float> rows[] = {
        {1937, 0.0f},   {1950, 0.0f},   {1951, 100.0f}, {1977, 100.0f}, {1978, 250.0f},
        {1983, 370.0f}, {1990, 520.0f}, {1996, 640.0f}, {1997, 670.0f}, {1998, 0.0f},
    };
    for (const auto& [year, amount] : rows) EXPECT_EQ(p.qc_amount[year], amount) << year;
}

TEST(piaparms, employee_rates_hold_from_their_year_to_the_next_row) {
    const piaparms p;
    struct row {
        int year;
        float oasi, di, oasdi, hi;
    };
    // Pairs such as 1949 and 1950 sit on both sides of a change, so a lookup that is off by one
    // year fails. The combined rate cannot be had by adding its parts: in 1984 they give 4.926316
    // + 0.475284 = 5.4016, yet 5.7 is expected.
    const row rows[] = {
        {1937, 1.0f, 0.0f, 1.0f, 0.0f},          {1949, 1.0f, 0.0f, 1.0f, 0.0f},
        {1950, 1.5f, 0.0f, 1.5f, 0.0f},          {1965, 3.375f, 0.25f, 3.625f, 0.0f},
        {1966, 3.5f, 0.35f, 3.85f, 0.35f},       {1984, 4.926316f, 0.475284f, 5.7f, 1.3f},
        {1987, 5.2f, 0.5f, 5.7f, 1.45f},         {1999, 5.35f, 0.85f, 6.2f, 1.45f},
        {2000, 5.3f, 0.9f, 6.2f, 1.45f},         {2075, 5.3f, 0.9f, 6.2f, 1.45f},
    };
    for (const row& r : rows) {
        EXPECT_EQ(p.employee_rate(r.year, rate_oasi), r.oasi) << r.year;
        EXPECT_EQ(p.employee_rate(r.year, rate_di), r.di) << r.year;
        EXPECT_EQ(p.employee_rate(r.year, rate_oasdi), r.oasdi) << r.year;
        EXPECT_EQ(p.employee_rate(r.year, rate_hi), r.hi) << r.year;
    }
}

// The meaning of an awi_assump value depends on its year, so 41000.00 for 2006 is a wage level but
// 5.0 for 2007 is a percentage. Years before a table starts, and set 5, yield 0.
TEST(assumption_tables, levels_until_2006_then_percentages) {
    EXPECT_EQ(awi_assump(1, 1995), 0.0);
    EXPECT_EQ(awi_assump(1, 1996), 25681.63);
    EXPECT_EQ(awi_assump(3, 2006), 41000.00);
    EXPECT_EQ(awi_assump(2, 2007), 5.0);
    EXPECT_EQ(awi_assump(3, 2075), 5.5);
    EXPECT_EQ(awi_assump(4, 2001), 24705.66);
    EXPECT_EQ(awi_assump(5, 2000), 0.0);
    // Benefit increases are percentages throughout and start one year later than the wage levels,
    // in 1997.
    EXPECT_EQ(bi_assump(1, 1996), 0.0f);
    EXPECT_EQ(bi_assump(1, 1997), 2.9f);
    EXPECT_EQ(bi_assump(3, 1998), 5.8f);
    EXPECT_EQ(bi_assump(2, 2002), 3.9f);
    EXPECT_EQ(bi_assump(2, 2003), 4.0f);
    EXPECT_EQ(bi_assump(4, 2050), 0.0f);
    EXPECT_EQ(catchup_assump(1, 10, 8), 0.0);
}

TEST(assumption_titles, sets_5_to_7_are_built_in) {
    const piaparms p;
    // The xxxx is literal here; once load_titles has run, a year stands in its place.
    EXPECT_EQ(awi_title_of(p, 5).trimmed(), "No increase beyond xxxx average wage");
    EXPECT_EQ(bi_title_of(p, 6).trimmed(), "NOVIS calculation (no future benefit increases)");
    EXPECT_EQ(awi_title_of(p, 7).trimmed(), "Other assumptions (input from keyboard)");
    EXPECT_TRUE(awi_title_of(p, 0).blank());
    EXPECT_TRUE(bi_title_of(p, 8).blank());
}

}  // namespace
}  // namespace calcorin
