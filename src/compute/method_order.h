#pragma once
// The method orchestrator: which PIA methods a case allows, in which order
// they run, and the choice among their results.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/dated_table.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Rows of the order in which the methods run; a method may appear in more
// than one row (the PIA table method runs under several conditions, each run
// overwriting the last).
inline constexpr int method_row_count = 11;
// The method number of row `row` (1..11).
int method_of_row(int row);

// The transitional guarantee of the 1977 Act covers those eligible in the
// first years of the new formula, from 1979: its period in years, by the
// first year of eligibility it covers.
inline constexpr int first_guarantee_year = 1979;
inline constexpr dated_table<int, 1> transitional_guarantee_periods{{{first_guarantee_year, 5}}};

// Years of the transitional-guarantee period under the changes in force:
// 5, or the period a notch change sets.
int guarantee_period(const lawchange& law);
// The period that the transitional guarantee and the change-in-law PIA use:
// `period` becomes 10 under a 10-year guarantee of changes 16, 17 or 18.
int guarantee_period_extended(const lawchange& law, int period);

// The month in which the worker attains 62.
month_year month_attaining_62(const piadata& results);

// Whether row `row` of the order runs for the case. `period` is the
// guarantee period in effect at that row.
bool method_row_applies(int row, const workerdata& worker, const lawchange& law,
                        const piadata& results, int period);

// Whether a method may have run in the record since it was fresh: the
// first year used, never before 1951, is set only as the methods start.
inline bool methods_ran(const piadata& results) { return results.first_yr != 0; }

// Clears the results that each calculation rebuilds method by method.
void clear_method_results(piadata& results);

// incr_count_since_1975 and incr_month: the benefit increases from June 1975
// to the date of benefit.
void increases_to_benefit_date(const workerdata& worker, piadata& results);

// Runs every method the case allows, chooses the PIA, the support PIA, the
// family maximum and the monthly benefit.
void run_methods(progress_sink& progress, workerdata& worker, const piaparms& parms, const lawchange& law,
                 piadata& results);

}  // namespace calcorin
