#include "frontend/batch_program.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>

#include "console/console.h"
#include "frontend/batch_case.h"
#include "frontend/startup.h"
#include "lawchange/law_change_file.h"

namespace calcorin {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage_text =
    "usage: calcorin-batch [--data DIR] [--csv] [--law FILE] [--claiming-table] [--threads N] [--quiet] CASE...\n"
    "  CASE is a case file, a folder (every file in it) or - (a list of paths on standard input)\n";

// No case file is anywhere near this size; a larger file is not read.
constexpr std::size_t largest_case_file = std::size_t{1} << 20;

// Cases handed to the threads at a time; the rows of each share go out in
// order before the next share starts.
constexpr std::size_t cases_per_thread_per_share = 1024;

// Cases a thread takes from its share at a time.
constexpr std::size_t cases_taken_together = 16;

// One case of the run: the name its row shows and where it is read from. A
// case found in a folder is opened by its name in the folder, kept open for
// the run; any other by its path, made absolute before the run moves into
// the data folder.
struct case_input {
    std::string name;                         // the file's name in its folder, or the path as given
    std::string path;                         // absolute; empty for a case found in a folder
    int folder = -1;                          // the open folder of a case found in one
    const std::string* shown_folder = nullptr;  // the folder as named, with its "/", for a case found in one

