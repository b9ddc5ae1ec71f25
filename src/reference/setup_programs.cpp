#include "reference/setup_programs.h"

namespace calcorin {

void configuration_setup(console&, piaparms&, fixed_text<80>&, fixed_text<80>&) {}
void historical_amounts_setup(console&, piaparms&, const fixed_text<80>&) {}
void field_office_setup(console&, piaparms&, const fixed_text<80>&) {}

}  // namespace calcorin
