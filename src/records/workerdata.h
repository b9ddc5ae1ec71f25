#pragma once
// The case record: everything the analyst says about one worker's case.
// At program start every field is zero or blank.
#include "base/dates.h"
#include "base/fixed_text.h"
#include "base/year_series.h"
#include "records/catchup_table.h"

namespace calcorin {

// Kinds of benefit as every branch of the computation sees them.
enum benefit_kinds { kind_old_age = 1, kind_survivor = 2, kind_disability = 3 };

struct workerdata {
    // Worker and case type
    int sex = 0;            // 1 male, 2 female
    int benefit_type = 0;   // 1 old-age, 2 survivor, 3 disability, 4 NOVIS statement
    int benefit_kind = 0;   // derived from benefit_type (4 counts as old-age); never stored
    bool recalc = false;    // true: benefit after initial entitlement
    bool totalization = false;
    bool medicare = false;  // true: HI earnings entered apart from OASDI earnings

    // Dates and ages
    month_day_year birth_date;
    month_year entitle_date;
    month_year benefit_date;
    int process_month = 0;  // NOVIS: month of the computation year the case is processed
    int retire_age = 0;     // NOVIS: planned age of retirement

    // Earnings span and projection
    int first_year = 0;
    int first_year_before_proj = 0;
    int last_year_before_proj = 0;
    int last_year = 0;
    int back_proj_code = 0;
    float back_proj_pct = 0.0f;
    int fwd_proj_code = 0;
    float fwd_proj_pct = 0.0f;

    // Year-by-year arrays
    year_series<int, 1937> earn_type;
    year_series<double, 1937> earn_oasdi;
    year_series<double, 1937> earn_hi;
    year_series<int, 1937> tax_type;
    year_series<int, 1937> qc_year;

    // Quarters of coverage totals through 1977
    int qc_1937 = 0;
    int qc_1951 = 0;

    // Death, disability and survivor data
    month_year death_date;
    int survivor_type = 0;  // 1 young survivor, 2 disabled widow(er), 3 aged widow(er)
    int disab_code = 0;     // 1 disability immediately prior to entitlement
    month_day_year onset_date;
    month_year prior_entitle_date;
    month_year waiting_start;
    month_day_year widow_birth_date;
    month_day_year widow_onset_date;

    // Assumptions and wage bases
    int bi_assumption = 0;
    int awi_assumption = 0;
    char catchup_flag = ' ';
    fixed_text<65> bi_title;
    fixed_text<65> awi_title;
    int wage_base_code = 0;  // 1 automatic, 2 ad hoc bases entered by the user
    // Never stored: the set holds 5 only because the case does not reach the
    // projected period (entry or validation gave it). Such a set is not
    // carried to the next new case, which asks for one if it needs it.
    bool bi_assumption_given = false;
    bool awi_assumption_given = false;
    // The series the case types itself (set 7) and its ad hoc bases (wage
    // base code 2), kept with the case and saved in its file. Only the years
    // the case gives are used: benefit increases from the computation year,
    // average-wage increases from the year before, bases from the year
    // after, each through the benefit year. The calculation puts them into
    // its own reference record; the published one never holds them.
    year_series<float, 1951> keyboard_bi_pct;              // benefit increase effective in December, percent
    catchup_table keyboard_catchup;                        // catch-up increases, percent (0 unless catchup_flag 'Y')
    year_series<float, 1937> keyboard_awi_pct;             // yearly increase of the average wage, percent
    year_series<double, 1937> ad_hoc_wage_base;            // contribution and benefit base
    year_series<double, 1937> ad_hoc_wage_base_old_law;    // old-law base

    // Other data
    float noncovered_pension = 0.0f;
    fixed_text<35> worker_name;
    fixed_text<35> worker_address[3];
    fixed_text<12> worker_ssn;

    bool operator==(const workerdata&) const = default;
};

// benefit_type with the NOVIS statement counted as an old-age case.
inline int benefit_kind_of(int benefit_type) { return benefit_type == 4 ? kind_old_age : benefit_type; }

// The personal earnings and benefit estimate statement (NOVIS).
inline bool is_statement_case(const workerdata& w) { return w.benefit_type == 4; }
inline bool is_survivor_case(const workerdata& w) { return w.benefit_kind == kind_survivor; }
inline bool is_disability_case(const workerdata& w) { return w.benefit_kind == kind_disability; }

// The worker's date of birth less one day, which every age computation uses.
inline month_day_year dob_adj(const workerdata& w) { return day_before(w.birth_date); }
// The same for the widow(er).
inline month_day_year widow_dob_adj(const workerdata& w) { return day_before(w.widow_birth_date); }

}  // namespace calcorin
