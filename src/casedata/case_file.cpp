#include "casedata/case_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <ostream>
#include <string_view>
#include <vector>

#include "base/file_replacement.h"
#include "base/free_form.h"
#include "casedata/case_line_forms.h"
#include "casedata/novis_normalise.h"
#include "casedata/validation.h"
#include "base/fixed_format.h"

namespace calcorin {

namespace {

// ---------------------------------------------------------------------------
// Names and opening

constexpr int case_name_width = 40;
constexpr int last_case_year = last_handled_year;

std::string cut_at_first_blank(const std::string& text) { return text.substr(0, text.find(' ')); }

void ask_case_file_name(console& con, fixed_text<40>& case_file_name) {
    con.line("   Enter name of file for this case (must be a legal pathname");
    case_file_name.assign(con.read_text(case_name_width));
}

bool name_is_empty(const fixed_text<40>& case_file_name) {
    return cut_at_first_blank(case_file_name.str()).empty();
}

void report_file_error(console& con, int status) {
    con.line("   *** File error" + fmt_int(status, 5) + ".  Please check name. ***");
    con.ring_bell();
}

// The platform's reason for a failed file operation, never 0.
int file_status_from_errno() { return errno != 0 ? errno : EIO; }

int create_temp_beside(case_write_unit& unit) {
    if (const int status = begin_file_replacement(unit.path, unit.temp_path); status != 0) return status;
    errno = 0;
    unit.stream.open(unit.temp_path, std::ios::out | std::ios::trunc);
    if (!unit.stream) {
        const int status = file_status_from_errno();
        abandon_file_replacement(unit.temp_path);
        return status;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Line forms of the writer

std::string form_i4(long long value) { return " " + fmt_int(value, 4); }
// A real in its line form (wage bases are whole dollars, the nearest one).
std::string form_real(double value, real_line_form form) { return " " + line_text(value, form); }
std::string form_t65(const fixed_text<65>& text) { return " " + text.str(); }
std::string form_flag(bool value) { return form_i4(value ? 1 : 0); }

// Years a..b of a section as the writer walks them; a year past the last
// the program handles is never written.
struct year_span {
    int first;
    int last;
};
year_span writable_years(int first, int last) {
    return {std::max(first, 1800), std::min(last, last_case_year)};
}

bool month_day_valid(const month_day_year& d) { return check_day_month(d) == 0; }
bool month_valid(int month) { return month >= 1 && month <= 12; }

// ---------------------------------------------------------------------------
// The case as it is saved

// A NOVIS case is saved in its normal form, whatever entry or the last
// statement estimate left in the record, so that every year of the span has
// its earnings line, as the reader expects.
void normalise_statement_case(workerdata& w, int comp_year) {
    novis_normalise(w, comp_year);
    w.wage_base_code = 1;
}

workerdata case_as_saved(const workerdata& worker, int comp_year) {
    workerdata w = worker;
    if (is_statement_case(w)) normalise_statement_case(w, comp_year);
    return w;
}

bool has_qc_by_year(const workerdata& w) { return w.totalization || is_statement_case(w); }
bool catchup_given(char flag) { return flag == 'Y' || flag == 'y'; }

// ---------------------------------------------------------------------------
// The reader's lines

// Lines of a case file: numbers are read free-form, as at the keyboard
// (values separated by commas or blanks, over as many lines as it takes,
// extra values on the last line ignored); texts are taken by position.
class case_lines {
public:
    explicit case_lines(std::istream& in) : reader_(in, case_file_separators) {}
    explicit case_lines(std::string_view bytes) : reader_(bytes, case_file_separators) {}

    // The next line, valid until the next one is read; nothing at the end.
    std::optional<std::string_view> next_line() {
        std::string_view line;
        if (reader_.read_line(line) != read_outcome::ok) return std::nullopt;
        return line;
    }

    free_form_reader& numbers() { return reader_; }

private:
    free_form_reader reader_;
};

// Every integer line is an I4 line: a value wider than four columns was not
// written by this program and, kept, would be saved as asterisks that no
// later Open can read.
bool fits_i4(long long value) { return value >= -999 && value <= 9999; }

// The integer values of a date (month, day and year, or month and year),
// each an I4 value, into `out`.
template <std::size_t Count>
bool read_ints(case_lines& in, int (&out)[Count]) {
    long values[Count] = {};
    if (in.numbers().read_integers(std::span<long>(values)) != read_outcome::ok) return false;
    for (const long n : values)
        if (!fits_i4(n)) return false;
    for (std::size_t i = 0; i < Count; ++i) out[i] = static_cast<int>(values[i]);
    return true;
}

bool read_int(case_lines& in, int& value) {
    long n = 0;
    if (in.numbers().read_integer(n) != read_outcome::ok || !fits_i4(n)) return false;
    value = static_cast<int>(n);
    return true;
}

bool read_flag(case_lines& in, bool& flag) {
    int value = 0;
    if (!read_int(in, value)) return false;
    flag = value != 0;
    return true;
}

bool read_month_year(case_lines& in, month_year& date) {
    int parts[2] = {};
    if (!read_ints(in, parts)) return false;
    date = {parts[0], parts[1]};
    return true;
}

bool read_month_day_year(case_lines& in, month_day_year& date) {
    int parts[3] = {};
    if (!read_ints(in, parts)) return false;
    date = {parts[0], parts[1], parts[2]};
    return true;
}

bool read_reals(case_lines& in, int count, std::vector<double>& out) {
    return in.numbers().read_reals(count, out) == read_outcome::ok;
}

bool read_real(case_lines& in, double& value) {
    return in.numbers().read_real(value) == read_outcome::ok;
}

// A 32-bit real: a number too large for it cannot be stored and is as
// unreadable as a garbled one.
bool read_float(case_lines& in, float& value) {
    double wide = 0.0;
    if (!read_real(in, wide) || std::fabs(wide) > FLT_MAX) return false;
    value = static_cast<float>(wide);
    return true;
}

std::optional<float> next_float(case_lines& in) {
    float value = 0.0f;
    return read_float(in, value) ? std::optional<float>(value) : std::nullopt;
}

template <std::size_t Width>
bool read_text_at(case_lines& in, std::size_t column, fixed_text<Width>& text) {
    const std::optional<std::string_view> line = in.next_line();
    if (!line) return false;
    text.assign(line->size() >= column ? line->substr(column - 1) : std::string_view{});
    return true;
}

// ---------------------------------------------------------------------------
// The reader's steps, in file order

struct case_reader {
    case_lines& in;
    workerdata& w;
    const piaparms& p;
    int stored_comp_year = 0;
    int stored_last_year_before_proj = 0;  // the last year whose earnings the file holds
    int stored_last_year = 0;
};

bool is_statement(const case_reader& r) { return is_statement_case(r.w); }

#define CASE_READ(expr) \
    if (!(expr)) return msg_stored_case_in_error

int read_header(case_reader& r) {
    CASE_READ(read_int(r.in, r.stored_comp_year));
    // The year the case was saved in places the keyboard series; a year the
    // program never handles cannot have written this file.
    if (r.stored_comp_year < 1937 || r.stored_comp_year > last_case_year) return msg_stored_case_in_error;
    return 0;
}

int read_worker_and_type(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_int(r.in, w.sex));
    if (w.sex != 1 && w.sex != 2) return msg_sex;
    CASE_READ(read_int(r.in, w.benefit_type));
    if (w.benefit_type < 1 || w.benefit_type > 4) return msg_benefit_type;
    w.benefit_kind = benefit_kind_of(w.benefit_type);
    CASE_READ(read_flag(r.in, w.recalc));
    CASE_READ(read_flag(r.in, w.totalization));
    CASE_READ(read_flag(r.in, w.medicare));
    return 0;
}

// The latest year of birth is the one that entry accepts.
int latest_birth_year(const case_reader& r) {
    return is_statement(r) ? r.p.comp_year - 1 : last_case_year;
}

int read_birth_date(case_reader& r) {
    CASE_READ(read_month_day_year(r.in, r.w.birth_date));
    if (!month_day_valid(r.w.birth_date)) return msg_birth_month;
    if (r.w.birth_date.year < 1800 || r.w.birth_date.year > latest_birth_year(r)) return msg_birth_year;
    return 0;
}

int read_dates(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_int(r.in, w.process_month));
    if (is_statement(r) && !month_valid(w.process_month)) return msg_novis_process_month;
    CASE_READ(read_month_year(r.in, w.entitle_date));
    CASE_READ(read_month_year(r.in, w.benefit_date));
    CASE_READ(read_int(r.in, w.retire_age));
    if (!is_statement(r)) {
        if (const int status = check_entitlement(w); status != 0) return status;
        w.retire_age = 0;
    }
    if (w.recalc) {
        if (const int status = check_benefit_date(w); status != 0) return status;
    } else {
        copy_entitlement_to_benefit(w);
    }
    // The benefit year ends the keyboard series and indexes them.
    if (w.benefit_date.year > last_case_year) return msg_benefit_year_too_late;
    return 0;
}

bool is_case_year(int year) { return year >= 1937 && year <= last_case_year; }

// The projection percentages entry accepts.
bool projection_pct_in_range(float pct) { return pct >= 0.0f && pct <= 9.9f; }

int read_first_years(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_int(r.in, w.back_proj_code));
    if (w.back_proj_code < 0 || w.back_proj_code > 2) return msg_backward_projection_code;
    CASE_READ(read_float(r.in, w.back_proj_pct));
    if (!hold_as_saved(w.back_proj_pct, projection_pct_line) || !projection_pct_in_range(w.back_proj_pct))
        return msg_backward_projection_pct;
    CASE_READ(read_int(r.in, w.first_year));
    if (!is_case_year(w.first_year)) return msg_first_year_range;
    CASE_READ(read_int(r.in, w.first_year_before_proj));
    if (!is_case_year(w.first_year_before_proj)) return msg_first_year_range;
    return check_first_years(w);
}

int read_last_years(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_int(r.in, w.fwd_proj_code));
    if (w.fwd_proj_code < 0 || w.fwd_proj_code > 2) return msg_forward_projection_code;
    CASE_READ(read_float(r.in, w.fwd_proj_pct));
    if (!hold_as_saved(w.fwd_proj_pct, projection_pct_line) || !projection_pct_in_range(w.fwd_proj_pct))
        return msg_forward_projection_pct;
    CASE_READ(read_int(r.in, w.last_year_before_proj));
    if (w.last_year_before_proj > last_case_year) return msg_first_after_last;
    CASE_READ(read_int(r.in, w.last_year));
    if (w.last_year > last_case_year) return msg_first_after_last;
    const int status = check_last_years(w);
    r.stored_last_year_before_proj = w.last_year_before_proj;
    r.stored_last_year = w.last_year;
    return status;
}

