// Lines of the detailed pages from results laid out by hand, checked field
// by field against the report's columns. Columns count the carriage-control
// character as column 1; the file holds the line without it, so column c is
// position c - 2 of a file line.
#include "output/detailed_sections.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace calcorin {
namespace {

// The text fills its 28 positions exactly, the last one a blank. The header check compares the
// same 28 positions with it, so the blank must stay.
const fixed_text<28> stamp("Thursday, December 25, 1997 ");

// One hand-made case with the file its pages go to. A test fills `worker`, `parms`, `law` and
// `results`, passes `writer()` and `context()` to the function under test, and then reads the text
// back through `lines()`. No computation runs, so a figure on the page comes from what the test
// set or from the code that writes the page.
struct pages {
    workerdata worker;
    piaparms parms;
    lawchange law;
    piadata results;
    output_file file;
    print_state state;

    // Built anew at each call from the members as they stand, so call it after the case is filled
    // in.
    report_context context() { return {worker, parms, law, results, stamp}; }
    // The writer puts its text into this object's `file`, which is where `lines()` finds it. The
    // `pages` object must therefore outlive the writer.
    report_pages writer() { return {file, state, stamp}; }

    // Splits the file at its newlines. An empty line is kept as "", while the newline that ends
    // the last line adds no entry. An "" at the end of an expected list thus stands for a real
    // blank line in the file.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(file.contents());
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};

// The `width` positions of `line` from the printed column `column`.
std::string field(const std::string& line, int column, int width) {
    // Column 2 is the first character of the file line, so column 7 becomes position 5. The
    // smallest column that can be asked for is 2.
    const size_t at = static_cast<size_t>(column - 2);
    // A line that ends before the column gives an empty field, since `substr` would throw for a
    // start past the end. A line that ends inside the field gives fewer than `width` characters,
    // and the comparison then fails.
    if (line.size() < at) return "";
    return line.substr(at, static_cast<size_t>(width));
}

// The index of the first line that holds `text`.
size_t find_line(const std::vector<std::string>& lines, const std::string& text) {
    // The first match wins, so the text must not occur on an earlier line of the output than the
    // one meant.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    ADD_FAILURE() << "no line holds [" << text << "]";
    return lines.size();
}

// A wage-indexed case of three years, 1992-1994, eligible in 1995: 1992 and
// 1993 indexed to the average wage of 1993, 1994 taken as earned.
void three_year_case(pages& p) {
    // The figures are set as results, not computed here. Tests that need a variation call this
    // first and then overwrite single fields, so changing a number here changes the expected lines
    // of several tests.
    piadata& r = p.results;
    p.parms.comp_year = 1997;
    // 1993 is two years before the eligibility year 1995. This average wage appears in the column
    // head and is the factor in the products below.
    p.parms.awi[1993] = 23132.67;
    r.meth_flag[method_wage_indexed] = 1;
    r.index_yr = 1995;
    r.first_yr = 1992;
    r.last_yr = 1994;
    const double earnings[] = {55500.0, 57600.0, 60600.0};
    const float indexed[] = {55977.22f, 57600.0f, 60600.0f};
    for (int y = 1992; y <= 1994; ++y) {
        r.earn[earn_col_total_limited][y] = earnings[y - 1992];
        r.earn_used[method_wage_indexed][y] = indexed[y - 1992];
    }
    // Products exist for the two indexed years only; 23132.67 * 55500 = 1283863185. 1994 keeps
    // none, and its row shows blanks there.
    r.ie_prod[1992] = 23132.67 * 55500.0;
    r.ie_prod[1993] = 23132.67 * 57600.0;
    // 1992 and 1994 are the two flagged years. 1993 stays unflagged, which gives the earnings page
    // a row without a high-n entry.
    r.high_n_flag[method_wage_indexed][1992] = 1;
    r.high_n_flag[method_wage_indexed][1994] = 1;
    // Slot 0 of the year array holds the total of the flagged years: 55977.22 + 60600.00 =
    // 116577.22. It is the dividend on the AIME line.
    r.earn_used[method_wage_indexed][0] = 116577.22f;
    // The number of computation years is the elapsed years less the dropout years, 7 - 5 = 2, and
    // the page prints all three numbers.
    r.n_comp = 2;
    r.elapsed_years = 7;
    r.dropout_years = 5;
    // 116577.22 / (2 * 12) is 4857.38, and the cents are dropped.
    r.ame_meth[method_wage_indexed] = 4857;
    // The bend points start at index 2, while the percentages and the portions start at index 1.
    // Portion n thus ends at the bend point with index n + 1.
    r.pia_bp = {0, 0, 426, 2567, 0};
    r.pia_pct = {0.0f, 0.90f, 0.32f, 0.15f, 0.0f};
    // The AIME 4857 is split at the bend points: 426, then 2567 - 426 = 2141, then 4857 - 2567 =
    // 2290.
    r.aime_portion[1][method_wage_indexed] = 426.0f;
    r.aime_portion[2][method_wage_indexed] = 2141.0f;
    r.aime_portion[3][method_wage_indexed] = 2290.0f;
    r.pia_elig_meth[method_wage_indexed] = 1411.00;
    r.pia_meth[method_wage_indexed] = 1411.00;
    // Three bend points make four brackets, so the percentages run from index 1 to 4.
    r.mfb_bp = {0, 0, 544, 785, 1024};
    r.mfb_pct = {0.0f, 1.50f, 2.72f, 1.34f, 1.75f};
    // Here it is the PIA 1411 that is split, not the AIME: 544, 785 - 544 = 241, 1024 - 785 = 239
    // and 1411 - 1024 = 387.
    r.mfb_portion[1][method_wage_indexed] = 544.0f;
    r.mfb_portion[2][method_wage_indexed] = 241.0f;
    r.mfb_portion[3][method_wage_indexed] = 239.0f;
    r.mfb_portion[4][method_wage_indexed] = 387.0f;
    r.mfb_elig_meth[method_wage_indexed] = 2469.50;
    r.mfb_meth[method_wage_indexed] = 2469.50;
    r.qc_total = 40;
    r.qc_required = 40;
}

// The earnings page comes first in the output, so its lines are addressed by fixed index. An added
// or dropped line near the top shifts the checks that follow it.
TEST(WageIndexedEarningsPage, EveryColumn) {
    pages p;
    three_year_case(p);
    report_pages out = p.writer();
    write_detailed_sections(out, p.context());
    const auto l = p.lines();
    // Page header: run stamp at 7, "PIA Calculation" ten blanks after it,
    // "Page" at 70 with the number in 3 positions; two empty lines.
    ASSERT_GE(l.size(), 12u);
    // The form feed has a line of its own, which makes the header the second line of the page.
    EXPECT_EQ(l[0], "\f");
    EXPECT_EQ(field(l[1], 7, 28), stamp.str());
    EXPECT_EQ(field(l[1], 35, 25), "          PIA Calculation");
    // The case leaves `state` as constructed, and the first header must then carry page 1.
    EXPECT_EQ(field(l[1], 70, 7), "Page  1");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "");
    // Title at column 20, two empty lines.
    EXPECT_EQ(l[4], std::string(18, ' ') + "Wage-Indexed Formula (1977 Act)");
    EXPECT_EQ(l[5], "");
    EXPECT_EQ(l[6], "");
    // Column heads: the first line starts at column 34; the second puts the
    // average wage of the indexing year in columns 33-43.
    EXPECT_EQ(field(l[7], 33, 1), " ");
    EXPECT_EQ(field(l[7], 34, 36), "Earnings        Indexed       High n");
    // Column 2 is the first position in the file. This field and the next two join without a gap:
    // columns 2-32, 33-43 and 44-69.
    EXPECT_EQ(field(l[8], 1 + 1, 31), "     Year      Earnings      * ");
    EXPECT_EQ(field(l[8], 33, 11), "   23132.67");
    EXPECT_EQ(field(l[8], 44, 26), "      Earnings       Years");
    EXPECT_EQ(l[9], "");
    // 1992: year 7-10, earnings 11-24, product 25-43 (4 decimals), indexed
    // 44-57, high n 58-71.
    const std::string y1992 = l[10];
    EXPECT_EQ(field(y1992, 2, 5), "     ");
    EXPECT_EQ(field(y1992, 7, 4), "1992");
    EXPECT_EQ(field(y1992, 11, 14), "      55500.00");
    EXPECT_EQ(field(y1992, 25, 19), "    1283863185.0000");
    EXPECT_EQ(field(y1992, 44, 14), "      55977.22");
    EXPECT_EQ(field(y1992, 58, 14), "      55977.22");
    // Columns 2 to 71 make 70 characters, so nothing may follow the high-n amount.
    EXPECT_EQ(y1992.size(), 70u);
    // 1993 is not a high-n year: the line ends after the indexed earnings.
    EXPECT_EQ(field(l[11], 25, 19), "    1332441792.0000");
    // Columns 2 to 57 make 56 characters. The size check proves that the high-n field is absent,
    // not filled with blanks.
    EXPECT_EQ(l[11].size(), 56u);
    // 1994, after the indexing year: 19 blanks in place of the product.
    EXPECT_EQ(field(l[12], 25, 19), std::string(19, ' '));
    EXPECT_EQ(field(l[12], 44, 14), "      60600.00");
    EXPECT_EQ(field(l[12], 58, 14), "      60600.00");
}

