#pragma once
#include <string>

namespace calcorin {

// The 28-character date and time of a printout, "Dec 22  2: 5 2026" and blanks.
std::string make_run_stamp(int year, int month, int day, int hour, int minute);
// The same for the system clock's local time now.
std::string run_stamp_now();

}  // namespace calcorin
