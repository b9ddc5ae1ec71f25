#pragma once
// The maximum family benefit of the 1977 Act: four percentages of the PIA at
// eligibility over three bend points, and the special maximum of disability
// cases (the smaller of 85 percent of the AIME and 150 percent of the PIA,
// but not below the PIA).
#include <array>

#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// bend_points[1] = 0 and [2..4] the bend points for eligibility year
// `elig_year` (230, 332 and 433 dollars moved by the wage ratio and
// rounded); also stores the percentages mfb_pct.
void mfb_bend_points(const piaparms& parms, piadata& results, int elig_year,
                     std::array<int, 5>& bend_points);

// The MFB of method m at eligibility from its PIA at eligibility
// `pia_at_elig`, over the bend points mfb_bp, dime-rounded by the rule of
// the year before eligibility; both outputs receive it. The parts of the
// PIA in each bracket are kept in mfb_portion(., m).
void mfb_formula(piadata& results, int m, int elig_year, double pia_at_elig, double& mfb_at_elig,
                 double& mfb);

// The family maximum of a disability case for method m at the date of
// benefit: 85 percent of `aime` carried to the date of benefit, at most
// `limit` (150 percent of a PIA) and at least `pia`. Sets mfb_elig_meth(m),
// dib_mfb_factor(m) and dib_mfb_code(m).
double dib_mfb(const workerdata& worker, const piaparms& parms, const lawchange& law,
               piadata& results, int m, int aime, double pia, double limit);

// 85 percent of an AIME at eligibility, dime-rounded by the rule of the year
// before eligibility, and carried to the date of benefit: the part of the
// disability family maximum that is the same for every method.
struct disability_family_base {
    double at_elig = 0.0;
    double carried = 0.0;
};

// The base of the disability family maximum for `aime` (counts the
// increases in incr_count_meth of the wage-indexed method).
disability_family_base disability_family_base_of(const workerdata& worker, const piaparms& parms,
                                                 const lawchange& law, piadata& results, int aime);

// dib_mfb for method m from a base already carried to the date of benefit.
double dib_mfb_of_method(piadata& results, int m, const disability_family_base& base, double pia,
                         double limit);

}  // namespace calcorin