// Searches for the lines by their text, because the calculation lines follow the earnings page.
// Lines of one formula are then taken by their distance from its heading.
TEST(WageIndexedCalculationPage, FormulaAndAmountLines) {
    pages p;
    three_year_case(p);
    report_pages out = p.writer();
    write_detailed_sections(out, p.context());
    const auto l = p.lines();
    const size_t base = find_line(l, "Base year for indexing");
    // The case holds the year 1995 in `index_yr`; the page prints the year two before it.
    EXPECT_EQ(l[base], "     Base year for indexing = 1993");
    EXPECT_EQ(l[find_line(l, "computation years")], "     Number of computation years =   7 - 5 =  2");
    // AIME: dividend 10 positions with 2 decimals, years 2, AIME 7.
    EXPECT_EQ(l[find_line(l, "AIME =")], "     AIME = 116577.22/( 2*12) =   4857");
    EXPECT_EQ(l[find_line(l, "PIA formula bend points")], "     PIA formula bend points =  426 and  2567");
    EXPECT_EQ(l[find_line(l, "MFB formula bend points")], "     MFB formula bend points =  544,  785 and 1024");
    // Formula lines: eight blanks, the fraction in 3 positions, " *", the
    // bracket in 6 positions with no decimals, " +" or " =" and the result.
    const size_t pia = find_line(l, "PIA at eligibility =");
    EXPECT_EQ(l[pia + 1], "       .90 *  426. +");
    EXPECT_EQ(l[pia + 2], "       .32 * 2141. +");
    EXPECT_EQ(l[pia + 3], "       .15 * 2290. = 1411.00");
    EXPECT_EQ(l[pia + 4], "");
    const size_t mfb = find_line(l, "MFB at eligibility =");
    // The family maximum formula shows its brackets with two decimals, unlike the PIA formula
    // above, which shows none.
    EXPECT_EQ(l[mfb + 1], "       1.50 *  544.00 +");
    EXPECT_EQ(l[mfb + 3], "       1.34 *  239.00 +");
    // The fourth term closes the formula, so it carries the equals sign and the result.
    EXPECT_EQ(l[mfb + 4], "       1.75 *  387.00 =   2469.50");
    EXPECT_EQ(l[find_line(l, "PIA at entitlement")], "     PIA at entitlement =  1411.00");
    EXPECT_EQ(l[find_line(l, "MFB at entitlement")], "     MFB at entitlement =  2469.50");
}

