/*
 * Builds the complete titles text in memory before replacing the file, so a failed write is the
 * one error to report.
 */
#include "reference/titles_file.h"

#include "base/fixed_format.h"
#include "reference/reference_files.h"
#include "base/text_files.h"

namespace calcorin {

std::string titles_text(const std::array<title_text, 4>& titles) {
    std::string out;
    for (const title_text& title : titles) {
        std::string line = title.str();
        // For an all-blank title the search gives npos, and npos + 1 wraps to 0, leaving an empty
        // line that keeps later titles in place.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + '\n';
    }
    return out;
}

int save_titles(console& con, const std::array<title_text, 4>& titles, int comp_year,
                const fixed_text<80>& ref_dir) {
    const std::string path = full_path(ref_dir.str(), titles_file_name(comp_year));
    if (!write_file_replacing(path, titles_text(titles))) {
        con.line("   Unable to open " + fmt_text(path, 80));
        return msg_cannot_open_titles;
    }
    return 0;
}

}  // namespace calcorin
