#include "frontend/batch_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "base/fixed_format.h"
#include "console/messages.h"
#include "output/method_titles.h"

namespace calcorin {

namespace {

// The calculations whose cells a row may carry, each with the prefix of its
// cells' names: the first (""), the --law file's ("law_") and their
// difference ("diff_").
constexpr std::string_view calculation_prefixes[] = {"", "law_", "diff_"};
constexpr std::size_t calculation_count = std::size(calculation_prefixes);
constexpr std::size_t first_calculation = 0;
constexpr std::size_t law_calculation = 1;
constexpr std::size_t diff_calculation = 2;

// The columns of a row other than the statement estimates, in their order.
enum class column : std::size_t {
    file, benefit_type, comp_year, entitle_month, entitle_year, age_years, age_months,
    message_number, message_text, pia, mfb, ben_before_round, ben_after_round, ben_factor,
    ihigh, method_title, ame, ins_status, ins_status_2, ins_status_dib,
};
constexpr std::string_view column_names[] = {
    "file", "benefit_type", "comp_year", "entitle_month", "entitle_year", "age_years", "age_months",
    "message_number", "message_text", "pia", "mfb", "ben_before_round", "ben_after_round", "ben_factor",
    "ihigh", "method_title", "ame", "ins_status", "ins_status_2", "ins_status_dib",
};
constexpr std::size_t column_count = std::size(column_names);

// The series of statement estimates, each a column for every estimate,
// written as the series, "_" and the number of the estimate.
constexpr std::string_view statement_series_names[] = {"stmt_pia", "stmt_mfb", "stmt_ben"};
constexpr std::size_t statement_series_count = std::size(statement_series_names);
constexpr std::size_t estimate_count = static_cast<std::size_t>(statement_estimate_count);

// Every cell of a calculation has a place among its texts: the columns, then
// the estimates of each series.
constexpr std::size_t cell_places = column_count + statement_series_count * estimate_count;

// A cell: its calculation and its place.
struct cell_name {
    std::size_t calculation = first_calculation;
    std::size_t place = 0;
};

constexpr cell_name cell(std::size_t calculation, column c) { return {calculation, static_cast<std::size_t>(c)}; }

// The cell of estimate k (1 to the number of estimates) of a series.
constexpr cell_name statement_cell(std::size_t calculation, std::size_t series, int k) {
    return {calculation, column_count + series * estimate_count + static_cast<std::size_t>(k - 1)};
}

// A character that JSON writes as it is, inside the quotes of a text.
constexpr bool json_plain(char c) { return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; }

// json_plain of every byte, looked up once a character when a text is
// written.
constexpr std::array<bool, 256> json_plain_bytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t b = 0; b < plain.size(); ++b) plain[b] = json_plain(static_cast<char>(b));
    return plain;
}();

// Whether JSON writes the whole text as it is.
bool json_plain_text(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return json_plain_bytes[static_cast<unsigned char>(c)]; });
}

// The most a character of a text takes in JSON ("\u001f").
constexpr std::size_t json_widest = 6;

// A character of a JSON text written at `at`: the quote and the backslash
// after a backslash, a character below 0x20 as "\u00" and two hex digits.
char* put_json_char(char* at, char c) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
        *at++ = '\\';
        *at++ = c;
    } else if (u < 0x20) {
        constexpr std::string_view hex = "0123456789abcdef";
        at = std::copy_n("\\u00", 4, at);
        *at++ = hex[u >> 4];
        *at++ = hex[u & 0xf];
    } else {
        *at++ = c;
    }
    return at;
}

// A character that makes a spreadsheet split a CSV cell unless the cell is
// quoted.
constexpr bool csv_splits(char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }

// A CSV cell is quoted where a spreadsheet would otherwise split or trim it.
bool csv_needs_quotes(std::string_view value) {
    return std::any_of(value.begin(), value.end(), csv_splits) ||
           (!value.empty() && (value.front() == ' ' || value.back() == ' '));
}

// A character of a quoted CSV cell written at `at`: a quote is doubled.
char* put_quoted_csv_char(char* at, char c) {
    if (c == '"') *at++ = '"';
    *at++ = c;
    return at;
}

