#include "compute/computation_years.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "compute/wage_indexed_pia_series.h"
#include "rules/ages_and_factors.h"

using namespace calcorin;

namespace {

// A worker whose ages count from the adjusted birth year `birth_year` and
// who is eligible in birth_year + 62.
struct old_age_case {
    workerdata worker;
    piadata results;
    lawchange law;

    explicit old_age_case(int birth_year, month_year entitled) {
        worker.benefit_kind = kind_old_age;
        worker.entitle_date = entitled;
        worker.benefit_date = entitled;
        // Attained birth date June 15 of birth_year; eligible at 62.
        worker.birth_date = {6, 16, birth_year};
        ages_and_eligibility(worker, law, results);
    }
    int elapsed(int from_1937 = 0) {
        int elapsed_years = 0, disability_years = 0;
        elapsed_years_count(worker, law, results, from_1937, elapsed_years, disability_years);
        return elapsed_years;
    }
};

}  // namespace

TEST(last_year_used, year_before_benefit_or_year_of_death) {
    workerdata w;
    piadata r;
    w.benefit_kind = kind_old_age;
    w.benefit_date = {3, 1996};
    EXPECT_EQ(last_year_used(w, r), 1995) << "earnings of the benefit year do not count";
    w.benefit_kind = kind_survivor;
    w.death_date = {10, 1994};
    EXPECT_EQ(last_year_used(w, r), 1994) << "the year of death counts";
}

TEST(first_year_used, never_before_1951) {
    EXPECT_EQ(first_year_used(1945), 1951);
    EXPECT_EQ(first_year_used(1960), 1960);
}

TEST(elapsed_years_count, from_attaining_21_or_1950_to_the_year_before_eligibility) {
    struct row {
        int birth_year;
        month_year entitled;
        int from_1937, expected;
        const char* working;
    };
    const row rows[] = {
        {1933, {6, 1995}, 0, 40, "21 in 1954, 62 in 1995: 1994 - 1954 = 40"},
        {1920, {6, 1982}, 0, 31, "21 before 1950: 1981 - 1950"},
        {1925, {6, 1990}, 0, 36, "62 in 1987: 1986 - 1950"},
        {1927, {6, 1989}, 0, 38, "21 in 1948, 62 in 1989: 1988 - 1950"},
        {1920, {6, 1982}, 1, 40, "from 1937: 1981 - 1941 (attains 21 in 1941) = 40"},
        {1910, {6, 1975}, 1, 35, "from 1937, 21 in 1931, 62 in 1972: 1971 - 1936"},
        {1897, {6, 1962}, 0, 10, "eligible 1959, entitled after 1960: closes with 1960; 1960 - 1950"},
        {1897, {6, 1960}, 0, 8, "eligible 1959, entitled 1960: 1958 - 1950"},
        {1970, {6, 2032}, 0, 40, "2031 - 1991 = 40"},
    };
    for (const row& r : rows) {
        old_age_case c(r.birth_year, r.entitled);
        EXPECT_EQ(c.elapsed(r.from_1937), r.expected) << r.working;
    }
}

TEST(elapsed_years_count, years_of_disability_taken_out_never_below_2) {
    old_age_case c(1933, {6, 1995});
    c.worker.disab_code = 1;
    c.worker.onset_date = {3, 10, 1990};
    int elapsed = 0, disability = 0;
    elapsed_years_count(c.worker, c.law, c.results, 0, elapsed, disability);
    // S = 1954, C = 1994: the years 1990 to 1994 are years of disability.
    EXPECT_EQ(disability, 5);
    EXPECT_EQ(elapsed, 35);

    c.worker.onset_date = {3, 10, 1940};  // before the start: from S + 1 = 1955 through 1994
    elapsed_years_count(c.worker, c.law, c.results, 0, elapsed, disability);
    EXPECT_EQ(disability, 40);
    EXPECT_EQ(elapsed, 2) << "40 - 40 = 0, raised to 2";

    c.worker.onset_date = {3, 10, 1995};  // after the closing year: none
    elapsed_years_count(c.worker, c.law, c.results, 0, elapsed, disability);
    EXPECT_EQ(disability, 0);

    old_age_case young(1972, {6, 1995});  // 21 in 1993, disabled, eligible 1995 by onset
    young.worker.benefit_kind = kind_disability;
    young.worker.disab_code = 1;
    young.worker.onset_date = {5, 1, 1995};
    young.results.elig_yr = 1995;
    elapsed_years_count(young.worker, young.law, young.results, 0, elapsed, disability);
    EXPECT_EQ(disability, 0) << "onset after the closing year 1994";
    EXPECT_EQ(elapsed, 2) << "1994 - 1993 = 1, raised to 2";
}