TEST(WageIndexedCalculationPage, ThreeBendPointsGiveFourTerms) {
    pages p;
    three_year_case(p);
    // The unchanged case prints two PIA bend points. With these three fields of the law set, the
    // same page must print three.
    p.law.JIND[5] = 1;
    p.law.JSTART(1, 5) = 1990;
    p.law.alt_bp_count = 3;
    piadata& r = p.results;
    // Index 4, zero in the base case, now holds the third bend point, and the percentages gain a
    // fourth entry to match.
    r.pia_bp = {0, 0, 426, 2000, 3000};
    r.pia_pct = {0.0f, 0.90f, 0.32f, 0.15f, 0.10f};
    // The same AIME is split again: 2000 - 426 = 1574, 3000 - 2000 = 1000 and 4857 - 3000 = 1857.
    // The first portion stays 426.
    r.aime_portion[2][method_wage_indexed] = 1574.0f;
    r.aime_portion[3][method_wage_indexed] = 1000.0f;
    r.aime_portion[4][method_wage_indexed] = 1857.0f;
    report_pages out = p.writer();
    write_detailed_sections(out, p.context());
    const auto l = p.lines();
    EXPECT_EQ(l[find_line(l, "PIA formula bend points")], "     PIA formula bend points =  426,  2000, and  3000");
    const size_t pia = find_line(l, "PIA at eligibility =");
    // The third term was the last one in the base case; here it must end in a plus sign, and the
    // result moves to the fourth.
    EXPECT_EQ(l[pia + 3], "       .15 * 1000. +");
    EXPECT_EQ(l[pia + 4], "       .10 * 1857. = 1411.00");
}

