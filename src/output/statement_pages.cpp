#include "output/statement_pages.h"

namespace calcorin {

void write_statement_page(output_file&, const report_context&, int) {}

}  // namespace calcorin
