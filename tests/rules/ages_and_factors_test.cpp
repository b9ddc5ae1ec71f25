#include "rules/ages_and_factors.h"

#include <gtest/gtest.h>

#include <memory>

using namespace calcorin;

namespace {

struct case_setup {
    std::unique_ptr<workerdata> worker = std::make_unique<workerdata>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
    std::unique_ptr<lawchange> law = std::make_unique<lawchange>();

    case_setup(int kind, int sex, month_day_year birth, month_year entitled) {
        worker->benefit_type = kind;
        worker->benefit_kind = kind;
        worker->sex = sex;
        worker->birth_date = birth;
        worker->entitle_date = entitled;
        worker->benefit_date = entitled;
    }
    // Dates, ages and eligibility years, then the factor.
    int factor() {
        ages_and_eligibility(*worker, *law, *results);
        return benefit_factor(*worker, *law, *results);
    }
};

}  // namespace

TEST(ages, attained_dates_and_ages) {
    month_day_year d;
    date_minus_one_day({1, 1, 1940}, d);  // born January 1: December 30 of the year before
    EXPECT_EQ(d, (month_day_year{12, 30, 1939}));
    date_minus_one_day({3, 1, 1950}, d);  // every month counts 30 days
    EXPECT_EQ(d, (month_day_year{2, 30, 1950}));

    struct row {
        month_day_year birth;
        month_year at;
        age_years_months expected;
    };
    const row rows[] = {
        {{3, 14, 1935}, {5, 2000}, {65, 2}},
        {{10, 5, 1935}, {3, 2000}, {64, 5}},   // month count -7 borrows a year
        {{6, 20, 1950}, {6, 1940}, {-10, 0}},  // before birth
    };
    for (const row& r : rows) {
        age_years_months a;
        age_at_date(a, r.birth, r.at);
        EXPECT_EQ(a, r.expected) << r.birth.year << "-" << r.at.year;
    }

    month_year m;
    date_at_age(m, 11, 1938, {65, 2});  // November + 2 months carries into the next year
    EXPECT_EQ(m, (month_year{1, 2004}));
    date_at_age(m, 3, 1938, {65, 2});
    EXPECT_EQ(m, (month_year{5, 2003}));
}

TEST(ages, normal_retirement_age_by_year_of_attaining_62) {
    const workerdata w;
    const lawchange law;
    struct row {
        int c;
        age_years_months expected;
    };
    // Two months a year for those attaining 62 in 2000-2004 and 2017-2021.
    const row rows[] = {{1999, {65, 0}}, {2000, {65, 2}}, {2002, {65, 6}}, {2004, {65, 10}},
                        {2005, {66, 0}}, {2016, {66, 0}}, {2017, {66, 2}}, {2021, {66, 10}},
                        {2022, {67, 0}}, {2040, {67, 0}}};
    for (const row& r : rows) {
        age_years_months a;
        normal_retirement_age(r.c, a, w, law);
        EXPECT_EQ(a, r.expected) << r.c;
    }
}

TEST(ages, change_27_keeps_the_retirement_age_at_65_from_its_first_year) {
    auto w = std::make_unique<workerdata>();
    auto law = std::make_unique<lawchange>();
    law->JIND[27] = 1;
    law->JSTART(1, 27) = 2005;
    age_years_months a;
    w->entitle_date = {1, 2010};
    normal_retirement_age(2020, a, *w, *law);
    EXPECT_EQ(a, (age_years_months{65, 0}));
    w->entitle_date = {1, 2004};  // entitled before the change's first year
    normal_retirement_age(2020, a, *w, *law);
    EXPECT_EQ(a, (age_years_months{66, 8}));
    w->entitle_date = {1, 2010};  // attaining 62 before 2000: no change needed
    normal_retirement_age(1999, a, *w, *law);
    EXPECT_EQ(a, (age_years_months{65, 0}));
}

TEST(ages, born_on_the_first_attains_62_a_month_earlier) {
    // Born January 2, 1938: attained date January 1, 1938, 62 in 2000: 65 and 2 months.
    case_setup later(1, 1, {1, 2, 1938}, {1, 2000});
    ages_and_eligibility(*later.worker, *later.law, *later.results);
    EXPECT_EQ(later.results->nra, (age_years_months{65, 2}));
    EXPECT_EQ(later.results->nra_date, (month_year{3, 2003}));
    // Born January 1, 1938: attained date December 30, 1937, 62 in 1999: 65.
    case_setup earlier(1, 1, {1, 1, 1938}, {1, 2000});
    ages_and_eligibility(*earlier.worker, *earlier.law, *earlier.results);
    EXPECT_EQ(earlier.results->nra, (age_years_months{65, 0}));
    EXPECT_EQ(earlier.results->nra_date, (month_year{12, 2002}));
    EXPECT_EQ(earlier.results->elig_yr, 1999);
}