std::size_t read_run(case_lines& in, std::span<long> values, std::span<bool>, read_outcome& stopped) {
    return in.numbers().read_integer_run(values, stopped);
}
std::size_t read_run(case_lines& in, std::span<double> values, std::span<bool> as_written, read_outcome& stopped) {
    return in.numbers().read_real_run(values, as_written, stopped);
}

// The lines of a section of years, one value for each year from `first`
// through `last` that `has_line`, read in runs as long as a year series:
// each value is handed in year order to `keep(year, value, as_written)`,
// which checks and keeps it and returns 0 or its message, as when each line
// is read and checked alone (`as_written`: an amount whose line was one as
// this program writes it; never for a whole number). The first message ends
// the section; a line that cannot be read gives 69 once the years before it
// are kept.
template <typename Value, typename HasLine, typename Keep>
int read_year_lines(case_reader& r, int first, int last, HasLine has_line, Keep keep) {
    constexpr std::size_t run_length = year_series<int, 1937>::size;
    std::array<int, run_length> years;
    std::array<Value, run_length> values;
    std::array<bool, run_length> as_written{};
    for (int y = first; y <= last;) {
        std::size_t count = 0;
        for (; y <= last && count < run_length; ++y)
            if (has_line(y)) years[count++] = y;
        read_outcome stopped = read_outcome::ok;
        const std::size_t read = read_run(r.in, std::span<Value>(values.data(), count),
                                          std::span<bool>(as_written.data(), count), stopped);
        for (std::size_t k = 0; k < read; ++k)
            if (const int status = keep(years[k], values[k], as_written[k]); status != 0) return status;
        if (read < count) return msg_stored_case_in_error;
    }
    return 0;
}