// Two cases in one test: status 2 prints a second formula with the reduced percentage, and status
// -1 prints the savings clause in its place.
TEST(WindfallLines, ReducedFormulaAndSavingsClause) {
    pages p;
    three_year_case(p);
    piadata& r = p.results;
    p.worker.noncovered_pension = 400.0f;
    r.wep_status = 2;
    r.yoc_wep = 25;
    // Two amounts are kept apart: the one before the provision closes the first formula, and
    // `pia_elig_meth` closes the formula after windfall.
    r.pia_prewep_meth[method_wage_indexed] = 1411.00;
    r.pia_elig_meth[method_wage_indexed] = 1252.40;
    // Only the first percentage differs from the regular formula, .65 in place of .90; the
    // brackets stay 426, 2141 and 2290.
    r.pia_pct_wep = {0.0f, 0.65f, 0.32f, 0.15f};
    report_pages out = p.writer();
    write_detailed_sections(out, p.context());
    auto l = p.lines();
    // The formula shows the PIA before the windfall provision.
    EXPECT_EQ(l[find_line(l, "PIA at eligibility =") + 3], "       .15 * 2290. = 1411.00");
    EXPECT_EQ(l[find_line(l, "Noncovered pension")], "     Noncovered pension =    400.00");
    EXPECT_EQ(l[find_line(l, "Years of coverage =")], "     Years of coverage = 25");
    const size_t after = find_line(l, "PIA after windfall =");
    EXPECT_EQ(l[after + 1], "       .65 *  426. +");
    EXPECT_EQ(l[after + 3], "       .15 * 2290. = 1252.40");

    // A fresh object has its own file, so the lines of the first case cannot satisfy or disturb
    // the checks of the second.
    pages q;
    three_year_case(q);
    q.worker.noncovered_pension = 400.0f;
    q.results.wep_status = -1;
    q.results.yoc_wep = 31;
    report_pages out_q = q.writer();
    write_detailed_sections(out_q, q.context());
    l = q.lines();
    const size_t clause = find_line(l, "Special minimum savings clause:");
    EXPECT_EQ(l[clause + 1], " 31 years of coverage");
    EXPECT_EQ(l[clause + 2], "");
    // Looks through the whole output, since the reduced formula must not appear anywhere when the
    // savings clause applies.
    for (const std::string& line : l) EXPECT_EQ(line.find("PIA after windfall"), std::string::npos);
}

TEST(FreezeLines, SecondPeriodFirstJoinedByAnd) {
    struct freeze_case {
        int disab_code;
        // Indexes 1 and 2 hold the first and last year of one period, 3 and 4 those of a second.
        // Zeros mean that there is no second period.
        std::array<int, 5> periods;
        std::vector<std::string> expected;
    };
    // Code 0 prints the dropout years and no period list. With code 1, a period whose first year
    // lies after its last, 1995 to 1993, contains no whole year. With code 2, the period in
    // indexes 3 and 4 is printed before the one in 1 and 2.
    const freeze_case cases[] = {
        {0, {0, 1990, 1992, 0, 0}, {"     Number of DI dropout years =  3"}},
        {1, {0, 1995, 1993, 0, 0}, {"     No years wholly within disability freeze", ""}},
        {1, {0, 1990, 1992, 0, 0}, {"     Years wholly within disability freeze:", "        1990 to 1992", ""}},
        {2, {0, 1980, 1982, 1990, 1992},
         {"     Years wholly within disability freeze:", "        1990 to 1992", "        and", "        1980 to 1982",
          ""}},
    };
    for (const freeze_case& fc : cases) {
        pages p;
        p.worker.disab_code = fc.disab_code;
        p.results.dis_period = fc.periods;
        report_pages out = p.writer();
        // The arguments 30, 5 and 35 come back in the closing line as 35 - 5 = 30.
        write_freeze_and_years(out, p.context(), 30, 5, 35, 3);
        const auto l = p.lines();
        // Stops the test before the loop below would index past the end of a short output.
        ASSERT_GE(l.size(), fc.expected.size());
        for (size_t i = 0; i < fc.expected.size(); ++i) EXPECT_EQ(l[i], fc.expected[i]) << fc.disab_code;
        // This must be the very last line: no blank line follows it, unlike the blocks before it.
        EXPECT_EQ(l.back(), "     Number of computation years =  35 - 5 = 30");
    }
}

