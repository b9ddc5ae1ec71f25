/*
 * Prints a computed case as fixed-column text: a one-page estimate, and three separate pages for
 * results, earnings and insured status. Nothing about the benefit is computed here; the code reads
 * the worker data, results and law parameters from the report context, chooses which lines apply,
 * and formats them. Small helpers build strings or groups of lines, and the page writers at the
 * end call them in printed order. The page number in print_state is the one thing carried between
 * pages: the results page resets it, so it has to come before the two pages that continue the
 * numbering.
 */
#include "output/summary_pages.h"

#include <array>
#include <string>
#include <string_view>

#include "casedata/entry_texts.h"
#include "compute/windfall_elimination.h"
#include "base/month_names.h"
#include "console/messages.h"
#include "base/fixed_format.h"
#include "output/law_change_section.h"
#include "output/method_titles.h"
#include "output/summary_notes.h"

namespace calcorin {

namespace {

// A noncovered pension whose windfall reduction a later act repealed for the
// benefit's month (computation years from 2025): the page says why no
// reduction was made.
bool wep_repeal_shown(const report_context& ctx) {
    // The pension is tested first, so a case without one never gets the repeal line, whatever the
    // law in force.
    return ctx.worker.noncovered_pension > 0.0f && wep_repealed(ctx.parms, ctx.worker);
}

// These numbers are keys for message_text and must stay in step with its message table.
constexpr int msg_based_on_special_minimum = 246;
constexpr int msg_based_on_support_pia = 247;
constexpr int msg_benefit_increase_assumptions = 327;
constexpr int msg_average_wage_assumptions = 328;

// Assumption sets that hold wages and prices at today's level.
constexpr int no_increase_set_number = 5;
// summary_notes.cpp keeps its own constant with this number. Change both together, or the page
// will choose the current-dollars note while the note leaves out its wage-growth wording.
constexpr int wage_growth_set_number = 6;
// Earnings given as a pattern of the average wage.
constexpr int high_earnings_type = 2;
constexpr int average_earnings_type = 3;
constexpr int in_line_with_average_wages = 1;

// First year whose quarters of coverage are counted from the year's earnings.
constexpr int first_year_of_earned_quarters = 1978;

// Indexed by the worker's sex code, with blanks for 0. The labels are padded to six characters so
// that " born on " starts in the same column for each.
constexpr std::array<std::string_view, 3> sex_labels = {"      ", "  Male", "Female"};

template <std::size_t N>
std::string_view text_of(const std::array<std::string_view, N>& table, int code) {
    // Codes come from case data, so one outside the table gives empty text instead of reading past
    // the array. With three entries, -1 and 3 both come back empty.
    if (code < 0 || code >= static_cast<int>(N)) return {};
    return table[static_cast<std::size_t>(code)];
}

// A method's number is its index in the result arrays, so the same number that passes this test
// also selects its PIA and family maximum.
bool computed(const piadata& r, int method) { return r.meth_flag[static_cast<std::size_t>(method)] != 0; }

// "Increment" for a benefit factor of 1 or more, "Reduction" below.
std::string_view factor_word(const piadata& r) { return r.ben_factor >= 1.0f ? "Increment" : "Reduction"; }

// A line holding `text` from the 1-based printed column (the carriage
// control counts as column 1).
std::string at_column(int column, std::string_view text) {
    // The line starts with one blank as its carriage control, so text put at column 10 has nine
    // positions before it.
    std::string line = " ";
    put_at(line, column, text);
    return line;
}

// Month name, day in 3 positions, "," and year in 5 positions.
std::string long_date(const month_day_year& d) {
    // The widths supply the separating blanks: day 15 of 1960 gives " 15, 1960" after the month
    // name.
    return std::string(month_name(d.month)) + fmt_int(d.day, 3) + "," + fmt_int(d.year, 5);
}
// Month name, " ", day in 2 positions, ", " and year in 4 positions.
std::string born_date(const month_day_year& d) {
    return std::string(month_name(d.month)) + " " + fmt_int(d.day, 2) + ", " + fmt_int(d.year, 4);
}
// Month name, " " and year in 4 positions.
std::string month_and_year(const month_year& d) {
    return std::string(month_name(d.month)) + " " + fmt_int(d.year, 4);
}
// The caller chooses year_width to suit its label. Width 3 gives a two-digit age a leading blank
// after "at age", while a label that already ends in a blank passes 2.
std::string age_text(const age_years_months& a, int year_width) {
    return fmt_int(a.years, year_width) + " and " + fmt_int(a.months, 2) + " months";
}

int monthly_earnings_of_high_method(const piadata& r) {
    // ihigh names the method that gave the result. A number outside 1 to method_count selects no
    // entry, so the earnings print as 0 and the array is not indexed.
    if (r.ihigh < 1 || r.ihigh > method_count) return 0;
    return r.ame_meth[static_cast<std::size_t>(r.ihigh)];
}

// --- the one-page estimate -------------------------------------------------

// Ten rows of five (two-digit year, amount) pairs covering 1951 to 2000.
void decade_table(output_file& out, const year_series<double, 1937>& limited) {
    // Years run down the columns, so one row holds years ten apart: row 1 is 1951, 1961, 1971,
    // 1981 and 1991. Years after 2000 have no place in this table.
    for (int r = 1; r <= 10; ++r) {
        std::string row = " ";
        for (int decade = 0; decade < 5; ++decade) {
            // Row 3 in the third pair gives 3 + 50 + 20 = 73, matching the amount read from 1950 +
            // 3 + 20 = 1973.
            const int label = r + 50 + 10 * decade;
            if (decade < 4)
                row += fmt_int(label, 4);
            else
                row += "  " + fmt_int(label % 100, 2);
            // The last decade's label reaches 100 for the year 2000, and the remainder brings it
            // back to 0. Its two blanks and two digits fill the same four positions as the other
            // labels.
            row += fmt_real(limited[1950 + r + 10 * decade], 10, 2);
        }
        out.line(row);
    }
}

template <typename T>
year_series<double, 1937> widened(const years_with_total<T>& used) {
    // Converts the years decade_table reads to the one series type it accepts. The total held at
    // index 0 is left out, because dividend_line prints it separately.
    year_series<double, 1937> amounts;
    for (int y = 1951; y <= 2000; ++y) amounts[y] = static_cast<double>(used[y]);
    return amounts;
}

void dividend_line(output_file& out, const piadata& r, int method) {
    // Index 0 of a method's used earnings holds their total rather than a year, which is the
    // dividend of the average. The divisor is the computation years in months: 35 years give 420.
    std::string line = "   Dividend: " + fmt_real(r.earn_used[static_cast<std::size_t>(method)][0], 10, 2);
    put_at(line, 55, "Divisor months: " + fmt_int(12 * r.n_comp, 4));
    out.line(line);
}

// Writes two heading lines, a rule and one row of values for the wage-indexed method. The column
// numbers in the four parts depend on each other, so moving a column means changing its heading,
// dashes and value together.
void benefit_table(output_file& out, const report_context& ctx) {
    const piadata& r = ctx.results;
    const workerdata& w = ctx.worker;
    std::string head1 = "   Eff";
    put_at(head1, 34, factor_word(r));
    put_at(head1, 56, "Family");
    out.line(head1);
    std::string head2 = "   date";
    put_at(head2, 14, "AIME");
    put_at(head2, 24, "PIA");
    put_at(head2, 34, "factor");
    put_at(head2, 46, "MBA");
    put_at(head2, 55, "maximum");
    out.line(head2);
    std::string dashes = " ";
    put_at(dashes, 4, std::string(5, '-'));
    put_at(dashes, 13, std::string(6, '-'));
    put_at(dashes, 23, std::string(6, '-'));
    put_at(dashes, 33, std::string(9, '-'));
    put_at(dashes, 45, std::string(6, '-'));
    put_at(dashes, 55, std::string(7, '-'));
    out.line(dashes);
    std::string line = " ";
    put_at(line, 4, fmt_int(w.benefit_date.month, 2));
    put_at(line, 6, "/");
    // The two remainders keep the result within 0 to 99 even for a negative year. A year such as
    // 2005 gives 5, padded to " 5", and the next line turns the blank into a zero for "05".
    std::string yy = fmt_int(((w.benefit_date.year % 100) + 100) % 100, 2);
    if (yy[0] == ' ') yy[0] = '0';
    // Appending works because the slash at column 6 is the end of the line so far, which puts the
    // year in columns 7 and 8. Values further right must be placed after this.
    line += yy;
    put_at(line, 13, fmt_int(r.ame_meth[method_wage_indexed], 5));
    // The seven-position amount starts one column before its dashes so that both end in column 28.
    put_at(line, 22, fmt_real(r.pia_meth[method_wage_indexed], 7, 2));
    put_at(line, 34, fmt_real(r.ben_factor, 7, 5));
    put_at(line, 44, fmt_real(r.ben_before_round, 7, 2));
    put_at(line, 55, fmt_real(r.mfb_meth[method_wage_indexed], 7, 2));
    out.line(line);
    out.empty_lines(1);
}

void other_method_lines(output_file& out, const piadata& r) {
    struct method_line {
        int method;
        std::string_view label;
    };
    // The order here is the printed order. The wage-indexed method is absent because benefit_table
    // has already shown it.
    static constexpr method_line lines[] = {
        {method_old_start, "   Old Start Calculation PIA:"},
        {method_new_start, "   New Start Calculation (pre-1977 Act) PIA:"},
        {method_transitional, "   Transitional Guarantee (1977 Act) PIA:"},
        {method_special_min, "   Special Minimum PIA:"},
        {method_reindexed_widow, "   Re-indexed Widow (1983 Act) PIA:"},
        {method_frozen_min, "   Frozen Minimum PIA (1977 Act):"},
    };
    for (const method_line& m : lines) {
        // Methods that were not computed are skipped silently here, whereas the Summary of Results
        // prints "Not applicable" for them.
        if (!computed(r, m.method)) continue;
        out.line(std::string(m.label) + fmt_real(r.pia_meth[static_cast<std::size_t>(m.method)], 9, 2));
        if (m.method == method_special_min) out.line("   Years of coverage = " + fmt_int(r.yoc, 2));
    }
}

// --- Summary of Results ------------------------------------------------------

void old_age_lines(output_file& out, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    out.line("      Retired in " + month_and_year(w.entitle_date) + " at age" + age_text(r.age_ent, 3));
    // For a recalculation the benefit date is shown as well as the entitlement date, each with its
    // own age.
    if (w.recalc)
        out.line("      Benefit as of " + month_and_year(w.benefit_date) + " at age" + age_text(r.age_ben, 3));
    if (w.disab_code > 0) {
        out.line("      Previous disability onset on " + long_date(w.onset_date));
        out.line("      Previous disability entitlement in " + month_and_year(w.prior_entitle_date));
    }
    out.line("      Normal retirement age =" + age_text(r.nra, 3));
    // Zero years means there is no early retirement age to show, so the line is dropped.
    if (r.era.years > 0) out.line("      Early retirement age =" + age_text(r.era, 3));
}

void survivor_lines(output_file& out, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    out.line("      Died in " + month_and_year(w.death_date));
    out.line("      Benefits started in " + month_and_year(w.entitle_date));
    if (w.recalc) out.line("      Benefit as of " + month_and_year(w.benefit_date));
    if (w.disab_code > 0) out.line("      Previous disability onset on " + long_date(w.onset_date));
    // A survivor type outside the text table leaves this label with no description, because
    // text_of returns empty text.
    out.line("      Type of beneficiary:  " +
             fmt_text(text_of(survivor_type_texts, w.survivor_type), survivor_type_text_width));
    // Types 2 and 3 both concern a widow(er) and share the birth date line. Type 2 then adds the
    // disability date and type 3 the normal retirement age; other types add nothing.
    if (w.survivor_type == 2 || w.survivor_type == 3)
        out.line("      Widow(er) born on " + born_date(w.widow_birth_date));
    if (w.survivor_type == 2) out.line("      Widow(er) disabled on " + born_date(w.widow_onset_date));
    if (w.survivor_type == 3) out.line("      Widow(er)'s normal retirement age = " + age_text(r.widow_nra, 2));
}

void disability_lines(output_file& out, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    out.line("      Disabled on " + long_date(w.onset_date));
    out.line("      Benefits started in " + month_and_year(w.entitle_date) + " at age" + age_text(r.age_ent, 3));
    if (w.recalc)
        out.line("      Benefit as of " + month_and_year(w.benefit_date) + " at age" + age_text(r.age_ben, 3));
}

void result_lines(output_file& out, const piadata& r) {
    out.empty_lines(1);
    // The method that gave the result decides which basis is printed. Special minimum rests on
    // years of coverage, so it shows those instead of average earnings, and frozen minimum shows
    // no basis line.
    switch (r.ihigh) {
        case method_wage_indexed:
        case method_reindexed_widow:
            out.line("      Indexed Monthly Earnings   = " + fmt_int(monthly_earnings_of_high_method(r), 9));
            break;
        case method_special_min:
            out.line("      Years of coverage          = " + fmt_int(r.yoc, 9));
            break;
        case method_frozen_min:
            break;
        default:
            out.line("      Average Monthly Earnings   = " + fmt_int(monthly_earnings_of_high_method(r), 9));
            break;
    }
    out.line("      Primary Insurance Amount   = " + fmt_real(r.pia, 9, 2));
    if (r.mba_basis != 0) out.line("      Support PIA                = " + fmt_real(r.pia_support, 9, 2));
    out.line("      Number of months " + std::string(factor_word(r)) + " = " + fmt_int(r.months_rf, 9));
    // A factor of exactly 1 prints neither factor line, although the line above still says
    // "Increment" because factor_word counts 1 as an increment.
    if (r.ben_factor > 1.0f) out.line("      Delayed increment factor   = " + fmt_real(r.ben_factor, 9, 5));
    if (r.ben_factor < 1.0f) out.line("      Actuarial reduction factor = " + fmt_real(r.ben_factor, 9, 5));
    out.line("      Benefit before rounding    = " + fmt_real(r.ben_before_round, 9, 2));
    out.line("      Benefit after rounding     = " + fmt_real(r.ben_after_round, 9, 2));
    // A basis of 0 prints no explanation, 1 names the special minimum and 2 or more the support
    // PIA. The support PIA amount above is printed for each nonzero basis.
    if (r.mba_basis == 1) out.line("      " + message_text(msg_based_on_special_minimum));
    if (r.mba_basis >= 2) out.line("      " + message_text(msg_based_on_support_pia));
    out.line("      Maximum Family Benefit     = " + fmt_real(r.mfb, 9, 2));
    out.empty_lines(3);
}

// Whether the case's earnings rest on projected average wages.
bool earnings_use_projected_wages(const workerdata& w, int comp_year) {
    // Projected earnings count only when the projection follows average wages and its boundary
    // year is later than comp_year - 2. With a computation year of 2025, a boundary of 2024 counts
    // and 2023 does not.
    if (w.back_proj_code == in_line_with_average_wages && w.first_year_before_proj > comp_year - 2) return true;
    if (w.fwd_proj_code == in_line_with_average_wages && w.last_year_before_proj > comp_year - 2) return true;
    // Pattern earnings are looked for only in the computation year and the year before it, the two
    // years past the comp_year - 2 reference.
    for (int y = comp_year - 1; y <= comp_year; ++y) {
        const int type = w.earn_type[y];
        if (type == high_earnings_type || type == average_earnings_type) return true;
    }
    return false;
}

// The average-wage assumptions matter when the benefit is paid after
// December of the last year whose average wage is known to the case.
bool average_wage_assumptions_matter(const workerdata& w, int comp_year) {
    // Projected earnings move the cutoff two years earlier. For a computation year of 2025, a
    // benefit in January 2024 needs the assumptions when earnings are projected; otherwise the
    // benefit must be later than December 2025.
    const int reference_year = earnings_use_projected_wages(w, comp_year) ? comp_year - 2 : comp_year;
    return w.benefit_date > month_year{12, reference_year};
}

std::string assumption_title(const title_text& builtin, const fixed_text<65>& own, int set) {
    // A set entered from the keyboard has its title in the case itself; the other sets take theirs
    // from the law parameters.
    return set == keyboard_set ? own.str() : builtin.str();
}

void assumption_lines(output_file& out, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piaparms& p = ctx.parms;
    // December of the computation year is included here but excluded from the unprojected wage
    // test below. A December 2025 benefit computed for 2025 therefore names the benefit increase
    // set, and the wage set only if earnings are projected.
    if (w.benefit_date >= month_year{12, p.comp_year}) {
        out.line("      " + message_text(msg_benefit_increase_assumptions));
        out.line("      " + assumption_title(bi_title_of(p, w.bi_assumption), w.bi_title, w.bi_assumption));
    }
    if (average_wage_assumptions_matter(w, p.comp_year)) {
        out.line("      " + message_text(msg_average_wage_assumptions));
        out.line("      " + assumption_title(awi_title_of(p, w.awi_assumption), w.awi_title, w.awi_assumption));
    }
}

// Applied to both the benefit increase set and the wage set. Both must pass before the estimates
// are described as being in current dollars.
bool today_level_set(int set) { return set == no_increase_set_number || set == wage_growth_set_number; }

// --- Earnings Used In PIA Calculation ----------------------------------------

void earnings_heads(output_file& out, bool totalization) {
    // The headings are laid out to match the columns of earnings_row, and the totalization form
    // adds two columns on the right. A change of width in either function has to be made in both.
    if (totalization) {
        out.line(at_column(40, "Amount    Quarters  Relative     Attri-"));
        out.line(at_column(17, "Annual      Maximum     per         of     earnings      buted"));
        out.line("      year     earnings     earnings     QC      coverage  position    earnings");
    } else {
        out.line(at_column(40, "Amount    Quarters"));
        out.line(at_column(17, "Annual      Maximum     per         of"));
        out.line("      year     earnings     earnings     QC      coverage");
    }
    out.empty_lines(1);
}

std::string earnings_row(const report_context& ctx, int year) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    const piaparms& p = ctx.parms;
    double annual = r.earn[earn_col_total_limited][year];
    // The 1950 row carries the lump sum for 1937 to 1950 instead of a single year's amount. This
    // applies only when the case starts in 1950 and is not a totalization case.
    if (year == 1950 && w.first_year == 1950 && !w.totalization) annual = r.earn_1937_50;
    std::string row = "      " + fmt_int(year, 4) + " " + fmt_real(annual, 12, 2) + " " +
                      fmt_real(p.wage_base[year], 12, 2);
    // Before 1978 there is no earnings amount per quarter to print. A totalization case still
    // shows its quarters for those years, and the 15 blanks stand for the separator, the
    // nine-position amount and the five blanks of the later rows, keeping the column aligned.
    if (year >= first_year_of_earned_quarters)
        row += " " + fmt_real(p.qc_amount[year], 9, 2) + "     " + fmt_int(w.qc_year[year], 4);
    else if (w.totalization)
        row += std::string(15, ' ') + fmt_int(w.qc_year[year], 4);
    if (w.totalization)
        row += " " + fmt_real(r.tot_ratio[year], 10, 5) + " " + fmt_real(r.earn[earn_col_tot][year], 12, 2);
    return row;
}

// --- Insured Status ----------------------------------------------------------

std::string_view fully_insured_text(char code) {
    // The status code is a character, not a number. Several codes share one wording, and an
    // unknown code gives empty text so that the page still prints its label.
    switch (code) {
        case '1': return "Fully insured";
        case '2':
        case '4':
        case '5': return "Not fully insured";
        case '3': return "Not fully insured (eligible for totalization benefits)";
        case '6': return "Not insured for totalization benefits";
        case '7': return "Fully insured (not eligible for totalization benefits)";
        default: return "";
    }
}

// Codes '1' to '4' count as disability insured. The range test relies on digit characters being
// consecutive.
bool disability_insured_code(char code) { return code >= '1' && code <= '4'; }

std::string quarter_text(const quarter_year& q) {
    return "qtr " + fmt_int(q.quarter, 1) + " of " + fmt_int(q.year, 4);
}

}  // namespace

