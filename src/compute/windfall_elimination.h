#pragma once
// Windfall elimination: a worker who also draws a pension from work not
// covered by this insurance gets a lower first percentage in the PIA
// formula, unless he has 30 or more years of coverage. The reduction is
// never more than half the pension.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Whether the provision is considered for the case: not a survivor case, a
// noncovered pension above a tenth of a cent, eligibility in 1986 or later.
bool wep_applies(const workerdata& worker, int elig_yr);

// The reduced first percentage of the formula for eligibility year
// `elig_year`, benefit year `benefit_year` and `years_of_coverage`.
float wep_first_pct(int elig_year, int benefit_year, int years_of_coverage);

// Whether the provision is left out: the proposal that eliminates it is in
// force for eligibility year `elig_year`, or the case has no such pension.
bool wep_skipped(const workerdata& worker, const lawchange& law, const piadata& results,
                 int elig_year);

// The provision on the wage-indexed PIA at eligibility, pia_elig_meth(3), for
// a worker with `years_of_coverage` (yoc_wep): with fewer than 30 years the
// PIA becomes the larger of the PIA less half the pension and the PIA of the
// formula with the reduced first percentage; wep_status tells which.
// `elig_year` is the eligibility year used for indexing.
void wep_reduce(const workerdata& worker, piadata& results, int elig_year, int years_of_coverage);

// A later act repealed the provision for benefits for months after December
// 2023. The reference files of computation years from 2025 on carry that
// act: under them the provision is left out for a benefit date from January
// 2024 on (wep_status stays 0); under an earlier computation year the law is
// as it stood then.
inline constexpr int first_comp_year_without_wep = 2025;
inline constexpr month_year first_month_without_wep{1, 2024};
bool wep_repealed(const piaparms& parms, const workerdata& worker);

// The provision as the wage-indexed method applies it right after rounding
// its PIA at eligibility, with `elig_year` the eligibility year used for
// indexing: every year of coverage needs a quarter of the old-law base.
void windfall_elimination(const workerdata& worker, const piaparms& parms, const lawchange& law,
                          piadata& results, int elig_year);

}  // namespace calcorin
