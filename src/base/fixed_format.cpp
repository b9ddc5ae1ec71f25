#include "base/fixed_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace calcorin {

std::string fmt_int(long long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) > width) return std::string(static_cast<size_t>(width), '*');
    return std::string(static_cast<size_t>(width) - digits.size(), ' ') + digits;
}

namespace {

// Adds one unit in the last place of a string of decimal digits with a
// point, carrying to the left.
std::string increment_last_digit(std::string digits) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[static_cast<size_t>(i)] == '.') continue;
        if (digits[static_cast<size_t>(i)] == '9') {
            digits[static_cast<size_t>(i)] = '0';
        } else {
            ++digits[static_cast<size_t>(i)];
            return digits;
        }
    }
    return "1" + digits;
}

}  // namespace

std::string real_digits(double value, int decimals) {
    if (!std::isfinite(value)) return "";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // The binary value printed well past the last place kept, so that the
    // first dropped digit decides the rounding.
    constexpr int extra = 40;
    std::vector<char> buf(400);
    int n = std::snprintf(buf.data(), buf.size(), "%.*f", decimals + extra, magnitude);
    if (n < 0 || static_cast<size_t>(n) >= buf.size()) {
        buf.resize(static_cast<size_t>(n) + 1);
        std::snprintf(buf.data(), buf.size(), "%.*f", decimals + extra, magnitude);
    }
    std::string full(buf.data());
    const size_t point = full.find('.');
    // A field with no decimals still ends in its point, as whole-dollar
    // amounts have always been written ("65400.").
    const size_t keep = point + 1 + static_cast<size_t>(decimals);
    std::string kept = full.substr(0, keep);
    // Half a unit or more of the last place kept rounds up: an exact half
    // goes away from zero.
    if (full.size() > keep && full[keep] >= '5') kept = increment_last_digit(kept);
    bool zero = true;
    for (char c : kept)
        if (c >= '1' && c <= '9') zero = false;
    return (negative && !zero ? "-" : "") + kept;
}

std::string fmt_real(double value, int width, int decimals) {
    std::string text = real_digits(value, decimals);
    if (text.empty()) return std::string(static_cast<size_t>(width), '*');
    if (static_cast<int>(text.size()) > width) {
        // "0.50" may still be written ".50" in a field one column short.
        const size_t zero_at = text[0] == '-' ? 1 : 0;
        if (text.size() > zero_at + 1 && text[zero_at] == '0' && text[zero_at + 1] == '.' &&
            static_cast<int>(text.size()) - 1 <= width)
            text.erase(zero_at, 1);
        else
            return std::string(static_cast<size_t>(width), '*');
    }
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string fmt_text(std::string_view text, int width) {
    std::string out(text.substr(0, static_cast<size_t>(width)));
    out.resize(static_cast<size_t>(width), ' ');
    return out;
}

void pad_to_column(std::string& line, int column) {
    if (static_cast<int>(line.size()) < column - 1) line.resize(static_cast<size_t>(column - 1), ' ');
}

void put_at(std::string& line, int column, std::string_view text) {
    pad_to_column(line, column);
    const size_t at = static_cast<size_t>(column - 1);
    if (line.size() > at) line.resize(at);
    line += text;
}

}  // namespace calcorin