void write_estimate_page(output_file& out, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    // The "1" in the first position is the carriage control for a new page. This page writes its
    // own title line and uses neither page_header nor a page number.
    std::string title = "1";
    if (is_disability_case(w))
        put_at(title, 20, "D I S A B I L I T Y   E S T I M A T E");
    else if (is_survivor_case(w))
        put_at(title, 20, "S U R V I V O R   E S T I M A T E ");
    else
        put_at(title, 20, "R E T I R E M E N T    E S T I M A T E ");
    out.line(title);
    out.empty_lines(3);
    std::string name = at_column(10, fmt_text(w.worker_name.str(), 20));
    put_at(name, 50, ctx.run_stamp.str());
    out.line(name);
    out.line(at_column(10, w.worker_ssn.str()));
    out.empty_lines(2);
    out.line(at_column(10, "Date of birth: " + long_date(w.birth_date)));
    if (is_survivor_case(w))
        out.line(at_column(10, "Date of death:  " + std::string(month_name(w.death_date.month)) +
                                   fmt_int(w.death_date.year, 5)));
    if (is_disability_case(w)) out.line(at_column(10, "Date of onset:  " + long_date(w.onset_date)));

    out.empty_lines(3);
    out.line(at_column(23, "R E G U L A R   E A R N I N G S "));
    out.empty_lines(3);
    // The lump sum for 1937 to 1950 gets its own line because the table below starts at 1951.
    if (r.earn_1937_50 > 0.0f) out.line("   50" + fmt_real(r.earn_1937_50, 10, 2));
    decade_table(out, r.earn[earn_col_total_limited]);
    bool first_dividend = true;
    for (int method : {method_new_start, method_transitional}) {
        if (!computed(r, method)) continue;
        // The two blank lines are written once, before whichever dividend line comes first, so no
        // gap appears when neither method was computed.
        if (first_dividend) out.empty_lines(2);
        first_dividend = false;
        dividend_line(out, r, method);
    }

    out.empty_lines(3);
    out.line(at_column(23, "I N D E X E D   E A R N I N G S "));
    out.empty_lines(3);
    decade_table(out, widened(r.earn_used[method_wage_indexed]));
    dividend_line(out, r, method_wage_indexed);

    out.empty_lines(1);
    benefit_table(out, ctx);
    other_method_lines(out, r);
    // The sign of wep_status carries the outcome: negative means considered without effect,
    // positive means applied, and zero prints neither line.
    if (r.wep_status < 0) out.line("   WEP considered, but not applied");
    if (r.wep_status > 0) out.line("   WEP applied");
    if (wep_repeal_shown(ctx)) out.line("   WEP not applied: repealed for months after December 2023");
    write_insured_warnings(out, ctx);
    if (is_disability_case(w)) {
        out.empty_lines(1);
        write_assumed_disability_warning(out);
    }
}

