#pragma once
// The printer screen, the print menu and the output files.
#include "casedata/fixed_text.h"
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "reference/piaparms.h"

namespace calcorin {

struct print_context {
    const workerdata& worker;
    const piaparms& parms;
    const lawchange& law;
    const piadata& results;
    const fixed_text<80>& ref_dir;
    const fixed_text<28>& run_stamp;
};

void prepare_printer(console& con, const print_context& ctx);
void print_menu(console& con, const print_context& ctx);
void print_statement(console& con, const print_context& ctx);

}  // namespace calcorin
