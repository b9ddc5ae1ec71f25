#pragma once
// The reference record: historical and projected economic series, the
// built-in assumption tables, assumption titles, the computation year, the
// configuration and the field-office address.
#include "casedata/fixed_text.h"
#include "casedata/year_series.h"

namespace calcorin {

struct piaparms {
    int comp_year = 0;
};

}  // namespace calcorin
