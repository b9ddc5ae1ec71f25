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

std::optional<long> parse_integer(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '+') {
        ++i;
        // One sign at most: "+-3" is not a number.
        if (i < text.size() && text[i] == '-') return std::nullopt;
    } else if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Leading zeros keep it small; once past 32 bits more digits only
        // make it larger.
        if (magnitude >= past_every_integer) return std::nullopt;
    }
    const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<long>(value);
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
std::optional<double> plain_decimal(std::string_view text) {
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
            if (++count > most_scanned_digits) return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++places;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || digits > most_exact_digits || places > most_exact_places) return std::nullopt;
    const double value = static_cast<double>(digits) / exact_powers_of_ten[places];
    return negative ? -value : value;
}

// Any decimal form: digits with an optional point and exponent, converted
// to the nearest double.
std::optional<double> general_decimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    std::string number(text.substr(0, i));
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t exp_digits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++exp_digits;
        if (exp_digits == 0) return std::nullopt;
        number += 'e';
        number += text.substr(i + 1, j - i - 1);
        i = j;
    }
    if (i != text.size()) return std::nullopt;
    if (number[0] == '+') number.erase(0, 1);
    double value = 0.0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parse_real(std::string_view text) {
    // Only plain decimal forms: digits with an optional point and exponent.
    // The amounts of the case and reference files are short plain decimals,
    // read without the general conversion.
    if (const auto value = plain_decimal(text)) return value;
    return general_decimal(text);
}

}  // namespace calcorin
