/*
 * Splits a PIA over bend points to get the family maximum, or, for a disability case, holds a
 * carried share of the AIME between two bounds. mfb_formula reads its percentages and bend points
 * from the results, so mfb_bend_points must run first with mfb_bp as its output. The disability
 * path works out one base and then fits it to each method.
 */
#include "compute/family_maximum.h"

#include <algorithm>

#include "compute/benefit_increases.h"
#include "compute/bend_points.h"
#include "rules/dime_rounding.h"

namespace calcorin {

namespace {

// Family-maximum bend points for eligibility in 1979.
constexpr std::array<float, 4> mfb_percentages{1.50f, 2.72f, 1.34f, 1.75f};

// The part of `amount` that lies between `lower` and `upper`, not below 0.
double bracket_part(double amount, double lower, double upper) {
    return std::max(std::min(upper - lower, amount - lower), 0.0);
}

}  // namespace

void mfb_bend_points(const piaparms& parms, piadata& results, int elig_year,
                     std::array<int, 5>& bend_points) {
    const double ratio = bend_point_wage_ratio(parms, elig_year);
    bend_points[1] = 0;
    const auto& base = value_in_year(mfb_bend_point_bases, elig_year);
    for (int k = 0; k < 3; ++k) bend_points[k + 2] = wage_indexed_bend_point(base[k], ratio);
    for (int k = 0; k < 4; ++k) results.mfb_pct[k + 1] = mfb_percentages[k];
}

// With bend points 230, 332 and 433 and a PIA of 400, the parts are 230, 102, 68 and 0, giving
// about 345 + 277.44 + 91.12 = 713.56 before rounding.
void mfb_formula(piadata& results, int m, int elig_year, double pia_at_elig, double& mfb_at_elig,
                 double& mfb) {
    const auto& bp = results.mfb_bp;
    auto& portion = results.mfb_portion;
    portion[1][m] = static_cast<float>(std::min(static_cast<double>(bp[2]), pia_at_elig));
    portion[2][m] = static_cast<float>(bracket_part(pia_at_elig, bp[2], bp[3]));
    portion[3][m] = static_cast<float>(bracket_part(pia_at_elig, bp[3], bp[4]));
    portion[4][m] = static_cast<float>(std::max(pia_at_elig - bp[4], 0.0));
    double sum = 0.0;
    for (int k = 1; k <= 4; ++k)
        sum += static_cast<double>(results.mfb_pct[k]) * static_cast<double>(portion[k][m]);
    mfb_at_elig = round_dime(sum, elig_year - 1);
    mfb = mfb_at_elig;
}

disability_family_base disability_family_base_of(const workerdata& worker, const piaparms& parms,
                                                 const lawchange& law, piadata& results, int aime) {
    const int elig = results.elig_yr;
    disability_family_base base;
    // The factor is a single-precision value widened to double, slightly off 0.85; a double
    // literal could move a result across a dime.
    base.at_elig = round_dime(static_cast<double>(0.85f) * aime, elig - 1);
    base.carried = base.at_elig;
    apply_increases(worker, parms, law, results, elig, law.JIND[change_no_increase_in_elig_year], law.JSTART(1, change_no_increase_in_elig_year),
                    results.incr_count_meth[method_wage_indexed], base.carried, results.catchup_row);
    return base;
}

// The limit is tested first, so the PIA floor is not looked at once the limit applies. With a PIA
// of 1000 and a limit of 1500, a carried base of 1700 gives 1500, 1200 stays, and 900 gives 1000.
double dib_mfb_of_method(piadata& results, int m, const disability_family_base& base, double pia,
                         double limit) {
    const int elig = results.elig_yr;
    results.mfb_elig_meth[m] = base.at_elig;
    if (base.carried > limit) {
        results.dib_mfb_factor[m] = 1.5f;
        results.dib_mfb_code[m] = 1;
        return round_dime(limit, elig - 1);
    }
    if (base.carried < pia) {
        results.dib_mfb_factor[m] = 1.0f;
        results.dib_mfb_code[m] = 3;
        return pia;
    }
    results.dib_mfb_factor[m] = 0.85f;
    results.dib_mfb_code[m] = 2;
    return base.carried;
}

double dib_mfb(const workerdata& worker, const piaparms& parms, const lawchange& law,
               piadata& results, int m, int aime, double pia, double limit) {
    const disability_family_base base = disability_family_base_of(worker, parms, law, results, aime);
    return dib_mfb_of_method(results, m, base, pia, limit);
}

}  // namespace calcorin
