#pragma once
// calcorin-batch: many case files computed with the console program's core,
// on as many threads as asked, one result row per case in the order given.
#include <iosfwd>
#include <string>
#include <vector>

#include "frontend/batch_rows.h"

namespace calcorin {

// Exit status of a run in which every case was computed, in which at least
// one case gave a message, and of a run that could not start (a bad command
// line, a reference file that failed its start-up check) or whose rows could
// not be written.
inline constexpr int batch_all_computed = 0;
inline constexpr int batch_case_failed = 1;
inline constexpr int batch_not_started = 2;

struct batch_options {
    std::string data_dir = ".";
    row_layout layout;
    std::string law_file;          // --law FILE; empty without it
    int threads = 0;               // 0: one for each core
    bool quiet = false;
    std::vector<std::string> inputs;  // case files, folders, "-" for a list on standard input
};

// Reads the command line (without the program name). Returns "" or what is
// wrong with it.
std::string parse_batch_options(const std::vector<std::string>& args, batch_options& options);

// The whole batch program; returns its exit status. The rows are written to
// the file descriptor `out`. `progress_to_terminal` says whether `err` is a
// terminal (the progress line is shown only there).
int run_batch_program(const std::vector<std::string>& args, std::istream& in, int out, std::ostream& err,
                      bool progress_to_terminal);

}  // namespace calcorin
