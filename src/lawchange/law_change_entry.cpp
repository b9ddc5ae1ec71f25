/*
 * Asks the user which changes from present law apply, then for the years and amounts those changes
 * need, and saves the result. enter_law_changes clears the indicators, lets choose_changes set
 * them in law.JIND, and passes the same record to ask_details, which puts questions only for
 * changes in force. The choices must therefore be complete before the details start. Answers go
 * straight into the lawchange record as they are given, and a refused answer rings the bell and
 * repeats its question or screen, so no routine here returns a refused value.
 */
#include "lawchange/law_change_entry.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_format.h"
#include "lawchange/law_change_file.h"

namespace calcorin {

namespace {

constexpr std::string_view entry_title = "Changes from present law";
constexpr int entry_title_column = 25;
// Page p covers changes 10(p - 1) + 1 to 10p, so the three pages shown by choose_change reach
// number 30.
constexpr int changes_per_page = 10;
constexpr int label_width = 65;

// The years the per-year tables of the new benefit formula and of the
// specified bend-point increases hold.
using formula_years = decltype(lawchange::alt_pct);
using increase_years = decltype(lawchange::bp_increase);

// A question of the details: its prompt lines and whether an empty line
// follows them before the answer is read.
struct question {
    // A prompt can take several lines, and they are kept together so that a refused answer can
    // repeat the whole question.
    std::vector<std::string> lines;
    bool empty_line = false;
};

question asked(std::initializer_list<std::string> lines) { return {lines, false}; }
question asked_then_empty_line(std::initializer_list<std::string> lines) { return {lines, true}; }

void put_question(console& con, const question& q) {
    for (const std::string& l : q.lines) con.line(l);
    if (q.empty_line) con.line();
}

// One integer; an answer that is not one, or one `accepts` refuses, rings
// the bell and the question is asked again.
template <class Accepts>
int ask_integer(console& con, const question& q, Accepts accepts) {
    for (;;) {
        put_question(con, q);
        const std::optional<int> answer = con.read_integer();
        // The test for an empty answer comes first, so accepts is called only with a real integer.
        if (answer && accepts(*answer)) return *answer;
        con.ring_bell();
    }
}

int ask_integer(console& con, const question& q) {
    // Any integer passes, zero and negative ones included; callers that need limits use the
    // overload with a predicate or ask_year_within.
    return ask_integer(con, q, [](int) { return true; });
}

int ask_year_within(console& con, const question& q, int first, int last) {
    // Both limits are inclusive, so the first and the last year of a table can be entered.
    return ask_integer(con, q, [first, last](int year) { return year >= first && year <= last; });
}

// One amount, as the law-change file holds it; an answer that is not a
// number, or one no amount line can hold, rings the bell and the question is
// asked again.
float ask_amount(console& con, const question& q) {
    for (;;) {
        put_question(con, q);
        const std::optional<double> answer = con.read_real();
        // The fit test works on the number as typed, before it is brought to the file's decimals
        // and narrowed to float.
        if (answer && amount_fits_law_change_file(*answer)) return in_file_decimals(*answer);
        con.ring_bell();
    }
}

// "   n) label": the number right-aligned in two columns, the label padded.
std::string option_line(int number, std::string_view label) {
    // The result is 72 characters wide: 3 blanks, 2 for the number, 2 for the bracket and blank,
    // 65 for the label. One-digit and two-digit numbers thus line up.
    return "   " + fmt_int(number, 2) + ") " + fmt_text(label, label_width);
}

// Elements count from 0 while changes and types count from 1, so callers subtract 1: change 11 has
// its label at element 10.
std::string_view label_at(int element) { return law_change_labels[static_cast<std::size_t>(element)]; }

// --- choosing changes ----------------------------------------------------

void change_page(console& con, int page) {
    con.title_screen(entry_title_column, entry_title);
    con.line("   Enter change from present law:");
    con.line("    0) no more changes from present law ");
    // For page 2 this runs from 11 to 20, which reads label elements 10 to 19.
    for (int n = (page - 1) * changes_per_page + 1; n <= page * changes_per_page; ++n)
        con.line(option_line(n, label_at(n - 1)));
}

// The three pages of changes; the choice is read after the third, which
// alone is shown again when the choice is refused.
int choose_change(console& con) {
    change_page(con, 1);
    con.press_return();
    change_page(con, 2);
    con.press_return();
    for (;;) {
        change_page(con, 3);
        const std::optional<int> choice = con.read_integer();
        // The upper limit also protects JIND, since choose_changes uses the returned number as its
        // index; 0 is kept apart as the end of the choices.
        if (choice && *choice >= 0 && *choice <= law_change_count) return *choice;
        con.ring_bell();
    }
}

// The screen on which a change with sub-types takes its type. The special
// minimum offers the first three of its seven types; the others combine the
// percent of base and come only from the law-change file.
struct subtype_screen {
    int title_column;
    std::string_view title;
    std::string_view prompt;
    // Element of the label table that holds the label of type 1; the labels of the other types
    // follow it in order.
    int labels_at;
    int types_offered;
};

// An empty result means the change has no types and is simply on or off.
std::optional<subtype_screen> subtype_screen_of(int change) {
    switch (change) {
        case change_new_windfall:
            return subtype_screen{21, "Type of windfall elimination provision",
                                  "   Enter type of windfall elimination provision", windfall_labels_at, 2};
        case change_new_special_minimum:
            return subtype_screen{24, "Type of special minimum proposal", "   Enter type of special minimum proposal:",
                                  special_minimum_labels_at, 3};
        case change_tg_earnings_after_62:
        case change_tg_average_old_law:
        case change_tg_average_type_16:
        case change_zelvic_notch_2:
            // These four changes share one screen and one set of labels, but the type chosen is
            // stored under the number of the change itself, so they can hold different types.
            return subtype_screen{20, "Type of transitional guarantee proposal",
                                  "   Enter type of transitional guarantee proposal:", guarantee_period_labels_at, 2};
        case change_childcare_dropin:
            return subtype_screen{20, "Type of childcare drop-in year proposal",
                                  "   Enter type of childcare drop-in year proposal:", child_care_labels_at, 8};
        case change_ombrel_2_zelvic_4:
            return subtype_screen{20, "Type of PIA table declining excess proposal",
                                  "   Enter type of PIA table declining excess proposal:", declining_excess_labels_at,
                                  2};
        default: return std::nullopt;
    }
}

// There is no way back to the changes without a type.
int choose_subtype(console& con, const subtype_screen& screen) {
    for (;;) {
        con.title_screen(screen.title_column, screen.title);
        con.line(screen.prompt);
        // Type 1 uses element labels_at itself, hence the - 1; with 8 types the last label read is
        // at labels_at + 7.
        for (int t = 1; t <= screen.types_offered; ++t) con.line(option_line(t, label_at(screen.labels_at + t - 1)));
        const std::optional<int> type = con.read_integer();
        if (type && *type >= 1 && *type <= screen.types_offered) return *type;
        con.ring_bell();
    }
}

// Choices until 0. A change chosen again is set again: a later sub-type
// replaces the earlier one, and no change can be taken back.
void choose_changes(console& con, lawchange& law) {
    for (;;) {
        const int change = choose_change(con);
        if (change == 0) return;
        const std::optional<subtype_screen> screen = subtype_screen_of(change);
        // Zero means not chosen. A plain change gets 1, and one with types gets the type number,
        // so answering 2 on the windfall screen stores 2.
        law.JIND[change] = screen ? choose_subtype(con, *screen) : 1;
    }
}

// --- details of the changes chosen ------------------------------------------

int& first_year(lawchange& law, law_change_number change) { return law.JSTART(1, change); }
// Row 1 of JSTART holds first years and row 2 last years. Both helpers return references, so that
// an answer can be assigned directly into the record.
int& last_year(lawchange& law, law_change_number change) { return law.JSTART(2, change); }

std::string with_year(std::string_view prompt, int year) { return std::string(prompt) + fmt_int(year, 4); }

void ask_new_formula(console& con, lawchange& law) {
    // The limits come from the table's own columns, so a change in the table's size moves the
    // accepted years with it, and the loops below stay inside alt_pct.
    const int lowest = formula_years::first_col;
    const int highest = formula_years::last_col;
    // The answer goes into the record and into a local at once; the locals then bound the loop
    // over the years.
    const int first = first_year(law, change_new_formula) =
        ask_year_within(con, asked({"   Enter first year of alternative benefit formula "}), lowest, highest);
    const int last = last_year(law, change_new_formula) =
        ask_year_within(con, asked({"   Enter last year of alternative benefit formula"}), lowest, highest);
    // The count is limited to 2 or 3 because it sets how many rows of the tables are filled and
    // how many of the four ordinals are used.
    const int bend_points = law.alt_bp_count =
        ask_integer(con, asked({"   Enter number of bend points in alt benefit formula"}),
                    [](int n) { return n == 2 || n == 3; });
    static constexpr std::string_view ordinals[] = {"first", "second", "third", "fourth"};
    // Both years are included, and a year's percentages are asked before its bend points. If the
    // last year lies before the first, no table question is put.
    for (int y = first; y <= last; ++y) {
        // A formula has one more percentage than it has bend points: with 2 bend points, rows 1 to
        // 3 are asked for, with 3 bend points rows 1 to 4.
        for (int k = 1; k <= bend_points + 1; ++k)
            law.alt_pct(k, y) = ask_amount(
                con, asked({with_year("   Enter " + std::string(ordinals[k - 1]) + " alternative PIA percentage for ", y)}));
        // Bend points are stored from row 2 on, so the wording uses k - 2: row 2 is asked for as
        // the "first" bend point and row 3 as the "second".
        for (int k = 2; k <= bend_points + 1; ++k)
            law.alt_bp(k, y) = ask_integer(
                con, asked({with_year("   Enter " + std::string(ordinals[k - 2]) + " alternative PIA bend point for ", y)}));
    }
}

void ask_specified_increases(console& con, lawchange& law) {
    // As with the new formula, the limits are those of the table being filled, so that bp_increase
    // is indexed only by years it holds.
    const int lowest = increase_years::first_year;
    const int highest = increase_years::last_year;
    const int first = first_year(law, change_bp_specified_rates) = ask_year_within(
        con, asked({"   Enter first year bend points increasing at specified rate "}), lowest, highest);
    const int last = last_year(law, change_bp_specified_rates) = ask_year_within(
        con, asked({"   Enter last year bend points increasing at specified rate "}), lowest, highest);
    // Only the years from first to last are written; increases entered earlier for other years
    // stay in the table.
    for (int y = first; y <= last; ++y)
        law.bp_increase[y] = ask_amount(con, asked_then_empty_line({with_year("   Enter bend point increases in ", y)}));
}

// The type acts as a sum of flags: 1 for the dollar amount, 2 for the maximum years, 4 for the
// percent of base. Type 3 is 1 + 2, so it asks for the amount and the years but not for the
// percent.
bool asks_spmin_amount(int type) { return type % 2 == 1; }
bool asks_spmin_max_years(int type) { return type % 4 == 2 || type % 4 == 3; }
bool asks_spmin_pct_base(int type) { return type >= 4; }

void ask_special_minimum(console& con, lawchange& law) {
    // The type was stored by choose_changes, so this must run after the choices; the first year is
    // asked for every type, the rest by flag.
    const int type = law.JIND[change_new_special_minimum];
    first_year(law, change_new_special_minimum) =
        ask_integer(con, asked_then_empty_line({"   Enter first year of special minimum change"}));
    if (asks_spmin_amount(type))
        law.spmin_amount = ask_amount(con, asked_then_empty_line({"   Enter alternative special minimum dollar amount"}));
    if (asks_spmin_max_years(type))
        law.spmin_max_years = ask_integer(
            con, asked_then_empty_line({"   Enter maximum number of years of coverage for ", " special minimum"}));
    if (asks_spmin_pct_base(type))
        law.spmin_pct_base =
            ask_amount(con, asked({"   Enter percent of old-law maximum required for year of coverage"}));
}

void ask_korvel(console& con, lawchange& law) {
    // These years do not index a table here, so any integer is taken, unlike the years of the new
    // formula.
    first_year(law, change_korvel) = ask_integer(con, asked({"   Enter first year of Korvel COLA-cutback proposal:"}));
    last_year(law, change_korvel) = ask_integer(con, asked({"   Enter last year of Korvel COLA-cutback proposal:"}));
    law.korvel_earn_amount = ask_amount(con, asked({"   Enter amount required for Korvel year of earnings:"}));
    law.korvel_min_pia = ask_amount(con, asked({"   Enter minimum PIA required for Korvel proposal:"}));
}

// The changes that need only their first year, with its question.
struct first_year_question {
    law_change_number change;
    question q;
};

// Questions come in the fixed order of this code, not in the order in which the changes were
// chosen. Fields of a change that is not in force are left alone.
void ask_details(console& con, lawchange& law) {
    if (in_force(law, change_bp_fraction_of_wage)) {
        first_year(law, change_bp_fraction_of_wage) = ask_integer(
            con, asked({"   Enter first year bend points increase at fraction ", "   of wage rate increase"}));
        last_year(law, change_bp_fraction_of_wage) = ask_integer(
            con, asked({"   Enter last year bend points increase at fraction ", "   of wage rate increase"}));
        law.bp_wage_fraction = ask_amount(con, asked({" Enter percent wage rate applied to bend points"}));
    }
    if (in_force(law, change_bp_cpi)) {
        first_year(law, change_bp_cpi) =
            ask_integer(con, asked_then_empty_line({"   Enter first year of CPI-indexed bend points"}));
        last_year(law, change_bp_cpi) =
            ask_integer(con, asked_then_empty_line({"   Enter last year of CPI-indexed bend points"}));
    }
    if (in_force(law, change_cpi_indexing)) {
        first_year(law, change_cpi_indexing) =
            ask_integer(con, asked_then_empty_line({"   Enter first year of CPI-indexed earnings"}));
        last_year(law, change_cpi_indexing) =
            ask_integer(con, asked_then_empty_line({"   Enter last year of CPI-indexed earnings"}));
    }
    // This change and the next fill tables year by year, so they have their own routines instead
    // of a plain pair of year questions.
    if (in_force(law, change_new_formula)) ask_new_formula(con, law);
    if (in_force(law, change_bp_specified_rates)) ask_specified_increases(con, law);
    if (in_force(law, change_bp_wage_minus_constant)) {
        first_year(law, change_bp_wage_minus_constant) =
            ask_integer(con, asked_then_empty_line({"   Enter first year of wage-rate minus a constant"}));
        last_year(law, change_bp_wage_minus_constant) =
            ask_integer(con, asked_then_empty_line({" Enter last year of wage-rate minus a constant"}));
        law.lc_constant_pct = ask_amount(
            con, asked_then_empty_line(
                     {" Enter the constant percent to be subtracted from wage rate for bend point increase"}));
    }
    if (in_force(law, change_age_65_computation_point))
        first_year(law, change_age_65_computation_point) =
            ask_integer(con, asked({"   Enter first year of phase-in to age-65 comp point"}));
    if (in_force(law, change_declining_percents)) {
        first_year(law, change_declining_percents) =
            ask_integer(con, asked({"   Enter first year of decline in benefit formula percents"}));
        last_year(law, change_declining_percents) =
            ask_integer(con, asked_then_empty_line({"   Enter second year of decline in benefit formula percents"}));
        // This is the same field that the wage-rate-minus-a-constant change fills above. When both
        // changes are in force, the answer given here comes later and is the one that remains.
        law.lc_constant_pct = ask_amount(
            con, asked_then_empty_line(
                     {" Enter constant percent subtracted from wage-rate when applying to bend points"}));
    }
    // The year-only changes are split into two tables because the special minimum's questions come
    // between them; moving an entry changes the order in which the user is asked.
    const first_year_question middle[] = {
        {change_no_increase_in_elig_year,
         asked_then_empty_line({"   Enter first year of no benefit increase in year of", " eligibility"})},
        {change_no_reindexed_widow,
         asked_then_empty_line({"   Enter first year for not using re-indexed widow ", " guarantee"})},
        {change_new_windfall, asked({"   Enter first year of windfall elimination provision change"})},
    };
    // The table is built whole, but a question is put only when its change is in force, and the
    // answer goes to row 1 of JSTART for that change.
    for (const first_year_question& f : middle)
        if (in_force(law, f.change)) first_year(law, f.change) = ask_integer(con, f.q);
    if (in_force(law, change_new_special_minimum)) ask_special_minimum(con, law);
    const first_year_question last[] = {
        {change_no_old_start, asked_then_empty_line({"   Enter first year of no Old-Start method"})},
        {change_di_dropout, asked({"   Enter first year of entitlements without variable dropout years"})},
        {change_no_pia_table, asked_then_empty_line({"   Enter first year of no PIA Table method"})},
        {change_no_transitional, asked({"   Enter first year of no Transitional Guarantee Method"})},
        {change_retirement_age_65, asked({"   Enter first year of no age-67 retirement"})},
        {change_retroactive_indexing, asked({"   Enter first year of retro wage indexing:"})},
    };
    for (const first_year_question& f : last)
        if (in_force(law, f.change)) first_year(law, f.change) = ask_integer(con, f.q);
    if (in_force(law, change_korvel)) ask_korvel(con, law);
}

}  // namespace

int enter_law_changes(console& con, lawchange& law, const fixed_text<80>& ref_dir) {
    // Years and amounts stay as they were; only a change chosen again asks
    // for them again.
    for (int i = 1; i <= law_change_count; ++i) law.JIND[i] = 0;
    // Indicators and total are cleared before the first question, so answering N leaves no change
    // chosen, whatever the record held on entry.
    law.jind_total = 0;
    con.title_screen(entry_title_column, entry_title);
    if (con.ask_yes_no("   Is there a change from present law? (y or n)") == 'N') return 0;
    choose_changes(con, law);
    // choose_changes writes JIND alone, so the total is worked out again here, once the choices
    // are final and before the record is saved.
    law.jind_total = sum_of_indicators(law);
    ask_details(con, law);
    // Saving comes last so that the file gets the indicators together with their years and
    // amounts; its status is what the caller receives.
    return save_law_changes(con, law, ref_dir);
}

}  // namespace calcorin
