// Validation of the case record: the message of each broken record, the
// "last failing condition" rule inside a check, and the normalisations.
#include "casedata/validation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace calcorin {
namespace {

constexpr int comp_year = 1997;

// Old-age case: born March 15, 1930 (attained March 14), so 65 in March
// 1995; entitled June 1995 at 65 and 3 months; earnings 1950 to 1994.
workerdata old_age_case() {
    workerdata w;
    w.sex = 1;
    w.benefit_type = 1;
    w.birth_date = {3, 15, 1930};
    w.entitle_date = {6, 1995};
    w.benefit_date = {6, 1995};
    w.first_year = 1950;
    w.first_year_before_proj = 1950;
    w.last_year = 1994;
    w.last_year_before_proj = 1994;
    w.qc_1937 = 40;
    w.qc_1951 = 36;
    w.bi_assumption = 2;
    w.awi_assumption = 2;
    w.catchup_flag = 'N';
    w.wage_base_code = 1;
    return w;
}

// Old-age case with a disability before it: onset May 1, 1990, prior
// entitlement November 1990, both before normal retirement age (March 1995).
workerdata prior_disability_case() {
    workerdata w = old_age_case();
    w.disab_code = 1;
    w.onset_date = {5, 1, 1990};
    w.prior_entitle_date = {11, 1990};
    return w;
}

// Young survivor: the worker died in March 1995, entitlement June 1995.
workerdata survivor_case() {
    workerdata w = old_age_case();
    w.benefit_type = 2;
    w.survivor_type = 1;
    w.death_date = {3, 1995};
    return w;
}

// Disabled widow(er) born January 20, 1940, disabled February 1, 1994: 55
// at entitlement.
workerdata disabled_widow_case() {
    workerdata w = survivor_case();
    w.survivor_type = 2;
    w.widow_birth_date = {1, 20, 1940};
    w.widow_onset_date = {2, 1, 1994};
    return w;
}

// Disabled worker born March 15, 1950, onset January 10, 1995, waiting
// period from February 1995, entitled June 1995 at 45.
workerdata disability_case() {
    workerdata w = old_age_case();
    w.benefit_type = 3;
    w.birth_date = {3, 15, 1950};
    w.first_year = 1968;
    w.first_year_before_proj = 1968;
    w.onset_date = {1, 10, 1995};
    w.waiting_start = {2, 1995};
    return w;
}

// Statement case of a worker born March 15, 1950 (normal retirement age 66
// in March 2016), processed in June of the computation year.
workerdata statement_case() {
    workerdata w;
    w.sex = 2;
    w.benefit_type = 4;
    w.birth_date = {3, 15, 1950};
    w.process_month = 6;
    w.first_year = 1970;
    w.first_year_before_proj = 1970;
    w.last_year = 1996;
    w.last_year_before_proj = 1996;
    w.bi_assumption = 6;
    w.awi_assumption = 6;
    w.retire_age = 65;
    return w;
}

struct validated {
    workerdata w;
    piaparms p;
    lawchange law;
    piadata r;
    int status = -1;

