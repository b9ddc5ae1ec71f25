#include "console/console.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <istream>
#include <ostream>

#include "console/messages.h"
#include "base/fixed_format.h"

namespace calcorin {

namespace {
const std::string separator_line = "   " + std::string(75, '-');
}

void console::line(std::string_view text) {
    out_ << text << '\n';
}

void console::line_at(int column, std::string_view text) {
    std::string l;
    put_at(l, column, text);
    line(l);
}

void console::prompt(std::string_view text) {
    out_ << text;
    out_.flush();
}

void console::separator_top() { line(separator_line); }

void console::separator_bottom() {
    line(separator_line);
    line();
    line();
}

void console::ring_bell() { line(" \a"); }

void console::title_screen(int column, std::string_view title) {
    separator_top();
    line_at(column, title);
    separator_bottom();
}

void console::show_error(int message_number) {
    show_note(message_number);
    ring_bell();
}

void console::show_note(int message_number) { line("   " + message_text(message_number)); }

void console::press_return() {
    line();
    line("   Press RETURN to continue");
    read_line();
}

void console::press_return_printer() {
    line_at(5, "Press RETURN when printer is ready");
    read_line();
}

void console::exit_program() {
    line(" Press Return to exit program");
    read_line();
    out_.flush();
    throw program_end{0};
}

std::string console::read_line() {
    out_.flush();
    std::string text;
    if (!std::getline(in_, text)) throw program_end{end_of_input_status};
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

std::string console::read_text(int width) {
    return fmt_text(read_line(), width);
}

char console::read_char() {
    const std::string text = read_line();
    return text.empty() ? ' ' : text[0];
}

namespace {
// The values typed on one line, in order.
std::vector<std::string> values_on_line(const std::string& text) {
    std::vector<std::string> values;
    std::string value;
    bool in_value = false;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (in_value) values.push_back(value);
            value.clear();
            in_value = false;
        } else {
            value += c;
            in_value = true;
        }
    }
    if (in_value) values.push_back(value);
    return values;
}
}  // namespace

// A value that is not a number fails the request on the line it was typed:
// no further line is waited for, so the form can re-ask at once.
std::optional<std::vector<std::string>> console::read_values(int count, bool (*is_number)(std::string_view)) {
    std::vector<std::string> values;
    while (static_cast<int>(values.size()) < count) {
        for (std::string& value : values_on_line(read_line())) {
            if (static_cast<int>(values.size()) == count) break;
            if (!is_number(value)) return std::nullopt;
            values.push_back(std::move(value));
        }
    }
    return values;
}

std::optional<long> parse_integer(std::string_view text) {
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        // One sign at most: "+-3" is not a number.
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return value;
}

std::optional<double> parse_real(std::string_view text) {
    // Only plain decimal forms: digits with an optional point and exponent.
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

namespace {
bool is_integer(std::string_view text) { return parse_integer(text).has_value(); }
bool is_real(std::string_view text) { return parse_real(text).has_value(); }
}  // namespace

std::optional<std::vector<long>> console::read_integers(int count) {
    auto values = read_values(count, is_integer);
    if (!values) return std::nullopt;
    std::vector<long> numbers;
    for (const auto& v : *values) {
        auto n = parse_integer(v);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

std::optional<std::vector<double>> console::read_reals(int count) {
    auto values = read_values(count, is_real);
    if (!values) return std::nullopt;
    std::vector<double> numbers;
    for (const auto& v : *values) {
        auto n = parse_real(v);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

std::optional<int> console::read_integer() {
    auto n = read_integers(1);
    if (!n) return std::nullopt;
    return static_cast<int>((*n)[0]);
}

std::optional<double> console::read_real() {
    auto n = read_reals(1);
    if (!n) return std::nullopt;
    return (*n)[0];
}

int console::ask_choice(int lowest, int highest) {
    for (;;) {
        auto choice = read_integer();
        if (choice && *choice >= lowest && *choice <= highest) return *choice;
        ring_bell();
        line("   Must be " + fmt_int(lowest, 3) + " to " + fmt_int(highest, 3));
    }
}

void upper_first(char& answer) {
    if (static_cast<unsigned char>(answer) > 96) answer = static_cast<char>(answer - 32);
}

char console::ask_yes_no(std::string_view prompt_line) {
    line(prompt_line);
    for (;;) {
        char answer = read_char();
        upper_first(answer);
        if (answer == 'Y' || answer == 'N') return answer;
        ring_bell();
        line(prompt_line);
    }
}

char console::is_this_correct() { return ask_yes_no("   Is this correct? (y or n)"); }

}  // namespace calcorin
