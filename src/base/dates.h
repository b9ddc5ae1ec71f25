#pragma once
// Dates of the case record: plain (month, year) and (month, day, year)
// integers, all zeros meaning unset. They compare by year, then month, then day.
#include <compare>

namespace calcorin {

struct month_year {
    int month = 0;
    int year = 0;

    bool unset() const { return month == 0 && year == 0; }
    bool operator==(const month_year&) const = default;
    std::strong_ordering operator<=>(const month_year& o) const {
        if (auto c = year <=> o.year; c != 0) return c;
        return month <=> o.month;
    }
};

struct month_day_year {
    int month = 0;
    int day = 0;
    int year = 0;

    bool unset() const { return month == 0 && day == 0 && year == 0; }
    month_year month_and_year() const { return {month, year}; }
    bool operator==(const month_day_year&) const = default;
    std::strong_ordering operator<=>(const month_day_year& o) const {
        if (auto c = year <=> o.year; c != 0) return c;
        if (auto c = month <=> o.month; c != 0) return c;
        return day <=> o.day;
    }
};

// The date one day earlier, as ages are attained the day before the birthday:
// a day of 0 becomes day 30 of the previous month (every month is taken to
// have 30 days here), and a month of 0 becomes December of the previous year.
// Defined here, built whole from the three numbers, so that the date stays in
// registers where it is used.
inline month_day_year day_before(const month_day_year& date) {
    if (date.day != 1) return {date.month, date.day - 1, date.year};
    if (date.month != 1) return {date.month - 1, 30, date.year};
    return {12, 30, date.year - 1};
}

}  // namespace calcorin