TEST(elapsed_years_count, closing_at_1960_needs_no_disability_and_the_right_year) {
    // Eligible 1959 (62 in 1959), starting year 1950.
    // Survivor: the year of death decides, not the entitlement. Death in
    // December 1960 is not after 1960, so the span closes with 1958: 8 years,
    // even though the survivor is entitled in 1961.
    old_age_case survivor(1897, {1, 1961});
    survivor.worker.benefit_kind = kind_survivor;
    survivor.worker.death_date = {12, 1960};
    EXPECT_EQ(survivor.elapsed(), 8) << "1958 - 1950";
    survivor.worker.death_date = {1, 1961};
    EXPECT_EQ(survivor.elapsed(), 10) << "death after 1960: 1960 - 1950";

    // A worker with a period of disability never closes with 1960: entitled
    // 1962, onset 1970 (after the closing year, so no years of disability).
    old_age_case disabled(1897, {6, 1962});
    disabled.worker.disab_code = 1;
    disabled.worker.onset_date = {3, 10, 1970};
    EXPECT_EQ(disabled.elapsed(), 8) << "1958 - 1950";
}

TEST(computation_years, dropout_reference_date_is_the_onset_or_the_death) {
    // Old-age entitlement in 1960 after a disability that began in March
    // 1954: the onset, not the entitlement, is the reference date, and it is
    // not after August 1954, so there are no dropout years.
    workerdata w;
    piadata p;
    lawchange law;
    w.benefit_kind = kind_old_age;
    w.entitle_date = {1, 1960};
    w.disab_code = 1;
    w.onset_date = {3, 10, 1954};
    p.elig_yr = 1959;
    int n_comp = 0, dropout = 0;
    computation_years(w, law, p, 0, n_comp, dropout, 10);
    EXPECT_EQ(dropout, 0);
    EXPECT_EQ(n_comp, 10);

    // Survivor of a worker who died in August 1954, survivor entitled in
    // 1960: the death decides, no dropout years.
    workerdata s;
    s.benefit_kind = kind_survivor;
    s.death_date = {8, 1954};
    s.entitle_date = {1, 1960};
    computation_years(s, law, p, 0, n_comp, dropout, 10);
    EXPECT_EQ(dropout, 0);
    EXPECT_EQ(n_comp, 10);
}

TEST(computation_years, dropout_years_and_their_limits) {
    struct row {
        int kind;
        month_year entitled;
        int elapsed;
        int expected_n_comp, expected_dropout;
        const char* working;
    };
    const row rows[] = {
        {kind_old_age, {1, 1995}, 40, 35, 5, "5 dropout years after August 1954"},
        {kind_survivor, {9, 1954}, 3, 2, 1, "death September 1954: 5 dropout years; 3 - 5 < 2"},
        {kind_survivor, {8, 1954}, 3, 3, 0, "death August 1954: no dropout years"},
        {kind_disability, {7, 1980}, 12, 10, 2, "disabled from July 1980: 12 / 5 = 2 dropout years"},
        {kind_disability, {7, 1980}, 24, 20, 4, "24 / 5 = 4"},
        {kind_disability, {7, 1980}, 25, 20, 5, "25 / 5 = 5 is not below 5: the ordinary 5"},
        {kind_disability, {6, 1980}, 12, 7, 5, "entitled June 1980: the ordinary 5"},
        {kind_disability, {7, 1980}, 4, 4, 0, "4 / 5 = 0 dropout years"},
    };
    for (const row& r : rows) {
        workerdata w;
        piadata p;
        lawchange law;
        w.benefit_kind = r.kind;
        w.entitle_date = r.entitled;
        w.death_date = r.kind == kind_survivor ? r.entitled : month_year{};
        if (r.kind == kind_disability) {
            w.disab_code = 1;
            w.onset_date = {r.entitled.month, 1, r.entitled.year};
        }
        p.elig_yr = r.entitled.year;
        int n_comp = 0, dropout = 0;
        computation_years(w, law, p, 0, n_comp, dropout, r.elapsed);
        EXPECT_EQ(n_comp, r.expected_n_comp) << r.working;
        EXPECT_EQ(dropout, r.expected_dropout) << r.working;
    }
}

