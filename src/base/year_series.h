#pragma once
// A series with one element per calendar year, indexed by the calendar year
// itself. Every access checks the year, so a year that slipped past its range
// check is caught here instead of writing outside the series.
#include <array>
#include <cstddef>

namespace calcorin {

// Throws std::out_of_range for a year outside first..last. Out of line and
// cold: the check stays on every access, its failure path stays off it.
[[noreturn, gnu::cold, gnu::noinline]] void year_outside_series(int year, int first, int last);

// Latest calendar year the program handles anywhere.
inline constexpr int last_handled_year = 2075;

template <typename T, int First, int Last = last_handled_year>
struct year_series {
    static_assert(First <= Last);
    static constexpr int first_year = First;
    static constexpr int last_year = Last;
    static constexpr std::size_t size = static_cast<std::size_t>(Last - First + 1);

    std::array<T, size> values{};

    static constexpr bool holds(int year) { return year >= First && year <= Last; }

    T& operator[](int year) { return values[index_of(year)]; }
    const T& operator[](int year) const { return values[index_of(year)]; }

    // The element of a year, or `fallback` for a year outside the series.
    T get_or(int year, T fallback) const { return holds(year) ? values[index_of(year)] : fallback; }

    void fill(const T& value) { values.fill(value); }

    // Sets every year from `from` through `to` (clipped to the series) to value.
    void fill_years(int from, int to, const T& value) {
        if (from < First) from = First;
        if (to > Last) to = Last;
        for (int y = from; y <= to; ++y) values[index_of(y)] = value;
    }

    bool operator==(const year_series&) const = default;

private:
    static std::size_t index_of(int year) {
        if (!holds(year)) [[unlikely]]
            year_outside_series(year, First, Last);
        return static_cast<std::size_t>(year - First);
    }
};

}  // namespace calcorin
