#pragma once
// Plain-text reference files: their paths. Their numbers are read by the
// free-form reader (free_form.h), and they are written by file_replacement.h.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_replacement.h"
#include "base/free_form.h"

namespace calcorin {

// A full path: the prefix up to its first blank followed by the name up to
// its first blank.
std::string full_path(std::string_view prefix, std::string_view name);

// The name of a reference file of a computation year: stem, the year less
// 1900 in two positions (or as many as it needs from 2000 on: "awbi100.dat"
// for 2000), then ".dat". Every year from 1910 to 2075 gets its own name.
std::string year_file_name(std::string_view stem, int comp_year);

// Returned by a loader whose file could not be opened: it has shown the
// file's path, and the caller ends the run.
inline constexpr int file_not_opened = -2;

}  // namespace calcorin
