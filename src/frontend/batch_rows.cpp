#include "frontend/batch_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/fixed_format.h"
#include "console/messages.h"
#include "output/method_titles.h"

namespace calcorin {

namespace {

// One cell: a text, a number already written out, or nothing.
enum class cell_kind { text, number, none };

// Writes the cells of one row, or only their names for the CSV header.
class cell_writer {
public:
    cell_writer(row_format format, bool names_only, std::string& out)
        : format_(format), names_only_(names_only), out_(out) {}

    void text(std::string_view name, std::string_view value) { cell(name, cell_kind::text, value); }
    void number(std::string_view name, std::string_view digits) { cell(name, cell_kind::number, digits); }
    void none(std::string_view name) { cell(name, cell_kind::none, {}); }

    void finish() {
        if (format_ == row_format::json_lines && !names_only_) out_ += first_ ? "{}" : "}";
        out_ += '\n';
    }

private:
    void cell(std::string_view name, cell_kind kind, std::string_view value) {
        const bool json = format_ == row_format::json_lines;
        if (json && names_only_) return;
        if (json) {
            out_ += first_ ? "{" : ",";
            append_json_text(name);
            out_ += ':';
            if (kind == cell_kind::text)
                append_json_text(value);
            else if (kind == cell_kind::number)
                out_ += value;
            else
                out_ += "null";
        } else {
            if (!first_) out_ += ',';
            if (names_only_)
                append_csv_text(name);
            else if (kind == cell_kind::text)
                append_csv_text(value);
            else if (kind == cell_kind::number)
                out_ += value;
        }
        first_ = false;
    }

