/*
 * Turns the table of published annual figures into a historical amounts file and a titles file for
 * each computation year. read_published_series fills five columns, each an unbroken run of years,
 * and last_comp_year_of works out how far they reach together. For each year up to there,
 * historical_amounts_of_year copies the figures into a fresh reference record, which
 * save_reference_amounts writes out. Because a column has no gaps, comparing its first and last
 * year with a range is enough to know that the range is complete.
 */
#include "reference/published_series.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "reference/reference_files.h"
#include "reference/titles_file.h"

namespace calcorin {

namespace {

constexpr int figures_per_year = 5;

// The figures a historical amounts file can hold in its fields.
struct figure_bounds {
    double lowest;
    double highest;
};
// The rows follow the order of the figures on a line and of the cases in add_year. Zero is refused
// for average wages, as load_reference_amounts would refuse it later.
constexpr figure_bounds bounds_of[figures_per_year] = {
    {-9.9, 99.9},        // benefit increase, percent
    {0.01, 999999.99},   // average wage
    {1.0, 9999999.0},    // base
    {1.0, 9999999.0},    // hospital-insurance base
    {1.0, 9999999.0},    // old-law base
};

// A whole decimal number, nothing else ("nan", "inf" and hexadecimal forms
// are not figures of the table).
bool parse_figure(const std::string& token, double& value) {
    if (token.empty() || token.find_first_not_of("+-.0123456789") != std::string::npos) return false;
    // strtod sets errno on a range error but does not clear it. The end check below rejects text
    // such as 1.2.3, where the conversion stops at the second point.
    errno = 0;
    char* end = nullptr;
    value = std::strtod(token.c_str(), &end);
    return errno == 0 && end == token.c_str() + token.size() && std::isfinite(value);
}

bool parse_year(const std::string& token, int& year) {
    // Accepting exactly four digits keeps std::stoi from throwing.
    if (token.size() != 4 || token.find_first_not_of("0123456789") != std::string::npos) return false;
    year = std::stoi(token);
    return true;
}

// Adds one year's figure to a series; false when it leaves a gap.
template <typename T, int First>
bool add_figure(published_column<T, First>& column, int year, double value) {
    if (!column.value.holds(year)) return false;
    // A column may start late or stop early, but it may not resume: figures for 1951 and 1952, a
    // dash for 1953 and a figure for 1954 fail here, because last + 1 is 1953.
    if (column.first != 0 && year != column.last + 1) return false;
    if (column.first == 0) column.first = year;
    column.last = year;
    column.value[year] = static_cast<T>(value);
    return true;
}

// A failure can leave the earlier figures of the line in the table, so the table is usable only
// when the whole reading succeeds.
bool add_year(published_series& table, int year, const std::vector<std::string>& figures) {
    for (int k = 0; k < figures_per_year; ++k) {
        if (figures[k] == "-") continue;
        double value = 0.0;
        if (!parse_figure(figures[k], value)) return false;
        if (value < bounds_of[k].lowest || value > bounds_of[k].highest) return false;
        bool added = false;
        switch (k) {
            case 0: added = add_figure(table.bi_pct, year, value); break;
            case 1: added = add_figure(table.awi, year, value); break;
            case 2: added = add_figure(table.wage_base, year, value); break;
            case 3: added = add_figure(table.wage_base_hi, year, value); break;
            default: added = add_figure(table.wage_base_old_law, year, value); break;
        }
        if (!added) return false;
    }
    return true;
}

template <typename T, int First, int F2>
void copy_years(const published_column<T, First>& from, year_series<T, F2>& to, int first, int last) {
    for (int y = first; y <= last; ++y) to[y] = from.value[y];
}

}  // namespace

bool read_published_series(std::istream& in, published_series& table, std::string& problem) {
    table = published_series{};
    int line_number = 0;
    int last_year = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_number;
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string t; fields >> t;) tokens.push_back(t);
        if (tokens.empty() || tokens[0][0] == '#') continue;
        int year = 0;
        // The tests run left to right: the count comes first, then parse_year sets the year that
        // the comparisons and add_year use. Requiring a later year than the last one rules out
        // duplicates.
        const bool good = tokens.size() == 1 + figures_per_year && parse_year(tokens[0], year) &&
                          year >= 1937 && year <= last_handled_year && year > last_year &&
                          add_year(table, year, {tokens.begin() + 1, tokens.end()});
        if (!good) {
            problem = "line " + std::to_string(line_number) + ": " + line;
            return false;
        }
        last_year = year;
    }
    if (in.bad()) {
        problem = "the table cannot be read";
        return false;
    }
    return true;
}

// Returns 0 when a column is empty, and write_present_day_files then writes nothing. Increases to
// 2022, wages to 2020 and bases to 2023 give 2023, 2022 and 2023, so the result is 2022.
int last_comp_year_of(const published_series& table) {
    if (table.bi_pct.first == 0 || table.awi.first == 0 || table.wage_base.first == 0 ||
        table.wage_base_hi.first == 0 || table.wage_base_old_law.first == 0)
        return 0;
    return std::min({table.bi_pct.last + 1, table.awi.last + 2, table.wage_base.last,
                     table.wage_base_hi.last, table.wage_base_old_law.last});
}

bool historical_amounts_of_year(const published_series& table, int c, piaparms& p) {
    if (c < earliest_comp_year || c > latest_comp_year) return false;
    // All ranges are tested before anything is copied, so a refusal leaves p as it was. The
    // hospital-insurance base is needed only from 1991 because load_reference_amounts takes the
    // earlier years from wage_base.
    if (!table.bi_pct.holds(1951, c - 1) || !table.awi.holds(1937, c - 2) ||
        !table.wage_base.holds(1937, c) || !table.wage_base_hi.holds(1991, c) ||
        !table.wage_base_old_law.holds(1937, c))
        return false;
    copy_years(table.bi_pct, p.bi_pct, 1951, c - 1);
    copy_years(table.awi, p.awi, 1937, c - 2);
    copy_years(table.wage_base, p.wage_base, 1937, c);
    copy_years(table.wage_base_hi, p.wage_base_hi, 1991, c);
    copy_years(table.wage_base_old_law, p.wage_base_old_law, 1937, c);
    return true;
}

std::array<title_text, 4> present_day_titles() {
    return {title_text("Intermediate growth of 1997 (for computation year 1997 only)"),
            title_text("Faster growth of 1997 (for computation year 1997 only)"),
            title_text("Fastest growth of 1997 (for computation year 1997 only)"),
            title_text("No growth from 1995 (for computation year 1997 only)")};
}

int write_present_day_files(console& con, const published_series& table, const fixed_text<80>& dir) {
    const int last = last_comp_year_of(table);
    // A failure ends the loop at once; the files already written for earlier years stay in the
    // folder.
    for (int c = first_present_day_year; c <= last; ++c) {
        piaparms p;
        if (!historical_amounts_of_year(table, c, p)) return msg_cannot_save_historical_amounts;
        // The update program's writer writes the file of the year after the
        // one in memory and then moves to that year.
        p.comp_year = c - 1;
        if (const int status = save_reference_amounts(con, p, dir); status != 0) return status;
        if (const int status = save_titles(con, present_day_titles(), c, dir); status != 0) return status;
    }
    return 0;
}

}  // namespace calcorin
