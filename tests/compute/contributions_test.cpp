/*
 * Checks employee contributions by year and in total, with expected amounts worked by hand from
 * percentage rates. Each test loads earnings into a fresh set of records, sets the span of years
 * on the worker, runs compute_taxes and reads the outcome from the results record. That record
 * carries both the limited earnings going in and the contributions coming out, so the earnings
 * must be in place before the call.
 */
#include "compute/contributions.h"

#include <gtest/gtest.h>

#include <memory>

using namespace calcorin;

namespace {

struct taxes_case {
    std::unique_ptr<workerdata> worker = std::make_unique<workerdata>();
    std::unique_ptr<piaparms> parms = std::make_unique<piaparms>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();

    // Limited OASDI earnings (column 3) and limited HI earnings (column 6) of a year.
    void year(int y, double oasdi_limited, double hi_limited, double entered) {
        results->earn[earn_col_total_limited][y] = oasdi_limited;
        results->earn[earn_col_hi_limited][y] = hi_limited;
        // Not limited: 1955 is taxed on 4200 but adds its full 5000 to earn_total.
        worker->earn_oasdi[y] = entered;
    }
};

}  // namespace

TEST(contributions, employee_rates_of_each_year_on_limited_earnings) {
    taxes_case c;
    c.worker->first_year = 1955;
    c.worker->last_year = 2001;
    c.year(1955, 4200.0, 4200.0, 5000.0);     // 2.0 OASI, no DI or HI yet
    c.year(1984, 30000.0, 30000.0, 30000.0);  // 4.926316 OASI, 0.475284 DI, 5.7 OASDI, 1.3 HI
    c.year(1990, 51300.0, 51300.0, 60000.0);  // 5.6, 0.6, 6.2, 1.45
    // The one year here whose two limited amounts differ, so only it would show HI being taken on
    // the OASDI column.
    c.year(2001, 80400.0, 90000.0, 90000.0);  // the 2000 rates hold on: 5.3, 0.9, 6.2, 1.45
    c.year(2002, 50000.0, 50000.0, 50000.0);  // after the last year: no contribution
    // 1940 lies before first_year, so its zero row below holds only if years outside the span are
    // cleared too.
    c.results->tax_year[tax_oasi][1940] = 9.0f;  // left from an earlier calculation
    compute_taxes(*c.worker, *c.parms, *c.results);

    struct row {
        int year;
        float oasi, di, oasdi, hi;
    };
    // OASDI is not the sum of its parts in every row: for 1984 they give 1477.8948 + 142.5852 =
    // 1620.48, against 5.7% x 30000 = 1710.
    const row rows[] = {
        {1955, 84.0f, 0.0f, 84.0f, 0.0f},               // 2.0% x 4200
        {1984, 1477.8948f, 142.5852f, 1710.0f, 390.0f}, // 4.926316% x 30000 = 1477.8948 ...
        {1990, 2872.8f, 307.8f, 3180.6f, 743.85f},      // 5.6% x 51300 = 2872.8; 1.45% x 51300 = 743.85
        {2001, 4261.2f, 723.6f, 4984.8f, 1305.0f},      // 5.3% x 80400; 1.45% x 90000
        {2002, 0.0f, 0.0f, 0.0f, 0.0f},
        {1940, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const row& r : rows) {
        EXPECT_FLOAT_EQ(c.results->tax_year[tax_oasi][r.year], r.oasi) << r.year;
        EXPECT_FLOAT_EQ(c.results->tax_year[tax_di][r.year], r.di) << r.year;
        EXPECT_FLOAT_EQ(c.results->tax_year[tax_oasdi][r.year], r.oasdi) << r.year;
        EXPECT_FLOAT_EQ(c.results->tax_hi_year[r.year], r.hi) << r.year;
        EXPECT_FLOAT_EQ(c.results->tax_oasdhi_year[r.year], r.oasdi + r.hi) << r.year;
    }
    // Totals: OASDI 84 + 1710 + 3180.6 + 4984.8 = 9959.4; HI 390 + 743.85 + 1305 = 2438.85.
    EXPECT_NEAR(c.results->tax_total[tax_oasi], 84.0 + 1477.8948 + 2872.8 + 4261.2, 0.002);
    EXPECT_NEAR(c.results->tax_total[tax_di], 142.5852 + 307.8 + 723.6, 0.001);
    EXPECT_NEAR(c.results->tax_total[tax_oasdi], 9959.4, 0.001);
    EXPECT_NEAR(c.results->tax_total[tax_hi], 2438.85, 0.001);
    EXPECT_NEAR(c.results->tax_total[tax_oasdhi], 12398.25, 0.002);
    // Entered earnings of the span: 5000 + 30000 + 60000 + 90000.
    EXPECT_EQ(c.results->earn_total, 185000.0f);
}

TEST(contributions, a_second_calculation_starts_from_zero) {
    taxes_case c;
    c.worker->first_year = c.worker->last_year = 1990;
    c.year(1990, 10000.0, 10000.0, 10000.0);
    compute_taxes(*c.worker, *c.parms, *c.results);
    // Same records, not reset in between: totals that carried over would come to 1240 and 20000.
    compute_taxes(*c.worker, *c.parms, *c.results);
    EXPECT_FLOAT_EQ(c.results->tax_total[tax_oasdi], 620.0f);  // 6.2% x 10000, once
    EXPECT_EQ(c.results->earn_total, 10000.0f);
}
