#pragma once
// The value forms of the review screens of case modification: a month as
// its nine-position name, a day in 3 columns, a year in 5 (or 4 after a
// label ending in a blank), a code as its option text cut or padded to the
// width of its line. A code that no text table holds shows blanks, as does
// the unset record of a fresh run.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "base/fixed_format.h"

namespace calcorin {

// Month name and year: "    March 1995".
std::string month_year_text(const month_year& date);
// Month name, day and year: "    March 10 1950".
std::string full_date_text(const month_day_year& date);
// "Male  ", "Female", or six blanks for any other code.
std::string sex_text(int sex);

// The text of `code` in `texts`, cut or padded to `width`; blanks when the
// code is outside the table.
template <std::size_t N>
std::string code_text(const std::array<std::string_view, N>& texts, int code, int width) {
    if (code < 0 || static_cast<std::size_t>(code) >= N) return std::string(static_cast<std::size_t>(width), ' ');
    return fmt_text(texts[static_cast<std::size_t>(code)], width);
}

}  // namespace calcorin
