#pragma once
// The cases of a calcorin-batch run: the files of a folder as the folder
// lists them, a block at a time; the order of their names, in which their
// rows are written; and the cases between the listing, the threads that
// compute them and the output.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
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
    void add(std::string_view name) {
        starts.push_back(static_cast<std::uint32_t>(text.size()));
        text.append(name);
        text.push_back('\0');
    }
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
// cannot be listed. The folder's descriptor stays open, and the folder may
// be listed again from it.
bool list_plain_files(int folder, std::size_t names_per_block, const std::function<void(name_block&&)>& take);

// The order of `names` as std::string compares them (byte by byte, a name
// before every longer name it begins): position k of the result is the
// index in `names` of the k-th name in that order. Equal names keep the
// order they are given in.
std::vector<std::uint32_t> name_order(const std::vector<std::string_view>& names);

// One case of the run: the name its row shows and where it is read from. A
// case found in a folder is opened by its name in the folder, kept open for
// the run; any other by its path, made absolute before the run moves into
// the data folder.
struct case_input {
    std::string_view name;                      // the file's name in its folder, or the path as given; NUL-terminated
    const char* path = nullptr;                 // absolute; null for a case found in a folder
    int folder = -1;                            // the open folder of a case found in one
    const std::string* shown_folder = nullptr;  // the folder as named, with its "/", for a case found in one

    // The name the row shows: the folder as named and the file's name.
    std::string_view shown(std::string& buffer) const {
        if (shown_folder == nullptr) return name;
        buffer.assign(*shown_folder);
        buffer += name;
        return buffer;
    }
};

// A case of the run and, once a thread has computed them, its rows.
struct run_case {
    case_input input;
    bool taken = false;         // by a thread; read and set under the lock of the run
    std::atomic<int> done{0};   // 1 once `rows` and `computed` are set
    bool computed = false;      // every row of the case was computed
    std::string rows;
};

// The cases of a run between the listing of the inputs, the threads that
// compute them and the output that writes their rows in the order of the
// inputs (a folder's files in the order of their names).
//
// The cases whose place in that order is known ("in order") are taken by
// the threads in that order. While a folder is still being listed, the
// threads take its files as they are listed ("listed"): their rows wait for
// their turn until the folder's names are sorted. Once the rows computed and
// not yet written are `most_rows_waiting` bytes long, a thread takes only
// the next cases the output comes to (`cases_written_together`), so the
// output always comes on; the rows waiting are then at most that long and
// those of two batches of cases for each thread and of the cases the output
// comes to next.
class case_run {
public:
    // Cases a thread takes at a time.
    static constexpr std::size_t cases_taken_together = 16;

    explicit case_run(std::size_t most_rows_waiting)
        : most_rows_waiting_(static_cast<long long>(most_rows_waiting)) {}
    case_run(const case_run&) = delete;
    case_run& operator=(const case_run&) = delete;

    // The listing: the cases of a folder as it is listed; then all the cases
    // listed so far, in order; at last, the end of the inputs. The cases stay
    // where they are until the run ends.
    void add_listed(run_case* cases, std::size_t count);
    void add_in_order(const std::vector<run_case*>& cases);
    void all_listed();

    // A thread of the run: `compute` sets the rows of each case it takes and
    // whether they were all computed. Returns once every case is taken.
    void compute_cases(const std::function<void(run_case&)>& compute);

    // The output: hands the cases to `write` in order, each once it is
    // computed. Returns once every case's rows are written.
    void write_rows(const std::function<void(const run_case&)>& write);

    // The next cases a thread may take now, after rows of `rows_made` bytes
    // made since it last took; none when it must wait. False once every
    // case is taken.
    bool take_now(std::vector<run_case*>& cases, std::size_t rows_made);

    // Cases the output takes in order at a time, and cases from the one it
    // waits for on that are always taken.
    static constexpr std::size_t cases_written_together = 256;

private:

    bool take_now_locked(std::vector<run_case*>& cases);
    bool take(std::vector<run_case*>& cases, std::size_t rows_made);
    bool next_in_order(std::vector<run_case*>& cases, std::size_t written, std::size_t rows_written,
                       std::vector<std::string>& spare);
    run_case* waits_after(std::size_t written, std::size_t rows_written, std::vector<std::string>& spare);
    void rows_written_up_to(std::size_t written, std::size_t rows_written, std::vector<std::string>& spare);
    void give_buffers(const std::vector<run_case*>& cases);

    const long long most_rows_waiting_;
    std::mutex mutex_;
    std::condition_variable work_;    // for the threads
    std::condition_variable output_;  // for the output
    std::vector<run_case*> in_order_;
    std::size_t next_in_order_ = 0;   // every case before it is taken
    std::vector<run_case*> listed_;   // of the folder being listed, not yet in order
    std::size_t next_listed_ = 0;
    bool all_listed_ = false;
    std::size_t written_ = 0;         // cases in order whose rows are written
    // Bytes of rows made and not yet written: the output may count rows
    // written before their thread counts them made.
    long long waiting_ = 0;
    std::vector<std::string> buffers_;  // empty, their rows written; given to the cases taken
    int idle_threads_ = 0;
    // The case the output waits for, woken by the thread that computes it.
    std::atomic<const run_case*> awaited_{nullptr};
};

}  // namespace calcorin