// A section of one integer line a year: each an I4 value, as read_int reads
// it, handed to `keep(year, value)`.
template <typename Keep>
int read_int_years(case_reader& r, int first, int last, Keep keep) {
    return read_year_lines<long>(
        r, first, last, [](int) { return true; },
        [&keep](int year, long value, bool) -> int {
            return fits_i4(value) ? keep(year, static_cast<int>(value)) : msg_stored_case_in_error;
        });
}

int read_earn_types(case_reader& r) {
    workerdata& w = r.w;
    const bool statement = is_statement(r);
    return read_int_years(r, w.first_year_before_proj, w.last_year_before_proj, [&w, statement](int y, int type) -> int {
        if (statement) type = 0;
        if (type < 0 || type > 4) return msg_earnings_type;
        w.earn_type[y] = type;
        return 0;
    });
}

int last_qc_year(const workerdata& w) { return std::min(w.last_year, 1977); }

int sum_qc_years(const workerdata& w, int from) {
    int total = 0;
    for (int y = std::max(from, w.first_year); y <= last_qc_year(w); ++y) total += w.qc_year[y];
    return total;
}

int read_quarters_of_coverage(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_int(r.in, w.qc_1937));
    CASE_READ(read_int(r.in, w.qc_1951));
    normalise_qc_totals(w);
    if (w.qc_1937 < 0) return msg_qc_1937_totals;
    if (w.qc_1951 < 0) return msg_qc_totals;
    if (!has_qc_by_year(w)) return 0;
    const int qc_status = read_int_years(r, w.first_year, last_qc_year(w), [&w](int y, int qc) -> int {
        w.qc_year[y] = qc;
        return qc < 0 || qc > 4 ? msg_annual_qcs : 0;
    });
    if (qc_status != 0) return qc_status;
    w.qc_1937 = sum_qc_years(w, 1937);
    w.qc_1951 = sum_qc_years(w, 1951);
    return 0;
}

