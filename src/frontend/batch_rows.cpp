#include "frontend/batch_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/fixed_format.h"
#include "console/messages.h"
#include "output/method_titles.h"

namespace calcorin {

namespace {

// The name of a cell: the prefix of its calculation ("", "law_" or
// "diff_"), the column, and the number of a statement estimate (0 for any
// other column), written as prefix, column, "_" and the number.
struct cell_name {
    std::string_view prefix;
    std::string_view column;
    int estimate = 0;
};

// Cents of an amount rounded from its exact binary value, halves away from
// zero, as every screen and report rounds it: the amount is m x 2^(e - 52)
// with a whole m below 2^53, so 100 m fits in 64 bits and the whole cents and
// the part of a cent left over are worked exactly in whole numbers. False for
// an amount of 2^55 dollars or more, whose cents would not fit, and for one
// that is not finite.
bool rounded_cents_of(double amount, long long& cents) {
    constexpr int exponent_bias = 1023;
    constexpr int mantissa_bits = 52;
    const auto bits = std::bit_cast<std::uint64_t>(amount);
    const int biased_exponent = static_cast<int>((bits >> mantissa_bits) & 0x7ff);
    if (biased_exponent >= exponent_bias + 55) return false;
    const bool negative = (bits >> 63) != 0;
    if (biased_exponent == 0) {
        // Zero, or far below half a cent.
        cents = 0;
        return true;
    }
    const std::uint64_t m = (bits & ((std::uint64_t{1} << mantissa_bits) - 1)) | (std::uint64_t{1} << mantissa_bits);
    // |amount| = m / 2^shift
    const int shift = exponent_bias + mantissa_bits - biased_exponent;
    std::uint64_t whole = 0;
    if (shift <= 0) {
        whole = (m << -shift) * 100;
    } else if (shift < 64) {
        const std::uint64_t hundredfold = m * 100;
        whole = hundredfold >> shift;
        const std::uint64_t rest = hundredfold & ((std::uint64_t{1} << shift) - 1);
        if (rest >= std::uint64_t{1} << (shift - 1)) ++whole;
    }
    // With a shift of 64 or more the amount is below 2^-11 dollars: no cent.
    cents = negative ? -static_cast<long long>(whole) : static_cast<long long>(whole);
    return true;
}

// The digits of a whole number written at `at`; returns the end.
char* put_whole(char* at, long long value) { return std::to_chars(at, at + 24, value).ptr; }

void append_whole(long long value, std::string& out) {
    char digits[24];
    out.append(digits, static_cast<std::size_t>(put_whole(digits, value) - digits));
}

// Dollars and cents of a whole number of cents written at `at` (at most 25
// characters): "-12.05", "0.07"; no sign on a zero. Returns the end.
char* put_cents(char* at, long long cents) {
    const long long magnitude = cents < 0 ? -cents : cents;
    if (cents < 0) *at++ = '-';
    at = put_whole(at, magnitude / 100);
    const long long rest = magnitude % 100;
    *at++ = '.';
    *at++ = static_cast<char>('0' + rest / 10);
    *at++ = static_cast<char>('0' + rest % 10);
    return at;
}

// A finite amount as every screen writes it; an amount too large for its
// cents to be worked in whole numbers is rounded by the formatter itself.
void append_amount(double amount, std::string& out) {
    long long cents = 0;
    if (!rounded_cents_of(amount, cents)) {
        out += real_digits(amount, 2);
        return;
    }
    char digits[32];
    out.append(digits, static_cast<std::size_t>(put_cents(digits, cents) - digits));
}

// Cents of an amount as its row writes it, so that a difference is exactly
// the difference of the two amounts shown; none for an amount that is not
// finite or whose cents do not fit.
std::optional<long long> shown_cents(double amount) {
    long long cents = 0;
    if (rounded_cents_of(amount, cents)) return cents;
    return std::nullopt;
}

// The change's amount less present law's, in the cents each row shows.
std::optional<long long> shown_difference(double change, double present) {
    const std::optional<long long> a = shown_cents(change);
    const std::optional<long long> b = shown_cents(present);
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

// The factor as the shortest decimal that reads back as the same single-
// precision value (at most 16 characters), written at `at`.
char* put_factor(char* at, float factor) { return std::to_chars(at, at + 32, factor).ptr; }

// Writes the cells of one row, or only their names for the CSV header. Each
// value is written straight into the row.
class cell_writer {
public:
    cell_writer(row_format format, bool names_only, std::string& out)
        : format_(format), names_only_(names_only), out_(out) {}

    void text(const cell_name& name, std::string_view value) {
        if (!start(name)) return;
        end_cell();
        if (json())
            append_json_text(value);
        else
            append_csv_text(value);
    }
    void whole(const cell_name& name, long long value) {
        if (!start(name)) return;
        at_ = put_whole(at_, value);
        end_cell();
    }
    // An amount that is not finite has no figure to show: null in JSON,
    // an empty cell in CSV.
    void amount(const cell_name& name, double value) {
        if (!std::isfinite(value)) return none(name);
        if (!start(name)) return;
        long long cents = 0;
        if (rounded_cents_of(value, cents)) {
            at_ = put_cents(at_, cents);
            end_cell();
        } else {
            end_cell();
            append_amount(value, out_);
        }
    }
    void cents(const cell_name& name, std::optional<long long> value) {
        if (!value) return none(name);
        if (!start(name)) return;
        at_ = put_cents(at_, *value);
        end_cell();
    }
    void factor(const cell_name& name, float value) {
        if (!start(name)) return;
        at_ = put_factor(at_, value);
        end_cell();
    }
    void none(const cell_name& name) {
        if (!start(name)) return;
        if (json()) at_ = std::copy_n("null", 4, at_);
        end_cell();
    }

    void finish() {
        if (json() && !names_only_) out_ += first_ ? "{}" : "}";
        out_ += '\n';
    }

private:
    bool json() const { return format_ == row_format::json_lines; }

    // Starts a cell: the separator and, in JSON, its name, in the cell's
    // buffer. True when its value is to follow (into the buffer or, for a
    // text, after it); a CSV header writes the name alone.
    bool start(const cell_name& name) {
        if (json() && names_only_) return false;
        at_ = cell_;
        if (json()) {
            put_json_key(name);
        } else if (!first_) {
            *at_++ = ',';
        }
        first_ = false;
        if (!names_only_) return true;
        end_cell();
        std::string whole_name(name.prefix);
        whole_name += name.column;
        if (name.estimate != 0) {
            whole_name += '_';
            append_whole(name.estimate, whole_name);
        }
        append_csv_text(whole_name);
        return false;
    }

    // The cell written so far goes into the row in one piece.
    void end_cell() {
        out_.append(cell_, static_cast<std::size_t>(at_ - cell_));
        at_ = cell_;
    }

    // The separator and the quoted name, ',"law_stmt_pia_1":'. The names
    // are the program's own, letters, digits and "_": nothing in them needs
    // escaping.
    void put_json_key(const cell_name& name) {
        if (name.prefix.size() + name.column.size() + key_room > sizeof cell_) {
            // No name of the program is this long; were one, it goes in by parts.
            out_ += first_ ? "{\"" : ",\"";
            out_ += name.prefix;
            out_ += name.column;
            if (name.estimate != 0) {
                out_ += '_';
                append_whole(name.estimate, out_);
            }
            out_ += "\":";
            return;
        }
        *at_++ = first_ ? '{' : ',';
        *at_++ = '"';
        at_ = std::copy(name.prefix.begin(), name.prefix.end(), at_);
        at_ = std::copy(name.column.begin(), name.column.end(), at_);
        if (name.estimate != 0) {
            *at_++ = '_';
            at_ = put_whole(at_, name.estimate);
        }
        *at_++ = '"';
        *at_++ = ':';
    }

    void append_json_text(std::string_view value) {
        out_ += '"';
        append_json_chars(value);
        out_ += '"';
    }

    void append_json_chars(std::string_view value) {
        const auto plain = [](char c) { return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; };
        if (std::all_of(value.begin(), value.end(), plain)) {
            out_ += value;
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

    // Room in a cell's buffer beyond the two parts of its name: the
    // separator, the quotes, the colon, "_" and the estimate's number, and
    // the longest value (a whole number, cents or the factor).
    static constexpr std::size_t key_room = 2 + 2 + 1 + 24 + 32;

    row_format format_;
    bool names_only_;
    std::string& out_;
    bool first_ = true;
    char cell_[128];
    char* at_ = cell_;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view status_code(const char& code) { return {&code, 1}; }

struct statement_series {
    std::string_view column;
    std::array<double, statement_estimate_count + 1> case_figures::*values;
};

constexpr statement_series statement_columns[] = {
    {"stmt_pia", &case_figures::stmt_pia},
    {"stmt_mfb", &case_figures::stmt_mfb},
    {"stmt_ben", &case_figures::stmt_ben},
};

void statement_cells(cell_writer& w, std::string_view prefix, const case_figures* f) {
    const bool shown = f != nullptr && !f->failed() && f->benefit_type == 4;
    for (const statement_series& series : statement_columns)
        for (int k = 1; k <= statement_estimate_count; ++k) {
            const cell_name name{prefix, series.column, k};
            if (shown)
                w.amount(name, (f->*series.values)[static_cast<std::size_t>(k)]);
            else
                w.none(name);
        }
}

// The figures of one calculation; every column empty for a row without them.
void figure_cells(cell_writer& w, std::string_view prefix, const case_figures* f) {
    const auto name = [&](std::string_view column) { return cell_name{prefix, column}; };
    if (f != nullptr && f->message != 0) {
        w.whole(name("message_number"), f->message);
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
            w.amount(name(column), value);
        else
            w.none(name(column));
    };
    amount("pia", computed ? f->pia : 0.0);
    amount("mfb", computed ? f->mfb : 0.0);
    amount("ben_before_round", computed ? f->ben_before_round : 0.0);
    amount("ben_after_round", computed ? f->ben_after_round : 0.0);
    if (computed) {
        w.factor(name("ben_factor"), f->ben_factor);
        w.whole(name("ihigh"), f->ihigh);
        w.text(name("method_title"), method_title(f->ihigh));
        w.whole(name("ame"), f->ame);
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
        const cell_name name{"diff_", column};
        if (both)
            w.cents(name, shown_difference(change->*field, present->*field));
        else
            w.none(name);
    };
    difference("pia", &case_figures::pia);
    difference("mfb", &case_figures::mfb);
    difference("ben_before_round", &case_figures::ben_before_round);
    difference("ben_after_round", &case_figures::ben_after_round);
    const bool statements = both && present->benefit_type == 4 && change->benefit_type == 4;
    for (const statement_series& series : statement_columns)
        for (int k = 1; k <= statement_estimate_count; ++k) {
            const cell_name name{"diff_", series.column, k};
            if (!statements) {
                w.none(name);
                continue;
            }
            const auto index = static_cast<std::size_t>(k);
            w.cents(name, shown_difference((change->*series.values)[index], (present->*series.values)[index]));
        }
}

void row_cells(cell_writer& w, const row_layout& layout, const batch_row& row) {
    const case_figures* f = row.first;
    const auto name = [](std::string_view column) { return cell_name{"", column}; };
    w.text(name("file"), row.file);
    if (f != nullptr && f->benefit_type != 0)
        w.whole(name("benefit_type"), f->benefit_type);
    else
        w.none(name("benefit_type"));
    if (f != nullptr && f->comp_year != 0)
        w.whole(name("comp_year"), f->comp_year);
    else
        w.none(name("comp_year"));
    if (layout.claiming_table) {
        if (row.claiming_month && f != nullptr) {
            w.whole(name("entitle_month"), f->entitle_date.month);
            w.whole(name("entitle_year"), f->entitle_date.year);
            if (f->failed()) {
                w.none(name("age_years"));
                w.none(name("age_months"));
            } else {
                w.whole(name("age_years"), f->age_ent.years);
                w.whole(name("age_months"), f->age_ent.months);
            }
        } else {
            for (const char* column : {"entitle_month", "entitle_year", "age_years", "age_months"})
                w.none(name(column));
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
    std::string digits;
    append_amount(amount, digits);
    return digits;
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