TEST(DisabilityMaximumLines, CapOfOneAndAHalfPia) {
    pages p;
    three_year_case(p);
    piadata& r = p.results;
    // With this code and factor the page shows the cap, 1.5 * 1411.00 = 2116.50, as the family
    // maximum.
    r.dib_mfb_code[method_wage_indexed] = 1;
    r.dib_mfb_factor[method_wage_indexed] = 1.5f;
    r.mfb_meth[method_wage_indexed] = 2116.50;
    report_pages out = p.writer();
    // The two functions are called directly, so there is no page header in the output and the list
    // below is the complete file.
    write_amounts_at_entitlement(out, p.context(), method_wage_indexed);
    write_mfb_at_eligibility(out, p.context(), method_wage_indexed);
    const auto l = p.lines();
    const std::vector<std::string> expected = {"     PIA at entitlement =  1411.00", "", "     MFB at entitlement =",
                                               "       1.50 *  1411.00", "       (MFB cap on DI cases) =  2116.50", ""};
    // Comparing whole lists also proves that no bracket term of the maximum formula is printed,
    // although the case has its portions set.
    EXPECT_EQ(l, expected);
}

TEST(IncreasesApplied, CatchUpLineAfterItsYear) {
    pages p;
    p.parms.comp_year = 1997;
    p.parms.bi_pct[1999] = 2.5f;
    p.parms.bi_pct[2000] = 3.0f;
    p.parms.catchup(2, 1) = 1.2;  // paid in December 1999 for row 2
    report_pages out = p.writer();
    // Both end years belong to the range. The catch-up for 1999 must stand after the regular
    // increase of 1999 and before that of 2000.
    write_increases_applied(out, p.context(), 1999, 2000, 2, false);
    const auto l = p.lines();
    const std::vector<std::string> expected = {"     CPI increases applied:", "         2.5 % for 1999",
                                               "         1.2 % for 1999 catch-up", "         3.0 % for 2000", ""};
    EXPECT_EQ(l, expected);
}

