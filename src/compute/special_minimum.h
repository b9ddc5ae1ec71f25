#pragma once
// The special minimum PIA (method 5): a fixed amount for each year of
// coverage beyond 10, at most 20 such years, for long-time low earners. This
// file also counts the years of coverage, which the windfall elimination
// provision uses with its own requirement.
#include "base/dates.h"
#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Share of the old-law base that earns a year of coverage of the special
// minimum in `year`: a quarter before 1991, 15 percent from 1991, or the
// share of the new special minimum (law change 13, types 4 to 7) for the
// years at or after its first year.
float spmin_required_fraction(int year, const lawchange& law);

// Earnings that give a year of coverage with the share `fraction` of the
// old-law base `old_law_base`, to the cent.
double year_of_coverage_earnings(float fraction, double old_law_base);

// Years of coverage counted for method `method`: the credit for 1937-1950
// plus each year from 1951 whose earnings reach the share of the old-law
// base. For the special minimum (method 5) it also fills yoc_1937_50,
// spmin_pct_year and high_n_flag(5, .); any other method (the windfall
// provision) counts every year at a quarter of the base.
int years_of_coverage(const workerdata& worker, const piaparms& parms, const lawchange& law,
                      piadata& results, int method);

// Dollars per year of coverage for benefits of the month `date`.
float spmin_amount_for(const month_year& date, const lawchange& law);

// The family maximum of the special minimum for benefit dates before 1979,
// from the pre-1977 PIA tables. The table search needs the tables of the
// New-Start method and is not built in this version: it returns 0 and
// leaves the method's MFB, table code and amounts at eligibility as they are.
int spmin_table_mfb(const workerdata& worker, const piaparms& parms, const lawchange& law,
                    piadata& results, int flag);

// Method 5, "Special Minimum".
void special_minimum(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                     const lawchange& law, piadata& results);

}  // namespace calcorin
