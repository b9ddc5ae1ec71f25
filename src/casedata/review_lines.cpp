/*
 * Builds fixed-column date and sex texts for the review screens.
 */
#include "casedata/review_lines.h"

#include "base/month_names.h"

namespace calcorin {

std::string month_year_text(const month_year& date) {
    return std::string(month_name(date.month)) + fmt_int(date.year, 5);
}

std::string full_date_text(const month_day_year& date) {
    // Widths 3 and 5 leave a blank before a two-digit day and a four-digit year.
    return std::string(month_name(date.month)) + fmt_int(date.day, 3) + fmt_int(date.year, 5);
}

std::string sex_text(int sex) {
    if (sex == 1) return "Male  ";
    if (sex == 2) return "Female";
    return "      ";
}

}  // namespace calcorin
