#pragma once
// Whole cases built in code, of each benefit type and of the features that
// change the span or the series of a case: the seed case files of the case
// target are written from them, and the law-change target calculates two of
// them under every law-change file it loads.
#include <string>
#include <vector>

#include "records/piaparms.h"
#include "records/workerdata.h"

namespace calcorin::fuzzing {

struct sample_case {
    const char* name;
    workerdata worker;
};

// Every sample case, with the 1997 assumption sets.
std::vector<sample_case> sample_cases();

// The case file of a sample case, as write_case_lines writes it.
std::string sample_case_file(const workerdata& worker, const piaparms& parms);

}  // namespace calcorin::fuzzing