TEST(computation_years, prior_disability_of_an_old_age_case_and_five_year_change) {
    workerdata w;
    piadata p;
    lawchange law;
    w.benefit_kind = kind_old_age;
    w.entitle_date = {1, 1990};
    w.disab_code = 1;
    w.onset_date = {1, 1, 1985};
    w.prior_entitle_date = {7, 1985};
    p.elig_yr = 1985;
    int n_comp = 0, dropout = 0;
    computation_years(w, law, p, 0, n_comp, dropout, 15);
    EXPECT_EQ(dropout, 3) << "prior entitlement from July 1980: 15 / 5";
    EXPECT_EQ(n_comp, 12);

    // The five-year dropout proposal from 1990: eligible 1988 (not before
    // 1990 - 2), entitled 1990.
    law.JIND[15] = 1;
    law.JSTART(1, 15) = 1990;
    p.elig_yr = 1988;
    computation_years(w, law, p, 0, n_comp, dropout, 15);
    EXPECT_EQ(dropout, 5);
    p.elig_yr = 1987;
    computation_years(w, law, p, 0, n_comp, dropout, 15);
    EXPECT_EQ(dropout, 3) << "eligible three years before the first year";
}

TEST(computation_years, old_age_entitlement_before_1958) {
    struct row {
        int elig, entitled, flag, elapsed, expected_n_comp;
    };
    const row rows[] = {
        {1957, 1957, 0, 6, 4},   // 1957 - 1953
        {1954, 1957, 0, 6, 2},   // 1954 - 1953 = 1, at least 2
        {1957, 1958, 0, 6, 2},   // from 1958 the ordinary rule: 6 - 5 = 1, at least 2
        {1957, 1957, 1, 12, 7},  // the Old-Start flag: the ordinary rule, 12 - 5
    };
    for (const row& r : rows) {
        workerdata w;
        piadata p;
        lawchange law;
        w.benefit_kind = kind_old_age;
        w.entitle_date = {1, r.entitled};
        p.elig_yr = r.elig;
        int n_comp = 0, dropout = 0;
        computation_years(w, law, p, r.flag, n_comp, dropout, r.elapsed);
        EXPECT_EQ(n_comp, r.expected_n_comp) << r.elig << " " << r.entitled;
        EXPECT_EQ(dropout, r.elapsed - r.expected_n_comp);
    }
}

namespace {

// A worker eligible in 1997 (indexing year 1995) with earnings from 1980.
struct indexing_case {
    workerdata worker;
    piaparms parms = test_series::published_1997();
    lawchange law;
    piadata results;

    indexing_case() {
        results.index_yr = results.elig_yr = 1997;
        results.first_yr = 1980;
        results.last_yr = 1996;
        auto& limited = results.earn[earn_col_total_limited];
        limited[1980] = 1129.0;
        limited[1983] = 5000.0;
        limited[1995] = 24705.66;
        limited[1996] = 30000.5;
        limited[1997] = 40000.0;
    }
};

}  // namespace

TEST(index_earnings, indexed_to_the_average_wage_of_the_indexing_year_to_the_cent) {
    indexing_case c;
    index_earnings(c.worker, c.parms, c.law, c.results);
    const auto& used = c.results.earn_used[method_wage_indexed];
    // 24705.66 x 1129 = 27892690.14; / 12513.46 = 2229.0150078... In single
    // precision that is 2229.0148926 (steps of 1/4096), which rounds to
    // 2229.01; the quotient held in 64 bits would round to 2229.02.
    EXPECT_DOUBLE_EQ(c.results.ie_prod[1980], 24705.66 * 1129.0);
    EXPECT_EQ(used[1980], 2229.01f);
    // 24705.66 x 5000 / 15239.24 = 8105.9357... -> 8105.94.
    EXPECT_EQ(used[1983], 8105.94f);
    EXPECT_EQ(used[1995], 24705.66f) << "the indexing year itself: ratio 1";
    EXPECT_EQ(used[1996], 30000.5f) << "after the indexing year: as earned, not rounded";
    EXPECT_EQ(used[1997], 0.0f) << "after the last year used";
    EXPECT_EQ(used[1981], 0.0f);
}