// A benefit date before 1979: the PIA and the table's family maximum of the
// date, no increases. 1972 earned a year of coverage, 1973 did not.
TEST(SpecialMinimumPages, BenefitBefore1979) {
    pages p;
    workerdata& w = p.worker;
    piadata& r = p.results;
    w.first_year = 1972;
    w.last_year = 1973;
    w.benefit_date = {3, 1974};
    // The required earnings are the year's percentage of this base: 0.25 * 9000 = 2250 for 1972
    // and 0.25 * 10800 = 2700 for 1973.
    p.parms.wage_base_old_law[1972] = 9000.0;
    p.parms.wage_base_old_law[1973] = 10800.0;
    r.meth_flag[method_special_min] = 1;
    r.last_yr = 1973;
    // 1972 earns exactly the required 2250, which is enough for a year of coverage; 1973 falls
    // short with 2000 against 2700.
    r.earn[earn_col_total][1972] = 2250.0;
    r.earn[earn_col_total][1973] = 2000.0;
    r.spmin_pct_year[1972] = 0.25f;
    r.spmin_pct_year[1973] = 0.25f;
    // This flag gives the 1 in the coverage column. 1973 has none set and shows 0.
    r.high_n_flag[method_special_min][1972] = 1;
    // The 25 years are set by hand and do not follow from the two earnings years. The years over
    // 10 are 25 - 10 = 15, below the limit set by the cap of 30.
    r.yoc = 25;
    r.spmin_years_cap = 30;
    r.spmin_years_over_10 = 15;
    r.spmin_amount_year = 9.00f;
    r.pia_meth[method_special_min] = 135.00;
    r.mfb_meth[method_special_min] = 202.50;
    report_pages out = p.writer();
    write_detailed_sections(out, p.context());
    const auto l = p.lines();
    // Heads at columns 28, 30 and 31; rows: year 7-10, earnings 11-24,
    // percent 25-34, required earnings 35-48, the mark 49-56.
    EXPECT_EQ(field(l[7], 28, 10), "percent of");
    EXPECT_EQ(field(l[8], 30, 7), "old-law");
    EXPECT_EQ(field(l[9], 31, 29), "base      required   years of");
    EXPECT_EQ(l[10], "     year      earnings    required    earnings   coverage");
    EXPECT_EQ(l[12], "     1972       2250.00      0.25       2250.00       1");
    EXPECT_EQ(field(l[13], 25, 10), "      0.25");
    EXPECT_EQ(field(l[13], 35, 14), "       2700.00");
    EXPECT_EQ(field(l[13], 49, 8), "       0");
    EXPECT_EQ(l[find_line(l, "Years of coverage =")], "     Years of coverage = 25");
    EXPECT_EQ(l[find_line(l, "over 10")], "     Years of coverage over 10, up to 30 = 15");
    EXPECT_EQ(l[find_line(l, "Amount per year")], "     Amount per year =  9.00");
    const size_t pia = find_line(l, "PIA =");
    // 15 * 9.00 = 135.00, and the family maximum 202.50 is one and a half times that.
    EXPECT_EQ(l[pia], "     PIA = 15 *  9.00 =   135.00");
    EXPECT_EQ(l[pia + 1], "");
    EXPECT_EQ(l[pia + 2], "     MFB =    202.50");
    for (const std::string& line : l) EXPECT_EQ(line.find("CPI increases"), std::string::npos);
}

// The Old-Start pages of the first two applicable methods: the 1939 Act's
// PIB alone, and the 1950 conversion table, whose row 330 holds the 1950
// family maximum 95.42.
TEST(OldStartPages, ApplicableMethodsOf1939And1950) {
    struct variant_case {
        // The value for `os_method`, which selects the heading and the lines that follow the PIB.
        int variant;
        std::vector<std::string> after_pib;
    };
    // Variant 2 puts the 1950 PIA and maximum before the amount at entitlement. The 95.42 is not
    // among the results set below; it must come from the table row.
    const variant_case cases[] = {
        {1, {"     PIA at entitlement =    40.40", ""}},
        {2, {"     1950 PIA = 52.90", "", "     1950 MFB = 95.42", "", "     PIA at entitlement =    40.40", ""}},
    };
    for (const variant_case& vc : cases) {
        pages p;
        piadata& r = p.results;
        p.worker.first_year = 1948;
        r.meth_flag[method_old_start] = 1;
        r.last_yr = 1951;
        r.elig_yr = 1950;
        r.earn[earn_col_total_limited][1948] = 1800.0;
        r.earn[earn_col_total_limited][1951] = 3600.0;
        r.earn_used[method_old_start][1948] = 1800.0f;
        r.earn_used[method_old_start][1951] = 3600.0f;
        r.high_n_flag[method_old_start][1951] = 1;
        r.os_method = vc.variant;
        r.os_ame = 150;
        r.os_pib = 30.00f;
        // With an AME of 150 the PIB is .40 * 50 + .10 * (150 - 50) = 20 + 10 = 30.00.
        r.os_pct = {0.0f, 0.40f, 0.10f};
        r.os_bp = {0, 0, 50, 250};
        // Two increment years raise the PIB by one percent each: 30.00 + 2 * 0.30 = 30.60.
        r.os_incr_years = 2;
        r.os_pib_incr = 30.60f;
        r.os_row = 330;
        r.pia_elig_meth[method_old_start] = 52.90;
        r.pia_meth[method_old_start] = 40.40;
        r.mfb_meth[method_old_start] = 80.80;
        report_pages out = p.writer();
        write_detailed_sections(out, p.context());
        const auto l = p.lines();
        // Earnings page: "Imputed" at column 24, "High n" at 35; rows with
        // the year at 7, earnings 11-20, imputed 21-30, high n 31-40.
        EXPECT_EQ(l[7], std::string(22, ' ') + "Imputed    High n");
        EXPECT_EQ(l[8], "     Year  Earnings  Earnings    Years");
        EXPECT_EQ(l[10], "     1937      0.00      0.00");
        EXPECT_EQ(l[21], "     1948   1800.00   1800.00");
        EXPECT_EQ(l[24], "     1951   3600.00   3600.00   3600.00");
        const size_t method = find_line(l, "Applicable method:");
        EXPECT_EQ(l[method], vc.variant == 1 ? "     Applicable method: 1939 Amendments"
                                             : "     Applicable method: 1950 Amendments");
        // The line under the method is 31 positions wide in either case; with no table to name it
        // holds blanks and is not empty.
        EXPECT_EQ(l[method + 1], vc.variant == 1 ? std::string(31, ' ') : "       1950 Conversion Table   ");
        const size_t pib = find_line(l, "PIB before applying increment years =");
        EXPECT_EQ(l[pib + 1], "       .40 *   50. +");
        EXPECT_EQ(l[pib + 2], "       .10 *  100. =   30.00");
        EXPECT_EQ(l[pib + 4], "     Increment years =  2");
        const size_t after = find_line(l, "PIB after applying increment years =");
        EXPECT_EQ(l[after], "     PIB after applying increment years =  30.60");
        for (size_t i = 0; i < vc.after_pib.size(); ++i)
            EXPECT_EQ(l[after + 2 + i], vc.after_pib[i]) << "variant " << vc.variant;
    }
}

