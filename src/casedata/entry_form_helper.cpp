/*
 * Carries the question-and-answer steps that the field forms share. A form passes its prompt and
 * limits; ask_numbers, the template in the header, writes the prompt, reads the reply and runs the
 * check given here, and a nonzero fault goes to show_form_fault before the prompt repeats. The
 * remaining functions turn typed numbers into years and dates or build prompt text.
 */
#include "casedata/entry_form_helper.h"

#include "base/fixed_format.h"

namespace calcorin {

void write_form_prompt(console& con, std::string_view prompt) {
    if (prompt.ends_with("> "))
        con.prompt(prompt);
    else
        con.line(prompt);
}

void show_form_fault(console& con, int fault) {
    // The two date faults are negative so that they cannot collide with message numbers, which are
    // positive.
    if (fault == month_fault) {
        con.line("   Month must be in the range 1-12");
        con.ring_bell();
    } else if (fault == day_fault) {
        con.line("   Day must be in the range 1-31");
        con.ring_bell();
    } else if (fault > 0) {
        con.show_error(fault);
    }
}

// So 85 becomes 1985, 5 becomes 1905 and -3 becomes 1897, while 100 and above stay as typed.
int full_year(long typed) {
    // Every year typed below 100 has 1900 added, a negative one as well.
    return static_cast<int>(typed < 100 ? typed + 1900 : typed);
}

int month_check(long month) { return month >= 1 && month <= 12 ? 0 : month_fault; }

// The month plays no part, so day 31 passes for every month.
int day_check(long day) { return day >= 1 && day <= 31 ? 0 : day_fault; }

double ask_real_in_range(console& con, std::string_view prompt, double lowest, double highest,
                         int message, real_line_form form) {
    return ask_numbers<double>(con, prompt, 1, [&](std::vector<double>& v) {
        // The conversion comes before the range test because the limits apply to the value as
        // saved, and v[0] is also what the caller receives.
        if (!hold_as_saved(v[0], form)) return message;
        return v[0] < lowest || v[0] > highest ? message : 0;
    })[0];
}

double ask_real_below(console& con, std::string_view prompt, double lowest, double below, int message,
                      real_line_form form) {
    return ask_numbers<double>(con, prompt, 1, [&](std::vector<double>& v) {
        if (!hold_as_saved(v[0], form)) return message;
        return v[0] < lowest || v[0] >= below ? message : 0;
    })[0];
}

int ask_option(console& con, std::string_view prompt, int column, int first,
               const std::vector<std::string_view>& texts) {
    write_form_prompt(con, prompt);
    int number = first;
    for (std::string_view text : texts) {
        con.line_at(column, std::to_string(number) + " for " + std::string(text));
        ++number;
    }
    // The loop leaves number one past the last option: three texts from 0 end at 3, so 0 to 2 are
    // accepted.
    return con.ask_choice(first, number - 1);
}

month_year month_year_of(const std::vector<long>& typed) {
    return {static_cast<int>(typed[0]), static_cast<int>(typed[1])};
}

month_day_year date_of(const std::vector<long>& typed) {
    return {static_cast<int>(typed[0]), static_cast<int>(typed[1]), static_cast<int>(typed[2])};
}

std::string prompt_with_year(std::string_view prompt, int year) {
    const int width = prompt.ends_with(' ') ? 4 : 5;
    return std::string(prompt) + fmt_int(year, width);
}

}  // namespace calcorin
