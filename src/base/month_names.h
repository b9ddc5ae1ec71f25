#pragma once
// Month names as the review screens and the printed pages show them: nine
// positions, right-aligned but for July, which stands at the left.
#include <string_view>

namespace calcorin {

inline constexpr std::string_view month_names[12] = {
    "  January", " February", "    March", "    April", "      May", "     June",
    "July     ", "   August", "September", "  October", " November", " December"};

// The name of month 1..12; nine blanks for any other value (an unset date of
// a fresh record, or a code that no table holds).
inline std::string_view month_name(int month) {
    if (month < 1 || month > 12) return "         ";
    return month_names[month - 1];
}

}  // namespace calcorin
