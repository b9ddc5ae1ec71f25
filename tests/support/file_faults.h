#pragma once
// Ways for a test to make a file write fail, for any user (root included).
#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include <grp.h>  // setgroups
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/child_process.h"

namespace calcorin::testing {

// While it lives no file of this process can grow past 0 bytes: every write
// of a file fails (EFBIG), as on a full disk. Creating and renaming files
// still work.
class failing_file_writes {
public:
    failing_file_writes() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~failing_file_writes() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    failing_file_writes(const failing_file_writes&) = delete;
    failing_file_writes& operator=(const failing_file_writes&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// Runs `body` as a user without privileges, so that file modes apply (root
// ignores them): in this process when it has no privileges, otherwise in a
// child process that gives up root for the user "nobody" (uid and gid
// 65534). Returns the text `body` returns, or nothing when no unprivileged
// run is possible here (`why` then says why).
inline std::optional<std::string> run_unprivileged(const std::function<std::string()>& body, std::string& why) {
    if (geteuid() != 0) return body();
    return run_in_child(
        [&]() -> std::optional<std::string> {
            const gid_t nobody_gid = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(nobody_gid) != 0 || setuid(65534) != 0 || geteuid() == 0)
                return std::nullopt;
            return body();
        },
        "cannot give up root for the user nobody here, and root ignores file modes",
        "<the unprivileged child process failed>", why);
}

}  // namespace calcorin::testing
