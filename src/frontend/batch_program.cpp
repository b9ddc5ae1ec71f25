#include "frontend/batch_program.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <istream>
#include <latch>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>

#include "console/console.h"
#include "frontend/batch_case.h"
#include "frontend/batch_run.h"
#include "frontend/case_file_reading.h"
#include "frontend/thread_placement.h"
#include "frontend/startup.h"
#include "lawchange/law_change_file.h"

namespace calcorin {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage_text =
    "usage: calcorin-batch [--data DIR] [--csv] [--law FILE] [--claiming-table] [--threads N] [--quiet] CASE...\n"
    "  CASE is a case file, a folder (every file in it) or - (a list of paths on standard input)\n";

// Rows of so many cases for each thread make up the share of the run after
// which the progress line is shown again.
constexpr std::size_t cases_per_thread_per_share = 1024;

// Names of a folder handed on to the threads at a time while it is listed.
constexpr std::size_t names_per_block = 1024;

// The rows computed and not yet written: once the stores holding them are
// this long, the threads compute only the cases the output comes to next (a case of a
// claiming table is about 60 KB of rows, an ordinary case under one law
// about 600 bytes).
constexpr std::size_t most_rows_waiting = std::size_t{64} << 20;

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

std::string joined(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

// One input of the run as found before the run starts: a case file, a
// folder kept open for the run, or a folder beyond those, listed by its
// path.
struct run_input {
    enum class kind { file, kept_folder, folder_by_path };
    kind is = kind::file;
    std::string given;                          // the path as named
    std::string whole;                          // made absolute
    int folder = -1;                            // a folder kept open
    const std::string* shown_folder = nullptr;  // a folder kept open, as named, with its "/"
};

// A folder stands for every file in it, in the order of their names; any
// other path for itself (a path that cannot be read gives its row, and so
// does a folder that cannot be listed). The folders are opened here, before
// any thread of the run starts, so that every thread has them; they are
// listed once the run has started.
void add_input(const std::string& path, std::vector<run_input>& inputs, open_folders& folders) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            if (folders.has_room()) {
                inputs.push_back({run_input::kind::kept_folder, path, absolute_path(path), folder,
                                  folders.keep(folder, joined(path, ""))});
                return;
            }
            // Beyond the folders kept open, the files are opened by their
            // paths, so that a long list of folders never uses up the files
            // the run may have open.
            ::close(folder);
            inputs.push_back({run_input::kind::folder_by_path, path, absolute_path(path)});
            return;
        }
    }
    inputs.push_back({run_input::kind::file, path, absolute_path(path)});
}

std::vector<run_input> run_inputs(const std::vector<std::string>& named, std::istream& in, open_folders& folders) {
    std::vector<run_input> inputs;
    for (const std::string& input : named) {
        if (input != "-") {
            add_input(input, inputs, folders);
            continue;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) add_input(line, inputs, folders);
        }
    }
    return inputs;
}

