#pragma once
// The published annual series of the program (benefit increases, average
// wages, bases), kept in one table, and the reference files of the
// computation years after 1997 written from it through the program's own
// writers.
#include <istream>
#include <string>

#include "base/fixed_text.h"
#include "base/year_series.h"
#include "console/console.h"
#include "records/piaparms.h"

namespace calcorin {

// First computation year whose reference files come from the table; 1997's
// are the files the program has always shipped.
inline constexpr int first_present_day_year = 1998;

// One series of the table: the years that hold a figure are `first`..`last`
// (0 when the series holds none).
template <typename T, int First>
struct published_column {
    year_series<T, First> value;
    int first = 0;
    int last = 0;
    bool holds(int from, int to) const { return first != 0 && from >= first && to <= last; }
};

struct published_series {
    published_column<float, 1951> bi_pct;              // December increase, percent
    published_column<double, 1937> awi;                // average wage
    published_column<double, 1937> wage_base;          // contribution and benefit base
    published_column<double, 1937> wage_base_hi;       // hospital-insurance base
    published_column<double, 1937> wage_base_old_law;  // old-law base
};

// Reads the table: comment lines start with "#"; every other line holds the
// year and the five figures of that year ("-" where a series has none). Each
// series must run without a gap, every year at most once, every figure a
// number the historical amounts file can hold. On failure returns false and
// says in `problem` which line is wrong.
bool read_published_series(std::istream& in, published_series& table, std::string& problem);

// The last computation year whose historical amounts the table holds in
// full: increases to C-1, average wages to C-2, the bases to C.
int last_comp_year_of(const published_series& table);

// Puts the historical part of computation year c into `p`, as the file of c
// holds it; false when the table lacks a figure of c.
bool historical_amounts_of_year(const published_series& table, int c, piaparms& p);

// Titles 1 to 4 of a computation year after 1997: the built-in sets were
// made for 1997 and are refused in any other year, and the titles say so.
std::array<title_text, 4> present_day_titles();

// Writes the historical amounts file and the titles file of every
// computation year from first_present_day_year through the table's last
// into the folder `dir` (a prefix ending in "/"), through the update
// program's writer of the historical amounts and the titles writer. Returns
// 0 or the message number of the writer that failed.
int write_present_day_files(console& con, const published_series& table, const fixed_text<80>& dir);

}  // namespace calcorin
