#pragma once
// The span of years that may count for an average, the elapsed, dropout and
// computation years, the indexing of earnings to the average wage of the
// indexing year, and the selection of the highest years that gives the AIME
// (or, on unindexed earnings, the AME of the older methods).
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// The last year whose earnings count: the year of death for a survivor
// case, otherwise the year before the benefit year. Also fixes the periods
// of disability.
int last_year_used(const workerdata& worker, piadata& results);

// The first year whose earnings count: the first year of the span the
// computation uses (span_first_year), never before 1951.
int first_year_used(int first_year);

// Elapsed years counted from 1937 (`from_1937` 1) or from 1951 (0), less the
// years of disability inside them, never below 2; the years of disability
// are returned as well.
void elapsed_years_count(const workerdata& worker, const lawchange& law, const piadata& results,
                         int from_1937, int& elapsed_years, int& disability_years);

// The dropout years allowed before the computation years are fixed.
int dropout_years_allowed(const workerdata& worker, const lawchange& law, const piadata& results,
                          int elapsed_years);

// Computation years and the dropout years that remain from the elapsed
// years. Flag 0 (the driver) applies the rule for old-age entitlement
// before 1958.
void computation_years(const workerdata& worker, const lawchange& law, const piadata& results,
                       int flag, int& n_comp, int& dropout_years, int elapsed_years);

// Earnings of the wage-indexed method (earn_used of method 3): limited
// earnings up to the second year before the eligibility year indexed to its
// average wage and rounded to the cent, later years as earned; years inside
// the period of disability stay 0.
void index_earnings(const workerdata& worker, const piaparms& parms, const lawchange& law,
                    piadata& results);

// For method `method`: the `n` highest earn_used years from `first` to
// `last` flagged in high_n_flag, their total in earn_used(method, 0) and the
// average monthly amount over n x 12 months, truncated to whole dollars, in
// ame_meth(method). `last_again` is the weighting end year handed to the
// law-change weighting; `elig` the calling method's eligibility year.
void select_high_years(int method, const workerdata& worker, const piaparms& parms, const lawchange& law,
                       piadata& results, int first, int last, int n, int last_again, int elig);

}  // namespace calcorin
