// Case modification seen through string streams: the value forms of the
// review lines, a case left as it was by "Y" to every item, the group checks
// of entry, the fields a changed kind of case no longer uses, and the unset
// record of a fresh run.
#include "casedata/case_modification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/case_file.h"
#include "casedata/data_entry.h"
#include "casedata/entry_texts.h"
#include "casedata/review_lines.h"
#include "console/messages.h"
#include "reference/reference_files.h"
#include "support/transcript.h"

using namespace calcorin;

namespace {

std::string shown(int message) { return "   " + message_text(message) + "\n \a\n"; }

int occurrences(const std::string& s, const std::string& text) {
    int n = 0;
    for (auto p = s.find(text); p != std::string::npos; p = s.find(text, p + 1)) ++n;
    return n;
}

std::string repeated(const std::string& keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += keys;
    return all;
}

// The records of one run with the shipped reference amounts of 1997.
struct run : ::testing::Test {
    std::unique_ptr<workerdata> w = std::make_unique<workerdata>();
    std::unique_ptr<piaparms> parms = std::make_unique<piaparms>();
    std::unique_ptr<lawchange> law = std::make_unique<lawchange>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
    std::string out;

    void SetUp() override {
        parms->comp_year = 1997;
        std::istringstream in;
        std::ostringstream screen;
        console con(in, screen);
        const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
        ASSERT_EQ(load_reference_amounts(con, *parms, data_dir), 0) << screen.str();
    }

    int modify(const std::string& keys) {
        std::istringstream in(keys);
        std::ostringstream screen;
        console con(in, screen);
        const int m = modify_case(con, *w, *parms, *law, *results);
        out = screen.str();
        return m;
    }

    std::string saved() const {
        std::ostringstream file;
        write_case_lines(file, *w, *parms);
        return file.str();
    }

