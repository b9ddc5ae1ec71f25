#pragma once
// A two-index table whose indexes run over the ranges the law's tables use
// (for example 1..10 by 1..8, or 1..4 by the years 1937..2075). Every access
// checks both indexes, as year_series does for one.
#include <array>
#include <cstddef>

namespace calcorin {

// Throws std::out_of_range for an index pair outside a table; out of line
// and cold, as for year_series.
[[noreturn, gnu::cold, gnu::noinline]] void index_outside_table(int row, int col);

template <typename T, int FirstRow, int LastRow, int FirstCol, int LastCol>
struct checked_table {
    static_assert(FirstRow <= LastRow && FirstCol <= LastCol);
    static constexpr int first_row = FirstRow;
    static constexpr int last_row = LastRow;
    static constexpr int first_col = FirstCol;
    static constexpr int last_col = LastCol;
    static constexpr std::size_t row_count = static_cast<std::size_t>(LastRow - FirstRow + 1);
    static constexpr std::size_t col_count = static_cast<std::size_t>(LastCol - FirstCol + 1);

    std::array<T, row_count * col_count> values{};

    static constexpr bool holds(int row, int col) {
        return row >= FirstRow && row <= LastRow && col >= FirstCol && col <= LastCol;
    }

    T& operator()(int row, int col) { return values[index_of(row, col)]; }
    const T& operator()(int row, int col) const { return values[index_of(row, col)]; }

    void fill(const T& value) { values.fill(value); }

    bool operator==(const checked_table&) const = default;

private:
    static std::size_t index_of(int row, int col) {
        if (!holds(row, col)) [[unlikely]]
            index_outside_table(row, col);
        return static_cast<std::size_t>(row - FirstRow) * col_count +
               static_cast<std::size_t>(col - FirstCol);
    }
};

}  // namespace calcorin