TEST(index_earnings, years_of_disability_and_totalization_earnings) {
    indexing_case c;
    c.worker.disab_code = 1;
    c.results.dis_period[1] = 1983;
    c.results.dis_period[2] = 1984;
    index_earnings(c.worker, c.parms, c.law, c.results);
    EXPECT_EQ(c.results.earn_used[method_wage_indexed][1983], 0.0f) << "inside the period of disability";
    EXPECT_EQ(c.results.earn_used[method_wage_indexed][1980], 2229.01f);

    indexing_case t;
    t.worker.totalization = true;
    t.results.earn[earn_col_tot_limited][1995] = 1000.0;
    index_earnings(t.worker, t.parms, t.law, t.results);
    EXPECT_EQ(t.results.earn_used[method_wage_indexed][1995], 1000.0f) << "the totalization column";
    EXPECT_EQ(t.results.earn_used[method_wage_indexed][1980], 0.0f);
}

namespace {

// Method 3's earnings for the years from `first` on.
void set_earnings(piadata& r, int first, std::initializer_list<float> values) {
    int y = first;
    for (float v : values) r.earn_used[method_wage_indexed][y++] = v;
}

}  // namespace

TEST(select_high_years, exchange_sort_decides_a_tie_for_the_last_place) {
    workerdata w;
    piaparms parms;
    lawchange law;
    piadata r;
    // 1990..1993 = 2000, 2000, 1000, 2000; the two highest. Exchange order:
    // (i=0) 2000 and 2000 are not exchanged, 2000(1990) <-> 1000(1992);
    // then 2000(1991) meets 2000(1990) and 2000(1993): no exchange. The
    // order is 1992, 1991, 1990, 1993, so 1990 and 1993 are selected.
    // Exchanging equal values as well would select 1990 and 1991, a stable
    // sort 1991 and 1993.
    set_earnings(r, 1990, {2000, 2000, 1000, 2000});
    select_high_years(method_wage_indexed, w, parms, law, r, 1990, 1993, 2, 1993, 1997);
    const auto& flags = r.high_n_flag[method_wage_indexed];
    EXPECT_EQ(flags[1990], 1);
    EXPECT_EQ(flags[1991], 0);
    EXPECT_EQ(flags[1992], 0);
    EXPECT_EQ(flags[1993], 1);
    EXPECT_EQ(r.earn_used[method_wage_indexed][0], 4000.0f);
    EXPECT_EQ(r.ame_meth[method_wage_indexed], 166) << "4000 / 24 = 166.67";
}

// An amount that is no number compares with none: the exchange passes
// never move it, nor any amount past it. 1990..1993 = 1000, NaN, 3000, 2000,
// the two highest: the first pass leaves 1000 in place 0, the second NaN in
// place 1, so 1992 and 1993 are selected, 2000 + 3000 = 5000, 5000 / 24 = 208.
TEST(select_high_years, an_amount_that_is_no_number_is_never_exchanged) {
    workerdata w;
    piaparms parms;
    lawchange law;
    piadata r;
    set_earnings(r, 1990, {1000, std::numeric_limits<float>::quiet_NaN(), 3000, 2000});
    select_high_years(method_wage_indexed, w, parms, law, r, 1990, 1993, 2, 1993, 1997);
    const auto& flags = r.high_n_flag[method_wage_indexed];
    EXPECT_EQ(flags[1990], 0);
    EXPECT_EQ(flags[1991], 0);
    EXPECT_EQ(flags[1992], 1);
    EXPECT_EQ(flags[1993], 1);
    EXPECT_EQ(r.earn_used[method_wage_indexed][0], 5000.0f);
    EXPECT_EQ(r.ame_meth[method_wage_indexed], 208);
}

