#include "frontend/batch_listing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace calcorin {

namespace {

// Eight bytes of a name from `from` on, as a number that orders as the bytes
// do; past the end of the name the bytes count as zeros, which order before
// every byte a name can end with.
std::uint64_t eight_bytes(std::string_view name, std::size_t from) {
    unsigned char bytes[8] = {};
    if (from < name.size()) std::memcpy(bytes, name.data() + from, std::min<std::size_t>(8, name.size() - from));
    std::uint64_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

// A name's first sixteen bytes and its place in the list.
struct name_key {
    std::uint64_t first;
    std::uint64_t second;
    std::uint32_t index;
};

}  // namespace

bool list_plain_files(int folder, std::size_t names_per_block, const std::function<void(name_block&&)>& take) {
    // The listing reads a descriptor of its own, which closedir closes.
    const int listing = ::dup(folder);
    if (listing < 0) return false;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return false;
    }
    name_block block;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool plain = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            plain = ::fstatat(folder, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (!plain) continue;
        block.starts.push_back(static_cast<std::uint32_t>(block.text.size()));
        block.text.append(name);
        block.text.push_back('\0');
        if (block.size() >= names_per_block) {
            take(std::move(block));
            block = name_block{};
        }
    }
    ::closedir(dir);
    if (block.size() > 0) take(std::move(block));
    return true;
}

std::vector<std::uint32_t> name_order(const std::vector<std::string_view>& names) {
    // Most names differ within their first sixteen bytes: those are compared
    // as two numbers, and only names alike in all sixteen byte by byte.
    std::vector<name_key> keys(names.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        keys[k] = {eight_bytes(names[k], 0), eight_bytes(names[k], 8), static_cast<std::uint32_t>(k)};
    std::sort(keys.begin(), keys.end(), [&names](const name_key& a, const name_key& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.second != b.second) return a.second < b.second;
        const int bytes = names[a.index].compare(names[b.index]);
        if (bytes != 0) return bytes < 0;
        return a.index < b.index;
    });
    std::vector<std::uint32_t> order(names.size());
    for (std::size_t k = 0; k < keys.size(); ++k) order[k] = keys[k].index;
    return order;
}

}  // namespace calcorin