// The cases of the inputs, made by the listing and kept until the run ends.
class listed_cases {
public:
    // Lists every input, in order, handing the cases to `run`.
    void list(const std::vector<run_input>& inputs, case_run& run) {
        for (std::size_t k = 0; k < inputs.size();) {
            const run_input& input = inputs[k];
            if (input.is == run_input::kind::file) {
                // The files named one after the other are in order at once.
                std::size_t end = k;
                while (end < inputs.size() && inputs[end].is == run_input::kind::file) ++end;
                run_case* files = new_cases(end - k);
                std::vector<run_case*> in_order;
                for (std::size_t f = k; f < end; ++f) {
                    files[f - k].input = {inputs[f].given, inputs[f].whole.c_str()};
                    in_order.push_back(&files[f - k]);
                }
                run.add_in_order(in_order);
                k = end;
                continue;
            }
            bool listed = false;
            if (input.is == run_input::kind::kept_folder) {
                listed = list_folder(input, input.folder, run);
            } else {
                const int folder = ::open(input.whole.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                listed = folder >= 0 && list_folder(input, folder, run);
                if (folder >= 0) ::close(folder);
            }
            if (!listed) {
                // A folder that cannot be listed gives the row of a file.
                run_case* c = new_cases(1);
                c->input = {input.given, input.whole.c_str()};
                run.add_in_order({c});
            }
            ++k;
        }
        run.all_listed();
    }

private:
    run_case* new_cases(std::size_t count) {
        return cases_.emplace_back(std::make_unique<run_case[]>(count)).get();
    }
    const name_block& keep(name_block&& names) {
        return *names_.emplace_back(std::make_unique<const name_block>(std::move(names)));
    }

    // The files of the open `folder`, a block at a time as they are listed,
    // then in the order of their names. False when it cannot be listed.
    bool list_folder(const run_input& input, int folder, case_run& run) {
        std::vector<run_case*> cases;
        std::vector<std::string_view> names;
        const bool by_path = input.is == run_input::kind::folder_by_path;
        const bool listed = list_plain_files(folder, names_per_block, [&](name_block&& block) {
            const name_block& kept = keep(std::move(block));
            run_case* first = new_cases(kept.size());
            if (by_path) {
                name_block shown;
                name_block paths;
                for (std::size_t k = 0; k < kept.size(); ++k) {
                    shown.add(joined(input.given, kept.name(k)));
                    paths.add(joined(input.whole, kept.name(k)));
                }
                const name_block& shown_kept = keep(std::move(shown));
                const name_block& paths_kept = keep(std::move(paths));
                for (std::size_t k = 0; k < kept.size(); ++k)
                    first[k].input = {shown_kept.name(k), paths_kept.name(k).data()};
            } else {
                for (std::size_t k = 0; k < kept.size(); ++k)
                    first[k].input = {kept.name(k), nullptr, folder, input.shown_folder};
            }
            for (std::size_t k = 0; k < kept.size(); ++k) {
                cases.push_back(first + k);
                names.push_back(kept.name(k));
            }
            run.add_listed(first, kept.size());
        });
        if (!listed) return false;
        std::vector<run_case*> sorted;
        sorted.reserve(cases.size());
        for (const std::uint32_t k : name_order(names)) sorted.push_back(cases[k]);
        run.add_in_order(sorted);
        return true;
    }

    std::vector<std::unique_ptr<run_case[]>> cases_;
    std::vector<std::unique_ptr<const name_block>> names_;
};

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

int run_batch_program(const std::vector<std::string>& args, std::istream& in, int out, std::ostream& err,
                      bool progress_to_terminal) {
    batch_options options;
    if (const std::string fault = parse_batch_options(args, options); !fault.empty()) {
        err << "calcorin-batch: " << fault << '\n' << usage_text;
        return batch_not_started;
    }
    open_folders folders;
    const std::vector<run_input> inputs = run_inputs(options.inputs, in, folders);

    // The folders are listed while the reference data is loaded and while
    // the first cases are computed.
    case_run run(most_rows_waiting);
    listed_cases cases;
    const int main_processor = processor_now();
    const std::jthread listing([&] {
        leave_processor_of(main_processor);
        cases.list(inputs, run);
    });

    // The records are large; keep them off the stack.
    auto published = std::make_unique<piaparms>();
    auto data_law = std::make_unique<lawchange>();
    auto proposal = std::make_unique<lawchange>();
    const auto present_law = std::make_unique<const lawchange>();
    if (const int status = load_data(options, *published, *data_law, *proposal, err); status != 0) return status;

    // Made by the threads of the run before they take their first cases,
    // then only read by every thread.
    const auto projections = std::make_unique<projection_table>();
    projections->made_from = published.get();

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
    // No more threads than cases, where the cases are known already.
    if (std::all_of(inputs.begin(), inputs.end(), [](const run_input& i) { return i.is == run_input::kind::file; }))
        threads = std::max<std::size_t>(1, std::min(threads, inputs.size()));

    // The rows go to the kernel straight from the threads' stores.
    row_output output(out);
    const std::string header = header_line(options.layout);
    output.add(header);
    const bool progress = progress_to_terminal && !options.quiet;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    // Each thread makes its share of the rows of the projection table; none
    // computes a case until every row is made.
    std::latch projections_made(static_cast<std::ptrdiff_t>(threads));
    const int output_processor = processor_now();
    for (std::size_t t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            leave_processor_of(output_processor);
            read_files_on_own_tables();
            const special_minimum_increases* carried = nullptr;
            for (std::size_t bi = t + 1; bi <= projection_table::sets; bi += threads)
                carried = make_projection_row(*published, *projections, static_cast<int>(bi), carried);
            projections_made.arrive_and_wait();
            // The thread's records are made after the table: no thread waits
            // for another's to be made.
            const auto work = std::make_unique<thread_work>();
            run.compute_cases(
                [&](run_case& c, std::string& rows) { c.computed = case_rows(c.input, setup, *work, rows); });
        });

    // The rows go out in the order of the cases, each as soon as it and
    // every case before it are computed, a megabyte or so at a time.
    bool any_failed = false;
    const std::size_t share = threads * cases_per_thread_per_share;
    std::size_t written = 0;
    run.write_rows(
        [&](const run_case& c) {
            any_failed = any_failed || !c.computed;
            ++written;
            if (progress && written % share == 0) show_progress(err, written, start);
            return output.add(c.rows);
        },
        [&output] { output.hand_over(); });
    for (std::thread& thread : pool) thread.join();
    output.hand_over();
    if (progress && written % share != 0) show_progress(err, written, start);
    if (progress) err << '\n';
    // Rows that could not be written are not results: never a success.
    if (output.failed()) {
        err << "   Could not write the results\n";
        return batch_not_started;
    }
    return any_failed ? batch_case_failed : batch_all_computed;
}

}  // namespace calcorin
