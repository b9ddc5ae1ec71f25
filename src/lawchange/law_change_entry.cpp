#include "lawchange/law_change_entry.h"

namespace calcorin {

void law_change_entry(console&, lawchange&, const piaparms&, const fixed_text<80>&) {}

}  // namespace calcorin
