#pragma once
// The console: keyboard lines in, screen lines out. Every menu, form and
// message of the program talks to the analyst through these primitives, so
// that separators, prompts, re-asking, the bell and messages look the same
// everywhere. The program's console is standard input and output; tests hand
// it string streams.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/free_form.h"
#include "base/numbers.h"
#include "base/progress_sink.h"

namespace calcorin {

// Thrown to end the run: by exit_program (status 0) and when the keyboard
// input ends while the program waits for a line (status end_of_input_status).
// main catches it and returns the status; nothing else may catch it.
struct program_end {
    int status = 0;
};

inline constexpr int end_of_input_status = 3;

class console {
public:
    console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    // --- writing ---------------------------------------------------------
    // One whole line.
    void line(std::string_view text = {});
    // One line with `text` starting in the 1-based `column`.
    void line_at(int column, std::string_view text);
    // A prompt that leaves the cursor at its end (no new line).
    void prompt(std::string_view text);

    void separator_top();
    void separator_bottom();
    void ring_bell();
    // separator_top, the title at its column, separator_bottom.
    void title_screen(int column, std::string_view title);

    void show_error(int message_number);
    void show_note(int message_number);
    void press_return();
    void press_return_printer();
    [[noreturn]] void exit_program();

    // --- reading ---------------------------------------------------------
    // The next typed line, without its line end. End of input ends the run.
    std::string read_line();
    // The first `width` characters of the next line, blank-padded.
    std::string read_text(int width);
    // The first character of the next line (a blank for an empty line).
    char read_char();

    // Free-form numbers: `count` values separated by commas or blanks, read
    // over as many lines as it takes (an empty line gives none); values past
    // the last one wanted on the final line are ignored. Returns nothing when
    // a value is not a number of the kind asked for; the read then stops on
    // the line where it was typed, so the form asks again at once.
    std::optional<std::vector<long>> read_integers(int count);
    std::optional<std::vector<double>> read_reals(int count);
    std::optional<int> read_integer();
    std::optional<double> read_real();

    // --- asking ----------------------------------------------------------
    int ask_choice(int lowest, int highest);
    char ask_yes_no(std::string_view prompt_line);
    char is_this_correct();

    std::ostream& out() { return out_; }

private:
    free_form_reader typed_numbers();

    std::istream& in_;
    std::ostream& out_;
};

// The progress sink of the console program: each progress line goes to the
// screen as one whole line.
class console_progress final : public progress_sink {
public:
    explicit console_progress(console& con) : con_(con) {}
    void line(std::string_view text) override;

private:
    console& con_;
};

// Codes above 96 lowered by 32, so "y" becomes "Y" (and "{" becomes "[").
void upper_first(char& answer);

}  // namespace calcorin
