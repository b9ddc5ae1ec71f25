#include "compute/insured_status.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "rules/ages_and_factors.h"

using namespace calcorin;

namespace {

struct status_case {
    std::unique_ptr<workerdata> worker = std::make_unique<workerdata>();
    std::unique_ptr<piaparms> parms = std::make_unique<piaparms>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
    std::unique_ptr<lawchange> law = std::make_unique<lawchange>();

    status_case(int kind, int sex, month_day_year birth, month_year entitled) {
        worker->benefit_type = worker->benefit_kind = kind;
        worker->sex = sex;
        worker->birth_date = birth;
        worker->entitle_date = worker->benefit_date = entitled;
    }
    void derive_ages() { ages_and_eligibility(*worker, *law, *results); }
    char status(month_year test_date, int kind) {
        char code = ' ';
        insured_status(code, test_date, kind, *worker, *law, *results);
        return code;
    }
};

}  // namespace

TEST(quarters_of_coverage, entered_through_1977_and_earned_from_1978_to_entitlement) {
    status_case c(1, 1, {5, 10, 1930}, {7, 1992});
    c.worker->qc_1937 = 20;
    c.worker->qc_1951 = 12;
    c.worker->qc_year[1977] = 4;   // entered: kept, but counted through the totals only
    c.worker->qc_year[1980] = 3;   // stale: recomputed from the year's earnings (none)
    c.worker->qc_year[1995] = 2;   // after entitlement: cleared
    auto& total = c.results->earn[earn_col_total];
    total[1990] = 2340.0;   // 4.5 x 520: still 4
    total[1991] = 1000.0;   // 1000 / 540 = 1.85: 1
    total[1992] = 5000.0;   // the entitlement year counts: 5000 / 570 = 8.8, at most 4
    total[1993] = 50000.0;  // after the entitlement year: not counted
    quarters_of_coverage(*c.worker, *c.parms, *c.results);
    EXPECT_EQ(c.worker->qc_year[1977], 4);
    EXPECT_EQ(c.worker->qc_year[1980], 0);
    EXPECT_EQ(c.worker->qc_year[1990], 4);
    EXPECT_EQ(c.worker->qc_year[1991], 1);
    EXPECT_EQ(c.worker->qc_year[1992], 4);
    EXPECT_EQ(c.worker->qc_year[1993], 0);
    EXPECT_EQ(c.worker->qc_year[1995], 0);
    EXPECT_EQ(c.results->qc_total, 29);  // 20 + 4 + 1 + 4
    EXPECT_EQ(c.results->qc_pre51, 8);   // 20 - 12
    EXPECT_EQ(c.results->qc_post50, 21);
}

TEST(quarters_of_coverage, entitlement_before_1978_earns_none_from_the_earnings) {
    // Entitled in 1975: every quarter is in the entered totals; a year from
    // 1978 left by an earlier case is cleared and its earnings are not counted.
    status_case c(1, 1, {5, 10, 1910}, {7, 1975});
    c.worker->qc_1937 = 60;
    c.worker->qc_1951 = 40;
    c.worker->qc_year[1977] = 4;  // entered: kept
    c.worker->qc_year[1978] = 4;
    c.worker->qc_year[2075] = 3;
    c.results->earn[earn_col_total][1978] = 50000.0;
    quarters_of_coverage(*c.worker, *c.parms, *c.results);
    EXPECT_EQ(c.worker->qc_year[1977], 4);
    EXPECT_EQ(c.worker->qc_year[1978], 0);
    EXPECT_EQ(c.worker->qc_year[2075], 0);
    EXPECT_EQ(c.results->qc_total, 60);
    EXPECT_EQ(c.results->qc_post50, 40);
}

TEST(quarters_of_coverage, a_quarter_for_each_whole_amount_up_to_four) {
    // 1992: 570 a quarter, four quarters from 2280.
    const struct {
        double earnings;
        int expected;
    } rows[] = {{2280.00, 4}, {2279.99, 3}, {1710.00, 3}, {1709.99, 2}, {570.00, 1},
                {569.99, 0},  {0.0, 0},     {1.0e9, 4}};
    for (const auto& r : rows) {
        status_case c(1, 1, {5, 10, 1930}, {7, 1992});
        c.parms->qc_amount[1992] = 570.0f;
        c.results->earn[earn_col_total][1992] = r.earnings;
        quarters_of_coverage(*c.worker, *c.parms, *c.results);
        EXPECT_EQ(c.worker->qc_year[1992], r.expected) << r.earnings;
    }
}

