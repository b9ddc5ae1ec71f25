#pragma once
// The reference record: historical and projected economic series, the
// built-in assumption tables, assumption titles, the computation year, the
// configuration and the field-office address.
//
// Dollar series are 64-bit; percentage series and the quarter-of-coverage
// amount are 32-bit, and their single precision is part of the results.
#include <array>

#include "base/fixed_text.h"
#include "base/year_series.h"
#include "base/checked_table.h"
#include "records/catchup_table.h"

namespace calcorin {

// Assumption sets chosen per case for average wages and benefit increases.
inline constexpr int first_builtin_set = 1;
inline constexpr int last_builtin_set = 4;
inline constexpr int no_increase_set = 5;
inline constexpr int novis_set = 6;
inline constexpr int keyboard_set = 7;
inline constexpr int assumption_set_count = 7;

// The only computation year for which the built-in sets were made.
inline constexpr int assump_year = 1997;

// Employee contribution rates, percent: employee_rate(year, k) with
// k = 1 OASI, 2 DI, 3 OASDI, 4 HI.
using employee_rate_table = checked_table<float, 1937, last_handled_year, 1, 4>;
enum employee_rate_kinds { rate_oasi = 1, rate_di = 2, rate_oasdi = 3, rate_hi = 4 };

using title_text = fixed_text<65>;
using fo_line = fixed_text<40>;

// Built-in values (defined in piaparms.cpp).
year_series<float, 1937> builtin_qc_amounts();
employee_rate_table builtin_employee_rates();
std::array<title_text, assumption_set_count> builtin_awi_titles();
std::array<title_text, assumption_set_count> builtin_bi_titles();

// Amounts carried through the increases of one record, made once by the
// computation for a record that is only read from then on.
struct special_minimum_increases;

struct piaparms {
    int comp_year = 0;  // computation year, from the computation year file

    // Historical part from the historical amounts file; projected part from
    // the assumption sets (see projections.h).
    year_series<double, 1937> awi;                // average wage, dollars
    year_series<float, 1937> awi_pct;             // yearly increase of the average wage, percent
    year_series<float, 1951> bi_pct;              // benefit increase effective in December, percent
    year_series<double, 1937> wage_base;          // contribution and benefit base
    year_series<double, 1937> wage_base_old_law;  // old-law base
    year_series<double, 1937> wage_base_hi;       // HI base; 0 after comp_year
    catchup_table catchup;                        // catch-up benefit increases, percent
    year_series<float, 1937> qc_amount = builtin_qc_amounts();  // earnings for one quarter of coverage

    employee_rate_table employee_rate = builtin_employee_rates();

    // Titles of the assumption sets: element set-1 holds the title of set
    // `set`. Titles 1 to 4 come from the titles file; 5 to 7 are built in,
    // and the "xxxx" of title 5 is replaced by a year when the titles load.
    std::array<title_text, assumption_set_count> awi_titles = builtin_awi_titles();
    std::array<title_text, assumption_set_count> bi_titles = builtin_bi_titles();

    // Configuration ("config.dat"); case_dir and config_path_2 live in the session.
    int printer_mode = 0;     // 0 continuous paper, 1 (or anything else) cut sheets
    int color_mode = 0;       // 0 monochrome monitor, 1 colour monitor
    fixed_text<40> print_cmd;   // placed before the file name in the print command
    fixed_text<40> print_tail;  // placed after the file name in the print command

    // Field-office address ("fo.dat"): element i-1 holds line i. Lines 1 and 2
    // are the signature block, lines 3 to 6 the office address.
    std::array<fo_line, 6> fo_address;

    // The special minimum carried through this record's benefit increases
    // when it was made for this very record (the records of the projection
    // table); null, or made for another record, in any other case: a copy of
    // a record is carried forward afresh.
    const special_minimum_increases* spmin_increases = nullptr;
};

// Title of assumption set `set` (1..7); a blank title for any other number.
const title_text& awi_title_of(const piaparms& p, int set);
const title_text& bi_title_of(const piaparms& p, int set);

// Built-in assumption tables, made for assump_year. Sets 1 to 4; any other
// set, and years outside the tables, give 0.
//   awi_assump: average-wage levels in dollars for 1996 to 2006, yearly
//   percentage increases from 2007 on.
//   bi_assump: benefit increase in percent, effective in December.
//   catchup_assump: catch-up increases, indexed as catchup (all 0).
double awi_assump(int set, int year);
float bi_assump(int set, int year);
double catchup_assump(int set, int k, int j);

}  // namespace calcorin
