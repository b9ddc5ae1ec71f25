#include "compute/later_methods.h"

namespace calcorin {

// Not built in this version: the method's slot keeps the 0 results and the
// meth_flag 0 that the orchestrator cleared.

void law_change_pia(console&, const workerdata&, const piaparms&, const lawchange&, piadata&,
                    int) {}

}  // namespace calcorin
