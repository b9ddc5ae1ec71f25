/*
 * Turns a law-change record into text of one value a line and reads such text back into the
 * record. The indicators come first and decide which years and amounts follow, so
 * read_changes_in_force and law_change_text must test the changes in the same order and handle the
 * same values for each; the text has no labels by which a mismatch could be noticed.
 * law_file_reader wraps the reads, checks ranges and remembers the failure that stopped them, from
 * which load_law_change_file builds its console message. Saving builds the whole text before the
 * file is replaced.
 */
#include "lawchange/law_change_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "base/fixed_format.h"
#include "base/text_files.h"

namespace calcorin {

namespace {

constexpr int file_name_width = 15;
constexpr int could_not_open_width = 50;

// Highest indicator a change may hold: 1, or the last of its sub-types.
int highest_indicator(int change) {
    // law_file_reader::indicators refuses a value above this limit, so a new sub-type has to be
    // added here before a file holding it can be read. A 3 for change_new_windfall is refused
    // because its limit is 2; a change without a case accepts 0 and 1.
    switch (change) {
        case change_new_windfall: return 2;
        case change_new_special_minimum: return 7;
        case change_tg_earnings_after_62:
        case change_tg_average_old_law:
        case change_tg_average_type_16:
        case change_zelvic_notch_2: return 2;  // guarantee period
        case change_ombrel_2_zelvic_4: return 2;  // declining excess
        // The entry stores 1; a file prepared by hand may hold 2, which the
        // notch rules of the proposal read as "2 or more".
        case change_ombrel_1: return 2;
        case change_childcare_dropin: return 8;
        default: return 1;
    }
}


bool fits_single_precision(double v) { return amount_fits_law_change_file(v); }

// The three tests read the special-minimum type as a sum of 1 (amount), 2 (maximum years) and 4
// (percentage of base). Type 5 has the amount and the percentage but no maximum years, since 5 % 4
// is 1; type 6 has the maximum years and the percentage; type 7 has all three. Reading and writing
// both use them, so the values in the file follow from the type alone.
bool has_spmin_amount(int type) { return type % 2 == 1; }
bool has_spmin_max_years(int type) { return type % 4 == 2 || type % 4 == 3; }
bool has_spmin_pct_base(int type) { return type >= 4; }

// What a failed read was after, for its message.
enum class law_value { indicators, years, data };

// Each read method returns false on failure after noting the kind of failure and what was being
// read. Callers stop at the first false, so failure_text describes the read that ended the load.
class law_file_reader {
public:
    explicit law_file_reader(std::istream& in) : reader_(in) {}

    // Fills JIND[1] onward from a vector that starts at 0. Values are stored as they pass, so a
    // refusal part of the way leaves the earlier indicators already replaced in the record.
    bool indicators(lawchange& law) {
        std::vector<long> values;
        if (!check(reader_.read_integers(law_change_count, values), law_value::indicators)) return false;
        for (int i = 1; i <= law_change_count; ++i) {
            const long v = values[static_cast<std::size_t>(i - 1)];
            if (v < 0 || v > highest_indicator(i)) return refuse(law_value::indicators);
            law.JIND[i] = static_cast<int>(v);
        }
        return true;
    }

    // Takes the year as it stands, with no range test. A change whose years index a table has to
    // check them with years_within before using them.
    bool year(int& dest) {
        long v = 0;
        if (!check(reader_.read_integer(v), law_value::years)) return false;
        dest = static_cast<int>(v);
        return true;
    }

    // Takes both years from one read_integers call, where read_first_and_last makes two separate
    // reads.
    bool year_pair(int& first, int& last) {
        std::vector<long> v;
        if (!check(reader_.read_integers(2, v), law_value::years)) return false;
        first = static_cast<int>(v[0]);
        last = static_cast<int>(v[1]);
        return true;
    }

    bool amount(float& dest) {
        double v = 0.0;
        if (!check(reader_.read_real(v), law_value::data)) return false;
        // The range test has to come before in_file_decimals, which narrows the value to single
        // precision.
        if (!fits_single_precision(v)) return refuse(law_value::data);
        dest = in_file_decimals(v);
        return true;
    }

