/*
 * Builds a fixed list of named cases, each started by a helper that returns a worker by value and
 * then adjusted where the case needs it. Every call makes new records, so a caller can calculate
 * on them without changing a later list. The names matter: the law-change target picks its two
 * cases by comparing them, and would silently skip a renamed one.
 */
#include "sample_cases.h"

#include <sstream>

#include "casedata/case_file.h"
#include "compute/covered_worker.h"

namespace calcorin::fuzzing {

namespace {

// The covered worker of the whole-computation tests, as a value.
workerdata covered_worker(int benefit_type, const month_day_year& birth, int first, int last, int earn_type) {
    workerdata w;
    testing::covered_worker(w, benefit_type, birth, first, last, earn_type);
    return w;
}

// Entitlement is fixed at February 1995, so the birth year alone sets the age: 1933 gives 62 and
// 1925 gives 70.
workerdata maximum_earner(int birth_year) {
    workerdata w = covered_worker(1, {2, 2, birth_year}, 1955, 1994, 1);
    w.entitle_date = {2, 1995};
    return w;
}

workerdata totalization_worker(int birth_year, int first, int last, double earnings) {
    workerdata w = covered_worker(1, {3, 4, birth_year}, first, last, 0);
    w.entitle_date = {4, 1997};
    w.totalization = true;
    // Both end years count: 1993 to 1997 gives five years of the same earnings.
    for (int y = first; y <= last; ++y) w.earn_oasdi[y] = earnings;
    return w;
}

}  // namespace

std::vector<sample_case> sample_cases() {
    std::vector<sample_case> cases;
    cases.push_back({"maximum_earner_62", maximum_earner(1933)});
    cases.push_back({"maximum_earner_70", maximum_earner(1925)});
    {
        workerdata w = maximum_earner(1929);
        // The range must match the years maximum_earner fills, or some would keep type 1. It
        // splits into twenty years at 1200 and twenty at 6000.
        for (int y = 1955; y <= 1994; ++y) {
            w.earn_type[y] = 0;
            w.earn_oasdi[y] = y < 1975 ? 1200.0 : 6000.0;
        }
        cases.push_back({"low_earner", w});
    }
    {
        workerdata w = covered_worker(3, {2, 2, 1950}, 1972, 1993, 4);
        w.onset_date = {3, 15, 1994};
        // April through August are the five full months between the onset on 15 March and
        // entitlement in September.
        w.waiting_start = {4, 1994};
        w.entitle_date = {9, 1994};
        cases.push_back({"disability", w});
    }
    {
        workerdata w = covered_worker(2, {2, 2, 1955}, 1977, 1995, 1);
        w.survivor_type = 1;
        w.death_date = {6, 1995};
        w.entitle_date = {6, 1995};
        cases.push_back({"young_survivor", w});
    }
    {
        workerdata w = covered_worker(1, {2, 2, 1933}, 1975, 1994, 1);
        w.entitle_date = {2, 1995};
        w.noncovered_pension = 1000.0f;
        cases.push_back({"noncovered_pension", w});
    }
    {
        workerdata w = covered_worker(4, {6, 10, 1950}, 1972, 1998, 0);
        w.process_month = 3;
        for (int y = 1972; y <= 1998; ++y) w.earn_oasdi[y] = 30000.0;
        w.bi_assumption = w.awi_assumption = 6;
        cases.push_back({"statement", w});
    }
    {
        workerdata w = covered_worker(1, {2, 2, 1918}, 1960, 1979, 0);
        w.entitle_date = {2, 1983};
        for (int y = 1960; y <= 1979; ++y) w.earn_oasdi[y] = 500.0;
        cases.push_back({"frozen_minimum", w});
    }
    cases.push_back({"totalization_born_1914", totalization_worker(1914, 1993, 1997, 25000.0)});
    {
        workerdata w = totalization_worker(1932, 1980, 1996, 25000.0);
        w.back_proj_code = 1;
        w.back_proj_pct = 3.0f;
        cases.push_back({"totalization_backward_projection", w});
    }
    {
        workerdata w = maximum_earner(1935);
        w.entitle_date = {1, 1997};
        w.recalc = true;
        w.benefit_date = {6, 1997};
        cases.push_back({"recalculation", w});
    }
    return cases;
}

// The text comes from write_case_lines, the writer whose output the case-file target reads back
// with read_case.
std::string sample_case_file(const workerdata& worker, const piaparms& parms) {
    std::ostringstream out;
    write_case_lines(out, worker, parms);
    return out.str();
}

}  // namespace calcorin::fuzzing
