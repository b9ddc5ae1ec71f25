#pragma once
// The printer screen, the print menu and the statement pages: from the
// computation to the output files and the print command.
#include "casedata/fixed_text.h"
#include "casedata/workerdata.h"
#include "compute/piadata.h"
#include "frontend/console.h"
#include "lawchange/lawchange.h"
#include "output/output_file.h"
#include "reference/piaparms.h"

namespace calcorin {

struct print_context {
    const workerdata& worker;
    const piaparms& parms;
    const lawchange& law;
    const piadata& results;
    const fixed_text<80>& ref_dir;
    const fixed_text<28>& run_stamp;
    print_state& printing;
};

void prepare_printer(console& con, const print_context& ctx);
// The print menu of an old-age, survivor or disability case, until choice 0.
void print_menu(console& con, const print_context& ctx);
// The five pages of the personal statement, each its own file and command.
void print_statement(console& con, const print_context& ctx);

// Writes and prints the report of print-menu choice 1, 2 or 3. Returns 0 or
// the message number of a file or printer failure (78, 79).
int print_report(console& con, const print_context& ctx, int choice);

}  // namespace calcorin