void write_summary_of_results(output_file& out, print_state& state, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    // Must come before page_header, which takes the page number from this state. Without the
    // reset, a second case would continue the numbering of the first.
    state.page_number = 0;
    page_header(out, state, ctx.run_stamp);
    out.line(at_column(26, "Summary of Results"));
    out.empty_lines(1);
    out.line("      " + std::string(text_of(sex_labels, w.sex)) + " born on " + born_date(w.birth_date));
    if (is_survivor_case(w))
        survivor_lines(out, ctx);
    else if (is_disability_case(w))
        disability_lines(out, ctx);
    else
        old_age_lines(out, ctx);
    // The pension line and the repeal line below share the positive-pension condition, so the
    // explanation never appears without the amount it refers to.
    if (w.noncovered_pension > 0.0f)
        out.line("      Noncovered monthly pension = " + fmt_real(w.noncovered_pension, 8, 2));
    if (wep_repeal_shown(ctx))
        out.line("      Windfall elimination not applied: repealed for months after December 2023");
    // Methods are numbered from 1, so the loop includes method_count. Each one gets its title even
    // when it was not computed, which keeps the sequence of titles the same from case to case.
    for (int m = 1; m <= method_count; ++m) {
        out.empty_lines(1);
        out.line("      " + fmt_text(method_title(m), method_title_width));
        if (computed(r, m)) {
            out.line("        PIA = " + fmt_real(r.pia_meth[static_cast<std::size_t>(m)], 9, 2));
            out.line("        MFB = " + fmt_real(r.mfb_meth[static_cast<std::size_t>(m)], 9, 2));
        } else {
            out.line("        Not applicable");
        }
    }
    result_lines(out, r);
    if (ctx.law.jind_total > 0) report_law_changes(out, ctx.law);
    assumption_lines(out, ctx);
    if (r.qc_total < r.qc_required) write_theoretical_note(out, ctx);
    if (is_disability_case(w)) {
        out.empty_lines(1);
        write_assumed_disability_warning(out);
    }
    // Exactly one of the two closing notes is written. Sets 5 and 6 in either combination choose
    // the current-dollars note; one set outside that pair is enough to choose the general note.
    if (today_level_set(w.bi_assumption) && today_level_set(w.awi_assumption))
        write_current_dollars_note(out, ctx, "future");
    else
        write_estimate_basis_note(out);
}

