#pragma once
// What the detailed report shows of the change-in-law PIA: the old-law
// amounts that entered its blend and the blending factor.
#include "output/detailed_sections.h"
#include "output/output_file.h"
#include "output/report_context.h"
#include "records/piadata.h"

namespace calcorin {

// "Old-law PIA", "Old-law MFB" and "Blending factor", each followed by an
// empty line.
void write_change_in_law_blend(output_file& out, const piadata& results);

// The page of the change-in-law PIA: its title, the blend, the amounts at
// entitlement and the insured-status warnings.
void write_change_in_law_page(report_pages& out, const report_context& c);

}  // namespace calcorin