TEST(quarters_of_coverage, none_without_a_quarter_amount_or_without_earnings) {
    // Earnings far above four quarter amounts earn nothing when the year has
    // no amount of a quarter; earnings below 0 earn nothing either.
    const struct {
        float quarter_amount;
        double earnings;
    } rows[] = {{0.0f, 50000.0}, {-570.0f, 50000.0}, {-570.0f, -50000.0}, {570.0f, -50000.0}, {0.0f, 0.0}};
    for (const auto& r : rows) {
        status_case c(1, 1, {5, 10, 1930}, {7, 1992});
        c.worker->qc_year[1992] = 4;
        c.parms->qc_amount[1992] = r.quarter_amount;
        c.results->earn[earn_col_total][1992] = r.earnings;
        quarters_of_coverage(*c.worker, *c.parms, *c.results);
        EXPECT_EQ(c.worker->qc_year[1992], 0) << r.quarter_amount << " " << r.earnings;
    }
}

TEST(quarters_of_coverage, earnings_of_1937_to_1950_capped_at_42000) {
    status_case c(1, 1, {5, 10, 1915}, {7, 1980});
    auto& total = c.results->earn[earn_col_total];
    total.fill_years(1937, 1951, 4000.0);
    EXPECT_EQ(earn_total_1950(1945, *c.results, earn_col_total), 24000.0f);  // 1945-1950
    EXPECT_EQ(earn_total_1950(1937, *c.results, earn_col_total), 42000.0f);  // 56000 capped
    EXPECT_EQ(earn_total_1950(1937, *c.results, earn_col_tot), 0.0f);
}

TEST(quarters_of_coverage, quarters_in_a_span) {
    workerdata w;
    w.qc_year[1937] = 2;
    w.qc_year[1988] = 2;
    w.qc_year[1989] = 4;
    w.qc_year[1990] = 1;
    w.qc_year[1991] = 3;
    w.qc_year[2075] = 4;
    struct row {
        quarter_year first, last;
        int expected;
    };
    const row rows[] = {
        {{3, 1988}, {2, 1991}, 9},  // min(2, 2) + 4 + 1 + min(2, 3)
        {{4, 1988}, {1, 1991}, 7},  // min(1, 2) + 4 + 1 + min(1, 3)
        {{2, 1989}, {3, 1989}, 2},  // one year: min(2, 4)
        {{4, 1991}, {4, 1991}, 1},
        {{1, 1935}, {4, 1938}, 2},  // years before 1937 count nothing
        {{2, 2074}, {3, 2076}, 4},  // nor years after 2075
    };
    for (const row& r : rows)
        EXPECT_EQ(qc_in_span(w, r.first, r.last), r.expected) << r.first.year << "-" << r.last.year;
}

TEST(quarters_of_coverage, required_quarters_between_6_and_40) {
    const int rows[][2] = {{2, 6}, {3, 6}, {6, 6}, {7, 7}, {20, 20}, {40, 40}, {43, 40}, {45, 40}};
    for (const auto& r : rows) EXPECT_EQ(required_quarters(r[0]), r[1]) << r[0];
}

