#pragma once
// The one way a field form asks: write the prompt, read the numbers, check
// them, and on any failure say why and ask again from the prompt. A prompt
// ending in "> " leaves the cursor on its line; any other prompt is a whole
// line (or several, separated by '\n') and the answer comes on the next.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/dates.h"
#include "base/message_numbers.h"
#include "casedata/case_line_forms.h"
#include "console/console.h"

namespace calcorin {

// Faults of a form answer that are not entries of the message table; every
// positive fault is a message number shown with show_error.
inline constexpr int month_fault = -1;  // "   Month must be in the range 1-12" and the bell
inline constexpr int day_fault = -2;    // "   Day must be in the range 1-31" and the bell

// Writes the prompt of a form.
void write_form_prompt(console& con, std::string_view prompt);
// Tells the user why an answer failed (fault 0 writes nothing).
void show_form_fault(console& con, int fault);

// Earliest year of entitlement, benefit, death and disability dates.
inline constexpr int earliest_benefit_year = 1940;
// Earliest year of birth of a worker or widow(er).
inline constexpr int earliest_birth_year = 1800;

// A typed year: a year below 100 (two digits, or a negative number) has
// 1900 added.
int full_year(long typed);
// month_fault unless the month is 1 to 12, else 0.
int month_check(long month);
// day_fault unless the day is 1 to 31, else 0.
int day_check(long day);

// Asks for `count` numbers (long or double) until `check` returns 0 for them.
// `check` takes the numbers by reference and may adjust them (two-digit years)
// before judging; it returns 0 or a fault. A response that is not numeric
// asks the same question again.
template <typename Number, typename Check>
std::vector<Number> ask_numbers(console& con, std::string_view prompt, int count, Check check) {
    static_assert(std::is_same_v<Number, long> || std::is_same_v<Number, double>);
    for (;;) {
        write_form_prompt(con, prompt);
        auto values = [&] {
            if constexpr (std::is_same_v<Number, long>)
                return con.read_integers(count);
            else
                return con.read_reals(count);
        }();
        if (!values) continue;
        const int fault = check(*values);
        if (fault == 0) return *values;
        show_form_fault(con, fault);
    }
}

// One real, taken to what its case-file line `form` holds, and accepted when
// that lies from `lowest` to `highest` (inclusive); otherwise message
// `message` is shown and the prompt repeats.
double ask_real_in_range(console& con, std::string_view prompt, double lowest, double highest,
                         int message, real_line_form form);
// The same with the upper bound excluded.
double ask_real_below(console& con, std::string_view prompt, double lowest, double below, int message,
                      real_line_form form);

// A form with options: the prompt, one line per option with its number at
// `column` followed by " for " and the text, then ask_choice over the
// numbers first..first+texts-1.
int ask_option(console& con, std::string_view prompt, int column, int first,
               const std::vector<std::string_view>& texts);

// Typed (month, year) and (month, day, year) numbers as dates.
month_year month_year_of(const std::vector<long>& typed);
month_day_year date_of(const std::vector<long>& typed);

// Tries a candidate value of `field` of `record` against `check`: keeps it
// when the check passes, otherwise restores the earlier value; returns the
// check's result.
template <typename Record, typename Field, typename Check>
int try_field(Record& record, Field& field, const Field& candidate, Check check) {
    const Field earlier = field;
    field = candidate;
    const int fault = check(record);
    if (fault != 0) field = earlier;
    return fault;
}

// A year in a prompt: 4 columns after a prompt ending in a blank, 5
// (right-aligned) after one ending without.
std::string prompt_with_year(std::string_view prompt, int year);

}  // namespace calcorin
