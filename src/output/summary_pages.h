#pragma once
// The summary pages of an old-age, survivor or disability case: the one-page
// estimate, and the Summary of Results, Earnings Used In PIA Calculation and
// Insured Status pages that open every two-page summary and detailed report.
#include "output/output_file.h"
#include "output/report_context.h"

namespace calcorin {

void write_estimate_page(output_file& out, const report_context& ctx);
// Always page 1: it sets the page number back before its header.
void write_summary_of_results(output_file& out, print_state& state, const report_context& ctx);
void write_earnings_used(output_file& out, print_state& state, const report_context& ctx);
void write_insured_status(output_file& out, print_state& state, const report_context& ctx);

}  // namespace calcorin
