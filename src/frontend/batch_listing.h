#pragma once
// The files of a folder named to calcorin-batch: their names as the folder
// lists them, a block at a time, and the order of the names in which their
// rows are written.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace calcorin {

// Names of files, each followed by a NUL (so that each can be opened as it
// stands), one after the other in one buffer.
struct name_block {
    std::string text;
    std::vector<std::uint32_t> starts;  // where each name begins in `text`

    std::size_t size() const { return starts.size(); }
    // The name without its NUL; its data() is NUL-terminated.
    std::string_view name(std::size_t k) const {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] - 1 : text.size() - 1;
        return std::string_view(text).substr(starts[k], end - starts[k]);
    }
};

// Reads the names of the plain files of the open folder `folder` (a link
// counts as what it leads to; "." and ".." are no files) in the order the
// folder gives them and hands them to `take`, at most `names_per_block` at a
// time, as they are read. False, with nothing handed on, when the folder
// cannot be listed. The folder's descriptor stays open and unmoved.
bool list_plain_files(int folder, std::size_t names_per_block, const std::function<void(name_block&&)>& take);

// The order of `names` as std::string compares them (byte by byte, a name
// before every longer name it begins): position k of the result is the
// index in `names` of the k-th name in that order. Equal names keep the
// order they are given in.
std::vector<std::uint32_t> name_order(const std::vector<std::string_view>& names);

}  // namespace calcorin
