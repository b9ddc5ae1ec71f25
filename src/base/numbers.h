#pragma once
// The numbers typed at the keyboard and read from the case and reference
// files: a whole number or a decimal real, the whole text or nothing.
// They are read inline, in the reader's own loop: a case file is mostly
// numbers of a few digits, one a line.
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calcorin {

namespace number_text {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Beyond this magnitude no whole number of 32 bits is left to read.
inline constexpr std::uint64_t past_every_integer = std::uint64_t{INT_MAX} + 2;

// The powers of ten that a double holds exactly.
inline constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int most_exact_places = 22;
inline constexpr std::uint64_t most_exact_digits = std::uint64_t{1} << 53;  // every whole number to here is a double
inline constexpr int most_scanned_digits = 19;                              // fit 64 bits

// Any decimal form: digits with an optional point and exponent, converted
// to the nearest double.
bool general_decimal(std::string_view text, double& value);

}  // namespace number_text

// The plain decimal without exponent ("3470.00", "-.5", "12.") that `text`
// starts with, up to the first character that cannot continue it, into
// `value`: the characters it takes. Its digits, point removed, must be a
// whole number a double holds exactly, with at most 22 places: its value is
// that whole number divided by a power of ten that is exact too, and one
// division of exact doubles rounds to the nearest double of the exact
// quotient, the value the digits stand for. 0, `value` unchanged, for a text
// that starts with no such number, which the general reading takes.
inline std::size_t scan_plain_decimal(std::string_view text, double& value) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    bool negative = false;
    if (at != end && (*at == '+' || *at == '-')) negative = *at++ == '-';
    // The digits before and after the point as one whole number; past the
    // digits 64 bits hold it is no plain decimal, whatever it has become.
    std::uint64_t digits = 0;
    const char* const whole_part = at;
    while (at != end && number_text::is_digit(*at)) digits = digits * 10 + static_cast<std::uint64_t>(*at++ - '0');
    int count = static_cast<int>(at - whole_part);
    int places = 0;
    if (at != end && *at == '.') {
        const char* const fraction = ++at;
        while (at != end && number_text::is_digit(*at)) digits = digits * 10 + static_cast<std::uint64_t>(*at++ - '0');
        places = static_cast<int>(at - fraction);
        count += places;
    }
    if (count == 0 || count > number_text::most_scanned_digits || digits > number_text::most_exact_digits ||
        places > number_text::most_exact_places)
        return 0;
    const double magnitude = static_cast<double>(digits) / number_text::exact_powers_of_ten[places];
    value = negative ? -magnitude : magnitude;
    return static_cast<std::size_t>(at - begin);
}

// The whole number of 32 bits, written in decimal with an optional sign,
// that `text` starts with, up to the first character that is not a digit,
// into `value`: the characters it takes. 0, `value` unchanged, when it starts
// with no such number.
inline std::size_t scan_integer(std::string_view text, long& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '+') {
        ++i;
        // One sign at most: "+-3" is not a number.
        if (i < text.size() && text[i] == '-') return 0;
    } else if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    const std::size_t first_digit = i;
    std::uint64_t magnitude = 0;
    for (; i < text.size() && number_text::is_digit(text[i]); ++i) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Leading zeros keep it small; once past 32 bits more digits only
        // make it larger.
        if (magnitude >= number_text::past_every_integer) return 0;
    }
    if (i == first_digit) return 0;
    const long long whole = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (whole > INT_MAX || whole < INT_MIN) return 0;
    value = static_cast<long>(whole);
    return i;
}

// A whole number of 32 bits written in decimal, with an optional sign.
// False, `value` unchanged, for any other text.
inline bool parse_integer(std::string_view text, long& value) {
    long whole = 0;
    if (text.empty() || scan_integer(text, whole) != text.size()) return false;
    value = whole;
    return true;
}

// A decimal real, with or without a point, with an optional exponent: the
// double nearest to it. False, `value` unchanged, for any other text.
inline bool parse_real(std::string_view text, double& value) {
    // The amounts of the case and reference files are short plain decimals,
    // read without the general conversion.
    double plain = 0.0;
    if (!text.empty() && scan_plain_decimal(text, plain) == text.size()) {
        value = plain;
        return true;
    }
    return number_text::general_decimal(text, value);
}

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
