#pragma once
// The conversion tables that turn the primary insurance benefit (PIB) of
// the 1939 Act, after its increments, into the amounts of later Acts: the
// 1950 Act's table (486 rows, with the amounts of the 1952 and 1954 Acts
// beside it) and the 1958 Act's table (51 rows, each giving the average
// monthly earnings that the row converts to).
namespace calcorin {

// One row of the 1958 conversion table.
struct conversion_1958_row {
    float pib_bound = 0.0f;  // highest PIB after increments of the row
    int ame = 0;             // average monthly earnings, whole dollars
};

// One row of the 1950 conversion table.
struct conversion_1950_row {
    float pib_bound = 0.0f;  // highest PIB after increments of the row
    float pia_1954 = 0.0f;   // PIA under the 1954 Act (rows 330 to 486; 0 below)
    float mfb_1954 = 0.0f;   // family maximum under the 1954 Act
    float mfb_1952 = 0.0f;   // family maximum under the 1952 Act
    float mfb_1950 = 0.0f;   // family maximum under the 1950 Act
};

inline constexpr int conversion_1958_rows = 51;
inline constexpr int conversion_1950_rows = 486;
// First row of the 1950 table whose 1954 PIA is listed rather than computed.
inline constexpr int conversion_1950_first_listed_1954_pia = 330;

// Row `row` (1..51) of the 1958 table; a row outside the table is refused
// with std::out_of_range.
const conversion_1958_row& conversion_1958(int row);

// Row `row` (1..486) of the 1950 table; a row outside the table is refused
// with std::out_of_range.
const conversion_1950_row& conversion_1950(int row);

// The row of the 1958 table for a PIB after increments: the first of rows 1
// to 50 whose bound is at least the PIB, else row 51 (whose bound is never
// compared).
int conversion_1958_row_for(float pib_incr);

// The row of the 1950 table for a PIB after increments: the first of rows 1
// to 485 whose bound is at least the PIB, else the catch-all row 486.
int conversion_1950_row_for(float pib_incr);

}  // namespace calcorin
