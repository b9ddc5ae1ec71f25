// The results summaries shown on the screen after a calculation, compared
// whole with texts composed from the summary's labels and columns:
//   "   Primary Insurance Amount  =" is 30 columns, its amount fills 31-39
//   (9 positions, 2 decimals); the months labels are 34 columns with 5
//   positions after them; the factor labels 33 columns with 6 positions
//   (3 decimals); "   Years of coverage             = " 35 columns with 4.
//   Statement lines put their "$" in column 69 and the whole-dollar amount
//   in columns 70-74.
#include "output/screen_summary.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace calcorin;

namespace {

using text_lines = std::vector<std::string>;

// Takes what one summary shows; the input stays empty. The streams come before con because con is
// built from them.
struct screen {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
};

// A warning as the console shows it: three blanks, the 65-column message,
// then the bell on a line of its own.
text_lines warning(const std::string& message) {
    // A message may have at most 65 characters: the subtraction is unsigned, so a longer one would
    // wrap round to a huge count and the string could not be built.
    return {"   " + message + std::string(65 - message.size(), ' '), " \a"};
}

const text_lines msg_190 = warning("Not insured for totalization benefits");
const text_lines msg_191 = warning("Insured for regular benefits");
const text_lines msg_192 = warning("Not fully insured based on input data");
const text_lines msg_193 = warning("Earnings after last possible year not used");
const text_lines msg_194 = warning("Earnings limited to $999,999.99");

// Joins two lists in order, so warnings and body can be written as a sum. The left list is taken
// by value, which leaves the shared constants unchanged. Vectors have no + of their own; this one
// is found because the tests stand in the same namespace.
text_lines operator+(text_lines a, const text_lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Four empty lines, the body, and the empty line that ends both summaries.
std::string whole_screen(const text_lines& body) {
    std::string text = "\n\n\n\n";
    // The expected lines are written without line ends; each gets its own here.
    for (const std::string& l : body) text += l + "\n";
    return text + "\n";
}

// A fully insured old-age case whose PIA comes from the wage-indexed
// formula, claimed 36 months before normal retirement age.
struct summary_case {
    workerdata worker;
    piadata results;

    // Sets up a case that shows no warning, so that a row needs to change only what it is about.
    // The 40 quarters meet the 40 required, and last_yr equals the worker's last year; changing
    // either side alone brings a warning line into the text.
    summary_case() {
        worker.benefit_type = 1;
        worker.benefit_kind = 1;
        worker.last_year = 2025;
        results.qc_total = 40;
        results.qc_required = 40;
        results.last_yr = 2025;
        results.ihigh = method_wage_indexed;
        // The earnings line is read from the entry of the method in ihigh. Rows that choose
        // another method therefore fill that method's entry too.
        results.ame_meth[3] = 2345;
        results.ame = 2345;
        results.pia = 1234.50;
        results.pia_meth[3] = 1234.50;
        // 36 months early: 1 - 36 x 5/900 = 0.8
        results.months_rf = 36;
        // A factor below 1 selects the reduction labels, one above 1 the increment labels.
        results.ben_factor = 0.8f;
        // 1234.50 x 0.8 = 987.60, already a dime; cents dropped after June 1982
        results.ben_before_round = 987.60;
        results.ben_after_round = 987.00;
        results.mfb = 2160.30;
    }

    // Uses a new screen at each call, so the text returned is that of a single summary.
    std::string shown() {
        screen s;
        show_summary(s.con, worker, parms, law, results);
        return s.out.str();
    }

    // Neither record is touched by the tests, so all cases run with the parameters and the law as
    // they are first made.
    piaparms parms;
    lawchange law;
};

// What summary_case gives when nothing is changed. The earnings line has to stay first: several
// rows drop or replace it by starting from begin() + 1.
const text_lines base_body = {
    "   Indexed Monthly Earnings  =     2345",
    "   Primary Insurance Amount  =  1234.50",
    "   Number of months reduction =      36",
    "   Actuarial reduction factor =   0.800",
    "   Benefit before rounding   =   987.60",
    "   Benefit after rounding    =   987.00",
    "   Maximum Family Benefit    =  2160.30",
};

// One row: change is applied to a newly built case, and expected is the body of the screen without
// its leading and closing empty lines.
struct summary_row {
    const char* name;
    std::function<void(workerdata&, piadata&)> change;
    text_lines expected;
};

// Each row has to set every amount its text shows differently from base_body; the test works out
// no benefit itself.
TEST(screen_summary, shows_each_kind_of_case) {
    const std::vector<summary_row> rows = {
        {"old-age case with an actuarial reduction", [](workerdata&, piadata&) {}, base_body},
        {"old-age case with a delayed increment",
         [](workerdata&, piadata& r) {
             r.ihigh = method_old_start;
             // Only the method's own entry is set, while ame keeps 2345. The expected 412 shows
             // that the line comes from the entry.
             r.ame_meth[1] = 412;
             r.pia = 523.40;
             // 24 months at 1/400 a month: 1 + 24/400 = 1.06
             r.months_rf = 24;
             // Being above 1, the factor turns both labels over: months "increment" and a "Delayed
             // increment factor".
             r.ben_factor = 1.06f;
             // 523.40 x 1.06 = 554.804, cut to the dime 554.80
             r.ben_before_round = 554.80;
             r.ben_after_round = 554.00;
             r.mfb = 915.90;
         },
         {
             "   Average Monthly Earnings  =      412",
             "   Primary Insurance Amount  =   523.40",
             "   Number of months increment =      24",
             "   Delayed increment factor   =   1.060",
             "   Benefit before rounding   =   554.80",
             "   Benefit after rounding    =   554.00",
             "   Maximum Family Benefit    =   915.90",
         }},
        {"young survivor at 75 percent of the PIA table amount",
         [](workerdata& w, piadata& r) {
             w.benefit_type = 2;
             w.benefit_kind = 2;
             r.ihigh = method_new_start;
             r.ame_meth[2] = 850;
             r.pia = 1100.00;
             // With no months at all the labels still speak of a reduction, because the factor
             // 0.75 decides and not the months. Compare the disability row, where 0 months and a
             // factor of 1 give "increment".
             r.months_rf = 0;
             r.ben_factor = 0.75f;
             // 1100.00 x 0.75 = 825.00 is already a whole dollar, so both benefit lines show the
             // same amount.
             r.ben_before_round = 825.00;
             r.ben_after_round = 825.00;
             r.mfb = 1925.70;
         },
         {
             "   Average Monthly Earnings  =      850",
             "   Primary Insurance Amount  =  1100.00",
             "   Number of months reduction =       0",
             "   Actuarial reduction factor =   0.750",
             "   Benefit before rounding   =   825.00",
             "   Benefit after rounding    =   825.00",
             "   Maximum Family Benefit    =  1925.70",
         }},
        {"disability case: factor exactly 1 shows its months as an increment and no factor",
         [](workerdata& w, piadata& r) {
             w.benefit_type = 3;
             w.benefit_kind = 3;
             r.months_rf = 0;
             // Exactly 1 is the border between the two sets of labels: it goes with the
             // increments, and the factor line is left out.
             r.ben_factor = 1.0f;
             r.ben_before_round = 1234.50;
             r.ben_after_round = 1234.00;
             r.mfb = 1851.70;
         },
         {
             "   Indexed Monthly Earnings  =     2345",
             "   Primary Insurance Amount  =  1234.50",
             "   Number of months increment =       0",
             "   Benefit before rounding   =  1234.50",
             "   Benefit after rounding    =  1234.00",
             "   Maximum Family Benefit    =  1851.70",
         }},
        {"special minimum with a delayed increment resting on the support PIA",
         [](workerdata&, piadata& r) {
             r.ihigh = method_special_min;
             // For the special minimum the years of coverage take the place of the earnings line.
             r.yoc = 25;
             r.pia = 812.40;
             r.pia_support = 790.10;
             r.ihigh_support = method_wage_indexed;
             // 12 months at 1/150 a month: 1.08
             r.months_rf = 12;
             r.ben_factor = 1.08f;
             // 790.10 x 1.08 = 853.308, cut to 853.30, above 812.40
             r.ben_before_round = 853.30;
             r.ben_after_round = 853.00;
             // Chooses the note under the rounded benefit: 2 names the support PIA, 1 in the next
             // row the special minimum PIA.
             r.mba_basis = 2;
             r.mfb = 1218.60;
         },
         {
             "   Years of coverage             =   25",
             "   Primary Insurance Amount  =   812.40",
             "   Support PIA               =   790.10",
             "   Number of months increment =      12",
             "   Delayed increment factor   =   1.080",
             "   Benefit before rounding   =   853.30",
             "   Benefit after rounding    =   853.00",
             "      (based on support PIA)",
             "   Maximum Family Benefit    =  1218.60",
         }},
        {"special minimum with a delayed increment paid as the special minimum PIA",
         [](workerdata&, piadata& r) {
             r.ihigh = method_special_min;
             r.yoc = 30;
             r.pia = 812.40;
             // The support PIA keeps its line even when the benefit does not rest on it.
             r.pia_support = 600.00;
             r.months_rf = 12;
             r.ben_factor = 1.08f;
             // 600.00 x 1.08 = 648.00, not above 812.40
             r.ben_before_round = 812.40;
             r.ben_after_round = 812.00;
             r.mba_basis = 1;
             r.mfb = 1218.60;
         },
         {
             "   Years of coverage             =   30",
             "   Primary Insurance Amount  =   812.40",
             "   Support PIA               =   600.00",
             "   Number of months increment =      12",
             "   Delayed increment factor   =   1.080",
             "   Benefit before rounding   =   812.40",
             "   Benefit after rounding    =   812.00",
             "      (based on Special Minimum PIA)",
             "   Maximum Family Benefit    =  1218.60",
         }},
        {"frozen minimum: no earnings line",
         [](workerdata&, piadata& r) {
             r.ihigh = method_frozen_min;
             // A value is there to be shown, so the absent line must come from the method and not
             // from an empty entry.
             r.ame_meth[7] = 1999;
             r.pia = 1234.50;
         },
         text_lines(base_body.begin() + 1, base_body.end())},
        {"aged widow under the re-indexed widow guarantee",
         [](workerdata& w, piadata& r) {
             // The same benefit type as the young survivor above, but with the months and the
             // factor of the base case: 36 and 0.800.
             w.benefit_type = 2;
             w.benefit_kind = 2;
             r.ihigh = method_reindexed_widow;
             r.ame_meth[6] = 3012;
         },
         text_lines{"   Indexed Monthly Earnings  =     3012"} + text_lines(base_body.begin() + 1, base_body.end())},
        {"no method gave a PIA: average monthly earnings of 0",
         [](workerdata&, piadata& r) {
             // No method is chosen, while ame_meth[3] still holds 2345 from the base case; that
             // amount must not appear. The months and factor lines are shown as usual beside
             // amounts of 0.00.
             r.ihigh = 0;
             r.ame = 0;
             r.pia = 0.0;
             r.ben_before_round = 0.0;
             r.ben_after_round = 0.0;
             r.mfb = 0.0;
         },
         {
             "   Average Monthly Earnings  =        0",
             "   Primary Insurance Amount  =     0.00",
             "   Number of months reduction =      36",
             "   Actuarial reduction factor =   0.800",
             "   Benefit before rounding   =     0.00",
             "   Benefit after rounding    =     0.00",
             "   Maximum Family Benefit    =     0.00",
         }},
    };
    for (const summary_row& row : rows) {
        // Built anew for each row, so no change carries over into the next one.
        summary_case c;
        row.change(c.worker, c.results);
        EXPECT_EQ(c.shown(), whole_screen(row.expected)) << row.name;
    }
}

// Runs through methods 1 to 8 with everything else as in the base case, so only the first line of
// the body may differ.
TEST(screen_summary, earnings_line_follows_the_method_that_gave_the_pia) {
    struct row {
        int ihigh;
        std::string line;  // "" for no earnings line
    };
    // Methods 3 and 6 say "Indexed", 1, 2, 4 and 8 "Average"; 5 shows years of coverage and 7
    // nothing. With the reduction of the base case, method 5 has no support PIA line either.
    const std::vector<row> rows = {
        {1, "   Average Monthly Earnings  =      501"}, {2, "   Average Monthly Earnings  =      502"},
        {3, "   Indexed Monthly Earnings  =      503"}, {4, "   Average Monthly Earnings  =      504"},
        {5, "   Years of coverage             =   17"}, {6, "   Indexed Monthly Earnings  =      506"},
        {7, ""},                                       {8, "   Average Monthly Earnings  =      508"},
    };
    for (const row& r : rows) {
        summary_case c;
        // Gives every method an amount of its own, 501 for method 1 and so on, so a line read from
        // the wrong entry shows at once which one it was.
        for (int m = 1; m <= method_count; ++m) c.results.ame_meth[static_cast<size_t>(m)] = 500 + m;
        c.results.yoc = 17;
        c.results.ihigh = r.ihigh;
        // An empty string stands for no line at all; put into the list as it is, it would be
        // expected as an empty line.
        text_lines body = r.line.empty() ? text_lines{} : text_lines{r.line};
        body = body + text_lines(base_body.begin() + 1, base_body.end());
        EXPECT_EQ(c.shown(), whole_screen(body)) << "method " << r.ihigh;
    }
}

// The warnings stand before an unchanged body: no combination here suppresses or alters the
// amounts below.
TEST(screen_summary, warnings_come_first_in_their_order) {
    struct row {
        const char* name;
        bool totalization;
        int qc_total;
        int qc_required;
        int last_yr;  // the case's last year is 2025
        int earn_limited_flag;
        text_lines warnings;
    };
    // In a totalization case 4 quarters bring message 190 and 6 do not, while reaching the
    // required number brings 191; with 4 of 4 both appear. In a regular case only falling short
    // counts: 39 of 40 warns, 40 does not. The last year and the earnings limit are judged apart
    // from this, in both kinds of case.
    const std::vector<row> rows = {
        {"totalization with 4 quarters", true, 4, 40, 2025, 0, msg_190},
        {"totalization with 40 of 40 quarters", true, 40, 40, 2025, 0, msg_191},
        {"totalization with 4 of 4 quarters", true, 4, 4, 2025, 0, msg_190 + msg_191},
        {"totalization with 6 quarters, 40 required", true, 6, 40, 2025, 0, {}},
        {"totalization with 6 of 6 quarters", true, 6, 6, 2025, 0, msg_191},
        {"not fully insured", false, 39, 40, 2025, 0, msg_192},
        {"not fully insured with few quarters", false, 4, 40, 2025, 0, msg_192},
        {"fully insured", false, 40, 40, 2025, 0, {}},
        {"more quarters than required", false, 41, 40, 2025, 0, {}},
        {"earnings after the last year used", false, 40, 40, 2024, 0, msg_193},
        {"earnings capped", false, 40, 40, 2025, 1, msg_194},
        {"every warning of a regular case", false, 30, 40, 2020, 1, msg_192 + msg_193 + msg_194},
        {"every warning of a totalization case", true, 4, 4, 2020, 1, msg_190 + msg_191 + msg_193 + msg_194},
    };
    for (const row& r : rows) {
        summary_case c;
        c.worker.totalization = r.totalization;
        c.results.qc_total = r.qc_total;
        c.results.qc_required = r.qc_required;
        c.results.last_yr = r.last_yr;
        c.results.earn_limited_flag = r.earn_limited_flag;
        EXPECT_EQ(c.shown(), whole_screen(r.warnings + base_body)) << r.name;
    }
}

// A worker born in 1959 (attains 62 in 2021): full retirement age 66 and 10 months.
struct statement_case {
    workerdata worker;
    piaparms parms;
    lawchange law;
    piadata results;

    // Entries 0 of the three lists are not shown. Amounts such as 1880, 3300 and 2320 belong to no
    // expected line, so a line that picked a wrong entry would mostly show up by its number.
    statement_case() {
        worker.benefit_type = 4;
        worker.benefit_kind = 1;
        worker.retire_age = 62;
        // Years and months; the planned age of 62 and 0 lies before it, so the planned-age line is
        // shown unless a test changes one of the two.
        results.stmt_nra = {66, 10};
        results.stmt_age_planned = {62, 0};
        // Entry 1 is the benefit at 70, 2 the one at full retirement age, 3 the one at the planned
        // age and 4 the amount for a surviving child or spouse caring for one.
        results.stmt_ben = {0, 2470, 1890, 1305, 1415, 0};
        results.stmt_pia = {0, 1880, 1890, 1325, 1890, 1885};
        results.stmt_mfb = {0, 3300, 3310, 2320, 3480, 2825};
    }

    std::string shown() {
        screen s;
        show_statement_summary(s.con, worker, parms, law, results);
        return s.out.str();
    }
};

// The lines shown whatever the planned age is. The first one names the full retirement age of 66
// and 10 months, so a case with another age has to replace it. The 255 is not among the amounts
// set in statement_case.
const text_lines statement_after_planned_age = {
    "      Retirement benefit at 66 and 10 months ...................... $ 1890",
    "      Retirement benefit at 70 .................................... $ 2470",
    "      Surviving child and/or spouse caring for child .............. $ 1415",
    "      Surviving spouse at full retirement age ..................... $ 1890",
    "      Maximum surviving family benefit ............................ $ 3480",
    "      One-time death benefit ...................................... $  255",
    "      Disability benefit .......................................... $ 1885",
    "      Maximum disability family benefit ........................... $ 2825",
};

// The extra line needs a planned age strictly before full retirement age: 66 and 9 months against
// 66 and 10 has it, equal ages do not.
TEST(statement_summary, planned_age_line_only_before_full_retirement_age) {
    struct row {
        const char* name;
        age_years_months planned;
        age_years_months full;
        text_lines expected;
    };
    const std::vector<row> rows = {
        {"planned at 62", {62, 0}, {66, 10},
         text_lines{"      Retirement benefit at 62 and  0 months ...................... $ 1305"} +
             statement_after_planned_age},
        {"one month before", {66, 9}, {66, 10},
         text_lines{"      Retirement benefit at 66 and  9 months ...................... $ 1305"} +
             statement_after_planned_age},
        {"at full retirement age", {66, 10}, {66, 10}, statement_after_planned_age},
        {"after full retirement age", {67, 0}, {66, 10}, statement_after_planned_age},
        // Years decide before months: 65 and 11 months is earlier than 66 and 0.
        {"more months, fewer years", {65, 11}, {66, 0},
         text_lines{"      Retirement benefit at 65 and 11 months ...................... $ 1305",
                    "      Retirement benefit at 66 and  0 months ...................... $ 1890"} +
             text_lines(statement_after_planned_age.begin() + 1, statement_after_planned_age.end())},
    };
    for (const row& r : rows) {
        statement_case c;
        // Both ages are replaced together, since the comparison and the wording of the lines
        // depend on the pair.
        c.results.stmt_age_planned = r.planned;
        c.results.stmt_nra = r.full;
        EXPECT_EQ(c.shown(), whole_screen(r.expected)) << r.name;
    }
}

// Expects the very text of the whole-dollar case, so each amount with cents has to come back to
// the same dollar, from below or from above.
TEST(statement_summary, amounts_with_cents_are_rounded_to_whole_dollars) {
    statement_case c;
    // Later than full retirement age, which leaves out the planned-age line and lets the shared
    // eight lines be the whole body.
    c.results.stmt_age_planned = {67, 0};
    c.results.stmt_ben[2] = 1889.50;  // half a dollar: away from zero, 1890
    c.results.stmt_ben[1] = 2470.49;  // 2470
    c.results.stmt_pia[4] = 1890.25;  // 1890
    c.results.stmt_mfb[4] = 3479.50;  // 3480
    c.results.stmt_pia[5] = 1884.51;  // 1885
    c.results.stmt_mfb[5] = 2825.49;  // 2825
    EXPECT_EQ(c.shown(), whole_screen(statement_after_planned_age));
}

}  // namespace
