#pragma once
// Short notes and warnings that the summary pages, the detailed report and
// the statement share.
#include <string_view>

#include "output/output_file.h"
#include "output/report_context.h"

namespace calcorin {

// Not insured (for totalization benefits or fully), or insured for regular
// benefits in a totalization case.
void write_insured_warnings(output_file& out, const report_context& ctx);
// Earnings after the last year used were not used.
void write_unused_earnings_warning(output_file& out, const report_context& ctx);
void write_assumed_disability_warning(output_file& out);
// Why the estimate is theoretical (fewer quarters than required).
void write_theoretical_note(output_file& out, const report_context& ctx);
void write_estimate_basis_note(output_file& out);
// The estimates are in current dollars; `word` (10 positions) names the
// estimates adjusted for average wage growth.
void write_current_dollars_note(output_file& out, const report_context& ctx, std::string_view word);

}  // namespace calcorin
