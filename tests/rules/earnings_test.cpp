#include "rules/earnings.h"

#include <gtest/gtest.h>

#include <memory>

using namespace calcorin;

namespace {

// A case with its reference series: the published average wages of 1937-1995
// and contribution and benefit bases of 1937-1997 for the years the tests read.
struct earnings_case {
    std::unique_ptr<workerdata> worker = std::make_unique<workerdata>();
    std::unique_ptr<piaparms> parms = std::make_unique<piaparms>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();

    earnings_case(int first, int last) {
        worker->first_year = worker->first_year_before_proj = first;
        worker->last_year = worker->last_year_before_proj = last;
        parms->wage_base.fill_years(1937, 1950, 3000.0);
        parms->wage_base.fill_years(1951, 1954, 3600.0);
        parms->wage_base.fill_years(1955, 1958, 4200.0);
        parms->wage_base[1979] = 22900.0;
        parms->wage_base[1980] = 25900.0;
        parms->wage_base[1981] = 29700.0;
        parms->wage_base[1990] = 51300.0;
        parms->wage_base[1991] = 53400.0;
        parms->wage_base[1992] = 55500.0;
        parms->wage_base_hi = parms->wage_base;
        parms->wage_base_hi[1991] = 125000.0;
        parms->wage_base_hi[1992] = 130200.0;
        parms->awi[1948] = 2361.64;
        parms->awi[1955] = 3301.44;
        parms->awi[1990] = 21027.98;
        parms->awi[1991] = 21811.60;
    }
    double col(int column, int year) const { return results->earn[column][year]; }
};

}  // namespace

TEST(earnings, patterns_are_45_and_160_percent_of_the_average_wage) {
    earnings_case c(1990, 1991);
    earnings_patterns(*c.worker, *c.parms, *c.results);
    // 0.45 x 21027.98 = 9462.591; 1.6 x 21027.98 = 33644.768 (single precision).
    EXPECT_NEAR(c.results->earn_low[1990], 9462.591, 0.002);
    EXPECT_NEAR(c.results->earn_high[1990], 33644.768, 0.004);
    // 0.45 x 21811.60 = 9815.22; 1.6 x 21811.60 = 34898.56.
    EXPECT_NEAR(c.results->earn_low[1991], 9815.22, 0.002);
    EXPECT_NEAR(c.results->earn_high[1991], 34898.56, 0.004);
}

// Only the years of the span may take their earnings from a pattern: the
// patterns of every other year are 0, whatever an earlier case left.
TEST(earnings, patterns_only_for_the_years_of_the_span) {
    earnings_case c(1990, 1991);
    c.results->earn_low.fill(1.0f);
    c.results->earn_high.fill(1.0f);
    earnings_patterns(*c.worker, *c.parms, *c.results);
    for (const int y : {1937, 1955, 1989, 1992, 2075}) {
        EXPECT_EQ(c.results->earn_low[y], 0.0f) << y;
        EXPECT_EQ(c.results->earn_high[y], 0.0f) << y;
    }
    EXPECT_NEAR(c.results->earn_low[1991], 9815.22, 0.002);

    // A record without a span (not yet validated) has no pattern at all.
    c.worker->first_year = 1992;
    earnings_patterns(*c.worker, *c.parms, *c.results);
    for (const int y : {1937, 1990, 1991, 2075}) EXPECT_EQ(c.results->earn_low[y], 0.0f) << y;
}

TEST(earnings, earnings_types_fill_the_matrix_and_the_base_limits_them) {
    earnings_case c(1948, 1992);
    struct row {
        int year, type;
        double entered, column_1, column_3;
    };
    const row rows[] = {
        {1948, 1, 0.0, 3000.0, 3000.0},          // maximum before 1951
        {1955, 1, 0.0, 999999.0, 4200.0},        // maximum: 999999, limited to the 1955 base
        {1979, 0, 22900.0, 22900.0, 22900.0},    // entered at exactly the base
        {1980, 0, 12345.67, 12345.67, 12345.67}, // entered below the base
        {1981, 0, 35000.0, 35000.0, 29700.0},    // entered above the base
        {1990, 3, 0.0, 21027.98, 21027.98},      // average: the year's average wage
        {1991, 5, 777.0, 0.0, 0.0},              // none
    };
    for (const row& r : rows) {
        c.worker->earn_type[r.year] = r.type;
        c.worker->earn_oasdi[r.year] = r.entered;
    }
    earnings_patterns(*c.worker, *c.parms, *c.results);
    earnings_by_type(*c.worker, *c.parms, *c.results);
    prepare_earnings(*c.worker, *c.parms, *c.results);
    for (const row& r : rows) {
        EXPECT_DOUBLE_EQ(c.col(earn_col_total, r.year), r.column_1) << r.year;
        EXPECT_DOUBLE_EQ(c.col(earn_col_total_limited, r.year), r.column_3) << r.year;
    }
}

