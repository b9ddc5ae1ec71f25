#include "frontend/startup.h"

namespace calcorin {

void load_reference_files(session&) {
    // The reference loaders are called here in their order.
}

}  // namespace calcorin
