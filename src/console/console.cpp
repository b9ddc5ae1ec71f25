/*
 * Puts whole lines, prompts and the bell on the output stream and turns typed lines into text,
 * characters, numbers and checked answers. Reading goes through read_line, which flushes pending
 * output first and throws program_end when input ends, so no asking loop can spin on a closed
 * keyboard. The number readers hand read_line to a free-form reader, and ask_choice and ask_yes_no
 * repeat until the answer fits.
 */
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
    // When input ends at this wait, read_line throws first and the run ends with
    // end_of_input_status instead of 0.
    read_line();
    out_.flush();
    throw program_end{0};
}

std::string console::read_line() {
    // A prompt has no line end, so it may still sit in the buffer; without the flush the user
    // could face a blank wait.
    out_.flush();
    std::string text;
    // A last line lacking its line end still counts as read; the throw comes only when not a
    // single character is left.
    if (!std::getline(in_, text)) throw program_end{end_of_input_status};
    // Input with CR LF line ends keeps the CR after getline, which would otherwise become part of
    // the answer.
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

void console_progress::line(std::string_view text) { con_.line(text); }

// The free-form reader over the typed lines: a value that is not a number
// fails the request on the line it was typed, so the form can re-ask at once.
free_form_reader console::typed_numbers() {
    return free_form_reader(
        [this](std::string& text) {
            text = read_line();
            // Never reports an end of lines: read_line leaves by exception in that case, passing
            // through the reader.
            return true;
        },
        keyboard_separators, true);
}

std::optional<std::vector<long>> console::read_integers(int count) {
    std::vector<long> numbers;
    if (typed_numbers().read_integers(count, numbers) != read_outcome::ok) return std::nullopt;
    return numbers;
}

std::optional<std::vector<double>> console::read_reals(int count) {
    std::vector<double> numbers;
    if (typed_numbers().read_reals(count, numbers) != read_outcome::ok) return std::nullopt;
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
        // With limits 1 and 5, a typed 7 and a typed "x" (no value) both fall through to the bell
        // and the range message.
        if (choice && *choice >= lowest && *choice <= highest) return *choice;
        ring_bell();
        line("   Must be " + fmt_int(lowest, 3) + " to " + fmt_int(highest, 3));
    }
}

void upper_first(char& answer) {
    // The cast keeps codes above 127 from comparing as negative where char is signed; "y" is 121
    // and becomes 89, "Y".
    if (static_cast<unsigned char>(answer) > 96) answer = static_cast<char>(answer - 32);
}

char console::ask_yes_no(std::string_view prompt_line) {
    line(prompt_line);
    for (;;) {
        // An empty line arrives as a blank, so RETURN alone is no answer and the question is
        // repeated.
        char answer = read_char();
        upper_first(answer);
        if (answer == 'Y' || answer == 'N') return answer;
        ring_bell();
        line(prompt_line);
    }
}

char console::is_this_correct() { return ask_yes_no("   Is this correct? (y or n)"); }

}  // namespace calcorin
