#pragma once
// The one free-form (list-directed) reader of numbers, for the keyboard, the
// case file and the reference files: each read starts on a new line and
// takes values separated by the format's separators from as many lines as it
// needs; what follows the last value wanted on its line is skipped. Only the
// separators, where the lines come from and whether a bad value stops the
// read on the line it was typed differ between the formats.
#include <array>
#include <functional>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calcorin {

// The separators each format allows between values.
inline constexpr std::string_view keyboard_separators = ", \t";
inline constexpr std::string_view case_file_separators = ", \t";
inline constexpr std::string_view reference_file_separators = ", \t\r";

enum class read_outcome { ok, error, end_of_file };

// Appends the values of `line`, split at any of `separators`, to `values`.
void split_values(std::string_view line, std::string_view separators, std::vector<std::string>& values);

class free_form_reader {
public:
    // Puts the next line, without its line end, in its argument; false at
    // the end of the input.
    using line_source = std::function<bool(std::string&)>;

    // Lines of a stream (a carriage return before the line end is dropped),
    // with the separators of the reference files.
    explicit free_form_reader(std::istream& in, std::string_view separators = reference_file_separators);
    // Lines of the bytes of a whole file, read in place (a carriage return
    // before the line end is dropped); the bytes must outlive the reader.
    free_form_reader(std::string_view bytes, std::string_view separators);
    // Lines from `source`. With `stop_at_bad_value` a value that is not a
    // number of the kind asked for fails the read on the line where it
    // stands, without waiting for more lines (the keyboard's forms re-ask at
    // once); otherwise the read first takes all its values.
    free_form_reader(line_source source, std::string_view separators, bool stop_at_bad_value);

    read_outcome read_integers(int count, std::vector<long>& values);
    // values.size() whole numbers into `values`, read as the above reads
    // them; after a failure they are not all read.
    read_outcome read_integers(std::span<long> values);
    read_outcome read_reals(int count, std::vector<double>& values);
    read_outcome read_integer(long& value);
    read_outcome read_real(double& value);
    // values.size() values, each read as read_integer (read_real) reads one,
    // so each from a line of its own: the number of values read before the
    // first read that fails, whose outcome is put in `stopped` (ok when all
    // were read). The values from there on are not written.
    std::size_t read_integer_run(std::span<long> values, read_outcome& stopped);
    std::size_t read_real_run(std::span<double> values, read_outcome& stopped);
    // The same, telling of each value read whether its line was an amount as
    // this program writes one (blanks, then up to eight digits of dollars,
    // the point and two digits of cents): such a value is the double nearest
    // to its cents over a hundred, its cents taken as one whole number and
    // divided once. `as_written` is as long as `values`; it is not written
    // from the first read that fails on.
    std::size_t read_real_run(std::span<double> values, std::span<bool> as_written, read_outcome& stopped);
    // One value of each kind in the order of `kinds` ('i' integer, 'r' real),
    // all returned as reals; integers must still be whole numbers.
    read_outcome read_mixed(std::string_view kinds, std::vector<double>& values);
    // The next whole line, cut or padded with blanks to `width` characters.
    read_outcome read_text(int width, std::string& text);
    // The next whole line as it stands.
    read_outcome read_line(std::string& line);
    // The same in place, valid until the next read.
    read_outcome read_line(std::string_view& line);

private:
    template <typename Keep>
    read_outcome read_values(std::string_view kinds, Keep keep);
    // The lines of the bytes that hold one number alone, read at once:
    // `take(rest, k)` reads the k-th from the start of `rest`.
    template <typename Take>
    std::size_t lone_number_lines(std::size_t count, Take take);
    // A run of `count` values, each from a line of its own: `take` as for
    // lone_number_lines, `generally(k)` the k-th by the general reading.
    template <typename Take, typename Generally>
    std::size_t read_run(std::size_t count, read_outcome& stopped, Take take, Generally generally);
    read_outcome read_integers_generally(std::span<long> values);
    read_outcome read_integer_generally(long& value);
    read_outcome read_real_generally(double& value);
    // The next line, valid until the next one is read.
    bool next_line(std::string_view& text);
    bool next_source_line(std::string_view& text);
    bool is_separator(char c) const { return separator_[static_cast<unsigned char>(c)]; }
    void set_separators(std::string_view separators);

    line_source source_;  // none when the lines come from `bytes_`
    std::string_view bytes_;
    std::array<bool, 256> separator_{};  // by character: whether it separates values
    bool numbers_in_place_ = true;       // no character of a number separates values
    bool lone_numbers_at_once_ = false;  // lines of the bytes holding one number alone are read at once
    bool stop_at_bad_value_ = false;
    std::string line_;  // the last line of `source_`
};

}  // namespace calcorin
