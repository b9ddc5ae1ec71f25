/*
 * Joins path parts cut at their first blank and forms the yearly names of reference files.
 */
#include "base/text_files.h"

#include "base/fixed_format.h"

namespace calcorin {

namespace {

std::string_view up_to_first_blank(std::string_view text) {
    const std::size_t blank = text.find(' ');
    // Text without a blank is taken whole.
    return blank == std::string_view::npos ? text : text.substr(0, blank);
}

}  // namespace

std::string full_path(std::string_view prefix, std::string_view name) {
    return std::string(up_to_first_blank(prefix)) + std::string(up_to_first_blank(name));
}

std::string year_file_name(std::string_view stem, int comp_year) {
    const int nn = comp_year - 1900;
    // 1999 gives 99 in two positions; 2000 gives 100, which needs three.
    const int width = nn > 99 ? 3 : 2;
    return std::string(stem) + fmt_int(nn, width) + ".dat";
}

}  // namespace calcorin
