// calcorin-batch: many case files at once, one result row each.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "frontend/batch_program.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return calcorin::run_batch_program(args, std::cin, STDOUT_FILENO, std::cerr, ::isatty(STDERR_FILENO) == 1);
}