int read_death_and_survivor(case_reader& r) {
    workerdata& w = r.w;
    const bool survivor = w.benefit_kind == kind_survivor;
    CASE_READ(read_month_year(r.in, w.death_date));
    if (survivor) {
        if (const int status = check_death(w); status != 0) return status;
    } else {
        w.death_date = {};
    }
    CASE_READ(read_int(r.in, w.survivor_type));
    if (!survivor) {
        w.survivor_type = 0;
    } else if (w.survivor_type < 1 || w.survivor_type > 3) {
        return msg_survivor_type;
    }
    return 0;
}

int read_disability(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_int(r.in, w.disab_code));
    if (w.disab_code < 0 || w.disab_code > 1) return msg_disability_code;
    if (w.benefit_kind == kind_disability && w.disab_code != 1) return msg_disability_code_0;
    if (is_statement(r)) w.disab_code = 0;
    CASE_READ(read_month_day_year(r.in, w.onset_date));
    if (w.disab_code == 1) {
        if (!month_day_valid(w.onset_date)) return msg_onset_month;
        if (const int status = check_onset(w); status != 0) return status;
    }
    return 0;
}

int read_prior_entitlement(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_month_year(r.in, w.prior_entitle_date));
    if (w.benefit_kind != kind_old_age || w.disab_code != 1) {
        w.prior_entitle_date = {};
        return 0;
    }
    if (!month_valid(w.prior_entitle_date.month)) return msg_prior_entitlement_month;
    if (w.prior_entitle_date.year < w.onset_date.year) return msg_prior_entitlement_too_early;
    if (w.prior_entitle_date.year > w.entitle_date.year) return msg_prior_entitlement_too_late;
    return 0;
}

int read_waiting_period(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_month_year(r.in, w.waiting_start));
    if (w.benefit_kind != kind_disability) {
        w.waiting_start = {};
        return 0;
    }
    if (!month_valid(w.waiting_start.month)) return msg_waiting_month;
    if (w.waiting_start.year < w.onset_date.year) return msg_waiting_too_early;
    if (w.waiting_start.year > w.entitle_date.year) return msg_waiting_too_late;
    return 0;
}

int read_widow_dates(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_month_day_year(r.in, w.widow_birth_date));
    if (w.survivor_type == 2 || w.survivor_type == 3) {
        if (!month_day_valid(w.widow_birth_date)) return msg_widow_birth_month;
        // The same years as entry accepts.
        if (w.widow_birth_date.year < 1800) return msg_widow_birth_year_too_early;
        if (w.widow_birth_date.year > last_case_year) return msg_widow_birth_year_too_late;
    }
    CASE_READ(read_month_day_year(r.in, w.widow_onset_date));
    if (w.survivor_type == 2) {
        if (!month_day_valid(w.widow_onset_date)) return msg_widow_onset_month;
        if (w.widow_onset_date.year < 1940) return msg_widow_onset_too_early;
        if (w.widow_onset_date.year > last_case_year) return msg_widow_onset_too_late;
    }
    return 0;
}