TEST(periods_of_disability, first_and_last_excluded_years) {
    // Born May 10, 1940: attained May 9, normal age 65 and 6 months (62 in
    // 2002); 5 + 6 months stays in the year, so the year before attaining it is 1940 + 65 - 1 = 2004.
    struct row {
        int kind;
        month_day_year onset;
        month_year waiting, benefit, death;
        int first, last;
    };
    const row rows[] = {
        {1, {3, 15, 1990}, {}, {6, 2006}, {}, 1991, 2004},      // onset after January 1: the next year
        {1, {1, 1, 1990}, {}, {6, 2006}, {}, 1990, 2004},       // onset January 1: that year
        {1, {3, 15, 1990}, {}, {6, 2003}, {}, 1991, 2002},      // the year before the benefit year
        {2, {3, 15, 1990}, {}, {6, 2003}, {4, 1999}, 1991, 1998},  // the year before death
        // Disability: 8 + 6 months passes the year: 1990 + 65 - 62 = 1993.
        {3, {3, 15, 1990}, {8, 1990}, {2, 1996}, {}, 1991, 1993},
        // 3 + 6 months stays in the year: 1990 + 65 - 63 = 1992.
        {3, {1, 1, 1990}, {3, 1990}, {2, 1996}, {}, 1990, 1992},
        {3, {1, 1, 1990}, {3, 1990}, {8, 1990}, {}, 1990, 1989},  // benefit in 1990: no year left
    };
    for (const row& r : rows) {
        status_case c(r.kind, 2, {5, 10, 1940}, r.benefit);
        c.worker->disab_code = 1;
        c.worker->onset_date = r.onset;
        c.worker->waiting_start = r.waiting;
        c.worker->death_date = r.death;
        c.derive_ages();
        periods_of_disability(*c.worker, *c.results);
        EXPECT_EQ(c.results->dis_period[1], r.first) << r.kind << " " << r.benefit.year;
        EXPECT_EQ(c.results->dis_period[2], r.last) << r.kind << " " << r.benefit.year;
        EXPECT_FALSE(in_disability_period(*c.worker, *c.results, r.first - 1));
        EXPECT_EQ(in_disability_period(*c.worker, *c.results, r.first), r.first <= r.last);
        EXPECT_FALSE(in_disability_period(*c.worker, *c.results, r.last + 1));
    }
    status_case none(1, 2, {5, 10, 1940}, {6, 2006});
    none.worker->onset_date = {3, 15, 1990};
    none.derive_ages();
    periods_of_disability(*none.worker, *none.results);
    EXPECT_EQ(none.results->dis_period[2], 0);
    EXPECT_FALSE(in_disability_period(*none.worker, *none.results, 1995));
}

TEST(insured_status, codes_for_old_age_cases) {
    struct row {
        int sex;
        month_day_year birth;
        month_year entitled;
        bool totalization;
        int qc_total;
        int required;
        char code;
    };
    const row rows[] = {
        // Born 1935: 21 in 1956, eligible 1997: 40 elapsed years (1956-1996).
        {1, {5, 10, 1935}, {6, 1997}, false, 40, 40, '6'},
        {1, {5, 10, 1935}, {6, 1997}, false, 39, 40, '4'},
        {1, {5, 10, 1935}, {6, 1997}, true, 39, 40, 'T'},
        // Woman born 1893, eligible 1955, entitled 1960: 1950-1954 gives 4
        // elapsed years, 6 quarters required.
        {2, {3, 10, 1893}, {1, 1960}, false, 6, 6, '6'},
        {2, {3, 10, 1893}, {1, 1960}, false, 5, 6, '8'},  // 5 > 2 and 5 > 1893 - 1890
        {2, {3, 10, 1893}, {1, 1960}, false, 3, 6, '4'},  // 3 is not above 3
        // The same birth for a man: eligible at 65 in 1958, 7 elapsed years
        // (1950-1956), and 5 is not above 1893 - 1887.
        {1, {3, 10, 1893}, {1, 1960}, false, 5, 7, '4'},
    };
    for (const row& r : rows) {
        status_case c(1, r.sex, r.birth, r.entitled);
        c.worker->totalization = r.totalization;
        c.derive_ages();
        c.results->qc_total = r.qc_total;
        EXPECT_EQ(c.status(r.entitled, insured_status_kind(*c.worker)), r.code) << r.birth.year << " " << r.qc_total;
        EXPECT_EQ(c.results->qc_required, r.required) << r.birth.year;
    }
}

