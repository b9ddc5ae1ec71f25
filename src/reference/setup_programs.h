#pragma once
// The setup programs of the Data setup menu: configuration, historical
// amounts, field-office address. Each works on piaparms in memory and writes
// its reference file.
#include "base/fixed_text.h"
#include "console/console.h"
#include "records/piaparms.h"

namespace calcorin {

void setup_configuration(console& con, piaparms& parms, fixed_text<80>& case_dir,
                         fixed_text<80>& config_path_2);
void setup_reference_amounts(console& con, piaparms& parms, const fixed_text<80>& ref_dir);
void setup_field_office(console& con, piaparms& parms, const fixed_text<80>& ref_dir);

}  // namespace calcorin
