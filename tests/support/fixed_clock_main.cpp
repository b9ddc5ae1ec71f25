// The program with its clock stopped, so that the run stamp of printouts is
// known to the tests that compare output files: March 14, 1997, 9:05.
#include <iostream>

#include "frontend/program_entry.h"
#include "frontend/run_stamp.h"

namespace {
calcorin::clock_reading fixed_clock() { return {1997, 3, 14, 9, 5}; }
}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    return calcorin::run_console_program(std::cin, std::cout, fixed_clock);
}
