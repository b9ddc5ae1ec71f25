#pragma once
// Titles of the PIA methods as the printed pages show them (40 positions).
#include <array>
#include <string_view>

#include "compute/piadata.h"

namespace calcorin {

inline constexpr std::size_t method_title_width = 40;

inline constexpr std::array<std::string_view, method_count + 1> method_titles = {
    "",
    "Old-Start Calculation",
    "New-Start Calculation (pre-1977 Act)",
    "Wage-Indexed Formula (1977 Act)",
    "Transitional Guarantee (1977 Act)",
    "Special Minimum",
    "Re-indexed Widow (1983 Act)",
    "Frozen Minimum (1977 Act)",
    "Change in law"};

// The title of method 1..8; empty for any other number.
inline std::string_view method_title(int method) {
    if (method < 1 || method > method_count) return {};
    return method_titles[static_cast<std::size_t>(method)];
}

}  // namespace calcorin
