#pragma once
// The rows of a batch run: one JSON object a line, or CSV with a header
// line, with the same columns in the same order either way. A row knows
// nothing of the calculation; it only writes the figures it is given.
#include <memory>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "frontend/batch_case.h"

namespace calcorin {

enum class row_format { json_lines, csv };

// The constant texts of the rows: every cell's name, in JSON its quoted key,
// and the run of empty statement cells of each calculation, for both formats.
struct row_texts;
std::shared_ptr<const row_texts> make_row_texts();

// Which columns the rows of a run carry. The texts are written once, when
// the layout is made, and only read afterwards, by any thread.
struct row_layout {
    row_format format = row_format::json_lines;
    bool law_change = false;     // present law, the change and their difference
    bool claiming_table = false; // the entitlement month, age and factor of each row
    std::shared_ptr<const row_texts> texts = make_row_texts();
};

// What one row shows.
struct batch_row {
    std::string_view file;
    const case_figures* first = nullptr;   // under the data folder's law, or present law with --law
    const case_figures* second = nullptr;  // under the --law file
    bool claiming_month = false;           // the row is a month of the claiming table
};

// Dollars and cents as every screen and report of the program rounds them
// (halves away from zero, no sign on a zero).
std::string amount_digits(double amount);

// A benefit's factor as its row writes it: the shortest decimal that reads
// back as the same single-precision value.
std::string factor_digits(float factor);

// The header line of a CSV run (with its line end); "" for JSON lines.
std::string header_line(const row_layout& layout);

// Appends the row, with its line end, to `out`.
void append_row(const row_layout& layout, const batch_row& row, std::string& out);

}  // namespace calcorin