TEST(ages, earliest_retirement_age_by_attained_birth_date) {
    struct row {
        int sex;
        month_day_year attained;
        age_years_months expected;
    };
    const row rows[] = {
        // Men: 62 from August 1899 births, 65 up to August 1896.
        {1, {1, 5, 1900}, {62, 0}},
        {1, {8, 5, 1899}, {62, 0}},
        {1, {5, 5, 1899}, {62, 3}},   // 8 - 5 months
        {1, {10, 5, 1898}, {62, 10}}, // 1961 - 1898 = 63 years, 8 - 10 = -2 months borrows a year
        {1, {2, 5, 1897}, {64, 6}},   // 64 years, 8 - 2 months
        {1, {9, 5, 1896}, {64, 11}},  // 20 - 9 months
        {1, {8, 5, 1896}, {65, 0}},
        {1, {12, 5, 1895}, {65, 0}},
        // Women: 62 from November 1894 births, 65 up to November 1891.
        {2, {11, 5, 1894}, {62, 0}},
        {2, {3, 5, 1894}, {62, 8}},
        {2, {12, 5, 1893}, {62, 11}},  // 1956 - 1893 = 63 years, 11 - 12 = -1 month
        {2, {1, 5, 1892}, {64, 10}},
        {2, {12, 5, 1891}, {64, 11}},  // 23 - 12 months
        {2, {11, 5, 1891}, {65, 0}},
        // From September 1919 attained births, 62 and one month unless attained on the 1st.
        {1, {6, 15, 1930}, {62, 1}},
        {1, {6, 1, 1930}, {62, 0}},
        {2, {9, 5, 1919}, {62, 1}},
        {2, {8, 5, 1919}, {62, 0}},
    };
    for (const row& r : rows) {
        workerdata w;
        w.sex = r.sex;
        auto p = std::make_unique<piadata>();
        p->dob_adj = r.attained;
        earliest_retirement_age(w, *p);
        EXPECT_EQ(p->era, r.expected) << r.sex << " " << r.attained.month << "/" << r.attained.year;
    }
}

TEST(ages, eligibility_years) {
    struct row {
        int kind, sex;
        month_day_year birth;
        month_year death;
        int disab_code;
        int onset_year;
        int index_yr, elig_yr_old, elig_yr;
    };
    const row rows[] = {
        {1, 2, {5, 10, 1908}, {}, 0, 0, 1970, 1970, 1970},
        {1, 1, {5, 10, 1908}, {}, 0, 0, 1970, 1973, 1973},  // men before 1975: 65, 1908 + 65
        {1, 1, {5, 10, 1911}, {}, 0, 0, 1973, 1975, 1975},  // 1911 + 65 = 1976, not after 1975
        {1, 1, {5, 10, 1930}, {}, 0, 0, 1992, 1992, 1992},
        {2, 1, {5, 10, 1908}, {4, 1968}, 0, 0, 1968, 1968, 1968},  // death before 62
        {3, 2, {5, 10, 1940}, {}, 1, 1990, 1990, 2002, 1990},      // disability onset
        {1, 2, {5, 10, 1940}, {}, 1, 1999, 1999, 2002, 1999},      // prior disability
        {1, 2, {5, 10, 1940}, {}, 0, 1999, 2002, 2002, 2002},      // no disability: onset ignored
    };
    for (const row& r : rows) {
        case_setup c(r.kind, r.sex, r.birth, {1, 2005});
        c.worker->death_date = r.death;
        c.worker->disab_code = r.disab_code;
        c.worker->onset_date = {6, 15, r.onset_year};
        ages_and_eligibility(*c.worker, *c.law, *c.results);
        EXPECT_EQ(c.results->index_yr, r.index_yr) << r.birth.year << " kind " << r.kind;
        EXPECT_EQ(c.results->elig_yr_old, r.elig_yr_old) << r.birth.year << " kind " << r.kind;
        EXPECT_EQ(c.results->elig_yr, r.elig_yr) << r.birth.year << " kind " << r.kind;
    }
}