TEST(select_high_years, divisor_is_always_n_times_12) {
    struct row {
        int first, last, n;
        int earnings_from;
        std::initializer_list<float> earnings;
        float total;
        int aime;
        const char* working;
    };
    const row rows[] = {
        {1960, 1994, 35, 1960, {10000, 20000, 15000}, 45000, 107, "3 years over 35: 45000 / 420 = 107.14"},
        {1990, 1990, 2, 1990, {1200}, 1200, 50, "a span of one year: 1200 / 24"},
        {1991, 1990, 2, 1990, {1200}, 0, 0, "first after last: nothing selected"},
        {1990, 1992, 2, 1990, {1000.75f, 2000.5f, 1500.25f}, 3500.75f, 145, "3500.75 / 24 = 145.86"},
    };
    for (const row& t : rows) {
        workerdata w;
        piaparms parms;
        lawchange law;
        piadata r;
        set_earnings(r, t.earnings_from, t.earnings);
        r.high_n_flag[method_wage_indexed][1950] = 1;  // from a previous selection
        select_high_years(method_wage_indexed, w, parms, law, r, t.first, t.last, t.n, t.last, 1997);
        EXPECT_EQ(r.earn_used[method_wage_indexed][0], t.total) << t.working;
        EXPECT_EQ(r.ame_meth[method_wage_indexed], t.aime) << t.working;
        EXPECT_EQ(r.high_n_flag[method_wage_indexed][1950], 0) << "flags cleared first";
        if (t.first == 1990 && t.last == 1990) {
            EXPECT_EQ(r.high_n_flag[method_wage_indexed][1990], 1);
        }
        if (t.first > t.last) {
            EXPECT_EQ(r.high_n_flag[method_wage_indexed][1990], 0);
        }
    }
}

TEST(select_high_years, works_for_the_method_being_computed) {
    workerdata w;
    piaparms parms;
    lawchange law;
    piadata r;
    r.earn_used[method_new_start][1970] = 4800;
    r.earn_used[method_new_start][1971] = 7800;
    r.earn_used[method_wage_indexed][1971] = 99999;
    select_high_years(method_new_start, w, parms, law, r, 1970, 1971, 2, 1971, 1975);
    EXPECT_EQ(r.ame_meth[method_new_start], 525) << "12600 / 24";
    EXPECT_EQ(r.ame_meth[method_wage_indexed], 0);
    EXPECT_EQ(r.high_n_flag[method_new_start][1971], 1);
}

namespace {

// The years an exchange sort of every year of the span leaves in the n
// highest places, and the total of their values in rising order: the choice
// among equal earnings and the total to the last bit.
struct exchange_sorted {
    std::vector<int> years;
    double total = 0.0;
};

exchange_sorted exchange_sort_of_every_year(const std::vector<float>& earnings, int first, int n) {
    std::vector<double> value(earnings.begin(), earnings.end());
    std::vector<int> year_at;
    for (std::size_t i = 0; i < earnings.size(); ++i) year_at.push_back(first + static_cast<int>(i));
    const std::size_t count = value.size();
    for (std::size_t i = 0; i + 1 < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (value[i] > value[j]) {
                std::swap(value[i], value[j]);
                std::swap(year_at[i], year_at[j]);
            }
    exchange_sorted sorted;
    for (std::size_t i = count > static_cast<std::size_t>(n) ? count - n : 0; i < count; ++i) {
        sorted.total += value[i];
        sorted.years.push_back(year_at[i]);
    }
    std::sort(sorted.years.begin(), sorted.years.end());
    return sorted;
}

// The wage-indexed selection of the n highest of `earnings` (from the year
// `first`) chooses the years of the exchange sort, and stores its total and
// AIME, to the last bit.
void expect_the_selection_of_an_exchange_sort(const std::vector<float>& earnings, int first, int n) {
    const int count = static_cast<int>(earnings.size());
    workerdata w;
    piaparms parms;
    lawchange law;
    piadata r;
    for (int i = 0; i < count; ++i) r.earn_used[method_wage_indexed][first + i] = earnings[static_cast<std::size_t>(i)];
    select_high_years(method_wage_indexed, w, parms, law, r, first, first + count - 1, n, first + count - 1, 1997);
    const exchange_sorted expected = exchange_sort_of_every_year(earnings, first, n);
    std::vector<int> selected;
    for (int y = 1937; y <= 2075; ++y)
        if (r.high_n_flag[method_wage_indexed][y] == 1) selected.push_back(y);
    EXPECT_EQ(selected, expected.years);
    EXPECT_EQ(r.earn_used[method_wage_indexed][0], static_cast<float>(expected.total));
    EXPECT_EQ(r.ame_meth[method_wage_indexed], n > 0 ? static_cast<int>(expected.total / (n * 12)) : 0);
}

// A fixed sequence of draws from a seed (the 64-bit linear congruential step).
struct seeded_draws {
    std::uint64_t state;

    std::uint64_t step() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state;
    }
    // A whole number from 0 up to `below`.
    int operator()(int below) { return static_cast<int>((step() >> 33) % static_cast<std::uint64_t>(below)); }
    // A real from 0 up to 1.
    double unit() { return static_cast<double>(step() >> 11) * 0x1p-53; }
};

}  // namespace

