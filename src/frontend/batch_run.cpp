#include "frontend/batch_run.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
    // The copy reads from where the folder's descriptor was last read to:
    // from the start, so that a folder is listed whole however often.
    ::rewinddir(dir);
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
        block.add(name);
        if (block.size() >= names_per_block) {
            take(std::move(block));
            block = name_block{};
        }
    }
    ::closedir(dir);
    if (block.size() > 0) take(std::move(block));
    return true;
}

namespace {

// Byte `b` (0 to 15) of a key's first sixteen bytes.
unsigned key_byte(const name_key& key, int b) {
    const std::uint64_t half = b < 8 ? key.first : key.second;
    return static_cast<unsigned>(half >> (8 * (7 - b % 8))) & 0xffu;
}

bool same_sixteen(const name_key& a, const name_key& b) { return a.first == b.first && a.second == b.second; }

// At most so many of the first sixteen bytes differ among the names for them
// to be put in order byte by byte; beyond that they are compared.
constexpr int most_bytes_ordered_one_by_one = 10;

}  // namespace

std::vector<std::uint32_t> name_order(const std::vector<std::string_view>& names) {
    // Most names differ within their first sixteen bytes, and the names of a
    // folder of numbered files differ in only a few of them: those bytes are
    // put in order one at a time, from the last to the first, each keeping
    // the order the bytes after it gave (and, for names alike in all
    // sixteen, the order the names were given in). Names alike in all
    // sixteen bytes are then compared byte by byte. Where most of the
    // sixteen bytes differ, the names are compared two numbers at a time.
    const auto by_names = [&names](const name_key& a, const name_key& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.second != b.second) return a.second < b.second;
        const int bytes = names[a.index].compare(names[b.index]);
        if (bytes != 0) return bytes < 0;
        return a.index < b.index;
    };
    std::vector<name_key> keys(names.size());
    // The bits some name has, and the bits every name has.
    name_key any{0, 0, 0};
    name_key all{~std::uint64_t{0}, ~std::uint64_t{0}, 0};
    for (std::size_t k = 0; k < names.size(); ++k) {
        keys[k] = {eight_bytes(names[k], 0), eight_bytes(names[k], 8), static_cast<std::uint32_t>(k)};
        any.first |= keys[k].first;
        any.second |= keys[k].second;
        all.first &= keys[k].first;
        all.second &= keys[k].second;
    }
    // The bytes in which some names differ: where the bits some name has are
    // not the bits every name has.
    int differing[16];
    int count = 0;
    for (int b = 0; b < 16; ++b)
        if (key_byte(any, b) != key_byte(all, b)) differing[count++] = b;
    if (count > most_bytes_ordered_one_by_one) {
        std::sort(keys.begin(), keys.end(), by_names);
    } else {
        std::vector<name_key> moved(keys.size());
        for (int d = count; d-- > 0;) {
            std::size_t start[257] = {};
            for (const name_key& key : keys) ++start[key_byte(key, differing[d]) + 1];
            for (int v = 0; v < 256; ++v) start[v + 1] += start[v];
            for (const name_key& key : keys) moved[start[key_byte(key, differing[d])]++] = key;
            keys.swap(moved);
        }
        // Names alike in all sixteen bytes: in order by the bytes after.
        for (std::size_t from = 0; from < keys.size();) {
            std::size_t to = from + 1;
            while (to < keys.size() && same_sixteen(keys[to], keys[from])) ++to;
            if (to - from > 1) std::sort(keys.begin() + static_cast<std::ptrdiff_t>(from),
                                         keys.begin() + static_cast<std::ptrdiff_t>(to), by_names);
            from = to;
        }
    }
    std::vector<std::uint32_t> order(names.size());
    for (std::size_t k = 0; k < keys.size(); ++k) order[k] = keys[k].index;
    return order;
}

namespace {

void skip_taken(const std::vector<run_case*>& cases, std::size_t& next) {
    while (next < cases.size() && cases[next]->taken) ++next;
}

// Up to `cases_taken_together` cases not yet taken, from `next` on.
void take_from(const std::vector<run_case*>& from, std::size_t& next, std::vector<run_case*>& cases) {
    for (; next < from.size() && cases.size() < case_run::cases_taken_together; ++next) {
        if (from[next]->taken) continue;
        from[next]->taken = true;
        cases.push_back(from[next]);
    }
}

}  // namespace

