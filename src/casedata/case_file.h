#pragma once
// Case files: one value per line in a fixed order.
#include <fstream>

#include "casedata/fixed_text.h"
#include "casedata/workerdata.h"
#include "frontend/console.h"
#include "reference/piaparms.h"

namespace calcorin {

// Asks for the file name, keeps it in case_file_name and opens the file of
// case_dir joined with it. Returns the open status (0 = success); a failure
// has been reported on the console.
int open_case_for_read(console& con, const fixed_text<80>& case_dir, fixed_text<40>& case_file_name,
                       std::ifstream& unit);
// Reads the case; returns 0 or the message number of the first failing check.
int read_case(std::ifstream& unit, workerdata& worker, piaparms& parms);

int open_case_for_write(console& con, const fixed_text<80>& case_dir, fixed_text<40>& case_file_name,
                        std::ofstream& unit);
int write_case(std::ofstream& unit, const workerdata& worker, const piaparms& parms);

}  // namespace calcorin
