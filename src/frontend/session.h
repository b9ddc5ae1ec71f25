#pragma once
// One run of the program: the four records and the main program's own state.
// main makes one; tests make as many as they like.
#include <string>

#include "base/fixed_text.h"
#include "console/console.h"
#include "frontend/run_stamp.h"
#include "output/output_file.h"
#include "records/lawchange.h"
#include "records/piadata.h"
#include "records/piaparms.h"
#include "records/workerdata.h"

namespace calcorin {

struct session {
    explicit session(console& c) : con(c) {}

    console& con;

    workerdata worker;
    piaparms parms;       // the published reference data; only the setup programs write it
    piaparms case_parms;  // the per-case part of the last calculation (see compute/driver.h)
    lawchange law;
    piadata results;

    fixed_text<80> case_dir;       // directory prefix of case files, from the configuration
    fixed_text<80> config_path_2;  // second configuration path, for the configuration program only
    fixed_text<80> ref_dir;        // prefix of reference and output files; never filled
    fixed_text<40> case_file_name; // name typed for the last open or save
    int last_status = 0;           // message number of the last operation
    fixed_text<28> run_stamp;      // date and time printed in page headings
    clock_source clock = system_clock_reading;  // where run_stamp is read from
    print_state printing;          // output sequence numbers and page number
};

}  // namespace calcorin
