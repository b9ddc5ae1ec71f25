#include "base/free_form.h"

#include "base/fixed_format.h"
#include "base/numbers.h"

namespace calcorin {

namespace {

// Whether `token` is a number of `kind` ('i' integer, 'r' real).
bool is_number_of_kind(char kind, std::string_view token) {
    return kind == 'i' ? parse_integer(token).has_value() : parse_real(token).has_value();
}

bool is_separator(char c, std::string_view separators) {
    for (const char s : separators)
        if (c == s) return true;
    return false;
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
      }),
      separators_(separators) {}

free_form_reader::free_form_reader(std::string_view bytes, std::string_view separators)
    : bytes_(bytes), separators_(separators) {}

free_form_reader::free_form_reader(line_source source, std::string_view separators, bool stop_at_bad_value)
    : source_(std::move(source)), separators_(separators), stop_at_bad_value_(stop_at_bad_value) {}

bool free_form_reader::next_line(std::string& line) {
    if (source_) return source_(line);
    // As getline reads a stream: the last line needs no line end, and an
    // empty rest of the file is the end.
    if (bytes_.empty()) return false;
    const std::size_t end = bytes_.find('\n');
    std::string_view text = bytes_.substr(0, end);
    bytes_.remove_prefix(end == std::string_view::npos ? bytes_.size() : end + 1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line.assign(text);
    return true;
}

read_outcome free_form_reader::read_line(std::string& line) {
    return next_line(line) ? read_outcome::ok : read_outcome::end_of_file;
}

// kinds.size() values; kinds[i] says what value i must be when bad values
// stop the read as they are met.
read_outcome free_form_reader::read_tokens(std::string_view kinds, std::vector<std::string>& tokens) {
    const std::size_t count = kinds.size();
    tokens.clear();
    while (tokens.size() < count) {
        if (!next_line(line_)) return read_outcome::end_of_file;
        const std::size_t before = tokens.size();
        split_values(line_, separators_, tokens);
        if (tokens.size() > count) tokens.resize(count);
        if (stop_at_bad_value_)
            for (std::size_t i = before; i < tokens.size(); ++i)
                if (!is_number_of_kind(kinds[i], tokens[i])) return read_outcome::error;
    }
    return read_outcome::ok;
}

read_outcome free_form_reader::read_integers(int count, std::vector<long>& values) {
    const read_outcome got = read_tokens(std::string(static_cast<std::size_t>(count), 'i'), tokens_);
    if (got != read_outcome::ok) return got;
    values.clear();
    for (const std::string& t : tokens_) {
        const auto v = parse_integer(t);
        if (!v) return read_outcome::error;
        values.push_back(*v);
    }
    return read_outcome::ok;
}

read_outcome free_form_reader::read_reals(int count, std::vector<double>& values) {
    return read_mixed(std::string(static_cast<std::size_t>(count), 'r'), values);
}

read_outcome free_form_reader::read_integer(long& value) {
    const read_outcome got = read_integers(1, integers_);
    if (got == read_outcome::ok) value = integers_.front();
    return got;
}

read_outcome free_form_reader::read_real(double& value) {
    const read_outcome got = read_reals(1, reals_);
    if (got == read_outcome::ok) value = reals_.front();
    return got;
}

read_outcome free_form_reader::read_mixed(std::string_view kinds, std::vector<double>& values) {
    std::vector<std::string>& tokens = tokens_;
    const read_outcome got = read_tokens(kinds, tokens);
    if (got != read_outcome::ok) return got;
    values.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == 'i') {
            const auto v = parse_integer(tokens[i]);
            if (!v) return read_outcome::error;
            values.push_back(static_cast<double>(*v));
        } else {
            const auto v = parse_real(tokens[i]);
            if (!v) return read_outcome::error;
            values.push_back(*v);
        }
    }
    return read_outcome::ok;
}

read_outcome free_form_reader::read_text(int width, std::string& text) {
    if (!next_line(line_)) return read_outcome::end_of_file;
    text = fmt_text(line_, width);
    return read_outcome::ok;
}

}  // namespace calcorin
