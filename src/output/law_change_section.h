#pragma once
// The section of the Summary of Results that lists every change from present
// law in force with its years and amounts, so that a printed estimate shows
// the law it was computed under.
#include "output/output_file.h"
#include "records/lawchange.h"

namespace calcorin {

// Writes the heading and, for each change in force in the order of the
// changes, its label and detail lines. Called only when some change is in
// force (jind_total above 0).
void report_law_changes(output_file& out, const lawchange& law);

}  // namespace calcorin
