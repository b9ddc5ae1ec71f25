// The law-change entry: the record it leaves is the record the next start-up
// loads from the file it writes, and every value the file cannot hold is
// asked again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "lawchange/law_change_entry.h"
#include "lawchange/law_change_file.h"

namespace fs = std::filesystem;

namespace calcorin {
namespace {

// A change chosen on the pages, with the sub-type typed on its screen.
struct chosen {
    // The number typed on the third page. It need not be a valid change: some cases give 31 or -1
    // to have it refused.
    int change;
    // Typed in order straight after the number. Several stand here when the first ones are
    // refused, as in "0", "9", "8"; a change without a sub-type screen leaves it empty.
    std::vector<std::string> types;
};

// "y", each change after the two pages it takes to reach the third, 0, then
// the answers to the questions of the changes chosen.
std::string entry_keys(const std::vector<chosen>& changes, const std::vector<std::string>& details) {
    std::string keys = "y\n";
    for (const chosen& c : changes) {
        // The two empty lines are sent again for each choice, also after one that was refused.
        keys += "\n\n" + std::to_string(c.change) + "\n";
        for (const std::string& t : c.types) keys += t + "\n";
    }
    keys += "\n\n0\n";
    for (const std::string& d : details) keys += d + "\n";
    return keys;
}

class law_change_entry : public ::testing::Test {
protected:
    // The directory prefix holds 80 characters: a short folder name.
    void SetUp() override {
        // The test name hashes to at most six digits, so a long name cannot lengthen the path. For
        // a parameterized test the name includes the case, which gives each case its own number.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir = fs::temp_directory_path() / ("calcorin_lce_" + std::to_string(std::hash<std::string>{}(name) % 1000000));
        // A run that stopped before TearDown may have left files here, and an old lawchg.dat could
        // make a load succeed wrongly.
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefix = dir.string() + "/";
        // Fails if the prefix did not hold the whole path. A fatal failure in SetUp keeps the test
        // body from running, so nothing is written to a shortened path.
        ASSERT_EQ(prefix.trimmed(), dir.string() + "/");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Works on the fixture's own record: what a test puts in law beforehand is what the entry
    // starts from, and law holds the result afterwards. The screen text is added to out, where
    // bells() counts.
    int enter(const std::string& keys) {
        std::istringstream in(keys);
        console con(in, out);
        return enter_law_changes(con, law, prefix);
    }
    // Uses streams of its own, so what the loader shows does not mix with the entry's text in out.
    int load(lawchange& into) {
        std::istringstream in;
        std::ostringstream shown;
        console con(in, shown);
        return load_law_changes(con, into, prefix);
    }
    // Gives an empty string when the file does not exist.
    std::string file() {
        std::ifstream in(dir / "lawchg.dat");
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts over everything shown since the test began, for choices and detail questions alike.
    long bells() const {
        const std::string s = out.str();
        return std::count(s.begin(), s.end(), '\a');
    }

    fs::path dir;
    fixed_text<80> prefix;
    std::ostringstream out;
    lawchange law;
};

// Amounts are compared exactly, with no tolerance. That holds only because the entry leaves them
// already rounded to the two decimals the file keeps: 0.905 typed is 0.90f in both records.
void expect_same_record(const lawchange& a, const lawchange& b) {
    EXPECT_EQ(a.JIND, b.JIND);
    EXPECT_EQ(a.jind_total, b.jind_total);
    EXPECT_EQ(a.JSTART, b.JSTART);
    EXPECT_EQ(a.alt_bp_count, b.alt_bp_count);
    EXPECT_EQ(a.alt_pct, b.alt_pct);
    EXPECT_EQ(a.alt_bp, b.alt_bp);
    EXPECT_EQ(a.bp_wage_fraction, b.bp_wage_fraction);
    EXPECT_EQ(a.bp_increase, b.bp_increase);
    EXPECT_EQ(a.lc_constant_pct, b.lc_constant_pct);
    EXPECT_EQ(a.spmin_amount, b.spmin_amount);
    EXPECT_EQ(a.spmin_max_years, b.spmin_max_years);
    EXPECT_EQ(a.spmin_pct_base, b.spmin_pct_base);
    EXPECT_EQ(a.korvel_earn_amount, b.korvel_earn_amount);
    EXPECT_EQ(a.korvel_min_pia, b.korvel_min_pia);
}

TEST_F(law_change_entry, the_record_entered_is_the_record_the_next_start_up_loads) {
    ASSERT_EQ(enter(entry_keys({{2, {}}, {5, {}}, {6, {}}, {13, {"2"}}, {28, {"8"}}, {29, {}}, {30, {}}},
                               {"1990", "1999", "0.905",                          // change 2
                                "1990", "1990", "2", "0.9", "0.325", "0.15", "180", "1085",  // change 5
                                "1991", "1991", "2.125",                          // change 6
                                "1992", "30",                                     // change 13, type 2
                                "1979",                                           // change 29
                                "1993", "1998", "1234.567", "400"})),             // change 30
              0)
        << out.str();
    // Amounts as their lines hold them, two decimals of the single-precision
    // value typed: 0.905 is held as 0.90499997, 0.325 as 0.32499999; 2.125
    // is exact and a half goes away from zero; 1234.567 is 1234.5670166.
    EXPECT_EQ(law.bp_wage_fraction, 0.90f);
    EXPECT_EQ(law.alt_pct(2, 1990), 0.32f);
    EXPECT_EQ(law.bp_increase[1991], 2.13f);
    EXPECT_EQ(law.korvel_earn_amount, 1234.57f);
    // Bend points are numbered from 2 and percentages from 1: with two bend points, 180 is number
    // 2 and 1085 number 3, beside percentages 1 to 3.
    EXPECT_EQ(law.alt_bp(3, 1990), 1085);
    EXPECT_EQ(law.JIND[change_new_special_minimum], 2);
    EXPECT_EQ(law.spmin_max_years, 30);
    EXPECT_EQ(law.JIND[change_childcare_dropin], 8);
    EXPECT_EQ(law.JSTART(1, change_retroactive_indexing), 1979);
    // The total adds the indicator values and does not count changes: seven changes give 15 here,
    // because the sub-types 2 and 8 enter with their own value.
    EXPECT_EQ(law.jind_total, 1 + 1 + 1 + 2 + 8 + 1 + 1);
    // A new record, so that equal values can only have come through the file.
    lawchange next_run;
    ASSERT_EQ(load(next_run), 0);
    expect_same_record(law, next_run);
}

TEST_F(law_change_entry, zero_at_once_writes_present_law_and_keeps_years_and_amounts) {
    // What an earlier entry could have left: the indicator and the total must be cleared, the year
    // must stay.
    law.JIND[change_age_65_computation_point] = 1;
    law.JSTART(1, change_age_65_computation_point) = 2000;
    law.jind_total = 1;
    ASSERT_EQ(enter(entry_keys({}, {})), 0);
    std::string thirty_zeros;
    for (int i = 1; i <= 30; ++i) thirty_zeros += "    0\n";
    EXPECT_EQ(file(), thirty_zeros);
    EXPECT_EQ(law.JIND[change_age_65_computation_point], 0);
    EXPECT_EQ(law.jind_total, 0);
    // The year survives in the record only; the file just compared has no line for it.
    EXPECT_EQ(law.JSTART(1, change_age_65_computation_point), 2000);
    // With no change chosen, no first year may be asked for.
    EXPECT_EQ(out.str().find("   Enter first"), std::string::npos);
}

TEST_F(law_change_entry, a_later_sub_type_replaces_the_earlier_and_seven_and_nine_share_the_constant) {
    ASSERT_EQ(enter(entry_keys({{16, {"2"}}, {7, {}}, {9, {}}, {16, {"1"}}, {17, {"2"}}},
                               {"1990", "1995", "1.0", "1991", "1996", "2.0"})),
              0);
    EXPECT_EQ(law.JIND[change_tg_earnings_after_62], 1);
    EXPECT_EQ(law.JIND[change_tg_average_old_law], 2);
    // Changes 7, 9 and 16 give 1 each and change 17 gives 2. Had the replaced sub-type 2 of change
    // 16 stayed in the sum, it would be 7.
    EXPECT_EQ(law.jind_total, 5);
    // The first three answers belong to change 7 and put 1.0 here; those of change 9 then put 2.0
    // in the same field. Their years are kept apart, as the next two lines check.
    EXPECT_EQ(law.lc_constant_pct, 2.0f);
    EXPECT_EQ(law.JSTART(2, change_bp_wage_minus_constant), 1995);
    EXPECT_EQ(law.JSTART(1, change_declining_percents), 1991);
}

// An answer the file could not hold, or its loader would refuse, rings the
// bell and is asked again; the file written then loads.
struct asked_again {
    // Also becomes the name of the test, with an underscore for each character that is not a
    // letter or digit, so two cases may not differ in such characters alone.
    const char* what;
    std::vector<chosen> changes;
    std::vector<std::string> details;
    // The exact number of refused answers among the keys; one bell too many fails as well.
    long bells;
    // Looks at the record as the entry left it, before it is compared with the reloaded one.
    std::function<void(const lawchange&)> check;
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class law_change_entry_asks_again : public law_change_entry, public ::testing::WithParamInterface<asked_again> {};

TEST_P(law_change_entry_asks_again, until_the_file_can_hold_the_answer) {
    const asked_again& c = GetParam();
    // The keys hold one answer for each time a question is put. An entry that moved on after a
    // refusal would take the following answers for the wrong questions.
    ASSERT_EQ(enter(entry_keys(c.changes, c.details)), 0) << out.str();
    EXPECT_EQ(bells(), c.bells) << out.str();
    c.check(law);
    lawchange next_run;
    ASSERT_EQ(load(next_run), 0);
    expect_same_record(law, next_run);
}

INSTANTIATE_TEST_SUITE_P(
    cases, law_change_entry_asks_again,
    ::testing::Values(
        asked_again{"formula years outside 1937 to 2075",
                    {{5, {}}},
                    {"1936", "1990", "2076", "1990", "3", "0.9", "0.32", "0.15", "0.1", "180", "1085", "3000"},
                    2,
                    [](const lawchange& l) {
                        // 1936 rings and 1990 becomes the first year; 2076 rings and 1990 becomes
                        // the last. Three bend points then take four percentages, and the last
                        // bend point is number 4.
                        EXPECT_EQ(l.JSTART(1, change_new_formula), 1990);
                        EXPECT_EQ(l.alt_bp(4, 1990), 3000);
                        EXPECT_EQ(l.alt_pct(4, 1990), 0.1f);
                    }},
        asked_again{"two or three bend points only",
                    {{5, {}}},
                    {"1990", "1990", "1", "4", "2", "0.9", "0.32", "0.15", "180", "1085"},
                    2,
                    [](const lawchange& l) { EXPECT_EQ(l.alt_bp_count, 2); }},
        asked_again{"increase years outside 1951 to 2075",
                    {{6, {}}},
                    {"1950", "2074", "2076", "2075", "1.5", "2.5"},
                    2,
                    [](const lawchange& l) {
                        // 1950 and 2076 ring, leaving 2074 to 2075, and each year of that range
                        // takes one amount in turn.
                        EXPECT_EQ(l.bp_increase[2074], 1.5f);
                        EXPECT_EQ(l.bp_increase[2075], 2.5f);
                    }},
        asked_again{"amounts beyond single precision",
                    {{2, {}}},
                    {"1990", "1991", "1e39", "-1e39", "0.5"},
                    2,
                    [](const lawchange& l) { EXPECT_EQ(l.bp_wage_fraction, 0.5f); }},
        asked_again{"answers that are not numbers",
                    {{8, {}}},
                    {"abc", "nan", "inf", "99999999999", "1990"},
                    4,
                    [](const lawchange& l) { EXPECT_EQ(l.JSTART(1, change_age_65_computation_point), 1990); }},
        asked_again{"choices outside 0 to 30", {{31, {}}, {-1, {}}, {14, {}}}, {"2000"}, 2,
                    [](const lawchange& l) { EXPECT_EQ(l.JSTART(1, change_no_old_start), 2000); }},
        asked_again{"child-care types outside 1 to 8",
                    {{28, {"0", "9", "8"}}},
                    {},
                    2,
                    [](const lawchange& l) { EXPECT_EQ(l.JIND[change_childcare_dropin], 8); }},
        // Types 4 to 7 of the special minimum come only from the file.
        asked_again{"special minimum type 4",
                    {{13, {"4", "3"}}},
                    {"1990", "250.00", "30"},
                    1,
                    [](const lawchange& l) {
                        // The 4 rings on the sub-type screen and 3 is taken in its place; type 3
                        // then asks for a first year, an amount and a number of years.
                        EXPECT_EQ(l.JIND[change_new_special_minimum], 3);
                        EXPECT_EQ(l.spmin_amount, 250.0f);
                        EXPECT_EQ(l.spmin_max_years, 30);
                    }}),
    [](const auto& info) {
        // Test names in GoogleTest may hold only letters, digits and underscores. The cast below
        // is needed because std::isalnum is undefined for a negative char.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(law_change_entry, a_file_that_cannot_be_written_is_its_message_and_the_run_keeps_the_changes) {
    // This folder is never created, so the entry itself runs to its end and only the save fails.
    prefix = (dir / "missing").string() + "/";
    EXPECT_EQ(enter(entry_keys({{14, {}}}, {"2000"})), msg_cannot_save_law_changes);
    EXPECT_NE(out.str().find("   Could not open "), std::string::npos);
    EXPECT_EQ(law.JIND[change_no_old_start], 1);
    EXPECT_EQ(law.JSTART(1, change_no_old_start), 2000);
}

}  // namespace
}  // namespace calcorin
