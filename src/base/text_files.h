#pragma once
// Plain-text reference files: their paths, free-form reading of their
// numbers; the writing of a file is in file_replacement.h.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_replacement.h"

namespace calcorin {

// A full path: the prefix up to its first blank followed by the name up to
// its first blank.
std::string full_path(std::string_view prefix, std::string_view name);

// The name of a reference file of a computation year: stem, the year less
// 1900 in two positions (or as many as it needs from 2000 on: "awbi100.dat"
// for 2000), then ".dat". Every year from 1910 to 2075 gets its own name.
std::string year_file_name(std::string_view stem, int comp_year);

enum class read_outcome { ok, error, end_of_file };

// Free-form (list-directed) reading of a text file: each read starts on a new
// line and takes values separated by blanks or commas from as many lines as
// it needs; what follows the last value wanted on its line is skipped.
class free_form_reader {
public:
    explicit free_form_reader(std::istream& in) : in_(in) {}

    read_outcome read_integers(int count, std::vector<long>& values);
    read_outcome read_reals(int count, std::vector<double>& values);
    read_outcome read_integer(long& value);
    read_outcome read_real(double& value);
    // One value of each kind in the order of `kinds` ('i' integer, 'r' real),
    // all returned as reals; integers must still be whole numbers.
    read_outcome read_mixed(std::string_view kinds, std::vector<double>& values);
    // The next whole line, cut or padded with blanks to `width` characters.
    read_outcome read_text(int width, std::string& text);

private:
    read_outcome read_tokens(int count, std::vector<std::string>& tokens);
    bool next_line(std::string& line);

    std::istream& in_;
};

}  // namespace calcorin
