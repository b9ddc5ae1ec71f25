#pragma once
// The writer of the assumption titles file ("titles" + NN + ".dat"): four
// lines, the titles of sets 1 to 4, read back by load_titles.
#include <array>
#include <string>

#include "base/fixed_text.h"
#include "console/console.h"
#include "records/piaparms.h"

namespace calcorin {

inline constexpr int msg_cannot_open_titles = 76;

// The four lines of the file, each title without its trailing blanks.
std::string titles_text(const std::array<title_text, 4>& titles);

// Writes the titles file of computation year `comp_year` into `ref_dir`.
// 76 when the file cannot be written (the previous file is kept).
int save_titles(console& con, const std::array<title_text, 4>& titles, int comp_year,
                const fixed_text<80>& ref_dir);

}  // namespace calcorin
