/*
 * Overwrites the span, projection, disability and death fields of the case record in place.
 */
#include "casedata/novis_normalise.h"

namespace calcorin {

void novis_normalise(workerdata& worker, int comp_year) {
    worker.first_year_before_proj = worker.first_year;
    // With comp_year 1995 this becomes 1996. The fill at the end reads it, so it must be set
    // first.
    worker.last_year_before_proj = comp_year + 1;
    worker.last_year = comp_year + 1;
    worker.fwd_proj_code = 1;
    worker.fwd_proj_pct = 0.0f;
    worker.back_proj_code = 0;
    worker.back_proj_pct = 0.0f;
    worker.disab_code = 0;
    worker.death_date = {};
    worker.onset_date = {};
    worker.earn_type.fill_years(1937, worker.last_year_before_proj, 0);
}

}  // namespace calcorin
