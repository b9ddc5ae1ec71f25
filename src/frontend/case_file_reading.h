#pragma once
// How the threads of a batch run read their case files: each whole file in
// one read, each thread in a table of open files and under a record of
// credentials of its own.
#include <cstddef>
#include <string>

#include "frontend/batch_run.h"

namespace calcorin {

// No case file is anywhere near this size; a larger file is not read.
inline constexpr std::size_t largest_case_file = std::size_t{1} << 20;

// The whole file of `input` into `bytes`; "" or why it could not be read.
std::string read_whole_file(const case_input& input, std::string& bytes);

// Has the calling thread open and close its files in a table of open files
// of its own, and under a record of credentials of its own. Where either is
// refused the thread shares the process's, as any thread does. Called by a
// thread before it opens its first case file; the folders the run keeps open
// must be open by then.
void read_files_on_own_tables();

}  // namespace calcorin
