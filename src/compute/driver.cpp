#include "compute/driver.h"

namespace calcorin {

int precompute(console&, workerdata&, piaparms&, const lawchange&, piadata&) { return 0; }
int compute(console&, workerdata&, piaparms&, const lawchange&, piadata&) { return 0; }

}  // namespace calcorin