// One line per year from `first` through the benefit year. The value is
// kept only for a year that the current computation year projects, so that
// a case saved in an earlier year never overwrites historical amounts. A
// case saved in a later year lacks the first years projected now; it is
// refused rather than computed with nothing in them.
template <typename Series, typename Read>
int read_series_years(case_reader& r, int first, int first_kept, Series& series, Read read_value) {
    if (first > first_kept) return msg_stored_case_in_error;
    for (int y = first; y <= r.w.benefit_date.year; ++y) {
        auto value = read_value();
        if (!value) return msg_stored_case_in_error;
        if (y >= first_kept && series.holds(y)) series[y] = *value;
    }
    return 0;
}

// The increases entry accepts, in percent; the reader holds a file to the
// same limits, so that what it takes is saved again in its line form.
bool increase_in_range(double pct) { return pct >= 0.0 && pct < 100.0; }
bool awi_increase_in_range(double pct) { return pct >= -10.0 && pct <= 100.0; }

// One float of a keyboard series, taken to what its line holds and refused
// (message `message`) outside its limits.
template <typename InRange>
auto checked_float(case_reader& r, real_line_form form, InRange in_range, int message, int& status) {
    return [&r, form, in_range, message, &status] {
        auto value = next_float(r.in);
        if (value && (!hold_as_saved(*value, form) || !in_range(*value))) {
            status = message;
            value.reset();
        }
        return value;
    };
}

int read_keyboard_benefit_increases(case_reader& r) {
    int out_of_range = 0;
    const int status = read_series_years(r, r.stored_comp_year, r.p.comp_year, r.w.keyboard_bi_pct,
                                         checked_float(r, benefit_increase_line, increase_in_range, msg_bi_increase_range, out_of_range));
    if (out_of_range != 0) return out_of_range;
    if (status != 0) return status;
    fixed_text<1> flag;
    CASE_READ(read_text_at(r.in, 1, flag));
    char answer = flag[0];
    upper_first(answer);
    if (answer != 'Y' && answer != 'N') return msg_catchup_answer;
    r.w.catchup_flag = answer;
    if (answer == 'Y') {
        for (int k = 1; k <= 10; ++k) {
            std::vector<double> row;
            CASE_READ(read_reals(r.in, 8, row));
            for (double& pct : row)
                if (!hold_as_saved(pct, catchup_line) || !increase_in_range(pct)) return msg_catchup_increase;
            for (int j = 1; j <= 8; ++j) r.w.keyboard_catchup(k, j) = row[static_cast<std::size_t>(j - 1)];
        }
    } else {
        clear_catchup(r.w);
    }
    CASE_READ(read_text_at(r.in, 2, r.w.bi_title));
    return 0;
}

int read_benefit_increase_choice(case_reader& r) {
    CASE_READ(read_int(r.in, r.w.bi_assumption));
    if (r.w.bi_assumption < 1 || r.w.bi_assumption > 7) return msg_bi_assumption;
    if (r.w.bi_assumption == keyboard_set) return read_keyboard_benefit_increases(r);
    r.w.catchup_flag = 'N';
    return 0;
}

int read_average_wage_choice(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_int(r.in, w.awi_assumption));
    if (w.awi_assumption < 1 || w.awi_assumption > 7) return msg_awi_assumption;
    if (is_statement(r)) {
        if (const int status = check_novis_assumptions(w); status != 0) return status;
    }
    if (w.awi_assumption != keyboard_set) return 0;
    int out_of_range = 0;
    const int status = read_series_years(r, r.stored_comp_year - 1, r.p.comp_year - 1, r.w.keyboard_awi_pct,
                                         checked_float(r, awi_increase_line, awi_increase_in_range, msg_awi_increase_range, out_of_range));
    if (out_of_range != 0) return out_of_range;
    if (status != 0) return status;
    CASE_READ(read_text_at(r.in, 2, w.awi_title));
    return 0;
}

int read_ad_hoc_bases(case_reader& r, year_series<double, 1937>& series) {
    bool in_range = true;
    const int status = read_series_years(r, r.stored_comp_year + 1, r.p.comp_year + 1, series, [&r, &in_range] {
        double v = 0.0;
        if (!read_real(r.in, v)) return std::optional<double>();
        if (!hold_as_saved(v, wage_base_line) || v < 0.0 || v > 9999999.0) in_range = false;
        return in_range ? std::optional<double>(v) : std::nullopt;
    });
    if (!in_range) return msg_maximum_wage_base;
    return status;
}