TEST(insured_status, young_survivor_currently_insured_and_death_before_the_test) {
    struct row {
        int qc_1988;
        int qc_total;
        int qc_13;
        char code;
    };
    // Man born 1960, died June 1990: 21 in 1981, elapsed 1981-1989 = 8 years.
    // 13 quarters from (2, 1987) to (2, 1990): min(3, 0) + qc 1988 + 2 + min(2, 4).
    const row rows[] = {
        {4, 10, 8, '5'},  // fully and currently insured
        {4, 7, 8, '2'},   // currently insured only
        {0, 8, 4, '6'},   // fully insured only
        {0, 7, 4, '4'},
    };
    for (const row& r : rows) {
        status_case c(2, 1, {5, 10, 1960}, {6, 1990});
        c.worker->survivor_type = 1;
        c.worker->death_date = {6, 1990};
        c.worker->qc_year[1988] = r.qc_1988;
        c.worker->qc_year[1989] = 2;
        c.worker->qc_year[1990] = 4;
        c.derive_ages();
        c.results->qc_total = r.qc_total;
        EXPECT_EQ(c.status(c.worker->death_date, insured_status_kind(*c.worker)), r.code) << r.qc_total;
        EXPECT_EQ(c.results->qc_required, 8);
        EXPECT_EQ(c.results->qc_13, r.qc_13);
    }

    status_case died(1, 1, {5, 10, 1935}, {6, 1997});
    died.worker->death_date = {5, 1997};
    died.derive_ages();
    died.results->qc_total = 40;
    died.results->qc_required = 17;
    EXPECT_EQ(died.status({6, 1997}, 1), '9');
    EXPECT_EQ(died.results->qc_required, 17);  // nothing counted
}

TEST(insured_status, kind_code) {
    struct row {
        int kind, disab_code;
        int death_year;
        int expected;
    };
    const row rows[] = {{2, 0, 1997, 0}, {2, 0, 1998, 2}, {2, 1, 1990, 2}, {1, 0, 0, 1}, {3, 1, 0, 1}};
    for (const row& r : rows) {
        workerdata w;
        w.benefit_kind = r.kind;
        w.disab_code = r.disab_code;
        w.birth_date = {5, 10, 1935};
        w.death_date = {6, r.death_year};  // 1997 - 1935 = 62 is not above 62
        EXPECT_EQ(insured_status_kind(w), r.expected) << r.kind << " " << r.death_year;
    }
}

TEST(insured_status, second_code_as_the_summary_prints_it) {
    struct row {
        int kind, survivor_type;
        bool totalization;
        int qc_total;
        char status, expected;
    };
    const row rows[] = {
        {2, 1, false, 20, '5', '1'}, {2, 1, false, 20, '2', '2'}, {2, 1, false, 20, '4', '5'},
        {2, 1, false, 20, '9', '5'}, {1, 0, true, 5, '6', '6'},   {1, 0, true, 20, '6', '7'},
        {1, 0, true, 20, 'T', '3'},  {1, 0, false, 20, '6', '1'}, {1, 0, false, 20, '5', '1'},
        {1, 0, false, 20, '8', '4'}, {1, 0, false, 20, '9', '4'}, {2, 3, false, 20, '2', '4'},
    };
    for (const row& r : rows) {
        workerdata w;
        w.benefit_kind = r.kind;
        w.survivor_type = r.survivor_type;
        w.totalization = r.totalization;
        auto p = std::make_unique<piadata>();
        p->qc_total = r.qc_total;
        p->ins_status = r.status;
        insured_status_2(w, *p);
        EXPECT_EQ(p->ins_status_2, r.expected) << r.status << " " << r.kind;
    }
}

// Fully insured are the codes D, 6, 5, 1 and 3 and no other: an ordinary
// old-age case prints them as 1, every other code as 4.
TEST(insured_status, second_code_of_every_status_code) {
    workerdata w;
    w.benefit_kind = 1;
    auto p = std::make_unique<piadata>();
    p->qc_total = 40;
    for (const char status : std::string_view("D6513")) {
        p->ins_status = status;
        insured_status_2(w, *p);
        EXPECT_EQ(p->ins_status_2, '1') << status;
    }
    for (const char status : std::string_view("0248T9d ")) {
        p->ins_status = status;
        insured_status_2(w, *p);
        EXPECT_EQ(p->ins_status_2, '4') << status;
    }
    p->ins_status = '\0';
    insured_status_2(w, *p);
    EXPECT_EQ(p->ins_status_2, '4');
}

namespace {

// Disability onset in November 1995 (quarter 4), worker born May 10, 1950.
// Quarters: 2 a year in 1987-1994, 3 in 1995, none in 1986.
struct onset_in_quarter_4 : status_case {
    explicit onset_in_quarter_4(int qc_1996) : status_case(3, 1, {5, 10, 1950}, {5, 1996}) {
        worker->disab_code = 1;
        worker->onset_date = {11, 15, 1995};
        worker->qc_year.fill_years(1987, 1994, 2);
        worker->qc_year[1995] = 3;
        worker->qc_year[1996] = qc_1996;
        derive_ages();
    }
};

}  // namespace

