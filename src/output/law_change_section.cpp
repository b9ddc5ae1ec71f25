/*
 * Prints the changes from present law that are in force, as text lines on an output file. The work
 * runs as one loop over the change numbers: each number whose JIND entry is positive gives a label
 * line, then a switch adds the detail lines that change has. Years come from JSTART, amounts and
 * rates from the other members of the same law record, which is only read. No state is kept
 * between calls, so the order of the lines follows the change numbers alone.
 */
#include "output/law_change_section.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/fixed_format.h"

namespace calcorin {

namespace {

// The first of the six blanks is the carriage-control character of an ordinary line, so every line
// built here has to start with blanks.
constexpr std::string_view indent = "      ";
constexpr int label_width = 65;
constexpr int increases_per_line = 10;

using formula_years = decltype(lawchange::alt_pct);
using increase_years = decltype(lawchange::bp_increase);

// Element counts from 0 and is not checked here. Sub-type labels sit in the same table as the
// change labels, so inserting a label shifts the starting positions that callers pass.
std::string label_line(int element) {
    return std::string(indent) + fmt_text(law_change_labels[static_cast<std::size_t>(element)], label_width);
}

// The label of sub-type `type` of a list that starts at `labels_at` and has
// `types` entries; a type outside the list shows blanks.
std::string subtype_line(int labels_at, int types, int type) {
    // Types count from 1, so type 1 is the entry at labels_at itself and type 3 is two further on.
    if (type < 1 || type > types) return std::string(indent) + std::string(label_width, ' ');
    return label_line(labels_at + type - 1);
}

// Row 1 of JSTART holds the first year of a change and row 2 the last.
int first_year(const lawchange& law, law_change_number change) { return law.JSTART(1, change); }
int last_year(const lawchange& law, law_change_number change) { return law.JSTART(2, change); }

// " from" first year " to" last year, each in five positions.
std::string from_to(const lawchange& law, law_change_number change) {
    return " from" + fmt_int(first_year(law, change), 5) + " to" + fmt_int(last_year(law, change), 5);
}

// A formula fraction as a whole percent: the fraction times 100 plus one
// half, the fraction dropped.
long whole_percent(float fraction) { return static_cast<long>(std::trunc(fraction * 100.0f + 0.5f)); }

// The added half makes the truncation round to nearest, so a fraction of 0.32 whose float product
// falls a hair under 32 still prints as 32.
std::string pct(const lawchange& law, int k, int year) { return fmt_int(whole_percent(law.alt_pct(k, year)), 3); }
std::string bp(const lawchange& law, int k, int year) { return fmt_int(law.alt_bp(k, year), 4); }

void new_formula_lines(output_file& out, const lawchange& law) {
    out.line(std::string(indent) + "Alternate benefit formulas:");
    const int n = law.alt_bp_count;
    // With any other count of bend points only the heading is printed.
    if (n != 2 && n != 3) return;
    // Only the years the tables hold.
    const int first = std::max(first_year(law, change_new_formula), formula_years::first_col);
    // When the change's years miss the tables altogether, first ends up above last and the loop
    // writes nothing.
    const int last = std::min(last_year(law, change_new_formula), formula_years::last_col);
    for (int y = first; y <= last; ++y) {
        // Percentages start at row 1 but bend points at row 2, so percentage k applies up to bend
        // point k + 1.
        out.line(std::string(indent) + pct(law, 1, y) + "% of first $" + bp(law, 2, y) + " of AIME +" + pct(law, 2, y) +
                 "% of AIME up to $" + bp(law, 3, y));
        // Two bend points need three percentages, the third taking the remainder; three need a
        // fourth, and the third then stops at bend point row 4.
        if (n == 2)
            out.line("        +" + pct(law, 3, y) + "% of remainder for those eligible in" + fmt_int(y, 5));
        else
            out.line("        +" + pct(law, 3, y) + "% of AIME up to $" + bp(law, 4, y) + " +" + pct(law, 4, y) +
                     "% of remainder for those eligible in" + fmt_int(y, 5));
    }
}

void specified_increase_lines(output_file& out, const lawchange& law) {
    out.line(std::string(indent) + "Bend points are indexed from" + fmt_int(first_year(law, change_bp_specified_rates), 5) +
             " to" + fmt_int(last_year(law, change_bp_specified_rates), 5) + " by:");
    const int first = std::max(first_year(law, change_bp_specified_rates), increase_years::first_year);
    const int last = std::min(last_year(law, change_bp_specified_rates), increase_years::last_year);
    std::string l(indent);
    int on_line = 0;
    for (int y = first; y <= last; ++y) {
        l += fmt_real(law.bp_increase[y], 8, 2);
        // A full line goes out at once and the next starts again from the indent. 23 years give
        // lines of 10, 10 and 3 rates.
        if (++on_line == increases_per_line) {
            out.line(l);
            l = indent;
            on_line = 0;
        }
    }
    // After exactly 20 rates nothing is pending, and this test avoids a line of bare indent.
    if (on_line > 0) out.line(l);
}

void special_minimum_lines(output_file& out, const lawchange& law) {
    const int type = law.JIND[change_new_special_minimum];
    const std::string effective = " effective" + fmt_int(first_year(law, change_new_special_minimum), 5);
    out.line(subtype_line(special_minimum_labels_at, 7, type));
    // Types 1 to 7 act as a sum of parts: 1 for the dollar amount, 2 for the maximum years, 4 for
    // the percent of wage base. Type 5 prints amount and percent, type 6 years and percent.
    if (type % 2 == 1)
        out.line(std::string(indent) + "New Special Minimum dollar amount (Jan 1979 rate):" +
                 fmt_real(law.spmin_amount, 8, 2) + effective);
    if (type % 4 == 2 || type % 4 == 3)
        out.line(std::string(indent) + "Maximum number of years:" + fmt_int(law.spmin_max_years, 5) + effective);
    if (type >= 4)
        out.line(std::string(indent) + "Percent of wage base:" + fmt_real(law.spmin_pct_base, 5, 2) + effective);
}

// The detail lines of change `change`, for the changes that have them.
void detail_lines(output_file& out, const lawchange& law, law_change_number change) {
    // A string copy is needed because a string_view cannot be joined to a string with +.
    const std::string in(indent);
    switch (change) {
        case change_bp_fraction_of_wage:
            out.line(in + "Bend points are" + fmt_real(law.bp_wage_fraction, 5, 2) + " wage-indexed" +
                     from_to(law, change));
            break;
        case change_bp_cpi: out.line(in + "Bend points are CPI-indexed" + from_to(law, change)); break;
        case change_cpi_indexing: out.line(in + "Earnings are CPI-indexed" + from_to(law, change)); break;
        case change_new_formula: new_formula_lines(out, law); break;
        case change_bp_specified_rates: specified_increase_lines(out, law); break;
        case change_bp_wage_minus_constant:
            // The declining percentages below print this same field, so the two changes share one
            // value.
            out.line(in + fmt_real(law.lc_constant_pct, 5, 2) +
                     " percent subtracted from wage increase factor for increase in bend points" +
                     from_to(law, change));
            break;
        case change_age_65_computation_point:
            // The phase-in spans three years counted from the first year alone: 2025 prints as
            // 2025-2027.
            out.line(in + "Phased in " + fmt_int(first_year(law, change), 4) + "-" +
                     fmt_int(first_year(law, change) + 2, 4));
            break;
        case change_declining_percents:
            out.line(in + "Benefit formula percentages decrease by" + fmt_real(law.lc_constant_pct, 5, 2) +
                     " percent relatively" + from_to(law, change));
            break;
        case change_no_increase_in_elig_year:
            out.line(in + "No benefit increase in year of eligibility beginning" + fmt_int(first_year(law, change), 5));
            break;
        case change_no_reindexed_widow:
            out.line(in + "No Re-indexed widow effective" + fmt_int(first_year(law, change), 5));
            break;
        case change_new_windfall: out.line(subtype_line(windfall_labels_at, 2, law.JIND[change])); break;
        case change_new_special_minimum: special_minimum_lines(out, law); break;
        case change_no_old_start:
            out.line(in + "No Old-Start PIA effective" + fmt_int(first_year(law, change), 5));
            break;
        case change_di_dropout:
            out.line(in + "Effective for entitlement in " + fmt_int(first_year(law, change), 4) + " or later,");
            // The eligibility year is derived, two years before entitlement: 2025 gives 2023.
            out.line(in + "and eligibility in " + fmt_int(first_year(law, change) - 2, 4) + " or later");
            break;
        case change_tg_earnings_after_62:
        case change_tg_average_old_law:
        case change_tg_average_type_16:
            out.line(subtype_line(guarantee_period_labels_at, 2, law.JIND[change]));
            break;
        case change_no_pia_table:
            out.line(in + "No PIA Table Method effective" + fmt_int(first_year(law, change), 5));
            break;
        case change_no_transitional:
            out.line(in + "No Transitional Guarantee Method effective" + fmt_int(first_year(law, change), 5));
            break;
        case change_retirement_age_65:
            out.line(in + "No increase in retirement age to 67 effective" + fmt_int(first_year(law, change), 5));
            break;
        default: break;  // the label says it all
    }
}

}  // namespace

void report_law_changes(output_file& out, const lawchange& law) {
    out.line(std::string(indent) + "Changes from present law:");
    for (int i = 1; i <= law_change_count; ++i) {
        // A positive entry switches the change on and, for some changes, also names its sub-type.
        if (law.JIND[i] <= 0) continue;
        // Change 1 has label element 0. The label order, the JIND index and the enum values must
        // stay in step, since the number is cast straight to the enum.
        out.line(label_line(i - 1));
        detail_lines(out, law, static_cast<law_change_number>(i));
    }
}

}  // namespace calcorin
