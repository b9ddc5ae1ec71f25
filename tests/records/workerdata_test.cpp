/*
 * Checks the date, classification and text helpers around a case record, and the state in which a
 * new record starts. Expected dates follow a 30-day month, so they need not exist in the calendar.
 * The yearly series are probed at 1937 and 2075 and just beyond them.
 */
#include "records/workerdata.h"

#include <gtest/gtest.h>

#include <memory>

#include "frontend/run_stamp.h"

using namespace calcorin;

TEST(day_before, ages_are_attained_the_day_before_the_birthday) {
    struct row {
        month_day_year birth, expected;
    };
    const row rows[] = {
        {{6, 15, 1935}, {6, 14, 1935}},
        {{3, 1, 1940}, {2, 30, 1940}},   // every month is taken to have 30 days
        {{1, 1, 1950}, {12, 30, 1949}},  // across the year end
        {{12, 31, 1960}, {12, 30, 1960}},
    };
    for (const row& r : rows) EXPECT_EQ(day_before(r.birth), r.expected) << r.birth.year;
    workerdata w;
    w.birth_date = {1, 2, 1930};
    w.widow_birth_date = {5, 1, 1932};
    EXPECT_EQ(dob_adj(w), (month_day_year{1, 1, 1930}));
    EXPECT_EQ(widow_dob_adj(w), (month_day_year{4, 30, 1932}));
}

TEST(benefit_kind, statement_cases_count_as_old_age) {
    EXPECT_EQ(benefit_kind_of(1), 1);
    EXPECT_EQ(benefit_kind_of(2), 2);
    EXPECT_EQ(benefit_kind_of(3), 3);
    EXPECT_EQ(benefit_kind_of(4), 1);
}

TEST(case_record, starts_empty) {
    auto w = std::make_unique<workerdata>();
    EXPECT_EQ(w->sex, 0);
    EXPECT_EQ(w->entitle_date, month_year{});
    EXPECT_EQ(w->earn_oasdi[1937], 0.0);
    EXPECT_EQ(w->earn_oasdi[2075], 0.0);
    EXPECT_TRUE(w->worker_name.blank());
    // Blank does not mean empty: the name keeps its full width of 35 positions, padding included.
    EXPECT_EQ(w->worker_name.str().size(), 35u);
    // A year outside the series must throw, even when it is only read.
    EXPECT_THROW(w->earn_type[1936], std::out_of_range);
    EXPECT_THROW(w->qc_year[2076], std::out_of_range);
}

TEST(run_stamp, month_day_hour_minute_year_in_28_positions) {
    // Arguments run year first, but the text ends with the year. Single digits are padded with a
    // blank, not a zero; the 17 characters written plus 11 blanks make 28.
    EXPECT_EQ(make_run_stamp(2026, 12, 22, 2, 5), "Dec 22  2: 5 2026" + std::string(11, ' '));
    EXPECT_EQ(make_run_stamp(1997, 1, 3, 14, 30), "Jan  3 14:30 1997" + std::string(11, ' '));
}