    void append_json_text(std::string_view value) {
        out_ += '"';
        const auto plain = [](char c) { return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; };
        if (std::all_of(value.begin(), value.end(), plain)) {
            out_ += value;
            out_ += '"';
            return;
        }
        for (const char c : value) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (u < 0x20) {
                constexpr std::string_view hex = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[u >> 4];
                out_ += hex[u & 0xf];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    // Quoted only where a spreadsheet would otherwise split or trim it.
    void append_csv_text(std::string_view value) {
        const bool quote = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                           (!value.empty() && (value.front() == ' ' || value.back() == ' '));
        if (!quote) {
            out_ += value;
            return;
        }
        out_ += '"';
        for (const char c : value) {
            if (c == '"') out_ += '"';
            out_ += c;
        }
        out_ += '"';
    }

    row_format format_;
    bool names_only_;
    std::string& out_;
    bool first_ = true;
};

std::string whole(long long value) { return std::to_string(value); }

std::string dollars(double amount) { return amount_digits(amount); }

// The factor as the shortest decimal that reads back as the same single-
// precision value.
std::string factor_digits(float factor) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, factor).ptr;
    return std::string(digits, end);
}

// Cents of an amount as its row writes it, so that a difference is exactly
// the difference of the two amounts shown.
long long shown_cents(double amount) {
    const std::string shown = dollars(amount);
    long long cents = 0;
    bool negative = false;
    for (const char c : shown) {
        if (c == '-') negative = true;
        if (c >= '0' && c <= '9') cents = cents * 10 + (c - '0');
    }
    return negative ? -cents : cents;
}

std::string cents_digits(long long cents) {
    const long long magnitude = cents < 0 ? -cents : cents;
    std::string digits = std::to_string(magnitude / 100) + '.';
    const long long rest = magnitude % 100;
    digits += static_cast<char>('0' + rest / 10);
    digits += static_cast<char>('0' + rest % 10);
    return cents < 0 ? "-" + digits : digits;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string status_code(char code) { return std::string(1, code); }

const std::string_view statement_kinds[] = {"pia", "mfb", "ben"};

void statement_cells(cell_writer& w, std::string_view prefix, const case_figures* f) {
    for (const std::string_view kind : statement_kinds)
        for (int k = 1; k <= statement_estimate_count; ++k) {
            const std::string name = std::string(prefix) + "stmt_" + std::string(kind) + "_" + std::to_string(k);
            if (f == nullptr || f->failed() || f->benefit_type != 4) {
                w.none(name);
                continue;
            }
            const auto& values = kind == "pia" ? f->stmt_pia : kind == "mfb" ? f->stmt_mfb : f->stmt_ben;
            w.number(name, dollars(values[static_cast<std::size_t>(k)]));
        }
}

// The figures of one calculation; every column empty for a row without them.
void figure_cells(cell_writer& w, std::string_view prefix, const case_figures* f) {
    const auto name = [&](std::string_view column) { return std::string(prefix) + std::string(column); };
    if (f != nullptr && f->message != 0) {
        w.number(name("message_number"), whole(f->message));
        w.text(name("message_text"), trimmed(message_text(f->message)));
    } else if (f != nullptr && !f->failure.empty()) {
        w.none(name("message_number"));
        w.text(name("message_text"), f->failure);
    } else {
        w.none(name("message_number"));
        w.none(name("message_text"));
    }
    const bool computed = f != nullptr && !f->failed();
    const auto amount = [&](std::string_view column, double value) {
        if (computed)
            w.number(name(column), dollars(value));
        else
            w.none(name(column));
    };
    amount("pia", computed ? f->pia : 0.0);
    amount("mfb", computed ? f->mfb : 0.0);
    amount("ben_before_round", computed ? f->ben_before_round : 0.0);
    amount("ben_after_round", computed ? f->ben_after_round : 0.0);
    if (computed) {
        w.number(name("ben_factor"), factor_digits(f->ben_factor));
        w.number(name("ihigh"), whole(f->ihigh));
        w.text(name("method_title"), method_title(f->ihigh));
        w.number(name("ame"), whole(f->ame));
        w.text(name("ins_status"), status_code(f->ins_status));
        w.text(name("ins_status_2"), status_code(f->ins_status_2));
        w.text(name("ins_status_dib"), status_code(f->ins_status_dib));
    } else {
        for (const char* column :
             {"ben_factor", "ihigh", "method_title", "ame", "ins_status", "ins_status_2", "ins_status_dib"})
            w.none(name(column));
    }
    statement_cells(w, prefix, f);
}

void difference_cells(cell_writer& w, const case_figures* present, const case_figures* change) {
    const bool both = present != nullptr && change != nullptr && !present->failed() && !change->failed();
    const auto difference = [&](std::string_view column, double case_figures::*field) {
        const std::string name = "diff_" + std::string(column);
        if (both)
            w.number(name, cents_digits(shown_cents(change->*field) - shown_cents(present->*field)));
        else
            w.none(name);
    };
    difference("pia", &case_figures::pia);
    difference("mfb", &case_figures::mfb);
    difference("ben_before_round", &case_figures::ben_before_round);
    difference("ben_after_round", &case_figures::ben_after_round);
    const bool statements = both && present->benefit_type == 4 && change->benefit_type == 4;
    for (const std::string_view kind : statement_kinds)
        for (int k = 1; k <= statement_estimate_count; ++k) {
            const std::string name = "diff_stmt_" + std::string(kind) + "_" + std::to_string(k);
            if (!statements) {
                w.none(name);
                continue;
            }
            const auto values = kind == "pia"   ? &case_figures::stmt_pia
                                : kind == "mfb" ? &case_figures::stmt_mfb
                                                : &case_figures::stmt_ben;
            const auto index = static_cast<std::size_t>(k);
            w.number(name, cents_digits(shown_cents((change->*values)[index]) - shown_cents((present->*values)[index])));
        }
}

void row_cells(cell_writer& w, const row_layout& layout, const batch_row& row) {
    const case_figures* f = row.first;
    w.text("file", row.file);
    if (f != nullptr && f->benefit_type != 0)
        w.number("benefit_type", whole(f->benefit_type));
    else
        w.none("benefit_type");
    if (f != nullptr && f->comp_year != 0)
        w.number("comp_year", whole(f->comp_year));
    else
        w.none("comp_year");
    if (layout.claiming_table) {
        if (row.claiming_month && f != nullptr) {
            w.number("entitle_month", whole(f->entitle_date.month));
            w.number("entitle_year", whole(f->entitle_date.year));
            if (f->failed()) {
                w.none("age_years");
                w.none("age_months");
            } else {
                w.number("age_years", whole(f->age_ent.years));
                w.number("age_months", whole(f->age_ent.months));
            }
        } else {
            for (const char* column : {"entitle_month", "entitle_year", "age_years", "age_months"}) w.none(column);
        }
    }
    figure_cells(w, "", f);
    if (layout.law_change) {
        figure_cells(w, "law_", row.second);
        difference_cells(w, row.first, row.second);
    }
    w.finish();
}

}  // namespace

std::string amount_digits(double amount) {
    // An amount that is the double nearest to a whole number of cents (every
    // dime-rounded or whole-dollar amount is) is written from those cents:
    // its exact binary value is within far less than half a cent of them.
    // Any other amount is rounded from its exact binary value.
    if (std::fabs(amount) < 1e9) {
        const double cents = std::nearbyint(amount * 100.0);
        if (cents / 100.0 == amount) {
            const auto whole = static_cast<long long>(cents);
            if (whole == 0) return "0.00";
            return cents_digits(whole);
        }
    }
    return real_digits(amount, 2);
}

std::string header_line(const row_layout& layout) {
    std::string out;
    if (layout.format != row_format::csv) return out;
    cell_writer w(layout.format, true, out);
    row_cells(w, layout, batch_row{});
    return out;
}

void append_row(const row_layout& layout, const batch_row& row, std::string& out) {
    cell_writer w(layout.format, false, out);
    row_cells(w, layout, row);
}

}  // namespace calcorin
