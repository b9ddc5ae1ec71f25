#pragma once
// The annual benefit increases (with the catch-up increases of the chosen
// assumptions) that carry an amount from eligibility to the date of benefit,
// and the growth of amounts under the statement's real-wage assumption.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Carries `amount` from eligibility year `elig_year` to the date of benefit
// through each year's benefit increase and catch-up increase. `jind10` and
// `jstart10` are the indicator and first year of the change that skips the
// increase of the year of eligibility; `count` receives the number of
// increases stepped through (skipped ones included).
void apply_increases(const workerdata& worker, const piaparms& parms, const lawchange& law,
                     const piadata& results, int elig_year, int jind10, int jstart10, int& count,
                     double& amount, int row);

// The entry of the catch-up table for `year` and `row`, or 0 outside the
// eight years after the year after the computation year.
inline double catchup_entry(const piaparms& parms, int year, int row) {
    // The years before the table's first are asked first: every increase
    // up to the computation year asks.
    if (year < parms.comp_year + 2) return 0.0;
    const int column = year - parms.comp_year - 1;
    if (!catchup_table::holds(row, column)) return 0.0;
    return parms.catchup(row, column);
}

// Whether the catch-up table pays an increase in year `year` (1) or not (0)
// for eligibility row `row`. Every benefit increase asks, so it is asked
// where the increase is worked.
inline int catchup_applies(const piaparms& parms, int year, int row) {
    // Compared in single precision like the constant: an entry of 0.05 held
    // in 64 bits lies just below 0.05f and must still count.
    return static_cast<float>(catchup_entry(parms, year, row)) >= 0.05f ? 1 : 0;
}

// Applies the catch-up increase of year `year` for row `row` to `amount`,
// when there is one.
void apply_catchup(const piaparms& parms, int year, double& amount, int row);

// catchup_row: the row of the catch-up table for the worker's eligibility
// year, held between 1 and 10.
void catchup_row_of(const piaparms& parms, piadata& results);

// Statement growth: the factor 1 + 0.01 x (E - computation year) for an
// eligibility year after the computation year under the statement's wage
// assumption, else 1.
bool stmt_growth_applies(const workerdata& worker, const piaparms& parms, int elig_year);
float stmt_growth_factor(const piaparms& parms, int elig_year);

// The PIA of method m grown from eligibility year `elig_year` under the
// statement's wage assumption: pia_stmt_meth(m), which pia_meth(m) takes.
void stmt_growth(const workerdata& worker, const piaparms& parms, piadata& results, int elig_year,
                 int m);

// The same for the MFB of the wage-indexed method, once its MFB at
// eligibility exists: mfb_stmt_meth(3), which mfb_meth(3) takes.
void stmt_growth_mfb(const workerdata& worker, const piaparms& parms, piadata& results, int elig_year);

}  // namespace calcorin
