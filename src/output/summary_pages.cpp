#include "output/summary_pages.h"

namespace calcorin {

void write_estimate_page(output_file&, const report_context&) {}
void write_summary_of_results(output_file&, print_state&, const report_context&) {}
void write_earnings_used(output_file&, print_state&, const report_context&) {}
void write_insured_status(output_file&, print_state&, const report_context&) {}

}  // namespace calcorin
