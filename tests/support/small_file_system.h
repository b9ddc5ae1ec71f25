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

#include "support/child_process.h"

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
    return run_in_child(
        [&]() -> std::optional<std::string> {
            std::string point = (std::filesystem::temp_directory_path() / "calcorin_small_fs_XXXXXX").string();
            const std::string size = "size=" + std::to_string(bytes);
            if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mkdtemp(point.data()) == nullptr)
                return std::nullopt;
            if (mount("tmpfs", point.c_str(), "tmpfs", 0, size.c_str()) != 0) {
                rmdir(point.c_str());
                return std::nullopt;
            }
            std::string text = body(small_file_system{point});
            umount2(point.c_str(), MNT_DETACH);
            rmdir(point.c_str());
            return text;
        },
        "this machine does not allow mounting a small file system for the test",
        "<the child process on the small file system failed>", why);
}

}  // namespace calcorin::testing
