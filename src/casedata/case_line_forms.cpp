/*
 * Writes a real as right-aligned text of a fixed width and reads that text back, so the caller
 * learns which value survives the round trip.
 */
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
    // llround takes halves away from zero: 1234.5 is written as 1235.
    return fmt_int(std::llround(value), form.width);
}

namespace line_forms {

// Asterisks mark a value that did not fit, so they are looked for before parsing.
bool held_as_written(double value, real_line_form form, double& held) {
    const std::string text = line_text(value, form);
    if (text.find('*') != std::string::npos) return false;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    return parse_real(std::string_view(text).substr(start), held);
}

}  // namespace line_forms

}  // namespace calcorin
