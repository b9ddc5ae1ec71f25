#pragma once
// Where the computation announces its progress ("   Working on wage-indexed
// PIA"). The caller chooses: the console program hands one that writes to the
// screen, a batch run or a test that does not look at the lines a null one.
#include <string_view>

namespace calcorin {

struct progress_sink {
    virtual ~progress_sink() = default;
    // One whole progress line.
    virtual void line(std::string_view text) = 0;
};

// Writes nothing.
struct null_progress_sink final : progress_sink {
    void line(std::string_view) override {}
};

}  // namespace calcorin
