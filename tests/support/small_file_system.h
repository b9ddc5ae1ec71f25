#pragma once
// A small memory file system of the test's own, for faults that file modes
// cannot make for root: a full disk and a read-only mount. The body runs in a
// child process in a mount namespace of its own, so the mount is seen by
// nothing else and goes away with the child.
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace calcorin::testing {

struct small_file_system {
    std::filesystem::path dir;  // its mount point
    // Makes it read-only (what is on it stays); false when that fails.
    bool make_read_only() const {
        return mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills what room is left with the file `name`; false when it cannot.
    bool fill(const std::string& name) const {
        FILE* f = std::fopen((dir / name).c_str(), "wb");
        if (f == nullptr) return false;
        const std::string block(512, 'x');
        std::setvbuf(f, nullptr, _IONBF, 0);
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
        }
        std::fputc('x', f);  // the last part of a block, if there was one
        std::fclose(f);
        return true;
    }
};

// Runs `body` on a fresh file system of `bytes` in a child process and
// returns the text it returns, or nothing (with `why`) when this machine
// does not allow mounting one.
inline std::optional<std::string> on_small_file_system(std::size_t bytes,
                                                       const std::function<std::string(const small_file_system&)>& body,
                                                       std::string& why) {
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
        std::string point = (std::filesystem::temp_directory_path() / "calcorin_small_fs_XXXXXX").string();
        const std::string size = "size=" + std::to_string(bytes);
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mkdtemp(point.data()) == nullptr)
            _exit(77);
        if (mount("tmpfs", point.c_str(), "tmpfs", 0, size.c_str()) != 0) {
            rmdir(point.c_str());
            _exit(77);
        }
        const std::string text = body(small_file_system{point});
        umount2(point.c_str(), MNT_DETACH);
        rmdir(point.c_str());
        const char* p = text.data();
        std::size_t left = text.size();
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
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        why = "this machine does not allow mounting a small file system for the test";
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<the child process on the small file system failed>";
    return text;
}

}  // namespace calcorin::testing
