// The value a line of the case file holds is the value written in the
// line's form and read back, to the last bit, for every kind of value: those
// the file itself holds, values typed with more places, halves, negative
// values, zeros and values too wide for the line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "casedata/case_line_forms.h"

namespace calcorin {
namespace {

// The definition: written in the form, read back; nothing for asterisks.
std::optional<double> written_and_read(double value, real_line_form form) {
    const std::string text = line_text(value, form);
    if (text.find('*') != std::string::npos) return std::nullopt;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    return parse_real(std::string_view(text).substr(start));
}

std::uint64_t bits_of(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void expect_as_written_and_read(double value, real_line_form form) {
    const std::optional<double> expected = written_and_read(value, form);
    const std::optional<double> held = as_held(value, form);
    ASSERT_EQ(held.has_value(), expected.has_value()) << value;
    if (held) EXPECT_EQ(bits_of(*held), bits_of(*expected)) << value << " in " << form.width << "." << form.decimals;
}

TEST(CaseLineForms, TheValueHeldIsTheValueWrittenAndReadBack) {
    const real_line_form forms[] = {projection_pct_line, benefit_increase_line, catchup_line, awi_increase_line,
                                    wage_base_line,      earnings_line,         pension_line};
    const double values[] = {0.0,        -0.0,       0.005,      0.01,      0.015,     0.125,      1.005,
                             2.675,      12.345,     99.99,      99.995,    100.0,     -1.0,       -0.004,
                             -12.5,      1234.56,    23132.67,   65400.0,   65400.004, 99999.995, 999999.99,
                             999999.995, 1000000.0,  1000000.01, 9999999.0, 1e12,      3.14159265, 4.2,
                             -999999.99, 0.00005,    5.00005,    0.1 + 0.2};
    for (const real_line_form& form : forms) {
        for (const double v : values) expect_as_written_and_read(v, form);
        // Every amount of cents up to a thousand dollars, and a sweep of
        // larger earnings, each as the reader takes it from its digits.
        for (int cents = -100; cents <= 100000; cents += 7)
            expect_as_written_and_read(*parse_real(std::to_string(cents / 100) + "." +
                                                   std::to_string(std::abs(cents % 100) / 10) +
                                                   std::to_string(std::abs(cents % 10))),
                                       form);
        for (double v = 0.013; v < 2e6; v = v * 1.37 + 0.011) expect_as_written_and_read(v, form);
    }
}

}  // namespace
}  // namespace calcorin
