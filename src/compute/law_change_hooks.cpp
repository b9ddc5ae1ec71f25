#include "compute/law_change_hooks.h"

namespace calcorin {

// The hooks below act only for proposals that are not built yet; with no
// change in force each leaves its step's values untouched.

int elig_year_age65(const workerdata&, const lawchange&, const piadata& results) { return results.elig_yr; }

void lc_bend_points(const piaparms&, const lawchange&, int, std::array<int, 5>&) {}

void lc_formula_pcts(const lawchange&, int, std::array<float, 5>&) {}

void cpi_index_build(const piaparms&, const lawchange&, year_series<float, 1937>&) {}

void special_weighting(const lawchange&, piadata&, int, std::span<double>, std::span<int>, int) {}

void childcare_dropin(const workerdata&, const piaparms&, const lawchange&, piadata&, int, int, int,
                      int, int, int) {}

}  // namespace calcorin
