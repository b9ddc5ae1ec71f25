#pragma once
// The five pages of the personal earnings and benefit estimate statement.
// Each page is a file of its own: no page header, no new-page line.
#include "output/output_file.h"
#include "output/report_context.h"

namespace calcorin {

inline constexpr int statement_page_count = 5;

// Writes statement page `page` (1 to 5) to the open output file.
void write_statement_page(output_file& out, const report_context& ctx, int page);

}  // namespace calcorin
