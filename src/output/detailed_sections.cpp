/*
 * Prints the working of each computed method on pages of its own, then the contributions page.
 * write_detailed_sections tests the method flags and calls one writer for each method; most
 * writers print a page of yearly earnings and then a page that follows the calculation from the
 * averaging of earnings through the formula to the amounts at entitlement. The figures come mainly
 * from the results, with a few worked again for display. The exported helpers near the end print
 * the parts that several methods share, and the order of calls is the order of the lines on the
 * page.
 */
#include "output/detailed_sections.h"

#include <algorithm>
#include <string>

#include "base/month_names.h"
#include "compute/benefit_increases.h"
#include "compute/computation_years.h"
#include "compute/conversion_tables.h"
#include "rules/dime_rounding.h"
#include "compute/frozen_minimum.h"
#include "compute/insured_status.h"
#include "compute/law_change_hooks.h"
#include "compute/old_start.h"
#include "compute/pia_tables.h"
#include "compute/special_minimum.h"
#include "base/fixed_format.h"
#include "output/change_in_law_lines.h"
#include "output/method_titles.h"
#include "output/summary_notes.h"

namespace calcorin {

namespace {

// Through 1978 the increases are those of the price index table; from 1979
// the benefit increase series.
constexpr int last_price_table_year = 1978;

// The special minimum is carried from January 1979; its increases run from
// June 1979 (the fifth increase counted from 1975).
constexpr int special_minimum_base_year = 1979;
// The increases of 1975 to 1978, taken off the count since 1975 to leave those that reach the
// special minimum. A count of 6 leaves 2, for 1979 and 1980.
constexpr int increases_before_1979 = 4;

// Survivor type of a disabled widow(er).
constexpr int disabled_widow = 2;

// The law change that gives the wage-indexed formula a third bend point.

// The statement's average-wage assumption, under which the amounts of a
// later eligibility year grow by 1 percent a year.
constexpr int statement_wage_set = 6;

void empty_line(report_pages& out) { out.line(" "); }

// The method's title at column 20 and two empty lines.
void write_title(report_pages& out, int m) {
    std::string line = " ";
    put_at(line, 20, method_title(m));
    out.line(line);
    empty_line(out);
    empty_line(out);
}

void page_with_title(report_pages& out, int m) {
    out.page_header();
    write_title(out, m);
}

// A flag of zero or below means that the method has no section in the report.
bool computed(const piadata& r, int m) { return r.meth_flag[static_cast<size_t>(m)] > 0; }

// The earnings column of the matrix a method reads: the totalization
// earnings in totalization cases.
int limited_earnings_column(const workerdata& w) {
    // The special minimum does not use this choice: its page prints earn_col_total in both kinds
    // of case.
    return w.totalization ? earn_col_tot_limited : earn_col_total_limited;
}

// Whether the formula of the year of eligibility has three bend points.
bool three_bend_points(const lawchange& law, int elig_year) {
    // Both conditions are needed, because the count of bend points may be 3 in a record whose new
    // formula is not in force for this year of eligibility.
    return in_force(law, change_new_formula, elig_year) && law.alt_bp_count == 3;
}

// The PIA formula's bend points, two or three.
void write_pia_bend_points(report_pages& out, const std::array<int, 5>& bp, bool three) {
    // Bend points start at element 2, the lower edge of the second bracket. Element 4 is read only
    // when there is a third bend point.
    std::string line = "      PIA formula bend points =" + fmt_int(bp[2], 5);
    if (three)
        line += "," + fmt_int(bp[3], 6) + ", and" + fmt_int(bp[4], 6);
    else
        line += " and" + fmt_int(bp[3], 6);
    out.line(line);
    empty_line(out);
}

void write_mfb_bend_points(report_pages& out, const piadata& r) {
    out.line("      MFB formula bend points =" + fmt_int(r.mfb_bp[2], 5) + "," + fmt_int(r.mfb_bp[3], 5) +
             " and" + fmt_int(r.mfb_bp[4], 5));
    empty_line(out);
}

// Bracket portions of the PIA formula of method m, indexed 1..4.
std::array<float, 5> pia_portions(const piadata& r, int m) {
    // Element 0 stays zero and unused, so that the subscript is the number of the bracket, as
    // write_formula_lines expects.
    std::array<float, 5> portion{};
    for (size_t k = 1; k <= 4; ++k) portion[k] = r.aime_portion[k][static_cast<size_t>(m)];
    return portion;
}

// The year's earnings, high-n and the earnings used of the methods that
// index: the wage-indexed PIA (to the worker's indexing year) and the
// re-indexed widow guarantee (to the widow's).
void write_indexed_earnings_page(report_pages& out, const report_context& c, int m, int indexing_year,
                                 const year_series<double, 1937>& products) {
    // The caller must pass the indexing year and the products that belong together, since the wage
    // of that year heads the column in which the products are printed.
    const piadata& r = c.results;
    page_with_title(out, m);
    std::string head = " ";
    put_at(head, 34, "Earnings        Indexed       High n");
    out.line(head);
    out.line("      Year      Earnings      * " + fmt_real(c.parms.awi[indexing_year], 11, 2) +
             "      Earnings       Years");
    empty_line(out);
    const int column = limited_earnings_column(c.worker);
    for (int y = r.first_yr; y <= r.last_yr; ++y) {
        // A year after the indexing year, like one inside a period of disability, gets 19 blanks
        // in place of its product, which keeps the columns to its right aligned.
        std::string line = "      " + fmt_int(y, 4) + fmt_real(r.earn[column][y], 14, 2);
        // Years inside a period of disability are not indexed.
        if (y <= indexing_year && !in_disability_period(c.worker, r, y))
            line += fmt_real(products[y], 19, 4);
        else
            line += std::string(19, ' ');
        const float used = r.earn_used[static_cast<size_t>(m)][y];
        line += fmt_real(used, 14, 2);
        // A high-n year repeats the earnings used in the last column; in other years that column
        // stays empty.
        if (r.high_n_flag[static_cast<size_t>(m)][y] == 1) line += fmt_real(used, 14, 2);
        out.line(line);
    }
    write_insured_warnings(out.file, c);
}

// "AIME =" with the dividend, the computation years and the average.
void write_aime_line(report_pages& out, const report_context& c, int m, bool theoretical) {
    const piadata& r = c.results;
    // Element 0 of the earnings used holds their sum, not a year. With 35 computation years the
    // divisor is 35 * 12 = 420 months, so a sum of 420000.00 stands beside an average of 1000. The
    // average is taken from the results and is not divided out here.
    const size_t mi = static_cast<size_t>(m);
    std::string line = theoretical ? "      Theoretical AIME =" : "      AIME =";
    line += fmt_real(r.earn_used[mi][0], 10, 2) + "/(" + fmt_int(r.n_comp, 2) + "*12) =";
    line += theoretical ? fmt_real(r.aime_theo_meth[mi], 7, 0) : fmt_int(r.ame_meth[mi], 7);
    out.line(line);
}

void write_pension_line(report_pages& out, const report_context& c) {
    out.line("      Noncovered pension =" + fmt_real(c.worker.noncovered_pension, 10, 2));
    empty_line(out);
}

// The windfall elimination provision of the wage-indexed PIA.
void write_windfall(report_pages& out, const report_context& c) {
    const piadata& r = c.results;
    constexpr size_t m = method_wage_indexed;
    // The status selects the form: 0 prints nothing, a negative one prints the savings clause with
    // its years of coverage, 1 prints the offset by the pension, and other positive values print
    // the formula with reduced percentages.
    if (r.wep_status == 0) return;
    write_pension_line(out, c);
    if (r.wep_status < 0) {
        out.line("      Special minimum savings clause:");
        out.line("  " + fmt_int(r.yoc_wep, 2) + " years of coverage");
        empty_line(out);
        return;
    }
    out.line("      Years of coverage =" + fmt_int(r.yoc_wep, 3));
    empty_line(out);
    out.line("      PIA after windfall =");
    // Pro-rating follows the provision: the amount it left is the
    // theoretical PIA at eligibility of a totalization case.
    const double after = c.worker.totalization ? r.pia_theo_elig_meth[m] : r.pia_elig_meth[m];
    if (r.wep_status == 1) {
        const double before = r.pia_prewep_meth[m];
        const double pension = c.worker.noncovered_pension;
        // Half of the smaller amount is taken off, so the offset cannot exceed half the PIA. A PIA
        // of 300 with a pension of 200 gives 300 - 100 = 200; with a pension of 800 it gives 300 -
        // 150 = 150.
        out.line("      " + fmt_real(before, 9, 2) + " - .5*" + fmt_real(std::min(before, pension), 8, 2));
        out.line("        =" + fmt_real(after, 10, 2));
        empty_line(out);
        return;
    }
    // The reduced percentages are applied to the same bracket portions as the ordinary formula,
    // and three terms are printed whether or not the formula has a third bend point.
    std::array<float, 5> pct{};
    for (size_t k = 1; k <= 3; ++k) pct[k] = r.pia_pct_wep[k];
    write_formula_lines(out, pct, pia_portions(r, m), 3, after);
}

// The theoretical and pro-rata PIAs of a totalization case.
void write_pro_rata(report_pages& out, const report_context& c, int m, bool raw_line) {
    const piadata& r = c.results;
    const size_t mi = static_cast<size_t>(m);
    // This is the theoretical PIA at entitlement, where the eligibility lines use
    // pia_theo_elig_meth.
    const double theoretical = r.pia_theo_meth[mi];
    out.line("      Theoretical PIA = " + fmt_real(theoretical, 9, 2));
    empty_line(out);
    // Quarters times 3 and years times 12 put both counts in months. With 20 quarters and 35
    // computation years the fraction is 60/420, which turns a theoretical PIA of 700.00 into
    // 100.00.
    out.line("      Pro Rata PIA = (" + fmt_int(3LL * r.qc_total, 3) + "/" + fmt_int(12LL * r.n_comp, 3) +
             ") * " + fmt_real(theoretical, 9, 2) + " = " + fmt_real(r.pia_meth[mi], 9, 2));
    empty_line(out);
    if (!raw_line) return;
    // The same fraction in quarters, 20 * 700 / (4 * 35) = 100, worked here without rounding to
    // show what the stored PIA came from. The test avoids a division by zero when there are no
    // computation years.
    const double raw = r.n_comp > 0 ? r.qc_total * theoretical / (4.0 * r.n_comp) : 0.0;
    out.line("      Raw Pro Rata PIA = " + fmt_real(raw, 9, 2));
    empty_line(out);
}

// --- Section 3: the wage-indexed formula -------------------------------------

void write_wage_indexed(report_pages& out, const report_context& c) {
    const piadata& r = c.results;
    constexpr int m = method_wage_indexed;
    constexpr size_t mi = m;
    const int elig = r.index_yr;
    // Earnings are indexed to the second year before eligibility: 1988 for eligibility in 1990.
    const int indexing_year = elig - 2;
    const bool totalization = c.worker.totalization;
    write_indexed_earnings_page(out, c, m, indexing_year, r.ie_prod);

    page_with_title(out, m);
    out.line("      Base year for indexing = " + fmt_int(indexing_year, 4));
    empty_line(out);
    write_freeze_and_years(out, c, r.n_comp, r.dropout_years, r.elapsed_years, r.disability_years);
    empty_line(out);
    // In a totalization case the average shown here is the theoretical one; the pro rata average
    // follows further down, after the PIA has been pro-rated.
    write_aime_line(out, c, m, totalization);

    empty_line(out);
    const bool three = three_bend_points(c.law, elig);
    write_pia_bend_points(out, r.pia_bp, three);
    write_mfb_bend_points(out, r);

    out.line("      PIA at eligibility =");
    // The formula's own result: before the windfall provision lowered it and
    // before a totalization case was pro-rated.
    double formula_pia = totalization ? r.pia_theo_elig_meth[mi] : r.pia_elig_meth[mi];
    // This has to come after the choice above, because in a totalization case with a windfall
    // reduction the formula's result is still the amount before that reduction. A negative status,
    // the savings clause, leaves the choice as it is.
    if (r.wep_status > 0) formula_pia = r.pia_prewep_meth[mi];
    std::array<float, 5> pct{};
    for (size_t k = 1; k <= 4; ++k) pct[k] = r.pia_pct[k];
    // Three bend points divide the average into four brackets, two into three, so the number of
    // terms follows the same test as the bend-point line.
    write_formula_lines(out, pct, pia_portions(r, m), three ? 4 : 3, formula_pia);

    write_windfall(out, c);
    if (totalization) {
        write_pro_rata(out, c, m, true);
        // For a totalization case ame_meth holds the pro rata average, which is why the earlier
        // line took its average from aime_theo_meth.
        out.line("      Pro Rata AIME = " + fmt_int(r.ame_meth[mi], 7));
        empty_line(out);
    }
    write_mfb_at_eligibility(out, c, m);
    // From here the page moves from eligibility to entitlement. The increases begin in the year of
    // eligibility, so a count of 3 from 1990 covers 1990 to 1992, and the catch-up row must be the
    // one for that year of eligibility.
    write_real_wage_adjustment(out, c, m, elig);
    if (r.incr_count_meth[mi] > 0)
        write_increases_applied(out, c, elig, elig + r.incr_count_meth[mi] - 1, r.catchup_row, false);
    write_amounts_at_entitlement(out, c, m);
    write_insured_warnings(out.file, c);
}

// --- Sections 2 and 4: the PIA table methods of the pre-1977 law ------------

// Year of the Act of each PIA table code.
constexpr int table_years[] = {1990, 1952, 1954, 1958, 1965, 1967, 1969, 1971, 1972, 1973, 1977};

void write_table_year(report_pages& out, int code) {
    // The code is the subscript of table_years, so code 0 gives 1990 and code 10 gives 1977. A
    // code outside 0 to 10 prints four blanks in place of a year.
    const bool known = code >= 0 && code <= 10;
    out.line("      Applicable table: " + (known ? fmt_int(table_years[code], 4) : std::string(4, ' ')) + " Act");
    empty_line(out);
}

// "AME =" of the methods on unindexed earnings.
void write_ame_line(report_pages& out, const piadata& r, int m, int years) {
    // The caller supplies the years, because the New-Start method has its own count while the
    // transitional guarantee uses n_comp.
    const size_t mi = static_cast<size_t>(m);
    out.line("      AME =" + fmt_real(r.earn_used[mi][0], 10, 2) + "/(" + fmt_int(years, 2) + "*12)=" +
             fmt_int(r.ame_meth[mi], 6));
    empty_line(out);
}

// The year's earnings and, for the high-n years, the earnings the method used.
void write_table_earnings_page(report_pages& out, const report_context& c, int m) {
    const piadata& r = c.results;
    const size_t mi = static_cast<size_t>(m);
    page_with_title(out, m);
    std::string head = " ";
    put_at(head, 30, "High n");
    out.line(head);
    out.line("      Year      Earnings       Years");
    empty_line(out);
    const int column = limited_earnings_column(c.worker);
    // Earnings before 1951 are left out, even when the case itself starts earlier.
    for (int y = std::max(r.first_yr, 1951); y <= r.last_yr; ++y) {
        std::string line = "      " + fmt_int(y, 4) + fmt_real(r.earn[column][y], 14, 2);
        if (r.high_n_flag[mi][y] == 1) line += fmt_real(r.earn_used[mi][y], 14, 2);
        out.line(line);
    }
    write_insured_warnings(out.file, c);
}

void write_new_start(report_pages& out, const report_context& c) {
    const piadata& r = c.results;
    constexpr int m = method_new_start;
    constexpr size_t mi = m;
    write_table_earnings_page(out, c, m);

    page_with_title(out, m);
    // The count goes both to the years lines and to the divisor of the average, so that the two
    // agree on the page.
    const int years = new_start_computation_years(c.law, r);
    write_freeze_and_years(out, c, years, r.dropout_years, r.elapsed_years, r.disability_years);
    empty_line(out);
    write_ame_line(out, r, m, years);
    // The table's increases are counted from 1975, so the last year is 1974 plus the count: a
    // count of 3 ends in 1977. They are taken from the benefit series, also for the years through
    // 1978.
    write_table_year(out, r.table_meth[mi]);
    // The June 1974 table is carried through every increase from 1975.
    if (c.worker.benefit_date >= month_year{6, 1974} && r.incr_count_since_1975 > 0)
        write_increases_applied(out, c, 1975, 1974 + r.incr_count_since_1975, r.catchup_row, true);
    // The raw pro rata line is left out for this method.
    if (c.worker.totalization) write_pro_rata(out, c, m, false);
    write_amounts_at_entitlement(out, c, m);
    write_insured_warnings(out.file, c);
}

void write_transitional_guarantee(report_pages& out, const report_context& c) {
    // The eligibility year here is elig_yr rather than index_yr, and the increases start there.
    // They are not marked as a benefit series, so years through 1978 take their percentages from
    // the price index table.
    const piadata& r = c.results;
    constexpr int m = method_transitional;
    constexpr size_t mi = m;
    write_table_earnings_page(out, c, m);

    page_with_title(out, m);
    write_freeze_and_years(out, c, r.n_comp, r.dropout_years, r.elapsed_years, r.disability_years);
    empty_line(out);
    write_ame_line(out, r, m, r.n_comp);
    // The December 1978 table PIA is the PIA at eligibility.
    out.line("      Dec 1978 PIA =" + fmt_real(r.pia_elig_meth[mi], 8, 2));
    empty_line(out);
    // The bend points come first because the family maximum printed next is built from the
    // brackets between them.
    write_mfb_bend_points(out, r);
    write_mfb_at_eligibility(out, c, m);
    if (r.incr_count_meth[mi] > 0)
        write_increases_applied(out, c, r.elig_yr, r.elig_yr + r.incr_count_meth[mi] - 1, r.catchup_row, false);
    write_amounts_at_entitlement(out, c, m);
    write_insured_warnings(out.file, c);
}

// --- Section 6: the re-indexed widow guarantee --------------------------------

// Month name, day in 2 positions and year in 4, as the summary's dates.
std::string long_date(const month_day_year& d) {
    return std::string(month_name(d.month)) + " " + fmt_int(d.day, 2) + ", " + fmt_int(d.year, 4);
}

void write_reindexed_widow(report_pages& out, const report_context& c) {
    const workerdata& w = c.worker;
    const piadata& r = c.results;
    constexpr int m = method_reindexed_widow;
    constexpr size_t mi = m;
    // The widow's index year takes the place of the worker's year of eligibility throughout this
    // section. The products, bend points, percentages and catch-up row are likewise the widow's
    // own sets; mixing in the worker's would print a working that does not lead to its result.
    const int elig = r.widow_index_yr;
    const int indexing_year = elig - 2;
    write_indexed_earnings_page(out, c, m, indexing_year, r.ie_prod_widow);

    page_with_title(out, m);
    out.line("      Widow(er) born on " + long_date(w.widow_birth_date));
    empty_line(out);
    // The date of onset is shown for a disabled widow(er) alone.
    if (w.survivor_type == disabled_widow) {
        out.line("      Widow(er) disabled on " + long_date(w.widow_onset_date));
        empty_line(out);
    }
    out.line("      Base year for indexing = " + fmt_int(indexing_year, 4));
    empty_line(out);
    write_freeze_and_years(out, c, r.n_comp, r.dropout_years, r.elapsed_years, r.disability_years);
    empty_line(out);
    write_aime_line(out, c, m, false);
    empty_line(out);
    const bool three = three_bend_points(c.law, elig);
    write_pia_bend_points(out, r.pia_bp_w, three);
    out.line("      PIA at eligibility =");
    std::array<float, 5> pct{};
    for (size_t k = 1; k <= 4; ++k) pct[k] = r.pia_pct_w[k];
    write_formula_lines(out, pct, pia_portions(r, m), three ? 4 : 3, r.pia_elig_meth[mi]);
    write_real_wage_adjustment(out, c, m, elig);
    if (r.incr_count_meth[mi] > 0)
        write_increases_applied(out, c, elig, elig + r.incr_count_meth[mi] - 1, r.widow_catchup_row, false);
    // Printed here rather than through write_amounts_at_entitlement, which would add a family
    // maximum of this method; the line below refers to the wage-indexed one instead.
    out.line("      PIA at entitlement =" + fmt_real(r.pia_meth[mi], 9, 2));
    empty_line(out);
    out.line("      MFB at entitlement = (same as for wage-indexed)");
    empty_line(out);
    write_insured_warnings(out.file, c);
}

// --- Section 1: the Old-Start method -----------------------------------------

// Year of the amendments and name of the table of each applicable method.
constexpr std::string_view amendment_years[] = {"", "1939", "1950", "1950", "1965",
                                                "1967", "1977", "1977", "1990"};
// Runs parallel to amendment_years: both are indexed by os_method, with an empty entry at 0. A new
// method needs an entry at the same place in each.
constexpr std::string_view old_start_tables[] = {"", "", "1950 Conversion Table", "1958 Conversion Table",
                                                 "", "", "Pre-1977 Act PIA Table", "December 1978 PIA Table",
                                                 "Pre-1977 Act PIA Table"};

// The last year of earnings the method counts: the year before eligibility
// under the December 1978 table.
int old_start_last_year(const piadata& r) {
    // With eligibility in 1980 and results that run to 1985, the December 1978 table counts
    // earnings through 1979. A case that ends before eligibility keeps its own last year.
    if (r.os_method == os_1977_dec_1978 && r.last_yr >= r.elig_yr) return r.elig_yr - 1;
    return r.last_yr;
}

void write_old_start_earnings_page(report_pages& out, const report_context& c) {
    const workerdata& w = c.worker;
    const piadata& r = c.results;
    constexpr int m = method_old_start;
    page_with_title(out, m);
    std::string head = " ";
    put_at(head, 24, "Imputed");
    put_at(head, 35, "High n");
    out.line(head);
    out.line("      Year  Earnings  Earnings    Years");
    empty_line(out);
    const int column = limited_earnings_column(w);
    // A case whose first year is 1950 holds the 1937-1950 total in 1950.
    const double total_1937_50 = w.totalization ? r.earn_1937_50_tot : r.earn_1937_50;
    // The cap keeps the subscripts of the yearly arrays within the years the program handles.
    const int last = std::min(old_start_last_year(r), last_handled_year);
    for (int y = 1937; y <= last; ++y) {
        // The other years take their earnings from the matrix; the 1950 row of such a case stands
        // for fourteen years at once.
        const double earnings = y == 1950 && w.first_year == 1950 ? total_1937_50 : r.earn[column][y];
        const float imputed = r.earn_used[m][y];
        std::string line = "      " + fmt_int(y, 4) + fmt_real(earnings, 10, 2) + fmt_real(imputed, 10, 2);
        if (r.high_n_flag[m][y] == 1) line += fmt_real(imputed, 10, 2);
        out.line(line);
    }
    write_insured_warnings(out.file, c);
}

// The December 1978 table of the applicable method 7, its windfall
// provision, pro-rating and family maximum.
void write_old_start_december_1978(report_pages& out, const report_context& c) {
    const workerdata& w = c.worker;
    const piadata& r = c.results;
    constexpr int m = method_old_start;
    // The amount the windfall provision or the pro-rating started from.
    double december_1978 = r.pia_elig_meth[m];
    // The windfall test comes first because that provision acts before pro-rating. In a
    // totalization case with both, the page then runs from this amount through the reduced one,
    // which is the theoretical PIA, to the pro rata PIA.
    if (r.wep_status != 0)
        december_1978 = r.pia_prewep_meth[m];
    else if (w.totalization)
        december_1978 = r.pia_theo_elig_meth[m];
    // The New-Start AME line before it ends with its empty line.
    out.line("      Dec 1978 PIA =" + fmt_real(december_1978, 8, 2));
    empty_line(out);
    if (r.wep_status != 0) {
        write_pension_line(out, c);
        const double before = r.pia_prewep_meth[m];
        const double after = w.totalization ? r.pia_theo_elig_meth[m] : r.pia_elig_meth[m];
        out.line("      PIA after windfall =");
        // The offset is half of the smaller of PIA and pension, worked as in write_windfall.
        out.line("      " + fmt_real(before, 9, 2) + " - .5*" +
                 fmt_real(std::min(before, static_cast<double>(w.noncovered_pension)), 8, 2));
        out.line("        =" + fmt_real(after, 10, 2));
        empty_line(out);
    }
    if (w.totalization) write_pro_rata(out, c, m, true);
    // The family maximum follows the reductions on the page, though its portions come ready from
    // the results.
    write_mfb_bend_points(out, r);
    write_mfb_at_eligibility(out, c, m);
    if (r.incr_count_meth[m] > 0)
        write_increases_applied(out, c, r.elig_yr, r.elig_yr + r.incr_count_meth[m] - 1, r.catchup_row, false);
}

void write_old_start(report_pages& out, const report_context& c) {
    const workerdata& w = c.worker;
    const piadata& r = c.results;
    constexpr int m = method_old_start;
    const int variant = r.os_method;
    write_old_start_earnings_page(out, c);

    page_with_title(out, m);
    // Outside this range the arrays must not be indexed, so the two lines are printed with blank
    // text.
    const bool known = variant >= os_1939_act && variant <= os_1990_act;
    out.line("      Applicable method: " + fmt_text(known ? amendment_years[variant] : "", 4) + " Amendments");
    out.line("        " + fmt_text(known ? old_start_tables[variant] : "", 24));
    empty_line(out);
    // The method counts its years from 1937 (or the year of attaining 22):
    // the same count as the method's own.
    int elapsed = 0;
    int disability = 0;
    // The counts are worked again because those in the results are not this method's. elapsed must
    // be filled before the call to computation_years, which is given it.
    elapsed_years_count(w, c.law, r, 1, elapsed, disability);
    int years = 0;
    int dropout = 0;
    computation_years(w, c.law, r, 1, years, dropout, elapsed);
    write_freeze_and_years(out, c, years, dropout, elapsed, disability);
    empty_line(out);
    // os_ame is the average on earnings from 1937. The ame_meth entry of this method holds the
    // New-Start average, printed further down for the variants that use it.
    out.line("      AME =" + fmt_real(r.earn_used[m][0], 10, 2) + "/(" + fmt_int(years, 2) + "*12)=" +
             fmt_int(r.os_ame, 6));
    empty_line(out);
    out.line("      PIB before applying increment years =");
    std::array<float, 5> pct{};
    pct[1] = r.os_pct[1];
    pct[2] = r.os_pct[2];
    std::array<float, 5> portion{};
    // Splits the average at the bend points. With 50 and 250, an average of 180 gives portions of
    // 50 and 130, one of 300 gives 50 and 200, and one of 30 gives 30 and 0, where the outer max
    // removes the negative difference.
    portion[1] = static_cast<float>(std::min(r.os_ame, r.os_bp[2]));
    portion[2] = static_cast<float>(std::max(std::min(r.os_ame - r.os_bp[2], r.os_bp[3] - r.os_bp[2]), 0));
    write_formula_lines(out, pct, portion, 2, r.os_pib);
    out.line("      Increment years = " + fmt_int(r.os_incr_years, 2));
    empty_line(out);
    out.line("      PIB after applying increment years =" + fmt_real(r.os_pib_incr, 7, 2));
    empty_line(out);

    // The method of the 1939 Act matches neither branch and goes straight to the amounts at
    // entitlement. The range test in the second branch depends on the order of the os_ values.
    if (variant == os_1950_conversion) {
        out.line("      1950 PIA =" + fmt_real(r.pia_elig_meth[m], 6, 2));
        empty_line(out);
        // The row is checked before the conversion table is read; an unknown row prints a maximum
        // of 0.00.
        const bool row_known = r.os_row >= 1 && r.os_row <= conversion_1950_rows;
        const double mfb_1950 = row_known ? conversion_1950(r.os_row).mfb_1950 : 0.0;
        out.line("      1950 MFB =" + fmt_real(mfb_1950, 6, 2));
        empty_line(out);
    } else if (variant >= os_1958_conversion && variant <= os_1990_act) {
        out.line("      New-Start AME =" + fmt_int(r.ame_meth[m], 6));
        empty_line(out);
        // Two variants use the pre-1977 table and its increases from 1975; the December 1978 table
        // has a longer working of its own. The rest show just the New-Start average.
        if (variant == os_1977_pre_table || variant == os_1990_act) {
            write_table_year(out, r.table_meth[m]);
            // The June 1974 table is carried through every increase from 1975.
            if (w.benefit_date >= month_year{6, 1974} && r.incr_count_meth[m] > 0)
                write_increases_applied(out, c, 1975, 1974 + r.incr_count_meth[m], r.catchup_row, true);
        } else if (variant == os_1977_dec_1978) {
            write_old_start_december_1978(out, c);
        }
    }
    write_amounts_at_entitlement(out, c, m);
    write_insured_warnings(out.file, c);
}

// --- Section 5: the special minimum ------------------------------------------

// The family maximum of January 1979: one and a half times the January 1979
// PIA. The disability maximum of a disability case replaces the method's
// MFB at eligibility, so it is worked again from the PIA there.
double january_1979_mfb(const piadata& r) {
    constexpr size_t mi = method_special_min;
    // Without a disability maximum the stored family maximum is still that of January 1979.
    // Otherwise a PIA of 200.00 gives 1.5 * 200 = 300.00, rounded by the rule for 1978.
    if (r.dib_mfb_code[mi] == 0) return r.mfb_elig_meth[mi];
    return round_dime(1.5 * r.pia_elig_meth[mi], special_minimum_base_year - 1);
}

void write_special_minimum(report_pages& out, const report_context& c) {
    const workerdata& w = c.worker;
    const piadata& r = c.results;
    constexpr int m = method_special_min;
    constexpr size_t mi = m;

    page_with_title(out, m);
    std::string head = " ";
    put_at(head, 28, "percent of");
    out.line(head);
    head = " ";
    put_at(head, 30, "old-law");
    out.line(head);
    head = " ";
    put_at(head, 31, "base      required   years of");
    out.line(head);
    out.line("      year      earnings    required    earnings   coverage");
    empty_line(out);
    // The years 1937 to 1950 share one row. The width of 32 equals the 10 + 14 + 8 positions of
    // the three columns in the yearly rows, so the years of coverage line up beneath the same
    // heading.
    if (w.first_year < 1951)
        out.line("      1937-50" + fmt_real(r.earn_1937_50, 11, 2) + fmt_int(r.yoc_1937_50, 32));
    // Stops at the earlier of the worker's last year and that of the results, so no later row is
    // printed.
    const int last = std::min(w.last_year, r.last_yr);
    for (int y = std::max(w.first_year, 1951); y <= last; ++y) {
        const float fraction = r.spmin_pct_year[y];
        std::string line = "      " + fmt_int(y, 4) + fmt_real(r.earn[earn_col_total][y], 14, 2);
        // The share of the old-law base is printed as the fraction the
        // required earnings are worked from, as the formula percentages are.
        line += fmt_real(fraction, 10, 2);
        // The required earnings are worked from the year's fraction and the old-law wage base,
        // giving the amount against which the earnings in the same row can be compared.
        line += fmt_real(year_of_coverage_earnings(fraction, c.parms.wage_base_old_law[y]), 14, 2);
        // For this method the high-n flag holds the year's credit of coverage, so it is printed as
        // a number and not used to choose a column.
        line += fmt_int(r.high_n_flag[mi][y], 8);
        out.line(line);
    }
    write_insured_warnings(out.file, c);

    page_with_title(out, m);
    out.line("      Years of coverage =" + fmt_int(r.yoc, 3));
    empty_line(out);
    // Years past the cap add nothing: 35 years of coverage are 25 over 10, which a cap of 20
    // brings down to 20.
    out.line("      Years of coverage over 10, up to " + fmt_int(r.spmin_years_cap, 2) + " = " +
             fmt_int(r.spmin_years_over_10, 2));
    empty_line(out);
    out.line("      Amount per year =" + fmt_real(r.spmin_amount_year, 6, 2));
    empty_line(out);
    // Before 1979 the product is the PIA at entitlement itself, with no increases to show. From
    // 1979 it is the amount of January 1979, kept as the PIA at eligibility: 15 years at 11.50
    // give 172.50.
    if (w.benefit_date.year < special_minimum_base_year) {
        out.line("      PIA =" + fmt_int(r.spmin_years_over_10, 3) + " *" + fmt_real(r.spmin_amount_year, 6, 2) +
                 " =" + fmt_real(r.pia_meth[mi], 9, 2));
        empty_line(out);
        out.line("      MFB =" + fmt_real(r.mfb_meth[mi], 10, 2));
        empty_line(out);
    } else {
        out.line("      January 1979 PIA = " + fmt_int(r.spmin_years_over_10, 2) + " *" +
                 fmt_real(r.spmin_amount_year, 6, 2) + " =" + fmt_real(r.pia_elig_meth[mi], 8, 2));
        empty_line(out);
        // A benefit date from January to May 1979 comes before the first increase, so the January
        // maximum and the increases are passed over and the amounts at entitlement follow
        // directly.
        if (w.benefit_date >= month_year{6, special_minimum_base_year}) {
            out.line("      MFB in January 1979 =" + fmt_real(january_1979_mfb(r), 9, 2));
            empty_line(out);
            // May be zero or negative when few increases have been counted since 1975, in which
            // case the list is left out altogether.
            const int increases = r.incr_count_since_1975 - increases_before_1979;
            // The special minimum takes the catch-up increases of the first row.
            if (increases > 0)
                write_increases_applied(out, c, special_minimum_base_year,
                                        special_minimum_base_year + increases - 1, 1, true);
        }
        write_amounts_at_entitlement(out, c, m);
    }
    write_insured_warnings(out.file, c);
}

// --- Section 7: the frozen minimum -------------------------------------------

void write_frozen_minimum(report_pages& out, const report_context& c) {
    const piadata& r = c.results;
    constexpr int m = method_frozen_min;
    constexpr size_t mi = m;
    page_with_title(out, m);
    out.line("      PIA at eligibility =" + fmt_real(r.pia_elig_meth[mi], 9, 2));
    empty_line(out);
    out.line("      MFB at eligibility =" + fmt_real(r.mfb_elig_meth[mi], 9, 2));
    empty_line(out);
    if (r.incr_count_meth[mi] > 0) {
        // The increases of this method have a starting year of their own, which need not be taken
        // from the year of eligibility in the results. The last year is inclusive, hence the minus
        // 1.
        const int first = frozen_minimum_increase_year(c.worker, r);
        write_increases_applied(out, c, first, first + r.incr_count_meth[mi] - 1, r.catchup_row, false);
    }
    write_amounts_at_entitlement(out, c, m);
    write_insured_warnings(out.file, c);
}

// --- The contributions page --------------------------------------------------

void write_contributions(report_pages& out, const report_context& c) {
    const workerdata& w = c.worker;
    const piadata& r = c.results;
    out.page_header();
    std::string head = " ";
    put_at(head, 30, "Contributions");
    out.line(head);
    empty_line(out);
    out.line("      year    Earnings     OASI       DI      OASDI       HI     OASDHI");
    empty_line(out);
    // The years the computation used, as the Earnings Used page lists them
    // (a totalization case's span reaches the years of attaining 22 and of
    // eligibility, with no contributions of their own).
    const int first = std::max(r.span_first_year, 1937);
    const int last = std::min(r.span_last_year, last_handled_year);
    for (int y = first; y <= last; ++y) {
        std::string line = "      " + fmt_int(y, 4) + fmt_real(w.earn_oasdi[y], 12, 2);
        line += fmt_real(r.tax_year[tax_oasi][y], 10, 2);
        line += fmt_real(r.tax_year[tax_di][y], 10, 2);
        line += fmt_real(r.tax_year[tax_oasdi][y], 10, 2);
        line += fmt_real(r.tax_hi_year[y], 10, 2);
        line += fmt_real(r.tax_oasdhi_year[y], 10, 2);
        out.line(line);
    }
    empty_line(out);
    std::string total = "      Total" + fmt_real(r.earn_total, 11, 2);
    // The totals are those of the results, not sums of the printed rows. The loop depends on the
    // tax kinds being numbered in a row from OASI to OASDHI, in the order of the columns.
    for (int k = tax_oasi; k <= tax_oasdhi; ++k) total += fmt_real(r.tax_total[static_cast<size_t>(k)], 10, 2);
    out.line(total);
}

}  // namespace

// Prints terms 1 to `terms`, which may be at most 4; the last one ends with the result and the
// others with a plus sign. The result is the caller's and is not summed here, so it must belong to
// the percentages and portions passed with it.
void write_formula_lines(report_pages& out, const std::array<float, 5>& pct,
                         const std::array<float, 5>& portion, int terms, double result) {
    for (int k = 1; k <= terms; ++k) {
        const size_t ki = static_cast<size_t>(k);
        std::string line = "        " + fmt_real(pct[ki], 3, 2) + " *" + fmt_real(portion[ki], 6, 0);
        line += k < terms ? " +" : " =" + fmt_real(result, 8, 2);
        out.line(line);
    }
    empty_line(out);
}

// The last line is not followed by an empty line; the callers add it.
void write_freeze_and_years(report_pages& out, const report_context& c, int computation_years,
                            int dropout_years, int elapsed_years, int di_dropout_years) {
    const workerdata& w = c.worker;
    // Elements 1 and 2 are the first and last whole years of one period, 3 and 4 those of the
    // other. A last year before the first, such as 1985 to 1984, means that the period contains no
    // whole year.
    const auto& period = c.results.dis_period;
    if (w.disab_code > 0) {
        const bool first_proper = period[2] >= period[1];
        // A second period is held only when the case has two.
        const bool second_proper = w.disab_code > 1 && period[4] >= period[3];
        if (!first_proper && !second_proper) {
            out.line("      No years wholly within disability freeze");
        } else {
            out.line("      Years wholly within disability freeze:");
            // The second period is printed above the first, with "and" between them when both have
            // whole years.
            if (second_proper) out.line("         " + fmt_int(period[3], 4) + " to " + fmt_int(period[4], 4));
            if (first_proper && second_proper) out.line("         and");
            if (first_proper) out.line("         " + fmt_int(period[1], 4) + " to " + fmt_int(period[2], 4));
        }
        empty_line(out);
    }
    out.line("      Number of DI dropout years =" + fmt_int(di_dropout_years, 3));
    empty_line(out);
    out.line("      Number of elapsed years =" + fmt_int(elapsed_years, 3));
    empty_line(out);
    out.line("      Number of dropout years =" + fmt_int(dropout_years, 3));
    empty_line(out);
    // The subtraction is shown and not carried out, so the caller's three counts must fit
    // together: 40 elapsed years less 5 dropout years should come with 35 computation years.
    out.line("      Number of computation years = " + fmt_int(elapsed_years, 3) + " -" + fmt_int(dropout_years, 2) +
             " = " + fmt_int(computation_years, 2));
}

void write_mfb_at_eligibility(report_pages& out, const report_context& c, int m) {
    const piadata& r = c.results;
    const size_t mi = static_cast<size_t>(m);
    const int rule = r.dib_mfb_code[mi];
    // Under these two rules the cap is applied to the PIA at entitlement, so
    // write_amounts_at_entitlement prints the working instead and there is nothing to show at
    // eligibility.
    if (rule == 1 || rule == 3) return;
    out.line("      MFB at eligibility =");
    if (rule == 2) {
        // The disability maximum starts from 85 percent of the wage-indexed AIME.
        out.line("        " + fmt_real(r.dib_mfb_factor[mi], 4, 2) + " *" +
                 fmt_int(r.ame_meth[method_wage_indexed], 7));
        out.line("        (MFB cap on DI cases) =" + fmt_real(r.mfb_elig_meth[mi], 9, 2));
        empty_line(out);
        return;
    }
    for (size_t k = 1; k <= 3; ++k)
        out.line("        " + fmt_real(r.mfb_pct[k], 4, 2) + " *" + fmt_real(r.mfb_portion[k][mi], 8, 2) + " +");
    // The fourth bracket stands outside the loop because its line ends with the family maximum
    // instead of a plus sign.
    out.line("        " + fmt_real(r.mfb_pct[4], 4, 2) + " *" + fmt_real(r.mfb_portion[4][mi], 8, 2) + " =" +
             fmt_real(r.mfb_elig_meth[mi], 10, 2));
    empty_line(out);
}

void write_increases_applied(report_pages& out, const report_context& c, int first, int last,
                             int catchup_row, bool benefit_series) {
    out.line("      CPI increases applied:");
    for (int y = first; y <= last; ++y) {
        // A year without an entry in the tables is passed over before either one is indexed.
        if (y < 1951 || y > last_handled_year) continue;
        // With benefit_series false, 1978 is read from the historical price table and 1979 from
        // the benefit increases. With it true, the benefit increases serve for the early years as
        // well.
        const bool price_table = !benefit_series && y <= last_price_table_year;
        const float pct = price_table ? c.law.cpi_incr_hist[y] : c.parms.bi_pct[y];
        out.line("         " + fmt_real(pct, 4, 1) + " % for " + fmt_int(y, 4));
        if (catchup_applies(c.parms, y, catchup_row) == 1) {
            // The column counts from the year after comp_year: with 1990, the year 1991 is column
            // 0 and 1993 is column 2. An earlier year would give a negative column, so
            // catchup_applies has to be asked first.
            const double catchup = c.parms.catchup(catchup_row, y - c.parms.comp_year - 1);
            out.line("         " + fmt_real(catchup, 4, 1) + " % for " + fmt_int(y, 4) + " catch-up");
        }
    }
    empty_line(out);
}

void write_amounts_at_entitlement(report_pages& out, const report_context& c, int m) {
    const piadata& r = c.results;
    const size_t mi = static_cast<size_t>(m);
    out.line("      PIA at entitlement =" + fmt_real(r.pia_meth[mi], 9, 2));
    empty_line(out);
    // The same code that made write_mfb_at_eligibility print nothing brings the working here, so
    // the two functions must agree on rules 1 and 3.
    const int rule = r.dib_mfb_code[mi];
    if (rule == 1 || rule == 3) {
        // The cap is 150 percent of the wage-indexed PIA, or the method's own PIA.
        const double pia = rule == 1 ? r.pia_meth[method_wage_indexed] : r.pia_meth[mi];
        out.line("      MFB at entitlement =");
        // Shows the factor and the PIA it applies to, such as 1.50 * 600.00, while the resulting
        // 900.00 on the next line comes from the results. Under rule 1 that PIA is the
        // wage-indexed one, even on another method's page.
        out.line("        " + fmt_real(r.dib_mfb_factor[mi], 4, 2) + " *" + fmt_real(pia, 9, 2));
        out.line("        (MFB cap on DI cases) =" + fmt_real(r.mfb_meth[mi], 9, 2));
    } else {
        out.line("      MFB at entitlement =" + fmt_real(r.mfb_meth[mi], 9, 2));
    }
    empty_line(out);
}

void write_real_wage_adjustment(report_pages& out, const report_context& c, int m, int elig_year) {
    const piadata& r = c.results;
    const int comp_year = c.parms.comp_year;
    // Both conditions must hold: the statement's wage assumption and an eligibility year after
    // comp_year. Otherwise the section has no trace of the adjustment, not even an empty line.
    if (c.worker.awi_assumption != statement_wage_set || elig_year <= comp_year) return;
    const size_t mi = static_cast<size_t>(m);
    out.line("      Real-wage-gain adjustment for NOVIS calculation:");
    out.line("         Factor = " + fmt_real(stmt_growth_factor(c.parms, elig_year), 4, 2));
    out.line("         PIA after adjustment = " + fmt_real(r.pia_stmt_meth[mi], 7, 2));
    if (c.worker.benefit_kind == 3) out.line("         MFB after adjustment = " + fmt_real(r.mfb_stmt_meth[mi], 7, 2));
    empty_line(out);
}

// The sections follow the order of these tests, not the section numbers in the headings above.
void write_detailed_sections(report_pages& out, const report_context& c) {
    const piadata& r = c.results;
    if (computed(r, method_old_start)) write_old_start(out, c);
    if (computed(r, method_new_start)) write_new_start(out, c);
    if (computed(r, method_wage_indexed)) write_wage_indexed(out, c);
    if (computed(r, method_transitional)) write_transitional_guarantee(out, c);
    if (computed(r, method_special_min)) write_special_minimum(out, c);
    if (computed(r, method_reindexed_widow)) write_reindexed_widow(out, c);
    if (computed(r, method_frozen_min)) write_frozen_minimum(out, c);
    if (computed(r, method_law_change)) write_change_in_law_page(out, c);
    // Has no flag of its own, so this page closes the report even when no method was computed.
    write_contributions(out, c);
}

}  // namespace calcorin
