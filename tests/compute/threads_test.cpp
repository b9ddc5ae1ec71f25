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

}  // namespace
}  // namespace calcorin
