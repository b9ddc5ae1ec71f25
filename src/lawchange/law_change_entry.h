#pragma once
#include "casedata/fixed_text.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

// The law-change dialogue of the Data setup menu.
void law_change_entry(console& con, lawchange& law, const piaparms& parms, const fixed_text<80>& ref_dir);

}  // namespace calcorin
