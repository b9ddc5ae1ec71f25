#include "output/detailed_report.h"

namespace calcorin {

void write_detailed_report(output_file&, print_state&, const report_context&) {}

}  // namespace calcorin
