#pragma once
// A legal amount that changes over the years, kept as data apart from the
// formula that uses it: rows of (first year, value), each holding from its
// first year until the next row's. A value-only change of law is then one
// more row, or a table of its own, and the formula stays as it is.
#include <array>
#include <cstddef>

namespace calcorin {

template <typename T>
struct dated {
    int first_year;
    T value;
};

template <typename T, std::size_t N>
using dated_table = std::array<dated<T>, N>;

// Whether the rows run in ascending first years.
template <typename T, std::size_t N>
constexpr bool ascending(const dated_table<T, N>& table) {
    for (std::size_t i = 1; i < N; ++i)
        if (table[i].first_year <= table[i - 1].first_year) return false;
    return true;
}

// The value in force in `year`: that of the last row whose first year is at
// or before it. The first row also holds for the years before it.
template <typename T, std::size_t N>
constexpr const T& value_in_year(const dated_table<T, N>& table, int year) {
    static_assert(N > 0);
    std::size_t row = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (table[i].first_year <= year) row = i;
    return table[row].value;
}

}  // namespace calcorin
