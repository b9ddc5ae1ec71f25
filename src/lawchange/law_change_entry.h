#pragma once
#include "base/fixed_text.h"
#include "console/console.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// The law-change dialogue of the Data setup menu.
void law_change_entry(console& con, lawchange& law, const piaparms& parms, const fixed_text<80>& ref_dir);

}  // namespace calcorin
