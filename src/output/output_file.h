#pragma once
// Output files and their carriage control, the two sequences of file names,
// the page numbers of the calculation reports, and the print command.
//
// Every logical line of a report starts with a carriage-control character
// that is not printed: "1" starts a new page, a blank an ordinary line.
// Columns of the printed pages count that character as column 1. In the file
// a new page is a form feed in place of the "1"; a blank control character is
// dropped. Lines are kept exactly as written, trailing blanks included.
#include <string>
#include <string_view>

#include "casedata/fixed_text.h"
#include "frontend/console.h"
#include "reference/piaparms.h"

namespace calcorin {

// The reports of the print menu and the statement pages are numbered apart.
enum class output_sequence { report, statement };

// Printing state of one run, kept by the session: both sequences start at 0
// when the program starts, so the first file of each is outfile.01.
struct print_state {
    int report_sequence = 0;
    int statement_sequence = 0;
    int page_number = 0;  // raised by every page header

    int& sequence(output_sequence which) {
        return which == output_sequence::report ? report_sequence : statement_sequence;
    }
};

// The sequence number after `number`: 1 to 99, then 0 again.
int next_sequence_number(int number);
// "outfile." and the two digits of the sequence number.
std::string output_file_name(int sequence_number);

// An output file being written. The lines are held until print_output_file
// writes the file in one piece, so that a failed write never leaves half a
// report in place of the previous file of that name.
class output_file {
public:
    // One logical line, its carriage-control character first. An empty
    // text is an empty ordinary line.
    void line(std::string_view logical_line);
    // `count` empty ordinary lines.
    void empty_lines(int count);

    // The text as it is stored in the file.
    const std::string& contents() const { return contents_; }
    const std::string& path() const { return path_; }
    bool is_open() const { return open_; }

    // Used by open_output_file and print_output_file.
    void start(std::string path);
    void finish() { open_ = false; }

private:
    std::string path_;
    std::string contents_;
    bool open_ = false;
};

// Raises the sequence number of `which`, forms the file name, joins it to
// `ref_dir` and makes sure the file can be created there. Returns 0, or
// message 78 when the file cannot be created (nothing is written then; the
// raised number stays used).
int open_output_file(print_state& state, output_sequence which, const fixed_text<80>& ref_dir,
                     output_file& out);

// Writes the file to disk and hands it to the printer: `print_cmd`, one
// blank, the file path quoted for the shell, one blank and `print_tail`, run
// through the command processor. A blank `print_cmd` runs nothing. The file
// stays on disk in every case. Returns 0, message 78 when the file cannot be
// written, or message 79 when the command reports a failure. The console is
// flushed first so that anything the command writes follows the screen.
int print_output_file(console& con, const piaparms& parms, output_file& out);

// The command line print_output_file runs for `path` (empty when print_cmd
// is blank).
std::string print_command_line(const piaparms& parms, std::string_view path);

// Starts a page of a calculation report: raises the page number, then a
// new-page line, the run stamp at column 7 with "PIA Calculation" ten blanks
// after it and "Page" with the page number at column 70, and two empty lines.
void page_header(output_file& out, print_state& state, const fixed_text<28>& run_stamp);

}  // namespace calcorin