void write_earnings_used(output_file& out, print_state& state, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    page_header(out, state, ctx.run_stamp);
    out.line(at_column(16, "Earnings Used In PIA Calculation"));
    out.empty_lines(2);
    earnings_heads(out, w.totalization);
    // The years the computation used: in a totalization case they reach back
    // to the year of attaining 22 and on to the year of eligibility, beyond
    // the years the case itself holds.
    for (int y = r.span_first_year; y <= r.span_last_year; ++y) out.line(earnings_row(ctx, y));
    out.empty_lines(1);
    // These quarters are printed as one total because the rows before 1978 leave their quarters
    // column empty outside totalization cases.
    out.line("      QC's for " + fmt_int(1977, 4) + " and earlier" + std::string(20, ' ') + fmt_int(w.qc_1937, 4));
    out.empty_lines(1);
    if (w.totalization) out.line("      Relative earnings position = " + fmt_real(r.tot_avg_ratio, 8, 5));
    // Wage bases beyond the computation year matter only if both the benefit and the earnings
    // reach past it, so either one alone does not bring out this line.
    if (w.benefit_date.year > ctx.parms.comp_year && w.last_year > ctx.parms.comp_year)
        out.line("      Projected wage bases:  " +
                 fmt_text(text_of(wage_base_code_texts, w.wage_base_code), wage_base_code_text_width));
    // Under this guard only a warning about too few quarters can appear; the one for regular
    // benefits needs qc_total to reach qc_required.
    if (r.qc_total < r.qc_required) {
        out.empty_lines(1);
        write_insured_warnings(out, ctx);
    }
    // If the computation stopped at 2023 and the case holds earnings to 2025, the warning says
    // that earnings after 2023 were not used.
    if (r.last_yr < w.last_year) {
        out.empty_lines(1);
        write_unused_earnings_warning(out, ctx);
    }
    if (is_disability_case(w)) {
        out.empty_lines(1);
        write_assumed_disability_warning(out);
    }
    if (r.earn_limited_flag != 0) {
        out.empty_lines(1);
        out.line("      Warning! Earnings limited to 999999.99");
    }
}