TEST(ages, widow_eligibility_year) {
    case_setup disabled(2, 1, {5, 10, 1935}, {1, 1991});
    disabled.worker->survivor_type = 2;
    disabled.worker->death_date = {1, 1991};
    disabled.worker->widow_birth_date = {5, 10, 1940};
    disabled.worker->widow_onset_date = {3, 3, 1988};
    ages_and_eligibility(*disabled.worker, *disabled.law, *disabled.results);
    EXPECT_EQ(disabled.results->widow_elig_yr, 1990);  // attains 50 in 1990, after the 1988 onset
    disabled.worker->widow_onset_date = {3, 3, 1991};
    ages_and_eligibility(*disabled.worker, *disabled.law, *disabled.results);
    EXPECT_EQ(disabled.results->widow_elig_yr, 1991);  // onset after 50

    case_setup aged(2, 1, {5, 10, 1925}, {1, 1991});
    aged.worker->survivor_type = 3;
    aged.worker->death_date = {1, 1991};
    aged.worker->widow_birth_date = {5, 10, 1930};
    ages_and_eligibility(*aged.worker, *aged.law, *aged.results);
    EXPECT_EQ(aged.results->widow_elig_yr, 1990);  // attains 60
}

TEST(benefit_factors, increment_rate_gives_the_yearly_percentages_of_the_law) {
    struct row {
        int year;
        double yearly_pct;
    };
    // 1 percent a year before 1979, 3 percent 1979-1986, 3.5 percent for
    // 1987-1988 rising half a point every two years to 7.5 for 2003-2004, then 8.
    const row rows[] = {{1975, 1.0}, {1978, 1.0}, {1979, 3.0}, {1986, 3.0}, {1987, 3.5},
                        {1988, 3.5}, {1989, 4.0}, {1997, 6.0}, {2003, 7.5}, {2004, 7.5},
                        {2005, 8.0}, {2030, 8.0}};
    for (const row& r : rows) EXPECT_NEAR(increment_rate(r.year) * 1200.0, r.yearly_pct, 1e-5) << r.year;
    // Single-precision constants widened to double.
    EXPECT_EQ(increment_rate(1979), static_cast<double>(1.0f / 400.0f));
    EXPECT_NE(increment_rate(1979), 1.0 / 400.0);
}

TEST(benefit_factors, reduction_for_early_retirement) {
    struct row {
        month_day_year birth;
        month_year entitled;
        int months;
        float factor;
    };
    const row rows[] = {
        // Born June 2, 1935 (attained June 1): normal age 65, earliest 62.
        {{6, 2, 1935}, {6, 1997}, 36, 0.8f},          // 1 - 36 x 5/900
        {{6, 2, 1935}, {6, 1998}, 24, 0.8666667f},    // 1 - 24 x 5/900 = 1 - 0.1333333
        {{6, 2, 1935}, {5, 2000}, 1, 0.99444444f},    // 1 - 5/900
        // Born April 2, 1938 (attained April 1, 62 in 2000): normal age 65 and 2 months.
        {{4, 2, 1938}, {5, 2000}, 37, 0.79583333f},   // 0.8 - 1 x 5/1200
        {{4, 2, 1938}, {4, 2000}, 38, 0.79166667f},   // 0.8 - 2 x 5/1200
        // Attaining 67 in 2027: 60 months early at 62 and a month.
        {{6, 15, 1965}, {7, 2027}, 59, 0.70416667f},  // 0.8 - 23 x 5/1200 = 0.8 - 0.0958333
    };
    for (const row& r : rows) {
        case_setup c(1, 1, r.birth, r.entitled);
        ASSERT_EQ(c.factor(), 0) << r.birth.year << " " << r.entitled.month << "/" << r.entitled.year;
        EXPECT_EQ(c.results->months_rf, r.months) << r.entitled.year;
        EXPECT_FLOAT_EQ(c.results->ben_factor, r.factor) << r.entitled.year;
    }
}

TEST(benefit_factors, delayed_retirement_increment) {
    struct row {
        int sex;
        month_day_year birth;
        month_year entitled;
        int months;
        float factor;
    };
    const row rows[] = {
        // Born June 15, 1935: normal age 65 in June 2000, old-law eligibility 1997 (6 percent a year).
        {1, {6, 15, 1935}, {10, 2000}, 0, 1.0f},   // same year: up to January 2000, before June 2000
        {1, {6, 15, 1935}, {3, 2001}, 7, 1.035f},  // next year: June 2000 to January 2001 at 0.5% a month
        {1, {6, 15, 1935}, {8, 2006}, 60, 1.3f},   // after 70 (June 2005): 60 months
        // Man born March 15, 1908: eligible 1973, 65 in March 1973, 72 in March 1980; 1/12 percent a month.
        {1, {3, 15, 1908}, {2, 1985}, 84, 1.07f},
        // Man born June 15, 1912: eligible 1975, 65 in June 1977; 72 in June 1984 is past
        // January 1984 (month 157), where the increment ends: 157 - 78 = 79 months.
        {1, {6, 15, 1912}, {1, 1990}, 79, 1.0658333f},
    };
    for (const row& r : rows) {
        case_setup c(1, r.sex, r.birth, r.entitled);
        ASSERT_EQ(c.factor(), 0) << r.birth.year;
        EXPECT_EQ(c.results->months_rf, r.months) << r.birth.year << " " << r.entitled.year;
        EXPECT_FLOAT_EQ(c.results->ben_factor, r.factor) << r.birth.year << " " << r.entitled.year;
    }
}

