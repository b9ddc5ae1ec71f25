// The conversion tables of the 1950 and 1958 Acts: the rows the Acts list,
// the rows derived between them, and the search for the row of a PIB.
#include "compute/conversion_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "compute/dime_rounding.h"

namespace calcorin {
namespace {

// The 1958 table, row by row: PIB bound and the AME it converts to.
TEST(ConversionTable1958, EveryRowHoldsItsBoundAndWage) {
    struct row { float bound; int ame; };
    const row rows[conversion_1958_rows] = {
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
    };
    for (int r = 1; r <= conversion_1958_rows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(conversion_1958(r).pib_bound, rows[r - 1].bound);
        EXPECT_EQ(conversion_1958(r).ame, rows[r - 1].ame);
    }
    EXPECT_THROW(conversion_1958(0), std::out_of_range);
    EXPECT_THROW(conversion_1958(52), std::out_of_range);
}

// A PIB at a row's bound takes that row, a cent more the next; above the
// bound of row 50 every PIB takes row 51 (AME 250).
TEST(ConversionTable1958, RowOfAPib) {
    struct { float pib; int row; } cases[] = {
        {0.0f, 1}, {16.20f, 1}, {16.21f, 2}, {25.194f, 18}, {34.542f, 35},
        {44.88f, 50}, {44.89f, 51}, {45.60f, 51}, {60.00f, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pib);
        EXPECT_EQ(conversion_1958_row_for(c.pib), c.row);
    }
}

// The rows of the 1950 table that the Act lists.
TEST(ConversionTable1950, ListedRows) {
    struct { int row; float bound, pia_1954, mfb_1954, mfb_1952, mfb_1950; } rows[] = {
        {1, 10.00f, 0.0f, 50.00f, 45.00f, 40.00f},
        {2, 10.04f, 0.0f, 50.00f, 45.00f, 40.00f},
        {329, 29.00f, 0.0f, 104.00f, 103.20f, 94.88f},
        {330, 29.08f, 64.70f, 104.80f, 104.80f, 95.42f},
        {331, 29.16f, 64.70f, 104.80f, 104.80f, 95.94f},
        {332, 29.25f, 64.90f, 105.60f, 105.60f, 96.48f},
        {485, 44.88f, 87.90f, 197.60f, 168.75f, 150.00f},
        {486, 45.60f, 88.50f, 200.00f, 168.75f, 150.00f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const conversion_1950_row& t = conversion_1950(r.row);
        EXPECT_EQ(t.pib_bound, r.bound);
        EXPECT_EQ(t.pia_1954, r.pia_1954);
        EXPECT_EQ(t.mfb_1954, r.mfb_1954);
        EXPECT_EQ(t.mfb_1952, r.mfb_1952);
        EXPECT_EQ(t.mfb_1950, r.mfb_1950);
    }
    EXPECT_THROW(conversion_1950(0), std::out_of_range);
    EXPECT_THROW(conversion_1950(487), std::out_of_range);
}

// Rows between the listed ones, on the straight line between their
// neighbours, in whole cents (dimes for the 1954 PIA), a half going up.
//   Row 100 (between 2 and 329, 98 of 327 steps):
//     bound 1004 + 98 x 1896 / 327 = 1004 + 568.22 -> 15.72
//     1954 MFB 5000 + 98 x 5400 / 327 = 5000 + 1618.35 -> 66.18
//     1952 MFB 4500 + 98 x 5820 / 327 = 4500 + 1744.22 -> 62.44
//     1950 MFB 4000 + 98 x 5488 / 327 = 4000 + 1644.72 -> 56.45
//   Row 297 (295 steps): bound 1004 + 1710.46 -> 27.14; 1950 MFB 4000 +
//     4950.95 -> 89.51; 1952 MFB 4500 + 5250.46 -> 97.50; 1954 MFB 5000 +
//     4871.56 -> 98.72
//   Row 400 (between 332 and 485, 68 of 153 steps):
//     bound 2925 + 68 x 1563 / 153 = 2925 + 694.67 -> 36.20
//     1954 PIA 649 + 68 x 230 / 153 = 649 + 102.22 dimes -> 75.10
//     1954 MFB 10560 + 68 x 9200 / 153 = 10560 + 4088.89 -> 146.49
//     1952 MFB 10560 + 68 x 6315 / 153 = 10560 + 2806.67 -> 133.67
//     1950 MFB 9648 + 68 x 5352 / 153 = 9648 + 2378.67 -> 120.27
TEST(ConversionTable1950, RowsBetweenTheListedOnes) {
    struct { int row; float bound, pia_1954, mfb_1954, mfb_1952, mfb_1950; } rows[] = {
        {100, 15.72f, 0.0f, 66.18f, 62.44f, 56.45f},
        {297, 27.14f, 0.0f, 98.72f, 97.50f, 89.51f},
        {400, 36.20f, 75.10f, 146.49f, 133.67f, 120.27f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const conversion_1950_row& t = conversion_1950(r.row);
        EXPECT_EQ(t.pib_bound, r.bound);
        EXPECT_EQ(t.pia_1954, r.pia_1954);
        EXPECT_EQ(t.mfb_1954, r.mfb_1954);
        EXPECT_EQ(t.mfb_1952, r.mfb_1952);
        EXPECT_EQ(t.mfb_1950, r.mfb_1950);
    }
}

// The derived rows keep the shape of the Act's table: bounds rise with
// every row, no column falls, the derived 1954 PIA moves by at most 20
// cents a row, and the 1954 PIA of every listed row is at least the 1952
// amount of the row plus the 5 dollars of the 1954 Act.
TEST(ConversionTable1950, DerivedRowsKeepTheTableShape) {
    for (int r = 2; r <= conversion_1950_rows; ++r) {
        SCOPED_TRACE(r);
        const conversion_1950_row& before = conversion_1950(r - 1);
        const conversion_1950_row& row = conversion_1950(r);
        EXPECT_GT(row.pib_bound, before.pib_bound);
        EXPECT_GE(row.mfb_1954, before.mfb_1954);
        EXPECT_GE(row.mfb_1952, before.mfb_1952);
        EXPECT_GE(row.mfb_1950, before.mfb_1950);
        // Rows 333 to 485 are derived; the catch-all row 486 is listed.
        if (r > 332 && r < conversion_1950_rows) {
            const double step = static_cast<double>(row.pia_1954) - before.pia_1954;
            EXPECT_GE(step, -1e-4);
            EXPECT_LE(step, 0.2 + 1e-4);
        }
        if (r >= conversion_1950_first_listed_1954_pia) {
            const double pia_1950 = r / 10.0 + 19.90;
            const double pia_1952 = round_dime(std::max(pia_1950 + 5.0, 1.125 * pia_1950), 1952);
            EXPECT_GE(row.pia_1954 + 1e-4, pia_1952 + 5.0);
        }
    }
    EXPECT_EQ(conversion_1950(329).pia_1954, 0.0f);
}

TEST(ConversionTable1950, RowOfAPib) {
    struct { float pib; int row; } cases[] = {
        {0.0f, 1}, {10.00f, 1}, {10.01f, 2}, {27.12f, 297}, {29.00f, 329},
        {29.01f, 330}, {44.88f, 485}, {44.89f, 486}, {45.20f, 486}, {99.0f, 486},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pib);
        EXPECT_EQ(conversion_1950_row_for(c.pib), c.row);
    }
}

}  // namespace
}  // namespace calcorin
