// A thread of a batch run calculates case after case in the same records.
// Whatever the thread calculated before, a case leaves the results record,
// the case record and the figures exactly as the same case calculated in a
// brand-new workspace leaves them, to the last bit: generated old-age,
// survivor and disability cases, statement cases, cases with typed series
// or ad hoc bases, cases that validation or the calculation stops, under
// present law and under a law-change file, in several orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/case_files/generated_cases.h"
#include "compute/covered_worker.h"
#include "compute/driver.h"
#include "compute/end_to_end_cases.h"
#include "base/progress_sink.h"
#include "casedata/validation.h"
#include "console/console.h"
#include "frontend/batch_case.h"
#include "lawchange/law_change_file.h"
#include "reference/reference_files.h"
#include "support/shipped_projections.h"

namespace calcorin {
namespace {

struct shipped_data : testing::shipped_projections {
    lawchange present_law;
    lawchange proposal;

    shipped_data() {
        std::istringstream keys;
        std::ostringstream screen;
        console con{keys, screen};
        const std::string file =
            std::string(CALCORIN_TESTS_DIR) + "/lawchange/transcripts/startup_reads_entered_changes.files/lawchg.dat";
        EXPECT_EQ(load_law_change_file(con, proposal, file, "lawchg.dat"), 0) << screen.str();
    }
};

// The case with typed benefit and average-wage increases (set 7), or with
// ad hoc bases, from the last published year through its benefit year.
void with_own_series(workerdata& w, int comp_year, bool ad_hoc) {
    const int last = std::max(w.entitle_date.year, comp_year + 2);
    if (ad_hoc) {
        w.wage_base_code = 2;
        for (int y = comp_year + 1; y <= last; ++y) {
            w.ad_hoc_wage_base[y] = 60000.0 + 1200.0 * (y - comp_year);
            w.ad_hoc_wage_base_old_law[y] = 45000.0 + 900.0 * (y - comp_year);
        }
        return;
    }
    w.bi_assumption = w.awi_assumption = 7;
    for (int y = comp_year; y <= last; ++y) w.keyboard_bi_pct[y] = 2.5f;
    for (int y = comp_year - 1; y <= last; ++y) w.keyboard_awi_pct[y] = 3.5f;
}

// Cases the generator does not make: a statement (with its earnings
// varied), totalization with and without quarters of coverage, a
// noncovered pension, earnings from 1937, the special minimum, the aged
// widow of a worker who died at 55 (the re-indexed widow guarantee).
workerdata fixture_case(int k) {
    workerdata w;
    switch (k % 8) {
        case 0:
            testing::statement_worker(w);
            for (int y = 1972; y <= 1998; ++y) w.earn_oasdi[y] = 20000.0 + 500.0 * (k % 13);
            break;
        case 1: testing::totalization_worker(w); break;
        case 2: testing::totalization_worker_without_quarters(w); break;
        case 3: testing::worker_with_a_noncovered_pension(w); break;
        case 4:
            testing::covered_worker(w, 1, {3, 10, 1912}, 1937, 1976, 1);
            w.qc_1951 = 4 * (1977 - 1951 + 1);
            w.entitle_date = {7, 1977};
            break;
        case 5: testing::low_earner(w); break;
        case 6:
            testing::covered_worker(w, 2, {2, 2, 1931}, 1970, 1986, 0);
            for (int y = 1970; y <= 1986; ++y) w.earn_oasdi[y] = 3000.0 + 100.0 * (k % 5);
            w.survivor_type = 3;
            w.death_date = {6, 1986};
            w.entitle_date = {3, 1993};
            w.widow_birth_date = {3, 3, 1933};
            break;
        default: testing::young_survivor_of_a_maximum_earner(w); break;
    }
    return w;
}

std::vector<workerdata> cases_of_every_kind(const piaparms& published, int count) {
    generated::seeded_numbers numbers(20261225);
    std::vector<workerdata> cases;
    for (int k = 0; k < count; ++k) {
        workerdata w = generated::generated_case(published, numbers, k);
        switch (k % 10) {
            case 6: with_own_series(w, published.comp_year, false); break;
            case 7: with_own_series(w, published.comp_year, true); break;
            case 8: w.entitle_date.month = 13; break;   // stopped by validation
            case 9: w = fixture_case(k / 10); break;
            default: break;
        }
        cases.push_back(w);
    }
    return cases;
}

struct calculated_case {
    case_figures figures;
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
    std::unique_ptr<workerdata> worker = std::make_unique<workerdata>();
};

// A batch calculates a case under its first law keeping the case as read,
// and under a second law in the case as read itself; with the projection
// table, unless told to project every case itself.
calculated_case calculate_in(case_workspace& ws, const shipped_data& d, const workerdata& w, const lawchange& law,
                             case_as_read use, bool with_table = true) {
    ws.read_worker = w;
    calculated_case c;
    c.figures = calculate_case(law, *d.published, ws, with_table ? d.projections.get() : nullptr, use);
    *c.results = ws.results;
    *c.worker = use == case_as_read::kept ? ws.worker : ws.read_worker;
    return c;
}

// The case calculated as the console program calculates a case it opens,
// in records of its own that nothing calculated before: validation,
// precompute with the case's own reference record, compute.
calculated_case calculated_directly(const shipped_data& d, const workerdata& w, const lawchange& law) {
    calculated_case c;
    *c.worker = w;
    const auto parms = std::make_unique<piaparms>();
    null_progress_sink quiet;
    int status = validate_case(*c.worker, *d.published, law, *c.results);
    if (status == 0) status = precompute(quiet, *c.worker, *d.published, law, *c.results, *parms);
    if (status == 0) status = compute(quiet, *c.worker, *parms, law, *c.results, contributions::not_needed);
    c.figures.message = status;
    return c;
}

void expect_same(const calculated_case& got, const calculated_case& fresh, const std::string& which) {
    SCOPED_TRACE(which);
    const case_figures& a = got.figures;
    const case_figures& b = fresh.figures;
    EXPECT_EQ(a.message, b.message);
    EXPECT_EQ(a.failure, b.failure);
    EXPECT_EQ(a.benefit_type, b.benefit_type);
    EXPECT_EQ(a.comp_year, b.comp_year);
    const auto same_bits = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    EXPECT_TRUE(same_bits(a.pia, b.pia)) << a.pia << " " << b.pia;
    EXPECT_TRUE(same_bits(a.mfb, b.mfb)) << a.mfb << " " << b.mfb;
    EXPECT_TRUE(same_bits(a.ben_before_round, b.ben_before_round));
    EXPECT_TRUE(same_bits(a.ben_after_round, b.ben_after_round));
    EXPECT_EQ(a.ihigh, b.ihigh);
    EXPECT_EQ(a.ame, b.ame);
    EXPECT_EQ(a.ins_status, b.ins_status);
    EXPECT_EQ(a.ins_status_2, b.ins_status_2);
    EXPECT_EQ(a.ins_status_dib, b.ins_status_dib);
    EXPECT_TRUE(same_bits(a.ben_factor, b.ben_factor));
    EXPECT_EQ(a.entitle_date, b.entitle_date);
    EXPECT_EQ(a.age_ent, b.age_ent);
    EXPECT_TRUE(same_bits(a.stmt_pia, b.stmt_pia));
    EXPECT_TRUE(same_bits(a.stmt_mfb, b.stmt_mfb));
    EXPECT_TRUE(same_bits(a.stmt_ben, b.stmt_ben));
    // Both records start value-initialised, padding included, and are
    // copied whole: their bytes are the members' bits. The member
    // comparison beside it names no member but reads every one.
    EXPECT_TRUE(*got.results == *fresh.results);
    EXPECT_TRUE(std::memcmp(got.results.get(), fresh.results.get(), sizeof(piadata)) == 0);
    EXPECT_TRUE(*got.worker == *fresh.worker);
    EXPECT_TRUE(std::memcmp(got.worker.get(), fresh.worker.get(), sizeof(workerdata)) == 0);
}

TEST(BatchCaseReuse, EveryKindOfCaseAfterAnyOtherLeavesTheRecordsOfABrandNewWorkspace) {
    const shipped_data d;
    const std::vector<workerdata> cases = cases_of_every_kind(*d.published, 300);
    const int n = static_cast<int>(cases.size());
    const lawchange* laws[] = {&d.present_law, &d.proposal};
    const case_as_read uses[] = {case_as_read::kept, case_as_read::used_up};

    // fresh[2 k + l]: case k under law l in a brand-new workspace.
    std::vector<calculated_case> fresh;
    int computed = 0, stopped_by_validation = 0, stopped_later = 0, statements = 0, own_series = 0,
        widow_guarantees = 0;
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < 2; ++l) {
            auto ws = std::make_unique<case_workspace>();
            fresh.push_back(calculate_in(*ws, d, cases[static_cast<std::size_t>(k)], *laws[l], uses[l]));
            const case_figures& f = fresh.back().figures;
            {
                // A brand-new workspace holds what the console program's
                // own records hold after the same calculation.
                const calculated_case direct = calculated_directly(d, cases[static_cast<std::size_t>(k)], *laws[l]);
                SCOPED_TRACE("case " + std::to_string(k) + " law " + std::to_string(l) + " in new records");
                EXPECT_EQ(f.message, direct.figures.message);
                EXPECT_TRUE(*fresh.back().results == *direct.results);
                EXPECT_TRUE(std::memcmp(fresh.back().results.get(), direct.results.get(), sizeof(piadata)) == 0);
                EXPECT_TRUE(*fresh.back().worker == *direct.worker);
                if (HasFailure()) return;
            }
            if (l != 0) continue;
            if (f.message == 0) {
                ++computed;
                statements += cases[static_cast<std::size_t>(k)].benefit_type == 4 ? 1 : 0;
                own_series += k % 10 == 6 || k % 10 == 7 ? 1 : 0;
                widow_guarantees += fresh.back().results->meth_flag[method_reindexed_widow] != 0 ? 1 : 0;
            } else if (fresh.back().results->span_first_year == 0) {
                ++stopped_by_validation;
            } else {
                ++stopped_later;
            }
        }
    // The set holds every kind the test is about.
    EXPECT_GT(computed, n / 2);
    EXPECT_GE(stopped_by_validation, n / 10);
    EXPECT_GT(stopped_later, 0);
    EXPECT_GT(statements, 0);
    EXPECT_GT(own_series, n / 10);
    EXPECT_GT(widow_guarantees, 0);