// A whole text as the cell of each format holds it, quotes included.
std::string json_text(std::string_view value) {
    std::string cell(2 + json_widest * value.size(), '\0');
    char* at = cell.data();
    *at++ = '"';
    for (const char c : value) at = put_json_char(at, c);
    *at++ = '"';
    cell.resize(static_cast<std::size_t>(at - cell.data()));
    return cell;
}

std::string csv_text(std::string_view value) {
    if (!csv_needs_quotes(value)) return std::string(value);
    std::string cell(2 + 2 * value.size(), '\0');
    char* at = cell.data();
    *at++ = '"';
    for (const char c : value) at = put_quoted_csv_char(at, c);
    *at++ = '"';
    cell.resize(static_cast<std::size_t>(at - cell.data()));
    return cell;
}

constexpr std::size_t digits_of(int n) { return n < 10 ? 1 : 1 + digits_of(n / 10); }

// The longest name of a cell: the longest prefix and the longest name of a
// column or of a series of estimates with "_" and the estimate's number.
constexpr std::size_t longest_cell_name() {
    std::size_t prefix = 0;
    for (const std::string_view p : calculation_prefixes) prefix = std::max(prefix, p.size());
    std::size_t name = 0;
    for (const std::string_view c : column_names) name = std::max(name, c.size());
    for (const std::string_view series : statement_series_names)
        name = std::max(name, series.size() + 1 + digits_of(statement_estimate_count));
    return prefix + name;
}

// The start of a JSON cell, its separator and quoted name with the colon,
// ',"law_stmt_pia_1":', in a block of fixed size, so that it goes into the
// row in one move of the whole block; a row's first cell has '{' in place of
// the comma.
struct json_cell_start {
    static constexpr std::size_t block = 32;
    std::array<char, block> bytes{};
    std::size_t size = 0;
};
static_assert(1 + 1 + longest_cell_name() + 2 <= json_cell_start::block, "every cell's start fits its block");

}  // namespace

struct row_texts {
    // The whole name of every cell, "law_stmt_pia_1".
    std::array<std::array<std::string, cell_places>, calculation_count> names;
    // Its separator and quoted JSON key with the colon, ',"law_stmt_pia_1":'.
    std::array<std::array<json_cell_start, cell_places>, calculation_count> json_starts;
    // The statement cells of a calculation all empty, each with its separator.
    std::array<std::string, calculation_count> json_empty_statements;
    std::string csv_empty_statements;
    // The title of every method number 0 to 8 as the cell of each format
    // holds it, quotes included.
    std::array<std::string, method_count + 1> json_method_titles;
    std::array<std::string, method_count + 1> csv_method_titles;

    const std::string& name(const cell_name& c) const { return names[c.calculation][c.place]; }
    const json_cell_start& json_start(const cell_name& c) const { return json_starts[c.calculation][c.place]; }
};

std::shared_ptr<const row_texts> make_row_texts() {
    auto texts = std::make_shared<row_texts>();
    for (std::size_t calc = 0; calc < calculation_count; ++calc) {
        auto& names = texts->names[calc];
        for (std::size_t c = 0; c < column_count; ++c)
            names[c] = std::string(calculation_prefixes[calc]) + std::string(column_names[c]);
        for (std::size_t series = 0; series < statement_series_count; ++series)
            for (int k = 1; k <= statement_estimate_count; ++k)
                names[statement_cell(calc, series, k).place] = std::string(calculation_prefixes[calc]) +
                                                               std::string(statement_series_names[series]) + '_' +
                                                               std::to_string(k);
        // The names are the program's own, letters, digits and "_": nothing
        // in them needs escaping.
        for (std::size_t place = 0; place < cell_places; ++place) {
            const std::string start = ",\"" + names[place] + "\":";
            json_cell_start& block = texts->json_starts[calc][place];
            std::copy(start.begin(), start.end(), block.bytes.begin());
            block.size = start.size();
        }
        for (std::size_t place = column_count; place < cell_places; ++place)
            texts->json_empty_statements[calc] += ",\"" + names[place] + "\":null";
    }
    texts->csv_empty_statements.assign(statement_series_count * estimate_count, ',');
    for (int m = 0; m <= method_count; ++m) {
        texts->json_method_titles[static_cast<std::size_t>(m)] = json_text(method_title(m));
        texts->csv_method_titles[static_cast<std::size_t>(m)] = csv_text(method_title(m));
    }
    return texts;
}

