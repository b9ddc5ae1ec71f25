// A thread that opens its case files on tables of its own may do what it
// could before.
#include <gtest/gtest.h>

#include <thread>

#include "frontend/case_file_reading.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace calcorin {
namespace {

#if defined(__linux__)
TEST(CaseFileReading, OwnTablesOfFilesAndCredentialsLeaveTheKeepCapabilitiesFlagAsItWas) {
    for (const int keep : {0, 1}) {
        std::thread([keep] {
            ASSERT_EQ(::prctl(PR_SET_KEEPCAPS, keep, 0, 0, 0), 0);
            read_files_on_own_tables();
            EXPECT_EQ(::prctl(PR_GET_KEEPCAPS, 0, 0, 0, 0), keep);
        }).join();
    }
}
#endif

}  // namespace
}  // namespace calcorin
