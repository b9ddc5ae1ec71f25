// The projections made once for every combination of the assumption sets 1
// to 6 with automatic bases give each case the per-case reference record and
// the results of projecting for the case itself, to the last bit, under the
// computation year whose sets 1 to 4 hold and under one that refuses them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "casedata/validation.h"
#include "compute/covered_worker.h"
#include "compute/driver.h"
#include "console/console.h"
#include "reference/reference_files.h"

namespace calcorin {
namespace {

std::unique_ptr<piaparms> published_of(int comp_year) {
    std::istringstream keys;
    std::ostringstream screen;
    console con{keys, screen};
    auto parms = std::make_unique<piaparms>();
    parms->comp_year = comp_year;
    const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
    EXPECT_EQ(load_reference_amounts(con, *parms, data_dir), 0) << screen.str();
    EXPECT_EQ(load_titles(con, *parms, data_dir), 0) << screen.str();
    return parms;
}

// Cases that reach the projected years: a maximum earner born 1960 entitled
// at 62 in 2022, a disabled worker with onset in 2030, and a statement.
workerdata case_number(int k, int bi, int awi) {
    workerdata w;
    if (k == 0) {
        testing::covered_worker(w, 1, {2, 2, 1960}, 1980, 2021, 1);
        w.entitle_date = {2, 2022};
    } else if (k == 1) {
        testing::covered_worker(w, 3, {5, 10, 1975}, 1995, 2029, 2);
        w.onset_date = {3, 15, 2030};
        w.waiting_start = {4, 2030};
        w.entitle_date = {9, 2030};
    } else {
        testing::covered_worker(w, 4, {6, 10, 1970}, 1990, 2020, 0);
        w.process_month = 3;
        for (int y = 1990; y <= 2020; ++y) w.earn_oasdi[y] = 30000.0;
    }
    w.bi_assumption = bi;
    w.awi_assumption = awi;
    return w;
}

struct calculated {
    int status = 0;
    workerdata worker;
    std::unique_ptr<piaparms> parms;
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
};

calculated calculate(const piaparms& published, workerdata w, const projection_table* table) {
    null_progress_sink quiet;
    const lawchange law;
    calculated c;
    c.parms = std::make_unique<piaparms>(published);
    c.status = validate_case(w, *c.parms, law, *c.results);
    if (c.status == 0)
        c.status = table ? precompute(quiet, w, *c.parms, law, *c.results, *table)
                         : precompute(quiet, w, *c.parms, law, *c.results);
    if (c.status == 0) c.status = compute(quiet, w, *c.parms, law, *c.results);
    c.worker = w;
    return c;
}

TEST(ProjectionTable, EveryCombinationOfSetsGivesTheRecordAndResultsOfProjectingForTheCase) {
    for (const int comp_year : {1997, 2026}) {
        const auto published = published_of(comp_year);
        auto table = std::make_unique<projection_table>();
        make_projection_table(*published, *table);
        int computed = 0;
        int refused = 0;
        for (int k = 0; k < 3; ++k)
            for (int bi = 1; bi <= 6; ++bi)
                for (int awi = 1; awi <= 6; ++awi) {
                    if (k == 2 && (bi < 5 || awi < 5)) continue;  // a statement takes sets 5 and 6 only
                    SCOPED_TRACE(std::to_string(comp_year) + " case " + std::to_string(k) + " sets " +
                                 std::to_string(bi) + "/" + std::to_string(awi));
                    const calculated own = calculate(*published, case_number(k, bi, awi), nullptr);
                    const calculated shared = calculate(*published, case_number(k, bi, awi), table.get());
                    EXPECT_EQ(shared.status, own.status);
                    EXPECT_TRUE(*shared.results == *own.results);
                    EXPECT_TRUE(shared.parms->bi_pct == own.parms->bi_pct);
                    EXPECT_TRUE(shared.parms->catchup == own.parms->catchup);
                    EXPECT_TRUE(shared.parms->awi_pct == own.parms->awi_pct);
                    EXPECT_TRUE(shared.parms->awi == own.parms->awi);
                    EXPECT_TRUE(shared.parms->qc_amount == own.parms->qc_amount);
                    EXPECT_TRUE(shared.parms->wage_base == own.parms->wage_base);
                    EXPECT_TRUE(shared.parms->wage_base_old_law == own.parms->wage_base_old_law);
                    EXPECT_TRUE(shared.parms->wage_base_hi == own.parms->wage_base_hi);
                    if (own.status == 0) {
                        ++computed;
                        EXPECT_GT(own.results->pia, 0.0);
                    } else {
                        ++refused;
                    }
                }
        // Both kinds are met: the projected figures, and the sets refused.
        EXPECT_GT(computed, 0);
        if (comp_year == 2026) EXPECT_GT(refused, 0);
    }
}

// The same, precompute reading the table's record itself where the table
// holds the case's sets; `parms` is the record compute read.
struct shared_calculation {
    int status = 0;
    std::unique_ptr<piaparms> own = std::make_unique<piaparms>();
    const piaparms* parms = nullptr;
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
};

shared_calculation calculate_shared(const piaparms& published, workerdata w, const projection_table& table) {
    null_progress_sink quiet;
    const lawchange law;
    shared_calculation c;
    c.status = validate_case(w, published, law, *c.results);
    if (c.status == 0) c.status = precompute(quiet, w, published, law, *c.results, table, *c.own, c.parms);
    if (c.status == 0) c.status = compute(quiet, w, *c.parms, law, *c.results);
    return c;
}

bool same_series(const piaparms& a, const piaparms& b) {
    return a.comp_year == b.comp_year && a.bi_pct == b.bi_pct && a.catchup == b.catchup && a.awi_pct == b.awi_pct &&
           a.awi == b.awi && a.qc_amount == b.qc_amount && a.wage_base == b.wage_base &&
           a.wage_base_old_law == b.wage_base_old_law && a.wage_base_hi == b.wage_base_hi &&
           a.employee_rate == b.employee_rate;
}

bool in_table(const projection_table& table, const piaparms* parms) {
    for (const auto& row : table.entries)
        for (const auto& e : row)
            if (parms == &e.projected) return true;
    return false;
}

// The case with typed benefit and average-wage increases (set 7), or with ad
// hoc bases, through its benefit year.
workerdata with_own_series(workerdata w, int comp_year, bool ad_hoc) {
    const int benefit_year = w.entitle_date.year;
    if (ad_hoc) {
        w.wage_base_code = 2;
        for (int y = comp_year + 1; y <= benefit_year; ++y) {
            w.ad_hoc_wage_base[y] = 60000.0 + 1200.0 * (y - comp_year);
            w.ad_hoc_wage_base_old_law[y] = 45000.0 + 900.0 * (y - comp_year);
        }
        return w;
    }
    w.bi_assumption = w.awi_assumption = 7;
    for (int y = comp_year; y <= benefit_year; ++y) w.keyboard_bi_pct[y] = 2.5f;
    for (int y = comp_year - 1; y <= benefit_year; ++y) w.keyboard_awi_pct[y] = 3.5f;
    return w;
}

TEST(ProjectionTable, ACaseOfTheTableReadsTheTablesRecordAndAnyOtherBuildsItsOwn) {
    for (const int comp_year : {1997, 2026}) {
        const auto published = published_of(comp_year);
        auto table = std::make_unique<projection_table>();
        make_projection_table(*published, *table);
        for (int k = 0; k < 2; ++k) {
            for (int bi = 1; bi <= 6; ++bi)
                for (int awi = 1; awi <= 6; ++awi) {
                    SCOPED_TRACE(std::to_string(comp_year) + " case " + std::to_string(k) + " sets " +
                                 std::to_string(bi) + "/" + std::to_string(awi));
                    const calculated own = calculate(*published, case_number(k, bi, awi), nullptr);
                    const shared_calculation shared = calculate_shared(*published, case_number(k, bi, awi), *table);
                    EXPECT_EQ(shared.status, own.status);
                    EXPECT_TRUE(*shared.results == *own.results);
                    // Validation may settle the sets of a case that does not
                    // reach the projected years: the record is the entry of
                    // the sets the case is calculated with.
                    EXPECT_TRUE(in_table(*table, shared.parms));
                    if (own.status == 0) EXPECT_TRUE(same_series(*shared.parms, *own.parms));
                }
        }
        // The disabled worker's benefit year, 2030, is projected under both
        // computation years.
        for (const bool ad_hoc : {false, true}) {
                SCOPED_TRACE(std::to_string(comp_year) + (ad_hoc ? " ad hoc bases" : " typed series"));
                const workerdata w = with_own_series(case_number(1, 5, 5), comp_year, ad_hoc);
                const calculated own = calculate(*published, w, nullptr);
                const shared_calculation shared = calculate_shared(*published, w, *table);
                EXPECT_EQ(own.status, 0);
                EXPECT_EQ(shared.status, own.status);
                EXPECT_TRUE(*shared.results == *own.results);
                EXPECT_EQ(shared.parms, shared.own.get());
                EXPECT_TRUE(same_series(*shared.parms, *own.parms));
        }
        // A table made from other published data is not the case's: the case
        // builds its own record from the data it is calculated with.
        auto other = std::make_unique<piaparms>(*published);
        other->awi[comp_year - 2] += 1000.0;  // the last historical average wage, the start of the projections
        auto other_table = std::make_unique<projection_table>();
        make_projection_table(*other, *other_table);
        const calculated own = calculate(*published, case_number(1, 5, 5), nullptr);
        const shared_calculation shared = calculate_shared(*published, case_number(1, 5, 5), *other_table);
        EXPECT_EQ(own.status, 0);
        EXPECT_EQ(shared.parms, shared.own.get());
        EXPECT_TRUE(*shared.results == *own.results);
        EXPECT_TRUE(same_series(*shared.parms, *own.parms));
    }
}

// A case that gives no catch-up increases is calculated with none, whatever
// the reference record it starts from holds: every amount of its table is
// +0.0 (a -0.0 too is written over), and the results are those of a record
// whose table was empty. So is the table of a case that stops because the
// computation year refuses its benefit-increase set (the built-in sets 1 to 4
// hold for 1997 alone).
TEST(ProjectionTable, ACaseWithoutCatchUpIncreasesHasAnEmptyTableWhateverItsRecordHeld) {
    const auto published = published_of(2026);
    ASSERT_TRUE(published->catchup == catchup_table{});
    auto held = std::make_unique<piaparms>(*published);
    held->catchup(1, 2) = 1.5;
    held->catchup(10, 8) = 0.3;
    auto negative_zero = std::make_unique<piaparms>(*published);
    negative_zero->catchup(3, 4) = -0.0;
    const catchup_table none{};
    const struct {
        const char* name;
        workerdata worker;
        bool stops;
    } cases[] = {
        {"typed series", with_own_series(case_number(1, 5, 5), 2026, false), false},
        {"ad hoc bases", with_own_series(case_number(1, 5, 5), 2026, true), false},
        {"set 2 under 2026", case_number(1, 2, 5), true},
    };
    for (const auto& c : cases) {
        workerdata w = c.worker;
        w.catchup_flag = 'N';
        const calculated empty = calculate(*published, w, nullptr);
        EXPECT_EQ(empty.status != 0, c.stops) << c.name;
        for (const piaparms* start : {held.get(), negative_zero.get()}) {
            SCOPED_TRACE(std::string(c.name) + (start == held.get() ? ", amounts held" : ", a -0.0 held"));
            const calculated got = calculate(*start, w, nullptr);
            EXPECT_EQ(got.status, empty.status);
            EXPECT_EQ(std::memcmp(&got.parms->catchup, &none, sizeof none), 0);
            EXPECT_EQ(std::memcmp(got.results.get(), empty.results.get(), sizeof(piadata)), 0);
        }
    }
}

// The rows of the table made apart, by three threads each taking rows from
// the last one down and none carrying a special minimum from another thread,
// give each entry what the table made in one go gives it: the same status,
// the same projected series, the same special minimum carried through the
// increases, and a record that points to its own entry's special minimum.
TEST(ProjectionTable, RowsMadeApartByThreadsInAnyOrderGiveTheTableMadeInOneGo) {
    for (const int comp_year : {1997, 2026}) {
        SCOPED_TRACE(comp_year);
        const auto published = published_of(comp_year);
        auto whole = std::make_unique<projection_table>();
        make_projection_table(*published, *whole);
        auto apart = std::make_unique<projection_table>();
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t)
            threads.emplace_back([&, t] {
                const special_minimum_increases* carried = nullptr;
                for (int bi = projection_table::sets - t; bi >= 1; bi -= 3)
                    carried = make_projection_row(*published, *apart, bi, carried);
            });
        for (std::thread& t : threads) t.join();
        EXPECT_EQ(apart->made_from, nullptr);
        int made = 0;
        for (std::size_t bi = 0; bi < projection_table::sets; ++bi)
            for (std::size_t awi = 0; awi < projection_table::sets; ++awi) {
                SCOPED_TRACE("sets " + std::to_string(bi + 1) + "/" + std::to_string(awi + 1));
                const projection_table::entry& a = apart->entries[bi][awi];
                const projection_table::entry& w = whole->entries[bi][awi];
                EXPECT_EQ(a.status, w.status);
                if (w.status != 0) continue;
                ++made;
                EXPECT_TRUE(a.projected.bi_pct == w.projected.bi_pct);
                EXPECT_TRUE(a.projected.catchup == w.projected.catchup);
                EXPECT_TRUE(a.projected.awi == w.projected.awi);
                EXPECT_TRUE(a.projected.wage_base == w.projected.wage_base);
                EXPECT_TRUE(a.projected.wage_base_old_law == w.projected.wage_base_old_law);
                EXPECT_EQ(std::memcmp(&a.spmin.carried, &w.spmin.carried, sizeof a.spmin.carried), 0);
                EXPECT_EQ(a.projected.spmin_increases, &a.spmin);
                EXPECT_EQ(a.spmin.made_for, &a.projected);
            }
        EXPECT_GT(made, 0);
    }
}

}  // namespace
}  // namespace calcorin
