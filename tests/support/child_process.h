#pragma once
// A piece of a test run in a child process, for what a test may not do to
// itself: give up root, or mount a file system of its own.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace calcorin::testing {

// Runs `work` in a child process and returns the text it returns. When
// `work` returns nothing (what it needs cannot be had on this machine),
// nothing is returned and `why` is `unavailable`; a child that fails gives
// the text `failed`.
inline std::optional<std::string> run_in_child(const std::function<std::optional<std::string>()>& work,
                                               const char* unavailable, const char* failed, std::string& why) {
    constexpr int not_here = 77;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        why = "no pipe for the child process";
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        why = "cannot start a child process";
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        const std::optional<std::string> text = work();
        if (!text) _exit(not_here);
        const char* p = text->data();
        std::size_t left = text->size();
        while (left > 0) {
            const ssize_t n = ::write(pipe_ends[1], p, left);
            if (n <= 0) _exit(1);
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    ::close(pipe_ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == not_here) {
        why = unavailable;
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::string(failed);
    return text;
}

}  // namespace calcorin::testing
