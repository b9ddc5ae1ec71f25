/*
 * Wraps the output file, print state and run stamp for paging, then writes the sections.
 */
#include "output/detailed_report.h"

#include "output/detailed_sections.h"

namespace calcorin {

void write_detailed_report(output_file& out, print_state& state, const report_context& ctx) {
    report_pages pages{out, state, ctx.run_stamp};
    write_detailed_sections(pages, ctx);
}

}  // namespace calcorin
