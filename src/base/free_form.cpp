#include "base/free_form.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "base/fixed_format.h"
#include "base/numbers.h"

namespace calcorin {

namespace {

bool is_separator(char c, std::string_view separators) {
    for (const char s : separators)
        if (c == s) return true;
    return false;
}

// The lines of a case file are a few characters each: their ends are
// looked for eight characters at a time, each word of eight tested for a
// line-end byte at once, rather than by a library search per line.
std::size_t line_end(std::string_view bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t line_ends = ones * '\n';
    constexpr std::uint64_t high_bits = ones * 0x80;
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + 8 <= bytes.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, 8);
            // A byte of the word that is a line end becomes zero; the lowest
            // zero byte is the first to set its high bit here.
            const std::uint64_t x = word ^ line_ends;
            const std::uint64_t zero_bytes = (x - ones) & ~x & high_bits;
            if (zero_bytes != 0) return at + static_cast<std::size_t>(std::countr_zero(zero_bytes) / 8);
        }
    }
    while (at < bytes.size() && bytes[at] != '\n') ++at;
    return at;
}

// The lines of a case file written by this program are short: an I4 line
// ("    0", " 1997") ends within a word of eight characters, and an amount
// ("    3470.00") has its dollars in one word and its cents after it. Such a
// line is read from its words at once: where its line end is, which of its
// characters are blanks and which digits, is found for all eight characters
// of a word together, and the digits, the blanks before them taken as
// leading zeros, are summed as one eight-digit number, two digits, then
// four, then eight at a time.
namespace words {

constexpr std::uint64_t ones = 0x0101010101010101;
constexpr std::uint64_t high_bits = ones * 0x80;

inline std::uint64_t word_at(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    return word;
}

// The high bit of each byte of `x` that is zero, and of no other byte.
inline std::uint64_t zero_bytes(std::uint64_t x) {
    constexpr std::uint64_t low_bits = ones * 0x7f;
    return ~(((x & low_bits) + low_bits) | x) & high_bits;
}

// The characters of `word` before its first line end; 8 when it holds none.
inline int before_line_end(std::uint64_t word) {
    const std::uint64_t line_ends = zero_bytes(word ^ (ones * '\n'));
    return line_ends == 0 ? 8 : std::countr_zero(line_ends) / 8;
}

// The number the first `length` characters of `word` (1 to 8) write when
// they are blanks and then at least one digit; false for any others.
inline bool blanks_then_digits(std::uint64_t word, int length, std::uint64_t& number) {
    const std::uint64_t in_line = length == 8 ? high_bits : high_bits & ((std::uint64_t{1} << (8 * length)) - 1);
    const std::uint64_t blanks = zero_bytes(word ^ (ones * ' ')) & in_line;
    // A digit has the high half 3 and a low half below 10.
    const std::uint64_t low_halves = word & (ones * 0x0f);
    const std::uint64_t digits =
        zero_bytes((word & (ones * 0xf0)) ^ (ones * 0x30)) & (~(low_halves + ones * 6) << 3) & in_line;
    if (digits == 0) return false;
    // From the first digit on, every character is one; every one before it
    // is a blank.
    const int first_digit = std::countr_zero(digits) / 8;
    const std::uint64_t from_first_digit = in_line & ~((std::uint64_t{1} << (8 * first_digit)) - 1);
    if (digits != from_first_digit || blanks != (in_line & ~from_first_digit)) return false;
    // The digits' values, the last one in the last byte of the word.
    std::uint64_t sum = (low_halves & ((digits >> 7) * 0xff)) << (8 * (8 - length));
    sum = (sum * 10) + (sum >> 8);  // pairs of digits
    sum = (((sum & 0x000000ff000000ff) * 0x000f424000000064) +
           (((sum >> 16) & 0x000000ff000000ff) * 0x0000271000000001)) >>
          32;
    number = static_cast<std::uint32_t>(sum);
    return true;
}

}  // namespace words

// The characters of an I4 line and of an amount line as this program
// writes them.
constexpr std::size_t i4_length = 5;
constexpr std::size_t amount_length = 11;

// The I4 line of `length` characters that `word` starts with: the
// characters it takes with its line end, its number in `value`; 0 (`value`
// unchanged) unless it is blanks and then one to seven digits.
[[gnu::always_inline]] inline std::size_t digit_line(std::uint64_t word, int length, long& value) {
    std::uint64_t number = 0;
    if (length == 0 || length == 8 || !words::blanks_then_digits(word, length, number)) return 0;
    value = static_cast<long>(number);
    return static_cast<std::size_t>(length) + 1;
}

