#pragma once
// Quarters of coverage, the periods of disability whose years are left out
// of the averages, and the insured status codes that the reports print:
// fully insured, currently insured (young survivors), insured for
// totalization, and disability insured.
#include "base/dates.h"
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Most that counts of the earnings of 1937-1950.
inline constexpr float earnings_1937_50_cap = 42000.0f;

// Quarter 1..4 of a month 1..12.
int quarter_of_month(int month);

// Total of earnings column `column` from `first_year` through 1950, added up
// in single precision, at most 42000.
float earn_total_1950(int first_year, const piadata& results, int column);

// qc_total, qc_pre51 and qc_post50; qc_year from 1978 through the
// entitlement year from the total earnings of each year.
void quarters_of_coverage(workerdata& worker, const piaparms& parms, piadata& results);

// dis_period: the first and last year of the first period of disability
// (when disab_code is not 0). Needs nra and dob_adj.
void periods_of_disability(const workerdata& worker, piadata& results);
// Whether `year` lies in the first period of disability.
inline bool in_disability_period(const workerdata& worker, const piadata& results, int year) {
    return worker.disab_code != 0 && year >= results.dis_period[1] && year <= results.dis_period[2];
}

// Quarters of coverage from quarter `first` through quarter `last`; a year's
// quarters count as its earliest at the end of the span and as its latest at
// its start. Quarters outside 1937..2075 count 0.
int qc_in_span(const workerdata& worker, const quarter_year& first, const quarter_year& last);

// Kind code K of the insured-status test: 2 for a survivor case with a prior
// disability or a worker who died past 62, 1 for old-age and disability
// cases, otherwise 0.
int insured_status_kind(const workerdata& worker);

// Insured status code at `test_date` ("9", "5", "6", "T", "2", "8" or "4");
// sets elapsed_years, disability_years, qc_required and, for a young
// survivor, qc_13.
void insured_status(char& code, const month_year& test_date, int kind, const workerdata& worker,
                    const lawchange& law, piadata& results);

// Fully insured quarters needed for a number of elapsed years: 6 to 40.
int required_quarters(int elapsed_years);

// ins_status_2, the status as the summary pages print it, from ins_status.
void insured_status_2(const workerdata& worker, piadata& results);

// ins_status_dib and the period tested: dib_period, dib_quarters, dib_years,
// dib_qc and dib_required.
void disability_insured(const workerdata& worker, piadata& results);

}  // namespace calcorin
