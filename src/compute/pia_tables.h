#pragma once
// The benefit tables of the law before the 1977 Act, one for each Act from
// 1952 to 1973, each produced by its formula rather than held as a list of
// rows; the table in force at a date of benefit; and the June 1974 table
// carried forward through the annual benefit increases from 1975, extended
// above an average monthly earnings (AME) of 1100 with the monthly bases.
// The New-Start and Old-Start methods, the transitional guarantee and the
// family maximum of the special minimum use them.
//
// AMEs are whole dollars; amounts are dollars per month.
#include "casedata/dates.h"
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// Codes of the applicable table (table_meth).
enum pia_table_codes {
    pia_table_none = -1,
    pia_table_code_1952 = 1,
    pia_table_code_1954 = 2,
    pia_table_code_1958 = 3,
    pia_table_code_1965 = 4,
    pia_table_code_1967 = 5,
    pia_table_code_1969 = 6,
    pia_table_code_1971 = 7,
    pia_table_code_1972 = 8,
    pia_table_code_1973 = 9,
};

// The AME above which the June 1974 table is extended with the wage base.
inline constexpr int june_1974_table_top = 1100;

// One row of a table: the PIA, the family maximum, and for the bracket
// tables (1958 to 1971) the highest AME of the PIA's bracket (`top_ame`,
// 0 where the row did not need it).
struct pia_table_row {
    double pia = 0.0;
    double mfb = 0.0;
    int top_ame = 0;
};

// The amount taken to the nearest dollar as the old tables take it: a
// fraction above 0.49999 adds a dollar, then the fraction is dropped.
double nearest_dollar_table(double amount);

// The tables. `benefit_date` matters to the 1958 table (its minimum of 40
// from August 1961, which carries into every later table) and to the 1972
// table (its 7 percent step for March to May 1974).
pia_table_row pia_table_1952(int ame);
pia_table_row pia_table_1954(int ame);
pia_table_row pia_table_1958(int ame, const month_year& benefit_date);
pia_table_row pia_table_1965(int ame, const month_year& benefit_date);
pia_table_row pia_table_1967(int ame, const month_year& benefit_date);
pia_table_row pia_table_1969(int ame, const month_year& benefit_date);
pia_table_row pia_table_1971(int ame, const month_year& benefit_date);
pia_table_row pia_table_1972(int ame, const month_year& benefit_date);
pia_table_row pia_table_june_1974(int ame, const month_year& benefit_date);

// The row of the table in force at `benefit_date` for `ame` in `row`;
// returns the table code 1..8, or -1 (leaving `row` as it was) when the
// date is before September 1952 or at or after June 1974.
int pia_table_in_force(const month_year& benefit_date, int ame, pia_table_row& row);

// The table in force at `benefit_date` for the AME ame_meth(m) of method m:
// writes pia_meth(m) and mfb_meth(m) and returns the table code 1..8, or -1
// (leaving both as they were) when the date is before September 1952 or at
// or after June 1974.
int pia_table_for_date(const workerdata& worker, piadata& results, int m);

// The June 1974 table for `ame`, extended above an AME of 1100, carried
// through the benefit increases of the years 1975 to `last_year` (a
// calendar year; before 1975 no increase is applied). `dec78_flag` above 0
// stores the PIA reached after the 1978 increase in `table_pia` and applies
// the low-AME rule (an AME of 75 or less for `elig_year` 1982 or later).
// Otherwise `table_pia` and `table_mfb` receive the June 1974 table amounts
// (AME of 1100 or less). `pia` and `mfb` receive the amounts at
// `last_year`; `catchup_row` is the row of the catch-up increases. Reads
// notch_reduction_pct and korvel_years of `results`. Returns 9, the code of
// the 1973 table.
int pia_table_forward(const piaparms& parms, const lawchange& law, const piadata& results,
                      int last_year, int dec78_flag, int elig_year,
                      int ame, double& table_pia, double& table_mfb, double& pia,
                      double& mfb, int catchup_row);

// The percentage by which the notch changes (21, 22, 25) reduce the table
// PIA; 0 under present law.
float notch_reduction(const workerdata& worker, const lawchange& law, const piadata& results);

// The years from 1979 through the last year of earnings whose total
// earnings reach the amount of change 30; 0 unless change 30 is in force.
int korvel_count(const lawchange& law, const piadata& results);

// The last year handed to the high-years selection as the weighting end
// year of the New-Start method: last_yr under present law.
int weighting_end_year(const lawchange& law, const piadata& results);

// Number of computation years of the New-Start method: n_comp, at most 25
// under change 20.
int new_start_computation_years(const lawchange& law, const piadata& results);

// Last year of the New-Start span: last_yr, at most the year of attaining
// 65 under changes 22 and 26.
int new_start_last_year(const lawchange& law, const piadata& results);

}  // namespace calcorin
