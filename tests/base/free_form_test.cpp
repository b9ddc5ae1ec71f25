// The one free-form reader: the separators of each format, values over
// several lines, extra values ignored, and where a bad value stops a read.
#include "base/free_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "base/numbers.h"

#include <random>
#include <sstream>

namespace calcorin {
namespace {

TEST(free_form, split_at_the_separators_of_each_format) {
    struct row {
        std::string_view separators;
        std::string line;
        std::vector<std::string> values;
    };
    const row rows[] = {
        {keyboard_separators, "1, 2\t3,,4  ", {"1", "2", "3", "4"}},
        {case_file_separators, " 1950   2.5", {"1950", "2.5"}},
        {case_file_separators, "1\r2", {"1\r2"}},
        {reference_file_separators, "1\r2", {"1", "2"}},
        {reference_file_separators, "", {}},
    };
    for (const auto& r : rows) {
        std::vector<std::string> values;
        split_values(r.line, r.separators, values);
        EXPECT_EQ(values, r.values) << r.line;
    }
}

TEST(free_form, values_over_several_lines_and_the_rest_of_the_last_line_skipped) {
    std::istringstream in("1 2\n\n3 4 x\r\n5\n");
    free_form_reader reader(in);
    std::vector<long> values;
    ASSERT_EQ(reader.read_integers(3, values), read_outcome::ok);
    EXPECT_EQ(values, (std::vector<long>{1, 2, 3}));
    long last = 0;
    ASSERT_EQ(reader.read_integer(last), read_outcome::ok);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(reader.read_integer(last), read_outcome::end_of_file);
}

// A fixed number of whole numbers read into place takes its values as the
// read into a list does: over several lines, the rest of the last skipped,
// for a date's few values and for more than a short list of kinds holds.
TEST(free_form, whole_numbers_read_into_place_as_into_a_list) {
    const std::string bytes = "1 2\n\n3 4 x\r\n5\n-6,7\t8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26\n27\n";
    free_form_reader reader(std::string_view(bytes), case_file_separators);
    long date[3] = {};
    ASSERT_EQ(reader.read_integers(std::span<long>(date)), read_outcome::ok);
    EXPECT_EQ(date[0], 1);
    EXPECT_EQ(date[1], 2);
    EXPECT_EQ(date[2], 3);
    long one[1] = {};
    ASSERT_EQ(reader.read_integers(std::span<long>(one)), read_outcome::ok);
    EXPECT_EQ(one[0], 5);
    long many[20] = {};
    ASSERT_EQ(reader.read_integers(std::span<long>(many)), read_outcome::ok);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(many[k], k == 0 ? -6 : k + 6) << k;
    ASSERT_EQ(reader.read_integers(std::span<long>(one)), read_outcome::ok);
    EXPECT_EQ(one[0], 27);
    EXPECT_EQ(reader.read_integers(std::span<long>(one)), read_outcome::end_of_file);

    // A bad value or a real fails the read once all its values are taken.
    const std::string bad = "1 x 3\n7\n";
    free_form_reader bad_reader(std::string_view(bad), case_file_separators);
    ASSERT_EQ(bad_reader.read_integers(std::span<long>(date)), read_outcome::error);
    ASSERT_EQ(bad_reader.read_integers(std::span<long>(one)), read_outcome::ok);
    EXPECT_EQ(one[0], 7);
    const std::string real = "1.5 2\n";
    free_form_reader real_reader(std::string_view(real), case_file_separators);
    long pair[2] = {};
    EXPECT_EQ(real_reader.read_integers(std::span<long>(pair)), read_outcome::error);
}

TEST(free_form, a_file_read_takes_all_its_values_before_a_bad_one_fails_it) {
    std::istringstream in("x\n");
    free_form_reader reader(in);
    std::vector<double> values;
    EXPECT_EQ(reader.read_reals(2, values), read_outcome::end_of_file);
    std::istringstream in2("x\n2\n3\n");
    free_form_reader reader2(in2);
    EXPECT_EQ(reader2.read_reals(2, values), read_outcome::error);
    std::string rest;
    ASSERT_EQ(reader2.read_line(rest), read_outcome::ok);
    EXPECT_EQ(rest, "3");
}

TEST(free_form, a_typed_bad_value_fails_the_read_on_its_own_line) {
    std::vector<std::string> lines{"1 x", "2"};
    std::size_t next = 0;
    free_form_reader reader(
        [&](std::string& line) {
            if (next == lines.size()) return false;
            line = lines[next++];
            return true;
        },
        keyboard_separators, true);
    std::vector<long> values;
    EXPECT_EQ(reader.read_integers(3, values), read_outcome::error);
    EXPECT_EQ(next, 1u);
}

TEST(free_form, mixed_kinds_keep_integers_whole) {
    std::istringstream in("1 2.5\n1.5 2\n");
    free_form_reader reader(in);
    std::vector<double> values;
    ASSERT_EQ(reader.read_mixed("ir", values), read_outcome::ok);
    EXPECT_EQ(values, (std::vector<double>{1.0, 2.5}));
    EXPECT_EQ(reader.read_mixed("ir", values), read_outcome::error);
}

// The bytes of a whole file are read in place with the lines a stream gives:
// line ends anywhere in a word of eight, blank and empty lines, a carriage
// return before a line end dropped and elsewhere kept, bytes of accented
// letters, the last line with or without its line end.
TEST(free_form, the_bytes_of_a_file_give_the_lines_and_values_of_its_stream) {
    std::mt19937 random(1997);
    const std::string alphabet = "0123456789 \n\n\r,.x-\xc3\xa9\x8a";
    for (int k = 0; k < 20000; ++k) {
        std::string bytes;
        const std::size_t length = random() % 40;
        for (std::size_t c = 0; c < length; ++c) bytes += alphabet[random() % alphabet.size()];
        std::istringstream stream_in(bytes);
        free_form_reader from_stream(stream_in, case_file_separators);
        free_form_reader from_bytes(std::string_view(bytes), case_file_separators);
        // Alternate whole lines and numbers, as a case file is read.
        for (int read = 0;; ++read) {
            if (read % 3 == 0) {
                std::string a;
                std::string b;
                const read_outcome got = from_bytes.read_line(b);
                ASSERT_EQ(got, from_stream.read_line(a)) << bytes;
                if (got == read_outcome::end_of_file) break;
                ASSERT_EQ(b, a) << bytes;
            } else {
                long a = -1;
                long b = -1;
                const read_outcome got = from_bytes.read_integer(b);
                ASSERT_EQ(got, from_stream.read_integer(a)) << bytes;
                if (got == read_outcome::end_of_file) break;
                ASSERT_EQ(b, a) << bytes;
            }
        }
    }
}

// Each value of a line is the number its text, split at the separators,
// stands for, to the last bit: whole numbers and plain decimals are read as
// their characters are met, and whatever follows them decides nothing but
// whether the value is a number.
TEST(free_form, each_value_is_the_number_of_its_text_between_separators) {
    std::mt19937 random(2026);
    const std::string alphabet = "0123456789012345678901234567890123456789  ,\t\r.+-eEx";
    const auto bits_of = [](double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    };
    for (const std::string_view separators : {case_file_separators, reference_file_separators}) {
        for (int k = 0; k < 50000; ++k) {
            std::string line;
            const std::size_t length = 1 + random() % 30;
            for (std::size_t c = 0; c < length; ++c) line += alphabet[random() % alphabet.size()];
            // A carriage return that ends the line is the line end's.
            const std::string_view seen = line.back() == '\r' ? std::string_view(line).substr(0, line.size() - 1) : line;
            std::vector<std::string> texts;
            split_values(seen, separators, texts);
            if (texts.empty()) continue;
            std::string kinds;
            std::vector<std::optional<double>> expected;
            for (const std::string& text : texts) {
                kinds += random() % 2 == 0 ? 'i' : 'r';
                if (kinds.back() == 'i') {
                    const auto whole = parse_integer(text);
                    expected.push_back(whole ? std::optional<double>(static_cast<double>(*whole)) : std::nullopt);
                } else {
                    expected.push_back(parse_real(text));
                }
            }
            bool all = true;
            for (const auto& e : expected) all = all && e.has_value();
            free_form_reader reader(std::string_view(line), separators);
            std::vector<double> values;
            const read_outcome got = reader.read_mixed(kinds, values);
            ASSERT_EQ(got, all ? read_outcome::ok : read_outcome::error) << '"' << line << "\" " << kinds;
            if (!all) continue;
            ASSERT_EQ(values.size(), expected.size()) << line;
            for (std::size_t v = 0; v < values.size(); ++v)
                ASSERT_EQ(bits_of(values[v]), bits_of(*expected[v])) << '"' << line << "\" value " << v;
        }
    }
}

std::uint64_t bits_of(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// A line of a case file that is not one plain number alone is read as any
// line is: a sign, an exponent, digits past what a double holds, a blank
// line, a carriage return that does not end the line, a value followed by
// more values or by text. Each value is the one the reading rules give, and
// the line after it is the next one read.
TEST(free_form, lines_other_than_a_number_alone_read_by_the_general_rules) {
    struct row {
        std::string bytes;
        char kind;  // 'i' whole number, 'r' real
        read_outcome outcome;
        double value;      // when read
        const char* next;  // the next line then read, nullptr at the end
    };
    const row rows[] = {
        {"  1997\n8\n", 'i', read_outcome::ok, 1997, "8"},
        // Next to one digit after four blanks, the commonest line.
        {"    5\n    8\n", 'i', read_outcome::ok, 5, "    8"},
        {"    5\n8\n", 'r', read_outcome::ok, 5, "8"},
        {"    x\n8\n", 'i', read_outcome::error, 0, "8"},
        {"    /\n8\n", 'i', read_outcome::error, 0, "8"},
        {"    :\n8\n", 'i', read_outcome::error, 0, "8"},
        {"    -\n8\n", 'i', read_outcome::error, 0, "8"},
        {"    5.\n8\n", 'i', read_outcome::error, 0, "8"},
        {"   \t5\n8\n", 'i', read_outcome::ok, 5, "8"},
        {"\t   5\n8\n", 'i', read_outcome::ok, 5, "8"},
        {"    5\r\n8\n", 'i', read_outcome::ok, 5, "8"},
        {"    5 \n8\n", 'i', read_outcome::ok, 5, "8"},
        {"    5\n", 'i', read_outcome::ok, 5, nullptr},
        {"  +12\n8\n", 'i', read_outcome::ok, 12, "8"},
        {"  -12\n8\n", 'i', read_outcome::ok, -12, "8"},
        {"+-3\n8\n", 'i', read_outcome::error, 0, "8"},
        {"  1e3\n8\n", 'i', read_outcome::error, 0, "8"},
        {"  1e3\n8\n", 'r', read_outcome::ok, 1000, "8"},
        {"  1d2\n8\n", 'r', read_outcome::ok, 100, "8"},
        {"   \n  7\n8\n", 'i', read_outcome::ok, 7, "8"},
        {"\n\n7\n8\n", 'i', read_outcome::ok, 7, "8"},
        {"  12\r\n8\n", 'i', read_outcome::ok, 12, "8"},
        {"  12\r", 'i', read_outcome::ok, 12, nullptr},
        {"  12", 'r', read_outcome::ok, 12, nullptr},
        {"12\r\r\n8\n", 'i', read_outcome::error, 0, "8"},
        {"12\rx\n8\n", 'r', read_outcome::error, 0, "8"},
        {"  12  x\n8\n", 'i', read_outcome::ok, 12, "8"},
        {"  12x\n8\n", 'i', read_outcome::error, 0, "8"},
        {"12,5\n8\n", 'i', read_outcome::ok, 12, "8"},
        {"\t12\n8\n", 'i', read_outcome::ok, 12, "8"},
        {" ,12\n8\n", 'r', read_outcome::ok, 12, "8"},
        {"00000000000012\n8\n", 'i', read_outcome::ok, 12, "8"},
        {"2147483647\n8\n", 'i', read_outcome::ok, 2147483647, "8"},
        {"-2147483648\n8\n", 'i', read_outcome::ok, -2147483648.0, "8"},
        {"2147483648\n8\n", 'i', read_outcome::error, 0, "8"},
        {"12345678901234567890\n8\n", 'i', read_outcome::error, 0, "8"},
        {"   3470.00\n8\n", 'r', read_outcome::ok, 3470, "8"},
        {"   3470.00\n8\n", 'i', read_outcome::error, 0, "8"},
        {"       0.05\n8\n", 'r', read_outcome::ok, 0.05, "8"},
        {"12345678.91\n8\n", 'r', read_outcome::ok, 12345678.91, "8"},
        {"123456789.12\n8\n", 'r', read_outcome::ok, 123456789.12, "8"},
        {"   -3470.25\n8\n", 'r', read_outcome::ok, -3470.25, "8"},
        {"   3470.25 \n8\n", 'r', read_outcome::ok, 3470.25, "8"},
        {"   3470.2\n8\n", 'r', read_outcome::ok, 3470.2, "8"},
        {"   34 0.25\n8\n", 'r', read_outcome::ok, 34, "8"},
        {"   3470.2x\n8\n", 'r', read_outcome::error, 0, "8"},
        {"   3470x25\n8\n", 'r', read_outcome::error, 0, "8"},
        {"  -.5\n8\n", 'r', read_outcome::ok, -0.5, "8"},
        {"  12.\n8\n", 'r', read_outcome::ok, 12, "8"},
        {"  0.1\n8\n", 'r', read_outcome::ok, 0.1, "8"},
        {".\n8\n", 'r', read_outcome::error, 0, "8"},
        {"-\n8\n", 'i', read_outcome::error, 0, "8"},
        {"1.2.3\n8\n", 'r', read_outcome::error, 0, "8"},
        // Past the digits a double holds every whole number of: the nearest
        // double, the even one of the two at a tie.
        {"9007199254740993\n8\n", 'r', read_outcome::ok, 9007199254740992.0, "8"},
        {"   1234567890123456789.5\n8\n", 'r', read_outcome::ok, 1234567890123456789.5, "8"},
        {"  7", 'i', read_outcome::ok, 7, nullptr},
        {"   \n", 'i', read_outcome::end_of_file, 0, nullptr},
        {"", 'r', read_outcome::end_of_file, 0, nullptr},
    };
    for (const row& r : rows) {
        free_form_reader reader(std::string_view(r.bytes), case_file_separators);
        long whole = -1;
        double real = -1.0;
        const read_outcome got = r.kind == 'i' ? reader.read_integer(whole) : reader.read_real(real);
        ASSERT_EQ(got, r.outcome) << '"' << r.bytes << "\" " << r.kind;
        if (got == read_outcome::ok) {
            EXPECT_EQ(bits_of(r.kind == 'i' ? static_cast<double>(whole) : real), bits_of(r.value)) << r.bytes;
        } else {
            EXPECT_EQ(whole, -1) << r.bytes;
            EXPECT_EQ(real, -1.0) << r.bytes;
        }
        std::string next;
        const read_outcome after = reader.read_line(next);
        if (r.next == nullptr) {
            EXPECT_EQ(after, read_outcome::end_of_file) << r.bytes;
        } else {
            ASSERT_EQ(after, read_outcome::ok) << r.bytes;
            EXPECT_EQ(next, r.next) << r.bytes;
        }
    }
    // A zero keeps the sign it is written with.
    free_form_reader zero(std::string_view("  -0.00\n"), case_file_separators);
    double value = 1.0;
    ASSERT_EQ(zero.read_real(value), read_outcome::ok);
    EXPECT_EQ(bits_of(value), bits_of(-0.0));
}

// A run of values takes each from a line of its own and stops at the first
// that cannot be read; the values from there on are left as they were.
TEST(free_form, a_run_of_values_reads_one_a_line_and_stops_at_the_first_failure) {
    free_form_reader reader(std::string_view("  1\n2 9\n\n 3\nx\n4\n"), case_file_separators);
    long values[5] = {-1, -1, -1, -1, -1};
    read_outcome stopped = read_outcome::ok;
    EXPECT_EQ(reader.read_integer_run(std::span<long>(values), stopped), 3u);
    EXPECT_EQ(stopped, read_outcome::error);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(values[3], -1);
    EXPECT_EQ(values[4], -1);
    std::string next;
    ASSERT_EQ(reader.read_line(next), read_outcome::ok);
    EXPECT_EQ(next, "4");

    free_form_reader amounts(std::string_view("   10.25\n1e1\n"), case_file_separators);
    double reals[3] = {-1.0, -1.0, -1.0};
    EXPECT_EQ(amounts.read_real_run(std::span<double>(reals), stopped), 2u);
    EXPECT_EQ(stopped, read_outcome::end_of_file);
    EXPECT_EQ(reals[0], 10.25);
    EXPECT_EQ(reals[1], 10.0);
    EXPECT_EQ(reals[2], -1.0);

    free_form_reader empty(std::string_view("5\n"), case_file_separators);
    EXPECT_EQ(empty.read_integer_run(std::span<long>(), stopped), 0u);
    EXPECT_EQ(stopped, read_outcome::ok);
    long five = 0;
    ASSERT_EQ(empty.read_integer(five), read_outcome::ok);
    EXPECT_EQ(five, 5);
}

// A run of amounts tells which lines were amounts as this program writes
// them: blanks, up to eight digits of dollars, the point and two digits of
// cents. Their values are those of any other reading.
TEST(free_form, a_run_of_amounts_tells_the_lines_written_as_amounts) {
    struct row {
        const char* line;
        double value;
        bool as_written;
    };
    const row rows[] = {
        {"    3470.25", 3470.25, true},   {"       0.07", 0.07, true},     {"       0.00", 0.0, true},
        {" 1000000.00", 1000000.0, true}, {"99999999.99", 99999999.99, true},
        {"      -1.00", -1.0, false},     {"     3470.5", 3470.5, false},  {"   3470.250", 3470.25, false},
        {"       12", 12.0, false},       {"    12.00\r", 12.0, false},   {"  1e1", 10.0, false},
        {"123456789.00", 123456789.0, false},
    };
    for (const row& r : rows) {
        // Lines after it, as in a file, so that the line is not its last.
        const std::string bytes = std::string(r.line) + "\n" + "          1\n          2\n";
        free_form_reader reader(std::string_view(bytes), case_file_separators);
        double values[3] = {-7.0, -7.0, -7.0};
        bool as_written[3] = {!r.as_written, true, true};
        read_outcome stopped = read_outcome::error;
        ASSERT_EQ(reader.read_real_run(std::span<double>(values, 1), std::span<bool>(as_written, 1), stopped), 1u)
            << r.line;
        EXPECT_EQ(stopped, read_outcome::ok) << r.line;
        EXPECT_EQ(values[0], r.value) << r.line;
        EXPECT_EQ(as_written[0], r.as_written) << r.line;
        EXPECT_EQ(values[1], -7.0) << r.line;
    }
    // After a line that cannot be read, neither the value nor what it was is
    // written.
    free_form_reader reader(std::string_view("      5.00\n   x\n      6.00\n                \n"),
                            case_file_separators);
    double values[3] = {-7.0, -7.0, -7.0};
    bool as_written[3] = {false, false, false};
    read_outcome stopped = read_outcome::ok;
    EXPECT_EQ(reader.read_real_run(std::span<double>(values), std::span<bool>(as_written), stopped), 1u);
    EXPECT_EQ(stopped, read_outcome::error);
    EXPECT_EQ(values[0], 5.0);
    EXPECT_TRUE(as_written[0]);
    EXPECT_EQ(values[1], -7.0);
    EXPECT_FALSE(as_written[1]);
}

// The bytes of a file, mostly lines of one number alone, give to every kind
// of read what the same lines give from a stream, to the last bit, and leave
// the reader at the same line: a run of n values reads as n reads of one.
TEST(free_form, the_bytes_of_number_lines_read_as_their_stream_does) {
    std::mt19937 random(20261225);
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string digits = "0123456789";
    // Signs, exponents, separators, and the characters next to the digits
    // and the blank in the character table, with and without the high bit.
    const std::string odd = std::string("+-.eEd \t,\rx/:\xb0\xb9\xa0\x10\x19", 18) + '\0';
    const auto number_line = [&] {
        std::string line(pick(8), ' ');
        if (pick(6) == 0) line += odd[pick(odd.size())];
        const std::size_t whole = pick(pick(6) == 0 ? 22 : 8);
        for (std::size_t c = 0; c < whole; ++c) line += digits[pick(10)];
        if (pick(2) == 0) {
            line += '.';
            const std::size_t places = pick(pick(6) == 0 ? 22 : 4);
            for (std::size_t c = 0; c < places; ++c) line += digits[pick(10)];
        }
        for (std::size_t c = pick(4) == 0 ? 1 + pick(3) : 0; c > 0; --c) line += odd[pick(odd.size())];
        return line;
    };
    for (int k = 0; k < 20000; ++k) {
        std::string bytes;
        for (std::size_t n = pick(8); n > 0; --n) bytes += number_line() + (pick(8) == 0 ? "\r\n" : "\n");
        if (pick(3) == 0) bytes += number_line();
        std::istringstream stream_in(bytes);
        free_form_reader general(stream_in, case_file_separators);
        free_form_reader from_bytes(std::string_view(bytes), case_file_separators);
        for (bool more = true; more;) {
            const std::size_t how = pick(6);
            const std::size_t count = 1 + pick(4);
            std::vector<double> a;
            std::vector<double> b;
            read_outcome got_a = read_outcome::ok;
            read_outcome got_b = read_outcome::ok;
            if (how == 0) {
                long x = -7;
                long y = -7;
                got_a = general.read_integer(x);
                got_b = from_bytes.read_integer(y);
                a = {static_cast<double>(x)};
                b = {static_cast<double>(y)};
            } else if (how == 1) {
                double x = -7.0;
                double y = -7.0;
                got_a = general.read_real(x);
                got_b = from_bytes.read_real(y);
                a = {x};
                b = {y};
            } else if (how == 2) {
                std::vector<long> x(count, -7);
                std::vector<long> y(count, -7);
                got_a = general.read_integers(std::span<long>(x));
                got_b = from_bytes.read_integers(std::span<long>(y));
                if (got_a == read_outcome::ok) a.assign(x.begin(), x.end());
                if (got_b == read_outcome::ok) b.assign(y.begin(), y.end());
            } else if (how == 3) {
                std::vector<long> x(count, -7);
                std::vector<long> y(count, -7);
                std::size_t read = 0;
                for (long& v : x) {
                    if ((got_a = general.read_integer(v)) != read_outcome::ok) break;
                    ++read;
                }
                ASSERT_EQ(from_bytes.read_integer_run(std::span<long>(y), got_b), read) << bytes;
                a.assign(x.begin(), x.end());
                b.assign(y.begin(), y.end());
            } else if (how == 4) {
                std::vector<double> x(count, -7.0);
                std::vector<double> y(count, -7.0);
                std::size_t read = 0;
                for (double& v : x) {
                    if ((got_a = general.read_real(v)) != read_outcome::ok) break;
                    ++read;
                }
                // Every other time with what each line was: an amount told as
                // written is the double nearest to a whole number of cents,
                // at most eight digits of dollars, over a hundred.
                if (pick(2) == 0) {
                    ASSERT_EQ(from_bytes.read_real_run(std::span<double>(y), got_b), read) << bytes;
                } else {
                    bool told[4] = {};
                    ASSERT_EQ(from_bytes.read_real_run(std::span<double>(y), std::span<bool>(told, count), got_b), read)
                        << bytes;
                    for (std::size_t v = 0; v < read; ++v) {
                        if (!told[v]) continue;
                        const double cents = std::nearbyint(y[v] * 100.0);
                        EXPECT_TRUE(cents >= 0.0 && cents < 1e10) << bytes;
                        EXPECT_EQ(bits_of(cents / 100.0), bits_of(y[v])) << bytes;
                    }
                }
                a = x;
                b = y;
            } else {
                std::string x;
                std::string y;
                got_a = general.read_line(x);
                got_b = from_bytes.read_line(y);
                ASSERT_EQ(y, x) << bytes;
            }
            ASSERT_EQ(got_b, got_a) << '"' << bytes << "\" read " << how;
            ASSERT_EQ(b.size(), a.size()) << bytes;
            for (std::size_t v = 0; v < a.size(); ++v)
                ASSERT_EQ(bits_of(b[v]), bits_of(a[v])) << '"' << bytes << "\" read " << how << " value " << v;
            more = got_a != read_outcome::end_of_file;
        }
    }
}

TEST(free_form, separators_that_a_number_could_hold_still_split_it) {
    free_form_reader points(std::string_view("1.5 -2\n"), ".- ");
    std::vector<double> values;
    ASSERT_EQ(points.read_reals(3, values), read_outcome::ok);
    EXPECT_EQ(values, (std::vector<double>{1.0, 5.0, 2.0}));
}

}  // namespace
}  // namespace calcorin
