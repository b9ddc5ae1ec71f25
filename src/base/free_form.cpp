#include "base/free_form.h"

#include "base/fixed_format.h"
#include "base/numbers.h"

namespace calcorin {

namespace {

// Whether `token` is a number of `kind` ('i' integer, 'r' real).
bool is_number_of_kind(char kind, std::string_view token) {
    return kind == 'i' ? parse_integer(token).has_value() : parse_real(token).has_value();
}

}  // namespace

void split_values(std::string_view line, std::string_view separators, std::vector<std::string>& values) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && separators.find(line[i]) != std::string_view::npos) ++i;
        const std::size_t begin = i;
        while (i < line.size() && separators.find(line[i]) == std::string_view::npos) ++i;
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

free_form_reader::free_form_reader(line_source source, std::string_view separators, bool stop_at_bad_value)
    : source_(std::move(source)), separators_(separators), stop_at_bad_value_(stop_at_bad_value) {}

read_outcome free_form_reader::read_line(std::string& line) {
    return source_(line) ? read_outcome::ok : read_outcome::end_of_file;
}

// kinds.size() values; kinds[i] says what value i must be when bad values
// stop the read as they are met.
read_outcome free_form_reader::read_tokens(std::string_view kinds, std::vector<std::string>& tokens) {
    const std::size_t count = kinds.size();
    tokens.clear();
    std::string line;
    while (tokens.size() < count) {
        if (!source_(line)) return read_outcome::end_of_file;
        const std::size_t before = tokens.size();
        split_values(line, separators_, tokens);
        if (tokens.size() > count) tokens.resize(count);
        if (stop_at_bad_value_)
            for (std::size_t i = before; i < tokens.size(); ++i)
                if (!is_number_of_kind(kinds[i], tokens[i])) return read_outcome::error;
    }
    return read_outcome::ok;
}

read_outcome free_form_reader::read_integers(int count, std::vector<long>& values) {
    std::vector<std::string> tokens;
    const read_outcome got = read_tokens(std::string(static_cast<std::size_t>(count), 'i'), tokens);
    if (got != read_outcome::ok) return got;
    values.clear();
    for (const std::string& t : tokens) {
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
    std::vector<long> values;
    const read_outcome got = read_integers(1, values);
    if (got == read_outcome::ok) value = values.front();
    return got;
}

read_outcome free_form_reader::read_real(double& value) {
    std::vector<double> values;
    const read_outcome got = read_reals(1, values);
    if (got == read_outcome::ok) value = values.front();
    return got;
}

read_outcome free_form_reader::read_mixed(std::string_view kinds, std::vector<double>& values) {
    std::vector<std::string> tokens;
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
    std::string line;
    if (!source_(line)) return read_outcome::end_of_file;
    text = fmt_text(line, width);
    return read_outcome::ok;
}

}  // namespace calcorin