    // The name the row shows: the folder as named and the file's name.
    std::string_view shown(std::string& buffer) const {
        if (shown_folder == nullptr) return name;
        buffer.assign(*shown_folder);
        buffer += name;
        return buffer;
    }
};

// The folders named on the command line, open while the run lasts.
class open_folders {
public:
    open_folders() {
        // A quarter of the files the process may have open, at most 256: the
        // rest stay for the reference files, the output and the case file
        // each thread has open.
        rlimit files {};
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
            most_kept_ = std::min<std::size_t>(most_kept_, static_cast<std::size_t>(files.rlim_cur / 4));
    }
    open_folders(const open_folders&) = delete;
    open_folders& operator=(const open_folders&) = delete;
    ~open_folders() {
        for (const kept_folder& f : folders_) ::close(f.fd);
    }
    bool has_room() const { return folders_.size() < most_kept_; }
    // Keeps `fd` open for the run; returns the folder as its rows show it.
    const std::string* keep(int fd, std::string shown) {
        folders_.push_back({fd, std::make_unique<const std::string>(std::move(shown))});
        return folders_.back().shown.get();
    }

private:
    std::size_t most_kept_ = 256;
    struct kept_folder {
        int fd;
        std::unique_ptr<const std::string> shown;
    };
    std::vector<kept_folder> folders_;
};

// What every thread reads and nobody writes during the run.
struct batch_setup {
    row_layout layout;
    const piaparms* published = nullptr;
    const projection_table* projections = nullptr;  // of the published data
    batch_laws laws;
};

// The records and buffers of one thread.
struct thread_work {
    case_workspace ws;
    std::string bytes;
    std::string shown;  // the name of the case its rows show
};

std::string absolute_path(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.string();
}

std::string joined(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The names of the plain files of an open folder (a link counts as what it
// leads to), in the order of their names. False when the folder cannot be
// listed.
bool plain_file_names(int folder, std::vector<std::string>& names) {
    const int listing = ::dup(folder);
    if (listing < 0) return false;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool plain = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            plain = ::fstatat(folder, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (plain) names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return true;
}

// A folder stands for every file in it, in the order of their names; any
// other path for itself (a path that cannot be read gives its row, and so
// does a folder that cannot be listed).
void add_input(const std::string& path, std::vector<case_input>& cases, open_folders& folders) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::vector<std::string> names;
        if (folder >= 0 && plain_file_names(folder, names)) {
            if (folders.has_room()) {
                const std::string* shown = folders.keep(folder, joined(path, ""));
                for (std::string& name : names) cases.push_back({std::move(name), {}, folder, shown});
                return;
            }
            // Beyond the folders kept open, the files are opened by their
            // paths, so that a long list of folders never uses up the files
            // the run may have open.
            ::close(folder);
            const std::string whole = absolute_path(path);
            for (const std::string& name : names) cases.push_back({joined(path, name), joined(whole, name)});
            return;
        }
        if (folder >= 0) ::close(folder);
    }
    cases.push_back({path, absolute_path(path)});
}

std::vector<case_input> case_inputs(const std::vector<std::string>& inputs, std::istream& in, open_folders& folders) {
    std::vector<case_input> cases;
    for (const std::string& input : inputs) {
        if (input != "-") {
            add_input(input, cases, folders);
            continue;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) add_input(line, cases, folders);
        }
    }
    return cases;
}

// The whole file into `bytes`; "" or why it could not be read.
std::string read_whole_file(const case_input& input, std::string& bytes) {
    const auto reason = [](int error) { return "Case file cannot be read: " + std::generic_category().message(error); };
    // Not blocking: a pipe named as a case must not hang the run.
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    const int fd = input.folder >= 0 ? ::openat(input.folder, input.name.c_str(), flags)
                                     : ::open(input.path.c_str(), flags);
    if (fd < 0) return reason(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return reason(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return "Case file is not a plain file";
    }
    if (static_cast<std::size_t>(info.st_size) > largest_case_file) {
        ::close(fd);
        return "Case file is too large to be a case";
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return reason(error);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    ::close(fd);
    return {};
}

// The rows of one case; true when every row of it was computed.
bool case_rows(const case_input& input, const batch_setup& setup, thread_work& work, std::string& rows) {
    const std::string_view shown = input.shown(work.shown);
    case_figures unread;
    unread.failure = read_whole_file(input, work.bytes);
    if (unread.failure.empty()) unread.message = read_case_bytes(work.bytes, *setup.published, work.ws);
    if (unread.failed()) {
        append_row(setup.layout, {shown, &unread, setup.laws.second ? &unread : nullptr, false}, rows);
        return false;
    }
    if (!setup.layout.claiming_table) {
        // The last calculation of the case works in the case as read itself.
        const bool again = setup.laws.second != nullptr;
        const case_figures first = calculate_case(*setup.laws.first, *setup.published, work.ws, setup.projections,
                                                  again ? case_as_read::kept : case_as_read::used_up);
        case_figures second;
        if (again)
            second = calculate_case(*setup.laws.second, *setup.published, work.ws, setup.projections,
                                    case_as_read::used_up);
        append_row(setup.layout, {shown, &first, setup.laws.second ? &second : nullptr, false}, rows);
        return !first.failed() && !second.failed();
    }
    int message = 0;
    const std::vector<month_year> months = claiming_months(*setup.laws.first, *setup.published, work.ws, message);
    if (months.empty()) {
        case_figures refused;
        refused.benefit_type = work.ws.read_worker.benefit_type;
        refused.comp_year = setup.published->comp_year;
        refused.message = message;
        if (message == 0) refused.failure = "A claiming table is computed for an old-age case only";
        append_row(setup.layout, {shown, &refused, setup.laws.second ? &refused : nullptr, false}, rows);
        return false;
    }
    bool all = true;
    for (const month_year& month : months) {
        const case_figures first = calculate_case_entitled_in(month, *setup.laws.first, *setup.published, work.ws,
                                                                    setup.projections);
        case_figures second;
        if (setup.laws.second) second = calculate_case_entitled_in(month, *setup.laws.second, *setup.published, work.ws,
                                                setup.projections);
        append_row(setup.layout, {shown, &first, setup.laws.second ? &second : nullptr, true}, rows);
        all = all && !first.failed() && !second.failed();
    }
    return all;
}

bool parse_count(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto got = std::from_chars(text.data(), end, value);
    return got.ec == std::errc{} && got.ptr == end;
}

// "   1200 cases done, 45000 cases per second", written over itself.
void show_progress(std::ostream& err, std::size_t done, std::chrono::steady_clock::time_point start) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long long rate = seconds > 0.0 ? static_cast<long long>(static_cast<double>(done) / seconds) : 0;
    err << "\r   " << done << " cases done, " << rate << " cases per second" << std::flush;
}

// Moves into the data folder, loads its reference files as the console
// program does at start-up and the --law file. Messages go to `err`, the
// reading lines only when the run is not quiet. Returns 0 or the exit status.
int load_data(const batch_options& options, piaparms& published, lawchange& data_law, lawchange& proposal,
              std::ostream& err) {
    const std::string law_path = absolute_path(options.law_file);
    if (::chdir(options.data_dir.c_str()) != 0) {
        err << "   Could not open the data folder " << options.data_dir << ": "
            << std::generic_category().message(errno) << '\n';
        return batch_not_started;
    }
    std::istringstream no_keys;
    std::ostringstream lines;
    console con(no_keys, lines);
    fixed_text<80> case_dir;
    fixed_text<80> config_path_2;
    const fixed_text<80> ref_dir;
    int status = load_reference_data(con, published, data_law, case_dir, config_path_2, ref_dir);
    if (status == 0 && !options.law_file.empty())
        status = load_law_change_file(con, proposal, law_path, options.law_file);
    if (status != 0 || !options.quiet) err << lines.str() << std::flush;
    return status == 0 ? 0 : batch_not_started;
}

}  // namespace

std::string parse_batch_options(const std::vector<std::string>& args, batch_options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        if (arg == "--csv") {
            options.layout.format = row_format::csv;
        } else if (arg == "--claiming-table") {
            options.layout.claiming_table = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--data") {
            if (!value(options.data_dir) || options.data_dir.empty()) return "--data needs a folder";
        } else if (arg == "--law") {
            if (!value(options.law_file) || options.law_file.empty()) return "--law needs a law-change file";
            options.layout.law_change = true;
        } else if (arg == "--threads") {
            std::string count;
            if (!value(count) || !parse_count(count, options.threads) || options.threads < 1)
                return "--threads needs a whole number of threads, at least 1";
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return "unknown option " + arg;
        } else {
            options.inputs.push_back(arg);
        }
    }
    if (options.inputs.empty()) return "no case files given";
    return {};
}

