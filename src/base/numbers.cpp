/*
 * Checks the form of a real that the plain scan in numbers.h declines and copies it in a spelling
 * std::from_chars accepts; `value` is written only on success.
 */
#include "base/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace calcorin::number_text {

bool general_decimal(std::string_view text, double& value) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    // A lone sign or point stops here, so `number` is never empty below.
    if (digits == 0) return false;
    std::string number(text.substr(0, i));
    // from_chars knows only e as the exponent letter, so 1.5D+3 is copied as 1.5e+3.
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
    // from_chars refuses a leading plus, though not one in the exponent.
    if (number[0] == '+') number.erase(0, 1);
    double converted = 0.0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), converted);
    // A number too large for a double, such as 1e999, fails here.
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(converted)) return false;
    value = converted;
    return true;
}

}  // namespace calcorin::number_text
