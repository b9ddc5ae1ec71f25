#pragma once
// The line forms in which the case file holds its reals. A real typed at the
// keyboard or read from a case file is taken to what its line holds (written
// in its form, then read back) before its limits are checked, so that a case
// computes the same before and after a save, and nothing is accepted that the
// saved file would hold as a value the reader refuses.
#include <cmath>
#include <optional>
#include <string>

namespace calcorin {

struct real_line_form {
    int width;     // columns of the value
    int decimals;  // places written; 0 for a whole number written without a point
};

inline constexpr real_line_form projection_pct_line{6, 2};    // backward and forward projection percentages
inline constexpr real_line_form benefit_increase_line{6, 2};  // keyboard benefit increases
inline constexpr real_line_form catchup_line{7, 1};           // each of the eight catch-up increases of a line
inline constexpr real_line_form awi_increase_line{8, 4};      // keyboard average-wage increases
inline constexpr real_line_form wage_base_line{8, 0};         // ad hoc wage bases, whole dollars
inline constexpr real_line_form earnings_line{10, 2};         // OASDI and HI earnings
inline constexpr real_line_form pension_line{10, 2};          // noncovered pension

// The value as its line writes it, right-aligned in the form's width (the
// blank of column 1 not included); asterisks when it does not fit.
std::string line_text(double value, real_line_form form);

namespace line_forms {

// A value that already is the double nearest to a number of `decimals`
// places, well inside its width, is what its line holds: written, its
// digits are that number's, and read back they give the nearest double to
// it again. The quotient of two exact doubles is the nearest double to the
// exact quotient, as reading the digits is, so the two agree to the last bit.
// Every value a case file holds is of this kind; only a value typed with
// more places takes the long way of writing and reading it.
inline bool held_without_writing(double value, real_line_form form, double& held) {
    constexpr double powers_of_ten[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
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
bool held_as_written(double value, real_line_form form, double& held);

}  // namespace line_forms

// The value its line holds: written in its form and read back, into `held`.
// False, `held` unchanged, when the form cannot hold it (it would be written
// as asterisks).
inline bool held_in_line(double value, real_line_form form, double& held) {
    if (!std::isfinite(value)) return false;
    return line_forms::held_without_writing(value, form, held) || line_forms::held_as_written(value, form, held);
}

// The same as an optional value: nothing when the form cannot hold it.
inline std::optional<double> as_held(double value, real_line_form form) {
    double held = 0.0;
    return held_in_line(value, form, held) ? std::optional<double>(held) : std::nullopt;
}

// Takes `value` to what its line holds; false (value unchanged) when the
// line cannot hold it.
template <typename Real>
bool hold_as_saved(Real& value, real_line_form form) {
    double held = 0.0;
    if (!held_in_line(static_cast<double>(value), form, held)) return false;
    value = static_cast<Real>(held);
    return true;
}

}  // namespace calcorin