int run_batch_program(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                      bool progress_to_terminal) {
    batch_options options;
    if (const std::string fault = parse_batch_options(args, options); !fault.empty()) {
        err << "calcorin-batch: " << fault << '\n' << usage_text;
        return batch_not_started;
    }
    open_folders folders;
    const std::vector<case_input> cases = case_inputs(options.inputs, in, folders);

    // The records are large; keep them off the stack.
    auto published = std::make_unique<piaparms>();
    auto data_law = std::make_unique<lawchange>();
    auto proposal = std::make_unique<lawchange>();
    const auto present_law = std::make_unique<const lawchange>();
    if (const int status = load_data(options, *published, *data_law, *proposal, err); status != 0) return status;

    // Made once, then only read by every thread.
    const auto projections = std::make_unique<projection_table>();
    make_projection_table(*published, *projections);

    batch_setup setup;
    setup.layout = options.layout;
    setup.published = published.get();
    setup.projections = projections.get();
    if (options.law_file.empty()) {
        setup.laws.first = data_law.get();
    } else {
        setup.laws.first = present_law.get();
        setup.laws.second = proposal.get();
    }

    std::size_t threads = options.threads > 0 ? static_cast<std::size_t>(options.threads)
                                              : std::max(1u, std::thread::hardware_concurrency());
    threads = std::max<std::size_t>(1, std::min(threads, cases.size()));
    std::vector<std::unique_ptr<thread_work>> work;
    for (std::size_t t = 0; t < threads; ++t) work.push_back(std::make_unique<thread_work>());

    out << header_line(options.layout);
    const bool progress = progress_to_terminal && !options.quiet;
    const auto start = std::chrono::steady_clock::now();
    bool any_failed = false;
    const std::size_t share = threads * cases_per_thread_per_share;
    // Two shares of rows: the threads compute one while the rows of the
    // other are written.
    struct share_rows {
        std::size_t first = 0;
        std::size_t count = 0;
        std::vector<std::string> rows;
        std::vector<char> computed;
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> pool;
    };
    share_rows shares[2];
    for (share_rows& s : shares) {
        s.rows.resize(std::min(share, cases.size()));
        s.computed.resize(s.rows.size());
    }
    // Each thread takes the next cases of the share not yet taken, a few
    // neighbours at a time, so that the threads seldom meet on the count of
    // cases taken or on the slots of their rows; each row lands in the slot
    // of its case, so the order never depends on which thread computed it.
    const auto run_share = [&](share_rows& s, std::size_t t) {
        for (std::size_t from = s.next.fetch_add(cases_taken_together); from < s.count;
             from = s.next.fetch_add(cases_taken_together)) {
            const std::size_t to = std::min(from + cases_taken_together, s.count);
            for (std::size_t k = from; k < to; ++k) {
                s.rows[k].clear();
                s.computed[k] = case_rows(cases[s.first + k], setup, *work[t], s.rows[k]) ? 1 : 0;
            }
        }
    };
    const auto start_share = [&](share_rows& s, std::size_t first) {
        s.first = first;
        s.count = std::min(share, cases.size() - first);
        s.next = 0;
        if (threads == 1) {
            run_share(s, 0);
            return;
        }
        for (std::size_t t = 0; t < threads; ++t) s.pool.emplace_back(run_share, std::ref(s), t);
    };
    const auto finish_share = [](share_rows& s) {
        for (std::thread& thread : s.pool) thread.join();
        s.pool.clear();
    };
    if (!cases.empty()) start_share(shares[0], 0);
    for (std::size_t first = 0, n = 0; first < cases.size(); first += share, ++n) {
        share_rows& now = shares[n % 2];
        finish_share(now);
        // A thread's records serve one share at a time: the next share
        // starts only once this one is done.
        if (first + share < cases.size()) start_share(shares[(n + 1) % 2], first + share);
        for (std::size_t k = 0; k < now.count; ++k) {
            out << now.rows[k];
            any_failed = any_failed || now.computed[k] == 0;
        }
        if (progress) show_progress(err, first + now.count, start);
    }
    out.flush();
    if (progress) err << '\n';
    // Rows that could not be written are not results: never a success.
    if (!out) {
        err << "   Could not write the results\n";
        return batch_not_started;
    }
    return any_failed ? batch_case_failed : batch_all_computed;
}

}  // namespace calcorin
