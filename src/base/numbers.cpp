#include "base/numbers.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace calcorin {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Beyond this magnitude no whole number of 32 bits is left to read.
constexpr std::uint64_t past_every_integer = std::uint64_t{INT_MAX} + 2;

}  // namespace

bool parse_integer(std::string_view text, long& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '+') {
        ++i;
        // One sign at most: "+-3" is not a number.
        if (i < text.size() && text[i] == '-') return false;
    } else if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size()) return false;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Leading zeros keep it small; once past 32 bits more digits only
        // make it larger.
        if (magnitude >= past_every_integer) return false;
    }
    const long long whole = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (whole > INT_MAX || whole < INT_MIN) return false;
    value = static_cast<long>(whole);
    return true;
}

namespace {

// The powers of ten that a double holds exactly.
constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int most_exact_places = 22;
constexpr std::uint64_t most_exact_digits = std::uint64_t{1} << 53;  // every whole number to here is a double
constexpr int most_scanned_digits = 19;                              // fit 64 bits

// A plain decimal without exponent ("3470.00", "-.5", "12.") whose digits,
// point removed, are a whole number a double holds exactly, with at most 22
// places: its value is that whole number divided by a power of ten that is
// exact too, and one division of exact doubles rounds to the nearest double
// of the exact quotient, the value the digits stand for. Nothing for any
// other text, which the general reading takes.
bool plain_decimal(std::string_view text, double& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::uint64_t digits = 0;
    int count = 0;
    int places = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            if (++count > most_scanned_digits) return false;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++places;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0 || digits > most_exact_digits || places > most_exact_places) return false;
    const double magnitude = static_cast<double>(digits) / exact_powers_of_ten[places];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Any decimal form: digits with an optional point and exponent, converted
// to the nearest double.
bool general_decimal(std::string_view text, double& value) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    std::string number(text.substr(0, i));
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t exp_digits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++exp_digits;
        if (exp_digits == 0) return false;
        number += 'e';
        number += text.substr(i + 1, j - i - 1);
        i = j;
    }
    if (i != text.size()) return false;
    if (number[0] == '+') number.erase(0, 1);
    double converted = 0.0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), converted);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(converted)) return false;
    value = converted;
    return true;
}

}  // namespace

bool parse_real(std::string_view text, double& value) {
    // Only plain decimal forms: digits with an optional point and exponent.
    // The amounts of the case and reference files are short plain decimals,
    // read without the general conversion.
    return plain_decimal(text, value) || general_decimal(text, value);
}

}  // namespace calcorin
