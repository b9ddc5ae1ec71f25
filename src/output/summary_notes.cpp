/*
 * Writes short fixed-text warnings and notes to an open output file, filling in quarter counts and
 * years from the case's results. The functions keep no state between calls; the caller decides
 * whether a note applies, and the function picks the wording. The longer notes write a blank line
 * ahead of themselves, while the one-line warnings leave the spacing to the caller.
 */
#include "output/summary_notes.h"

#include <string>

#include "output/fixed_format.h"

namespace calcorin {

namespace {

// Fewest quarters of coverage earned under this system alone that a
// totalization benefit needs.
constexpr int totalization_least_quarters = 6;

// The assumption set that grows the estimates with the national average wage.
constexpr int wage_growth_set = 6;

}  // namespace

void write_insured_warnings(output_file& out, const report_context& ctx) {
    const piadata& r = ctx.results;
    if (ctx.worker.totalization) {
        // The two tests are independent: with 40 quarters required, 3 earned quarters give the
        // first warning, 45 give the second and 20 give neither.
        if (r.qc_total < totalization_least_quarters)
            out.line("      Warning! Not insured for totalization benefits");
        if (r.qc_total >= r.qc_required) out.line("      Warning! Insured for regular benefits");
    } else if (r.qc_total < r.qc_required) {
        // The width of 3 also supplies the blank before a count below 100, so 30 of 40 prints as
        // "Has 30 QC's, needs 40 QC's".
        out.line("      Warning! Not insured! Has" + fmt_int(r.qc_total, 3) + " QC's, needs" +
                 fmt_int(r.qc_required, 3) + " QC's");
    }
}

void write_unused_earnings_warning(output_file& out, const report_context& ctx) {
    out.line("      Warning! Earnings after" + fmt_int(ctx.results.last_yr, 5) + " not used");
}

void write_assumed_disability_warning(output_file& out) {
    out.line("      Warning! Worker is assumed to be disability-insured");
}

void write_theoretical_note(output_file& out, const report_context& ctx) {
    const piadata& r = ctx.results;
    out.empty_lines(1);
    // A totalization case that already has 6 quarters takes the other branch, which measures the
    // shortfall against qc_required.
    if (ctx.worker.totalization && r.qc_total < totalization_least_quarters) {
        out.line("      This estimate is theoretical because 6 quarters are needed to be");
        out.line("      eligible for a totalization benefit; the worker has only" + fmt_int(r.qc_total, 2) + ".");
    } else {
        out.line("      This estimate is theoretical because the worker is not fully insured.");
        out.line("      A total of" + fmt_int(r.qc_required, 3) + " quarters are needed; he has only" +
                 fmt_int(r.qc_total, 3) + ".");
    }
}

void write_estimate_basis_note(output_file& out) {
    out.empty_lines(1);
    out.line("      The estimates we gave are based on your earnings record and any infor-");
    out.line("      mation you gave us.  The estimate provided could change--it could");
    out.line("      increase or decrease--depending on your actual future earnings,");
    out.line("      future changes in the average wages of all employed persons, and on");
    out.line("      future rates of inflation.");
}

void write_current_dollars_note(output_file& out, const report_context& ctx, std::string_view word) {
    out.empty_lines(1);
    out.line("      The estimates on this statement are based on your earnings");
    out.line("      record and any information you gave us.  We used current");
    // Only the wage assumption is tested here, since it alone picks between the two wordings;
    // write_summary_of_results looks at the benefit-increase set before it calls.
    if (ctx.worker.awi_assumption == wage_growth_set) {
        out.line("      dollar values for these estimates.  We adjusted all " + fmt_text(word, 10));
        out.line("      estimates to account for average wage growth in the national");
        out.line("      economy by increasing your benefit by 1 percent for each");
        out.line("      year between now and when you turn age 62.");
    } else {
        out.line("      dollar values for these estimates.");
    }
}

}  // namespace calcorin
