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
#include <memory>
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

// Rows of cases one thread computed one after the other, kept until the
// output has written every one of them; then it serves again.
struct row_store {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;
    // Cases whose rows are here and not yet written, and one more while the
    // thread still adds to it: whoever brings it to 0 hands the store back.
    std::atomic<std::size_t> unwritten{0};
};

// The rows of the run handed to the kernel where they lie, without copying
// them: runs of neighbouring rows (those of the cases a thread computed one
// after the other) each as one piece, as many pieces as one writev takes, a
// megabyte or so at a time. Rows that cannot be written make the output
// fail: nothing more is written, and `failed` says so.
class row_output {
public:
    explicit row_output(int fd) : fd_(fd) {}
    row_output(const row_output&) = delete;
    row_output& operator=(const row_output&) = delete;

    // Adds `bytes`, which must stay where they are until they are handed
    // over. True when this handed over every byte added.
    bool add(std::string_view bytes);
    // Hands every byte added to the kernel (or fails).
    void hand_over();
    bool failed() const { return failed_; }

    // Bytes held before they are handed over.
    static constexpr std::size_t bytes_handed_together = std::size_t{1} << 20;

private:
    struct piece {
        const char* bytes;
        std::size_t size;
    };
    int fd_;
    bool failed_ = false;
    std::size_t held_ = 0;
    std::vector<piece> pieces_;
};

// A case of the run and, once a thread has computed them, its rows.
struct run_case {
    case_input input;
    bool taken = false;         // by a thread; read and set under the lock of the run
    std::atomic<int> done{0};   // 1 once `rows` and `computed` are set
    bool computed = false;      // every row of the case was computed
    std::string_view rows;      // in `store`
    row_store* store = nullptr;
};

// The cases of a run between the listing of the inputs, the threads that
// compute them and the output that writes their rows in the order of the
// inputs (a folder's files in the order of their names).
//
// The cases whose place in that order is known ("in order") are taken by
// the threads in that order. While a folder is still being listed, the
// threads take its files as they are listed ("listed"): their rows wait for
// their turn until the folder's names are sorted. Each thread puts the rows
// of its cases one after the other in a store of rows of its own, which
// serves again once the output has written them all; the stores are made as
// the rows need them and kept for the run, so that a case's rows cost no
// memory of their own. Once the stores holding rows not yet written are
// `most_rows_waiting` bytes long, a thread takes only the next cases the
// output comes to (`cases_written_together`), so the output always comes on;
// the rows waiting are then at most that long and those of two batches of
// cases for each thread and of the cases the output comes to next.
class case_run {
public:
    // Cases a thread takes at a time.
    static constexpr std::size_t cases_taken_together = 64;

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

    // A thread of the run: `compute` appends the rows of each case it takes
    // to the (empty) text it is handed and sets whether they were all
    // computed. Returns once every case is taken.
    void compute_cases(const std::function<void(run_case&, std::string&)>& compute);

    // The output: hands the cases to `write` in order, each once it is
    // computed. Returns once every case's rows are written. A case's rows
    // are read in `write` only: their store may serve again as soon as it
    // returns.
    void write_rows(const std::function<void(const run_case&)>& write);

    // The same, for an output that reads the rows of the cases it is handed
    // later, where they lie. `write` says whether the output has read every
    // row it was handed; `hand_over` has it read them all now. Until one of
    // them has, the stores of those rows stay as they are. The output is
    // made to hand them over at the end. (It is not made to before it waits
    // for a case: the kernel takes rows written a megabyte at a time in
    // about half the time it takes for them in pieces of tens of KB.)
    void write_rows(const std::function<bool(const run_case&)>& write, const std::function<void()>& hand_over);

    // The next cases a thread may take now, with `rows_made` bytes more of
    // rows held since it last took; none when it must wait. False once every
    // case is taken.
    bool take_now(std::vector<run_case*>& cases, std::size_t rows_made);

    // Bytes of rows a store holds, unless a case's rows need more.
    static constexpr std::size_t row_store_size = std::size_t{256} << 10;

    // Cases the output takes in order at a time, and cases from the one it
    // waits for on that are always taken.
    static constexpr std::size_t cases_written_together = 256;

private:

    bool take_now_locked(std::vector<run_case*>& cases);
    bool take(std::vector<run_case*>& cases);
    bool next_in_order(std::vector<run_case*>& cases, std::size_t written, std::vector<row_store*>& spare);
    run_case* waits_after(std::size_t written, std::vector<row_store*>& spare);
    void rows_written_up_to(std::size_t written, std::vector<row_store*>& spare);
    row_store* store_for(std::size_t bytes);
    void keep_rows(run_case& c, std::string_view rows, row_store*& store);
    void let_go(row_store* store);
    void give_back_locked(row_store* store);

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
    // Bytes of the stores that hold rows not yet written (and of those the
    // threads still add to).
    long long waiting_ = 0;
    std::vector<std::unique_ptr<row_store>> stores_;  // every store of the run
    std::vector<row_store*> free_stores_;             // their rows written; to be filled again
    int idle_threads_ = 0;
    // The case the output waits for, woken by the thread that computes it.
    std::atomic<const run_case*> awaited_{nullptr};
};

}  // namespace calcorin