int read_wage_base_choice(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_int(r.in, w.wage_base_code));
    if (w.wage_base_code != 1 && w.wage_base_code != 2) return msg_wage_base_code;
    // The bases stored decide what the file holds, even where a statement
    // case then uses the automatic provisions.
    const bool ad_hoc = w.wage_base_code == 2;
    if (is_statement(r)) w.wage_base_code = 1;
    if (!ad_hoc) return 0;
    if (const int status = read_ad_hoc_bases(r, w.ad_hoc_wage_base); status != 0) return status;
    return read_ad_hoc_bases(r, w.ad_hoc_wage_base_old_law);
}

int clear_span(case_reader& r) {
    clear_outside_span(r.w);
    return 0;
}

bool earnings_in_range(double amount) { return amount >= -1.0 && amount <= 1000000.0; }

// The whole section is read before an amount out of range is reported.
int read_earnings_years(case_reader& r, int first, int last, year_series<double, 1937>& earnings,
                        bool only_typed_years, int out_of_range_message) {
    bool all_in_range = true;
    const workerdata& w = r.w;
    const int status = read_year_lines<double>(
        r, first, last, [&w, only_typed_years](int y) { return !only_typed_years || w.earn_type[y] == 0; },
        [&earnings, &all_in_range](int y, double amount, bool as_written) {
            earnings[y] = amount;
            // An amount read from a line as this program writes it is the
            // double nearest to its cents over a hundred, and so already what
            // its line holds: only its limits are left to check. (Below a
            // million dollars its line form gives it back to the last bit;
            // from there on only a million itself is in range, and its line
            // gives it back too.) Any other amount is first taken to its line
            // form.
            if (as_written) {
                if (!earnings_in_range(amount)) all_in_range = false;
                return 0;
            }
            if (!hold_as_saved(earnings[y], earnings_line) || !earnings_in_range(earnings[y])) all_in_range = false;
            return 0;
        });
    if (status != 0) return status;
    return all_in_range ? 0 : out_of_range_message;
}

int read_earnings(case_reader& r) {
    workerdata& w = r.w;
    if (const int status = read_earnings_years(r, w.first_year_before_proj, w.last_year_before_proj,
                                               w.earn_oasdi, true, msg_earnings_amount);
        status != 0)
        return status;
    if (!w.medicare) return 0;
    return read_earnings_years(r, w.first_year, w.last_year, w.earn_hi, false, 38);
}

int read_tax_types(case_reader& r) {
    workerdata& w = r.w;
    return read_int_years(r, w.first_year, w.last_year, [&w](int y, int type) -> int {
        w.tax_type[y] = type;
        return type != 0 && type != 1 ? msg_tax_type : 0;
    });
}

// A statement case saved in an earlier computation year reaches only that
// year: it is brought to the current one, each added year earning what the
// last stored year earned, as an employee.
int bring_statement_to_current_year(case_reader& r) {
    if (!is_statement(r)) return 0;
    workerdata& w = r.w;
    novis_normalise(w, r.p.comp_year);
    const int stored_last = r.stored_last_year_before_proj;
    for (int y = stored_last + 1; y <= w.last_year_before_proj; ++y) {
        if (!w.earn_oasdi.holds(y)) continue;
        w.earn_oasdi[y] = w.earn_oasdi[stored_last];
    }
    for (int y = r.stored_last_year + 1; y <= w.last_year; ++y)
        if (w.tax_type.holds(y)) w.tax_type[y] = 0;
    clear_outside_span(w);
    return 0;
}

int read_pension(case_reader& r) {
    CASE_READ(read_float(r.in, r.w.noncovered_pension));
    if (!hold_as_saved(r.w.noncovered_pension, pension_line) || r.w.noncovered_pension < 0.0f ||
        r.w.noncovered_pension > 9999999.0f)
        return msg_noncovered_pension;
    return 0;
}

int read_name_and_address(case_reader& r) {
    workerdata& w = r.w;
    CASE_READ(read_text_at(r.in, 1, w.worker_name));
    for (auto& line : w.worker_address) CASE_READ(read_text_at(r.in, 1, line));
    CASE_READ(read_text_at(r.in, 1, w.worker_ssn));
    return 0;
}

#undef CASE_READ

using read_step = int (*)(case_reader&);

