#include "casedata/case_file.h"

namespace calcorin {

int open_case_for_read(console&, const fixed_text<80>&, fixed_text<40>&, std::ifstream&) { return 1; }
int read_case(std::ifstream&, workerdata&, piaparms&) { return 0; }
int open_case_for_write(console&, const fixed_text<80>&, fixed_text<40>&, std::ofstream&) { return 1; }
int write_case(std::ofstream&, const workerdata&, const piaparms&) { return 0; }

}  // namespace calcorin