TEST(earnings, high_and_low_patterns_by_type) {
    earnings_case c(1990, 1991);
    c.worker->earn_type[1990] = 2;
    c.worker->earn_type[1991] = 4;
    earnings_patterns(*c.worker, *c.parms, *c.results);
    earnings_by_type(*c.worker, *c.parms, *c.results);
    EXPECT_NEAR(c.worker->earn_oasdi[1990], 33644.768, 0.004);  // 1.6 x 21027.98
    EXPECT_NEAR(c.worker->earn_oasdi[1991], 9815.22, 0.002);    // 0.45 x 21811.60
}

TEST(earnings, one_year_given_by_type_among_entered_years_takes_its_amount) {
    // Every other year of 1951-1991 is entered; the year given by type may be
    // the first, the last or any between. A type outside the span is not read.
    for (const int typed : {1951, 1952, 1970, 1988, 1989, 1990, 1991}) {
        earnings_case c(1951, 1991);
        c.worker->earn_oasdi.fill_years(1950, 1992, 100.0);
        c.worker->earn_type[1950] = 3;
        c.worker->earn_type[1992] = 3;
        c.worker->earn_type[typed] = 3;
        c.parms->awi.fill_years(1950, 1992, 5000.0);
        earnings_by_type(*c.worker, *c.parms, *c.results);
        for (int y = 1950; y <= 1992; ++y)
            EXPECT_EQ(c.worker->earn_oasdi[y], y == typed ? 5000.0 : 100.0) << typed << " " << y;
    }
}

TEST(earnings, backward_and_forward_projections) {
    // Backward by 5 percent from 21000 in 1980: 1979 is 21000 / 1.05 = 20000,
    // 1978 is 20000 / 1.05 = 19047.62.
    earnings_case back(1978, 1980);
    back.worker->first_year_before_proj = 1980;
    back.worker->back_proj_code = 2;
    back.worker->back_proj_pct = 5.0f;
    back.worker->earn_oasdi[1980] = 21000.0;
    prepare_earnings(*back.worker, *back.parms, *back.results);
    EXPECT_NEAR(back.col(earn_col_total, 1979), 20000.00, 0.005);
    EXPECT_NEAR(back.col(earn_col_total, 1978), 19047.62, 0.005);
    EXPECT_EQ(back.col(earn_col_total, 1977), 0.0);

    // Forward in line with average wages plus 1 percent: 1981 wages up 10
    // percent give 1 + 11/100 on 20000 = 22200; 1982 wages up 0: 22200 x 1.01 = 22422.
    earnings_case fwd(1980, 1982);
    fwd.worker->last_year_before_proj = 1980;
    fwd.worker->fwd_proj_code = 1;
    fwd.worker->fwd_proj_pct = 1.0f;
    fwd.parms->awi_pct[1981] = 10.0f;
    fwd.worker->earn_oasdi[1980] = 20000.0;
    fwd.worker->earn_oasdi[1983] = 5000.0;  // after the span: never counted
    prepare_earnings(*fwd.worker, *fwd.parms, *fwd.results);
    EXPECT_NEAR(fwd.col(earn_col_total, 1981), 22200.00, 0.005);
    EXPECT_NEAR(fwd.col(earn_col_total, 1982), 22422.00, 0.005);
    EXPECT_EQ(fwd.col(earn_col_total, 1983), 0.0);
    EXPECT_EQ(fwd.results->earn_limited_flag, 0);
}

TEST(earnings, projection_capped_at_a_million_and_the_flag_reset_next_time) {
    // 990000 x 1.02 = 1009800: capped at 1,000,000, and so is the year after.
    earnings_case c(1990, 1992);
    c.worker->last_year_before_proj = 1990;
    c.worker->fwd_proj_code = 2;
    c.worker->fwd_proj_pct = 2.0f;
    c.worker->earn_oasdi[1990] = 990000.0;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_EQ(c.col(earn_col_total, 1991), 1000000.0);
    EXPECT_EQ(c.col(earn_col_total, 1992), 1000000.0);
    EXPECT_EQ(c.results->earn_limited_flag, 1);

    // The next calculation projects a smaller amount: the flag must not stay set.
    c.worker->earn_oasdi[1990] = 50000.0;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_NEAR(c.col(earn_col_total, 1991), 51000.0, 0.005);
    EXPECT_EQ(c.results->earn_limited_flag, 0);
}

