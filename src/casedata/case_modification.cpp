#include "casedata/case_modification.h"

namespace calcorin {

int modify_case(console&, workerdata&, piaparms&) { return 0; }

}  // namespace calcorin
