#pragma once
// The one place where fixed-width fields are written: screens, reports and
// files all build their lines from these. Numbers are right-aligned; a value
// that does not fit its width is written as asterisks, as the printed forms
// have always shown an overflowing field.
#include <string>
#include <string_view>

namespace calcorin {

// An integer right-aligned in `width` columns.
std::string fmt_int(long long value, int width);

// A real right-aligned in `width` columns with `decimals` places, rounded to
// the nearest, halves away from zero. A leading zero before the point is
// dropped only when the field is otherwise one column short. A value that
// rounds to zero is written without a minus sign. With no decimals the
// field still ends in the point ("65400.").
std::string fmt_real(double value, int width, int decimals);

// A text cut or padded with blanks to exactly `width` columns.
std::string fmt_text(std::string_view text, int width);

// The real rounded to `decimals` places as above, with its point and no padding.
std::string real_digits(double value, int decimals);

// Appends blanks to `line` until its next character would stand in the
// 1-based `column` (nothing is appended when the line already reaches it).
void pad_to_column(std::string& line, int column);

// Writes `text` into `line` starting at the 1-based `column`, padding first.
void put_at(std::string& line, int column, std::string_view text);

}  // namespace calcorin