void write_insured_status(output_file& out, print_state& state, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    page_header(out, state, ctx.run_stamp);
    out.line(at_column(25, "Insured Status"));
    out.empty_lines(2);
    out.line("      Fully insured status:");
    out.line("         Required quarters of coverage: " + fmt_int(r.qc_required, 3));
    out.line("         Actual quarters of coverage: " + fmt_int(r.qc_total, 3));
    out.line("         Insured status: " + fmt_text(fully_insured_text(r.ins_status_2), 55));
    if (is_disability_case(w)) {
        out.empty_lines(1);
        out.line("      Disability insured status:");
        // A start year of 0 means no period was set, so the line is left out while the quarter
        // counts below are still printed.
        if (r.dib_period.start.year > 0)
            out.line("         Period after disability: " + quarter_text(r.dib_period.start) + " to " +
                     quarter_text(r.dib_period.end));
        out.line("         Elapsed quarters of coverage: " + fmt_int(r.dib_quarters, 3));
        out.line("         Required quarters of coverage: " + fmt_int(r.dib_required, 3));
        out.line("         Actual quarters of coverage: " + fmt_int(r.dib_qc, 3));
        std::string_view status = "Not disability insured (not fully insured)";
        if (r.ins_status_2 == '1')
            status = disability_insured_code(r.ins_status_dib) ? "Disability insured" : "Not disability insured";
        out.line("         Insured status: " + std::string(status));
    }
    // Currently insured status is reported only for survivor type 1. The requirement of 6 is
    // written both in the printed text and in the comparison, so the two must be changed together.
    if (is_survivor_case(w) && w.survivor_type == 1) {
        out.empty_lines(1);
        out.line("      Currently insured status:");
        out.line("         Required quarters of coverage: 6");
        out.line("         Actual quarters of coverage: " + fmt_int(r.qc_13, 3));
        out.line("         Insured status: " + std::string(r.qc_13 >= 6 ? "Currently insured" : "Not currently insured"));
    }
}

}  // namespace calcorin
