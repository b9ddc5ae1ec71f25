#pragma once
// The setup programs of the Data setup menu.
#include "casedata/fixed_text.h"
#include "frontend/console.h"
#include "reference/piaparms.h"

namespace calcorin {

void configuration_setup(console& con, piaparms& parms, fixed_text<80>& case_dir,
                         fixed_text<80>& config_path_2);
void historical_amounts_setup(console& con, piaparms& parms, const fixed_text<80>& ref_dir);
void field_office_setup(console& con, piaparms& parms, const fixed_text<80>& ref_dir);

}  // namespace calcorin
