#include "compute/totalization.h"

#include <cmath>

#include "compute/benefit_increases.h"
#include "rules/dime_rounding.h"

namespace calcorin {

double inverse_round_dime(double amount, int rounding_year) {
    if (rounding_year >= 1982) return std::trunc(10.0 * amount + 0.999) / 10.0;
    const double cents_beyond = cents_beyond_dime(amount);
    const double cents_to_next_dime = 10.0 - cents_beyond;
    const double none_left = rounding_year >= 1973 ? 9.99 : 9.501;
    if (cents_to_next_dime > none_left) return amount + 0.1 - cents_beyond / 100.0;
    return amount - cents_beyond / 100.0;
}

int aime_for_pia(const piadata& results, double pia_at_elig, int elig_year) {
    const double b1 = results.pia_bp[2];
    const double b2 = results.pia_bp[3];
    const double p1 = results.pia_pct[1];
    const double p2 = results.pia_pct[2];
    const double p3 = results.pia_pct[3];
    double aime;
    if (p1 * b1 > pia_at_elig) {
        // 10P / 9 for the ordinary 90 percent, exact where P / 0.9f is not.
        aime = results.pia_pct[1] == 0.90f ? 10.0 * pia_at_elig / 9.0 : pia_at_elig / p1;
    } else if (p1 * b1 + p2 * (b2 - b1) > pia_at_elig) {
        aime = (pia_at_elig - (p1 - p2) * b1) / p2;
    } else {
        aime = (pia_at_elig - (p1 - p2) * b1 - (p2 - p3) * b2) / p3;
    }
    int whole = static_cast<int>(std::trunc(aime));
    if (elig_year > 1982) whole += 1;
    return whole;
}

namespace {

// One increase of year `year` taken back off an amount: divided by the
// increase factor it was multiplied by, then the inverse rounding.
double take_back_increase(double amount, double factor, int year) {
    return inverse_round_dime(amount / factor, year);
}

// The factor of the benefit increase of `year`, held in single precision as
// when the increase was applied.
float benefit_increase_factor(const piaparms& parms, int year) {
    return 1.0f + parms.bi_pct[year] / 100.0f;
}

// The pro-rata PIA at the date of benefit carried back over the benefit and
// catch-up increases that method m received, from the last to the first.
double carried_back_to_eligibility(const piaparms& parms, const piadata& results, int m,
                                   int elig_year) {
    double amount = results.pia_meth[m];
    const int count = results.incr_count_meth[m];
    if (count <= 0 || elig_year < 1979) return amount;
    for (int year = elig_year + count - 1; year >= elig_year; --year) {
        amount = take_back_increase(amount, benefit_increase_factor(parms, year), year);
        if (catchup_applies(parms, year, results.catchup_row) != 0) {
            const double catchup = parms.catchup(results.catchup_row, year - parms.comp_year - 1);
            amount = take_back_increase(amount, 1.0 + catchup / 100.0, year);
        }
    }
    return amount;
}

}  // namespace

void prorate_totalization(int method, const piaparms& parms, piadata& results, int elig_year) {
    const int m = method;
    results.pia_theo_elig_meth[m] = results.pia_elig_meth[m];
    results.pia_theo_meth[m] = results.pia_meth[m];
    const int rounding_year = 1974 + results.incr_count_since_1975;
    results.pia_meth[m] =
        round_dime(results.qc_total * results.pia_meth[m] / (4 * results.n_comp), rounding_year);
    results.pia_elig_meth[m] = carried_back_to_eligibility(parms, results, m, elig_year);
    if (elig_year >= 1979) {
        results.aime_theo_meth[m] = static_cast<float>(results.ame_meth[m]);
        results.ame_meth[m] = aime_for_pia(results, results.pia_elig_meth[m], elig_year);
    }
}

}  // namespace calcorin
