#pragma once
// The points at which a proposed change of law alters a step of the ordinary
// computation. Each step calls its hook where the change acts; while no
// change is in force the hooks leave everything as it is. The hooks read the
// law-change record and never write it; what they compute goes to the
// results of the case.
//
// Where each change acts (the enum names of records/lawchange.h):
//   change_pre_1977_law            method order rows 2 and 7 (driver), wage_indexed_pia, transitional guarantee, New-Start
//   change_bp_fraction_of_wage,
//   change_bp_cpi, change_new_formula,
//   change_bp_specified_rates,
//   change_bp_wage_minus_constant  lc_bend_points (wage-indexed and re-indexed widow PIA)
//   change_new_formula,
//   change_declining_percents      lc_formula_pcts; four brackets in pia_formula
//   change_cpi_indexing            cpi_index_build, in index_earnings
//   change_age_65_computation_point elig_year_age65, in elapsed_years_count
//   change_no_increase_in_elig_year apply_increases
//   change_no_reindexed_widow      reindexed_widow_pia
//   change_new_windfall            windfall_elimination
//   change_new_special_minimum     special_minimum (amount, years cap, share of the base)
//   change_no_old_start            old_start_pia
//   change_di_dropout              dropout_years_allowed
//   change_tg_earnings_after_62,
//   change_tg_average_old_law,
//   change_tg_average_type_16      guarantee_period(_extended), transitional guarantee, law_change_pia
//   change_quarn_notch, change_zelvic_notch_1, change_zelvic_notch_2,
//   change_ombrel_1, change_zelvic_notch_3,
//   change_ombrel_2_zelvic_4       method order rows 3, 4, 11 and the guarantee period;
//                                  special_weighting; New-Start (pia_tables); law_change_pia
//   change_no_pia_table            new_start_pia
//   change_no_transitional         transitional_guarantee_pia
//   change_retirement_age_65       normal_retirement_age_for (rules)
//   change_childcare_dropin        childcare_dropin, in select_high_years
//   change_retroactive_indexing    method order rows 5 and 7, apply_increases
//   change_korvel                  korvel_count and the holdback in pia_tables
#include <span>

#include "records/workerdata.h"
#include "base/year_series.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Change 8, age-65 computation point: the alternative eligibility year
// (calendar year) that ends the elapsed years: the year of attaining 63, 64,
// then 65 over three years of old-law eligibility from the change's first
// year, limited by death and onset as elig_yr is; elig_yr while the change
// is not in force for the worker.
int elig_year_age65(const workerdata& worker, const lawchange& law, const piadata& results);

// Changes 2, 3, 5, 6, 7: bend points bend_points[2..4] for eligibility year
// `elig_year`, replaced in place after the present-law bend points are set.
void lc_bend_points(const piaparms& parms, const lawchange& law, int elig_year,
                    std::array<int, 5>& bend_points);

// Changes 5 and 9: formula percentages pcts[1..4] for eligibility year
// `elig_year`, replaced in place.
void lc_formula_pcts(const lawchange& law, int elig_year, std::array<float, 5>& pcts);

// Change 4: the indexing series that replaces the average wages when
// earnings are indexed to prices.
void cpi_index_build(const piaparms& parms, const lawchange& law,
                     year_series<float, 1937>& cpi_index_series);

// Changes 19, 20, 22, 26: the sorted span of the high-years selection of
// method `method` (earnings ascending, with their years) may be reweighted
// before the highest years are taken.
void special_weighting(const lawchange& law, piadata& results, int method,
                       std::span<double> earnings, std::span<int> years,
                       int weighting_end_year);

// Change 28 of type `type`: child-care drop-in years in the selection of the
// wage-indexed method; arguments as the high-years selection.
void childcare_dropin(const workerdata& worker, const piaparms& parms, const lawchange& law,
                      piadata& results, int first, int last, int n, int last_again, int elig,
                      int type);

// Notch changes 19, 21, 22, 25 and 26 in the Old-Start method: whether the
// case gets a second pass as variant 6 after the first. None when changes 22
// and 26 together hold less than 2, when a change's last eligibility year
// is passed (19: 1983; 21 and 25: 1978 + 5 x its value; 22 of 2 or more:
// 1991; 26 of 2 or more: 1988), for a totalization case, and for a survivor
// of a worker who died before the month of attaining 62.
bool os_second_pass_applies(const workerdata& worker, const lawchange& law, const piadata& results);

// The blend after the Old-Start second pass: change 19 lowers the PIA and
// MFB of method 1 by the Quarn factor of their excess over the wage-indexed
// amounts; change 26 of 2 or more (born 1917 to 1926, not a disability case)
// by blend_factor of their excess over the greater of the wage-indexed and
// the first-pass amounts, rounded by the rule of the year before
// eligibility.
void os_notch_blend(const workerdata& worker, const lawchange& law, piadata& results, double first_pass_pia,
                    double first_pass_mfb);

}  // namespace calcorin