// An I4 line at the start of `bytes`, of one to seven characters, blanks
// and then digits: the characters it takes with its line end, its number in
// `value`. 0 (`value` unchanged) for any other line, or fewer than eight
// characters left.
std::size_t short_digit_line(std::string_view bytes, long& value) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    if (bytes.size() < 8) return 0;
    const std::uint64_t word = words::word_at(bytes.data());
    // The line end of an I4 line comes after its five characters; a line
    // of blanks and digits up to it holds no other. The commonest holds one
    // digit after four blanks (a type, a count of quarters or a flag), known
    // from its first four characters and its fifth.
    if (bytes[i4_length] == '\n') {
        constexpr std::uint32_t four_blanks = 0x20202020;
        if (static_cast<std::uint32_t>(word) == four_blanks && number_text::is_digit(bytes[4])) {
            value = bytes[4] - '0';
            return i4_length + 1;
        }
        return digit_line(word, static_cast<int>(i4_length), value);
    }
    return digit_line(word, words::before_line_end(word), value);
}

// The amount line of `length` characters at `at`, whose first word is
// `dollars_word`: the characters it takes with its line end, its value in
// `value`; 0 (`value` unchanged) unless it is up to eight characters of
// blanks and then dollars, the point and two digits of cents.
[[gnu::always_inline]] inline std::size_t amount_line(const char* at, std::uint64_t dollars_word, int length,
                                                      double& value) {
    if (length < 4 || length > 11) return 0;
    const char* const point = at + length - 3;
    if (point[0] != '.' || !number_text::is_digit(point[1]) || !number_text::is_digit(point[2])) return 0;
    std::uint64_t dollars = 0;
    if (!words::blanks_then_digits(dollars_word, length - 3, dollars)) return 0;
    const std::uint64_t cents = dollars * 100 + static_cast<std::uint64_t>(point[1] - '0') * 10 +
                                static_cast<std::uint64_t>(point[2] - '0');
    value = static_cast<double>(cents) / number_text::exact_powers_of_ten[2];
    return static_cast<std::size_t>(length) + 1;
}

// An amount of two places at the start of `bytes`, as amount_line reads
// it: its cents over a hundred, as a plain decimal is read. 0 (`value`
// unchanged) for any other line, or fewer than sixteen characters left.
std::size_t short_amount_line(std::string_view bytes, double& value) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    if (bytes.size() < 16) return 0;
    const std::uint64_t dollars_word = words::word_at(bytes.data());
    // The line end of an earnings line comes after its eleven characters;
    // a line of blanks, digits and a point up to it holds no other.
    if (bytes[amount_length] == '\n')
        return amount_line(bytes.data(), dollars_word, static_cast<int>(amount_length), value);
    int length = words::before_line_end(dollars_word);
    if (length == 8) length += words::before_line_end(words::word_at(bytes.data() + 8));
    return amount_line(bytes.data(), dollars_word, length, value);
}

}  // namespace

void split_values(std::string_view line, std::string_view separators, std::vector<std::string>& values) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_separator(line[i], separators)) ++i;
        const std::size_t begin = i;
        while (i < line.size() && !is_separator(line[i], separators)) ++i;
        if (i > begin) values.emplace_back(line.substr(begin, i - begin));
    }
}

free_form_reader::free_form_reader(std::istream& in, std::string_view separators)
    : source_([&in](std::string& line) {
          if (!std::getline(in, line)) return false;
          if (!line.empty() && line.back() == '\r') line.pop_back();
          return true;
      }) {
    set_separators(separators);
}

free_form_reader::free_form_reader(std::string_view bytes, std::string_view separators) : bytes_(bytes) {
    set_separators(separators);
}

free_form_reader::free_form_reader(line_source source, std::string_view separators, bool stop_at_bad_value)
    : source_(std::move(source)), stop_at_bad_value_(stop_at_bad_value) {
    set_separators(separators);
}

void free_form_reader::set_separators(std::string_view separators) {
    for (const char s : separators) separator_[static_cast<unsigned char>(s)] = true;
    // A number is read as its characters are met only where none of them
    // can separate values.
    for (const char c : std::string_view("0123456789+-."))
        if (is_separator(c)) numbers_in_place_ = false;
    lone_numbers_at_once_ = !source_ && numbers_in_place_ && is_separator(' ');
}

bool free_form_reader::next_source_line(std::string_view& text) {
    if (!source_(line_)) return false;
    text = line_;
    return true;
}