constexpr read_step read_steps[] = {
    read_header,
    read_worker_and_type,
    read_birth_date,
    read_dates,
    read_first_years,
    read_last_years,
    read_earn_types,
    read_quarters_of_coverage,
    read_death_and_survivor,
    read_disability,
    read_prior_entitlement,
    read_waiting_period,
    read_widow_dates,
    read_benefit_increase_choice,
    read_average_wage_choice,
    read_wage_base_choice,
    clear_span,
    read_earnings,
    read_tax_types,
    bring_statement_to_current_year,
    read_pension,
    read_name_and_address,
};

}  // namespace

std::string case_file_path(const fixed_text<80>& case_dir, const fixed_text<40>& case_file_name) {
    return cut_at_first_blank(case_dir.str()) + cut_at_first_blank(case_file_name.str());
}

int open_case_for_read(console& con, const fixed_text<80>& case_dir, fixed_text<40>& case_file_name,
                       std::ifstream& unit) {
    ask_case_file_name(con, case_file_name);
    int status = 0;
    if (name_is_empty(case_file_name)) {
        status = ENOENT;
    } else {
        const std::string path = case_file_path(case_dir, case_file_name);
        errno = 0;
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            status = EISDIR;
        } else {
            unit.open(path, std::ios::in);
            if (!unit) status = file_status_from_errno();
        }
    }
    if (status != 0) report_file_error(con, status);
    return status;
}

namespace {

// Makes `worker` a fresh case record, as a new one holds it: every field
// zero, but the texts and the catch-up answer, which are blank. The record
// is cleared in one pass and its few blank fields set after, rather than
// range by range between them.
void make_fresh_case(workerdata& worker) {
    static_assert(std::is_trivially_copyable_v<workerdata>);
    std::memset(static_cast<void*>(&worker), 0, sizeof worker);
    worker.catchup_flag = ' ';
    worker.bi_title.clear();
    worker.awi_title.clear();
    worker.worker_name.clear();
    for (auto& line : worker.worker_address) line.clear();
    worker.worker_ssn.clear();
}

// Reads the case into `worker`, which is first made a fresh case record in
// place: a field of a section the file does not hold stays as a new case
// has it.
int read_case_lines_into(case_lines& lines, workerdata& worker, const piaparms& parms) {
    make_fresh_case(worker);
    case_reader reader{lines, worker, parms};
    for (read_step step : read_steps)
        if (const int status = step(reader); status != 0) return status;
    return 0;
}

// The same into a record of its own, which replaces `worker` only when the
// whole file was read.
int read_case_lines(case_lines& lines, workerdata& worker, const piaparms& parms) {
    workerdata read_worker;
    if (const int status = read_case_lines_into(lines, read_worker, parms); status != 0) return status;
    worker = read_worker;
    return 0;
}

}  // namespace

int read_case(std::istream& unit, workerdata& worker, const piaparms& parms) {
    case_lines lines(unit);
    return read_case_lines(lines, worker, parms);
}

int read_case(std::string_view bytes, workerdata& worker, const piaparms& parms) {
    case_lines lines(bytes);
    return read_case_lines(lines, worker, parms);
}

int read_case_in_place(std::string_view bytes, workerdata& worker, const piaparms& parms) {
    case_lines lines(bytes);
    return read_case_lines_into(lines, worker, parms);
}

int open_case_for_write(console& con, const fixed_text<80>& case_dir, fixed_text<40>& case_file_name,
                        case_write_unit& unit) {
    ask_case_file_name(con, case_file_name);
    if (name_is_empty(case_file_name)) {
        con.show_error(msg_untitled_case);
        return msg_untitled_case;
    }
    unit.path = case_file_path(case_dir, case_file_name);
    const int status = create_temp_beside(unit);
    if (status != 0) report_file_error(con, status);
    return status;
}

