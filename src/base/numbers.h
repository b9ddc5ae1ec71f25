#pragma once
// The numbers typed at the keyboard and read from the case and reference
// files: a whole number or a decimal real, the whole text or nothing.
#include <optional>
#include <string_view>

namespace calcorin {

// A whole number of 32 bits written in decimal, with an optional sign.
std::optional<long> parse_integer(std::string_view text);
// A decimal real, with or without a point, with an optional exponent.
std::optional<double> parse_real(std::string_view text);

}  // namespace calcorin
