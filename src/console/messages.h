#pragma once
// The numbered message table. Every routine reports failure by returning the
// number of one of these messages; 0 means success. The numbers by name are
// in base/message_numbers.h, so that layers below the console can use them.
#include <string>

#include "base/message_numbers.h"

namespace calcorin {

inline constexpr int message_count = 344;
inline constexpr int message_width = 65;

// The 65-character text of message `number` (1..344), trailing blanks
// included; a number outside the table gives 65 blanks.
std::string message_text(int number);

}  // namespace calcorin
