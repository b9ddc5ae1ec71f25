#include "compute/later_methods.h"

namespace calcorin {

// Not built in this version: the method's slot keeps the 0 results and the
// meth_flag 0 that the orchestrator cleared.

void old_start_pia(progress_sink&, const workerdata&, const piaparms&, const lawchange&, piadata&,
                   old_start_saved&) {}

void new_start_pia(progress_sink&, const workerdata&, const piaparms&, const lawchange&, piadata&) {}

void transitional_guarantee_pia(progress_sink&, const workerdata&, const piaparms&, const lawchange&,
                                piadata&) {}

void reindexed_widow_pia(progress_sink&, const workerdata&, const piaparms&, const lawchange&,
                         piadata&) {}

void law_change_pia(progress_sink&, const workerdata&, const piaparms&, const lawchange&, piadata&,
                    int) {}

}  // namespace calcorin