// The 1990 amendments: the 1958 conversion to an AME, the pre-1977 table
// carried from June 1974 through the increases from 1975, taken from the
// benefit increase series.
TEST(OldStartPages, PreAct1977TableCarriedForward) {
    pages p;
    piadata& r = p.results;
    // July 1977 lies after the June increase of that year, so three increases apply, 1975 to 1977,
    // in agreement with the count set below.
    p.worker.benefit_date = {7, 1977};
    p.parms.bi_pct[1975] = 8.0f;
    p.parms.bi_pct[1976] = 6.4f;
    p.parms.bi_pct[1977] = 5.9f;
    r.meth_flag[method_old_start] = 1;
    r.last_yr = 1976;
    r.os_method = 8;
    // This AME lies above the upper bend point 250, so the second bracket stops at 250 - 50 = 200
    // and the PIB is 20 + 20 = 40.00.
    r.os_ame = 260;
    r.os_pct = {0.0f, 0.40f, 0.10f};
    r.os_bp = {0, 0, 50, 250};
    r.os_pib = 40.00f;
    r.os_incr_years = 14;
    r.os_pib_incr = 45.60f;
    // Differs from `os_ame` on purpose of the check: the New-Start line must print this 250, not
    // the 260 used for the PIB.
    r.ame_meth[method_old_start] = 250;
    // Table number 9 is the one the page must name as the 1973 Act.
    r.table_meth[method_old_start] = 9;
    r.incr_count_meth[method_old_start] = 3;
    report_pages out = p.writer();
    write_detailed_sections(out, p.context());
    const auto l = p.lines();
    const size_t method = find_line(l, "Applicable method:");
    EXPECT_EQ(l[method], "     Applicable method: 1990 Amendments");
    EXPECT_EQ(l[method + 1], "       Pre-1977 Act PIA Table  ");
    EXPECT_EQ(l[find_line(l, "PIB before") + 2], "       .10 *  200. =   40.00");
    const size_t ame = find_line(l, "New-Start AME =");
    // The last entry reads 0.00 because the case sets no PIA for the method; the line is still
    // printed.
    const std::vector<std::string> expected = {"     New-Start AME =   250", "", "     Applicable table: 1973 Act", "",
                                               "     CPI increases applied:", "         8.0 % for 1975",
                                               "         6.4 % for 1976", "         5.9 % for 1977", "",
                                               "     PIA at entitlement =     0.00"};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(l[ame + i], expected[i]);
}

}  // namespace
}  // namespace calcorin
