#pragma once
#include <string>

namespace calcorin {

// The 28-character date and time of a printout, "Dec 22  2: 5 2026" and blanks.
std::string make_run_stamp(int year, int month, int day, int hour, int minute);
// A reading of a clock: the local date and time of day.
struct clock_reading {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// The clock a run reads its printout stamp from. The session holds one; the
// program's main keeps the system clock, tests may hand in a fixed one.
using clock_source = clock_reading (*)();

// The system clock's local time now.
clock_reading system_clock_reading();

std::string make_run_stamp(const clock_reading& now);

}  // namespace calcorin