TEST(select_high_years, the_years_and_total_of_an_exchange_sort_of_every_year_among_many_ties) {
    seeded_draws next{1997};
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const int first = 1951 + next(20);
        const int count = 1 + next(60);
        const int n = next(45);
        // Few distinct amounts, so that most places are ties; cents that a
        // float holds only approximately.
        const float amounts[] = {0.0f, 1234.56f, 1234.56f, 5000.0f, 23132.67f, 65400.0f, 0.01f, 999.99f};
        std::vector<float> earnings;
        for (int i = 0; i < count; ++i) earnings.push_back(amounts[next(round % 7 + 2)]);
        expect_the_selection_of_an_exchange_sort(earnings, first, n);
    }
}

// Spans longer than 64 years (an old-start span reaches back to 1937) and
// amounts over many magnitudes, among them 0 of either sign, with some
// years left out: the years of the exchange sort and the total of the n
// highest in rising order, to the last bit.
TEST(select_high_years, the_years_and_total_of_an_exchange_sort_over_long_spans_and_many_magnitudes) {
    {
        // The amounts of the test of every year added in rising order (below),
        // a year of 0 left out: 2^30 + 128 in rising order, 2^30 in the order
        // of the years.
        workerdata w;
        piaparms parms;
        lawchange law;
        piadata r;
        set_earnings(r, 1990, {0x1p30f, 0.0f, 64.0f, 0x1p-23f, 0x1p-23f});
        select_high_years(method_wage_indexed, w, parms, law, r, 1990, 1994, 4, 1994, 1997);
        EXPECT_EQ(r.earn_used[method_wage_indexed][0], 1073741952.0f);
        EXPECT_EQ(r.high_n_flag[method_wage_indexed][1991], 0);
    }
    seeded_draws next{1937};
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        const int first = 1937 + next(10);
        const int count = round % 2 == 0 ? 65 + next(2075 - first - 64 + 1) : 2 + next(63);
        const int n = next(count + 1);
        std::vector<float> earnings;
        for (int i = 0; i < count; ++i) {
            const int kind = next(10);
            if (kind == 0) earnings.push_back(0.0f);
            else if (kind == 1) earnings.push_back(-0.0f);
            else if (kind == 2) earnings.push_back(1234.56f);
            // Every other pair of rounds within a few magnitudes, whose sums
            // are exact in any order.
            else if (round % 4 < 2) earnings.push_back(static_cast<float>(std::ldexp(1.0 + next(1000) / 1000.0, next(10) + 5)));
            else earnings.push_back(static_cast<float>(std::ldexp(1.0 + next(1000) / 1000.0, next(50) - 25)));
        }
        expect_the_selection_of_an_exchange_sort(earnings, first, n);
    }
}

