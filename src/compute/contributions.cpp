#include "compute/contributions.h"

#include <algorithm>

namespace calcorin {

namespace {

float tax_at_rate(float rate_pct, double earnings) { return static_cast<float>(rate_pct * earnings / 100.0); }

void clear_taxes(piadata& results) {
    for (auto& series : results.tax_year) series.fill(0.0f);
    results.tax_hi_year.fill(0.0f);
    results.tax_oasdhi_year.fill(0.0f);
    results.tax_total.fill(0.0f);
    results.earn_total = 0.0f;
}

}  // namespace

void compute_taxes(const workerdata& worker, const piaparms& parms, piadata& results) {
    clear_taxes(results);
    const int first = std::max(worker.first_year, 1937);
    const int last = std::min(worker.last_year, last_handled_year);
    for (int y = first; y <= last; ++y) {
        const double limited = results.earn[earn_col_total_limited][y];
        for (int k = tax_oasi; k <= tax_oasdi; ++k) {
            results.tax_year[k][y] = tax_at_rate(parms.employee_rate(y, k), limited);
            results.tax_total[k] += results.tax_year[k][y];
        }
        results.tax_hi_year[y] = tax_at_rate(parms.employee_rate(y, rate_hi), results.earn[earn_col_hi_limited][y]);
        results.tax_oasdhi_year[y] = results.tax_year[tax_oasdi][y] + results.tax_hi_year[y];
        results.tax_total[tax_hi] += results.tax_hi_year[y];
        results.tax_total[tax_oasdhi] += results.tax_oasdhi_year[y];
        results.earn_total = static_cast<float>(results.earn_total + worker.earn_oasdi[y]);
    }
}

}  // namespace calcorin