    bool count(int& dest) {
        long v = 0;
        if (!check(reader_.read_integer(v), law_value::data)) return false;
        dest = static_cast<int>(v);
        return true;
    }

    // Checks the range of each value but leaves them in double precision and unrounded; the caller
    // passes them through in_file_decimals when it stores them.
    bool amounts(int n, std::vector<double>& dest) {
        if (!check(reader_.read_reals(n, dest), law_value::data)) return false;
        for (double v : dest)
            if (!fits_single_precision(v)) return refuse(law_value::data);
        return true;
    }
    bool counts(int n, std::vector<long>& dest) { return check(reader_.read_integers(n, dest), law_value::data); }
    // Each letter of kinds stands for one value, i for an integer and r for a real, and they all
    // come back as doubles. No range is tested here, and a failed read is reported as one of years
    // even when an amount was at fault.
    bool mixed(std::string_view kinds, std::vector<double>& dest) {
        return check(reader_.read_mixed(kinds, dest), law_value::years);
    }

    // A value that was read but cannot be held is a read error of its kind.
    bool refuse(law_value what) {
        // The false result lets a caller leave with "return refuse(...)" and have the failure
        // recorded in the same step.
        failed_ = read_outcome::error;
        what_ = what;
        return false;
    }

    std::string failure_text() const {
        // Meaningful after a failed read. An outcome other than end of file is worded as an error,
        // so a refused indicator gives " Error reading JIND".
        const bool end = failed_ == read_outcome::end_of_file;
        std::string text = end ? " End of file reading " : " Error reading ";
        switch (what_) {
            case law_value::indicators: return text + "JIND";
            case law_value::years: return text + "JSTART";
            case law_value::data: return text + "JIND data";
        }
        // Reached only by a value that is none of the three enumerators; it gives the function a
        // result on that path.
        return text;
    }

private:
    // Leaves the stored failure untouched when the read succeeded.
    bool check(read_outcome got, law_value what) {
        if (got == read_outcome::ok) return true;
        failed_ = got;
        what_ = what;
        return false;
    }