// With every year selected the total is still added in rising order of
// value. Amounts of 2^30, 64 and twice 2^-23 dollars, in that order of the
// years: in rising order 2^-23 + 2^-23 + 64 + 2^30 is held exactly as
// 2^30 + 64 + 2^-22, just above the midpoint of two single-precision
// totals, so the stored total is 2^30 + 128; added in the order of the
// years each 2^-23 is half a last place of 2^30 + 64 and is lost, and that
// total, exactly the midpoint, would be stored as 2^30.
TEST(select_high_years, total_of_every_year_is_added_in_rising_order) {
    workerdata w;
    piaparms parms;
    lawchange law;
    piadata r;
    set_earnings(r, 1990, {0x1p30f, 64.0f, 0x1p-23f, 0x1p-23f});
    select_high_years(method_wage_indexed, w, parms, law, r, 1990, 1993, 35, 1993, 1997);
    EXPECT_EQ(r.earn_used[method_wage_indexed][0], 1073741952.0f);
    EXPECT_EQ(r.ame_meth[method_wage_indexed], 2556528) << "1073741888.0000002 / 420";
    for (int y = 1990; y <= 1993; ++y) EXPECT_EQ(r.high_n_flag[method_wage_indexed][y], 1);

    // Amounts over many magnitudes, some years 0: the total of every year
    // is that of the rising order.
    seeded_draws draws{2024};
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        const int first = 1951;
        const int count = 2 + static_cast<int>(draws.unit() * 60);
        std::vector<float> earnings;
        for (int i = 0; i < count; ++i) {
            const double magnitude = std::pow(10.0, -6.0 + 13.0 * draws.unit());
            earnings.push_back(draws.unit() < 0.1 ? 0.0f : static_cast<float>(magnitude * (0.5 + draws.unit())));
        }
        piadata many;
        for (int i = 0; i < count; ++i) many.earn_used[method_wage_indexed][first + i] = earnings[static_cast<std::size_t>(i)];
        select_high_years(method_wage_indexed, w, parms, law, many, first, first + count - 1, 139, first + count - 1, 1997);
        std::vector<double> rising(earnings.begin(), earnings.end());
        std::sort(rising.begin(), rising.end());
        double total = 0.0;
        for (const double v : rising) total += v;
        EXPECT_EQ(many.earn_used[method_wage_indexed][0], static_cast<float>(total));
        EXPECT_EQ(many.ame_meth[method_wage_indexed], static_cast<int>(total / (139 * 12)));
    }
}

// Amounts at the edges of single precision: an infinity below every amount
// (never among the n highest here), the smallest amounts a float holds
// (below its full precision), 0 of either sign and amounts below 0. The
// years chosen and the total, worked by hand from the n highest, and the
// same as the exchange sort's.
TEST(select_high_years, amounts_at_the_edges_of_single_precision) {
    constexpr float minus_infinity = -std::numeric_limits<float>::infinity();
    constexpr float least = std::numeric_limits<float>::denorm_min();  // 2^-149
    struct row {
        std::vector<float> earnings;  // from 1990
        int n;
        std::vector<int> selected;
        float total;
    };
    const row rows[] = {
        // 5 + 7.
        {{minus_infinity, 5.0f, 3.0f, 7.0f}, 2, {1991, 1993}, 12.0f},
        // Both infinities left out: 1 + 2.
        {{1.0f, minus_infinity, 2.0f, minus_infinity}, 2, {1990, 1992}, 3.0f},
        // 3 x 2^-149 + 2 x 2^-149, held exactly.
        {{least, 3 * least, 2 * least}, 2, {1991, 1992}, 5 * least},
        // 1 + 2^-148 is 1 in single precision.
        {{least, 2 * least, 1.0f, 0.0f}, 2, {1991, 1992}, 1.0f},
        // With every year 0, the exchange passes leave the last years.
        {{-0.0f, 0.0f, -0.0f}, 1, {1992}, 0.0f},
        // Amounts below 0: the highest are 2 and 3; -5 and -5 are left out.
        {{-5.0f, 3.0f, -5.0f, 2.0f}, 2, {1991, 1993}, 5.0f},
        // Every year selected, one of them below 0: 2 - 0.5 + 2^-149.
        {{2.0f, -0.5f, least}, 3, {1990, 1991, 1992}, 1.5f},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(testing::PrintToString(c.earnings));
        workerdata w;
        piaparms parms;
        lawchange law;
        piadata r;
        const int last = 1990 + static_cast<int>(c.earnings.size()) - 1;
        for (int y = 1990; y <= last; ++y) r.earn_used[method_wage_indexed][y] = c.earnings[static_cast<std::size_t>(y - 1990)];
        select_high_years(method_wage_indexed, w, parms, law, r, 1990, last, c.n, last, 1997);
        std::vector<int> selected;
        for (int y = 1990; y <= last; ++y)
            if (r.high_n_flag[method_wage_indexed][y] == 1) selected.push_back(y);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(r.earn_used[method_wage_indexed][0], c.total);
        expect_the_selection_of_an_exchange_sort(c.earnings, 1990, c.n);
    }
}
