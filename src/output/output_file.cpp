/*
 * Collects report lines in memory, writes them to a numbered file and runs the configured print
 * command on it. open_output_file must come first: it moves the sequence on, tests the path and
 * clears the buffer. Page code then adds lines, and print_output_file closes the buffer, writes it
 * and starts the command. The sequence and page numbers live in the caller's print_state, so they
 * run on from file to file.
 */
#include "output/output_file.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "output/fixed_format.h"
#include "reference/text_files.h"

namespace calcorin {

namespace {

constexpr int msg_cannot_open_output = 78;
constexpr int msg_cannot_print = 79;

constexpr char new_page_control = '1';
constexpr char form_feed = '\f';

// The path as one word of the command processor: in single quotes, each
// single quote of the path closed, escaped and reopened.
std::string quoted_for_shell(std::string_view path) {
    std::string quoted = "'";
    for (char c : path) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

// Whether a file of this path can be created: nothing else than a plain
// file may stand there, and the folder must take a new file.
bool can_create(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;
    // Testing under a neighbouring name leaves an earlier file at the path itself untouched;
    // opening that one with trunc would empty it.
    const std::string probe = path + ".tmp";
    bool made = false;
    {
        // The inner block closes the probe before remove deletes it.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        made = static_cast<bool>(out);
    }
    std::filesystem::remove(probe, ec);
    return made;
}

}  // namespace

// 98 gives 99 and 99 gives 0, so the names of a sequence repeat after a hundred files.
int next_sequence_number(int number) { return (number + 1) % 100; }

std::string output_file_name(int sequence_number) {
    std::string digits = std::to_string(sequence_number % 100);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return "outfile." + digits;
}

void output_file::line(std::string_view logical_line) {
    if (!logical_line.empty()) {
        // A line "1" alone is stored as a form feed and a line end: substr(1) of a one-character
        // text is empty, not an error.
        if (logical_line.front() == new_page_control) contents_ += form_feed;
        contents_.append(logical_line.substr(1));
    }
    contents_ += '\n';
}

void output_file::empty_lines(int count) {
    for (int i = 0; i < count; ++i) line({});
}

void output_file::start(std::string path) {
    path_ = std::move(path);
    contents_.clear();
    open_ = true;
}

int open_output_file(print_state& state, output_sequence which, const fixed_text<80>& ref_dir,
                     output_file& out) {
    int& number = state.sequence(which);
    number = next_sequence_number(number);
    const std::string path = full_path(ref_dir.str(), output_file_name(number));
    if (!can_create(path)) {
        out.finish();
        return msg_cannot_open_output;
    }
    out.start(path);
    return 0;
}

std::string print_command_line(const piaparms& parms, std::string_view path) {
    if (parms.print_cmd.blank()) return {};
    return parms.print_cmd.str() + " " + quoted_for_shell(path) + " " + parms.print_tail.str();
}

int print_output_file(console& con, const piaparms& parms, output_file& out) {
    out.finish();
    if (!write_file_replacing(out.path(), out.contents())) return msg_cannot_open_output;
    const std::string command = print_command_line(parms, out.path());
    if (command.empty()) return 0;
    con.out().flush();
    const int raw = std::system(command.c_str());
    // raw is -1 when no process could be started; a command ended by a signal fails WIFEXITED;
    // otherwise the exit code decides.
    if (raw == -1 || !WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return msg_cannot_print;
    return 0;
}

void page_header(output_file& out, print_state& state, const fixed_text<28>& run_stamp) {
    ++state.page_number;
    out.line("1");
    std::string heading = " ";
    put_at(heading, 7, run_stamp.str() + std::string(10, ' ') + "PIA Calculation");
    put_at(heading, 70, "Page" + fmt_int(state.page_number, 3));
    out.line(heading);
    out.empty_lines(2);
}

}  // namespace calcorin
