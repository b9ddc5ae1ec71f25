/*
 * Hands one case, with its results and printing settings, to the functions that talk to the
 * console and print.
 */
#pragma once
// The printer screen, the print menu and the output files.
#include "base/fixed_text.h"
#include "records/workerdata.h"
#include "records/piadata.h"
#include "console/console.h"
#include "records/lawchange.h"
#include "records/piaparms.h"

namespace calcorin {

// Holds references only, so the objects passed in must outlive the context.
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
