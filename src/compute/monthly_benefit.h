#pragma once
// The choice among the methods' PIAs, the support PIA, the family maximum of
// a disability case and the monthly benefit with its final rounding.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// The whole number 5 x (whole part of ((amount + 0.01) / 5)): amounts on the
// personal statement are shown in multiples of 5 dollars.
double round_5_down(double amount);

// pia and ihigh: the highest pia_meth; on a tie the lower method number wins.
// meth_flag(ihigh) becomes 2.
void choose_pia(piadata& results);

// mfb and ame: those of method ihigh, 0 when no method gives a PIA above 0.
void family_maximum_of_pia(piadata& results);

// With a delayed increment and the special minimum giving the PIA, the
// highest PIA of the other methods supports the benefit (pia_support,
// ihigh_support, meth_flag 3).
void choose_support_pia(piadata& results);

// Whether the special family maximum of disability cases replaces each
// method's MFB: eligibility 1979 or later and entitlement after June 1980.
bool disability_maximum_applies(const workerdata& worker, const piadata& results);

// Every computed method's MFB replaced by the disability family maximum.
void apply_disability_maximum(const workerdata& worker, const piaparms& parms, const lawchange& law,
                              piadata& results);

// The year whose rounding rule applies to the monthly benefit: the
// entitlement year from June on, else the year before.
int benefit_rounding_year(const month_year& entitle_date);

// ben_before_round, mba_basis and ben_after_round from the chosen PIA and
// the benefit factor.
void monthly_benefit(const workerdata& worker, piadata& results);

}  // namespace calcorin
