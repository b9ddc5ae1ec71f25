// Precompute right after a validation that passed keeps the facts validation
// derived where they are its own and derives only the others: the records
// end, to the last bit, as precompute deriving every fact afresh leaves them,
// whatever an earlier case left in the results. The cases are those where
// the two derive the widow(er)'s facts differently: a widow(er)'s birth date
// in a case that is no survivor case of type 2 or 3, and an aged widow(er)
// without one.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "base/message_numbers.h"
#include "casedata/validation.h"
#include "compute/covered_worker.h"
#include "compute/driver.h"
#include "compute/end_to_end_cases.h"
#include "console/console.h"
#include "reference/reference_files.h"
#include "support/shipped_projections.h"

namespace calcorin {
namespace {

using shipped_data = testing::shipped_projections;

// The aged widow, born March 3, 1933, of a worker born February 2, 1931 who
// died in June 1986; she is entitled in March 1993, at 60.
void aged_widow(workerdata& w) {
    testing::covered_worker(w, 2, {2, 2, 1931}, 1970, 1986, 0);
    for (int y = 1970; y <= 1986; ++y) w.earn_oasdi[y] = 12000.0;
    w.survivor_type = 3;
    w.death_date = {6, 1986};
    w.entitle_date = {3, 1993};
    w.widow_birth_date = {3, 3, 1933};
}

struct facts_case {
    const char* name;
    void (*make)(workerdata&);
    int status;         // of the calculation as a whole
    int widow_elig_yr;  // after precompute
};

const facts_case cases[] = {
    // An old-age case that still carries a survivor type 3 and a widow's
    // birth date (March 3, 1940, attained March 2): the widow's eligibility
    // year is the year she attains 60.
    {"old age with a widow's birth date", [](workerdata& w) {
         testing::worker_with_a_noncovered_pension(w);
         w.survivor_type = 3;
         w.widow_birth_date = {3, 3, 1940};
     }, 0, 2000},
    // A disabled worker with a survivor type 2: the later of the widow's
    // onset (1996) and her attaining 50 (attained birth date December 30,
    // 1944: 1994).
    {"disability with a disabled widow's dates", [](workerdata& w) {
         testing::disabled_worker(w);
         w.survivor_type = 2;
         w.widow_birth_date = {1, 1, 1945};
         w.widow_onset_date = {5, 5, 1996};
     }, 0, 1996},
    {"survivor of type 1 with a widow's birth date", [](workerdata& w) {
         testing::young_survivor_of_a_maximum_earner(w);
         w.widow_birth_date = {8, 1, 1956};
     }, 0, 0},
    {"aged widow", aged_widow, 0, 1993},
    // Entitled at 59, before the earliest age of 60: validation refuses the
    // case after deriving the eligibility years.
    {"aged widow entitled before 60 is refused", [](workerdata& w) {
         aged_widow(w);
         w.widow_birth_date = {3, 3, 1934};
     }, msg_aged_widow_before_earliest, 1994},
    // Without a birth date the widow has no age at entitlement, which is
    // below the earliest age of an aged widow.
    {"aged widow without a birth date", [](workerdata& w) {
         aged_widow(w);
         w.widow_birth_date = {};
     }, msg_aged_widow_before_earliest, 60},
    // A disabled widow, born January 1, 1941 (attained December 30, 1940),
    // disabled from May 1992 at 51: eligible in the year of onset.
    {"disabled widow", [](workerdata& w) {
         aged_widow(w);
         w.survivor_type = 2;
         w.widow_birth_date = {1, 1, 1941};
         w.widow_onset_date = {5, 5, 1992};
     }, 0, 1992},
    {"statement with a widow's birth date", [](workerdata& w) {
         testing::statement_worker(w);
         w.widow_birth_date = {6, 6, 1952};
     }, 0, -1},
    {"old age entitled early", [](workerdata& w) {
         testing::maximum_earner(w, 1935);
         w.entitle_date = {2, 1998};
     }, 0, 0},
};

struct calculation {
    int status = 0;
    std::unique_ptr<workerdata> worker = std::make_unique<workerdata>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
    std::unique_ptr<piaparms> own = std::make_unique<piaparms>();
};

// Validation, precompute taking `facts` and compute, in results that start
// as `before`.
calculation calculated(const shipped_data& d, const workerdata& w, const piadata& before, case_facts facts,
                       bool with_table) {
    null_progress_sink quiet;
    const lawchange law;
    calculation c;
    *c.worker = w;
    *c.results = before;
    const piaparms* parms = c.own.get();
    c.status = validate_case(*c.worker, *d.published, law, *c.results);
    if (c.status == 0)
        c.status = with_table ? precompute(quiet, *c.worker, *d.published, law, *c.results, *d.projections, *c.own,
                                           parms, facts)
                              : precompute(quiet, *c.worker, *d.published, law, *c.results, *c.own, facts);
    if (c.status == 0) c.status = compute(quiet, *c.worker, *parms, law, *c.results);
    return c;
}

TEST(PrecomputeFacts, AfterValidationTheRecordsEndAsWithEveryFactDerivedAfresh) {
    const shipped_data d;
    // Results as a fresh record holds them, and as an aged widow's case with
    // other widow's dates left them.
    const auto fresh = std::make_unique<piadata>();
    const auto left = std::make_unique<piadata>();
    {
        workerdata earlier;
        aged_widow(earlier);
        earlier.widow_birth_date = {9, 9, 1925};
        const calculation c = calculated(d, earlier, *fresh, case_facts::derived_afresh, true);
        ASSERT_EQ(c.status, 0);
        *left = *c.results;
    }
    for (const facts_case& x : cases)
        for (const piadata* before : {fresh.get(), left.get()})
            for (const bool with_table : {true, false}) {
                SCOPED_TRACE(std::string(x.name) + (before == left.get() ? " after another case" : " fresh") +
                             (with_table ? " with the projections made once" : " with its own record"));
                workerdata w;
                x.make(w);
                const calculation afresh = calculated(d, w, *before, case_facts::derived_afresh, with_table);
                const calculation kept = calculated(d, w, *before, case_facts::validated, with_table);
                EXPECT_EQ(afresh.status, x.status);
                EXPECT_EQ(kept.status, x.status);
                if (x.widow_elig_yr >= 0) {
                    EXPECT_EQ(kept.results->widow_elig_yr, x.widow_elig_yr);
                }
                EXPECT_TRUE(*kept.results == *afresh.results);
                EXPECT_TRUE(std::memcmp(kept.results.get(), afresh.results.get(), sizeof(piadata)) == 0);
                EXPECT_TRUE(*kept.worker == *afresh.worker);
            }
}

}  // namespace
}  // namespace calcorin