    // Orders: as generated, backwards (each case projecting its own series,
    // without the table), by a stride that puts every kind after every
    // other, and shuffled by a fixed seed.
    std::vector<std::vector<int>> orders(4);
    for (int i = 0; i < n; ++i) {
        orders[0].push_back(i);
        orders[1].push_back(n - 1 - i);
        orders[2].push_back(i * 7 % n);
    }
    orders[3] = orders[0];
    generated::seeded_numbers numbers(7);
    for (int i = n - 1; i > 0; --i) std::swap(orders[3][static_cast<std::size_t>(i)],
                                              orders[3][static_cast<std::size_t>(numbers.between(0, i))]);
    ASSERT_EQ(n % 7 != 0, true) << "the stride reaches every case";

    for (std::size_t o = 0; o < orders.size(); ++o) {
        auto ws = std::make_unique<case_workspace>();
        for (const int k : orders[o])
            for (int l = 0; l < 2; ++l) {
                // In the shuffled order a case is sometimes calculated
                // under the second law alone.
                if (o == 3 && l == 0 && k % 3 == 0) continue;
                const std::size_t at = static_cast<std::size_t>(2 * k + l);
                const bool with_table = o != 1;
                expect_same(calculate_in(*ws, d, cases[static_cast<std::size_t>(k)], *laws[l], uses[l], with_table),
                            fresh[at],
                            "order " + std::to_string(o) + " case " + std::to_string(k) + " law " +
                                std::to_string(l));
                if (HasFailure()) return;
            }
    }
}

// The claiming table validates the case alone: after any calculation the
// thread made before, it leaves the records and the months a brand-new
// workspace gives.
TEST(BatchCaseReuse, ClaimingMonthsAfterAnyOtherCaseLeaveTheRecordsOfABrandNewWorkspace) {
    const shipped_data d;
    const std::vector<workerdata> cases = cases_of_every_kind(*d.published, 60);
    auto ws = std::make_unique<case_workspace>();
    int tables = 0;
    for (std::size_t k = 1; k < cases.size(); ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        calculate_in(*ws, d, cases[k - 1], d.present_law, case_as_read::kept);
        ws->read_worker = cases[k];
        int message = -1;
        const std::vector<month_year> months = claiming_months(d.present_law, *d.published, *ws, message);

        auto fresh = std::make_unique<case_workspace>();
        fresh->read_worker = cases[k];
        int fresh_message = -1;
        EXPECT_EQ(months, claiming_months(d.present_law, *d.published, *fresh, fresh_message));
        EXPECT_EQ(message, fresh_message);
        EXPECT_TRUE(std::memcmp(&ws->results, &fresh->results, sizeof(piadata)) == 0);
        EXPECT_TRUE(std::memcmp(&ws->worker, &fresh->worker, sizeof(workerdata)) == 0);
        if (HasFailure()) return;
        tables += months.empty() ? 0 : 1;
    }
    EXPECT_GT(tables, 10);
}

}  // namespace
}  // namespace calcorin
