// The law-change section of the Summary of Results: each change in force,
// its label in 65 positions and its detail lines, as they stand in the file
// (the blank carriage control of each line not stored).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "output/law_change_section.h"

namespace calcorin {
namespace {

// Builds the five-blank margin and the text cut or filled to 65 positions, so a label line is 70
// characters: "new benefit formula" has 19, and 46 blanks follow it. The trailing blanks are part
// of the comparison. A text longer than 65 would lose its end here without any message.
std::string label(const char* text) { return "     " + (std::string(text) + std::string(65, ' ')).substr(0, 65); }

// One row of the table: set turns a new record into the law to be reported, and lines is the text
// that must come out of it.
struct section_case {
    // Serves as the test's name through the generator at the end of the suite, so it has to be
    // unique and made of letters, digits and underscores; googletest takes no blanks there.
    const char* what;
    // Gets a record that no other case has touched. A case need not fill jind_total, because the
    // test overwrites it afterwards.
    std::function<void(lawchange&)> set;
    // Written without line ends, which the test adds. Order counts, as the lines are joined into
    // one text.
    std::vector<std::string> lines;  // after the heading
};

// Has no state of its own; it only ties the table of cases to the test body below.
class law_change_section : public ::testing::TestWithParam<section_case> {};

// Compares the whole output at once, so an extra line, a missing one or two in the wrong order
// fails just as a wrong text does.
TEST_P(law_change_section, lists_each_change_in_force_with_its_details) {
    lawchange law;
    GetParam().set(law);
    // Must come after set: the sum is taken over the indicators, and taken earlier it would miss
    // the changes the case has just put in force.
    law.jind_total = sum_of_indicators(law);
    output_file out;
    report_law_changes(out, law);
    std::string expected = "     Changes from present law:\n";
    for (const std::string& l : GetParam().lines) expected += l + "\n";
    EXPECT_EQ(out.contents(), expected);
}

// Where a case sets several indicators, its expected lines run by rising change number, each label
// followed by that change's own details. A new case has to list its lines in the same order.
INSTANTIATE_TEST_SUITE_P(
    cases, law_change_section,
    ::testing::Values(
        section_case{"only_change_1", [](lawchange& l) { l.JIND[1] = 1; }, {label("pre-1977 law benefits")}},
        section_case{"formula_with_first_year_after_last",
                     [](lawchange& l) {
                         // The first year 1991 lies after the last year 1990, so no year is
                         // covered: the label and the heading of the formulas still appear, but no
                         // formula line.
                         l.JIND[5] = 1;
                         l.JSTART(1, 5) = 1991;
                         l.JSTART(2, 5) = 1990;
                         // Bend points are given all the same, so the missing formula lines can
                         // only come from the empty span of years.
                         l.alt_bp_count = 2;
                     },
                     {label("new benefit formula"), "     Alternate benefit formulas:"}},
        section_case{"formula_with_two_bend_points",
                     [](lawchange& l) {
                         // First and last year are equal, which still covers one year and gives
                         // one formula, for 1990.
                         l.JIND[5] = 1;
                         l.JSTART(1, 5) = 1990;
                         l.JSTART(2, 5) = 1990;
                         l.alt_bp_count = 2;
                         // Two bend points need three rates, the third being for the remainder
                         // above the last one. The fractions are shown as whole percents: 0.32
                         // becomes 32%.
                         l.alt_pct(1, 1990) = 0.9f;
                         l.alt_pct(2, 1990) = 0.32f;
                         l.alt_pct(3, 1990) = 0.15f;
                         // The bend points stand in entries 2 and 3, not 1 and 2: entry 2 ends the
                         // first bracket at 356 and entry 3 ends the second at 2145.
                         l.alt_bp(2, 1990) = 356;
                         l.alt_bp(3, 1990) = 2145;
                     },
                     {label("new benefit formula"), "     Alternate benefit formulas:",
                      "      90% of first $ 356 of AIME + 32% of AIME up to $2145",
                      "       + 15% of remainder for those eligible in 1990"}},
        // Twelve increases: ten on the first line, two on the second.
        section_case{"increases_over_twelve_years",
                     [](lawchange& l) {
                         l.JIND[6] = 1;
                         l.JSTART(1, 6) = 1990;
                         l.JSTART(2, 6) = 2001;
                         // Both ends count: 1990 to 2001 is twelve years, one full line of ten and
                         // a second line of two.
                         for (int y = 1990; y <= 2001; ++y) l.bp_increase[y] = 3.0f;
                         // The last year differs from the others, so the table shows that 2001
                         // comes last and that a two-digit rate keeps to the 8 positions of its
                         // column.
                         l.bp_increase[2001] = 12.5f;
                     },
                     {label("for bend points increasing at specified rates"),
                      "     Bend points are indexed from 1990 to 2001 by:",
                      "         3.00    3.00    3.00    3.00    3.00    3.00    3.00    3.00    3.00    3.00",
                      "         3.00   12.50"}},
        // Change 21 has guarantee-period sub-types but shows its label only.
        section_case{"notch_changes_and_child_care_show_their_labels",
                     [](lawchange& l) {
                         l.JIND[19] = 1;
                         l.JIND[21] = 2;
                         l.JIND[26] = 2;
                         l.JIND[28] = 5;
                         l.JIND[29] = 1;
                         // A first year is set, yet 1979 appears in no expected line: this change
                         // shows its label only.
                         l.JSTART(1, 29) = 1979;
                     },
                     {label("Quarn notch proposal (using special weighting)"),
                      label("Second Zelvic notch proposal (H.R. 1917 in 100th Congress)"),
                      label("2nd Ombrel/4th Zelvic proposal (Reduced PIA table blend)"),
                      label("child-care drop-in years"), label("retroactive wage indexing")}},
        section_case{"cpi_indexing_and_first_years",
                     [](lawchange& l) {
                         // Eight changes in force together check that every detail line stays
                         // under its own label.
                         for (int c : {3, 4, 10, 11, 14, 23, 24, 27}) l.JIND[c] = 1;
                         // Changes 3 and 4 have a first and a last year, the other six a first
                         // year only. All ten years differ, so a line that took the year of
                         // another change would not match.
                         l.JSTART(1, 3) = 1990;
                         l.JSTART(2, 3) = 1995;
                         l.JSTART(1, 4) = 1991;
                         l.JSTART(2, 4) = 1996;
                         l.JSTART(1, 10) = 1992;
                         l.JSTART(1, 11) = 1993;
                         l.JSTART(1, 14) = 1994;
                         l.JSTART(1, 23) = 1997;
                         l.JSTART(1, 24) = 1998;
                         l.JSTART(1, 27) = 1999;
                     },
                     {label("bend points increasing at CPI rate"), "     Bend points are CPI-indexed from 1990 to 1995",
                      label("earnings indexed to CPI rate"), "     Earnings are CPI-indexed from 1991 to 1996",
                      label("no benefit increase in year of eligibility"),
                      "     No benefit increase in year of eligibility beginning 1992",
                      label("no re-indexed widow guarantee"), "     No Re-indexed widow effective 1993",
                      label("no Old-Start"), "     No Old-Start PIA effective 1994", label("no PIA table method"),
                      "     No PIA Table Method effective 1997", label("no transitional guarantee"),
                      "     No Transitional Guarantee Method effective 1998",
                      label("eliminate increase in retirement age to 67"),
                      "     No increase in retirement age to 67 effective 1999"}},
        // Type 7 from the file: amount, maximum years and percent of base.
        section_case{"special_minimum_of_type_7_and_dropout",
                     [](lawchange& l) {
                         l.JIND[13] = 7;
                         l.JSTART(1, 13) = 1995;
                         // Shown with two decimals in 8 positions, hence three blanks before 11.50
                         // beyond the one after the colon.
                         l.spmin_amount = 11.5f;
                         l.spmin_max_years = 35;
                         l.spmin_pct_base = 0.25f;
                         l.JIND[15] = 1;
                         // One year yields both lines: entitlement from 1990, and eligibility two
                         // years earlier, 1990 - 2 = 1988.
                         l.JSTART(1, 15) = 1990;
                     },
                     {label("new special minimum (years, amount, and/or percent of base)"),
                      label("Change dollar amount, maximum years, and percent of base"),
                      "     New Special Minimum dollar amount (Jan 1979 rate):   11.50 effective 1995",
                      "     Maximum number of years:   35 effective 1995",
                      "     Percent of wage base: 0.25 effective 1995", label("5-year DI dropout"),
                      "     Effective for entitlement in 1990 or later,", "     and eligibility in 1988 or later"}},
        section_case{"special_minimum_of_type_4_shows_the_percent_only",
                     [](lawchange& l) {
                         l.JIND[13] = 4;
                         l.JSTART(1, 13) = 1995;
                         // Filled in on purpose although type 4 does not show it: the amount must
                         // stay out of the expected lines.
                         l.spmin_amount = 11.5f;
                         l.spmin_pct_base = 0.3f;
                     },
                     {label("new special minimum (years, amount, and/or percent of base)"),
                      label("Change percent of base"), "     Percent of wage base: 0.30 effective 1995"}},
        section_case{"windfall_and_guarantee_sub_types",
                     [](lawchange& l) {
                         // The value of the indicator, not just its being set, picks the second
                         // label: 1 here gives the elimination, and 2 for change 18 gives the
                         // 10-year period.
                         l.JIND[12] = 1;
                         l.JIND[18] = 2;
                     },
                     {label("new windfall elimination provision"), label("Eliminate windfall elimination provision"),
                      label("use average of type-16 and aime for transitional guar"),
                      label("10-year guarantee period")}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace calcorin
