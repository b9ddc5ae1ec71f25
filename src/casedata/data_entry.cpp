#include "casedata/data_entry.h"

namespace calcorin {

int enter_new_case(console&, workerdata&, piaparms&) { return 0; }

}  // namespace calcorin