TEST(benefit_factors, survivor_and_disability_factors) {
    struct row {
        int kind, survivor_type;
        month_day_year widow_birth;
        month_year entitled;
        int months;
        float factor;
    };
    const row rows[] = {
        {2, 1, {}, {6, 1990}, 0, 0.75f},                  // young survivor
        // Disabled widow(er): entitled 1984 or later at any age from 50: 0.715.
        {2, 2, {3, 15, 1932}, {3, 1984}, 96, 0.715f},     // age 52: 720 - 624 months
        {2, 2, {3, 15, 1928}, {3, 1980}, 96, 0.543f},     // 0.715 - 96 x 43/24000 = 0.715 - 0.172
        {2, 2, {3, 15, 1920}, {3, 1970}, 120, 0.43106394f},  // 0.69167 - 120 x 43/19800
        // Aged widow(er).
        {2, 3, {3, 15, 1898}, {3, 1960}, 0, 0.75f},       // benefit before August 1961
        {2, 3, {3, 15, 1907}, {6, 1970}, 0, 0.825f},      // 63 in 1970
        {2, 3, {3, 15, 1910}, {3, 1970}, 24, 0.69166667f},   // 60: 744 - 720 months, 0.825 - 24 x 5/900
        {2, 3, {3, 15, 1930}, {3, 1990}, 60, 0.715f},     // 60 with normal age 65: 1 - 60 x 0.285/60
        {2, 3, {3, 15, 1930}, {9, 1990}, 54, 0.7435f},    // 60 and 6 months: 1 - 54 x 0.285/60
        {2, 3, {3, 15, 1925}, {3, 1990}, 0, 1.0f},        // 65
        // Attaining 60 in 2003: normal age 65 and 8 months (788 months), so
        // D = 788 - 720 = 68; at 62, 788 - 744 = 44 months: 1 - 44 x 0.285/68.
        {2, 3, {3, 15, 1943}, {3, 2005}, 44, 0.81558824f},
        {3, 0, {}, {6, 1990}, 0, 1.0f},                   // disability beneficiary below normal age
    };
    for (const row& r : rows) {
        case_setup c(r.kind, 1, {5, 10, 1940}, r.entitled);
        c.worker->survivor_type = r.survivor_type;
        c.worker->widow_birth_date = r.widow_birth;
        if (r.kind == 2) c.worker->death_date = r.entitled;
        if (r.kind == 3) {
            c.worker->disab_code = 1;
            c.worker->onset_date = {1, 10, 1990};
        }
        ASSERT_EQ(c.factor(), 0) << r.survivor_type << " " << r.entitled.year;
        EXPECT_EQ(c.results->months_rf, r.months) << r.survivor_type << " " << r.entitled.year;
        EXPECT_FLOAT_EQ(c.results->ben_factor, r.factor) << r.survivor_type << " " << r.entitled.year;
    }
}

