#pragma once
// Projection of the reference series beyond the last historical year, from
// the assumption set chosen for the case. Each routine returns 0 or a message
// number.
#include "records/piaparms.h"

namespace calcorin {

// Kinds of base series handled by the base rule.
enum base_series_kinds { base_automatic = 0, base_old_law = 2, base_after_ad_hoc = 4 };

// bi_pct for comp_year..2075 and catchup from set `bi_assumption`.
// 61 for a built-in set (1 to 4) when comp_year is not the year those sets
// were made for; sets 5 and 6 (no further increases) hold in every year.
int project_benefit_increases(piaparms& p, int bi_assumption);
// awi_pct for comp_year-1..2075 from set `awi_assumption`. 62 as above.
int project_wage_increases(piaparms& p, int awi_assumption);
// awi for comp_year-1..2075 from awi_pct.
int project_average_wages(piaparms& p);
// Clears qc_amount from comp_year on, ready for project_qc_amounts.
void clear_projected_qc_amounts(piaparms& p);
// qc_amount for the years still 0 from comp_year-1 on.
int project_qc_amounts(piaparms& p);
// wage_base and wage_base_old_law after comp_year; ad_hoc when the case's
// wage_base_code is 2.
int project_wage_bases(piaparms& p, bool ad_hoc);
// The base rule: fills `series` from start_year to 2075.
int project_base_series(piaparms& p, year_series<double, 1937>& series, int kind, int start_year);

}  // namespace calcorin