TEST(earnings, hi_columns_and_years_outside_the_span) {
    earnings_case c(1991, 1992);
    c.worker->earn_oasdi[1991] = 60000.0;
    c.worker->earn_hi[1991] = 80000.0;    // 60000 + 80000 = 140000, above the 1991 HI base 125000
    c.worker->earn_oasdi[1992] = 10000.0;
    c.worker->earn_hi[1992] = 500.0;
    c.results->earn[earn_col_total][1990] = 1234.0;  // left from an earlier calculation
    c.results->earn[earn_col_hi][1993] = 1234.0;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_EQ(c.col(earn_col_hi, 1991), 140000.0);
    EXPECT_EQ(c.col(earn_col_hi_limited, 1991), 125000.0);
    EXPECT_EQ(c.col(earn_col_total_limited, 1991), 53400.0);
    EXPECT_EQ(c.col(earn_col_hi, 1992), 10500.0);
    EXPECT_EQ(c.col(earn_col_hi_limited, 1992), 10500.0);
    EXPECT_EQ(c.col(earn_col_total, 1990), 0.0);
    EXPECT_EQ(c.col(earn_col_hi, 1993), 0.0);
}

// A later calculation on the same record over a shorter span (as a
// statement estimate makes one after another): the limited columns of every
// year it leaves are 0 again, at both ends of the series too, and those of
// its span are its earnings limited by the year's base.
TEST(earnings, limited_columns_outside_a_shorter_span_are_0) {
    earnings_case c(1951, 1992);
    for (int y = 1951; y <= 1992; ++y) {
        c.worker->earn_oasdi[y] = 60000.0;
        c.worker->earn_hi[y] = 70000.0;
    }
    c.results->earn[earn_col_total_limited].fill(1234.0);
    c.results->earn[earn_col_hi_limited].fill(1234.0);
    prepare_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_EQ(c.col(earn_col_total_limited, 1955), 4200.0);
    EXPECT_EQ(c.col(earn_col_hi_limited, 1992), 130000.0);  // below the HI base 130200
    EXPECT_EQ(c.col(earn_col_total_limited, 1937), 0.0);
    EXPECT_EQ(c.col(earn_col_hi_limited, 2075), 0.0);

    c.worker->first_year = c.worker->first_year_before_proj = 1990;
    c.worker->last_year = c.worker->last_year_before_proj = 1991;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    for (const int y : {1937, 1951, 1955, 1989, 1992, 2075}) {
        EXPECT_EQ(c.col(earn_col_total_limited, y), 0.0) << y;
        EXPECT_EQ(c.col(earn_col_hi_limited, y), 0.0) << y;
    }
    // 60000 limited to the bases 51300 and 53400; 60000 + 70000 = 130000
    // limited to the HI bases 51300 and 125000.
    EXPECT_EQ(c.col(earn_col_total_limited, 1990), 51300.0);
    EXPECT_EQ(c.col(earn_col_total_limited, 1991), 53400.0);
    EXPECT_EQ(c.col(earn_col_hi_limited, 1990), 51300.0);
    EXPECT_EQ(c.col(earn_col_hi_limited, 1991), 125000.0);
}

