/*
 * Writes the pages of the benefit estimate statement as lines of an output_file.
 * write_statement_page picks one of five page writers by number, and each reads the case, the
 * reference amounts and the results through a report_context without changing them. Text goes
 * through at(), which sets the carriage control and the starting column; amount_line adds a
 * whole-dollar amount to a label. The page writers keep no state between them and write no
 * new-page line, which fits a caller that opens a separate file for each page.
 */
#include "output/statement_pages.h"

#include <string>
#include <string_view>

#include "casedata/month_names.h"
#include "output/fixed_format.h"
#include "output/summary_notes.h"

namespace calcorin {

namespace {

// Estimates of the statement.
enum statement_estimates {
    // These values are the positions of the estimates in stmt_ben, stmt_pia, stmt_mfb and
    // stmt_qc_required. Renumbering one here alone would print another estimate's amount under the
    // same wording. The screen summary reads the same positions as plain numbers.
    at_age_70 = 1,
    at_full_retirement_age = 2,
    at_planned_age = 3,
    survivors = 4,
    disability = 5,
};

// The one-time death benefit is a fixed amount.
constexpr int death_benefit = 255;

// Every line of the letter starts in column 7 (the covering letter's text in
// column 9); the carriage control is column 1.
constexpr int text_column = 7;
constexpr int letter_column = 9;
// The right half of the letter: the fo_address lines and the run stamp start here, while the
// worker's name and address stay in letter_column.
constexpr int address_column = 41;

// The line begins as one blank, the control character of an ordinary line. output_file::line drops
// it when storing, so text at column 7 of the page is the sixth character in the file. Nothing
// here breaks a long text into two lines.
void at(output_file& out, int column, std::string_view text) {
    std::string line = " ";
    put_at(line, column, text);
    out.line(line);
}
void text(output_file& out, std::string_view line) { at(out, text_column, line); }
void letter(output_file& out, std::string_view line) { at(out, letter_column, line); }

// 73 signs from column 7 reach column 79.
void double_rule(output_file& out) { text(out, std::string(73, '=')); }
void single_rule(output_file& out) { text(out, std::string(73, '-')); }

// A label padded with dots to its "$" and a whole-dollar amount in 5 positions.
void amount_line(output_file& out, std::string_view label, double amount) {
    // The dots are typed into each label and not computed. A label that is reworded needs its dots
    // counted again, or its "$" and amount move out of line with the others.
    text(out, std::string(label) + fmt_whole(amount, 5));
}

// The arrays have one element more than there are estimates, so k counts from 1. The index is not
// checked: k must not go above statement_estimate_count.
double estimate(const std::array<double, statement_estimate_count + 1>& values, int k) {
    return values[static_cast<std::size_t>(k)];
}

// --- page 1: the covering letter ---------------------------------------------

void cover_letter(output_file& out, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piaparms& p = ctx.parms;
    out.empty_lines(5);
    for (int i = 3; i <= 6; ++i) at(out, address_column, p.fo_address[static_cast<std::size_t>(i - 1)].str());
    at(out, address_column, ctx.run_stamp.str());
    letter(out, w.worker_name.str());
    // An address line that is blank still takes up a line of the letter, because none is skipped.
    for (const auto& address_line : w.worker_address) letter(out, address_line.str());
    out.empty_lines(5);
    letter(out, "Dear " + w.worker_name.str());
    out.empty_lines(1);

    // Each string is one printed line. Longer or shorter wording has to be broken by hand, and a
    // change in the number of strings moves everything below it on the page.
    for (std::string_view line : {
             "This is the earnings and benefit estimate statement that you",
             "asked for.  It shows the earnings reported under your Orvane",
             "number, the taxes you paid on them, and estimates of the",
             "benefits that you and your family could receive.  The",
             "estimates are not a decision on a claim for benefits, and",
             "they do not give you a right to any amount shown.  The law",
             "that governs benefits may change, and we can determine the",
             "exact amount of your benefit only when you apply for it.",
             "At that time we will look at your full earnings record and",
             "at any other facts that affect your benefit, and we will",
             "tell you in writing how much you will receive.",
         })
        letter(out, line);
    out.empty_lines(1);
    for (std::string_view line : {
             "If any of the information you submitted is wrong, the benefits we",
             "estimated may be wrong too.  Our estimates rest in part on the",
             "future earnings you told us about; if you earn more or less",
             "than that, your benefits will be higher or lower than we",
             "show.  Please let us know at once if any fact is not right.",
         })
        letter(out, line);
    out.empty_lines(1);
    for (std::string_view line : {
             "Many Americans think of Orvane as only a retirement",
             "program.  It also pays benefits to workers who become disabled",
             "and to the families of workers who die.  Please read the",
             "estimates on the following pages and keep this statement",
             "with your important papers, so that you can plan for your",
             "future.",
         })
        letter(out, line);
    out.empty_lines(4);
    // The two lines left out at the head, elements 0 and 1, close the letter in the same column.
    for (int i = 1; i <= 2; ++i) at(out, address_column, p.fo_address[static_cast<std::size_t>(i - 1)].str());
}

// --- page 2: the facts the worker gave ---------------------------------------

void facts_page(output_file& out, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const int year = ctx.parms.comp_year;
    text(out, "FACTS ABOUT YOUR ORVANE" + std::string(15, ' ') + ctx.run_stamp.str());
    out.empty_lines(1);
    double_rule(out);
    text(out, "THE FACTS YOU GAVE US");
    out.empty_lines(1);
    text(out, "Your name .......................................... " + fmt_text(w.worker_name.str(), 20));
    text(out, "Your Orvane Number ................................ " + w.worker_ssn.str());
    text(out, "Your Date of Birth ................................... " + std::string(month_name(w.birth_date.month)) +
                  fmt_int(w.birth_date.day, 3) + "," + fmt_int(w.birth_date.year, 5));
    // Prints the year before comp_year and comp_year itself: for a comp_year of 2000, the lines
    // for 1999 and 2000.
    for (int y = year - 1; y <= year; ++y)
        amount_line(out, fmt_int(y, 4) + " Earnings .................................................... $",
                    w.earn_oasdi[y]);
    // The entry of the year after comp_year stands for all future yearly earnings, so it has to be
    // filled in even though only one amount is shown. With comp_year 2000 this reads the entry of
    // 2001.
    amount_line(out, "Your Estimated Future Yearly Earnings ............................ $", w.earn_oasdi[year + 1]);
    text(out, "The Age You Plan to Retire ........................................... " + fmt_int(w.retire_age, 2));
    amount_line(out, "Your Monthly Noncovered Pension .................................. $", w.noncovered_pension);
    // The case holds only the month; comp_year supplies the year beside it.
    text(out, "Processing month ......................................... " + std::string(month_name(w.process_month)) +
                  fmt_int(year, 5));
    out.empty_lines(1);
    text(out, "We used these facts and the other information you gave us to prepare this");
    text(out, "statement.  In estimating your benefits, we included the");
    // The same two years as the earnings lines above, taken from comp_year again so that the
    // sentence and the amounts agree.
    text(out, fmt_int(year - 1, 4) + " and " + fmt_int(year, 4) +
                  " earnings you told us about.  We also included any future");
    text(out, "estimated earnings up to the age you told us you plan to retire.");
    out.empty_lines(1);
    out.empty_lines(1);
    text(out, "We show the amount of Orvane taxes you paid on this statement");
    text(out, "for each year of your earnings record.  We figured the taxes from");
    text(out, "your taxed earnings and the tax rates of each year.  They may");
    text(out, "differ from what you paid if you had earnings from self-");
    text(out, "employment.");
}

// --- page 3: the earnings record ---------------------------------------------

void earnings_record_page(output_file& out, const report_context& ctx) {
    const piadata& r = ctx.results;
    const piaparms& p = ctx.parms;
    double_rule(out);
    text(out, "YOUR EARNINGS RECORD");
    out.empty_lines(1);
    text(out, "                   ORVANE                  MEDICARE        ");
    text(out, "        -----------------------------------  -----------------------");
    text(out, "           Maximum        Your    Estimated        Your    Estimated");
    text(out, "            Yearly       Taxed        Taxes       Taxed    Taxes You");
    text(out, "YEARS     Earnings    Earnings     You Paid    Earnings         Paid");
    text(out, std::string(68, '-'));
    // The years before 1951 are shown as one line: their taxes added up.
    double oasdi_taxes_1937_50 = 0.0;
    // Both sums start at zero and cover 1937 to 1950, both ends included, which is 14 years.
    // tax_year is indexed by the kind of tax and then by calendar year, tax_hi_year by calendar
    // year alone.
    double hi_taxes_1937_50 = 0.0;
    for (int y = 1937; y <= 1950; ++y) {
        oasdi_taxes_1937_50 += r.tax_year[tax_oasdi][y];
        hi_taxes_1937_50 += r.tax_hi_year[y];
    }
    // Only the taxes are added up here. The earnings of the period come ready as one total in
    // earn_1937_50, and the maximum shown is the wage base of 1950 alone, not a sum over the
    // years.
    text(out, "1937-50       $" + fmt_whole(p.wage_base[1950], 5) + "     $" + fmt_whole(r.earn_1937_50, 6) +
                  "      $" + fmt_whole(oasdi_taxes_1937_50, 5) + "      $" + fmt_whole(hi_taxes_1937_50, 5));
    // One row for each year up to the one before comp_year: with comp_year 2000 the last row is
    // 1999. The earnings of comp_year appear on page 2 only. A comp_year of 1951 or earlier gives
    // no rows. Orvane and Medicare earnings come from separate columns of r.earn, since the two
    // amounts of a year can differ.
    for (int y = 1951; y <= p.comp_year - 1; ++y)
        text(out, fmt_int(y, 4) + fmt_whole(p.wage_base[y], 16) + fmt_whole(r.earn[earn_col_total_limited][y], 12) +
                      fmt_whole(r.tax_year[tax_oasdi][y], 13) + fmt_whole(r.earn[earn_col_hi_limited][y], 12) +
                      fmt_whole(r.tax_hi_year[y], 13));
    text(out, std::string(68, '-'));
    text(out, "* Earnings were taxed for Hospital Insurance beginning");
    // Set two columns further in than the line above, so that it starts under the first word after
    // the star.
    letter(out, "in 1966.");
}

// --- page 4: retirement and survivor estimates -------------------------------

void benefits_page(output_file& out, const report_context& ctx) {
    const workerdata& w = ctx.worker;
    const piadata& r = ctx.results;
    const age_years_months& starts = r.stmt_age_planned;
    const age_years_months& full = r.nra;
    double_rule(out);
    text(out, "ESTIMATED BENEFITS");
    double_rule(out);
    text(out, "RETIREMENT");
    out.empty_lines(1);
    // The paragraph on the planned age is printed only when that age comes before `full`. An equal
    // or later age leaves it out, and the page goes straight on to the full retirement age.
    if (starts < full) {
        // Work stops before the benefit starts, so the sentence needs both ages: a retire_age of
        // 55 with a start at 62 and 1 month reads as retiring at 55 with a benefit at 62 and 1
        // months. Only whole years are compared, because retire_age has no months. In the other
        // branch one age serves for both.
        if (w.retire_age < starts.years) {
            text(out, "If you retire at " + fmt_int(w.retire_age, 2) + ", your monthly benefit at " +
                          fmt_int(starts.years, 2) + " and " + fmt_int(starts.months, 2) + " months");
            amount_line(out, "in today's dollars will be about ................................. $",
                        estimate(r.stmt_ben, at_planned_age));
        } else {
            text(out, "If you retire at " + fmt_int(starts.years, 2) + " and " + fmt_int(starts.months, 2) +
                          " months, your monthly benefit in today's");
            amount_line(out, "dollars will be about ............................................ $",
                        estimate(r.stmt_ben, at_planned_age));
        }
        out.empty_lines(1);
    }
    text(out, "The earliest age at which you can receive an unreduced benefit is");
    // An age of 66 and 4 months prints both numbers; 67 and 0 months takes the other wording, "67
    // years of age", so that no "0 months" appears. Both texts end with the same words because the
    // sentence goes on in the next line.
    if (full.months != 0)
        text(out, fmt_int(full.years, 2) + " and " + fmt_int(full.months, 2) +
                      " months.  We call this your full retirement age.  If you");
    else
        text(out, fmt_int(full.years, 2) + " years of age.  We call this your full retirement age.  If you");
    text(out, "work until that age and then retire, your monthly benefit in");
    amount_line(out, "today's dollars will be about .................................... $",
                estimate(r.stmt_ben, at_full_retirement_age));
    out.empty_lines(1);
    // The retirement estimates are printed by rising age, which is falling index: planned age 3,
    // full retirement age 2, age 70 1.
    text(out, "If you continue to work and wait until you are 70 to receive");
    amount_line(out, "benefits, your monthly benefit in today's dollars will be about .. $", estimate(r.stmt_ben, at_age_70));
    single_rule(out);
    text(out, "SURVIVORS");
    out.empty_lines(1);
    text(out, "Here is an estimate of the benefits your family could receive if you had");
    text(out, "enough credits to be insured, they qualified for benefits, and you died");
    text(out, "this year.");
    out.empty_lines(1);
    // The child alone, and the child and the caring spouse each, are shown the same stmt_ben
    // amount, so this estimate is printed twice.
    amount_line(out, "Your child could receive a monthly benefit of about .............. $", estimate(r.stmt_ben, survivors));
    out.empty_lines(1);
    text(out, "If your child and your surviving spouse who is caring for your");
    text(out, "child both qualify, they could each receive a monthly benefit");
    amount_line(out, "of about ......................................................... $", estimate(r.stmt_ben, survivors));
    out.empty_lines(1);
    text(out, "When your surviving spouse reaches full retirement age,");
    // A spouse at full retirement age is shown the stmt_pia amount of the survivor estimate, not
    // the stmt_ben amount used for the two paragraphs above. The family total below comes from
    // stmt_mfb.
    amount_line(out, "he or she could receive a monthly benefit of about ............... $", estimate(r.stmt_pia, survivors));
    out.empty_lines(1);
    text(out, "The total amount that we could pay your family each month");
    amount_line(out, "is about ......................................................... $", estimate(r.stmt_mfb, survivors));
    out.empty_lines(1);
    text(out, "We may also be able to pay your surviving spouse or children");
    // The same 255 on every statement, whatever the results hold; amount_line takes it as a
    // double.
    amount_line(out, "a one-time death benefit of ...................................... $", death_benefit);
    single_rule(out);
}

// --- page 5: disability, notes on the estimates and on taxes -----------------

void disability_page(output_file& out, const report_context& ctx) {
    const piadata& r = ctx.results;
    single_rule(out);
    text(out, "DISABILITY");
    out.empty_lines(1);
    // The credits needed in all are looked up by the disability position. The recent credits and
    // the span of years in the next two lines are single values that exist for this estimate
    // alone.
    text(out, "Right now, you must have " + fmt_int(r.stmt_qc_required[disability], 2) + " Orvane credits to");
    text(out, "qualify for disability benefits.  And, " + fmt_int(r.stmt_dib_required, 2) + " of these credits");
    text(out, "had to be earned in the " + fmt_int(r.stmt_dib_years, 2) + " year period immediately before");
    text(out, "you became disabled.  If you are blind or received disability");
    text(out, "benefits in the past, you may need fewer credits.  The number");
    text(out, "of credits you need will rise as you grow older, up to a");
    text(out, "maximum of 40 credits.");
    out.empty_lines(1);
    text(out, "If you were disabled, had enough credits, and met the");
    text(out, "other requirements for disability benefits, here is an");
    text(out, "estimate of the benefits you could get right now:");
    out.empty_lines(1);
    // Read from stmt_pia, as the screen summary does for this estimate, and not from stmt_ben,
    // which the retirement lines use.
    amount_line(out, "Your monthly benefit would be about ......................... $", estimate(r.stmt_pia, disability));
    out.empty_lines(1);
    text(out, "You and your family members who qualify could get up to");
    amount_line(out, "a monthly total of about .................................... $", estimate(r.stmt_mfb, disability));
    text(out, "These estimates may be reduced if you get workers'");
    text(out, "compensation or public disability benefits.");
    double_rule(out);
    text(out, "ESTIMATED RETIREMENT BENEFITS");
    out.empty_lines(1);
    write_current_dollars_note(out, ctx, "retirement");
    double_rule(out);
    text(out, "YOUR ORVANE TAXES");
    out.empty_lines(1);
    text(out, "Currently, you and your employer each pay Orvane");
    // The wage base follows comp_year, but the tax rates in this section are fixed words. A change
    // of rate means editing the text here; the taxes on page 3 come from the results and do not
    // depend on it.
    text(out, "taxes of 6.2 percent on your first $" + whole_digits(ctx.parms.wage_base[ctx.parms.comp_year]) +
                  " of covered wages.");
    text(out, "You each also pay Medicare taxes of 1.45 percent on all");
    text(out, "covered wages.  If you are self-employed,");
    // The self-employed rates are the employee's and the employer's shares together: 6.2 + 6.2 =
    // 12.4 and 1.45 + 1.45 = 2.9. The two pairs have to be changed together.
    text(out, "your Orvane tax is 12.4 percent and your Medicare");
    text(out, "tax is 2.9 percent.");
    out.empty_lines(1);
    text(out, "The earnings chart shows how much tax you paid to finance");
    text(out, "Orvane benefits and how much you paid to finance");
    text(out, "Medicare hospital insurance.  If you had earnings from");
    text(out, "employment and self-employment in the same year, we show");
    text(out, "estimated taxes as if all your earnings were from employment.");
    text(out, "If you had Orvane covered earnings and Medicare-");
    text(out, "qualified government earnings in the same year, we show the");
    text(out, "combined Medicare taxes you paid.");
}

}  // namespace

// The output file must be opened before the call, since starting it clears the lines it holds. A
// page number outside 1 to 5 adds nothing and reports no error. Another page needs its own case
// here as well as a higher statement_page_count, which ends the loop in print_statement.
void write_statement_page(output_file& out, const report_context& ctx, int page) {
    switch (page) {
        case 1: cover_letter(out, ctx); break;
        case 2: facts_page(out, ctx); break;
        case 3: earnings_record_page(out, ctx); break;
        case 4: benefits_page(out, ctx); break;
        case 5: disability_page(out, ctx); break;
        default: break;
    }
}

}  // namespace calcorin
