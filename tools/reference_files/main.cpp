// Writes the historical amounts file and the titles file of every
// computation year after 1997 from the table of published series:
//
//   calcorin-reference-files TABLE FOLDER
//
// e.g. calcorin-reference-files data/published_series.txt data
#include <fstream>
#include <iostream>
#include <string>

#include "console/console.h"
#include "reference/published_series.h"

// Loads the table, checks how far it reaches, prepares the folder name and only then calls the
// writer, so a bad argument or table stops the run before the writer starts. The exit status is 2
// for a wrong argument count, 1 for a later failure and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: calcorin-reference-files TABLE FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot open " << argv[1] << '\n';
        return 1;
    }
    calcorin::published_series table;
    std::string problem;
    if (!calcorin::read_published_series(in, table, problem)) {
        std::cerr << argv[1] << ": " << problem << '\n';
        return 1;
    }
    // Without this check a table that ends too early would give an empty span of years, with the
    // last before the first.
    if (calcorin::last_comp_year_of(table) < calcorin::first_present_day_year) {
        std::cerr << argv[1] << ": the table does not hold the history of computation year "
                  << calcorin::first_present_day_year << '\n';
        return 1;
    }
    std::string folder = argv[2];
    // The empty test comes first because back() is undefined on an empty string. "data" becomes
    // "data/", while "data/" stays as it is.
    if (folder.empty() || folder.back() != '/') folder += '/';
    // The length is taken after the slash is added: 79 characters typed without one make 80 and
    // pass.
    if (folder.size() > 80 || folder.find(' ') != std::string::npos) {
        std::cerr << "the folder must be a path of at most 79 characters without blanks\n";
        return 1;
    }
    calcorin::console con(std::cin, std::cout);
    if (const int status = calcorin::write_present_day_files(con, table, folder); status != 0) {
        std::cerr << "writing the reference files failed (message " << status << ")\n";
        return 1;
    }
    std::cout << "Reference files written for computation years "
              << calcorin::first_present_day_year << " to " << calcorin::last_comp_year_of(table)
              << " in " << folder << '\n';
    return 0;
}