// Every year of column 1 left from an earlier calculation: the years of the
// span that neither the entered earnings nor a projection reach are 0, and a
// projection starts from this case's amounts only.
TEST(earnings, amounts_of_an_earlier_calculation_reach_no_year_of_the_span) {
    earnings_case c(1978, 1983);
    c.worker->first_year_before_proj = 1980;
    c.worker->last_year_before_proj = 1981;
    c.worker->earn_oasdi[1980] = 21000.0;
    c.worker->earn_oasdi[1981] = 22000.0;
    c.results->earn[earn_col_total].fill(1234.0);
    c.results->earn[earn_col_hi].fill(1234.0);
    prepare_earnings(*c.worker, *c.parms, *c.results);
    for (const int y : {1978, 1979, 1982, 1983}) {
        EXPECT_EQ(c.col(earn_col_total, y), 0.0) << y;
        EXPECT_EQ(c.col(earn_col_hi, y), 0.0) << y;
    }
    EXPECT_EQ(c.col(earn_col_total, 1981), 22000.0);
    EXPECT_EQ(c.col(earn_col_total, 1977), 0.0);
    EXPECT_EQ(c.col(earn_col_hi, 1984), 0.0);

    // Backward by 5 percent from 1980 (21000 / 1.05 = 20000) and forward by
    // 10 percent from 1981 (22000 x 1.1 = 24200); no year is entered past
    // 1981, and none before the projection's first year.
    c.results->earn[earn_col_total].fill(1234.0);
    c.worker->back_proj_code = 2;
    c.worker->back_proj_pct = 5.0f;
    c.worker->fwd_proj_code = 2;
    c.worker->fwd_proj_pct = 10.0f;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_NEAR(c.col(earn_col_total, 1979), 20000.00, 0.005);
    EXPECT_NEAR(c.col(earn_col_total, 1982), 24200.00, 0.005);

    // Projections from years whose earnings are not entered start from 0,
    // the backward one from a year after the span too.
    c.results->earn[earn_col_total].fill(1234.0);
    c.worker->last_year = 1981;
    c.worker->first_year_before_proj = 1982;
    c.worker->last_year_before_proj = 1979;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    for (int y = 1977; y <= 1983; ++y) EXPECT_EQ(c.col(earn_col_total, y), 0.0) << y;
}

// A record not yet validated may give earnings for years outside its span
// (or have no span at all): none of them reaches either column, at either
// end of the series.
TEST(earnings, given_years_outside_the_span_reach_no_column) {
    earnings_case c(1990, 1991);
    c.worker->first_year_before_proj = 1937;
    c.worker->last_year_before_proj = 2075;
    for (const int y : {1937, 1989, 1990, 1991, 1992, 2075}) {
        c.worker->earn_oasdi[y] = 1000.0 + y;
        c.worker->earn_hi[y] = 10.0;
    }
    prepare_earnings(*c.worker, *c.parms, *c.results);
    for (const int y : {1937, 1989, 1992, 2075}) {
        EXPECT_EQ(c.col(earn_col_total, y), 0.0) << y;
        EXPECT_EQ(c.col(earn_col_hi, y), 0.0) << y;
    }
    EXPECT_EQ(c.col(earn_col_total, 1990), 2990.0);
    EXPECT_EQ(c.col(earn_col_hi, 1991), 3001.0);

    c.worker->first_year = 1992;
    c.worker->last_year = 1991;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    for (const int y : {1937, 1990, 1991, 1992, 2075}) {
        EXPECT_EQ(c.col(earn_col_total, y), 0.0) << y;
        EXPECT_EQ(c.col(earn_col_hi, y), 0.0) << y;
    }
}

// Told which years may hold a value from the case prepared before (its
// span, as years_of_prepared_earnings gives it), a preparation sets those
// outside its own span to 0 in the patterns and the four columns, and also
// the years outside its span that it gives earnings for itself.
TEST(earnings, years_held_from_an_earlier_case_are_0_outside_the_span) {
    earnings_case c(1951, 1992);
    for (int y = 1951; y <= 1992; ++y) {
        c.worker->earn_oasdi[y] = 60000.0;
        c.worker->earn_hi[y] = 70000.0;
    }
    earnings_patterns(*c.worker, *c.parms, *c.results);
    prepare_earnings(*c.worker, *c.parms, *c.results);
    const prepared_years held = years_of_prepared_earnings(*c.worker);
    EXPECT_EQ(held.first_year, 1951);
    EXPECT_EQ(held.last_year, 1992);
    ASSERT_EQ(c.col(earn_col_total_limited, 1955), 4200.0);
    ASSERT_EQ(c.col(earn_col_hi, 1989), 130000.0);

    c.worker->first_year = 1990;
    c.worker->last_year = 1991;
    c.worker->first_year_before_proj = 1937;
    c.worker->last_year_before_proj = 2075;
    c.worker->earn_oasdi[1937] = 500.0;
    c.worker->earn_oasdi[2075] = 700.0;
    earnings_patterns(*c.worker, *c.parms, *c.results, held);
    prepare_earnings(*c.worker, *c.parms, *c.results, held);
    for (const int y : {1937, 1951, 1955, 1989, 1992, 2075}) {
        for (const int column : {earn_col_total, earn_col_total_limited, earn_col_hi, earn_col_hi_limited})
            EXPECT_EQ(c.col(column, y), 0.0) << "column " << column << " year " << y;
        EXPECT_EQ(c.results->earn_low[y], 0.0f) << y;
        EXPECT_EQ(c.results->earn_high[y], 0.0f) << y;
    }
    // 60000 limited to the 1991 base 53400; 60000 + 70000 to the HI base 125000.
    EXPECT_EQ(c.col(earn_col_total_limited, 1991), 53400.0);
    EXPECT_EQ(c.col(earn_col_hi_limited, 1991), 125000.0);
    EXPECT_NEAR(c.results->earn_low[1991], 9815.22, 0.002);

    // The span within the series: a first year before 1937 holds from 1937.
    c.worker->first_year = 1930;
    EXPECT_EQ(years_of_prepared_earnings(*c.worker).first_year, 1937);
    EXPECT_EQ(years_of_prepared_earnings(*c.worker).last_year, 1991);
}

