#include "base/text_files.h"

#include <filesystem>
#include <fstream>

#include "base/numbers.h"
#include "base/fixed_format.h"

namespace calcorin {

namespace {

std::string_view up_to_first_blank(std::string_view text) {
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? text : text.substr(0, blank);
}

bool is_separator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r'; }

// Splits a line into its values; returns how many were added.
void split_values(const std::string& line, std::vector<std::string>& tokens) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_separator(line[i])) ++i;
        const std::size_t begin = i;
        while (i < line.size() && !is_separator(line[i])) ++i;
        if (i > begin) tokens.push_back(line.substr(begin, i - begin));
    }
}

}  // namespace

std::string full_path(std::string_view prefix, std::string_view name) {
    return std::string(up_to_first_blank(prefix)) + std::string(up_to_first_blank(name));
}

std::string year_file_name(std::string_view stem, int comp_year) {
    const int nn = comp_year - 1900;
    const int width = nn > 99 ? 3 : 2;
    return std::string(stem) + fmt_int(nn, width) + ".dat";
}

bool free_form_reader::next_line(std::string& line) {
    if (!std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

read_outcome free_form_reader::read_tokens(int count, std::vector<std::string>& tokens) {
    tokens.clear();
    std::string line;
    while (static_cast<int>(tokens.size()) < count) {
        if (!next_line(line)) return read_outcome::end_of_file;
        split_values(line, tokens);
    }
    tokens.resize(static_cast<std::size_t>(count));
    return read_outcome::ok;
}

read_outcome free_form_reader::read_integers(int count, std::vector<long>& values) {
    std::vector<std::string> tokens;
    const read_outcome got = read_tokens(count, tokens);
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
    std::vector<std::string> tokens;
    const read_outcome got = read_tokens(count, tokens);
    if (got != read_outcome::ok) return got;
    values.clear();
    for (const std::string& t : tokens) {
        const auto v = parse_real(t);
        if (!v) return read_outcome::error;
        values.push_back(*v);
    }
    return read_outcome::ok;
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
    const read_outcome got = read_tokens(static_cast<int>(kinds.size()), tokens);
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
    if (!next_line(line)) return read_outcome::end_of_file;
    text = fmt_text(line, width);
    return read_outcome::ok;
}

}  // namespace calcorin
