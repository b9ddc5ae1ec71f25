#pragma once
// Preparation of the worker's yearly earnings into the earnings matrix that
// every method reads: earnings given only as a type receive amounts, the
// record is projected backward and forward, HI earnings are added, and each
// column is limited by the yearly maximums. Totalization cases get a second
// series built from their quarters of coverage.
#include "records/workerdata.h"
#include "base/year_series.h"
#include "records/piadata.h"
#include "records/piaparms.h"

namespace calcorin {

// Largest yearly amount a projection may reach.
inline constexpr double projected_earnings_cap = 1000000.0;

// Years of the prepared earnings (the earnings patterns and columns 1, 3, 5
// and 6 of the earnings matrix) that may hold a value: none when
// `first_year` is after `last_year`. By default every year of the series.
struct prepared_years {
    int first_year = year_series<double, 1937>::first_year;
    int last_year = last_handled_year;
};
inline constexpr prepared_years no_prepared_years{1, 0};

// The years that hold the prepared earnings of the case once they are
// prepared: the case's span (within the series). Every other year is 0.
prepared_years years_of_prepared_earnings(const workerdata& worker);

// earn_low and earn_high for the years of the case's span, the years whose
// earnings may be given by type: 45 and 160 percent of the average wage; 0
// in every other year. `held` are the years of the patterns that may hold a
// value before (any other year is 0 already).
void earnings_patterns(const workerdata& worker, const piaparms& parms, piadata& results,
                       const prepared_years& held = {});

// earn_oasdi of the years whose earn_type asks for the maximum, high,
// average or low pattern (or none).
void earnings_by_type(workerdata& worker, const piaparms& parms, const piadata& results);

// Columns 1, 3, 5 and 6 of the earnings matrix, every year: the case's
// earnings inside its span, 0 outside it. `held` are the years of these
// columns that may hold a value before (any other year is 0 already).
void prepare_earnings(const workerdata& worker, const piaparms& parms, piadata& results,
                      const prepared_years& held = {});

// earn[target](Y) = the smaller of earn[source](Y) and maximum(Y), every year.
// (Columns 3 and 6, whose sources are 0 outside the span, are limited over
// the span alone by prepare_earnings.)
void limit_column(piadata& results, int target, int source, const year_series<double, 1937>& maximum);

// span_first_year and span_last_year: the case's first_year and last_year.
void case_span(const workerdata& worker, piadata& results);

// Column 2 (totalization earnings) from the quarters of coverage over the
// case's span widened to age 22 and to the eligibility year (span_first_year
// and span_last_year; the case itself is not changed). Returns tot_avg_ratio.
float totalization_earnings(const workerdata& worker, const piaparms& parms, piadata& results);

}  // namespace calcorin