TEST(earnings, limit_column_takes_the_smaller_amount_every_year) {
    earnings_case c(1990, 1990);
    year_series<double, 1937> maximum;
    maximum.fill(100.0);
    c.results->earn[earn_col_tot][1937] = 150.0;
    c.results->earn[earn_col_tot][2075] = 99.5;
    c.results->earn[earn_col_tot_limited][2000] = 55.0;  // overwritten with 0
    limit_column(*c.results, earn_col_tot_limited, earn_col_tot, maximum);
    EXPECT_EQ(c.col(earn_col_tot_limited, 1937), 100.0);
    EXPECT_EQ(c.col(earn_col_tot_limited, 2075), 99.5);
    EXPECT_EQ(c.col(earn_col_tot_limited, 2000), 0.0);
}

namespace {

// Totalization case with quarters only in 1990 (4, earnings 30000) and 1991
// (2, earnings 10000); born 1950, eligible 2012; average wage 10 x the year
// and base 50000 in every year.
struct totalization_case : earnings_case {
    totalization_case() : earnings_case(1990, 1991) {
        worker->totalization = true;
        for (int y = 1937; y <= 2075; ++y) {
            parms->awi[y] = 10.0 * y;
            parms->wage_base[y] = 50000.0;
        }
        worker->qc_year[1990] = 4;
        worker->qc_year[1991] = 2;
        worker->earn_oasdi[1990] = 30000.0;
        worker->earn_oasdi[1991] = 10000.0;
        results->dob_adj = {6, 14, 1950};
        results->elig_yr = 2012;
        results->qc_total = 6;
        prepare_earnings(*worker, *parms, *results);
    }
};

}  // namespace

TEST(earnings, totalization_ratio_spread_from_age_22_to_eligibility) {
    totalization_case c;
    c.results->earn[earn_col_tot][1960] = 999.0;  // left from an earlier calculation
    // 1990: min(4 x 50000 / 4, 30000) / 19900 = 1.50753768 -> 1.50754
    // 1991: min(2 x 50000 / 4, 10000) / 19910 = 0.50226017 -> 0.50226
    // average: (2.00980 x 400000 / 6 = 133986.67 -> 133987) / 100000 = 1.33987
    const float ratio = totalization_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_FLOAT_EQ(c.results->tot_ratio[1990], 1.50754f);
    EXPECT_FLOAT_EQ(c.results->tot_ratio[1991], 0.50226f);
    EXPECT_FLOAT_EQ(ratio, 1.33987f);
    EXPECT_FLOAT_EQ(c.results->tot_avg_ratio, 1.33987f);
    // The computation's span now runs from age 22 (1972) to the eligibility
    // year 2012; the case keeps the years the analyst gave.
    EXPECT_EQ(c.results->span_first_year, 1972);
    EXPECT_EQ(c.results->span_last_year, 2012);
    EXPECT_EQ(c.worker->first_year, 1990);
    EXPECT_EQ(c.worker->last_year, 1991);
    EXPECT_EQ(c.worker->first_year_before_proj, 1990);
    EXPECT_EQ(c.worker->last_year_before_proj, 1991);
    struct row {
        int year;
        double expected;
    };
    const row rows[] = {
        {1971, 0.0},       // before age 22
        {1972, 26422.24},  // 1.33987 x 19720 = 26422.236
        {1990, 26663.41},  // 1.33987 x 19900 = 26663.413
        {2011, 26944.79},  // 1.33987 x 20110 = 26944.786
        {2012, 0.0},       // the eligibility year, without quarters
        {1960, 0.0},       // cleared
    };
    for (const row& r : rows) EXPECT_NEAR(c.col(earn_col_tot, r.year), r.expected, 1e-6) << r.year;
    EXPECT_EQ(c.col(earn_col_total, 2000), 0.0);
}

