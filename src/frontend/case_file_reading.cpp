#include "frontend/case_file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sched.h>
#include <sys/prctl.h>
#endif

#if defined(__SANITIZE_THREAD__)
#define CALCORIN_UNDER_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CALCORIN_UNDER_THREAD_SANITIZER 1
#endif
#endif

#include <cerrno>
#include <system_error>

namespace calcorin {

std::string read_whole_file(const case_input& input, std::string& bytes) {
    const auto reason = [](int error) { return "Case file cannot be read: " + std::generic_category().message(error); };
    // Not blocking: a pipe named as a case must not hang the run.
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    const int fd = input.folder >= 0 ? ::openat(input.folder, input.name.data(), flags)
                                     : ::open(input.path, flags);
    if (fd < 0) return reason(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return reason(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return "Case file is not a plain file";
    }
    if (static_cast<std::size_t>(info.st_size) > largest_case_file) {
        ::close(fd);
        return "Case file is too large to be a case";
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return reason(error);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    ::close(fd);
    return {};
}

namespace {

// Each thread of the run opens and closes its case files in a table of open
// files of its own, so that the threads never wait for one another on the
// table the process shares. The folders kept open were opened before the
// threads start: every thread's table has them.
//
// ThreadSanitizer keeps one record of the descriptors for the whole process
// and would take the same number in two threads' tables for one descriptor
// used by both: in its build the threads share the process's table.
void own_table_of_open_files() {
#if defined(__linux__) && !defined(CALCORIN_UNDER_THREAD_SANITIZER)
    // Where it is refused the thread shares the process's table, as any
    // thread does.
    (void)::unshare(CLONE_FILES);
#endif
}

// Each thread of the run also opens its case files under a record of
// credentials of its own. The kernel counts every open file on the record
// of credentials it was opened under, and the threads of a process share one
// record until one of them changes its own: every opening and closing of a
// file by any thread then changes one count that all of them write. Setting
// the thread's "keep capabilities" flag to the value it has gives the thread
// a record of its own without changing what it may do.
void own_record_of_credentials() {
#if defined(__linux__)
    const int keep = ::prctl(PR_GET_KEEPCAPS, 0, 0, 0, 0);
    // Where it is refused the thread shares the process's record, as any
    // thread does.
    if (keep == 0 || keep == 1) (void)::prctl(PR_SET_KEEPCAPS, keep, 0, 0, 0);
#endif
}

}  // namespace

void read_files_on_own_tables() {
    own_table_of_open_files();
    own_record_of_credentials();
}

}  // namespace calcorin
