/*
 * Turns the limited earnings already in results.earn into yearly employee contributions and
 * running totals. Each run first zeroes its outputs, then walks the worker's years once, so the
 * limited columns must be filled beforehand.
 */
#include "compute/contributions.h"

#include <algorithm>
#include <array>

namespace calcorin {

namespace {

// The rate is a percentage: 5.0 on 3,000 gives 150. The result is not rounded to the cent.
float tax_at_rate(float rate_pct, double earnings) { return static_cast<float>(rate_pct * earnings / 100.0); }

// Years outside the next span would otherwise keep amounts from an earlier estimate.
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
    // The totals are added year by year in working amounts, then stored.
    std::array<float, 6> total = results.tax_total;
    float earn_total = results.earn_total;
    // When first exceeds last, nothing is added and all outputs stay zero.
    for (int y = first; y <= last; ++y) {
        const double limited = results.earn[earn_col_total_limited][y];
        for (int k = tax_oasi; k <= tax_oasdi; ++k) {
            const float tax = tax_at_rate(parms.employee_rate(y, k), limited);
            results.tax_year[k][y] = tax;
            total[k] += tax;
        }
        const float hi = tax_at_rate(parms.employee_rate(y, rate_hi), results.earn[earn_col_hi_limited][y]);
        // Needs the OASDI tax that the inner loop has just stored for this year.
        const float oasdhi = results.tax_year[tax_oasdi][y] + hi;
        results.tax_hi_year[y] = hi;
        results.tax_oasdhi_year[y] = oasdhi;
        total[tax_hi] += hi;
        total[tax_oasdhi] += oasdhi;
        // Sums worker.earn_oasdi, not the limited column that is taxed.
        earn_total = static_cast<float>(earn_total + worker.earn_oasdi[y]);
    }
    results.tax_total = total;
    results.earn_total = earn_total;
}

}  // namespace calcorin