void case_run::add_listed(run_case* cases, std::size_t count) {
    bool idle = false;
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t k = 0; k < count; ++k) listed_.push_back(cases + k);
        idle = idle_threads_ > 0;
    }
    if (idle) work_.notify_all();
}

void case_run::add_in_order(const std::vector<run_case*>& cases) {
    {
        const std::lock_guard lock(mutex_);
        in_order_.insert(in_order_.end(), cases.begin(), cases.end());
        // The cases listed are all in order now; those not yet taken are
        // taken in order.
        listed_.clear();
        next_listed_ = 0;
    }
    work_.notify_all();
    output_.notify_one();
}

void case_run::all_listed() {
    {
        const std::lock_guard lock(mutex_);
        all_listed_ = true;
    }
    work_.notify_all();
    output_.notify_one();
}

bool case_run::take_now(std::vector<run_case*>& cases, std::size_t rows_made) {
    cases.clear();
    const std::lock_guard lock(mutex_);
    waiting_ += static_cast<long long>(rows_made);
    return take_now_locked(cases);
}

bool case_run::take_now_locked(std::vector<run_case*>& cases) {
    // The cases in order first: always those the output comes to next, any
    // other while the rows waiting are few enough.
    skip_taken(in_order_, next_in_order_);
    if (next_in_order_ < in_order_.size() &&
        (next_in_order_ < written_ + cases_written_together || waiting_ < most_rows_waiting_)) {
        take_from(in_order_, next_in_order_, cases);
        return true;
    }
    skip_taken(listed_, next_listed_);
    if (next_listed_ < listed_.size() && waiting_ < most_rows_waiting_) {
        take_from(listed_, next_listed_, cases);
        return true;
    }
    return !(all_listed_ && next_in_order_ == in_order_.size());
}

bool case_run::take(std::vector<run_case*>& cases) {
    cases.clear();
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!take_now_locked(cases)) return false;
        if (!cases.empty()) return true;
        ++idle_threads_;
        work_.wait(lock);
        --idle_threads_;
    }
}

row_store* case_run::store_for(std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    row_store* store = nullptr;
    if (!free_stores_.empty() && free_stores_.back()->capacity >= bytes) {
        store = free_stores_.back();
        free_stores_.pop_back();
    } else {
        // A case with rows longer than a store has a store of its own size.
        auto made = std::make_unique<row_store>();
        made->capacity = std::max(bytes, row_store_size);
        made->bytes = std::make_unique_for_overwrite<char[]>(made->capacity);
        store = stores_.emplace_back(std::move(made)).get();
    }
    store->used = 0;
    store->unwritten.store(1, std::memory_order_relaxed);
    waiting_ += static_cast<long long>(store->capacity);
    return store;
}

void case_run::give_back_locked(row_store* store) {
    free_stores_.push_back(store);
    waiting_ -= static_cast<long long>(store->capacity);
}

