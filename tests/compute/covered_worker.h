#pragma once
// Cases of the whole-computation tests.
#include "records/workerdata.h"

namespace calcorin::testing {

// A man with earnings of type `earn_type` every year first..last and the
// quarters of coverage of those years up to 1977 entered as totals.
inline void covered_worker(workerdata& w, int benefit_type, const month_day_year& birth, int first,
                    int last, int earn_type) {
    w.sex = 1;
    w.benefit_type = benefit_type;
    w.birth_date = birth;
    w.first_year = w.first_year_before_proj = first;
    w.last_year = w.last_year_before_proj = last;
    for (int y = first; y <= last; ++y) w.earn_type[y] = earn_type;
    w.qc_1937 = w.qc_1951 = first <= 1977 ? 4 * (1977 - first + 1) : 0;
    w.bi_assumption = w.awi_assumption = 1;
    w.wage_base_code = 1;
}

}  // namespace calcorin::testing
