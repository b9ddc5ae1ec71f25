#pragma once
// The numbers typed at the keyboard and read from the case and reference
// files: a whole number or a decimal real, the whole text or nothing.
#include <optional>
#include <string_view>

namespace calcorin {

// A whole number of 32 bits written in decimal, with an optional sign.
// False, `value` unchanged, for any other text.
bool parse_integer(std::string_view text, long& value);
// A decimal real, with or without a point, with an optional exponent: the
// double nearest to it. False, `value` unchanged, for any other text.
bool parse_real(std::string_view text, double& value);

// The same as optional values.
inline std::optional<long> parse_integer(std::string_view text) {
    long value = 0;
    return parse_integer(text, value) ? std::optional<long>(value) : std::nullopt;
}
inline std::optional<double> parse_real(std::string_view text) {
    double value = 0.0;
    return parse_real(text, value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace calcorin
