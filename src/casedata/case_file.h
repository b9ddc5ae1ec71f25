#pragma once
// Case files: one value per line in a fixed order, so that a case can be
// saved, opened in a later run, changed in part and computed again. Which
// sections are present depends on earlier lines (benefit type, assumption
// choices, earnings types, spans of years).
#include <fstream>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "records/workerdata.h"
#include "console/console.h"
#include "records/piaparms.h"

namespace calcorin {

// The case directory cut at its first blank, immediately followed by the
// typed name cut at its first blank; no separator is put between them.
std::string case_file_path(const fixed_text<80>& case_dir, const fixed_text<40>& case_file_name);

// Asks for the file name, keeps it in case_file_name and opens the file of
// case_dir joined with it. Returns the open status (0 = success); a failure
// has been reported on the console ("*** File error").
int open_case_for_read(console& con, const fixed_text<80>& case_dir, fixed_text<40>& case_file_name,
                       std::ifstream& unit);

// Reads a case, with the series and bases it types itself, into a fresh
// case record and replaces `worker` only when the whole file was read
// without error; `parms` gives the computation year and is never written.
// Returns 0 or the message number of the first failing check (69 for a line
// that cannot be read).
int read_case(std::istream& unit, workerdata& worker, const piaparms& parms);
// The same from the bytes of a whole case file, read in place.
int read_case(std::string_view bytes, workerdata& worker, const piaparms& parms);
// The same read into `worker` itself, first made a fresh case record, for a
// caller that keeps no case in it to fall back on: after a failure `worker`
// holds part of the file and is no case to calculate.
int read_case_in_place(std::string_view bytes, workerdata& worker, const piaparms& parms);

// A case file being written: the lines go to a temporary file beside the
// file named, which replaces it only once every line has been written.
struct case_write_unit {
    std::string path;       // the file named by the analyst
    std::string temp_path;  // the temporary file beside it
    std::ofstream stream;
};

// Asks for the file name as open_case_for_read does and creates the
// temporary file. An empty name is refused with message 99, shown here;
// a file that cannot be created is reported as a file error. Returns 0,
// 99 or the file status.
int open_case_for_write(console& con, const fixed_text<80>& case_dir, fixed_text<40>& case_file_name,
                        case_write_unit& unit);

// Writes the case lines, closes the temporary file and puts it in place of
// the file named. A failure is reported as a file error, the previous file
// of that name is kept, and the file status is returned; 0 on success.
int write_case(console& con, case_write_unit& unit, const workerdata& worker, const piaparms& parms);

// The lines of a case file, in order, for the case as it is saved.
void write_case_lines(std::ostream& out, const workerdata& worker, const piaparms& parms);

}  // namespace calcorin
