#pragma once
// The shipped reference files of the computation year loaded as a batch run
// loads them, with the projection table made from them: what the tests of a
// batch thread's calculation share, read-only.
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "compute/driver.h"
#include "console/console.h"
#include "records/piaparms.h"
#include "reference/reference_files.h"

namespace calcorin::testing {

struct shipped_projections {
    std::unique_ptr<piaparms> published = std::make_unique<piaparms>();
    std::unique_ptr<projection_table> projections = std::make_unique<projection_table>();

    shipped_projections() {
        std::istringstream keys;
        std::ostringstream screen;
        console con{keys, screen};
        const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
        EXPECT_EQ(load_comp_year(con, *published, data_dir), 0) << screen.str();
        EXPECT_EQ(load_reference_amounts(con, *published, data_dir), 0) << screen.str();
        make_projection_table(*published, *projections);
    }
};

}  // namespace calcorin::testing
