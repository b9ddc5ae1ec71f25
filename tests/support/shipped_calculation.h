#pragma once
// One whole calculation of a case with the shipped reference files of a
// computation year, as the console program's calculation runs it:
// validation, precompute, compute. The progress lines go to `screen`.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "casedata/validation.h"
#include "compute/driver.h"
#include "console/console.h"
#include "records/lawchange.h"
#include "records/piadata.h"
#include "records/piaparms.h"
#include "records/workerdata.h"
#include "reference/reference_files.h"

namespace calcorin::testing {

struct shipped_calculation {
    std::istringstream keys;
    std::ostringstream screen;
    console con{keys, screen};
    console_progress progress{con};
    workerdata worker;
    piaparms parms;
    lawchange law;
    piadata results;

    explicit shipped_calculation(int comp_year = 1997) {
        parms.comp_year = comp_year;
        const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
        EXPECT_EQ(load_reference_amounts(con, parms, data_dir), 0) << screen.str();
    }

    // The first non-zero message, or 0.
    int run() {
        if (const int status = validate_case(worker, parms, law, results); status != 0) return status;
        if (const int status = precompute(progress, worker, parms, law, results); status != 0) return status;
        return compute(progress, worker, parms, law, results);
    }
};

}  // namespace calcorin::testing