namespace {

// An amount as a row shows it: its sign, whole dollars and cents.
struct shown_amount {
    std::uint64_t dollars = 0;
    unsigned cents = 0;
    bool negative = false;  // never on a zero

    long long whole_cents() const {
        const auto magnitude = static_cast<long long>(dollars * 100 + cents);
        return negative ? -magnitude : magnitude;
    }
};

// The same of a whole number of cents.
shown_amount shown_amount_of_cents(long long cents) {
    const auto magnitude = static_cast<std::uint64_t>(cents < 0 ? -cents : cents);
    return {magnitude / 100, static_cast<unsigned>(magnitude % 100), cents < 0};
}

// An amount rounded to cents from its exact binary value, halves away from
// zero, as every screen and report rounds it: the amount is m x 2^(e - 52)
// with a whole m below 2^53; its whole dollars are m shifted, and the part
// of a dollar left over, a whole number below 2^53 in units of 2^(e - 52),
// times 100 fits in 64 bits, so that the cents and the part of a cent left
// over are worked exactly in whole numbers. False for an amount of 2^55
// dollars or more, whose cents would not fit in the 64 bits of a difference
// of two amounts, and for one that is not finite. Made in place in the
// writer of each amount, so that the amount shown stays in registers.
[[gnu::always_inline]] inline bool rounded_amount_of(double amount, shown_amount& shown) {
    constexpr int exponent_bias = 1023;
    constexpr int mantissa_bits = 52;
    const auto bits = std::bit_cast<std::uint64_t>(amount);
    const int biased_exponent = static_cast<int>((bits >> mantissa_bits) & 0x7ff);
    if (biased_exponent >= exponent_bias + 55) return false;
    shown = {};
    // A biased exponent of 0 is zero, or far below half a cent.
    if (biased_exponent == 0) return true;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << mantissa_bits) - 1)) | (std::uint64_t{1} << mantissa_bits);
    // |amount| = m / 2^shift
    const int shift = exponent_bias + mantissa_bits - biased_exponent;
    if (shift <= 0) {
        shown.dollars = m << -shift;
    } else if (shift < 64) {
        shown.dollars = m >> shift;
        const std::uint64_t hundredfold = (m & ((std::uint64_t{1} << shift) - 1)) * 100;
        shown.cents = static_cast<unsigned>(hundredfold >> shift);
        const std::uint64_t rest = hundredfold & ((std::uint64_t{1} << shift) - 1);
        if (rest >= std::uint64_t{1} << (shift - 1) && ++shown.cents == 100) {
            ++shown.dollars;
            shown.cents = 0;
        }
    }
    // With a shift of 64 or more the amount is below 2^-11 dollars: no cent.
    shown.negative = (bits >> 63) != 0 && (shown.dollars != 0 || shown.cents != 0);
    return true;
}

// The digits of any whole number written at `at`; returns the end.
[[gnu::noinline]] char* put_any_whole(char* at, long long value) { return std::to_chars(at, at + 24, value).ptr; }

// The two digits of every number below 100, "00" to "99", each pair as the
// two bytes of a 16-bit word in the order they are written.
constexpr std::array<std::uint16_t, 100> digit_pairs = [] {
    static_assert(std::endian::native == std::endian::little, "the first digit is the word's low byte");
    std::array<std::uint16_t, 100> pairs{};
    for (std::size_t n = 0; n < pairs.size(); ++n)
        pairs[n] = static_cast<std::uint16_t>(('0' + n / 10) | ('0' + n % 10) << 8);
    return pairs;
}();

// A whole number from 0 to 9999 (a count of dollars, a year, a method's
// number) written at `at` without leading zeros (a single 0 for none): the
// four digits moved in one piece from a word, starting at the first that is
// shown (room for four is needed). Returns the end.
char* put_four_digits(char* at, unsigned n) {
    const std::uint32_t digits = digit_pairs[n / 100] | std::uint32_t{digit_pairs[n % 100]} << 16;
    const int hidden = (n < 1000) + (n < 100) + (n < 10);
    const std::uint32_t shown = digits >> (8 * hidden);
    std::memcpy(at, &shown, sizeof shown);
    return at + 4 - hidden;
}

// The digits of a whole number written at `at`; returns the end.
char* put_whole(char* at, long long value) {
    if (value >= 0 && value < 10000) return put_four_digits(at, static_cast<unsigned>(value));
    return put_any_whole(at, value);
}