// Inline in each read: a case file is mostly lines of one value each.
inline bool free_form_reader::next_line(std::string_view& text) {
    if (source_) return next_source_line(text);
    // As getline reads a stream: the last line needs no line end, and an
    // empty rest of the file is the end.
    if (bytes_.empty()) return false;
    const std::size_t end = line_end(bytes_);
    text = bytes_.substr(0, end);
    bytes_.remove_prefix(end == bytes_.size() ? end : end + 1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return true;
}

namespace {

// Most lines of a case file hold one number alone, right-aligned after
// blanks. Such a line at the start of `rest` (blanks, a number as `scan`
// reads it, the line end, a carriage return before it dropped) is read
// without finding its end first, and `rest` goes on after it: blanks
// separate values and the line end follows the number, so the general
// reading would take the same number from it, with the same scan, and go on
// at the next line. Any other line is left to the general reading, which
// alone says what is wrong with it.
template <typename Number, typename Scan>
inline bool take_lone_number(std::string_view& rest, Number& value, Scan scan) {
    std::size_t i = 0;
    while (i < rest.size() && rest[i] == ' ') ++i;
    Number number{};
    const std::size_t length = scan(rest.substr(i), number);
    if (length == 0) return false;
    std::size_t end = i + length;
    if (end < rest.size() && rest[end] == '\r') ++end;
    if (end < rest.size()) {
        if (rest[end] != '\n') return false;
        ++end;
    }
    rest.remove_prefix(end);
    value = number;
    return true;
}

inline bool take_lone_integer(std::string_view& rest, long& value) {
    if (const std::size_t length = short_digit_line(rest, value); length != 0) {
        rest.remove_prefix(length);
        return true;
    }
    return take_lone_number(rest, value, scan_integer);
}

// The same for a real, with whether its line was an amount as this program
// writes one in `as_written`.
inline bool take_lone_real(std::string_view& rest, double& value, bool& as_written) {
    if (const std::size_t length = short_amount_line(rest, value); length != 0) {
        rest.remove_prefix(length);
        as_written = true;
        return true;
    }
    as_written = false;
    return take_lone_number(rest, value, scan_plain_decimal);
}

inline bool take_lone_real(std::string_view& rest, double& value) {
    bool as_written = false;
    return take_lone_real(rest, value, as_written);
}

}  // namespace

// The lines holding one number alone that start the bytes, read into
// `values` from the first: how many. The rest of the bytes is followed in a
// copy of its own, so that no value written can be taken to change it.
template <typename Take>
inline std::size_t free_form_reader::lone_number_lines(std::size_t count, Take take) {
    if (!lone_numbers_at_once_) return 0;
    std::string_view rest = bytes_;
    std::size_t read = 0;
    while (read < count && take(rest, read)) ++read;
    bytes_ = rest;
    return read;
}

read_outcome free_form_reader::read_line(std::string& line) {
    std::string_view text;
    if (!next_line(text)) return read_outcome::end_of_file;
    line.assign(text);
    return read_outcome::ok;
}

read_outcome free_form_reader::read_line(std::string_view& line) {
    return next_line(line) ? read_outcome::ok : read_outcome::end_of_file;
}

// kinds.size() values, each handed to `keep` with its number as it is met
// (its index, and the number as a whole number for kind 'i', as a real for
// kind 'r'). The values past the last one wanted on its line are skipped. A
// value that is not a number of its kind fails the read on its line when bad
// values stop the read, otherwise once all values are taken.
template <typename Keep>
read_outcome free_form_reader::read_values(std::string_view kinds, Keep keep) {
    const std::size_t count = kinds.size();
    std::size_t got = 0;
    bool bad = false;
    while (got < count) {
        std::string_view line;
        if (!next_line(line)) return read_outcome::end_of_file;
        std::size_t i = 0;
        while (i < line.size() && got < count) {
            while (i < line.size() && is_separator(line[i])) ++i;
            if (i == line.size()) break;
            const std::string_view rest = line.substr(i);
            const bool integer = kinds[got] == 'i';
            long whole = 0;
            double real = 0.0;
            // A whole number or a plain decimal is read as its characters are
            // met, and is the value when a separator or the line end follows
            // it. Any other value is first taken whole, up to the next
            // separator.
            std::size_t length = 0;
            if (numbers_in_place_) length = integer ? scan_integer(rest, whole) : scan_plain_decimal(rest, real);
            bool is_number = length > 0 && (length == rest.size() || is_separator(rest[length]));
            if (!is_number) {
                length = 0;
                while (length < rest.size() && !is_separator(rest[length])) ++length;
                const std::string_view value = rest.substr(0, length);
                is_number = integer ? parse_integer(value, whole) : parse_real(value, real);
            }
            i += length;
            if (is_number) {
                keep(got, whole, real);
            } else {
                if (stop_at_bad_value_) return read_outcome::error;
                bad = true;
            }
            ++got;
        }
    }
    return bad ? read_outcome::error : read_outcome::ok;
}

read_outcome free_form_reader::read_integers(int count, std::vector<long>& values) {
    values.clear();
    return read_values(std::string(static_cast<std::size_t>(count), 'i'),
                       [&values](std::size_t, long whole, double) { values.push_back(whole); });
}

// The reads of values that do not stand alone on their lines, apart from
// the reads of those that do, which take no more than a few registers.
[[gnu::noinline]] read_outcome free_form_reader::read_integers_generally(std::span<long> values) {
    // The kinds of a few values are a part of this text; more are spelled out.
    constexpr std::string_view few_integers = "iiiiiiiiiiiiiiii";
    const auto keep = [values](std::size_t i, long whole, double) { values[i] = whole; };
    if (values.size() <= few_integers.size()) return read_values(few_integers.substr(0, values.size()), keep);
    return read_values(std::string(values.size(), 'i'), keep);
}

[[gnu::noinline]] read_outcome free_form_reader::read_integer_generally(long& value) {
    long read = 0;
    const read_outcome got = read_values("i", [&read](std::size_t, long whole, double) { read = whole; });
    if (got == read_outcome::ok) value = read;
    return got;
}

[[gnu::noinline]] read_outcome free_form_reader::read_real_generally(double& value) {
    double read = 0.0;
    const read_outcome got = read_values("r", [&read](std::size_t, long, double real) { read = real; });
    if (got == read_outcome::ok) value = read;
    return got;
}

read_outcome free_form_reader::read_integers(std::span<long> values) {
    // The values that stand alone on their lines, as the parts of a date in
    // a case file do, are read at once; a line so read holds nothing more,
    // so the general reading takes the rest from the next line as it would
    // have gone on itself.
    const std::size_t alone =
        lone_number_lines(values.size(), [values](std::string_view& rest, std::size_t k) { return take_lone_integer(rest, values[k]); });
    if (alone == values.size()) return read_outcome::ok;
    return read_integers_generally(values.subspan(alone));
}

read_outcome free_form_reader::read_reals(int count, std::vector<double>& values) {
    return read_mixed(std::string(static_cast<std::size_t>(count), 'r'), values);
}

read_outcome free_form_reader::read_integer(long& value) {
    if (lone_numbers_at_once_ && take_lone_integer(bytes_, value)) return read_outcome::ok;
    return read_integer_generally(value);
}

read_outcome free_form_reader::read_real(double& value) {
    if (lone_numbers_at_once_ && take_lone_real(bytes_, value)) return read_outcome::ok;
    return read_real_generally(value);
}

// The lines holding one number alone are read at once, any other by the
// general reading, which alone says what is wrong with it.
template <typename Take, typename Generally>
std::size_t free_form_reader::read_run(std::size_t count, read_outcome& stopped, Take take, Generally generally) {
    stopped = read_outcome::ok;
    for (std::size_t k = 0; k < count; ++k) {
        k += lone_number_lines(count - k, [&take, k](std::string_view& rest, std::size_t i) { return take(rest, k + i); });
        if (k == count) break;
        stopped = generally(k);
        if (stopped != read_outcome::ok) return k;
    }
    return count;
}

std::size_t free_form_reader::read_integer_run(std::span<long> values, read_outcome& stopped) {
    return read_run(
        values.size(), stopped,
        [values](std::string_view& rest, std::size_t k) { return take_lone_integer(rest, values[k]); },
        [this, values](std::size_t k) { return read_integer_generally(values[k]); });
}

std::size_t free_form_reader::read_real_run(std::span<double> values, read_outcome& stopped) {
    return read_run(
        values.size(), stopped,
        [values](std::string_view& rest, std::size_t k) { return take_lone_real(rest, values[k]); },
        [this, values](std::size_t k) { return read_real_generally(values[k]); });
}

std::size_t free_form_reader::read_real_run(std::span<double> values, std::span<bool> as_written,
                                            read_outcome& stopped) {
    return read_run(
        values.size(), stopped,
        [values, as_written](std::string_view& rest, std::size_t k) {
            return take_lone_real(rest, values[k], as_written[k]);
        },
        [this, values, as_written](std::size_t k) {
            const read_outcome got = read_real_generally(values[k]);
            if (got == read_outcome::ok) as_written[k] = false;
            return got;
        });
}

read_outcome free_form_reader::read_mixed(std::string_view kinds, std::vector<double>& values) {
    values.clear();
    return read_values(kinds, [&values, kinds](std::size_t i, long whole, double real) {
        values.push_back(kinds[i] == 'i' ? static_cast<double>(whole) : real);
    });
}

read_outcome free_form_reader::read_text(int width, std::string& text) {
    std::string_view line;
    if (!next_line(line)) return read_outcome::end_of_file;
    text = fmt_text(line, width);
    return read_outcome::ok;
}

}  // namespace calcorin
