#pragma once
// The consistency checks that close the groups of forms of a case, shared by
// new-case entry and case modification so that both refuse the same answers
// with the same messages. Each returns 0 or a message number; the caller
// shows the message and asks the group again.
#include <functional>

#include "console/console.h"
#include "records/workerdata.h"
#include "records/piadata.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// The dates of a statement case once its birth date, processing month,
// planned age and first year are known: the given earnings start in the
// first year, the statement has no disability, the worker must not have
// reached normal retirement age by the processing month, and the first year
// must suit the year of birth. Leaves dob_adj and the retirement ages in
// `results`.
int statement_dates_check(workerdata& worker, const piaparms& parms, const lawchange& law, piadata& results);

// The worker's ages at entitlement and at the benefit date and, where no
// death or disability data will follow, the age checks with the benefit
// factor. Where they follow, an entitlement before the month of birth is
// refused at once: no death or onset date could then lie between the two.
int dates_age_check(workerdata& worker, const lawchange& law, piadata& results);

// The eligibility years and the age checks once the death, disability and
// widow(er) data are known (survivor cases and cases with a disability).
int death_and_disability_check(const workerdata& worker, const lawchange& law, piadata& results);

// Messages of the age checks that only the dates group can mend: the
// worker's own ages and the entitlement date.
bool mended_by_dates(int message);

// The death and disability group: its title, then `ask_group` (the death,
// disability and widow(er) items, as entry asks them or modification reviews
// them) repeated while the age checks fail with a message its own answers
// can mend. A message only the dates can mend is returned, so that the dates
// are asked again instead of this group for ever.
int death_and_disability_group(console& con, workerdata& worker, const lawchange& law, piadata& results,
                               const std::function<void()>& ask_group);

// A widow(er) born after entitlement can have no onset between the two; the
// onset is then not asked, and the age check refuses the widow(er)'s age.
bool widow_onset_possible(const workerdata& worker);

}  // namespace calcorin
