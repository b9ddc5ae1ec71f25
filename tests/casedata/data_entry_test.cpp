// The field forms and new-case entry seen through string streams.
#include "casedata/data_entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/entry_forms.h"
#include "console/messages.h"

using namespace calcorin;

namespace {

struct screen {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    explicit screen(const std::string& keys) : in(keys) {}
};

// Times `text` occurs in `s`.
int occurrences(const std::string& s, const std::string& text) {
    int n = 0;
    for (auto p = s.find(text); p != std::string::npos; p = s.find(text, p + 1)) ++n;
    return n;
}

std::string shown(int message) { return "   " + message_text(message) + "\n \a\n"; }

// A case with the dates the forms that compare against the case need:
// born 1/10/1945, entitled 1/1990, a survivor case, disabled from 1/1/1985,
// a widow(er) born 1/1/1950.
workerdata sample_case() {
    workerdata w;
    w.benefit_type = 2;
    w.benefit_kind = 2;
    w.birth_date = {1, 10, 1945};
    w.entitle_date = {1, 1990};
    w.onset_date = {1, 1, 1985};
    w.widow_birth_date = {1, 1, 1950};
    return w;
}

// One form run on the sample case: what was typed, the value it stored,
// the prompt (counted once per attempt) and the message shown first (0: none;
// -1 the month text, -2 the day text).
struct form_case {
    const char* what;
    std::function<double(console&, workerdata&)> run;
    std::string keys;
    double stored;
    std::string prompt;
    int attempts;
    int message;
};

double birth_year(console& c, workerdata& w) { form_birth_date(c, w, 2075); return w.birth_date.year; }
double novis_birth_year(console& c, workerdata& w) { form_birth_date(c, w, 1996); return w.birth_date.year; }
double entitlement_year(console& c, workerdata& w) { form_entitlement(c, w); return w.entitle_date.year; }
double benefit_year(console& c, workerdata& w) { form_benefit_date(c, w); return w.benefit_date.year; }
double first_year(console& c, workerdata&) { return form_first_year(c, 1996, 0); }
double last_year(console& c, workerdata&) { return form_last_year(c, 0); }
double oasdi_1990(console& c, workerdata& w) { form_earn_oasdi(c, w, 1990); return w.earn_oasdi[1990]; }
double hi_1990(console& c, workerdata& w) { form_earn_hi(c, w, 1990); return w.earn_hi[1990]; }
double back_pct(console& c, workerdata& w) { form_back_proj_pct(c, w); return w.back_proj_pct; }
double fwd_pct(console& c, workerdata& w) { form_fwd_proj_pct(c, w); return w.fwd_proj_pct; }
double pension(console& c, workerdata& w) { form_pension_amount(c, w); return w.noncovered_pension; }
double retire_age(console& c, workerdata& w) { form_retire_age(c, w); return w.retire_age; }
double process_month(console& c, workerdata& w) { form_process_month(c, w, 1997); return w.process_month; }
double widow_birth_year(console& c, workerdata& w) { form_widow_birth_date(c, w); return w.widow_birth_date.year; }
double death_year(console& c, workerdata& w) { form_death_date(c, w); return w.death_date.year; }
// Onsets are tried in an old-age case (a survivor's onset must also precede death).
double onset_year(console& c, workerdata& w) {
    w.benefit_type = w.benefit_kind = 1;
    form_onset_date(c, w);
    return w.onset_date.year;
}

double prior_year(console& c, workerdata& w) { form_prior_entitlement(c, w); return w.prior_entitle_date.year; }
double waiting_year(console& c, workerdata& w) { form_waiting_start(c, w); return w.waiting_start.year; }
double widow_onset_year(console& c, workerdata& w) { form_widow_onset_date(c, w); return w.widow_onset_date.year; }

const std::string prior_prompt = "   Enter date of prior disability entitlement (mo,year) > ";
const std::string waiting_prompt = "   Enter first month of waiting period (mo,year) > ";
const std::string widow_onset_prompt = "   Enter widow's date of disability onset (mo/dy/year):\n";
const std::string birth_prompt = "   Enter date of birth (month,day,year)\n";
const std::string entitlement_prompt = "   Enter date of entitlement (month,year)\n";
const std::string benefit_prompt = "   Enter date of desired benefit (month,year)\n";
const std::string oasdi_prompt = "   Enter worker OASDI earnings for 1990\n";
const std::string hi_prompt = "   Enter worker HI earnings for 1990\n";
const std::string pension_prompt = "   Enter amount of monthly noncovered pension (0 if none)\n";
const std::string widow_prompt = "   Enter widow date of birth (month,day,year):\n";

// Values accepted at the edges of their ranges and the first values refused.
const form_case form_cases[] = {
    {"two-digit birth year 50", birth_year, "1,2,50\n", 1950, birth_prompt, 1, 0},
    {"two-digit birth year 5", birth_year, "1,2,5\n", 1905, birth_prompt, 1, 0},
    {"three-digit birth year", birth_year, "1,2,850\n1,2,1950\n", 1950, birth_prompt, 2, 55},
    // Every year below 100 has 1900 added: -5 is 1895, inside 1800..2075.
    {"negative birth year has 1900 added", birth_year, "1,2,-5\n", 1895, birth_prompt, 1, 0},
    // -101 + 1900 = 1799, before 1800.
    {"negative birth year before 1800 after adding 1900", birth_year, "1,2,-101\n1,2,-100\n", 1800, birth_prompt, 2, 55},
    {"birth year 1799", birth_year, "1,2,1799\n1,2,1800\n", 1800, birth_prompt, 2, 55},
    {"statement birth year after comp year - 1", novis_birth_year, "1,2,1997\n1,2,1996\n", 1996, birth_prompt, 2, 55},
    {"birth month 13", birth_year, "13,2,1950\n12,2,1950\n", 1950, birth_prompt, 2, -1},
    {"birth day 32", birth_year, "1,32,1950\n1,31,1950\n", 1950, birth_prompt, 2, -2},
    {"not a number asks again", birth_year, "a,b,c\n1,2,1950\n", 1950, birth_prompt, 2, 0},
    {"entitlement 1939", entitlement_year, "1,1939\n1,1940\n", 1940, entitlement_prompt, 2, 3},
    {"entitlement 2076", entitlement_year, "1,2076\n1,2075\n", 2075, entitlement_prompt, 2, 103},
    {"entitlement two-digit", entitlement_year, "1,97\n", 1997, entitlement_prompt, 1, 0},
    {"benefit 1939", benefit_year, "1,1939\n1,1990\n", 1990, benefit_prompt, 2, 118},
    {"benefit 2076", benefit_year, "1,2076\n1,1990\n", 1990, benefit_prompt, 2, 119},
    {"benefit before entitlement", benefit_year, "12,1989\n2,90\n", 1990, benefit_prompt, 2, 114},
    {"first year 1936", first_year, "1936\n37\n", 1937, "   Enter first year for which there are earnings:\n", 2, 8},
    {"first year after latest", first_year, "1997\n1996\n", 1996, "   Enter first year for which there are earnings:\n", 2, 8},
    {"last year 2076", last_year, "2076\n2075\n", 2075, "   Enter last year for which there are earnings:\n", 2, 9},
    {"earnings -1", oasdi_1990, "-1\n", -1, oasdi_prompt, 1, 0},
    {"earnings 1,000,000", oasdi_1990, "1000000\n", 1000000, oasdi_prompt, 1, 0},
    {"earnings below -1", oasdi_1990, "-1.01\n7\n", 7, oasdi_prompt, 2, 28},
    {"earnings above 1,000,000", oasdi_1990, "1000000.01\n7\n", 7, oasdi_prompt, 2, 28},
    {"HI earnings above 1,000,000", hi_1990, "1000000.01\n1000000\n", 1000000, hi_prompt, 2, 38},
    {"HI earnings below -1", hi_1990, "-2\n-1\n", -1, hi_prompt, 2, 38},
    {"backward percentage 9.9", back_pct, "9.9\n", 9.9f, "   Enter backward earnings projection percentage:\n", 1, 0},
    {"backward percentage 9.91", back_pct, "9.91\n0\n", 0, "   Enter backward earnings projection percentage:\n", 2, 106},
    {"backward percentage negative", back_pct, "-0.1\n1\n", 1, "   Enter backward earnings projection percentage:\n", 2, 106},
    {"forward percentage 10", fwd_pct, "10\n9.9\n", 9.9f, "   Enter forward earnings projection percentage:\n", 2, 108},
    // Each amount is taken to what its case-file line holds (F6.2 for the
    // percentages, F10.2 for earnings and pension) before its limits.
    {"backward percentage 9.904 holds as 9.90", back_pct, "9.904\n", 9.9f,
     "   Enter backward earnings projection percentage:\n", 1, 0},
    {"backward percentage 9.906 holds as 9.91", back_pct, "9.906\n9.9\n", 9.9f,
     "   Enter backward earnings projection percentage:\n", 2, 106},
    {"earnings held to the cent", oasdi_1990, "1234.567\n", 1234.57, oasdi_prompt, 1, 0},
    {"earnings 1,000,000.006 hold as 1,000,000.01", oasdi_1990, "1000000.006\n7\n", 7, oasdi_prompt, 2, 28},
    {"pension 9,999,999.006 holds as 9,999,999.01", pension, "9999999.006\n9999999.004\n", 9999999,
     pension_prompt, 2, 22},
    {"pension negative", pension, "-0.01\n0\n", 0, pension_prompt, 2, 22},
    // The case file holds at most 9,999,999 dollars of pension.
    {"pension above the file's limit", pension, "10000000\n9999999\n", 9999999, pension_prompt, 2, 22},
    {"planned age 100", retire_age, "100\n99\n", 99, "   Planned age of retirement\n", 2, 104},
    {"planned age -1", retire_age, "-1\n0\n", 0, "   Planned age of retirement\n", 2, 104},
    {"processing month 13", process_month, "13\n12\n", 12,
     "   Month in 1997 that this case is being or was processed\n", 2, -1},
    {"widow born 1799", widow_birth_year, "1,1,1799\n1,1,40\n", 1940, widow_prompt, 2, 147},
    {"widow born 2076", widow_birth_year, "1,1,2076\n1,1,2075\n", 2075, widow_prompt, 2, 148},
    {"death 1939", death_year, "1,1939\n1,1990\n", 1990, "   Enter date of death (month,year) > ", 2, 11},
    {"death after entitlement", death_year, "2,1990\n12,89\n", 1989, "   Enter date of death (month,year) > ", 2, 112},
    {"death before birth", death_year, "12,1944\n1,1945\n", 1945, "   Enter date of death (month,year) > ", 2, 113},
    {"onset before birth year", onset_year, "1,1,1944\n1,1,1989\n", 1989,
     "   Enter date of disability onset (mo,dy,year) > ", 2, 32},
    {"onset after 2075", onset_year, "1,1,2076\n1,1,1989\n", 1989,
     "   Enter date of disability onset (mo,dy,year) > ", 2, 16},
    {"onset after entitlement", onset_year, "2,1,1990\n1,31,1990\n", 1990,
     "   Enter date of disability onset (mo,dy,year) > ", 2, 127},
    {"prior entitlement before onset", prior_year, "12,1984\n2,1985\n", 1985, prior_prompt, 2, 163},
    {"prior entitlement 1939", prior_year, "1,1939\n2,1985\n", 1985, prior_prompt, 2, 43},
    {"prior entitlement 2076", prior_year, "1,2076\n2,1985\n", 1985, prior_prompt, 2, 44},
    // A case file refuses a prior entitlement after the year of entitlement
    // (1990 here); entry refuses it too, so that the saved case opens again.
    {"prior entitlement after the entitlement year", prior_year, "1,1991\n2,1985\n", 1985, prior_prompt, 2, 44},
    {"prior entitlement in the entitlement year", prior_year, "12,1990\n", 1990, prior_prompt, 1, 0},
    {"waiting period before onset year", waiting_year, "1,1984\n2,1985\n", 1985, waiting_prompt, 2, 46},
    {"waiting period after entitlement", waiting_year, "2,1990\n1,1990\n", 1990, waiting_prompt, 2, 161},
    {"waiting period after 2075", waiting_year, "1,2076\n1,1990\n", 1990, waiting_prompt, 2, 47},
    {"widow onset before widow birth", widow_onset_year, "12,31,1949\n1,1,1950\n", 1950, widow_onset_prompt, 2, 158},
    {"widow onset after entitlement", widow_onset_year, "2,1,1990\n1,31,1990\n", 1990, widow_onset_prompt, 2, 138},
    {"widow onset 1939", widow_onset_year, "1,1,1939\n1,1,89\n", 1989, widow_onset_prompt, 2, 36},
    {"widow onset after 2075", widow_onset_year, "1,1,2076\n1,1,1989\n", 1989, widow_onset_prompt, 2, 37},
    {"widow onset day 0", widow_onset_year, "1,0,1989\n1,1,1989\n", 1989, widow_onset_prompt, 2, -2},
};

void PrintTo(const form_case& c, std::ostream* os) { *os << c.what; }

class field_form : public ::testing::TestWithParam<form_case> {};

TEST_P(field_form, stores_the_accepted_answer_after_refusing_the_others) {
    const form_case& c = GetParam();
    screen s(c.keys);
    workerdata w = sample_case();
    EXPECT_EQ(c.run(s.con, w), c.stored);
    const std::string out = s.out.str();
    EXPECT_EQ(occurrences(out, c.prompt), c.attempts) << out;
    std::string refusal;
    if (c.message > 0) refusal = shown(c.message);
    if (c.message == -1) refusal = "   Month must be in the range 1-12\n \a\n";
    if (c.message == -2) refusal = "   Day must be in the range 1-31\n \a\n";
    if (refusal.empty()) {
        EXPECT_EQ(out.find('\a'), std::string::npos) << out;
    } else {
        // The refusal follows the prompt and the prompt comes again.
        EXPECT_NE(out.find(c.prompt + refusal + c.prompt), std::string::npos) << out;
    }
}

std::string case_name(const ::testing::TestParamInfo<form_case>& info) {
    std::string n = info.param.what;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(edges, field_form, ::testing::ValuesIn(form_cases), case_name);

// Keyboard series for computation year 1997 and a benefit in 1999.
struct keyboard_fixture : ::testing::Test {
    std::unique_ptr<piaparms> parms = std::make_unique<piaparms>();
    workerdata w;
    void SetUp() override {
        parms->comp_year = 1997;
        w.benefit_date = {1, 1999};
    }
};

TEST_F(keyboard_fixture, benefit_increases_with_catch_up_increases) {
    std::string keys = "2.9\n100\n3.0\n0\ny\n";
    // Catch-up k, j typed as "k.j" (k = 1..10, j = 1..8).
    for (int k = 1; k <= 10; ++k)
        for (int j = 1; j <= 8; ++j) keys += std::to_string(k) + "." + std::to_string(j) + "\n";
    keys += "My increases\n";
    screen s(keys);
    form_bi_keyboard(s.con, w, *parms);
    EXPECT_EQ(w.keyboard_bi_pct[1997], 2.9f);
    EXPECT_EQ(w.keyboard_bi_pct[1998], 3.0f);
    EXPECT_EQ(w.keyboard_bi_pct[1999], 0.0f);
    EXPECT_EQ(w.catchup_flag, 'Y');
    EXPECT_EQ(w.keyboard_catchup(1, 1), 1.1);
    EXPECT_EQ(w.keyboard_catchup(3, 5), 3.5);
    EXPECT_EQ(w.keyboard_catchup(10, 8), 10.8);
    EXPECT_EQ(w.bi_title.trimmed(), "My increases");
    const std::string out = s.out.str();
    EXPECT_NE(out.find("   Enter benefit increase for 1998\n" + shown(110)), std::string::npos);
    // k = 1: eligibility 1997 - 1 + 1; j = 1: December 1997 + 1 + 1.
    EXPECT_NE(out.find("   Enter catchup benefit increase for year of eligibility 1997\n"
                       "   for increase in December 1999\n"),
              std::string::npos);
    // k = 10: 2006; j = 8: 2006.
    EXPECT_NE(out.find("   Enter catchup benefit increase for year of eligibility 2006\n"
                       "   for increase in December 2006\n"),
              std::string::npos);
}

// A keyboard benefit increase of 99.999 would be saved as "100.00" and a
// catch-up increase of 99.99 as "100.0", which no Open accepts: each is
// taken to what its line holds (two decimals, one) and then refused. A
// catch-up of 50.04 is kept as the 50.0 a save gives.
TEST_F(keyboard_fixture, increases_are_held_as_their_lines_hold_them) {
    std::string keys = "99.999\n99.994\n3.256\n0\ny\n99.99\n50.04\n";
    for (int n = 2; n <= 80; ++n) keys += "1\n";
    keys += "Held increases\n";
    screen s(keys);
    form_bi_keyboard(s.con, w, *parms);
    EXPECT_EQ(w.keyboard_bi_pct[1997], 99.99f);
    EXPECT_EQ(w.keyboard_bi_pct[1998], 3.26f);
    EXPECT_EQ(w.keyboard_catchup(1, 1), 50.0);
    const std::string out = s.out.str();
    EXPECT_NE(out.find("   Enter benefit increase for 1997\n" + shown(110) + "   Enter benefit increase for 1997\n"),
              std::string::npos);
    EXPECT_EQ(occurrences(out, shown(123)), 1);

    screen wages("4.56789\n100.00006\n100.00004\n0\n0\nWages\n");
    form_awi_keyboard(wages.con, w, *parms);
    EXPECT_EQ(w.keyboard_awi_pct[1996], 4.5679f);
    EXPECT_EQ(w.keyboard_awi_pct[1997], 100.0f);
    EXPECT_EQ(occurrences(wages.out.str(), shown(111)), 1);

    w.wage_base_code = 2;
    screen bases("9999999.5\n68400.6\n72600\n50700.4\n53700\n");
    form_wage_bases(bases.con, w, *parms);
    EXPECT_EQ(w.ad_hoc_wage_base[1998], 68401.0);
    EXPECT_EQ(w.ad_hoc_wage_base_old_law[1998], 50700.0);
    EXPECT_EQ(occurrences(bases.out.str(), shown(39)), 1);
}

TEST_F(keyboard_fixture, no_catch_up_increases_clears_them) {
    w.keyboard_catchup.fill(4.0);
    screen s("1\n1\n1\nn\n\n");
    form_bi_keyboard(s.con, w, *parms);
    EXPECT_EQ(w.catchup_flag, 'N');
    for (int k = 1; k <= 10; ++k)
        for (int j = 1; j <= 8; ++j) EXPECT_EQ(w.keyboard_catchup(k, j), 0.0);
}

TEST_F(keyboard_fixture, average_wage_increases_from_the_year_before) {
    screen s("-10.5\n-10\n100\n100.01\n4.5\n5\nWages\n");
    form_awi_keyboard(s.con, w, *parms);
    EXPECT_EQ(w.keyboard_awi_pct[1996], -10.0f);
    EXPECT_EQ(w.keyboard_awi_pct[1997], 100.0f);
    EXPECT_EQ(w.keyboard_awi_pct[1998], 4.5f);
    EXPECT_EQ(w.keyboard_awi_pct[1999], 5.0f);
    EXPECT_EQ(occurrences(s.out.str(), shown(111)), 2);
    EXPECT_EQ(w.awi_title.trimmed(), "Wages");
}

TEST_F(keyboard_fixture, ad_hoc_wage_bases_and_automatic_ones) {
    w.wage_base_code = 2;
    screen s("68400\n10000000\n72600\n50700\n-1\n53700\n");
    form_wage_bases(s.con, w, *parms);
    EXPECT_EQ(w.ad_hoc_wage_base[1998], 68400.0);
    EXPECT_EQ(w.ad_hoc_wage_base[1999], 72600.0);
    EXPECT_EQ(w.ad_hoc_wage_base_old_law[1998], 50700.0);
    EXPECT_EQ(w.ad_hoc_wage_base_old_law[1999], 53700.0);
    EXPECT_EQ(occurrences(s.out.str(), shown(39)), 2);

    // Automatic provisions: the case's bases of the same years are cleared,
    // any other year stays, and the published bases are never written.
    w.ad_hoc_wage_base[1997] = 65400.0;
    w.wage_base_code = 1;
    screen quiet("");
    form_wage_bases(quiet.con, w, *parms);
    EXPECT_EQ(w.ad_hoc_wage_base[1997], 65400.0);
    EXPECT_EQ(w.ad_hoc_wage_base[1998], 0.0);
    EXPECT_EQ(w.ad_hoc_wage_base_old_law[1999], 0.0);
    EXPECT_EQ(quiet.out.str(), "");
    EXPECT_EQ(parms->wage_base[1998], 0.0);
}

TEST(form_taxes, each_no_switches_that_year) {
    workerdata w;
    w.first_year = 1990;
    w.last_year = 1992;
    screen s("n\ny\nn\nn\n");
    form_taxes(s.con, w);
    EXPECT_EQ(w.tax_type[1990], 0);
    EXPECT_EQ(w.tax_type[1991], 1);
    EXPECT_EQ(w.tax_type[1992], 1);
    // Now some year is self-employed: every year is shown at once.
    screen again("y\nn\ny\n");
    form_taxes(again.con, w);
    EXPECT_EQ(again.out.str().find("All taxes are employee"), std::string::npos);
    EXPECT_NE(again.out.str().find("   Taxes for 1991 are Self-emp\n"), std::string::npos);
    EXPECT_EQ(w.tax_type[1991], 0);
}

// Whole cases entered with computation year 1997 and no historical amounts
// (the assumption sets 5 and 6 need none).
struct entry_fixture : ::testing::Test {
    std::unique_ptr<workerdata> w = std::make_unique<workerdata>();
    std::unique_ptr<piaparms> parms = std::make_unique<piaparms>();
    std::unique_ptr<lawchange> law = std::make_unique<lawchange>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
    void SetUp() override { parms->comp_year = 1997; }
    int enter(const std::string& keys, std::string* out = nullptr) {
        screen s(keys);
        const int m = enter_new_case(s.con, *w, *parms, *law, *results);
        if (out) *out = s.out.str();
        return m;
    }
};

// Wage-earner information: sex, type, recalc, projections, totalization, Medicare.
std::string codes(int type, int recalc, int totalization) {
    return "1\n" + std::to_string(type) + "\n" + std::to_string(recalc) + "\n0\n0\n" +
           std::to_string(totalization) + "\n0\n";
}

TEST_F(entry_fixture, totalization_case_asks_quarters_year_by_year) {
    // Old-age, born 3/15/1925, entitled 5/1990 (65 years 2 months), earnings
    // 1949-1952, disability code 0, pension 0 (attains 62 in 1987): quarters
    // asked for 1949-1952; qc_1937 = 4+3+2+1 = 10, qc_1951 = 2+1 = 3.
    // Benefit date copied from entitlement.
    std::string out;
    const int m = enter(codes(1, 0, 1) + "3,15,1925\n5,1990\n1949\n1952\n0\n0\n" +
                            "4\n3\n2\n1\n" + "0\n0\n0\n0\n" + "1\n2\n3\n4\n" + "y\n\n\n\n\n\n",
                        &out);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(w->qc_1937, 10);
    EXPECT_EQ(w->qc_1951, 3);
    EXPECT_EQ(out.find("Enter number of quarters of coverage"), std::string::npos);
    EXPECT_EQ(occurrences(out, "   Enter quarters of coverage for "), 4);
    EXPECT_EQ(w->benefit_date, w->entitle_date);
    EXPECT_EQ(out.find("Enter date of desired benefit"), std::string::npos);
    EXPECT_EQ(w->wage_base_code, 1);  // benefit year 1990 is not after 1997
    EXPECT_EQ(w->earn_oasdi[1952], 4.0);
    EXPECT_NE(out.find("Noncovered pension"), std::string::npos);
}

TEST_F(entry_fixture, disability_case_never_asks_the_disability_code) {
    // Born 7/2/1950, entitled 1/1990, earnings 1985-1989, pension 0 (attains
    // 62 in 2012), onset 3/15/1989, waiting period from 4/1989, every year
    // type 1 (maximum). No Medicare earnings: those of an earlier case go.
    w->earn_hi[1987] = 5000.0;
    std::string out;
    const int m = enter(codes(3, 0, 0) + "7,2,1950\n1,1990\n1985\n1989\n" + "0\n" +
                            "3,15,1989\n4,1989\n" + "1\n1\n1\n1\n1\n" + "y\n\n\n\n\n\n",
                        &out);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(w->disab_code, 1);
    EXPECT_EQ(out.find("Enter disability code"), std::string::npos);
    EXPECT_EQ(w->onset_date, (month_day_year{3, 15, 1989}));
    EXPECT_EQ(w->waiting_start, (month_year{4, 1989}));
    EXPECT_EQ(w->prior_entitle_date, month_year{});
    EXPECT_EQ(w->earn_hi[1987], 0.0);
    EXPECT_EQ(w->bi_assumption, 5);
    EXPECT_EQ(w->awi_assumption, 5);
}

// A case entitled before December 1997 needs neither series and gets set 5
// for both; the next case, entitled in January 1999, needs them and asks for
// both instead of carrying that 5 over. The sets it is given (5 and 5, typed)
// are the analyst's and carry to the third case, which is not asked.
TEST_F(entry_fixture, a_set_given_because_the_case_did_not_need_one_is_not_carried_over) {
    // Disabled worker as above.
    ASSERT_EQ(enter(codes(3, 0, 0) + "7,2,1950\n1,1990\n1985\n1989\n" + "0\n" + "3,15,1989\n4,1989\n" +
                    "1\n1\n1\n1\n1\n" + "y\n\n\n\n\n\n"),
              0);
    EXPECT_EQ(w->bi_assumption, 5);
    EXPECT_EQ(w->awi_assumption, 5);
    // Old-age, born 1/2/1936 (62 in 1998), entitled 1/1999, earnings 1990-1996
    // of type 1, disability code 0, pension 0; the two sets typed as 5.
    const std::string later_case = codes(1, 0, 0) + "1,2,1936\n1,1999\n1990\n1996\n" + "0\n" + "0\n";
    const std::string rest = std::string("1\n1\n1\n1\n1\n1\n1\n") + "y\n\n\n\n\n\n";
    std::string out;
    ASSERT_EQ(enter(later_case + "5\n5\n" + rest, &out), 0);
    EXPECT_EQ(occurrences(out, "   Enter benefit increase assumptions:\n"), 1);
    EXPECT_EQ(occurrences(out, "   Enter average wage (indexing series) assumptions:\n"), 1);
    EXPECT_EQ(w->bi_assumption, 5);
    EXPECT_EQ(w->awi_assumption, 5);
    ASSERT_EQ(enter(later_case + rest, &out), 0);
    EXPECT_EQ(out.find("   Enter benefit increase assumptions:"), std::string::npos);
    EXPECT_EQ(out.find("   Enter average wage (indexing series) assumptions:"), std::string::npos);
}

TEST_F(entry_fixture, forward_projection_span_is_asked_again_when_inconsistent) {
    // Old-age, forward projection by a given percentage. First pass: first
    // year 1980, last year before projection "5" (1905), 2.5 percent, last
    // year after projection 1989: the given years end before they begin
    // (102) and the dates group starts again at the birth date. Second pass:
    // 1985 before projection, 1989 after. Born 3/15/1925, entitled 5/1990,
    // disability code 0, pension 0 (attains 62 in 1987); types asked for the
    // given years 1980-1985 only (six years, all type 1); taxes 1980-1989 all
    // employee.
    const std::string dates = "3,15,1925\n5,1990\n1980\n";
    std::string out;
    const int m = enter("1\n1\n0\n0\n2\n0\n0\n" + dates + "5\n2.5\n1989\n" + dates + "1985\n2.5\n1989\n" + "0\n0\n" +
                            "1\n1\n1\n1\n1\n1\n" + "y\n\n\n\n\n\n",
                        &out);
    EXPECT_EQ(m, 0);
    const std::string before = "   Enter last year of earnings before projection:\n";
    const std::string pct = "   Enter forward earnings projection percentage:\n";
    const std::string after = "   Enter last year of earnings after projection:\n";
    EXPECT_NE(out.find(before + pct + after + shown(102) + "   Enter date of birth (month,day,year)\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(occurrences(out, before), 2);
    EXPECT_EQ(out.find("   Enter last year for which there are earnings:"), std::string::npos);
    EXPECT_EQ(w->last_year_before_proj, 1985);
    EXPECT_EQ(w->last_year, 1989);
    EXPECT_EQ(w->fwd_proj_pct, 2.5f);
    EXPECT_EQ(w->first_year_before_proj, 1980);
    EXPECT_EQ(occurrences(out, "   Enter type of earnings for "), 6);
    EXPECT_NE(out.find("   Enter type of earnings for 1985:"), std::string::npos);
}

// The rest of a survivor case after its dates: earnings 1980-1984 all of
// type 1 (maximum), taxes all employee, no name or address.
const std::string survivor_tail = "1\n1\n1\n1\n1\n" "y\n\n\n\n\n\n";

TEST_F(entry_fixture, survivor_entitled_before_birth_asks_the_dates_again) {
    // Born 2/1/1985, entitled 1/1985: the attained date 1/30/1985 gives an
    // age of 0 at entitlement, but entitlement comes before the month of
    // birth (141), so no death date could be accepted; the dates are asked
    // again.
    std::string out;
    const int m = enter(codes(2, 0, 0) + "2,1,1985\n1,1985\n1985\n1985\n0\n" +
                            "1,1,1950\n1,1985\n1980\n1984\n0\n" + "12,1984\n1\n" + survivor_tail,
                        &out);
    EXPECT_EQ(m, 0);
    EXPECT_NE(out.find(shown(141) + "   Enter date of birth (month,day,year)\n"), std::string::npos) << out;
    EXPECT_EQ(w->birth_date.year, 1950);
    EXPECT_EQ(w->death_date, (month_year{12, 1984}));
}

TEST_F(entry_fixture, disabled_widow_born_after_entitlement_is_refused_by_age) {
    // Worker born 1/1/1940, died 12/1984, entitled 1/1985. A widow born
    // 2/1/1985 can have no onset from birth to entitlement: the onset is not
    // asked and the age check gives 144 (under 50); the group is asked again.
    std::string out;
    const int m = enter(codes(2, 0, 0) + "1,1,1940\n1,1985\n1980\n1984\n0\n" + "12,1984\n2\n2,1,1985\n" +
                            "12,1984\n1,1,1930\n1,1,1984\n" + survivor_tail,
                        &out);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(occurrences(out, "   Enter widow's date of disability onset (mo/dy/year):\n"), 1);
    EXPECT_NE(out.find(shown(144) + "   Enter date of death (month,year) > "), std::string::npos) << out;
    EXPECT_EQ(occurrences(out, "   Enter type of survivor claim > "), 1);
    EXPECT_EQ(w->widow_birth_date, (month_day_year{1, 1, 1930}));
    EXPECT_EQ(w->widow_onset_date, (month_day_year{1, 1, 1984}));
    // 1984 or later: a disabled widow(er)'s factor is 0.715 whatever the age.
    EXPECT_EQ(results->ben_factor, 0.715f);
}

TEST_F(entry_fixture, a_failing_assumption_projection_ends_entry_with_its_message) {
    // The built-in sets were made for 1997 only: in 1998 set 1 gives 61.
    parms->comp_year = 1998;
    // Disability code 0 and pension 0; benefit 5/1999 is after December
    // 1998, so the benefit increase assumptions are asked: set 1.
    const int m = enter(codes(1, 0, 0) + "3,15,1934\n5,1999\n1980\n1984\n0\n0\n1\n");
    EXPECT_EQ(m, 61);
    EXPECT_EQ(w->first_year, 1980);  // what was entered stays
}

TEST_F(entry_fixture, a_case_inside_the_history_of_a_later_year_needs_no_assumptions) {
    // In 1998 a case whose benefit (5/1990) is before December 1998 projects
    // nothing: set 5 is taken without asking and the entry goes on.
    parms->comp_year = 1998;
    std::string out;
    const int m = enter(codes(1, 0, 0) + "3,15,1925\n5,1990\n1980\n1984\n0\n0\n" +
                            "1\n1\n1\n1\n1\n" + "y\n\n\n\n\n\n",
                        &out);
    EXPECT_EQ(m, 0) << out;
    EXPECT_EQ(w->bi_assumption, 5);
    EXPECT_EQ(w->awi_assumption, 5);
    EXPECT_EQ(out.find("Benefit increase assumptions"), std::string::npos);
}

}  // namespace