TEST(disability_insured, onset_in_quarter_4_tries_the_next_quarter) {
    // First period (1, 1986)-(4, 1995): 0 + 16 + 3 = 19 of 20. Second period
    // (2, 1986)-(1, 1996): 0 + 16 + 3 + min(1, 1) = 20 of 20.
    onset_in_quarter_4 c(1);
    c.results->qc_total = 30;
    c.results->qc_required = 20;
    disability_insured(*c.worker, *c.results);
    EXPECT_EQ(c.results->dib_period, (quarter_span{{2, 1986}, {1, 1996}}));
    EXPECT_EQ(c.results->dib_quarters, 40);
    EXPECT_EQ(c.results->dib_years, 10);
    EXPECT_EQ(c.results->dib_required, 20);
    EXPECT_EQ(c.results->dib_qc, 20);
    EXPECT_EQ(c.results->ins_status_dib, '1');
}

TEST(disability_insured, codes_when_the_requirement_is_not_met) {
    struct row {
        bool totalization;
        int qc_total, qc_required;
        char code;
    };
    const row rows[] = {
        {false, 30, 20, '6'},  // fully insured, not disability insured
        {true, 30, 20, 'T'},
        {false, 19, 20, '5'},  // not fully insured
        {true, 19, 20, 'T'},
        {false, 0, 20, '0'},   // no quarters at all
    };
    for (const row& r : rows) {
        onset_in_quarter_4 c(0);  // 19 of 20 in the second period as well
        c.worker->totalization = r.totalization;
        c.results->qc_total = r.qc_total;
        c.results->qc_required = r.qc_required;
        disability_insured(*c.worker, *c.results);
        EXPECT_EQ(c.results->dib_period, (quarter_span{{2, 1986}, {1, 1996}}));  // the last one tried
        EXPECT_EQ(c.results->dib_qc, 19);
        EXPECT_EQ(c.results->ins_status_dib, r.code) << r.qc_total << " " << r.totalization;
    }
}

TEST(disability_insured, young_worker_periods) {
    struct row {
        month_day_year onset;
        int qc_1992, qc_1993, qc_1994;
        quarter_span period;
        int quarters, years, required, qc;
    };
    // Born May 10, 1970: attained birth quarter 2, the quarter after attaining 21 is (3, 1991).
    const row rows[] = {
        // Onset June 1995 at 25: (3, 1991)-(2, 1995), 16 quarters, 8 required, 4 + 4 + 2 held.
        {{6, 15, 1995}, 4, 4, 2, {{3, 1991}, {2, 1995}}, 16, 4, 8, 10},
        // Onset November 1993: 10 quarters since 21, so the 12 quarters
        // (1, 1991)-(4, 1993) with 6 required: 0 + 4 + min(4, 2).
        {{11, 15, 1993}, 4, 2, 0, {{1, 1991}, {4, 1993}}, 12, 3, 6, 6},
    };
    for (const row& r : rows) {
        status_case c(3, 1, {5, 10, 1970}, {r.onset.month, r.onset.year + 1});
        c.worker->disab_code = 1;
        c.worker->onset_date = r.onset;
        c.worker->qc_year[1992] = r.qc_1992;
        c.worker->qc_year[1993] = r.qc_1993;
        c.worker->qc_year[1994] = r.qc_1994;
        c.derive_ages();
        c.results->qc_total = 10;
        c.results->qc_required = 6;
        disability_insured(*c.worker, *c.results);
        EXPECT_EQ(c.results->dib_period, r.period) << r.onset.year;
        EXPECT_EQ(c.results->dib_quarters, r.quarters) << r.onset.year;
        EXPECT_EQ(c.results->dib_years, r.years) << r.onset.year;
        EXPECT_EQ(c.results->dib_required, r.required) << r.onset.year;
        EXPECT_EQ(c.results->dib_qc, r.qc) << r.onset.year;
        EXPECT_EQ(c.results->ins_status_dib, '2') << r.onset.year;
    }
}
