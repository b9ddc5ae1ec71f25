/*
 * Reads and writes the program's small text files: configuration, computation year, field-office
 * address, historical amounts and assumption titles. load_comp_year has to come before
 * load_reference_amounts and load_titles, because p.comp_year selects their files and fixes how
 * many amounts are read. Values are taken by position through a free_form_reader, so each writer
 * must keep the order its loader expects. Failures come back as a message number or
 * file_not_opened, success as 0; a failed load leaves the record unchanged, except for the
 * historical amounts.
 */
#include "reference/reference_files.h"

#include <fstream>

#include "base/fixed_format.h"
#include "base/text_files.h"

namespace calcorin {

namespace {

constexpr int short_name_width = 15;
constexpr int long_name_width = 80;
constexpr int could_not_open_width = 50;
constexpr int title_width = 65;
constexpr int fo_width = 40;

// The "Could not open" failure of the small reference files; the caller
// ends the run.
int could_not_open(console& con, const std::string& path) {
    con.line("   Could not open " + fmt_text(path, could_not_open_width));
    return file_not_opened;
}

int unable_to_open(console& con, const std::string& path) {
    con.line("   Unable to open " + fmt_text(path, long_name_width));
    return file_not_opened;
}

// Outcomes other than end_of_file are worded as read errors. That includes values that were read
// but refused, for which the callers pass read_outcome::error.
void report_read_failure(console& con, read_outcome outcome, const std::string& name, int width) {
    const char* what = outcome == read_outcome::end_of_file ? "   End of file reading from "
                                                            : "   Error reading from ";
    con.line(what + fmt_text(name, width));
}

// A value in its field, or in as many positions as it needs when it is too
// wide for the field (an overflowing field could not be read back).
std::string field_or_wider(double value, int width, int decimals) {
    const std::string field = fmt_real(value, width, decimals);
    // An asterisk marks a value that did not fit. The wider form can still be read back, since
    // each value stands on its own line and is read free-form.
    if (field.find('*') == std::string::npos) return field;
    return real_digits(value, decimals);
}

// The field widths of the historical amounts file bound its values (99.9
// percent, 999999.99 dollars, 9999999 dollars): a value beyond them is a
// garbled file, not history, and would overflow every figure built on it.
struct amount_bounds {
    double lowest;
    double highest;
    // NaN fails both comparisons and so counts as out of bounds.
    bool hold(double value) const { return value >= lowest && value <= highest; }
};
constexpr amount_bounds benefit_increase_bounds{-9.9, 99.9};
constexpr amount_bounds average_wage_bounds{0.0, 999999.99};
constexpr amount_bounds wage_base_bounds{0.0, 9999999.0};

// Stores values as they arrive: after a failure the years before the bad one already hold the new
// figures. Bounds are tested in double precision, before the cast to the type of the series.
template <typename T, int First>
read_outcome read_block(free_form_reader& reader, year_series<T, First>& series, int first, int last,
                        const amount_bounds& bounds) {
    for (int y = first; y <= last; ++y) {
        double value = 0.0;
        const read_outcome got = reader.read_real(value);
        if (got != read_outcome::ok) return got;
        if (!bounds.hold(value)) return read_outcome::error;
        series[y] = static_cast<T>(value);
    }
    return read_outcome::ok;
}

template <typename T, int First>
void write_block(std::string& out, const year_series<T, First>& series, int first, int last, int width,
                 int decimals) {
    for (int y = first; y <= last; ++y) {
        out += field_or_wider(static_cast<double>(series[y]), width, decimals);
        out += '\n';
    }
}

// Nothing in the file marks where a block ends; c alone decides it. For c = 1997 there are 46
// increases, 59 average wages, 61 bases, 7 hospital-insurance bases and 61 old-law bases, 234
// values in all. A wrong c would shift every block after the first. Reading stops at the first
// failure and returns its outcome.
read_outcome read_all_blocks(free_form_reader& reader, piaparms& p, int c) {
    read_outcome got = read_block(reader, p.bi_pct, 1951, c - 1, benefit_increase_bounds);
    if (got == read_outcome::ok) got = read_block(reader, p.awi, 1937, c - 2, average_wage_bounds);
    if (got == read_outcome::ok) got = read_block(reader, p.wage_base, 1937, c, wage_base_bounds);
    if (got == read_outcome::ok) got = read_block(reader, p.wage_base_hi, 1991, c, wage_base_bounds);
    if (got == read_outcome::ok) got = read_block(reader, p.wage_base_old_law, 1937, c, wage_base_bounds);
    return got;
}

// Every later computation divides by the historical average wages.
bool average_wages_positive(const piaparms& p, int last_year) {
    // Needed besides the bounds test, because average_wage_bounds lets 0 through.
    for (int y = 1937; y <= last_year; ++y)
        if (!(p.awi[y] > 0.0)) return false;
    return true;
}

bool holds_comp_year(int year) { return year >= earliest_comp_year && year <= latest_comp_year; }

// Starts from the built-in titles and not from those in p, which have lost their "xxxx" after the
// first load; find would then return npos and replace would throw. For 1997 the average-wage title
// gets 1995 and the benefit-increase title 1997.
void put_years_into_titles_5(piaparms& p) {
    const auto builtin_awi = builtin_awi_titles();
    const auto builtin_bi = builtin_bi_titles();
    std::string awi_title = builtin_awi[no_increase_set - 1].str();
    std::string bi_title = builtin_bi[no_increase_set - 1].str();
    awi_title.replace(awi_title.find("xxxx"), 4, fmt_int(p.comp_year - 2, 4));
    bi_title.replace(bi_title.find("xxxx"), 4, fmt_int(p.comp_year, 4));
    p.awi_titles[no_increase_set - 1] = awi_title;
    p.bi_titles[no_increase_set - 1] = bi_title;
}

}  // namespace

std::string historical_amounts_file_name(int comp_year) { return year_file_name("awbi", comp_year); }
std::string titles_file_name(int comp_year) { return year_file_name("titles", comp_year); }

int load_configuration(console& con, piaparms& p, fixed_text<80>& case_dir,
                       fixed_text<80>& config_path_2) {
    const std::string path = full_path("", configuration_file_name);
    std::ifstream in(path);
    if (!in) return could_not_open(con, path);
    free_form_reader reader(in);
    std::vector<long> modes;
    std::string dir, second, cmd, tail;
    // The items are gathered in locals and handed over only when all of them have been read, so a
    // short file does not leave a half-changed configuration.
    read_outcome got = reader.read_integers(2, modes);
    if (got == read_outcome::ok) got = reader.read_text(80, dir);
    if (got == read_outcome::ok) got = reader.read_text(80, second);
    if (got == read_outcome::ok) got = reader.read_text(40, cmd);
    if (got == read_outcome::ok) got = reader.read_text(40, tail);
    if (got != read_outcome::ok) {
        report_read_failure(con, got, configuration_file_name, short_name_width);
        return msg_configuration_in_error;
    }
    p.printer_mode = static_cast<int>(modes[0]);
    p.color_mode = static_cast<int>(modes[1]);
    case_dir = dir;
    config_path_2 = second;
    p.print_cmd = cmd;
    p.print_tail = tail;
    return 0;
}

int save_configuration(console& con, const piaparms& p, const fixed_text<80>& config_path_2) {
    const std::string path = full_path("", configuration_file_name);
    std::string out;
    out += fmt_int(p.printer_mode, 2) + '\n';
    out += fmt_int(p.color_mode, 2) + '\n';
    // The line of the case folder is written blank, so the folder in use is not kept. The line
    // itself must stay: load_configuration reads four texts in order, and without it config_path_2
    // would be taken for the case folder.
    out += std::string(80, ' ') + '\n';
    out += config_path_2.str() + '\n';
    out += p.print_cmd.str() + '\n';
    out += p.print_tail.str() + '\n';
    if (!write_file_replacing(path, out)) {
        con.line("   Could not open " + fmt_text(path, could_not_open_width));
        return msg_cannot_save_configuration;
    }
    return 0;
}

int load_comp_year(console& con, piaparms& p, const fixed_text<80>& ref_dir) {
    const std::string path = full_path(ref_dir.str(), comp_year_file_name);
    std::ifstream in(path);
    if (!in) return could_not_open(con, path);
    con.line("   Reading computation year from " + fmt_text(comp_year_file_name, short_name_width));
    free_form_reader reader(in);
    long year = 0;
    read_outcome got = reader.read_integer(year);
    // A number outside the accepted years is reported like a read error, and p.comp_year keeps its
    // value.
    if (got == read_outcome::ok && !holds_comp_year(static_cast<int>(year))) got = read_outcome::error;
    if (got != read_outcome::ok) {
        report_read_failure(con, got, comp_year_file_name, short_name_width);
        return msg_base_year_in_error;
    }
    p.comp_year = static_cast<int>(year);
    return 0;
}

int load_field_office(console& con, piaparms& p, const fixed_text<80>& ref_dir) {
    const std::string path = full_path(ref_dir.str(), field_office_file_name);
    std::ifstream in(path);
    if (!in) return could_not_open(con, path);
    free_form_reader reader(in);
    // Filled completely before p.fo_address is replaced, so a short file cannot mix old and new
    // lines.
    std::array<fo_line, 6> lines;
    for (fo_line& line : lines) {
        std::string text;
        const read_outcome got = reader.read_text(fo_width, text);
        if (got != read_outcome::ok) {
            report_read_failure(con, got, field_office_file_name, short_name_width);
            return msg_field_office_in_error;
        }
        line = text;
    }
    p.fo_address = lines;
    return 0;
}

int save_field_office(console& con, const piaparms& p, const fixed_text<80>& ref_dir) {
    const std::string path = full_path(ref_dir.str(), field_office_file_name);
    std::string out;
    for (const fo_line& line : p.fo_address) out += line.str() + '\n';
    if (!write_file_replacing(path, out)) {
        con.line("   Could not open " + fmt_text(path, could_not_open_width));
        return msg_cannot_save_field_office;
    }
    return 0;
}

// Yearly growth in percent, from 1938 because 1937 has no year before it: 20000 then 21000 gives
// 5. A zero wage in the year before gives 0 instead of a division by zero.
void derive_awi_pct(piaparms& p, int last_year) {
    for (int y = 1938; y <= last_year; ++y)
        p.awi_pct[y] = p.awi[y - 1] == 0.0 ? 0.0f
                                           : static_cast<float>((p.awi[y] / p.awi[y - 1] - 1.0) * 100.0);
}

int load_reference_amounts(console& con, piaparms& p, const fixed_text<80>& ref_dir) {
    const int c = p.comp_year;
    const std::string name = historical_amounts_file_name(c);
    const std::string path = full_path(ref_dir.str(), name);
    // Checked before any reading, because c sets the last year stored in each series.
    if (c < earliest_comp_year || c > last_handled_year) {
        report_read_failure(con, read_outcome::error, name, long_name_width);
        return msg_historical_amounts_in_error;
    }
    std::ifstream in(path);
    if (!in) return unable_to_open(con, path);
    free_form_reader reader(in);
    // Reads straight into p. After a failure the record may hold part of the new file and must be
    // loaded again before it is used.
    read_outcome got = read_all_blocks(reader, p, c);
    if (got == read_outcome::ok && !average_wages_positive(p, c - 2)) got = read_outcome::error;
    if (got != read_outcome::ok) {
        report_read_failure(con, got, name, long_name_width);
        return msg_historical_amounts_in_error;
    }
    // The percentages are not in the file; they are worked out from the wages just read, through
    // the last historical year.
    derive_awi_pct(p, c - 2);
    // The file gives the hospital-insurance base only from 1991; before that it is the same as
    // wage_base. Years after c are set to 0, which also clears figures left from another
    // computation year.
    for (int y = 1937; y <= 1990; ++y) p.wage_base_hi[y] = p.wage_base[y];
    p.wage_base_hi.fill_years(c + 1, last_handled_year, 0.0);
    return 0;
}

// Blocks and year ranges must match read_all_blocks exactly, or the file is read back shifted. The
// widths fit the highest values the loader accepts: 99.9 in 4 positions, 999999.99 in 9 and
// 9999999 in 7.
std::string historical_amounts_text(const piaparms& p, int c) {
    std::string out;
    write_block(out, p.bi_pct, 1951, c - 1, 4, 1);
    write_block(out, p.awi, 1937, c - 2, 9, 2);
    write_block(out, p.wage_base, 1937, c, 7, 0);
    write_block(out, p.wage_base_hi, 1991, c, 7, 0);
    write_block(out, p.wage_base_old_law, 1937, c, 7, 0);
    return out;
}

// Writes the file of the year after p.comp_year, so p must already hold that year's figures. From
// 1997 it writes the 1998 file, with increases through 1997, wages through 1996 and bases through
// 1998. p.comp_year moves on only after the file is written, so a failed save can be repeated for
// the same year.
int save_reference_amounts(console& con, piaparms& p, const fixed_text<80>& ref_dir) {
    const int c = p.comp_year + 1;
    if (c > last_handled_year) return msg_cannot_save_historical_amounts;
    const std::string path = full_path(ref_dir.str(), historical_amounts_file_name(c));
    derive_awi_pct(p, c - 2);
    if (!write_file_replacing(path, historical_amounts_text(p, c))) {
        con.line("   Unable to open " + fmt_text(path, long_name_width));
        return msg_cannot_save_historical_amounts;
    }
    p.comp_year = c;
    return 0;
}

int load_titles(console& con, piaparms& p, const fixed_text<80>& ref_dir) {
    const std::string name = titles_file_name(p.comp_year);
    const std::string path = full_path(ref_dir.str(), name);
    std::ifstream in(path);
    if (!in) return unable_to_open(con, path);
    con.line("   Reading titles of assumptions from " + fmt_text(name, 40));
    free_form_reader reader(in);
    // All four titles are read before one is stored, so a failure keeps the old set whole.
    std::array<std::string, 4> lines;
    for (std::string& line : lines) {
        if (reader.read_text(title_width, line) != read_outcome::ok) {
            con.show_error(msg_cannot_read_title);
            return msg_cannot_read_title;
        }
    }
    // The file holds one title for each built-in set, and the average-wage and benefit-increase
    // lists share it.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        p.awi_titles[k] = lines[k];
        p.bi_titles[k] = lines[k];
    }
    put_years_into_titles_5(p);
    return 0;
}

}  // namespace calcorin
