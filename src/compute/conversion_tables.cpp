#include "compute/conversion_tables.h"

#include <array>
#include <stdexcept>

namespace calcorin {

namespace {

// The 1958 Act's conversion table: the highest PIB after increments of each
// row and the average monthly earnings it converts to. Row 51 takes every
// PIB above the bound of row 50.
constexpr std::array<conversion_1958_row, conversion_1958_rows + 1> table_1958{{
    {0.0f, 0},  // rows are numbered from 1
    {16.20f, 76},  {16.84f, 78},  {17.60f, 80},  {18.40f, 81},  {19.24f, 83},
    {20.00f, 85},  {20.64f, 87},  {21.28f, 89},  {21.88f, 90},  {22.28f, 92},
    {22.68f, 94},  {23.08f, 96},  {23.44f, 97},  {23.76f, 99},  {24.20f, 101},
    {24.60f, 102}, {25.00f, 104}, {25.48f, 106}, {25.92f, 107}, {26.40f, 109},
    {26.94f, 113}, {27.46f, 118}, {28.00f, 122}, {28.68f, 127}, {29.25f, 132},
    {29.68f, 136}, {30.36f, 141}, {30.92f, 146}, {31.36f, 150}, {32.00f, 155},
    {32.60f, 160}, {33.20f, 164}, {33.88f, 169}, {34.50f, 174}, {35.00f, 178},
    {35.80f, 183}, {36.40f, 188}, {37.08f, 193}, {37.60f, 197}, {38.20f, 202},
    {39.12f, 207}, {39.68f, 211}, {40.33f, 216}, {41.12f, 221}, {41.76f, 225},
    {42.44f, 230}, {43.20f, 235}, {43.76f, 239}, {44.44f, 244}, {44.88f, 249},
    {45.60f, 250},
}};

// The 1950 Act's conversion table.
//
// The rows known from the Act's table are the anchor rows below: rows 1, 2,
// 329, 330, 331, 332, 485 and 486, with the PIB bound, the 1954 Act's PIA
// (listed from row 330; rows below it are computed from the 1952 amount
// plus 5 dollars) and the family maxima of the 1954, 1952 and 1950 Acts.
// Every other row is derived from the two anchor rows around it, column by
// column, by straight-line interpolation on the row number:
//
//     value(r) = value(r0) + (r - r0) x (value(r1) - value(r0)) / (r1 - r0)
//
// worked in whole units of the column (cents for the PIB bounds and the
// family maxima, dimes for the 1954 PIA, whose listed amounts are all whole
// dimes) and taken to the nearest unit, a half going up. So the PIB bounds
// rise by 0.05 or 0.06 a row from row 2 to row 329 and by 0.10 or 0.11 a
// row from row 332 to row 485; the 1954 PIA rises by 0.10 or 0.20 a row
// from 64.90 at row 332 to 87.90 at row 485; each family maximum rises
// evenly between its end points and the rows given in between.
struct anchor {
    int row;
    int pib_bound;  // cents
    int pia_1954;   // dimes (0: computed, not listed)
    int mfb_1954;   // cents
    int mfb_1952;   // cents
    int mfb_1950;   // cents
};

constexpr std::array<anchor, 8> anchors_1950{{
    {1, 1000, 0, 5000, 4500, 4000},
    {2, 1004, 0, 5000, 4500, 4000},
    {329, 2900, 0, 10400, 10320, 9488},
    {330, 2908, 647, 10480, 10480, 9542},
    {331, 2916, 647, 10480, 10480, 9594},
    {332, 2925, 649, 10560, 10560, 9648},
    {485, 4488, 879, 19760, 16875, 15000},
    {486, 4560, 885, 20000, 16875, 15000},
}};

// v0 + (r - r0) x (v1 - v0) / (r1 - r0) to the nearest whole unit, a half
// going up; every column rises or stays level, so the step is not negative.
constexpr int between(int r, int r0, int v0, int r1, int v1) {
    const int numerator = (r - r0) * (v1 - v0);
    const int denominator = r1 - r0;
    return v0 + (2 * numerator + denominator) / (2 * denominator);
}

constexpr float from_units(int units, float per_dollar) {
    return static_cast<float>(units) / per_dollar;
}

constexpr std::array<conversion_1950_row, conversion_1950_rows + 1> build_table_1950() {
    std::array<conversion_1950_row, conversion_1950_rows + 1> table{};
    for (std::size_t k = 0; k + 1 < anchors_1950.size(); ++k) {
        const anchor& a = anchors_1950[k];
        const anchor& b = anchors_1950[k + 1];
        for (int r = a.row; r <= b.row; ++r) {
            conversion_1950_row& row = table[static_cast<std::size_t>(r)];
            row.pib_bound = from_units(between(r, a.row, a.pib_bound, b.row, b.pib_bound), 100.0f);
            if (r >= conversion_1950_first_listed_1954_pia)
                row.pia_1954 = from_units(between(r, a.row, a.pia_1954, b.row, b.pia_1954), 10.0f);
            row.mfb_1954 = from_units(between(r, a.row, a.mfb_1954, b.row, b.mfb_1954), 100.0f);
            row.mfb_1952 = from_units(between(r, a.row, a.mfb_1952, b.row, b.mfb_1952), 100.0f);
            row.mfb_1950 = from_units(between(r, a.row, a.mfb_1950, b.row, b.mfb_1950), 100.0f);
        }
    }
    return table;
}

constexpr std::array<conversion_1950_row, conversion_1950_rows + 1> table_1950 = build_table_1950();

}  // namespace

const conversion_1958_row& conversion_1958(int row) {
    if (row < 1 || row > conversion_1958_rows) throw std::out_of_range("1958 conversion table row");
    return table_1958[static_cast<std::size_t>(row)];
}

const conversion_1950_row& conversion_1950(int row) {
    if (row < 1 || row > conversion_1950_rows) throw std::out_of_range("1950 conversion table row");
    return table_1950[static_cast<std::size_t>(row)];
}

int conversion_1958_row_for(float pib_incr) {
    for (int row = 1; row < conversion_1958_rows; ++row)
        if (table_1958[static_cast<std::size_t>(row)].pib_bound >= pib_incr) return row;
    return conversion_1958_rows;
}

int conversion_1950_row_for(float pib_incr) {
    for (int row = 1; row < conversion_1950_rows; ++row)
        if (table_1950[static_cast<std::size_t>(row)].pib_bound >= pib_incr) return row;
    return conversion_1950_rows;
}

}  // namespace calcorin
