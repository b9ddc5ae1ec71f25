// Calcorin: benefit computations for one worker's case at a time.
#include <iostream>

#include "frontend/program_entry.h"
#include "frontend/run_stamp.h"

int main() {
    std::ios::sync_with_stdio(false);
    return calcorin::run_console_program(std::cin, std::cout, calcorin::system_clock_reading);
}
