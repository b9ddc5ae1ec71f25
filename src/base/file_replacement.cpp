#include "base/file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>     // AT_FDCWD, AT_EACCESS
#include <stdlib.h>    // mkstemp
#include <sys/stat.h>  // fchmod, umask
#include <unistd.h>    // close, faccessat

namespace calcorin {

namespace {

// The platform's reason for a failed file operation, never 0.
int reason_from_errno() { return errno != 0 ? errno : EIO; }

// Whether an existing `path` may be written by this process (a file that
// does not exist may be created; creating it is checked when the temporary
// file is made).
int check_writable(const std::string& path) {
    errno = 0;
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return 0;
    if (errno == ENOENT) return 0;
    return reason_from_errno();
}

}  // namespace

int begin_file_replacement(const std::string& path, std::string& temp_path) {
    if (const int status = check_writable(path); status != 0) return status;
    std::string pattern = path + ".XXXXXX";
    errno = 0;
    const int fd = mkstemp(pattern.data());  // created exclusively: never follows a link
    if (fd < 0) return reason_from_errno();
    // mkstemp makes the file private; give it the permissions any newly
    // created file would get.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    ::close(fd);
    temp_path = pattern;
    return 0;
}

int finish_file_replacement(const std::string& temp_path, const std::string& path) {
    std::error_code failed;
    std::filesystem::rename(temp_path, path, failed);
    if (!failed) return 0;
    abandon_file_replacement(temp_path);
    return failed.value() != 0 ? failed.value() : EIO;
}

void abandon_file_replacement(const std::string& temp_path) { std::remove(temp_path.c_str()); }

int replace_file(const std::string& path, std::string_view content) {
    std::string temp_path;
    if (const int status = begin_file_replacement(path, temp_path); status != 0) return status;
    errno = 0;
    std::ofstream out(temp_path, std::ios::binary | std::ios::trunc);
    if (out) out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();  // a full disk may show only when the last block is written out
    if (out.fail()) {
        const int status = reason_from_errno();
        abandon_file_replacement(temp_path);
        return status;
    }
    return finish_file_replacement(temp_path, path);
}

bool write_file_replacing(const std::string& path, const std::string& content) {
    return replace_file(path, content) == 0;
}

}  // namespace calcorin