TEST(earnings, totalization_for_a_survivor_counts_the_year_before_death_by_quarters) {
    totalization_case c;
    c.worker->benefit_kind = kind_survivor;
    c.worker->death_date = {6, 2005};  // second quarter
    c.results->elig_yr = 2005;         // the year of death: limit year 2006
    totalization_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_EQ(c.results->span_last_year, 2005);
    // 2004: 1.33987 x 20040 = 26850.9948, times 2/4 = 13425.4974 -> 13425.50
    EXPECT_NEAR(c.col(earn_col_tot, 2004), 13425.50, 1e-6);
    // 2005: 1.33987 x 20050 = 26864.3935 -> 26864.39
    EXPECT_NEAR(c.col(earn_col_tot, 2005), 26864.39, 1e-6);
}

TEST(earnings, totalization_year_before_age_22_counts_only_with_quarters) {
    totalization_case c;
    // The record starts in 1970, before the year of attaining 22 (1972), so it
    // is not extended back; 1971 has one entered quarter and 500 of earnings.
    c.worker->first_year = c.worker->first_year_before_proj = 1970;
    c.worker->qc_year[1971] = 1;
    c.worker->earn_oasdi[1971] = 500.0;
    c.results->qc_total = 7;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    // 1971: min(1 x 50000 / 4, 500) / 19710 = 0.025367834 -> 0.02537
    // average: (0.02537 + 1.50754 + 0.50226 = 2.03517; x 400000 / 7 = 116295.43 -> 116295) / 100000
    totalization_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_EQ(c.results->span_first_year, 1970);
    EXPECT_FLOAT_EQ(c.results->tot_ratio[1971], 0.02537f);
    EXPECT_FLOAT_EQ(c.results->tot_avg_ratio, 1.16295f);
    struct row {
        int year;
        double expected;
    };
    const row rows[] = {
        {1970, 0.0},       // before age 22 without quarters
        // Before age 22 with a quarter. The ratio is held in 32 bits, where
        // 1.16295 is 1.16295004: x 19710 = 22921.74527 -> 22921.75 (the
        // 64-bit 1.16295 would give 22921.7445 -> 22921.74).
        {1971, 22921.75},
        {1972, 22933.37},  // 1.16295004 x 19720 = 22933.3748
    };
    for (const row& r : rows) EXPECT_NEAR(c.col(earn_col_tot, r.year), r.expected, 1e-6) << r.year;
}

TEST(earnings, totalization_average_ratio_is_worked_in_single_precision) {
    // Earnings 1951-1953 of 1737.11, 1523.20 and 1726.77 with 3, 2 and 3
    // quarters (8 in all), base 3600 (so the quarters never limit them),
    // published average wages 2799.16, 2973.32 and 3139.44:
    //   1737.11 / 2799.16 = 0.6205826 -> 0.62058
    //   1523.20 / 2973.32 = 0.5122893 -> 0.51229
    //   1726.77 / 3139.44 = 0.5500248 -> 0.55002
    // The single-precision sum is 1.68288994; times 400000 and divided by 8
    // in single precision it is 84144.5, a half that rounds up: 0.84145. In
    // 64 bits the same product is 84144.4969 and would give 0.84144.
    earnings_case c(1951, 1953);
    c.worker->totalization = true;
    c.parms->awi[1951] = 2799.16;
    c.parms->awi[1952] = 2973.32;
    c.parms->awi[1953] = 3139.44;
    const int quarters[] = {3, 2, 3};
    const double earned[] = {1737.11, 1523.20, 1726.77};
    for (int i = 0; i < 3; ++i) {
        c.worker->qc_year[1951 + i] = quarters[i];
        c.worker->earn_oasdi[1951 + i] = earned[i];
    }
    c.results->dob_adj = {3, 19, 1929};  // 22 in 1951: the record is not extended back
    c.results->elig_yr = 1953;
    c.results->qc_total = 8;
    prepare_earnings(*c.worker, *c.parms, *c.results);
    totalization_earnings(*c.worker, *c.parms, *c.results);
    EXPECT_FLOAT_EQ(c.results->tot_ratio[1951], 0.62058f);
    EXPECT_FLOAT_EQ(c.results->tot_ratio[1952], 0.51229f);
    EXPECT_FLOAT_EQ(c.results->tot_ratio[1953], 0.55002f);
    EXPECT_EQ(c.results->tot_avg_ratio, 0.84145f);
}
