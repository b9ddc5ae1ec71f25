#include "compute/bend_points.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "compute/family_maximum.h"
#include "compute/method_order.h"
#include "compute/wage_indexed_pia.h"
#include "compute/wage_indexed_pia_series.h"
#include "reference/reference_files.h"

using namespace calcorin;

namespace {

// Published bend points by year of first eligibility: PIA formula (two) and
// family maximum (three). The average wages of the published series give
// each of them when 180, 1085, 230, 332 and 433 are moved by
// AW(E - 2) / AW(1977) and rounded to the dollar.
struct row {
    int year, pia1, pia2, mfb1, mfb2, mfb3;
};
const row published[] = {
    {1979, 180, 1085, 230, 332, 433},  {1980, 194, 1171, 248, 358, 467},
    {1981, 211, 1274, 270, 390, 508},  {1982, 230, 1388, 294, 425, 554},
    {1983, 254, 1528, 324, 468, 610},  {1984, 267, 1612, 342, 493, 643},
    {1985, 280, 1691, 358, 517, 675},  {1986, 297, 1790, 379, 548, 714},
    {1987, 310, 1866, 396, 571, 745},  {1988, 319, 1922, 407, 588, 767},
    {1989, 339, 2044, 433, 626, 816},  {1990, 356, 2145, 455, 656, 856},
    {1991, 370, 2230, 473, 682, 890},  {1992, 387, 2333, 495, 714, 931},
    {1993, 401, 2420, 513, 740, 966},  {1994, 422, 2545, 539, 779, 1016},
    {1995, 426, 2567, 544, 785, 1024}, {1996, 437, 2635, 559, 806, 1052},
    {1997, 455, 2741, 581, 839, 1094},
};

void expect_published_bend_points(const piaparms& parms) {
    for (const row& r : published) {
        std::array<int, 5> pia_bp{};
        pia_bend_points(parms, r.year, pia_bp);
        EXPECT_EQ(pia_bp, (std::array<int, 5>{0, 0, r.pia1, r.pia2, 0})) << r.year;

        piadata results;
        std::array<int, 5> mfb_bp{};
        mfb_bend_points(parms, results, r.year, mfb_bp);
        EXPECT_EQ(mfb_bp, (std::array<int, 5>{0, 0, r.mfb1, r.mfb2, r.mfb3})) << r.year;
        EXPECT_EQ(results.mfb_pct, (std::array<float, 5>{0.0f, 1.50f, 2.72f, 1.34f, 1.75f})) << r.year;
    }
}

}  // namespace

TEST(bend_points, published_for_every_eligibility_year_1979_to_1997) {
    expect_published_bend_points(test_series::published_1997());
}

TEST(bend_points, published_from_the_shipped_historical_amounts) {
    std::istringstream in;
    std::ostringstream out;
    console con(in, out);
    piaparms parms;
    parms.comp_year = 1997;
    ASSERT_EQ(load_reference_amounts(con, parms, fixed_text<80>(std::string(CALCORIN_DATA_DIR) + "/")), 0)
        << out.str();
    expect_published_bend_points(parms);
}

TEST(bend_points, rounded_to_the_nearest_dollar_halves_up) {
    // 180 x 1.5025 = 270.45 -> 270; 1085 x 1.5025 = 1630.2125 -> 1630;
    // 230 x 1.5 = 345 exactly; 433 x 1.5 = 649.5 -> 650 (half away from zero).
    EXPECT_EQ(wage_indexed_bend_point(180, 1.5025), 270);
    EXPECT_EQ(wage_indexed_bend_point(1085, 1.5025), 1630);
    EXPECT_EQ(wage_indexed_bend_point(230, 1.5), 345);
    EXPECT_EQ(wage_indexed_bend_point(433, 1.5), 650);
}

TEST(bend_points, wages_needed_must_be_known) {
    piaparms parms = test_series::published_1997();
    EXPECT_TRUE(bend_point_wages_known(parms, 1997));
    EXPECT_FALSE(bend_point_wages_known(parms, 1938)) << "no average wage before 1937";
    EXPECT_FALSE(bend_point_wages_known(parms, 1999)) << "1997 not yet projected: 0";
    parms.awi[1977] = 0.0;
    EXPECT_FALSE(bend_point_wages_known(parms, 1997));
}

namespace calcorin {
namespace {

// The bend points the 1977 Act set for eligibility in 1979: 180 and 1085
// dollars of the PIA formula, 230, 332 and 433 of the family maximum; and
// the five-year transitional guarantee from 1979.
TEST(dated_amounts, bend_point_bases_and_the_guarantee_period_of_the_1977_act) {
    EXPECT_EQ(value_in_year(pia_bend_point_bases, 1979), (std::array<int, 2>{180, 1085}));
    EXPECT_EQ(value_in_year(pia_bend_point_bases, 1997), (std::array<int, 2>{180, 1085}));
    EXPECT_EQ(value_in_year(mfb_bend_point_bases, 1979), (std::array<int, 3>{230, 332, 433}));
    EXPECT_EQ(value_in_year(transitional_guarantee_periods, first_guarantee_year), 5);
    EXPECT_EQ(guarantee_period(lawchange{}), 5);
}

}  // namespace
}  // namespace calcorin
