#pragma once
// The special minimum PIA (method 5): a fixed amount for each year of
// coverage beyond 10, at most 20 such years, for long-time low earners. This
// file also counts the years of coverage, which the windfall elimination
// provision uses with its own requirement.
#include <array>

#include "base/dates.h"
#include "base/year_series.h"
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

// The special minimum PIA and family maximum of each usual number of years
// of coverage beyond 10 (0 to 20) at the amount of 11.50 a year, carried from
// January 1979 through each of the benefit increases of one reference record
// to the last year handled. The carrying forward depends on the record's
// increases alone, so a record that is only read once it is made (the
// records of the projection table) has it made once, for every case that
// reads that record, in place of carrying each case's amounts through the
// same increases.
struct special_minimum_increases {
    static constexpr int rows = 21;
    static constexpr int first_year = 1979;
    static constexpr int steps = last_handled_year - first_year + 1;
    struct amounts {
        double pia = 0.0;
        double mfb = 0.0;
    };
    // carried[j][k]: j years beyond 10 after the first k increases (k = 0:
    // January 1979, the family maximum one and a half times the PIA).
    std::array<std::array<amounts, steps + 1>, rows> carried{};
    // The record the amounts were carried through; no other reads them.
    const piaparms* made_for = nullptr;
};

// Makes `made` from `parms` and hands it to the record
// (parms.spmin_increases). `parms` must not be written afterwards while
// `made` is in use. When `made_before` was made for a record, still as it
// was then, with the same increases as `parms` (the projections of several
// average-wage sets under one set of benefit increases), its amounts are
// taken over instead of carried again.
void make_special_minimum_increases(piaparms& parms, special_minimum_increases& made,
                                    const special_minimum_increases* made_before = nullptr);

// Method 5, "Special Minimum".
void special_minimum(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                     const lawchange& law, piadata& results);

}  // namespace calcorin
