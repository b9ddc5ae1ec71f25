// The one free-form reader: the separators of each format, values over
// several lines, extra values ignored, and where a bad value stops a read.
#include "base/free_form.h"

#include <gtest/gtest.h>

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

TEST(free_form, separators_that_a_number_could_hold_still_split_it) {
    free_form_reader points(std::string_view("1.5 -2\n"), ".- ");
    std::vector<double> values;
    ASSERT_EQ(points.read_reals(3, values), read_outcome::ok);
    EXPECT_EQ(values, (std::vector<double>{1.0, 5.0, 2.0}));
}

}  // namespace
}  // namespace calcorin
