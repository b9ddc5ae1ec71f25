#pragma once
// The line forms in which the case file holds its reals. A real typed at the
// keyboard or read from a case file is taken to what its line holds (written
// in its form, then read back) before its limits are checked, so that a case
// computes the same before and after a save, and nothing is accepted that the
// saved file would hold as a value the reader refuses.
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

// The value its line holds: written in its form and read back, into `held`.
// False, `held` unchanged, when the form cannot hold it (it would be written
// as asterisks).
bool held_in_line(double value, real_line_form form, double& held);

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