    explicit validated(workerdata case_record) : w(case_record) { p.comp_year = comp_year; }
    int run() { return status = validate_case(w, p, law, r); }
};

struct broken_case {
    const char* what;
    std::function<workerdata()> base;
    std::function<void(workerdata&)> breaks;
    int expected;
};

TEST(ValidateCase, ValidCasesOfEachKindPass) {
    for (auto base : {old_age_case, prior_disability_case, survivor_case, disabled_widow_case,
                      disability_case, statement_case}) {
        validated v(base());
        EXPECT_EQ(v.run(), 0) << "benefit type " << v.w.benefit_type;
    }
}

TEST(ValidateCase, AllZeroRecordOfAFreshRunIsYearOfEntitlement) {
    // Month 0 fails (2), year 0 fails after it (3): the last one is given.
    validated v{workerdata{}};
    EXPECT_EQ(v.run(), 3);
}

TEST(ValidateCase, BrokenRecordsGiveTheirMessages) {
    const broken_case cases[] = {
        {"entitlement month 13", old_age_case, [](workerdata& w) { w.entitle_date.month = 13; }, 2},
        {"entitlement month 13 and year 1939", old_age_case,
         [](workerdata& w) { w.entitle_date = {13, 1939}; }, 3},
        {"entitlement year 2076", old_age_case,
         [](workerdata& w) { w.entitle_date.year = 2076; }, 3},
        {"recalculation with benefit before entitlement", old_age_case,
         [](workerdata& w) {
             w.recalc = true;
             w.benefit_date = {5, 1995};
         },
         114},
        {"first year before birth", old_age_case, [](workerdata& w) { w.first_year = 1929; }, 122},
        {"born 1937, earnings from 1950", old_age_case,
         [](workerdata& w) { w.birth_date.year = 1937; }, 122},
        {"backward projection ends before the first year", old_age_case,
         [](workerdata& w) {
             w.back_proj_code = 1;
             w.first_year = 1955;
             w.first_year_before_proj = 1952;
         },
         101},
        {"last year before first year", old_age_case, [](workerdata& w) { w.last_year = 1949; }, 9},
        {"last year first year + 60", old_age_case,
         [](workerdata& w) {
             w.first_year = 1937;
             w.last_year = 1997;
         },
         26},
        {"forward projection starts after the last year", old_age_case,
         [](workerdata& w) {
             w.fwd_proj_code = 1;
             w.last_year_before_proj = 1995;
         },
         102},
        // A last year typed as "5" (1905) before the first year of given earnings.
        {"last given year before the first given year", old_age_case,
         [](workerdata& w) {
             w.fwd_proj_code = 1;
             w.last_year_before_proj = 1905;
         },
         102},
        {"more quarters from 1951 than from 1937", old_age_case,
         [](workerdata& w) { w.qc_1951 = 41; }, 40},
        {"death month 13", survivor_case, [](workerdata& w) { w.death_date = {13, 1994}; }, 10},
        {"death after entitlement", survivor_case,
         [](workerdata& w) { w.death_date = {7, 1995}; }, 112},
        // A death before a birth of 1930 would also be before 1940 (11, tested last).
        {"death before birth", survivor_case,
         [](workerdata& w) {
             w.birth_date = {6, 15, 1945};
             w.first_year = w.first_year_before_proj = 1965;
             w.death_date = {5, 1945};
         },
         113},
        {"death before 1940", survivor_case, [](workerdata& w) { w.death_date = {12, 1939}; }, 11},
        {"death month 13 and death before 1940", survivor_case,
         [](workerdata& w) { w.death_date = {13, 1939}; }, 11},
        {"survivor type 4", survivor_case, [](workerdata& w) { w.survivor_type = 4; }, 13},
        {"survivor type 0", survivor_case, [](workerdata& w) { w.survivor_type = 0; }, 13},
        {"onset in the month of normal retirement age", prior_disability_case,
         [](workerdata& w) { w.onset_date = {3, 1, 1995}; }, 159},
        {"onset after entitlement", disability_case,
         [](workerdata& w) { w.onset_date = {7, 1, 1995}; }, 127},
        // Born 1940, 62 in 2002: normal retirement age 65 and 6 months, reached
        // September 2005.
        {"survivor case with onset after death", survivor_case,
         [](workerdata& w) {
             w.birth_date = {3, 15, 1940};
             w.first_year = w.first_year_before_proj = 1955;
             w.disab_code = 1;
             w.onset_date = {4, 1, 1995};
         },
         157},
        {"prior entitlement at normal retirement age", prior_disability_case,
         [](workerdata& w) { w.prior_entitle_date = {3, 1995}; }, 162},
        {"prior entitlement before onset", prior_disability_case,
         [](workerdata& w) { w.prior_entitle_date = {4, 1990}; }, 163},
        {"waiting period before onset", disability_case,
         [](workerdata& w) { w.waiting_start = {12, 1994}; }, 160},
        {"waiting period after entitlement", disability_case,
         [](workerdata& w) { w.waiting_start = {7, 1995}; }, 161},
        {"widow(er) disabled before birth", disabled_widow_case,
         [](workerdata& w) { w.widow_onset_date = {1, 19, 1940}; }, 158},
        {"widow(er) disabled after entitlement", disabled_widow_case,
         [](workerdata& w) { w.widow_onset_date = {7, 1, 1995}; }, 138},
        {"statement with wage assumption 2", statement_case,
         [](workerdata& w) { w.awi_assumption = 2; }, 12},
        {"statement with benefit increase assumption 7", statement_case,
         [](workerdata& w) { w.bi_assumption = 7; }, 12},
        // Born June 15, 1932: 65 in June 1997, the processing month.
        {"statement at normal retirement age in the processing month", statement_case,
         [](workerdata& w) { w.birth_date = {6, 15, 1932}; }, 152},
        {"old-age entitlement at 61", old_age_case,
         [](workerdata& w) { w.entitle_date = w.benefit_date = {6, 1991}; }, 142},
        {"disability entitlement in 1956", disability_case,
         [](workerdata& w) {
             w.birth_date.year = 1900;
             w.first_year = 1937;
             w.first_year_before_proj = 1937;
             w.onset_date = {1, 10, 1956};
             w.waiting_start = {2, 1956};
             w.entitle_date = w.benefit_date = {8, 1956};
         },
         149},
    };
    for (const broken_case& c : cases) {
        workerdata w = c.base();
        c.breaks(w);
        validated v(w);
        EXPECT_EQ(v.run(), c.expected) << c.what;
    }
}

// A recalculation whose benefit month is not a month is refused, whatever
// its year, before the date is compared with the entitlement.
TEST(ValidateCase, BenefitMonthOutside1To12) {
    for (int month : {112, 99, 13, 0, -5}) {
        validated v(old_age_case());
        v.w.recalc = true;
        v.w.benefit_date = {month, v.w.entitle_date.year + 1};
        EXPECT_EQ(v.run(), 117) << month;
    }
    for (int month : {1, 12}) {
        validated v(old_age_case());
        v.w.recalc = true;
        v.w.benefit_date = {month, v.w.entitle_date.year + 1};
        EXPECT_EQ(v.run(), 0) << month;
    }
}

TEST(ValidateCase, BoundariesThatPass) {
    const broken_case cases[] = {
        {"last year first year + 59", old_age_case,
         [](workerdata& w) {
             w.first_year = 1937;
             w.last_year = 1996;
         },
         0},
        {"death in the month of entitlement", survivor_case,
         [](workerdata& w) { w.death_date = w.entitle_date; }, 0},
        {"onset in the month of entitlement", disability_case,
         [](workerdata& w) {
             w.onset_date = {6, 20, 1995};
             w.waiting_start = {6, 1995};
         },
         0},
        {"waiting period from the month of onset", disability_case,
         [](workerdata& w) { w.waiting_start = {1, 1995}; }, 0},
        {"statement a month before normal retirement age", statement_case,
         [](workerdata& w) { w.birth_date = {7, 15, 1932}; }, 0},
        {"survivor type left over in a disability case", disability_case,
         [](workerdata& w) {
             w.survivor_type = 2;
             w.widow_birth_date = {1, 1, 1960};
         },
         0},
    };
    for (const broken_case& c : cases) {
        workerdata w = c.base();
        c.breaks(w);
        validated v(w);
        EXPECT_EQ(v.run(), c.expected) << c.what;
    }
}

// A last year typed as -2147483648 is below the first year (9); measuring the
// span from it must not wrap round into "too late" (26).
TEST(SingleChecks, LastYearAtTheLowestIntegerIsBeforeTheFirstYear) {
    workerdata w = old_age_case();
    w.fwd_proj_code = 0;
    w.last_year = std::numeric_limits<int>::min();
    EXPECT_EQ(check_last_years(w), 9);
}

TEST(SingleChecks, LastFailingConditionWins) {
    workerdata w = survivor_case();
    w.benefit_kind = kind_survivor;
    // Death month 13 of 1996: month (10) and after entitlement (112) fail.
    w.death_date = {13, 1996};
    EXPECT_EQ(check_death(w), 112);
    // Month 0 of 1945, before the birth month: 10, then 113.
    w.birth_date = {6, 15, 1945};
    w.death_date = {0, 1945};
    EXPECT_EQ(check_death(w), 113);

    w = old_age_case();
    w.first_year = 1920;  // before birth (122) and projection inconsistent (101)
    w.back_proj_code = 1;
    w.first_year_before_proj = 1910;
    EXPECT_EQ(check_first_years(w), 101);

    w = old_age_case();
    w.last_year = 1949;  // before the first year (9), given span past it (102)
    w.fwd_proj_code = 1;
    EXPECT_EQ(check_last_years(w), 102);

    w = disability_case();
    w.waiting_start = {7, 1994};  // before onset (160) and after entitlement (161)
    w.entitle_date = {6, 1994};
    EXPECT_EQ(check_waiting_period(w), 161);

    w = disabled_widow_case();
    w.widow_onset_date = {1, 1, 1930};  // before birth (158) and after entitlement (138)
    w.entitle_date = {6, 1929};
    EXPECT_EQ(check_widow_onset(w), 138);
}

TEST(SingleChecks, DayAndMonthOfADate) {
    struct row {
        month_day_year date;
        int expected;
    };
    const row rows[] = {
        {{5, 5, 1990}, 0}, {{13, 5, 1990}, 1}, {{0, 5, 1990}, 1},
        {{5, 0, 1990}, 2}, {{5, 32, 1990}, 2}, {{13, 40, 1990}, 2},
    };
    for (const row& c : rows)
        EXPECT_EQ(check_day_month(c.date), c.expected) << c.date.month << "/" << c.date.day;
}

TEST(Normalisation, RecalcFalseCopiesTheEntitlementDate) {
    workerdata w = old_age_case();
    w.benefit_date = {1, 2000};
    validated v(w);
    EXPECT_EQ(v.run(), 0);
    EXPECT_EQ(v.w.benefit_date, (month_year{6, 1995}));
    // With a recalculation the benefit date stays.
    w.recalc = true;
    validated again(w);
    EXPECT_EQ(again.run(), 0);
    EXPECT_EQ(again.w.benefit_date, (month_year{1, 2000}));
}

TEST(Normalisation, BenefitKindAndDisabilityCode) {
    struct row {
        workerdata (*base)();
        int benefit_kind;
        int disab_code;
    };
    const row rows[] = {
        {old_age_case, 1, 0}, {survivor_case, 2, 0}, {disability_case, 3, 1}, {statement_case, 1, 0},
    };
    for (const row& c : rows) {
        workerdata w = c.base();
        w.benefit_kind = 0;
        if (w.benefit_type == 4) w.disab_code = 1;  // a statement has no disability
        validated v(w);
        EXPECT_EQ(v.run(), 0);
        EXPECT_EQ(v.w.benefit_kind, c.benefit_kind) << w.benefit_type;
        EXPECT_EQ(v.w.disab_code, c.disab_code) << w.benefit_type;
    }
}

TEST(Normalisation, QuarterOfCoverageTotals) {
    struct row {
        int first_year;
        int last_year;
        int qc_1937, qc_1951;
        int expected_1937, expected_1951;
    };
    const row rows[] = {
        {1950, 1994, 40, 36, 40, 36},  // span from before 1951 to after 1977: as given
        {1960, 1994, 40, 36, 40, 40},  // nothing before 1951: all quarters are from 1951
        {1940, 1950, 20, 5, 20, 0},    // nothing after 1950
        {1978, 1994, 8, 8, 0, 0},      // nothing through 1977
    };
    for (const row& c : rows) {
        workerdata w = old_age_case();
        w.first_year = c.first_year;
        w.last_year = c.last_year;
        w.qc_1937 = c.qc_1937;
        w.qc_1951 = c.qc_1951;
        normalise_qc_totals(w);
        EXPECT_EQ(w.qc_1937, c.expected_1937) << c.first_year << "-" << c.last_year;
        EXPECT_EQ(w.qc_1951, c.expected_1951) << c.first_year << "-" << c.last_year;
    }
    // In validation the normalised totals are checked: 1951 quarters above
    // the 1937 ones pass when the earnings start after 1950.
    workerdata w = old_age_case();
    w.first_year = w.first_year_before_proj = 1960;
    w.qc_1951 = 41;
    validated v(w);
    EXPECT_EQ(v.run(), 0);
    EXPECT_EQ(v.w.qc_1951, 40);
}

TEST(Normalisation, StatementCaseTakesItsNormalForm) {
    workerdata w = statement_case();
    w.back_proj_code = 2;
    w.back_proj_pct = 3.0f;
    w.fwd_proj_code = 2;
    w.fwd_proj_pct = 4.0f;
    w.first_year_before_proj = 1975;
    w.disab_code = 1;
    w.death_date = {3, 1990};
    w.onset_date = {1, 1, 1990};
    w.wage_base_code = 2;
    w.earn_type[1970] = 3;
    w.earn_type[1998] = 2;
    w.earn_type[1999] = 2;
    validated v(w);
    ASSERT_EQ(v.run(), 0);
    EXPECT_EQ(v.w.benefit_kind, 1);
    EXPECT_EQ(v.w.first_year_before_proj, 1970);
    EXPECT_EQ(v.w.last_year_before_proj, comp_year + 1);
    EXPECT_EQ(v.w.last_year, comp_year + 1);
    EXPECT_EQ(v.w.fwd_proj_code, 1);
    EXPECT_EQ(v.w.fwd_proj_pct, 0.0f);
    EXPECT_EQ(v.w.back_proj_code, 0);
    EXPECT_EQ(v.w.back_proj_pct, 0.0f);
    EXPECT_EQ(v.w.disab_code, 0);
    EXPECT_TRUE(v.w.death_date.unset());
    EXPECT_TRUE(v.w.onset_date.unset());
    EXPECT_EQ(v.w.wage_base_code, 1);
    EXPECT_EQ(v.w.earn_type[1970], 0);
    EXPECT_EQ(v.w.earn_type[1998], 0);  // the new last given year
    EXPECT_EQ(v.w.earn_type[1999], 2);  // past it: untouched
    EXPECT_EQ(v.w.retire_age, 65);      // the planned age is kept
    // March 14, 1950 + 66 years.
    EXPECT_EQ(v.r.nra_date, (month_year{3, 2016}));
}

TEST(Normalisation, AgesAndRetireAgeOfOtherCases) {
    workerdata w = disabled_widow_case();
    w.retire_age = 66;
    validated v(w);
    ASSERT_EQ(v.run(), 0);
    EXPECT_EQ(v.w.retire_age, 0);
    EXPECT_EQ(v.r.dob_adj, (month_day_year{3, 14, 1930}));
    EXPECT_EQ(v.r.age_ent, (age_years_months{65, 3}));  // March 1930 to June 1995
    EXPECT_EQ(v.r.widow_dob_adj, (month_day_year{1, 19, 1940}));
    EXPECT_EQ(v.r.widow_age_ent, (age_years_months{55, 5}));  // January 1940 to June 1995
    EXPECT_EQ(v.r.nra_date, (month_year{3, 1995}));
}

TEST(Normalisation, AssumptionsTheCaseDoesNotReach) {
    struct row {
        const char* what;
        month_year benefit;
        int fwd_proj_code;
        int expected_bi, expected_awi;
    };
    const row rows[] = {
        {"benefit before December 1997", {11, 1997}, 0, 5, 5},
        {"benefit in December 1997", {12, 1997}, 0, 2, 5},
        {"benefit in January 1998", {1, 1998}, 0, 2, 2},
        // Earnings projected past 1995 along the average wage: from December 1995.
        {"projected earnings, benefit in January 1996", {1, 1996}, 1, 5, 2},
        {"projected earnings, benefit in December 1995", {12, 1995}, 1, 5, 5},
    };
    for (const row& c : rows) {
        workerdata w = old_age_case();
        w.recalc = true;
        w.benefit_date = c.benefit;
        w.fwd_proj_code = c.fwd_proj_code;
        if (c.fwd_proj_code == 1) {
            w.last_year = 1996;
            w.last_year_before_proj = 1994;
        }
        validated v(w);
        ASSERT_EQ(v.run(), 0) << c.what;
        EXPECT_EQ(v.w.bi_assumption, c.expected_bi) << c.what;
        EXPECT_EQ(v.w.awi_assumption, c.expected_awi) << c.what;
        // A 5 given because the case does not need the series is marked so,
        // that the next new case does not take it as the analyst's choice.
        EXPECT_EQ(v.w.bi_assumption_given, c.expected_bi == 5) << c.what;
        EXPECT_EQ(v.w.awi_assumption_given, c.expected_awi == 5) << c.what;
    }
}

TEST(Normalisation, AverageWageEarningsTypesInTheLastTwoYears) {
    // An earnings type 2 or 3 in 1996 or 1997 moves the reference date to
    // December 1995; types 1 and 4 do not.
    struct row {
        int year;
        int type;
        bool needed;
    };
    const row rows[] = {{1996, 2, true}, {1997, 3, true}, {1996, 1, false},
                        {1996, 4, false}, {1995, 3, false}};
    for (const row& c : rows) {
        workerdata w = old_age_case();
        w.benefit_date = {1, 1996};
        w.earn_type[c.year] = c.type;
        EXPECT_EQ(awi_needed(w, comp_year), c.needed) << c.year << " type " << c.type;
    }
}

TEST(Normalisation, CatchUpIncreasesKeptOnlyWhenGiven) {
    for (const char flag : {'Y', 'N', ' '}) {
        workerdata w = old_age_case();
        w.catchup_flag = flag;
        validated v(w);
        v.w.keyboard_catchup(2, 3) = 1.5;
        ASSERT_EQ(v.run(), 0);
        EXPECT_EQ(v.w.keyboard_catchup(2, 3), flag == 'Y' ? 1.5 : 0.0) << "flag '" << flag << "'";
    }
    // A dropped table ends as a table of zeros in every bit, even when all it
    // held was a -0 (equal to 0, but not the same amount in a saved case).
    for (const int row : {1, 10}) {
        workerdata w = old_age_case();
        w.catchup_flag = 'N';
        validated v(w);
        v.w.keyboard_catchup(row, row == 1 ? 1 : 8) = -0.0;
        ASSERT_EQ(v.run(), 0);
        EXPECT_FALSE(std::signbit(v.w.keyboard_catchup(row, row == 1 ? 1 : 8))) << row;
        EXPECT_EQ(v.w.keyboard_catchup, catchup_table{}) << row;
    }
}

TEST(Normalisation, ValidatingTwiceGivesTheSameRecord) {
    for (auto base : {old_age_case, disabled_widow_case, disability_case, statement_case}) {
        validated once(base());
        ASSERT_EQ(once.run(), 0);
        validated twice(once.w);
        ASSERT_EQ(twice.run(), 0);
        EXPECT_TRUE(twice.w.earn_type == once.w.earn_type);
        EXPECT_EQ(twice.w.benefit_date, once.w.benefit_date);
        EXPECT_EQ(twice.w.last_year_before_proj, once.w.last_year_before_proj);
        EXPECT_EQ(twice.w.qc_1951, once.w.qc_1951);
        EXPECT_EQ(twice.w.bi_assumption, once.w.bi_assumption);
        EXPECT_EQ(twice.r.nra_date, once.r.nra_date);
        EXPECT_EQ(twice.r.ben_factor, once.r.ben_factor);
    }
}

// A case that passed validation, validated again on the same records (as
// the console program does when it calculates a case Open validated), gives
// the same answer and leaves the case and the results exactly as they were:
// every normal form is one validation keeps, and every fact it derives comes
// from fields no later step of it changes.
TEST(Normalisation, ASecondValidationOfAValidCaseChangesNothing) {
    const std::function<void(workerdata&)> variants[] = {
        [](workerdata&) {},
        // The benefit wanted later than entitlement.
        [](workerdata& w) {
            w.recalc = true;
            w.benefit_date = {1, 1997};
        },
        // Projected backward and forward along the average wage, the last
        // two years' types following it, a benefit late enough to reach the
        // projected increases.
        [](workerdata& w) {
            w.back_proj_code = 1;
            w.first_year_before_proj = w.first_year + 3;
            w.fwd_proj_code = 1;
            w.last_year = 1996;
            w.earn_type[1996] = 3;
            w.recalc = true;
            w.benefit_date = {12, 1998};
        },
        // Quarters typed apart from a span that starts after 1950 or 1977.
        [](workerdata& w) {
            w.first_year = 1979;
            w.first_year_before_proj = 1979;
            w.qc_1937 = 12;
            w.qc_1951 = 3;
        },
        // Catch-up increases given and not given.
        [](workerdata& w) {
            w.catchup_flag = 'Y';
            w.keyboard_catchup(1, 1) = 2.5;
        },
        [](workerdata& w) { w.keyboard_catchup(1, 1) = 2.5; },
        [](workerdata& w) { w.totalization = true; },
    };
    const auto aged_widow_case = [] {
        workerdata w = survivor_case();
        w.survivor_type = 3;
        w.widow_birth_date = {7, 4, 1933};
        return w;
    };
    for (const std::function<workerdata()>& base :
         {std::function<workerdata()>(old_age_case), std::function<workerdata()>(prior_disability_case),
          std::function<workerdata()>(survivor_case), std::function<workerdata()>(disabled_widow_case),
          std::function<workerdata()>(aged_widow_case), std::function<workerdata()>(disability_case),
          std::function<workerdata()>(statement_case)})
        for (std::size_t n = 0; n < std::size(variants); ++n) {
            workerdata w = base();
            variants[n](w);
            validated v(w);
            if (v.run() != 0) {
                EXPECT_NE(n, 0u) << "the case of benefit type " << w.benefit_type << " itself is valid";
                continue;
            }
            const workerdata case_after_one = v.w;
            const piadata results_after_one = v.r;
            EXPECT_EQ(v.run(), 0) << "benefit type " << w.benefit_type << ", variant " << n;
            EXPECT_TRUE(v.w == case_after_one) << "benefit type " << w.benefit_type << ", variant " << n;
            EXPECT_TRUE(v.r == results_after_one) << "benefit type " << w.benefit_type << ", variant " << n;
        }
}

TEST(Normalisation, OutsideTheSpanEverythingIsZero) {
    workerdata w = old_age_case();
    w.first_year = 1960;
    w.last_year_before_proj = 1990;
    for (const int y : {1959, 1960, 1990, 1991}) {
        w.earn_oasdi[y] = 1000.0;
        w.earn_hi[y] = 1000.0;
        w.qc_year[y] = 4;
        w.earn_type[y] = 3;
    }
    clear_outside_span(w);
    for (const int y : {1959, 1991}) {
        EXPECT_EQ(w.earn_oasdi[y], 0.0) << y;
        EXPECT_EQ(w.earn_hi[y], 0.0) << y;
        EXPECT_EQ(w.qc_year[y], 0) << y;
        EXPECT_EQ(w.earn_type[y], 0) << y;
    }
    for (const int y : {1960, 1990}) {
        EXPECT_EQ(w.earn_oasdi[y], 1000.0) << y;
        EXPECT_EQ(w.earn_type[y], 3) << y;
    }
}

// Every year of the series is kept exactly when it lies in the span, for
// spans at the ends of the series, past them, empty and of typed years far
// outside any series.
TEST(Normalisation, OnlyTheYearsOfTheSpanAreKept) {
    struct span_case {
        int first_year;
        int last_year_before_proj;
    };
    const span_case spans[] = {
        {1937, 2075}, {1937, 1937}, {2075, 2075}, {1900, 1940}, {2070, 2100}, {1800, 2200},
        {1990, 1980}, {1936, 1936}, {2076, 2080}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {1950, 1949},
    };
    for (const span_case& span : spans) {
        workerdata w;
        w.first_year = span.first_year;
        w.last_year_before_proj = span.last_year_before_proj;
        for (int y = 1937; y <= 2075; ++y) {
            w.earn_oasdi[y] = 1.5;
            w.earn_hi[y] = 2.5;
            w.qc_year[y] = 4;
            w.earn_type[y] = 3;
        }
        clear_outside_span(w);
        for (int y = 1937; y <= 2075; ++y) {
            const bool kept = y >= span.first_year && y <= span.last_year_before_proj;
            SCOPED_TRACE(::testing::Message() << span.first_year << ".." << span.last_year_before_proj << " year " << y);
            EXPECT_EQ(w.earn_oasdi[y], kept ? 1.5 : 0.0);
            EXPECT_EQ(w.earn_hi[y], kept ? 2.5 : 0.0);
            EXPECT_EQ(w.qc_year[y], kept ? 4 : 0);
            EXPECT_EQ(w.earn_type[y], kept ? 3 : 0);
        }
    }
}

}  // namespace
}  // namespace calcorin
