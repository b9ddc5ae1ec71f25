#include "base/fixed_format.h"

#include <gtest/gtest.h>

using namespace calcorin;

TEST(fixed_format, integers_right_aligned_or_asterisks) {
    EXPECT_EQ(fmt_int(5, 3), "  5");
    EXPECT_EQ(fmt_int(-12, 4), " -12");
    EXPECT_EQ(fmt_int(1997, 4), "1997");
    EXPECT_EQ(fmt_int(12345, 4), "****");
}

TEST(fixed_format, reals_round_halves_away_from_zero) {
    struct row {
        double value;
        int width, decimals;
        const char* expected;
    };
    const row rows[] = {
        {0.125, 6, 2, "  0.13"},        // an exact half in binary goes up
        {-0.125, 6, 2, " -0.13"},       // and away from zero below it
        {2.5, 4, 0, "  3."},            // whole-number fields keep their point
        {2.675, 6, 2, "  2.67"},        // held as 2.67499999...: below the half
        {1234.5, 8, 1, "  1234.5"},
        {65400.0, 9, 2, " 65400.00"},
        {-0.001, 6, 2, "  0.00"},       // no minus sign on a zero
        {0.5, 3, 2, ".50"},             // leading zero dropped when one column short
        {123456.0, 5, 1, "*****"},
        {9999999.0, 7, 0, "*******"},   // eight positions with the point
    };
    for (const row& r : rows) EXPECT_EQ(fmt_real(r.value, r.width, r.decimals), r.expected) << r.value;
}

TEST(fixed_format, text_cut_or_padded_and_placed_by_column) {
    EXPECT_EQ(fmt_text("abc", 5), "abc  ");
    EXPECT_EQ(fmt_text("abcdef", 3), "abc");
    std::string line;
    put_at(line, 4, "Not available");
    EXPECT_EQ(line, "   Not available");
    put_at(line, 20, "x");
    EXPECT_EQ(line, "   Not available   x");
}
