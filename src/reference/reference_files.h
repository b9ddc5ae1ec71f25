#pragma once
// Loaders and savers of the reference files: computation year, historical
// amounts, assumption titles, configuration and field-office address.
// Each returns 0 or a message number. A loader that cannot open its file
// shows the file's path and returns file_not_opened (text_files.h); the
// caller ends the run.
#include <string>

#include "base/fixed_text.h"
#include "base/message_numbers.h"
#include "base/text_files.h"
#include "console/console.h"
#include "records/piaparms.h"

namespace calcorin {

inline constexpr const char* comp_year_file_name = "baseyear.dat";
inline constexpr const char* configuration_file_name = "config.dat";
inline constexpr const char* field_office_file_name = "fo.dat";

// Computation years the reference files and the series can hold.
inline constexpr int earliest_comp_year = 1979;
inline constexpr int latest_comp_year = 2074;


std::string historical_amounts_file_name(int comp_year);
std::string titles_file_name(int comp_year);

int load_configuration(console& con, piaparms& p, fixed_text<80>& case_dir,
                       fixed_text<80>& config_path_2);
// Line 3, the case-file directory, is written blank.
int save_configuration(console& con, const piaparms& p, const fixed_text<80>& config_path_2);

int load_comp_year(console& con, piaparms& p, const fixed_text<80>& ref_dir);

int load_field_office(console& con, piaparms& p, const fixed_text<80>& ref_dir);
int save_field_office(console& con, const piaparms& p, const fixed_text<80>& ref_dir);

int load_reference_amounts(console& con, piaparms& p, const fixed_text<80>& ref_dir);
// Writes the file of comp_year+1 from memory and, once it is in place,
// raises comp_year by one.
int save_reference_amounts(console& con, piaparms& p, const fixed_text<80>& ref_dir);

// Titles 1 to 4 from the titles file; then the years go into titles 5.
int load_titles(console& con, piaparms& p, const fixed_text<80>& ref_dir);

// The historical amounts file of computation year c, as the writer lays it out.
std::string historical_amounts_text(const piaparms& p, int c);

// awi_pct from awi for 1938 through last_year.
void derive_awi_pct(piaparms& p, int last_year);

}  // namespace calcorin