// Dollars and cents written at `at` (at most 25 characters): "-12.05",
// "0.07". Returns the end. (The amount, 16 bytes, is handed over in
// registers.)
char* put_amount(char* at, shown_amount amount) {
    if (amount.negative) *at++ = '-';
    at = put_whole(at, static_cast<long long>(amount.dollars));
    *at++ = '.';
    const std::uint16_t places = digit_pairs[amount.cents];
    std::memcpy(at, &places, sizeof places);
    return at + 2;
}

// A finite amount as every screen writes it; an amount too large for its
// cents to be worked in whole numbers is rounded by the formatter itself.
void append_amount(double amount, std::string& out) {
    shown_amount shown;
    if (!rounded_amount_of(amount, shown)) {
        out += real_digits(amount, 2);
        return;
    }
    char digits[32];
    out.append(digits, static_cast<std::size_t>(put_amount(digits, shown) - digits));
}

// Cents of an amount as its row writes it, so that a difference is exactly
// the difference of the two amounts shown; none for an amount that is not
// finite or whose cents do not fit.
std::optional<long long> shown_cents(double amount) {
    shown_amount shown;
    if (rounded_amount_of(amount, shown)) return shown.whole_cents();
    return std::nullopt;
}

// The change's amount less present law's, in the cents each row shows.
std::optional<long long> shown_difference(double change, double present) {
    const std::optional<long long> a = shown_cents(change);
    const std::optional<long long> b = shown_cents(present);
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

// The factor of a benefit from 1/2 up to 2 as the shortest decimal that
// reads back as the same single-precision value, written at `at`: the form
// std::to_chars gives it (a factor of this size has no exponent), found in
// whole numbers. The factor is m / 2^q with a whole m of 24 bits; the
// decimals that read back as it lie between the midpoints with its two
// neighbours, (4m - 2) / 2^(q+2) and (4m + 2) / 2^(q+2), the lower one at
// (4m - 1) / 2^(q+2) when m is a power of two (its lower neighbour is half
// as far). A decimal of at most nine places never falls on a midpoint, which
// has 25 binary places or more. With the fewest places after the point that
// reach a decimal between the midpoints, the one nearest the factor is
// written, a tie going to the even last digit. Null when the factor is
// outside that range.
char* put_short_factor(char* at, float factor) {
    if (!(factor >= 0.5f && factor < 2.0f)) return nullptr;
    constexpr int mantissa_bits = 23;
    const auto bits = std::bit_cast<std::uint32_t>(factor);
    const std::uint64_t m = (bits & ((1u << mantissa_bits) - 1)) | (1u << mantissa_bits);
    // q + 2: 25 from 1 up to 2, 26 from 1/2 up to 1.
    const int shift = 127 + mantissa_bits + 2 - static_cast<int>(bits >> mantissa_bits);
    const std::uint64_t one = std::uint64_t{1} << shift;
    const std::uint64_t low = 4 * m - (m == (1u << mantissa_bits) ? 1 : 2);
    const std::uint64_t high = 4 * m + 2;
    // Nine places after the point tell every single-precision value apart.
    std::uint64_t scale = 1;
    for (int places = 0; places <= 9; ++places, scale *= 10) {
        // The decimals of `places` places between the midpoints, in units of
        // the last place: from the first above the lower midpoint to the last
        // below the upper one.
        const std::uint64_t first = ((low * scale) >> shift) + 1;
        const std::uint64_t last = (high * scale) >> shift;
        if (first > last) continue;
        // The factor itself in units of the last place is value / one.
        const std::uint64_t value = 4 * m * scale;
        std::uint64_t nearest = value >> shift;
        const std::uint64_t rest = value & (one - 1);
        if (rest > one / 2 || (rest == one / 2 && nearest % 2 == 1)) ++nearest;
        nearest = std::clamp(nearest, first, last);
        // The whole part is 0 or 1, then the places.
        const bool whole = nearest >= scale;
        *at++ = whole ? '1' : '0';
        if (places == 0) return at;
        *at = '.';
        std::uint64_t fraction = whole ? nearest - scale : nearest;
        for (int p = places; p > 0; --p) {
            at[p] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        return at + 1 + places;
    }
    return nullptr;
}

// The factor as the shortest decimal that reads back as the same single-
// precision value (at most 16 characters), written at `at`.
char* put_factor(char* at, float factor) {
    if (char* end = put_short_factor(at, factor)) return end;
    return std::to_chars(at, at + 32, factor).ptr;
}

// Writes the cells of one row in the format F. The row is written into the
// writer's own buffer and goes into `out` in pieces: whenever the room left
// is too small for what comes next, and at its end.
template <row_format F>
class cell_writer {
public:
    cell_writer(const row_layout& layout, std::string& out) : texts_(*layout.texts), out_(out) {}

    void text(const cell_name& name, std::string_view value) {
        at_ = start(name);
        if (json())
            put_json_text(value);
        else
            put_csv_text(value);
    }
    // A code of one character: the text of that character, written in
    // place when it needs neither escaping nor quotes.
    void code(const cell_name& name, char value) {
        if (json() ? !json_plain(value) : csv_needs_quotes({&value, 1})) return text(name, {&value, 1});
        char* at = start(name);
        if (json()) *at++ = '"';
        *at++ = value;
        if (json()) *at++ = '"';
        at_ = at;
    }
    // The title of a method: its cell made with the layout.
    void method_title_of(const cell_name& name, int method) {
        if (method < 0 || method > method_count) return text(name, method_title(method));
        at_ = start(name);
        const auto& titles = json() ? texts_.json_method_titles : texts_.csv_method_titles;
        put_piece(titles[static_cast<std::size_t>(method)]);
    }
    void whole(const cell_name& name, long long value) { at_ = put_whole(start(name), value); }
    // An amount that is not finite has no figure to show: null in JSON,
    // an empty cell in CSV.
    void amount(const cell_name& name, double value) {
        if (!std::isfinite(value)) return none(name);
        char* at = start(name);
        shown_amount shown;
        if (rounded_amount_of(value, shown)) {
            at_ = put_amount(at, shown);
        } else {
            at_ = at;
            put_piece(real_digits(value, 2));
        }
    }
    void cents(const cell_name& name, std::optional<long long> value) {
        if (!value) return none(name);
        at_ = put_amount(start(name), shown_amount_of_cents(*value));
    }
    void factor(const cell_name& name, float value) { at_ = put_factor(start(name), value); }
    void none(const cell_name& name) {
        char* at = start(name);
        if (json()) at = std::copy_n("null", 4, at);
        at_ = at;
    }

    // Every statement cell of a calculation empty, in one piece.
    void empty_statements(std::size_t calculation) {
        if (first_) {
            for (std::size_t series = 0; series < statement_series_count; ++series)
                for (int k = 1; k <= statement_estimate_count; ++k) none(statement_cell(calculation, series, k));
            return;
        }
        put_piece(json() ? texts_.json_empty_statements[calculation] : texts_.csv_empty_statements);
    }

    void finish() {
        make_room(3);
        if (json()) {
            if (first_) *at_++ = '{';
            *at_++ = '}';
        }
        *at_++ = '\n';
        flush();
    }

private:
    static constexpr bool json() { return F == row_format::json_lines; }

    // Starts a cell: the separator and, in JSON, its name, with room left
    // for its value, which is to follow. Returns where the value goes; the
    // cell's writer carries that place on and leaves the end of its value
    // in `at_`, so that the place is not read back from the writer after
    // each character.
    char* start(const cell_name& name) {
        const bool first = first_;
        first_ = false;
        if (json()) {
            make_room(json_cell_start::block + value_room);
            char* at = at_;
            const json_cell_start& key = texts_.json_start(name);
            const std::size_t size = key.size;
            std::memcpy(at, key.bytes.data(), json_cell_start::block);
            if (first) *at = '{';
            return at + size;
        }
        make_room(1 + value_room);
        char* at = at_;
        if (!first) *at++ = ',';
        return at;
    }

    std::size_t room() const { return static_cast<std::size_t>(row_ + sizeof row_ - at_); }

    // At least `size` bytes free in the buffer (at most its whole size).
    void make_room(std::size_t size) {
        if (size > room()) [[unlikely]]
            flush();
    }

    // What the buffer holds goes into the row: at the row's end, and in
    // between only when a row outgrows the buffer.
    [[gnu::noinline]] void flush() {
        out_.append(row_, static_cast<std::size_t>(at_ - row_));
        at_ = row_;
    }

    // A piece of any length.
    void put_piece(std::string_view piece) {
        make_room(piece.size());
        if (piece.size() > room()) {
            out_ += piece;
            return;
        }
        at_ = std::copy(piece.begin(), piece.end(), at_);
    }

    void put_json_text(std::string_view value) {
        make_room(1);
        *at_++ = '"';
        // The text goes in slices that fit the buffer escaped.
        constexpr std::size_t slice = sizeof row_ / json_widest;
        while (!value.empty()) {
            const std::string_view part = value.substr(0, slice);
            value.remove_prefix(part.size());
            if (json_plain_text(part)) {
                put_piece(part);
                continue;
            }
            make_room(json_widest * part.size());
            for (const char c : part) at_ = put_json_char(at_, c);
        }
        make_room(1);
        *at_++ = '"';
    }

    void put_csv_text(std::string_view value) {
        if (!csv_needs_quotes(value)) {
            put_piece(value);
            return;
        }
        make_room(1);
        *at_++ = '"';
        // A quote inside is doubled: the text goes in slices that fit the
        // buffer even so.
        constexpr std::size_t slice = sizeof row_ / 2;
        while (!value.empty()) {
            const std::string_view part = value.substr(0, slice);
            value.remove_prefix(part.size());
            make_room(2 * part.size());
            for (const char c : part) at_ = put_quoted_csv_char(at_, c);
        }
        make_room(1);
        *at_++ = '"';
    }

    // Room after a cell's key for the longest value written in place (a
    // whole number, cents or the factor).
    static constexpr std::size_t value_room = 32;

    const row_texts& texts_;
    std::string& out_;
    bool first_ = true;
    char row_[2048];
    char* at_ = row_;
};

// Writes the name of every cell a row has, the CSV header: each name as the
// text of its cell.
class header_writer {
public:
    header_writer(const row_layout& layout, std::string& out) : texts_(*layout.texts), cells_(layout, out) {}

    void text(const cell_name& name, std::string_view) { put_name(name); }
    void code(const cell_name& name, char) { put_name(name); }
    void method_title_of(const cell_name& name, int) { put_name(name); }
    void whole(const cell_name& name, long long) { put_name(name); }
    void amount(const cell_name& name, double) { put_name(name); }
    void cents(const cell_name& name, std::optional<long long>) { put_name(name); }
    void factor(const cell_name& name, float) { put_name(name); }
    void none(const cell_name& name) { put_name(name); }
    void empty_statements(std::size_t calculation) {
        for (std::size_t series = 0; series < statement_series_count; ++series)
            for (int k = 1; k <= statement_estimate_count; ++k) put_name(statement_cell(calculation, series, k));
    }
    void finish() { cells_.finish(); }

private:
    void put_name(const cell_name& name) { cells_.text(name, texts_.name(name)); }

    const row_texts& texts_;
    cell_writer<row_format::csv> cells_;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The figures of each series of statement estimates, in the order of the
// series' names.
constexpr std::array<double, statement_estimate_count + 1> case_figures::*statement_values[] = {
    &case_figures::stmt_pia,
    &case_figures::stmt_mfb,
    &case_figures::stmt_ben,
};
static_assert(std::size(statement_values) == statement_series_count);

template <typename Writer>
void statement_cells(Writer& w, std::size_t calculation, const case_figures* f) {
    if (f == nullptr || f->failed() || f->benefit_type != 4) return w.empty_statements(calculation);
    for (std::size_t series = 0; series < statement_series_count; ++series)
        for (int k = 1; k <= statement_estimate_count; ++k)
            w.amount(statement_cell(calculation, series, k), (f->*statement_values[series])[static_cast<std::size_t>(k)]);
}

// The figures of one calculation; every column empty for a row without them.
template <typename Writer>
void figure_cells(Writer& w, std::size_t calculation, const case_figures* f) {
    const auto name = [&](column c) { return cell(calculation, c); };
    if (f != nullptr && f->message != 0) {
        w.whole(name(column::message_number), f->message);
        w.text(name(column::message_text), trimmed(message_text(f->message)));
    } else if (f != nullptr && !f->failure.empty()) {
        w.none(name(column::message_number));
        w.text(name(column::message_text), f->failure);
    } else {
        w.none(name(column::message_number));
        w.none(name(column::message_text));
    }
    const bool computed = f != nullptr && !f->failed();
    const auto amount = [&](column c, double value) {
        if (computed)
            w.amount(name(c), value);
        else
            w.none(name(c));
    };
    amount(column::pia, computed ? f->pia : 0.0);
    amount(column::mfb, computed ? f->mfb : 0.0);
    amount(column::ben_before_round, computed ? f->ben_before_round : 0.0);
    amount(column::ben_after_round, computed ? f->ben_after_round : 0.0);
    if (computed) {
        w.factor(name(column::ben_factor), f->ben_factor);
        w.whole(name(column::ihigh), f->ihigh);
        w.method_title_of(name(column::method_title), f->ihigh);
        w.whole(name(column::ame), f->ame);
        w.code(name(column::ins_status), f->ins_status);
        w.code(name(column::ins_status_2), f->ins_status_2);
        w.code(name(column::ins_status_dib), f->ins_status_dib);
    } else {
        for (const column c : {column::ben_factor, column::ihigh, column::method_title, column::ame,
                               column::ins_status, column::ins_status_2, column::ins_status_dib})
            w.none(name(c));
    }
    statement_cells(w, calculation, f);
}

template <typename Writer>
void difference_cells(Writer& w, const case_figures* present, const case_figures* change) {
    const bool both = present != nullptr && change != nullptr && !present->failed() && !change->failed();
    const auto difference = [&](column c, double case_figures::*field) {
        const cell_name name = cell(diff_calculation, c);
        if (both)
            w.cents(name, shown_difference(change->*field, present->*field));
        else
            w.none(name);
    };
    difference(column::pia, &case_figures::pia);
    difference(column::mfb, &case_figures::mfb);
    difference(column::ben_before_round, &case_figures::ben_before_round);
    difference(column::ben_after_round, &case_figures::ben_after_round);
    const bool statements = both && present->benefit_type == 4 && change->benefit_type == 4;
    if (!statements) return w.empty_statements(diff_calculation);
    for (std::size_t series = 0; series < statement_series_count; ++series)
        for (int k = 1; k <= statement_estimate_count; ++k) {
            const auto index = static_cast<std::size_t>(k);
            const auto values = statement_values[series];
            w.cents(statement_cell(diff_calculation, series, k),
                    shown_difference((change->*values)[index], (present->*values)[index]));
        }
}

template <typename Writer>
void row_cells(Writer& w, const row_layout& layout, const batch_row& row) {
    const case_figures* f = row.first;
    const auto name = [](column c) { return cell(first_calculation, c); };
    w.text(name(column::file), row.file);
    if (f != nullptr && f->benefit_type != 0)
        w.whole(name(column::benefit_type), f->benefit_type);
    else
        w.none(name(column::benefit_type));
    if (f != nullptr && f->comp_year != 0)
        w.whole(name(column::comp_year), f->comp_year);
    else
        w.none(name(column::comp_year));
    if (layout.claiming_table) {
        if (row.claiming_month && f != nullptr) {
            w.whole(name(column::entitle_month), f->entitle_date.month);
            w.whole(name(column::entitle_year), f->entitle_date.year);
            if (f->failed()) {
                w.none(name(column::age_years));
                w.none(name(column::age_months));
            } else {
                w.whole(name(column::age_years), f->age_ent.years);
                w.whole(name(column::age_months), f->age_ent.months);
            }
        } else {
            for (const column c : {column::entitle_month, column::entitle_year, column::age_years, column::age_months})
                w.none(name(c));
        }
    }
    figure_cells(w, first_calculation, f);
    if (layout.law_change) {
        figure_cells(w, law_calculation, row.second);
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

std::string factor_digits(float factor) {
    char digits[32];
    return std::string(digits, put_factor(digits, factor));
}

std::string header_line(const row_layout& layout) {
    std::string out;
    if (layout.format != row_format::csv) return out;
    header_writer w(layout, out);
    row_cells(w, layout, batch_row{});
    return out;
}

void append_row(const row_layout& layout, const batch_row& row, std::string& out) {
    if (layout.format == row_format::json_lines) {
        cell_writer<row_format::json_lines> w(layout, out);
        row_cells(w, layout, row);
    } else {
        cell_writer<row_format::csv> w(layout, out);
        row_cells(w, layout, row);
    }
}

}  // namespace calcorin