    bool has_line(const std::string& line) const { return out.find("\n" + line + "\n") != std::string::npos; }
};

const std::string all_yes = repeated("y\n", 400);

// --- Cases -----------------------------------------------------------------

// benefit_kind is left 0, as in a record whose type was just read or
// changed: modification derives it from the type before anything else.
void worker_basics(workerdata& w, int type) {
    w.sex = 1;
    w.benefit_type = type;
    w.worker_name = "JOHN DOE";
}

// A woman born 3/4/1934, entitled 4/1997 with the benefit wanted 12/1998;
// earnings 1993-1996 of several types, projected by 1.50 percent to 1998;
// Medicare earnings, self-employed years, a pension, keyboard increases with
// catch-up increases, keyboard average wages and ad hoc wage bases.
void keyboard_old_age(workerdata& w, piaparms&) {
    worker_basics(w, 1);
    w.sex = 2;
    w.recalc = true;
    w.medicare = true;
    w.birth_date = {3, 4, 1934};
    w.entitle_date = {4, 1997};
    w.benefit_date = {12, 1998};
    w.first_year = w.first_year_before_proj = 1993;
    w.fwd_proj_code = 2;
    w.fwd_proj_pct = 1.5f;
    w.last_year_before_proj = 1996;
    w.last_year = 1998;
    w.earn_type[1994] = 1;
    w.earn_type[1996] = 3;
    w.earn_oasdi[1993] = 25000.5;
    w.earn_oasdi[1995] = 31234.57;
    w.earn_hi[1995] = 100.25;
    w.tax_type[1995] = 1;
    w.bi_assumption = 7;
    w.catchup_flag = 'Y';
    w.bi_title = "Trustees intermediate, keyboard";
    w.awi_assumption = 7;
    w.awi_title = "Own wage assumptions";
    w.wage_base_code = 2;
    w.noncovered_pension = 250.0f;
    w.keyboard_bi_pct[1997] = 2.1f;
    w.keyboard_bi_pct[1998] = 2.25f;
    w.keyboard_catchup(1, 2) = 1.3;
    w.keyboard_catchup(10, 8) = 12.0;
    w.keyboard_awi_pct[1996] = 4.9f;
    w.keyboard_awi_pct[1997] = 3.25f;
    w.keyboard_awi_pct[1998] = -0.5f;
    w.ad_hoc_wage_base[1998] = 68400.0;
    w.ad_hoc_wage_base_old_law[1998] = 50700.0;
}

// A disabled widow of a man born 7/9/1930 who died 7/1994 after a
// disability from 2/15/1993; she was born 5/6/1940 and disabled from
// 1/20/1994; entitled 8/1994. Earnings 1950-1993, backward projection by
// average wages from 1955, quarters of coverage as totals.
void disabled_widow(workerdata& w, piaparms&) {
    worker_basics(w, 2);
    w.birth_date = {7, 9, 1930};
    w.entitle_date = {8, 1994};
    w.benefit_date = {8, 1994};
    w.back_proj_code = 1;
    w.first_year = 1950;
    w.first_year_before_proj = 1955;
    w.last_year_before_proj = w.last_year = 1993;
    for (int y = 1955; y <= 1993; ++y) w.earn_oasdi[y] = 1000.0 * (y - 1950);
    w.qc_1937 = 80;
    w.qc_1951 = 76;
    w.death_date = {7, 1994};
    w.survivor_type = 2;
    w.disab_code = 1;
    w.onset_date = {2, 15, 1993};
    w.widow_birth_date = {5, 6, 1940};
    w.widow_onset_date = {1, 20, 1994};
    w.bi_assumption = 5;
    w.awi_assumption = 5;
    w.wage_base_code = 1;
}

// A disabled worker born 10/2/1950, onset 3/15/1994, waiting from 4/1994,
// entitled 9/1994; a totalization case with quarters of coverage by year
// 1972-1977; earnings 1972-1993.
void disabled_totalization(workerdata& w, piaparms&) {
    worker_basics(w, 3);
    w.totalization = true;
    w.birth_date = {10, 2, 1950};
    w.entitle_date = {9, 1994};
    w.benefit_date = {9, 1994};
    w.first_year = w.first_year_before_proj = 1972;
    w.last_year_before_proj = w.last_year = 1993;
    for (int y = 1972; y <= 1993; ++y) w.earn_oasdi[y] = 5000.0;
    for (int y = 1972; y <= 1977; ++y) w.qc_year[y] = y - 1973 < 0 ? 2 : 4;
    w.qc_1937 = 22;
    w.qc_1951 = 22;
    w.disab_code = 1;
    w.onset_date = {3, 15, 1994};
    w.waiting_start = {4, 1994};
    w.bi_assumption = 5;
    w.awi_assumption = 5;
    w.wage_base_code = 1;
}

// A statement for a woman born 7/10/1950, processed in March 1997, planning
// to retire at 65; earnings from 1972.
void statement(workerdata& w, piaparms&) {
    worker_basics(w, 4);
    w.sex = 2;
    w.birth_date = {7, 10, 1950};
    w.process_month = 3;
    w.retire_age = 65;
    w.first_year = w.first_year_before_proj = 1972;
    w.fwd_proj_code = 1;
    w.last_year_before_proj = w.last_year = 1998;
    for (int y = 1972; y <= 1998; ++y) w.earn_oasdi[y] = 30000.0;
    for (int y = 1972; y <= 1977; ++y) w.qc_year[y] = 4;
    w.qc_1937 = 24;
    w.qc_1951 = 24;
    w.bi_assumption = 6;
    w.awi_assumption = 6;
    w.wage_base_code = 1;
    w.catchup_flag = 'N';
}

// An old-age case of a man born 2/2/1933 entitled 2/1995, with a prior
// disability from 6/1990 and earnings 1955-1994.
void prior_disability(workerdata& w, piaparms&) {
    worker_basics(w, 1);
    w.birth_date = {2, 2, 1933};
    w.entitle_date = {2, 1995};
    w.benefit_date = {2, 1995};
    w.first_year = w.first_year_before_proj = 1955;
    w.last_year_before_proj = w.last_year = 1994;
    for (int y = 1955; y <= 1994; ++y) w.earn_oasdi[y] = 20000.0;
    w.qc_1937 = 92;
    w.qc_1951 = 92;
    w.disab_code = 1;
    w.onset_date = {5, 1, 1990};
    w.prior_entitle_date = {6, 1990};
    w.bi_assumption = 5;
    w.awi_assumption = 5;
    w.wage_base_code = 1;
    w.catchup_flag = 'N';
}

using case_builder = void (*)(workerdata&, piaparms&);

// --- Value forms -----------------------------------------------------------

TEST(review_value_forms, months_days_years_and_codes) {
    struct row {
        std::string shown, expected;
    };
    const std::vector<row> rows = {
        {month_year_text({7, 1995}), "July      1995"},
        {month_year_text({3, 1995}), "    March 1995"},
        {month_year_text({12, 2075}), " December 2075"},
        {month_year_text({0, 0}), "             0"},
        {month_year_text({13, 1995}), "          1995"},
        {full_date_text({7, 4, 1934}), "July       4 1934"},
        {full_date_text({9, 30, 1950}), "September 30 1950"},
        {full_date_text({5, 6, 1940}), "      May  6 1940"},
        {full_date_text({}), "           0    0"},
        {sex_text(1), "Male  "},
        {sex_text(2), "Female"},
        {sex_text(0), "      "},
        {code_text(back_proj_texts, 1, 31), "In line with average wage chang"},
        {code_text(fwd_proj_texts, 1, 30), "In line with average wage chan"},
        {code_text(back_proj_texts, 2, 31), "By specified percentage change "},
        {code_text(benefit_type_texts, 0, 6), "      "},
        {code_text(benefit_type_texts, 5, 6), "      "},
        {code_text(survivor_type_texts, -1, 4), "    "},
        {code_text(survivor_type_texts, 3, 41), "Aged widow (aged 60 or over)             "},
    };
    for (const row& r : rows) EXPECT_EQ(r.shown, r.expected);
}

// Every review line as the analyst sees it, each layout once.
TEST_F(run, review_lines_show_each_value_in_its_form) {
    struct row {
        const char* name;
        case_builder build;
        std::vector<std::string> lines;
    };
    const std::string blanks45(45, ' ');
    const std::vector<row> rows = {
        {"keyboard old-age case",
         keyboard_old_age,
         {"   Female worker",
          "   Type of benefit is old-age" + blanks45,
          "   Recalculation code is Benefit after initial entitlement",
          "   Backward earnings projection indicator is No backward earnings projection",
          "   Forward earnings projection indicator is By specified percentage change",
          "   Totalization: Not totalization benefit",
          "   Medicare earnings indicator is Medicare earnings   ",
          "   Date of birth is     March  4 1934",
          "   Date of entitlement is     April 1997",
          "   Date of benefit is  December 1998",
          "   First year of earnings is 1993",
          "   Last year of earnings before projection is 1996",
          "   Forward earnings projection percentage is   1.50",
          "   Last year of earnings after projection is 1998",
          "   Previous disability:",
          "   No prior disability                        ",
          "   Monthly noncovered pension is $   250.00",
          "   Benefit increase assumptions:",
          "   Other assumptions (input from keyboard)" + std::string(26, ' '),
          "   Benefit increase for 1997 is  2.1",
          "   Benefit increase for 1998 is  2.3",
          "   There are catch-up benefit increases",
          "   Catch-up benefit increase for year of eligibility 1997",
          "   for increase in December 2000 is  1.3",
          "   Catch-up benefit increase for year of eligibility 2006",
          "   for increase in December 2006 is 12.0",
          "   Title of benefit increase assumptions:",
          "   Trustees intermediate, keyboard" + std::string(34, ' '),
          "   Average wage increase assumptions:",
          "   Average wage increase for 1996 is  4.9000",
          "   Average wage increase for 1998 is -0.5000",
          "   Title of average wage increase assumptions:",
          "   Own wage assumptions" + std::string(45, ' '),
          "   Projected wage bases:",
          "   ad hoc wage bases (entered by user)",
          "   Wage base for 1998 is   68400",
          "   Old-law wage base for 1998 is   50700",
          "   Type of earnings for 1993 is year-by-year earnings entered from keyboard",
          "   Type of earnings for 1994 is maximum earnings" + std::string(27, ' '),
          "   Worker OASDI earnings for 1993 are  25000.50",
          "   Worker OASDI earnings for 1995 are  31234.57",
          "   Worker HI earnings for 1995 are    100.25",
          "   Worker HI earnings for 1998 are      0.00",
          "   Taxes for 1995 are Self-emp"}},
        {"disabled widow",
         disabled_widow,
         {"   Male   worker",
          "   Backward earnings projection indicator is In line with average wage chang",
          "   Date of entitlement is    August 1994",
          "   First year of earnings before projection is 1955",
          "   Backward earnings projection percentage is   0.00",
          "   First year of earnings after projection is 1950",
          "   Last year of earnings is 1993",
          "   Disability immediately prior to entitlement",
          "   Number of quarters of coverage, 1937- 1977, is  80",
          "   Number of quarters of coverage, 1951- 1977, is  76",
          "   Date of death is July      1994",
          "   Type of survivor is Disabled widow (aged 50-59)              ",
          "   Worker's date of disability onset is  February 15 1993",
          "   Widow date of birth is       May  6 1940",
          "   Widow's date of disability onset is   January 20 1994"}},
        {"disabled worker, totalization",
         disabled_totalization,
         {"   Type of benefit is disability" + std::string(42, ' '),
          "   Totalization: Totalization benefit    ",
          "   Quarters of coverage for 1972 are 2",
          "   Quarters of coverage for 1977 are 4",
          "   Worker's date of disability onset is     March 15 1994",
          "   First month of waiting period is     April 1994"}},
        {"statement",
         statement,
         {"   Type of benefit is NOVIS" + std::string(47, ' '),
          "   Forward earnings projection indicator is In line with average wage chan",
          "   Date of birth is July      10 1950",
          "   Month of processing is     March",
          "   Planned age of retirement is 65",
          "   First year of earnings is 1972",
          "   NOVIS calculation (no future benefit increases)" + std::string(18, ' '),
          "   Worker OASDI earnings for 1998 are  30000.00"}},
        {"keyboard case without catch-up increases",
         [](workerdata& w, piaparms& p) {
             keyboard_old_age(w, p);
             w.catchup_flag = 'N';
             w.keyboard_catchup.fill(0.0);
         },
         {"   There are no catch-up benefit increases"}},
        {"prior disability",
         prior_disability,
         {"   Date of prior disability entitlement is      June 1990",
          "   Worker's date of disability onset is       May  1 1990"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        *w = workerdata{};
        SetUp();
        r.build(*w, *parms);
        ASSERT_EQ(modify(all_yes), 0) << out;
        for (const std::string& line : r.lines) EXPECT_TRUE(has_line(line)) << "[" << line << "]\n" << out;
        EXPECT_EQ(out.find("Catch-up benefit increase for") != std::string::npos, w->catchup_flag == 'Y');
        EXPECT_EQ(out.find("Enter "), std::string::npos) << "a form ran: " << out;
    }
}

// "Y" to every item leaves every line the case file holds as it was.
TEST_F(run, yes_to_every_item_leaves_the_saved_case_unchanged) {
    for (case_builder build : {keyboard_old_age, disabled_widow, disabled_totalization, statement, prior_disability}) {
        *w = workerdata{};
        SetUp();
        build(*w, *parms);
        const std::string before = saved();
        ASSERT_EQ(modify(all_yes), 0) << out;
        EXPECT_EQ(saved(), before) << out;
    }
}

// The disabled widow's benefit of August 1994 reaches no projected year:
// both sets become 5 as given, not chosen, so the next new case that needs
// the series asks for them. The keyboard case's benefit of December 1998
// needs both: its sets, reviewed and kept, are the analyst's.
TEST_F(run, a_set_given_because_the_case_does_not_need_one_is_marked_as_given) {
    disabled_widow(*w, *parms);
    ASSERT_EQ(modify(all_yes), 0) << out;
    EXPECT_TRUE(w->bi_assumption_given);
    EXPECT_TRUE(w->awi_assumption_given);
    *w = workerdata{};
    SetUp();
    keyboard_old_age(*w, *parms);
    w->bi_assumption_given = w->awi_assumption_given = true;
    ASSERT_EQ(modify(all_yes), 0) << out;
    EXPECT_FALSE(w->bi_assumption_given);
    EXPECT_FALSE(w->awi_assumption_given);
}

// Modification never asks for the name, the address lines or the number.
TEST_F(run, name_address_and_number_are_not_reviewed) {
    prior_disability(*w, *parms);
    ASSERT_EQ(modify(all_yes), 0);
    EXPECT_EQ(out.find("wage earner"), std::string::npos);
    EXPECT_EQ(w->worker_name.trimmed(), "JOHN DOE");
}

// --- Group checks ----------------------------------------------------------

// A first year before the year of birth is refused with entry's message and
// the dates group starts again from the birth date.
TEST_F(run, dates_group_refuses_what_entry_refuses_and_starts_again) {
    prior_disability(*w, *parms);
    // Sex .. Medicare: 7 times y; birth n -> 2,2,1956 (after the first year
    // 1955), entitlement y, first year y: message 122; again: birth n ->
    // 2,2,1933, entitlement y, first year y.
    const int m = modify(repeated("y\n", 7) + "n\n2,2,1956\ny\ny\n" + "n\n2,2,1933\ny\ny\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    EXPECT_EQ(occurrences(out, shown(122)), 1);
    EXPECT_EQ(occurrences(out, "   Date of birth is "), 2);
    EXPECT_NE(out.find("   Date of birth is  February  2 1956\n"), std::string::npos);
    EXPECT_EQ(w->birth_date, (month_day_year{2, 2, 1933}));
}

// Entry's message for an inconsistent forward projection, from the
// modification of the last years.
TEST_F(run, last_years_checked_as_in_entry) {
    keyboard_old_age(*w, *parms);
    // 7 y; birth, entitlement, benefit y; first year y; last before projection
    // n -> 1999 (after the last year 1998): 102; the span then fails its check,
    // so the three forms run at once: 1996, 1.5, 1998.
    const int m = modify(repeated("y\n", 11) + "n\n1999\ny\ny\n" + "y\ny\ny\ny\n" + "1996\n1.5\n1998\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    EXPECT_EQ(occurrences(out, shown(102)), 1);
    EXPECT_EQ(w->last_year_before_proj, 1996);
    EXPECT_EQ(w->last_year, 1998);
}

TEST_F(run, quarters_of_coverage_totals_checked_as_in_entry) {
    disabled_widow(*w, *parms);
    // Codes 7 y; birth, entitlement, 3 first-year items, last year, disability
    // code: 7 y; 1937 total y; 1951 total n -> 90 (more than 80): 40, asked again.
    const int m = modify(repeated("y\n", 14) + "y\nn\n90\n" + "y\nn\n70\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    EXPECT_EQ(occurrences(out, shown(40)), 1);
    EXPECT_EQ(w->qc_1951, 70);
}

// The widow(er)'s age is checked after the group as in entry: under 50 at
// entitlement the group shows 144 and is reviewed again.
TEST_F(run, death_and_disability_group_checked_as_in_entry) {
    disabled_widow(*w, *parms);
    // Up to the group: 14 y, quarters 2 y. Death y, type y, onset y; widow birth
    // n -> 5,6,1950 (44 at entitlement); widow onset y: 144. Again with the
    // widow born 1940.
    const int m = modify(repeated("y\n", 16) + "y\ny\ny\nn\n5,6,1950\ny\n" + "y\ny\ny\nn\n5,6,1940\ny\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    EXPECT_EQ(occurrences(out, shown(144)), 1);
    EXPECT_EQ(occurrences(out, "   Date of death is July      1994\n"), 2);
    EXPECT_EQ(w->widow_birth_date, (month_day_year{5, 6, 1940}));
}

// Entry refuses a death after entitlement in its form; modification does
// not keep such a death on "Y" once the entitlement moved before it.
TEST_F(run, a_date_the_case_no_longer_allows_is_asked_again) {
    disabled_widow(*w, *parms);
    // Entitlement n -> 6,1994 (before the death of 7/1994; the widow's onset
    // 1/1994 and the worker's 2/1993 still precede it).
    const int m = modify(repeated("y\n", 8) + "n\n6,1994\n" + repeated("y\n", 7) + "y\n" + "6,1994\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    EXPECT_NE(out.find("   Date of death is July      1994\n   Is this correct? (y or n)\n   Enter date of death"),
              std::string::npos)
        << out;
    EXPECT_EQ(w->death_date, (month_year{6, 1994}));
}

// --- Changes of the kind of case -------------------------------------------

// An old-age case with a prior disability made a young survivor's case:
// the death and the survivor type are asked as unset, and the fields only
// an old-age case reads are cleared.
TEST_F(run, old_age_made_survivor_case_keeps_no_old_age_field) {
    prior_disability(*w, *parms);
    // Type n -> 2; 5 y; birth y; entitlement n -> 3,1995; first, last year y;
    // disability code n -> 0; quarters y; death 1,1995; survivor type 1.
    const int m = modify("y\nn\n2\n" + repeated("y\n", 5) + "y\nn\n3,1995\ny\ny\nn\n0\ny\n" + "1,1995\n1\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    EXPECT_EQ(w->benefit_kind, kind_survivor);
    EXPECT_EQ(w->death_date, (month_year{1, 1995}));
    EXPECT_EQ(w->survivor_type, 1);
    EXPECT_EQ(w->disab_code, 0);
    EXPECT_TRUE(w->onset_date.unset());
    EXPECT_TRUE(w->prior_entitle_date.unset());
    EXPECT_EQ(w->noncovered_pension, 0.0f);
    EXPECT_EQ(out.find("Noncovered pension"), std::string::npos);
}

// A survivor case made a statement: the statement's own dates are reviewed
// (the unset processing month asked), and the death, survivor and widow(er)
// data are cleared; the assumption sets are refused until they suit a
// statement.
TEST_F(run, survivor_made_statement_keeps_no_survivor_field) {
    disabled_widow(*w, *parms);
    // Type n -> 4; 5 y; birth 7,9,1950 (the statement's worker); processing
    // month shown blank, y: asked anyway -> 3; planned age y (0); first year n
    // -> 1972; quarters 1972-1977 y; assumptions: sets 5 are kept on y.
    const int m = modify("y\nn\n4\n" + repeated("y\n", 5) + "n\n7,9,1950\n" + "y\n3\n" + "y\nn\n1972\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    EXPECT_TRUE(has_line("   Month of processing is          "));
    EXPECT_EQ(w->process_month, 3);
    EXPECT_TRUE(w->death_date.unset());
    EXPECT_EQ(w->survivor_type, 0);
    EXPECT_EQ(w->disab_code, 0);
    EXPECT_TRUE(w->onset_date.unset());
    EXPECT_TRUE(w->widow_birth_date.unset());
    EXPECT_TRUE(w->widow_onset_date.unset());
    EXPECT_EQ(w->last_year, 1998);
    EXPECT_EQ(w->earn_type[1955], 0);
}

// A prior disability given to an old-age case: its onset and prior
// entitlement are unset, so their forms run at once, without review lines.
TEST_F(run, disability_code_given_asks_its_unset_dates_at_once) {
    prior_disability(*w, *parms);
    w->disab_code = 0;
    w->onset_date = {};
    w->prior_entitle_date = {};
    // 7 y; birth, entitlement, first and last year y; disability code n -> 1;
    // pension y; quarters y; onset 5,1,1990; prior entitlement 6,1990.
    const int m = modify(repeated("y\n", 11) + "n\n1\n" + "y\ny\n" + "5,1,1990\n6,1990\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    const std::string group_start = "Death and/or disability data\n" + std::string(3, ' ') + std::string(75, '-') +
                                    "\n\n\n   Enter date of disability onset (mo,dy,year) > " +
                                    "   Enter date of prior disability entitlement";
    EXPECT_NE(out.find(group_start), std::string::npos)
        << out;
    EXPECT_EQ(out.find("Worker's date of disability onset is"), std::string::npos);
    EXPECT_EQ(w->onset_date, (month_day_year{5, 1, 1990}));
    EXPECT_EQ(w->prior_entitle_date, (month_year{6, 1990}));
}

// A case that no longer has Medicare earnings keeps none.
TEST_F(run, medicare_earnings_dropped_with_their_code) {
    keyboard_old_age(*w, *parms);
    ASSERT_EQ(modify(repeated("y\n", 6) + "n\n0\n" + all_yes), 0) << out;
    EXPECT_FALSE(w->medicare);
    EXPECT_EQ(w->earn_hi[1995], 0.0);
}

// --- Fresh record and assumption series --------------------------------------

// The unset record of a fresh run: codes show blanks, and no zero is kept
// on "Y" where its form would refuse it; the answers make a whole case.
TEST_F(run, fresh_record_shows_blanks_and_keeps_no_unset_value) {
    // Sex y -> form 1; type y -> form 1; recalc, projections, totalization,
    // Medicare y; birth y -> form 2,2,1933; entitlement y -> 2,1995; first
    // year y -> 1955; last year (the span fails) -> 1994; disability y;
    // pension y (0.00 can be kept); quarters 1937 n -> 92; death group none; sets:
    // increases not needed, average wages not needed; types y, earnings y;
    // taxes y.
    const int m = modify("y\n1\ny\n1\n" + repeated("y\n", 5) + "y\n2,2,1933\ny\n2,1995\ny\n1955\n1994\ny\n" +
                         "y\nn\n92\n" + all_yes);
    EXPECT_EQ(m, 0) << out;
    EXPECT_TRUE(has_line("          worker"));
    EXPECT_TRUE(has_line("   Type of benefit is " + std::string(52, ' ')));
    EXPECT_TRUE(has_line("   Date of birth is            0    0"));
    EXPECT_EQ(w->sex, 1);
    EXPECT_EQ(w->benefit_type, 1);
    EXPECT_EQ(w->birth_date, (month_day_year{2, 2, 1933}));
    EXPECT_EQ(w->first_year, 1955);
    EXPECT_EQ(w->last_year, 1994);
    EXPECT_EQ(w->qc_1937, 92);
    EXPECT_EQ(w->bi_assumption, 5);
    EXPECT_EQ(w->awi_assumption, 5);
    EXPECT_EQ(w->wage_base_code, 1);
}

// A failed preparation of one series does not end the review; its message
// is returned at the end even when the other series prepares.
TEST_F(run, failed_preparation_of_a_series_is_returned_at_the_end) {
    prior_disability(*w, *parms);
    // Benefit wanted in 1999 in a computation year for which the built-in
    // sets were not made: set 2 of the benefit increases cannot be prepared
    // (61); the average wages use the keyboard.
    parms->comp_year = 1998;
    w->recalc = true;
    w->benefit_date = {1, 1999};
    w->bi_assumption = 2;
    w->awi_assumption = 7;
    const int m = modify(all_yes);
    EXPECT_EQ(m, 61) << out;
    EXPECT_NE(out.find("   Average wage increase for 1997 is"), std::string::npos);
    EXPECT_NE(out.find("   Type of earnings for 1994 is"), std::string::npos);
}

// --- End of input ------------------------------------------------------------

// Splits keys into their lines.
std::vector<std::string> lines_of(const std::string& keys) {
    std::vector<std::string> lines;
    std::istringstream in(keys);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Input that ends after any answer of a modification, in a review answer or
// inside a form it opened, ends the run with the end-of-input status; it
// never hangs and never ends as anything else.
TEST_F(run, input_ending_after_any_answer_ends_the_run) {
    struct script {
        const char* name;
        case_builder build;
        std::string keys;  // a whole modification
    };
    const std::vector<script> scripts = {
        {"keyboard case, yes to all", keyboard_old_age, repeated("y\n", 127)},
        {"old-age made survivor", prior_disability,
         "y\nn\n2\n" + repeated("y\n", 5) + "y\nn\n3,1995\ny\ny\nn\n0\ny\n" + "1,1995\n1\n" + repeated("y\n", 41)},
        {"fresh record", nullptr,
         "y\n1\ny\n1\n" + repeated("y\n", 5) + "y\n2,2,1933\ny\n2,1995\ny\n1955\n1994\ny\ny\nn\n92\n" +
             repeated("y\n", 41)},
    };
    for (const script& sc : scripts) {
        // The script followed by "y" to whatever else is asked; every cut
        // short of the end of the modification ends the run.
        const std::vector<std::string> answers = lines_of(sc.keys + all_yes);
        bool completed = false;
        for (std::size_t n = 0; n < answers.size() && !completed; ++n) {
            SCOPED_TRACE(std::string(sc.name) + ", answers given: " + std::to_string(n));
            *w = workerdata{};
            SetUp();
            if (sc.build) sc.build(*w, *parms);
            std::string keys;
            for (std::size_t k = 0; k < n; ++k) keys += answers[k] + "\n";
            try {
                EXPECT_EQ(modify(keys), 0);
                completed = true;
                EXPECT_GE(n, lines_of(sc.keys).size());
            } catch (const program_end& end) {
                EXPECT_EQ(end.status, end_of_input_status);
            }
        }
        EXPECT_TRUE(completed) << sc.name;
    }
}

// --- Through the program ----------------------------------------------------

namespace fs = std::filesystem;

// Runs the keys of a modification transcript in a fresh folder with its
// files and returns the folder.
fs::path run_transcript(const std::string& name) {
    const fs::path base = fs::path(CALCORIN_TESTS_DIR) / "casedata/transcripts" / name;
    const fs::path folder = calcorin::testing::seeded_folder("files-" + name);
    for (const auto& entry : fs::directory_iterator(base.string() + ".files"))
        fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    const auto ran = calcorin::testing::run_program_in(folder, calcorin::testing::read_file(base.string() + ".keys"));
    EXPECT_EQ(ran.status, 0);
    return folder;
}

std::string fixture(const std::string& name) {
    return calcorin::testing::read_file(fs::path(CALCORIN_TESTS_DIR) / "casedata/fixtures" / name);
}

// A saved case opened, saved, reviewed with "Y" to every item and saved
// again: the two files are equal byte for byte, and equal to the file opened.
TEST(modification_saved, yes_to_every_item_saves_the_same_file) {
    const fs::path folder = run_transcript("modify_yes_to_all");
    const std::string before = calcorin::testing::read_file(folder / "before.case");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(calcorin::testing::read_file(folder / "after.case"), before);
    EXPECT_EQ(before, calcorin::testing::read_file(folder / "given.case"));
    fs::remove_all(folder);
}

// The changed case saves with its new code, date and earnings and nothing
// else changed (the sets a case before December 1997 does not need are 5).
TEST(modification_saved, changed_case_saves_as_changed) {
    const fs::path folder = run_transcript("modify_and_calculate");
    EXPECT_EQ(calcorin::testing::read_file(folder / "changed.case"), fixture("recalculation_with_1994_typed.case"));
    fs::remove_all(folder);
}

// The old-age case made a survivor case saves as the survivor case entered
// afresh would: no old-age date, set or pension is left in it.
TEST(modification_saved, old_age_case_made_survivor_saves_as_a_survivor_case) {
    const fs::path folder = run_transcript("modify_old_age_to_survivor");
    EXPECT_EQ(calcorin::testing::read_file(folder / "survivor.case"), fixture("survivor_from_old_age.case"));
    fs::remove_all(folder);
}

}  // namespace
