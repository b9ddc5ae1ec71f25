#pragma once
// Method 1, "Old-Start Calculation": the PIA that the oldest benefit rules
// give a worker with coverage before 1951. The average monthly wage over
// the years from 1937 gives the 1939 Act's primary insurance benefit (PIB)
// with its 1 percent increments, which the conversion tables of the 1950
// and 1958 Acts carry to the benefit tables in force at the date of
// benefit. Which Act's rules apply (the applicable method, 1..8) follows
// from the date of entitlement and the worker's birth and eligibility
// years.
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// Applicable methods of the Old-Start computation (os_method).
enum old_start_methods {
    os_1939_act = 1,            // entitled before September 1950: the 1939 Act's PIB
    os_1950_conversion = 2,     // entitled September 1950 to December 1958: 1950 conversion table
    os_1958_conversion = 3,     // 1958 conversion table, then the benefit tables
    os_1965_act = 4,
    os_1967_act = 5,            // 1937-1950 earnings spread over 1942-1950
    os_1977_pre_table = 6,      // first eligible in 1978: the pre-1977 Act table
    os_1977_dec_1978 = 7,       // first eligible from 1979: the December 1978 table
    os_1990_act = 8,            // entitled from June 1992
};

// The five amounts of the Old-Start method that a second pass under a notch
// change may restore: the method's own work area, handed in by the caller.
struct old_start_saved {
    double pia = 0.0;
    double pia_elig = 0.0;
    double pia_prewep = 0.0;
    double mfb = 0.0;
    double mfb_elig = 0.0;
};

// Runs the method for the current case, writing method 1's results.
void old_start_pia(console& con, const workerdata& worker, const piaparms& parms,
                   const lawchange& law, piadata& results, old_start_saved& saved);

// The applicable method 1..8 for the dates of the case.
int os_applicable_method(const workerdata& worker, const lawchange& law, const piadata& results);

// The earnings of 1937 to 1950 that method 1 counts, into earn_used(1, ·):
// each year's limited earnings for methods 1 to 4; for methods 5 to 8 the
// total of the 1937-1950 earnings spread over the years of the span.
void os_early_earnings(const workerdata& worker, piadata& results, int variant);

// The number of increment years of the 1939 Act's PIB.
int os_increment_years(const workerdata& worker, const piadata& results, int variant);

// The last year handed to the high-years selection as the weighting end
// year: the last year used under present law.
int os_weighting_end(const lawchange& law, const piadata& results, int last_year);

// The 1939 Act's PIB for an average monthly wage: 40 percent of the first
// 50 dollars and 10 percent of the next 200.
float os_pib_formula(int ame);

}  // namespace calcorin
