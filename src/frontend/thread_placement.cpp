#include "frontend/thread_placement.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace calcorin {

int processor_now() {
#if defined(__linux__)
    return ::sched_getcpu();
#else
    return -1;
#endif
}

void leave_processor_of(int starter) {
#if defined(__linux__)
    if (starter < 0 || starter >= CPU_SETSIZE || ::sched_getcpu() != starter) return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(starter, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    cpu_set_t others = allowed;
    CPU_CLR(starter, &others);
    // The kernel moves the thread off the processor it may no longer run on
    // before the call returns; the thread stays where it was moved to once
    // it may run on every processor again.
    if (::sched_setaffinity(0, sizeof others, &others) != 0) return;
    (void)::sched_setaffinity(0, sizeof allowed, &allowed);
#else
    (void)starter;
#endif
}

}  // namespace calcorin
