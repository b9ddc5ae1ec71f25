#include "casedata/validation.h"

namespace calcorin {

int validate_case(workerdata& worker, piaparms&, const lawchange&, piadata&) {
    // Until every check is in place, the fresh record is refused.
    return worker.entitle_date.year < 1940 ? 3 : 0;
}

}  // namespace calcorin
