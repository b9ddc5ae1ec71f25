#pragma once
// The console program from start to end, shared by the program's main and
// any build of it that hands the session another clock.
#include <iosfwd>

#include "frontend/run_stamp.h"

namespace calcorin {

// Runs the whole interactive program on these streams with a session whose
// printouts are stamped from `clock`; returns the exit status.
int run_console_program(std::istream& in, std::ostream& out, clock_source clock);

}  // namespace calcorin
