#include "base/dates.h"

namespace calcorin {

month_day_year day_before(const month_day_year& date) {
    month_day_year d = date;
    d.day -= 1;
    if (d.day == 0) {
        d.day = 30;
        d.month -= 1;
        if (d.month == 0) {
            d.month = 12;
            d.year -= 1;
        }
    }
    return d;
}

}  // namespace calcorin
