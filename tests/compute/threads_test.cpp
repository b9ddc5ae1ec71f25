// Many calculations share one published reference record: two threads, each
// with its own cases, per-case reference records and results, give the
// results of a serial run. The suite also runs this test in a build with
// ThreadSanitizer (scripts/test.sh), which reports any write the threads
// share.
#include <gtest/gtest.h>

#include <functional>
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

// The published part, loaded once from the shipped reference files.
piaparms published_1997() {
    std::istringstream keys;
    std::ostringstream screen;
    console con{keys, screen};
    piaparms parms;
    parms.comp_year = 1997;
    const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
    EXPECT_EQ(load_reference_amounts(con, parms, data_dir), 0) << screen.str();
    return parms;
}

using testing::covered_worker;

// Maximum earners entitled in February 1995 at 62, 65 and 70, a low earner
// whose special minimum wins, and a totalization case.
std::vector<workerdata> cases() {
    std::vector<workerdata> all;
    for (int birth_year : {1933, 1930, 1925}) {
        workerdata w;
        covered_worker(w, 1, {2, 2, birth_year}, 1955, 1994, 1);
        w.entitle_date = {2, 1995};
        all.push_back(w);
    }
    workerdata low;
    covered_worker(low, 1, {2, 2, 1929}, 1955, 1994, 0);
    low.entitle_date = {2, 1995};
    for (int y = 1955; y <= 1994; ++y) low.earn_oasdi[y] = 1100.0 + 200.0 * (y - 1955);
    all.push_back(low);
    workerdata tot;
    covered_worker(tot, 1, {2, 2, 1933}, 1980, 1987, 0);
    tot.entitle_date = {2, 1995};
    tot.totalization = true;
    for (int y = 1980; y <= 1987; ++y) tot.earn_oasdi[y] = 20000.0;
    all.push_back(tot);
    return all;
}

struct outcome {
    int status = 0;
    piadata results;
};

// One case as a batch runs it: validation on a scratch copy of the
// reference record, then precompute into a per-case record of its own.
outcome run_case(const piaparms& published, const lawchange& law, workerdata worker) {
    null_progress_sink quiet;
    outcome o;
    piaparms scratch = published;
    o.status = validate_case(worker, scratch, law, o.results);
    if (o.status != 0) return o;
    piaparms case_parms;
    o.status = precompute(quiet, worker, published, law, o.results, case_parms);
    if (o.status == 0) o.status = compute(quiet, worker, case_parms, law, o.results);
    return o;
}

// One case as the console program runs it: validation, precompute and
// compute on the session's one record.
outcome run_in_session(const piaparms& published, const lawchange& law, workerdata worker) {
    null_progress_sink quiet;
    outcome o;
    piaparms parms = published;
    o.status = validate_case(worker, parms, law, o.results);
    if (o.status == 0) o.status = precompute(quiet, worker, parms, law, o.results);
    if (o.status == 0) o.status = compute(quiet, worker, parms, law, o.results);
    return o;
}

TEST(Threads, TwoThreadsShareOnePublishedRecordAndGiveTheSerialResults) {
    const piaparms published = published_1997();
    const piaparms published_before = published;
    const lawchange law;
    const std::vector<workerdata> all = cases();

    std::vector<outcome> serial;
    for (const workerdata& w : all) {
        serial.push_back(run_case(published, law, w));
        const outcome in_session = run_in_session(published, law, w);
        ASSERT_EQ(serial.back().status, 0);
        EXPECT_GT(serial.back().results.pia, 0.0);
        EXPECT_EQ(in_session.status, 0);
        EXPECT_TRUE(in_session.results == serial.back().results) << "the per-case record changes the results";
    }

    constexpr int rounds = 8;
    std::vector<std::vector<outcome>> by_thread(2);
    const auto work = [&](int t) {
        for (int round = 0; round < rounds; ++round)
            for (std::size_t i = 0; i < all.size(); ++i) {
                // The threads take the cases in opposite orders.
                const std::size_t k = t == 0 ? i : all.size() - 1 - i;
                by_thread[static_cast<std::size_t>(t)].push_back(run_case(published, law, all[k]));
            }
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();

    for (int t = 0; t < 2; ++t) {
        const auto& got = by_thread[static_cast<std::size_t>(t)];
        ASSERT_EQ(got.size(), rounds * all.size());
        for (std::size_t n = 0; n < got.size(); ++n) {
            const std::size_t i = n % all.size();
            const std::size_t k = t == 0 ? i : all.size() - 1 - i;
            EXPECT_EQ(got[n].status, serial[k].status);
            EXPECT_TRUE(got[n].results == serial[k].results) << "thread " << t << ", case " << k;
            EXPECT_EQ(got[n].results.pia, serial[k].results.pia);
        }
    }
    EXPECT_TRUE(published.awi == published_before.awi && published.bi_pct == published_before.bi_pct &&
                published.wage_base == published_before.wage_base && published.catchup == published_before.catchup)
        << "a calculation wrote the published record";
}

// The per-year results a case leaves: the earnings and selected years of
// every method and the yearly contributions.
bool same_yearly_results(const piadata& a, const piadata& b) {
    return a.earn_used == b.earn_used && a.high_n_flag == b.high_n_flag && a.tax_year == b.tax_year &&
           a.tax_hi_year == b.tax_hi_year && a.tax_oasdhi_year == b.tax_oasdhi_year && a.tax_total == b.tax_total;
}

// The console program keeps one results record for the whole session. A
// case calculated after others must leave in it the yearly results of a
// fresh record: no earnings, selected years or contributions of a longer
// case before it, whichever order the cases come in.
TEST(Session, EachCaseLeavesTheYearlyResultsOfAFreshCalculation) {
    const piaparms published = published_1997();
    const lawchange law;
    std::vector<workerdata> all = cases();
    // A worker with earnings from 1937, computed by the older methods too,
    // whose years reach far outside the spans of the others.
    workerdata early;
    covered_worker(early, 1, {3, 10, 1912}, 1937, 1976, 1);
    early.qc_1951 = 4 * (1977 - 1951 + 1);
    early.entitle_date = {7, 1977};
    all.push_back(early);

    std::vector<outcome> fresh;
    for (const workerdata& w : all) fresh.push_back(run_in_session(published, law, w));
    ASSERT_EQ(fresh.back().status, 0);
    ASSERT_GT(fresh.back().results.meth_flag[method_old_start], 0) << "the early worker's Old-Start method runs";

    for (const bool backwards : {false, true}) {
        null_progress_sink quiet;
        piaparms parms = published;
        piadata results;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::size_t k = backwards ? all.size() - 1 - i : i;
            workerdata worker = all[k];
            parms = published;
            int status = validate_case(worker, parms, law, results);
            if (status == 0) status = precompute(quiet, worker, parms, law, results);
            if (status == 0) status = compute(quiet, worker, parms, law, results);
            EXPECT_EQ(status, fresh[k].status);
            EXPECT_TRUE(same_yearly_results(results, fresh[k].results)) << "case " << k << (backwards ? " backwards" : "");
            EXPECT_EQ(results.pia, fresh[k].results.pia);
        }
    }
}

}  // namespace
}  // namespace calcorin
