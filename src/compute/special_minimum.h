#pragma once
// The special minimum PIA (method 5): a fixed amount for each year of
// coverage beyond 10, at most 20 such years, for long-time low earners. This
// file also counts the years of coverage, which the windfall elimination
// provision uses with its own requirement.
#include "casedata/dates.h"
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// Share of the old-law base that earns a year of coverage of the special
// minimum in `year`: a quarter before 1991, 15 percent from 1991, or the
// share of the new special minimum (law change 13, types 4 to 7) for the
// years at or after its first year.
float spmin_required_fraction(int year, const lawchange& law);

// Earnings that give a year of coverage with the share `fraction` of the
// old-law base `old_law_base`, to the cent.
double year_of_coverage_earnings(float fraction, double old_law_base);

// Years of coverage counted for method `ihigh`: the credit for 1937-1950
// plus each year from 1951 whose earnings reach the share of the old-law
// base. For the special minimum (method 5) it also fills yoc_1937_50,
// spmin_pct_year and high_n_flag(5, .); any other method (the windfall
// provision) counts every year at a quarter of the base.
int years_of_coverage(const workerdata& worker, const piaparms& parms, const lawchange& law,
                      piadata& results, int ihigh);

// Dollars per year of coverage for benefits of the month `date`.
float spmin_amount_for(const month_year& date, const lawchange& law);

// The family maximum of the PIA of method ihigh for benefit dates before
// 1979, from the pre-1977 PIA tables: searching the AMEs from 76 up (below
// 1000), the table at the date of benefit (before June 1974) or the June
// 1974 table carried forward gives the family maximum of the first AME whose
// table PIA reaches the PIA; returns that AME (999 when none does, with its
// values). Also writes table_meth(ihigh), and from June 1974 the table
// amounts at eligibility. With `flag` above 0 a PIA already reached at the
// first AME gets one and a half times itself as the family maximum.
int spmin_table_mfb(const workerdata& worker, const piaparms& parms, const lawchange& law,
                    piadata& results, int flag);

// Method 5, "Special Minimum".
void special_minimum(console& con, const workerdata& worker, const piaparms& parms,
                     const lawchange& law, piadata& results);

}  // namespace calcorin
