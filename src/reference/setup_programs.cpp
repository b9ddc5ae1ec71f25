/*
 * Runs three keyboard dialogues over piaparms: the printer and colour settings, the yearly
 * historical amounts and the office address. The first two load their file on entry and end the
 * run if it cannot be opened, while the address dialogue works on what parms already holds.
 * Answers go straight into parms as they are typed and the file is written afterwards, so nothing
 * here takes the new values back when a save fails; the message number is just shown. The amounts
 * update depends on one fixed computation year, since its save moves parms.comp_year forward.
 */
#include "reference/setup_programs.h"

#include <string>

#include "base/fixed_format.h"
#include "reference/reference_files.h"

namespace calcorin {

namespace {

// ---- shared dialogue steps ---------------------------------------------

// A one-character answer, upper-cased.
char read_answer(console& con) {
    char answer = con.read_char();
    upper_first(answer);
    return answer;
}

bool is_yes_or_no(char answer) { return answer == 'Y' || answer == 'N'; }

// ---- configuration ------------------------------------------------------

void show_configuration_warning(console& con) {
    con.title_screen(37, "Warning!");
    con.line_at(5, "You are about to change the configuration data file for this program.");
    con.line_at(5, "This means that you will permanently alter the setup options for each");
    con.line_at(5, "time you run the program (until you change the configuration again).");
}

// Kept apart from the warning text so that a wrong key repeats the question alone; confirm_update
// repeats its whole screen instead.
void ask_configuration_question(console& con) {
    con.line();
    con.line_at(5, "Do you want to continue? (y or n)");
}

bool confirm_configuration_change(console& con) {
    show_configuration_warning(con);
    ask_configuration_question(con);
    char answer = read_answer(con);
    while (!is_yes_or_no(answer)) {
        con.ring_bell();
        ask_configuration_question(con);
        answer = read_answer(con);
    }
    return answer == 'Y';
}

constexpr const char* continuous_paper = "      0 for printing on continuous paper";
constexpr const char* cut_sheets = "      1 for printing on cut sheets (stops at each page)";
constexpr const char* monochrome = "      0 for monochrome monitor";
constexpr const char* colour_monitor = "      1 for color monitor";

// One setting screen: the current value, then a pause (review) or a choice (update).
void setting_screen(console& con, bool update, int column, const char* title, const char* what,
                    const char* option_0, const char* option_1, int& setting) {
    con.title_screen(column, title);
    con.line(std::string("   Current ") + what + " configuration:");
    // Any value other than 0 is shown as option_1.
    con.line(setting == 0 ? option_0 : option_1);
    if (!update) {
        con.press_return();
        return;
    }
    con.line(std::string("   Enter choice for ") + what + " configuration:");
    con.line(option_0);
    con.line(option_1);
    // The reference leads into parms, so the new setting is in force before setup_configuration
    // saves it.
    setting = con.ask_choice(0, 1);
}

// ---- historical amounts -------------------------------------------------

constexpr int table_rows = 20;
// First year of the benefit increase list; increases of earlier years are not shown.
constexpr int first_listed_increase = 1975;
const std::string underscores(75, '_');

using dollar_series = year_series<double, 1937>;

// Row r holds the years 1936+r, 1956+r and, when it is historical, 1976+r.
void show_year_table(console& con, const dollar_series& series, int last_historical, int decimals,
                     const std::string& caption) {
    // Twenty rows make the columns run through 1937-1956, 1957-1976 and 1977-1996.
    for (int r = 1; r <= table_rows; ++r) {
        std::string line;
        const std::array<int, 3> years{1936 + r, 1956 + r, 1976 + r};
        const std::array<int, 3> columns{9, 29, 49};
        for (std::size_t k = 0; k < years.size(); ++k) {
            // The first two columns end in 1976, before the earliest computation year, so they
            // need no test. With last_historical 1988, row 12 still shows 1988 and rows 13 to 20
            // stop after two columns.
            if (k == 2 && years[k] > last_historical) break;
            put_at(line, columns[k], fmt_int(years[k], 4));
            // The amount starts six columns after its year and is nine wide, so a block fills 15
            // of the 20 columns up to the next one.
            put_at(line, columns[k] + 6, fmt_real(series[years[k]], 9, decimals));
        }
        con.line(line);
    }
    con.line_at(4, caption);
}

void show_increase_list(console& con, const piaparms& p, int last_year) {
    for (int y = first_listed_increase; y <= last_year; ++y) {
        std::string line;
        put_at(line, 4, fmt_int(y, 4));
        put_at(line, 8, fmt_real(p.bi_pct[y], 6, 1));
        con.line(line);
    }
    con.line_at(4, std::string(28, '-') + " Benefit increases" + std::string(28, '-'));
}

const std::string awi_caption = std::string(29, '-') + " Average wages " + std::string(28, '-');
const std::string base_caption = std::string(32, '-') + " Wage bases " + std::string(31, '-');
const std::string old_law_caption = std::string(28, '-') + " Old-law wage bases " + std::string(27, '-');

// The last year shown differs by series because the amounts become known at different times. For
// computation year 1990 the wages end in 1988, both wage bases in 1990 and the increases in 1989.
void review_reference_amounts(console& con, const piaparms& p, int comp_year) {
    con.line_at(4, underscores);
    show_year_table(con, p.awi, comp_year - 2, 2, awi_caption);
    con.press_return();
    con.line_at(4, underscores);
    show_year_table(con, p.wage_base, comp_year, 0, base_caption);
    con.press_return();
    con.line_at(4, underscores);
    show_year_table(con, p.wage_base_old_law, comp_year, 0, old_law_caption);
    con.press_return();
    con.line_at(4, underscores);
    show_increase_list(con, p, comp_year - 1);
    con.press_return();
}

// The years named here must stay in step with the ones update_reference_amounts asks for: with
// 1990, the average wage of 1989, the bases of 1991 and the increase of December 1990.
void show_update_warning(console& con, int comp_year) {
    con.title_screen(36, "Warning");
    con.line_at(5, "You are about to update the historical amounts neccessary to compute Orvane");
    con.line_at(5, "benefits.  This should be done once a year around November 1,");
    con.line_at(5, "when the new amounts are announced.");
    con.line();
    con.line_at(5, "If you continue, you will need the average wage for " + fmt_int(comp_year - 1, 4) +
                       ", the wage base");
    con.line_at(5, "(and old law wage base) for " + fmt_int(comp_year + 1, 4) +
                       ", and the benefit increase for Dec " + fmt_int(comp_year, 4) + ".");
    con.line();
    con.line_at(5, "All four sets of projected average wages and benefit increases will be");
    con.line_at(5, "automatically updated once you have updated the historical amounts.");
    con.line();
    con.line_at(10, "Do you want to continue? (y or n)");
}

bool confirm_update(console& con, int comp_year) {
    show_update_warning(con, comp_year);
    char answer = read_answer(con);
    while (!is_yes_or_no(answer)) {
        con.ring_bell();
        show_update_warning(con, comp_year);
        answer = read_answer(con);
    }
    return answer == 'Y';
}

// Limits of an amount that the historical amounts file can hold and load
// again: it must fit its field, and wages and bases must be positive.
struct amount_field {
    int width;
    int decimals;
    // Smallest value accepted, itself included. The upper limit is not stored; it follows from
    // width and decimals.
    double lowest;
};
// Nine characters with two decimals leave room for wages up to 999999.99.
constexpr amount_field awi_field{9, 2, 0.01};
constexpr amount_field base_field{7, 0, 1.0};
// Increases may be negative: -9.9 takes exactly the four characters of the field, and 99.9 is the
// largest that fits.
constexpr amount_field increase_field{4, 1, -9.9};

// An asterisk in the formatted text marks a number too wide for its field. Testing with the
// formatter itself accounts for rounding, which can add a digit: 99.96 at one decimal becomes
// 100.0 and no longer fits four characters.
bool fits(const amount_field& f, double value) {
    return value >= f.lowest && fmt_real(value, f.width, f.decimals).find('*') == std::string::npos;
}

// Asks until a number that the file can hold is typed.
double ask_amount(console& con, const std::string& prompt, const amount_field& f) {
    for (;;) {
        con.line_at(5, prompt);
        const auto value = con.read_real();
        // Unreadable input and a value out of range are treated alike: bell, then the same prompt.
        // The loop offers no way to cancel, and the number is returned as typed, not rounded to
        // the field's decimals.
        if (value && fits(f, *value)) return *value;
        con.ring_bell();
    }
}

// Each table is shown just before its question so the new amount can be compared with the past
// ones. All four amounts must be in memory before the save, which writes the file of the following
// year from them. comp_year is a copy, so the indexes do not shift when the save raises
// parms.comp_year.
void update_reference_amounts(console& con, piaparms& p, const fixed_text<80>& ref_dir, int comp_year) {
    show_year_table(con, p.awi, comp_year - 2, 2, awi_caption);
    p.awi[comp_year - 1] = ask_amount(con, "Enter average wage for " + fmt_int(comp_year - 1, 4), awi_field);
    show_year_table(con, p.wage_base, comp_year, 0, base_caption);
    p.wage_base[comp_year + 1] =
        ask_amount(con, "Enter wage base for " + fmt_int(comp_year + 1, 4), base_field);
    show_year_table(con, p.wage_base_old_law, comp_year, 0, old_law_caption);
    p.wage_base_old_law[comp_year + 1] =
        ask_amount(con, "Enter old law wage base for " + fmt_int(comp_year + 1, 4), base_field);
    show_increase_list(con, p, comp_year - 1);
    // The increase series holds float, unlike the double wage and base series, hence the cast.
    p.bi_pct[comp_year] = static_cast<float>(
        ask_amount(con, "Enter benefit increase for " + fmt_int(comp_year, 4), increase_field));
    const int status = save_reference_amounts(con, p, ref_dir);
    if (status != 0) con.show_error(status);
}

// ---- field office -------------------------------------------------------

void show_field_office(console& con, const piaparms& p) {
    con.title_screen(23, "Set orvane office address");
    con.line_at(5, "Current address is:");
    // The screen numbers lines from 1 and the array from 0, here and when setup_field_office
    // stores a line.
    for (int i = 1; i <= 5; ++i)
        con.line_at(5, "( " + std::to_string(i) + " ) " + p.fo_address[static_cast<std::size_t>(i - 1)].str());
    con.line_at(5, "( 6 )" + p.fo_address[5].str());
    con.line();
}

}  // namespace

void setup_configuration(console& con, piaparms& parms, fixed_text<80>& case_dir,
                         fixed_text<80>& config_path_2) {
    // Other non-zero results do not stop the dialogue, which then shows whatever parms holds.
    if (load_configuration(con, parms, case_dir, config_path_2) == file_not_opened) con.exit_program();
    con.title_screen(25, "Review or update configuration");
    con.line_at(4, "Enter choice for review or update of configuration:");
    con.line_at(4, "0 to skip review of configuration");
    con.line_at(4, "1 to review configuration");
    con.line_at(4, "2 to update configuration");
    const int choice = con.ask_choice(0, 2);
    if (choice == 0) return;
    const bool update = choice == 2;
    // Declining leaves before a setting is touched, so neither parms nor the file changes.
    if (update && !confirm_configuration_change(con)) return;
    setting_screen(con, update, 28, "Printer configuration", "printer", continuous_paper, cut_sheets,
                   parms.printer_mode);
    setting_screen(con, update, 29, "Color configuration", "color", monochrome, colour_monitor,
                   parms.color_mode);
    // A review has changed nothing, so the file is not rewritten.
    if (!update) return;
    const int status = save_configuration(con, parms, config_path_2);
    if (status != 0) con.show_error(status);
}

void setup_reference_amounts(console& con, piaparms& parms, const fixed_text<80>& ref_dir) {
    const int status = load_reference_amounts(con, parms, ref_dir);
    if (status == file_not_opened) con.exit_program();
    // When the file opened but did not load properly, review is still offered and update is
    // withheld.
    const bool loaded = status == 0;
    const int comp_year = parms.comp_year;
    // An update needs the amounts of the year loaded, and a following year
    // that the series still hold.
    const bool can_update = loaded && comp_year + 1 <= last_handled_year;
    con.title_screen(23, "Review or update historical amounts");
    con.line_at(4, "Enter choice:");
    con.line_at(4, "0 to skip review of historical amounts");
    con.line_at(4, "1 to review historical amounts");
    if (can_update) con.line_at(4, "2 to update historical amounts");
    const int choice = con.ask_choice(0, can_update ? 2 : 1);
    if (choice == 0) return;
    if (choice == 1) {
        review_reference_amounts(con, parms, comp_year);
        return;
    }
    if (!confirm_update(con, comp_year)) return;
    update_reference_amounts(con, parms, ref_dir, comp_year);
}

void setup_field_office(console& con, piaparms& parms, const fixed_text<80>& ref_dir) {
    // The address is shown again after each change, and 0 is the one way out of the loop, which
    // also writes the file, even if no line was changed.
    for (;;) {
        show_field_office(con, parms);
        con.line_at(5, "Enter line number to change, or 0 if okay");
        const int n = con.ask_choice(0, 6);
        if (n == 0) {
            const int status = save_field_office(con, parms, ref_dir);
            if (status != 0) con.show_error(status);
            return;
        }
        con.line_at(5, "Enter new line " + std::to_string(n) + " (Return if none)");
        // The line is replaced as a whole; there is no editing of the old text.
        parms.fo_address[static_cast<std::size_t>(n - 1)] = con.read_text(40);
    }
}

}  // namespace calcorin
