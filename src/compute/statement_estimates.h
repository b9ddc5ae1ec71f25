#pragma once
// The personal earnings and benefit statement computes the case five times:
// retirement at 70, at the normal retirement age and at the planned age, a
// survivor benefit and a disability benefit as of the processing month.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

enum statement_estimates {
    estimate_age_70 = 1,
    estimate_normal_age = 2,
    estimate_planned_age = 3,
    estimate_survivor = 4,
    estimate_disability = 5,
};

// The age at which the planned-retirement estimate is entitled: the earliest
// retirement age when that is not below the planned age, the normal
// retirement age when the planned age is above it, else the planned age.
age_years_months planned_retirement_age(int retire_age, const age_years_months& era,
                                        const age_years_months& nra);

// The worker's age in whole years in the processing month of the
// computation year.
int age_in_processing_month(const workerdata& worker, const piaparms& parms, const piadata& results);

// Prepares estimate k (1..5): changes the case's kind of benefit, dates and
// last year of earnings, builds the earnings matrix and recomputes the
// eligibility years and the benefit factor. Returns the factor's message, or
// 119 when the estimate's entitlement or earnings run past 2075.
int statement_estimate(int k, workerdata& worker, const piaparms& parms, const lawchange& law,
                       piadata& results);

// Stores the rounded results of estimate k after its methods have run.
void store_statement_results(int k, const workerdata& worker, const piaparms& parms,
                             const lawchange& law, piadata& results);

}  // namespace calcorin