void case_run::let_go(row_store* store) {
    // The thread adds no more rows to it: once the output has written those
    // it holds, it serves again.
    if (store == nullptr || store->unwritten.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    const std::lock_guard lock(mutex_);
    give_back_locked(store);
    if (idle_threads_ > 0) work_.notify_all();
}

void case_run::keep_rows(run_case& c, std::string_view rows, row_store*& store) {
    if (store == nullptr || store->capacity - store->used < rows.size()) {
        let_go(store);
        store = store_for(rows.size());
    }
    char* at = store->bytes.get() + store->used;
    std::copy(rows.begin(), rows.end(), at);
    store->used += rows.size();
    store->unwritten.fetch_add(1, std::memory_order_relaxed);
    c.rows = std::string_view(at, rows.size());
    c.store = store;
}

void case_run::compute_cases(const std::function<void(run_case&, std::string&)>& compute) {
    std::vector<run_case*> cases;
    // The rows of one case, made here before they are kept in the store.
    std::string rows;
    row_store* store = nullptr;
    while (take(cases)) {
        for (run_case* c : cases) {
            rows.clear();
            compute(*c, rows);
            keep_rows(*c, rows, store);
            c->done.store(1);
            if (awaited_.load() == c) c->done.notify_one();
        }
    }
    let_go(store);
}

void case_run::write_rows(const std::function<void(const run_case&)>& write) {
    write_rows(
        [&write](const run_case& c) {
            write(c);
            return true;
        },
        [] {});
}

void case_run::write_rows(const std::function<bool(const run_case&)>& write, const std::function<void()>& hand_over) {
    std::vector<run_case*> next;
    std::size_t written = 0;
    // The stores whose rows are all written, handed back to the threads.
    std::vector<row_store*> spare;
    // The cases whose rows the output has been handed and may not have read.
    std::vector<run_case*> held;
    const auto rows_read = [&] {
        for (run_case* c : held) {
            if (c->store != nullptr && c->store->unwritten.fetch_sub(1, std::memory_order_acq_rel) == 1)
                spare.push_back(c->store);
            c->rows = {};
            c->store = nullptr;
        }
        held.clear();
    };
    while (next_in_order(next, written, spare)) {
        for (run_case* c : next) {
            while (c->done.load(std::memory_order_acquire) == 0) {
                // Before it waits, the output says how far it has come: the
                // threads may be waiting for that to take this very case.
                // It waits for a case further on, and so is woken once for
                // the rows of many cases; once that one is computed, for
                // this one itself.
                run_case* awaited = waits_after(written, spare);
                if (awaited->done.load() != 0) awaited = c;
                awaited_.store(awaited);
                awaited->done.wait(0);
            }
            held.push_back(c);
            if (write(*c)) rows_read();
            ++written;
        }
    }
    if (!held.empty()) {
        hand_over();
        rows_read();
    }
}

bool case_run::next_in_order(std::vector<run_case*>& cases, std::size_t written, std::vector<row_store*>& spare) {
    cases.clear();
    std::unique_lock lock(mutex_);
    rows_written_up_to(written, spare);
    output_.wait(lock, [&] { return in_order_.size() > written || all_listed_; });
    const std::size_t end = std::min(in_order_.size(), written + cases_written_together);
    for (std::size_t k = written; k < end; ++k) cases.push_back(in_order_[k]);
    return !cases.empty();
}

run_case* case_run::waits_after(std::size_t written, std::vector<row_store*>& spare) {
    const std::lock_guard lock(mutex_);
    rows_written_up_to(written, spare);
    // A case the threads take however long the rows wait.
    return in_order_[std::min(written + cases_written_together, in_order_.size()) - 1];
}

void case_run::rows_written_up_to(std::size_t written, std::vector<row_store*>& spare) {
    written_ = written;
    for (row_store* store : spare) give_back_locked(store);
    spare.clear();
    if (idle_threads_ > 0) work_.notify_all();
}

bool row_output::add(std::string_view bytes) {
    if (bytes.empty()) return false;
    if (!pieces_.empty() && pieces_.back().bytes + pieces_.back().size == bytes.data())
        pieces_.back().size += bytes.size();
    else
        pieces_.push_back({bytes.data(), bytes.size()});
    held_ += bytes.size();
    if (held_ < bytes_handed_together) return false;
    hand_over();
    return true;
}

void row_output::hand_over() {
#if defined(IOV_MAX)
    constexpr std::size_t most_pieces = IOV_MAX;
#else
    constexpr std::size_t most_pieces = 16;
#endif
    iovec vector[most_pieces];
    std::size_t next = 0;  // the first piece not yet in `vector`
    std::size_t count = 0;
    while (!failed_ && (count > 0 || next < pieces_.size())) {
        for (; count < most_pieces && next < pieces_.size(); ++next, ++count)
            vector[count] = {const_cast<char*>(pieces_[next].bytes), pieces_[next].size};
        const ssize_t n = ::writev(fd_, vector, static_cast<int>(count));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        // What the kernel took of the pieces; the rest goes again.
        auto taken = static_cast<std::size_t>(n);
        std::size_t first = 0;
        while (first < count && taken >= vector[first].iov_len) taken -= vector[first++].iov_len;
        if (taken > 0) {
            vector[first].iov_base = static_cast<char*>(vector[first].iov_base) + taken;
            vector[first].iov_len -= taken;
        }
        std::copy(vector + first, vector + count, vector);
        count -= first;
    }
    pieces_.clear();
    held_ = 0;
}

}  // namespace calcorin
