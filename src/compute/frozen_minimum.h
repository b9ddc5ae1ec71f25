#pragma once
// The frozen minimum PIA (method 7): the minimum PIA of the old law, 122
// dollars, which the 1977 Act kept for workers eligible from 1979 who were
// eligible under the old law before 1982, carried forward by the benefit
// increases.
#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// First year of the increases of the frozen minimum: the entitlement year
// when it is before the year the worker attains 65, else that year.
int frozen_minimum_increase_year(const workerdata& worker, const piadata& results);

// Method 7, "Frozen Minimum (1977 Act)".
void frozen_minimum(progress_sink& progress, const workerdata& worker, const piaparms& parms,
                    const lawchange& law, piadata& results);

}  // namespace calcorin
