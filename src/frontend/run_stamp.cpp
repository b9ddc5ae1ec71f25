/*
 * Builds the fixed-width date and time text for printouts, either from given numbers or from the
 * system's local time.
 */
#include "frontend/run_stamp.h"

#include <ctime>

#include "base/fixed_format.h"

namespace calcorin {

std::string make_run_stamp(int year, int month, int day, int hour, int minute) {
    static constexpr char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    std::string stamp;
    // Month 12 starts at offset 33, giving "Dec"; a month out of range becomes three blanks, which
    // keeps the columns aligned.
    if (month >= 1 && month <= 12)
        stamp.assign(months + 3 * (month - 1), 3);
    else
        stamp = "   ";
    stamp += ' ' + fmt_int(day, 2) + ' ' + fmt_int(hour, 2) + ':' + fmt_int(minute, 2) + ' ' + fmt_int(year, 4);
    return fmt_text(stamp, 28);
}

std::string run_stamp_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return make_run_stamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace calcorin
