#include "compute/benefit_increases.h"

#include <algorithm>

#include "rules/dime_rounding.h"
#include "compute/law_change_hooks.h"

namespace calcorin {

namespace {

// Benefit increases were first paid from this series in 1951; earlier
// years have none.
constexpr int first_increase_year = 1951;
// Through 1978 the increases came from the price index table; from 1979
// from the benefit increase series.
constexpr int last_price_table_year = 1978;

// Under retroactive wage indexing the increases also run for eligibility
// before 1979.
bool retroactive_indexing(const workerdata& worker, const lawchange& law) {
    return in_force(law, change_retroactive_indexing, worker.benefit_date.year);
}

// The percentage of the benefit increase of year `year`.
float increase_pct(const piaparms& parms, const lawchange& law, int year) {
    if (year <= last_price_table_year) return law.cpi_incr_hist[year];
    return parms.bi_pct[year];
}

}  // namespace

void apply_catchup(const piaparms& parms, int year, double& amount, int row) {
    if (!catchup_applies(parms, year, row)) return;
    amount = round_dime(amount * (1.0 + catchup_entry(parms, year, row) / 100.0), year);
}

void catchup_row_of(const piaparms& parms, piadata& results) {
    results.catchup_row = std::clamp(results.elig_yr - parms.comp_year + 1, 1, 10);
}

void apply_increases(const workerdata& worker, const piaparms& parms, const lawchange& law,
                     const piadata& results, int elig_year, int jind10, int jstart10, int& count,
                     double& amount, int row) {
    count = 0;
    if (worker.benefit_date < month_year{results.incr_month, elig_year}) return;
    // The older methods carry their own tables to 1979.
    if (!retroactive_indexing(worker, law) && elig_year <= last_price_table_year) return;

    const int last = worker.benefit_date.month >= results.incr_month ? worker.benefit_date.year
                                                                     : worker.benefit_date.year - 1;
    const int first = std::max(elig_year, first_increase_year);
    if (first > last) return;
    // Every year from the first is stepped through and counted; under the
    // change that skips the increase of the year of eligibility, that year
    // (the first one, when it is a year of increases) brings none.
    const bool skip_elig_year = jind10 > 0 && elig_year >= jstart10 && first == elig_year;
    // Each year's increase works on the amount the year before left, held
    // here from year to year and handed back after the last.
    double carried = amount;
    for (int y = skip_elig_year ? first + 1 : first; y <= last; ++y) {
        const float factor = 1.0f + increase_pct(parms, law, y) / 100.0f;
        carried = round_dime(carried * factor, y);
        apply_catchup(parms, y, carried, row);
    }
    amount = carried;
    count = last - first + 1;
}

bool stmt_growth_applies(const workerdata& worker, const piaparms& parms, int elig_year) {
    return worker.awi_assumption == novis_set && elig_year > parms.comp_year;
}

float stmt_growth_factor(const piaparms& parms, int elig_year) {
    return 1.0f + 0.01f * static_cast<float>(elig_year - parms.comp_year);
}

void stmt_growth(const workerdata& worker, const piaparms& parms, piadata& results, int elig_year,
                 int m) {
    if (!stmt_growth_applies(worker, parms, elig_year)) return;
    const double factor = stmt_growth_factor(parms, elig_year);
    results.pia_stmt_meth[m] = round_dime(factor * results.pia_elig_meth[m], parms.comp_year - 1);
    results.pia_meth[m] = results.pia_stmt_meth[m];
}

void stmt_growth_mfb(const workerdata& worker, const piaparms& parms, piadata& results, int elig_year) {
    if (!stmt_growth_applies(worker, parms, elig_year)) return;
    const double factor = stmt_growth_factor(parms, elig_year);
    const int m = method_wage_indexed;
    results.mfb_stmt_meth[m] = round_dime(factor * results.mfb_elig_meth[m], parms.comp_year - 1);
    results.mfb_meth[m] = results.mfb_stmt_meth[m];
}

}  // namespace calcorin
