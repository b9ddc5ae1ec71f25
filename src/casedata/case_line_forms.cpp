#include "casedata/case_line_forms.h"

#include <cmath>

#include "console/console.h"
#include "base/numbers.h"
#include "base/fixed_format.h"

namespace calcorin {

std::string line_text(double value, real_line_form form) {
    if (form.decimals > 0) return fmt_real(value, form.width, form.decimals);
    // Whole dollars: the nearest dollar.
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return std::string(static_cast<std::size_t>(form.width), '*');
    return fmt_int(std::llround(value), form.width);
}

namespace {

// A value that already is the double nearest to a number of `decimals`
// places, well inside its width, is what its line holds: written, its
// digits are that number's, and read back they give the nearest double to
// it again. The quotient of two exact doubles is the nearest double to the
// exact quotient, as reading the digits is, so the two agree to the last bit.
// Every value a case file holds is of this kind; only a value typed with
// more places takes the long way of writing and reading it.
bool held_without_writing(double value, real_line_form form, double& held) {
    static constexpr double powers_of_ten[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (form.decimals < 1 || form.decimals > 4) return false;
    // Sign, digits, point and places fit the width.
    const int whole_digits = form.width - form.decimals - 2;
    if (whole_digits > 9) return false;
    const double limit = whole_digits < 0 ? 1.0 : powers_of_ten[whole_digits];
    if (!(std::fabs(value) < limit)) return false;
    const double scale = powers_of_ten[form.decimals];
    const double units = std::nearbyint(value * scale);
    const double exact = units / scale;
    if (exact != value) return false;
    // A zero is written without its sign.
    held = exact == 0.0 ? 0.0 : exact;
    return true;
}

// The long way: the value written in its form and read back.
[[gnu::noinline]] bool held_as_written(double value, real_line_form form, double& held) {
    const std::string text = line_text(value, form);
    if (text.find('*') != std::string::npos) return false;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    return parse_real(std::string_view(text).substr(start), held);
}

}  // namespace

bool held_in_line(double value, real_line_form form, double& held) {
    if (!std::isfinite(value)) return false;
    return held_without_writing(value, form, held) || held_as_written(value, form, held);
}

}  // namespace calcorin