void write_case_lines(std::ostream& out, const workerdata& worker, const piaparms& parms) {
    const int comp_year = parms.comp_year;
    const workerdata w = case_as_saved(worker, comp_year);
    const auto put = [&out](const std::string& line) { out << line << '\n'; };
    const auto put_years = [&put](int first, int last, auto line_of_year) {
        const year_span span = writable_years(first, last);
        for (int y = span.first; y <= span.last; ++y) put(line_of_year(y));
    };
    const auto put_month_year = [&put](const month_year& d) {
        put(form_i4(d.month));
        put(form_i4(d.year));
    };
    const auto put_month_day_year = [&put](const month_day_year& d) {
        put(form_i4(d.month));
        put(form_i4(d.day));
        put(form_i4(d.year));
    };
    const int benefit_year = w.benefit_date.year;

    put(form_i4(comp_year));
    put(form_i4(w.sex));
    put(form_i4(w.benefit_type));
    put(form_flag(w.recalc));
    put(form_flag(w.totalization));
    put(form_flag(w.medicare));
    put_month_day_year(w.birth_date);
    put(form_i4(w.process_month));
    put_month_year(w.entitle_date);
    put_month_year(w.benefit_date);
    put(form_i4(w.retire_age));
    put(form_i4(w.back_proj_code));
    put(form_real(w.back_proj_pct, projection_pct_line));
    put(form_i4(w.first_year));
    put(form_i4(w.first_year_before_proj));
    put(form_i4(w.fwd_proj_code));
    put(form_real(w.fwd_proj_pct, projection_pct_line));
    put(form_i4(w.last_year_before_proj));
    put(form_i4(w.last_year));
    put_years(w.first_year_before_proj, w.last_year_before_proj,
              [&w](int y) { return form_i4(w.earn_type.get_or(y, 0)); });
    put(form_i4(w.qc_1937));
    put(form_i4(w.qc_1951));
    if (has_qc_by_year(w))
        put_years(w.first_year, std::min(w.last_year, 1977),
                  [&w](int y) { return form_i4(w.qc_year.get_or(y, 0)); });
    put_month_year(w.death_date);
    put(form_i4(w.survivor_type));
    put(form_i4(w.disab_code));
    put_month_day_year(w.onset_date);
    put_month_year(w.prior_entitle_date);
    put_month_year(w.waiting_start);
    put_month_day_year(w.widow_birth_date);
    put_month_day_year(w.widow_onset_date);
    put(form_i4(w.bi_assumption));
    if (w.bi_assumption == keyboard_set) {
        put_years(comp_year, benefit_year, [&w](int y) { return form_real(w.keyboard_bi_pct.get_or(y, 0.0f), benefit_increase_line); });
        put(std::string(1, w.catchup_flag));
        if (catchup_given(w.catchup_flag)) {
            for (int k = 1; k <= 10; ++k) {
                std::string line = " ";
                for (int j = 1; j <= 8; ++j) line += line_text(w.keyboard_catchup(k, j), catchup_line);
                put(line);
            }
        }
        put(form_t65(w.bi_title));
    }
    put(form_i4(w.awi_assumption));
    if (w.awi_assumption == keyboard_set) {
        put_years(comp_year - 1, benefit_year,
                  [&w](int y) { return form_real(w.keyboard_awi_pct.get_or(y, 0.0f), awi_increase_line); });
        put(form_t65(w.awi_title));
    }
    put(form_i4(w.wage_base_code));
    if (w.wage_base_code == 2) {
        put_years(comp_year + 1, benefit_year,
                  [&w](int y) { return form_real(w.ad_hoc_wage_base.get_or(y, 0.0), wage_base_line); });
        put_years(comp_year + 1, benefit_year,
                  [&w](int y) { return form_real(w.ad_hoc_wage_base_old_law.get_or(y, 0.0), wage_base_line); });
    }
    // Years given only as an earnings type have no earnings line.
    const year_span typed = writable_years(w.first_year_before_proj, w.last_year_before_proj);
    for (int y = typed.first; y <= typed.last; ++y)
        if (w.earn_type.get_or(y, 0) == 0) put(form_real(w.earn_oasdi.get_or(y, 0.0), earnings_line));
    if (w.medicare)
        put_years(w.first_year, w.last_year, [&w](int y) { return form_real(w.earn_hi.get_or(y, 0.0), earnings_line); });
    put_years(w.first_year, w.last_year, [&w](int y) { return form_i4(w.tax_type.get_or(y, 0)); });
    put(form_real(w.noncovered_pension, pension_line));
    put(w.worker_name.str());
    for (const auto& line : w.worker_address) put(line.str());
    put(w.worker_ssn.str());
}

int write_case(console& con, case_write_unit& unit, const workerdata& worker, const piaparms& parms) {
    errno = 0;
    write_case_lines(unit.stream, worker, parms);
    unit.stream.flush();
    int status = unit.stream ? 0 : file_status_from_errno();
    unit.stream.close();
    if (status == 0 && unit.stream.fail()) status = file_status_from_errno();
    if (status == 0)
        status = finish_file_replacement(unit.temp_path, unit.path);
    else
        abandon_file_replacement(unit.temp_path);
    if (status != 0) report_file_error(con, status);
    return status;
}

}  // namespace calcorin