TEST(benefit_factors, refused_cases_keep_the_previous_factor) {
    struct row {
        int kind, survivor_type;
        month_day_year birth, widow_birth;
        month_year entitled;
        int message;
    };
    const row rows[] = {
        {1, 0, {5, 10, 1950}, {}, {1, 1940}, 141},          // entitled before birth
        {1, 0, {6, 15, 1935}, {}, {6, 1997}, 142},          // 62 without the month the 1981 rule asks
        {1, 0, {6, 15, 1935}, {}, {5, 1996}, 142},          // 60
        {2, 2, {5, 10, 1920}, {3, 15, 1915}, {1, 1968}, 143},
        {2, 2, {5, 10, 1930}, {3, 15, 1942}, {1, 1991}, 144},  // 48
        {2, 2, {5, 10, 1930}, {3, 15, 1930}, {6, 1990}, 145},  // 60
        {2, 3, {5, 10, 1930}, {3, 15, 1931}, {6, 1990}, 146},  // 59 with earliest age 60
        {3, 0, {5, 10, 1900}, {}, {6, 1956}, 149},
        {3, 0, {5, 10, 1910}, {}, {6, 1958}, 150},          // 48 in 1958
        {3, 0, {5, 10, 1920}, {}, {6, 1986}, 151},          // 66, past normal age 65
    };
    for (const row& r : rows) {
        case_setup c(r.kind, 1, r.birth, r.entitled);
        c.worker->survivor_type = r.survivor_type;
        c.worker->widow_birth_date = r.widow_birth;
        if (r.kind == 2) c.worker->death_date = r.entitled;
        if (r.kind == 3) {
            c.worker->disab_code = 1;
            c.worker->onset_date = {1, 10, r.entitled.year};
        }
        c.results->ben_factor = 0.5f;
        EXPECT_EQ(c.factor(), r.message) << r.message;
        EXPECT_EQ(c.results->ben_factor, 0.5f) << r.message;
    }
    // A disability beneficiary of 55 in 1958 is past the earliest age.
    case_setup c(3, 1, {5, 10, 1903}, {6, 1958});
    c.worker->disab_code = 1;
    c.worker->onset_date = {1, 10, 1958};
    EXPECT_EQ(c.factor(), 0);
    EXPECT_EQ(c.results->ben_factor, 1.0f);
}

TEST(benefit_factors, benefit_date_follows_entitlement) {
    workerdata w;
    w.entitle_date = {7, 2001};
    w.benefit_date = {1, 2003};
    benefit_date_from_entitlement(w);
    EXPECT_EQ(w.benefit_date, (month_year{7, 2001}));
}

TEST(ages, widow_earliest_age_by_benefit_date) {
    struct row {
        month_year benefit;
        int years;
    };
    // 65 before November 1956, 62 before September 1965, then 60.
    const row rows[] = {{{10, 1956}, 65}, {{11, 1956}, 62}, {{8, 1965}, 62}, {{9, 1965}, 60}, {{1, 2000}, 60}};
    for (const row& r : rows) {
        workerdata w;
        w.benefit_date = r.benefit;
        auto p = std::make_unique<piadata>();
        widow_earliest_age(w, *p);
        EXPECT_EQ(p->widow_era, (age_years_months{r.years, 0})) << r.benefit.month << "/" << r.benefit.year;
    }
}

namespace calcorin {
namespace {

// Published delayed retirement credits, yearly percent by the year of
// attaining 62 (old-law eligibility): 1 before 1979, 3 for 1979-1986, then
// half a percent more every second year, 8 from 2005.
TEST(dated_rates, increment_rates_by_eligibility_year) {
    const struct {
        int first_year;
        double yearly_pct;
    } published[] = {{1937, 1.0}, {1979, 3.0}, {1987, 3.5}, {1989, 4.0}, {1991, 4.5}, {1993, 5.0},
                     {1995, 5.5}, {1997, 6.0}, {1999, 6.5}, {2001, 7.0}, {2003, 7.5}, {2005, 8.0}};
    ASSERT_EQ(std::size(published), increment_rates.size());
    for (std::size_t i = 0; i < increment_rates.size(); ++i) {
        EXPECT_EQ(increment_rates[i].first_year, published[i].first_year);
        EXPECT_NEAR(increment_rates[i].value * 1200.0, published[i].yearly_pct, 1e-5) << published[i].first_year;
    }
}

// Published reductions: 5/9 of 1 percent a month for the first 36 months
// (20 percent at 36 months), 5/12 of 1 percent for each further month (30
// percent at 60 months); the disabled widow(er) got from 71.5 percent at 60
// down to 50 percent at 50 for 1973 to 1983, and 71.5 percent at any age
// from 1984 (before 1973: 0.69167 less 43/198 percent a month).
TEST(dated_rates, reduction_rates) {
    const reduction_rate first = value_in_year(worker_reduction_first_36, 1997);
    EXPECT_FLOAT_EQ(reduced_factor(first, 36.0f), 0.8f);
    const reduction_rate beyond = value_in_year(worker_reduction_beyond_36, 2022);
    EXPECT_NEAR(reduced_factor(beyond, 24.0f), 0.7f, 1e-6);
    EXPECT_NEAR(reduced_factor(value_in_year(disabled_widow_reduction, 1972), 120.0f), 0.43106f, 1e-5);
    EXPECT_NEAR(reduced_factor(value_in_year(disabled_widow_reduction, 1980), 120.0f), 0.5f, 1e-6);
    EXPECT_EQ(reduced_factor(value_in_year(disabled_widow_reduction, 1984), 120.0f), 0.715f);
}

}  // namespace
}  // namespace calcorin