    free_form_reader reader_;
    read_outcome failed_ = read_outcome::ok;
    law_value what_ = law_value::indicators;
};

// The first and last years of a change with per-year tables index them.
bool years_within(int first, int last, int lowest, int highest) {
    // The order of the two years is not tested. With first after last both may still pass, and the
    // loops from first to last then run no times.
    return first >= lowest && first <= highest && last >= lowest && last <= highest;
}

// The && keeps the order of the file: the first year is read before the last, and the last is not
// read when the first fails.
bool read_first_and_last(law_file_reader& r, lawchange& law, law_change_number change) {
    return r.year(law.JSTART(1, change)) && r.year(law.JSTART(2, change));
}

// Takes the two years, the number of bend points n, and then for each year n+1 percentages
// followed by n bend points. With n = 2 and the years 1990 to 1991 that is three values and then 2
// * (3 + 2) = 10 more.
bool read_new_formula(law_file_reader& r, lawchange& law) {
    int& first = law.JSTART(1, change_new_formula);
    int& last = law.JSTART(2, change_new_formula);
    if (!r.year_pair(first, last)) return false;
    using formula_table = decltype(law.alt_pct);
    // The limits come from the table's own columns, and the test stands before the loop because
    // the years are used as subscripts there.
    if (!years_within(first, last, formula_table::first_col, formula_table::last_col))
        return r.refuse(law_value::years);
    if (!r.count(law.alt_bp_count)) return false;
    // n+1 percentages are stored for a year, so a count of 3 already uses row 4 of alt_pct;
    // another count is refused before a row is read.
    if (law.alt_bp_count != 2 && law.alt_bp_count != 3) return r.refuse(law_value::data);
    const int n = law.alt_bp_count;
    for (int y = first; y <= last; ++y) {
        std::vector<double> pct;
        std::vector<long> bp;
        if (!r.amounts(n + 1, pct) || !r.counts(n, bp)) return false;
        for (int k = 1; k <= n + 1; ++k) law.alt_pct(k, y) = in_file_decimals(pct[static_cast<std::size_t>(k - 1)]);
        // Bend points occupy rows 2 to n+1, so the first value read goes to row 2 and row 1 is
        // left as it was.
        for (int k = 2; k <= n + 1; ++k) law.alt_bp(k, y) = static_cast<int>(bp[static_cast<std::size_t>(k - 2)]);
    }
    return true;
}

bool read_specified_increases(law_file_reader& r, lawchange& law) {
    if (!read_first_and_last(r, law, change_bp_specified_rates)) return false;
    // The years are taken from the record after the read above has stored them; they bound both
    // the range test and the number of increases that follow.
    const int first = law.JSTART(1, change_bp_specified_rates);
    const int last = law.JSTART(2, change_bp_specified_rates);
    using increases = decltype(law.bp_increase);
    if (!years_within(first, last, increases::first_year, increases::last_year))
        return r.refuse(law_value::years);
    for (int y = first; y <= last; ++y)
        if (!r.amount(law.bp_increase[y])) return false;
    return true;
}

bool read_special_minimum(law_file_reader& r, lawchange& law) {
    // Relies on the indicators having been read already, since the type decides which values come
    // next. For type 6 they are the year, the maximum years and the percentage of base.
    const int type = law.JIND[change_new_special_minimum];
    if (!r.year(law.JSTART(1, change_new_special_minimum))) return false;
    if (has_spmin_amount(type) && !r.amount(law.spmin_amount)) return false;
    if (has_spmin_max_years(type) && !r.count(law.spmin_max_years)) return false;
    if (has_spmin_pct_base(type) && !r.amount(law.spmin_pct_base)) return false;
    return true;
}

bool read_korvel(law_file_reader& r, lawchange& law) {
    std::vector<double> v;
    if (!r.mixed("iirr", v)) return false;
    // Both amounts are checked before anything is stored, so a refusal leaves this change's years
    // and amounts as they were.
    if (!fits_single_precision(v[2]) || !fits_single_precision(v[3])) return r.refuse(law_value::data);
    law.JSTART(1, change_korvel) = static_cast<int>(v[0]);
    law.JSTART(2, change_korvel) = static_cast<int>(v[1]);
    law.korvel_earn_amount = in_file_decimals(v[2]);
    law.korvel_min_pia = in_file_decimals(v[3]);
    return true;
}

// The order of these tests is the layout of the file, so a change added here needs its place in
// law_change_text as well. It must run after indicators, and it stops at the first failure with
// the earlier values already stored.
bool read_changes_in_force(law_file_reader& r, lawchange& law) {
    if (in_force(law, change_bp_fraction_of_wage) && !(read_first_and_last(r, law, change_bp_fraction_of_wage) && r.amount(law.bp_wage_fraction))) return false;
    if (in_force(law, change_bp_cpi) && !read_first_and_last(r, law, change_bp_cpi)) return false;
    if (in_force(law, change_cpi_indexing) && !read_first_and_last(r, law, change_cpi_indexing)) return false;
    if (in_force(law, change_new_formula) && !read_new_formula(r, law)) return false;
    if (in_force(law, change_bp_specified_rates) && !read_specified_increases(r, law)) return false;
    if (in_force(law, change_bp_wage_minus_constant) && !(read_first_and_last(r, law, change_bp_wage_minus_constant) && r.amount(law.lc_constant_pct))) return false;
    if (in_force(law, change_age_65_computation_point) && !r.year(law.JSTART(1, change_age_65_computation_point))) return false;
    // lc_constant_pct also belongs to change_bp_wage_minus_constant above. With both changes in
    // force the file holds the value twice, and the one read here is the one that stays.
    if (in_force(law, change_declining_percents) && !(read_first_and_last(r, law, change_declining_percents) && r.amount(law.lc_constant_pct))) return false;
    if (in_force(law, change_no_increase_in_elig_year) && !r.year(law.JSTART(1, change_no_increase_in_elig_year))) return false;
    if (in_force(law, change_no_reindexed_widow) && !r.year(law.JSTART(1, change_no_reindexed_widow))) return false;
    if (in_force(law, change_new_windfall) && !r.year(law.JSTART(1, change_new_windfall))) return false;
    if (in_force(law, change_new_special_minimum) && !read_special_minimum(r, law)) return false;
    // These changes have a starting year and nothing else. law_change_text repeats the list in the
    // same order.
    for (const law_change_number change : {change_no_old_start, change_di_dropout, change_no_pia_table,
                                           change_no_transitional, change_retirement_age_65,
                                           change_retroactive_indexing})
        if (in_force(law, change) && !r.year(law.JSTART(1, change))) return false;
    if (in_force(law, change_korvel) && !read_korvel(r, law)) return false;
    return true;
}

// --- writing -------------------------------------------------------------

void integer_line(std::string& out, long value) {
    std::string field = fmt_int(value, 4);
    // A star marks a number too wide for its field, and the reader could not take it back. 12345
    // does not fit 4 positions, so its five digits are written in full instead.
    if (field.find('*') != std::string::npos) field = std::to_string(value);
    out += ' ' + field + '\n';
}

void amount_line(std::string& out, double value) {
    std::string field = fmt_real(value, 9, 2);
    // The same fallback as for integers: 1234567.00 needs 10 positions, one more than the field,
    // so its digits are written without the fixed width.
    if (field.find('*') != std::string::npos) field = real_digits(value, 2);
    out += ' ' + field + '\n';
}

void write_first_and_last(std::string& out, const lawchange& law, law_change_number change) {
    integer_line(out, law.JSTART(1, change));
    integer_line(out, law.JSTART(2, change));
}

void write_new_formula(std::string& out, const lawchange& law) {
    write_first_and_last(out, law, change_new_formula);
    integer_line(out, law.alt_bp_count);
    // The tables hold at most three bend points and the years 1937..2075.
    const int n = std::clamp(law.alt_bp_count, 0, 3);
    // The year lines above keep the values held in the record; these limits apply to the rows, so
    // that the subscripts stay inside the tables.
    const int first = std::max(law.JSTART(1, change_new_formula), 1937);
    const int last = std::min(law.JSTART(2, change_new_formula), last_handled_year);
    for (int y = first; y <= last; ++y) {
        // Percentages come before bend points within a year, the order in which read_new_formula
        // takes them.
        for (int k = 1; k <= n + 1; ++k) amount_line(out, law.alt_pct(k, y));
        for (int k = 2; k <= n + 1; ++k) integer_line(out, law.alt_bp(k, y));
    }
}

void write_specified_increases(std::string& out, const lawchange& law) {
    write_first_and_last(out, law, change_bp_specified_rates);
    // The rows are confined to 1951 and later because those years index bp_increase.
    const int first = std::max(law.JSTART(1, change_bp_specified_rates), 1951);
    const int last = std::min(law.JSTART(2, change_bp_specified_rates), last_handled_year);
    for (int y = first; y <= last; ++y) amount_line(out, law.bp_increase[y]);
}

void write_special_minimum(std::string& out, const lawchange& law) {
    const int type = law.JIND[change_new_special_minimum];
    // The year is written whatever the type is; the three tests below repeat those of
    // read_special_minimum in the same order.
    integer_line(out, law.JSTART(1, change_new_special_minimum));
    if (has_spmin_amount(type)) amount_line(out, law.spmin_amount);
    if (has_spmin_max_years(type)) integer_line(out, law.spmin_max_years);
    if (has_spmin_pct_base(type)) amount_line(out, law.spmin_pct_base);
}

}  // namespace

// The amounts of the changes are single-precision values: one outside that
// range would be held as an infinity and written back as no number at all.
bool amount_fits_law_change_file(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

// Goes through the text of two decimals and back, so the record holds what a save and a reload
// would give: 12.3 becomes "12.30" and is read as a float again. The value must already fit single
// precision.
float in_file_decimals(double value) {
    const std::string line = real_digits(static_cast<float>(value), 2);
    return static_cast<float>(std::strtod(line.c_str(), nullptr));
}

std::string law_change_text(const lawchange& law) {
    std::string out;
    // Every indicator is written, in force or not, since the reader expects the full count before
    // the first year.
    for (int i = 1; i <= law_change_count; ++i) integer_line(out, law.JIND[i]);
    if (in_force(law, change_bp_fraction_of_wage)) {
        write_first_and_last(out, law, change_bp_fraction_of_wage);
        amount_line(out, law.bp_wage_fraction);
    }
    if (in_force(law, change_bp_cpi)) write_first_and_last(out, law, change_bp_cpi);
    if (in_force(law, change_cpi_indexing)) write_first_and_last(out, law, change_cpi_indexing);
    if (in_force(law, change_new_formula)) write_new_formula(out, law);
    if (in_force(law, change_bp_specified_rates)) write_specified_increases(out, law);
    if (in_force(law, change_bp_wage_minus_constant)) {
        write_first_and_last(out, law, change_bp_wage_minus_constant);
        amount_line(out, law.lc_constant_pct);
    }
    if (in_force(law, change_age_65_computation_point)) integer_line(out, law.JSTART(1, change_age_65_computation_point));
    if (in_force(law, change_declining_percents)) {
        write_first_and_last(out, law, change_declining_percents);
        amount_line(out, law.lc_constant_pct);
    }
    // The same three changes, in the same order, have tests of their own in read_changes_in_force.
    for (const law_change_number change : {change_no_increase_in_elig_year, change_no_reindexed_widow, change_new_windfall})
        if (in_force(law, change)) integer_line(out, law.JSTART(1, change));
    if (in_force(law, change_new_special_minimum)) write_special_minimum(out, law);
    for (const law_change_number change : {change_no_old_start, change_di_dropout, change_no_pia_table,
                                           change_no_transitional, change_retirement_age_65,
                                           change_retroactive_indexing})
        if (in_force(law, change)) integer_line(out, law.JSTART(1, change));
    // These four lines are what read_korvel takes in a single mixed read: two integers, then two
    // reals.
    if (in_force(law, change_korvel)) {
        write_first_and_last(out, law, change_korvel);
        amount_line(out, law.korvel_earn_amount);
        amount_line(out, law.korvel_min_pia);
    }
    return out;
}

// Shows the path when the file does not open and shown_name when reading starts. A failed read
// returns with `law` partly replaced, so the caller must not go on with it.
int load_law_change_file(console& con, lawchange& law, const std::string& path, std::string_view shown_name) {
    std::ifstream in(path);
    if (!in) {
        con.line("   Could not open " + fmt_text(path, could_not_open_width));
        return file_not_opened;
    }
    con.line("   Reading law changes from " + fmt_text(shown_name, file_name_width));
    law_file_reader reader(in);
    if (!reader.indicators(law) || !read_changes_in_force(reader, law)) {
        con.line(reader.failure_text());
        return law_change_read_failed;
    }
    // The total is set after everything has been read; on a failure it keeps its earlier value.
    law.jind_total = sum_of_indicators(law);
    return 0;
}

int load_law_changes(console& con, lawchange& law, const fixed_text<80>& ref_dir) {
    return load_law_change_file(con, law, full_path(ref_dir.str(), law_change_file_name), law_change_file_name);
}

int save_law_changes(console& con, const lawchange& law, const fixed_text<80>& ref_dir) {
    const std::string path = full_path(ref_dir.str(), law_change_file_name);
    // The text is complete before write_file_replacing is called, so building it cannot leave a
    // half-written file.
    if (!write_file_replacing(path, law_change_text(law))) {
        con.line("   Could not open " + fmt_text(path, could_not_open_width));
        return msg_cannot_save_law_changes;
    }
    return 0;
}

}  // namespace calcorin
