#pragma once
// What the detailed report shows of the change-in-law PIA: the old-law
// amounts that entered its blend and the blending factor.
#include "output/output_file.h"
#include "records/piadata.h"

namespace calcorin {

// "Old-law PIA", "Old-law MFB" and "Blending factor", each followed by an
// empty line.
void write_change_in_law_blend(output_file& out, const piadata& results);

}  // namespace calcorin
