#pragma once
// The detailed calculation report: the working of every method computed,
// written after the summary pages in the same output file, and the closing
// contributions page.
#include "output/output_file.h"
#include "output/report_context.h"

namespace calcorin {

void write_detailed_report(output_file& out, print_state& state, const report_context& ctx);

}  // namespace calcorin
