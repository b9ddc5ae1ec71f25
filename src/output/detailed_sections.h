#pragma once
// The pages of the detailed calculation report: the working of every PIA
// method that was computed, one or two pages each, and the closing page of
// contributions. The pages only read the case, the reference amounts and
// the results.
//
// Every line handed to the sink begins with its carriage-control character
// (a blank for an ordinary line); columns count that character as column 1.
#include <array>
#include <string>
#include <string_view>

#include "output/output_file.h"
#include "output/report_context.h"

namespace calcorin {

// The open output file of a printout with its page numbering.
struct report_pages {
    output_file& file;
    print_state& state;
    const fixed_text<28>& run_stamp;

    // One logical line, its control character first.
    void line(std::string_view text) { file.line(text); }
    // Starts a new page with the report's page header.
    void page_header() { calcorin::page_header(file, state, run_stamp); }
};

// Every computed method's pages in method order, then the contributions page.
void write_detailed_sections(report_pages& out, const report_context& c);

// --- Shared lines of the method pages ---------------------------------------

// The years of the disability freeze (cases with a prior disability), the
// DI dropout, elapsed and dropout years and the computation years.
void write_freeze_and_years(report_pages& out, const report_context& c, int computation_years,
                            int dropout_years, int elapsed_years, int di_dropout_years);

// The family maximum at eligibility of method m: its formula, or the
// disability cap of 85 percent of the AIME; nothing when the disability
// maximum is 150 percent of the PIA or the PIA itself.
void write_mfb_at_eligibility(report_pages& out, const report_context& c, int m);

// The benefit increase of each year first..last, with the catch-up increase
// of that year for catch-up row `catchup_row` when one is paid. Increases
// through 1978 are those of the price index table, unless `benefit_series`
// says the method took them from the benefit increase series (the pre-1977
// tables carried forward and the special minimum do).
void write_increases_applied(report_pages& out, const report_context& c, int first, int last,
                             int catchup_row, bool benefit_series);

// The PIA and the family maximum of method m at the date of benefit.
void write_amounts_at_entitlement(report_pages& out, const report_context& c, int m);

// The statement's real-wage-gain adjustment of method m with eligibility
// year `elig_year`, when the statement wage assumption raised its amounts.
void write_real_wage_adjustment(report_pages& out, const report_context& c, int m, int elig_year);

// One term per line: percentage, bracket amount, and the result on the last.
// pct and portion are indexed 1..terms.
void write_formula_lines(report_pages& out, const std::array<float, 5>& pct,
                         const std::array<float, 5>& portion, int terms, double result);

}  // namespace calcorin
