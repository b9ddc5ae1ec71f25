// The numbers of the keyboard and the files: which texts are numbers, and
// the value of each to the last bit. A real is the double nearest to the
// decimal its text stands for; a whole number fits 32 bits. The short
// amounts of the files are read without the general conversion, and must
// give what it gives for every text.
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace calcorin {
namespace {

std::uint64_t bits_of(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

TEST(numbers, whole_numbers_of_32_bits_with_one_sign) {
    struct row {
        const char* text;
        std::optional<long> value;
    };
    const row rows[] = {
        {"0", 0},
        {"-0", 0},
        {"7", 7},
        {"+5", 5},
        {"-5", -5},
        {"1997", 1997},
        {"0000000000000000000000012", 12},  // leading zeros, however many
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"+2147483647", INT_MAX},
        {"2147483648", std::nullopt},  // one past 32 bits
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},  // past 64 bits too
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"-+3", std::nullopt},
        {"--3", std::nullopt},
        {"++3", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"12a", std::nullopt},
        {"a12", std::nullopt},
        {"1\r", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const row& r : rows) EXPECT_EQ(parse_integer(r.text), r.value) << '"' << r.text << '"';
}

TEST(numbers, reals_are_the_nearest_double_to_their_decimal) {
    struct row {
        const char* text;
        std::optional<double> value;  // the literal is the double nearest its digits
    };
    const row rows[] = {
        {"0.1", 0.1},
        {"0.2", 0.2},
        {"0.3", 0.3},
        {"3470.00", 3470.0},
        {"23132.67", 23132.67},
        {"-1.00", -1.0},
        {"999999.99", 999999.99},
        {"2.675", 2.675},
        {"9.90", 9.9},
        {"1.", 1.0},
        {"-1.", -1.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+.5", 0.5},
        {"+12.25", 12.25},
        {"00012.50", 12.5},
        {"1e5", 1e5},
        {"1E+5", 1e5},
        {"2.5d-1", 0.25},
        {"2.5D2", 250.0},
        {"0.0000000000000000000001", 1e-22},                 // 22 places: the smallest power held exactly
        {"0.00000000000000000000001", 1e-23},                // 23 places
        {"9007199254740992", 9007199254740992.0},            // 2^53, every digit held
        {"9007199254740993", 9007199254740992.0},            // halfway: to the even neighbour
        {"9007199254740995", 9007199254740996.0},            // halfway: to the even neighbour
        {"0.1234567890123456789", 0.1234567890123456789},    // 19 digits, past 2^53
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},  // the largest double
        {"4.9e-324", 4.9e-324},                              // the smallest
        {"1e400", std::nullopt},                             // too large for a double
        {"1.8e308", std::nullopt},
        {"1e-400", std::nullopt},  // too small: no double but zero
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"+-3", std::nullopt},
        {"-+3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"..5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {".e5", std::nullopt},
        {"1e5.0", std::nullopt},
        {"12abc", std::nullopt},
        {"3470.00x", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1\r", std::nullopt},
        {"1,5", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const row& r : rows) {
        const std::optional<double> got = parse_real(r.text);
        ASSERT_EQ(got.has_value(), r.value.has_value()) << '"' << r.text << '"';
        if (got) {
            EXPECT_EQ(bits_of(*got), bits_of(*r.value)) << '"' << r.text << '"';
        }
    }
    // A negative zero keeps its sign, as the conversion gives it.
    for (const char* zero : {"-0", "-0.00", "-.0", "-0."}) {
        ASSERT_TRUE(parse_real(zero).has_value()) << zero;
        EXPECT_TRUE(std::signbit(*parse_real(zero))) << zero;
    }
    EXPECT_FALSE(std::signbit(*parse_real("0.00")));
}

// The rule of a real: an optional sign, digits with an optional point (one
// digit at least), an optional exponent with e, E, d or D and digits; the
// whole text; its value the nearest double, which must be finite and not
// beyond the range of doubles.
std::optional<double> real_by_the_rule(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    std::string number = text.substr(0, i);
    if (i < text.size() && std::strchr("eEdD", text[i]) != nullptr) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponent_start = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j == exponent_start) return std::nullopt;
        number += 'e' + text.substr(i + 1, j - i - 1);
        i = j;
    }
    if (i != text.size()) return std::nullopt;
    if (number[0] == '+') number.erase(0, 1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The rule of a whole number: an optional plus not followed by a minus,
// then an optional minus and digits, the whole text, within 32 bits.
std::optional<long> integer_by_the_rule(std::string text) {
    if (!text.empty() && text[0] == '+') {
        text.erase(0, 1);
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return value;
}

void expect_real_by_the_rule(const std::string& text) {
    const std::optional<double> expected = real_by_the_rule(text);
    const std::optional<double> got = parse_real(text);
    ASSERT_EQ(got.has_value(), expected.has_value()) << '"' << text << '"';
    if (got) {
        ASSERT_EQ(bits_of(*got), bits_of(*expected)) << '"' << text << '"';
    }
}

TEST(numbers, every_text_read_as_the_rule_reads_it) {
    std::mt19937_64 random(20261225);
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // Texts of the characters numbers are made of, and a few others.
    const std::string alphabet = "0123456789012345678901234567890123456789..+-eEdD x";
    for (int k = 0; k < 200000; ++k) {
        std::string text;
        const std::size_t length = pick(12);
        for (std::size_t c = 0; c < length; ++c) text += alphabet[pick(alphabet.size())];
        expect_real_by_the_rule(text);
        EXPECT_EQ(parse_integer(text), integer_by_the_rule(text)) << '"' << text << '"';
    }
    // Plain decimals of every length, point and sign: the amounts of the
    // files and longer ones, around every power of ten a double holds exactly.
    for (int k = 0; k < 200000; ++k) {
        std::string text = pick(3) == 0 ? "-" : "";
        const std::size_t digits = 1 + pick(24);
        const std::size_t point = pick(digits + 2);
        for (std::size_t c = 0; c < digits; ++c) {
            if (c == point) text += '.';
            text += static_cast<char>('0' + pick(10));
        }
        if (point == digits) text += '.';
        expect_real_by_the_rule(text);
    }
    // Amounts written in cents, and the texts around the largest whole
    // number a double holds exactly.
    for (long cents = -100000; cents <= 100000000; cents += 331) {
        const long dollars = std::labs(cents) / 100;
        const long part = std::labs(cents) % 100;
        expect_real_by_the_rule((cents < 0 ? "-" : "") + std::to_string(dollars) + "." + (part < 10 ? "0" : "") +
                                std::to_string(part));
    }
    for (std::uint64_t n = (std::uint64_t{1} << 53) - 50; n <= (std::uint64_t{1} << 53) + 50; ++n) {
        const std::string whole = std::to_string(n);
        expect_real_by_the_rule(whole);
        for (std::size_t point = 0; point <= whole.size(); ++point)
            expect_real_by_the_rule(whole.substr(0, point) + "." + whole.substr(point));
    }
}

}  // namespace
}  // namespace calcorin
