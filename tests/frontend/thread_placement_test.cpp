// A batch thread that leaves the processor of the thread that started it may
// run anywhere afterwards, as before; one started elsewhere is left alone.
#include <gtest/gtest.h>

#include <thread>

#include "frontend/thread_placement.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace calcorin {
namespace {

#if defined(__linux__)
cpu_set_t allowed_now() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    EXPECT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    return allowed;
}

TEST(ThreadPlacement, AThreadMayRunWhereverItMayBeforeOnceItLeavesItsStartersProcessor) {
    std::thread([] {
        const cpu_set_t before = allowed_now();
        // On the starter's processor (its own, here), elsewhere, and on no
        // processor at all.
        for (const int starter : {processor_now(), processor_now() + 1, -1, CPU_SETSIZE}) {
            SCOPED_TRACE(starter);
            leave_processor_of(starter);
            const cpu_set_t after = allowed_now();
            EXPECT_TRUE(CPU_EQUAL(&before, &after));
        }
    }).join();
}

#endif

}  // namespace
}  // namespace calcorin
