// The benefit tables of the pre-1977 law, the table in force at a date of
// benefit, and the June 1974 table carried forward. Every expected amount is
// worked from the tables' formulas (the working is beside each row); the
// factors are single-precision constants, so an amount such as 27.50 is held
// a few ten-millionths off, which the comparison allows (far below a dime).
#include "compute/pia_tables.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "wage_indexed_pia_series.h"

namespace calcorin {
namespace {

constexpr double cents_tolerance = 0.001;

struct table_case {
    int ame;
    double pia;
    double mfb;
    int top_ame;  // -1: not checked
};

template <typename Table>
void check_rows(const char* name, Table table, std::initializer_list<table_case> rows) {
    for (const table_case& c : rows) {
        const pia_table_row row = table(c.ame);
        EXPECT_NEAR(row.pia, c.pia, cents_tolerance) << name << " AME " << c.ame;
        EXPECT_NEAR(row.mfb, c.mfb, cents_tolerance) << name << " AME " << c.ame;
        if (c.top_ame >= 0) EXPECT_EQ(row.top_ame, c.top_ame) << name << " AME " << c.ame;
    }
}

TEST(PiaTables, NearestDollarOfTheOldTables) {
    EXPECT_EQ(nearest_dollar_table(158.467), 158.0);
    EXPECT_EQ(nearest_dollar_table(158.49999), 158.0);  // not above 0.49999
    EXPECT_EQ(nearest_dollar_table(158.5), 159.0);
    EXPECT_EQ(nearest_dollar_table(126.795), 127.0);
    EXPECT_EQ(nearest_dollar_table(33.0), 33.0);
}

TEST(PiaTables, Table1952) {
    check_rows("1952", pia_table_1952,
               {
                   {30, 25.00, 45.00, -1},    // 16.50 -> at least 25; 24.00 -> at least 45
                   {50, 27.50, 45.00, -1},    // 27.50 on a dime; 0.8 x 50 = 40 -> 45
                   {100, 55.00, 80.00, -1},   // top of the 55 percent bracket
                   {101, 55.20, 80.80, -1},   // 55 + 0.15 = 55.15 -> 55.20
                   {211, 71.70, 168.75, -1},  // 71.65 -> 71.70; 168.80 -> at most 168.75
                   {250, 77.50, 168.75, -1},  // 55 + 22.50
               });
}

TEST(PiaTables, Table1954) {
    check_rows("1954", pia_table_1954,
               {
                   {40, 30.00, 50.00, -1},    // 22.00 -> at least 30; MFB at least 50
                   {62, 34.10, 51.15, -1},    // 34.10; 1.5 x 34.10 = 51.15 above 49.60
                   {110, 60.50, 90.75, -1},   // top of the 55 percent bracket; 1.5 x 60.50
                   {111, 60.70, 91.05, -1},   // 60.50 + 0.20
                   {200, 78.50, 160.00, -1},  // 60.50 + 18.00; 0.8 x 200 = 160
                   {300, 98.50, 200.00, -1},  // 240 -> at most 200
               });
}

TEST(PiaTables, Table1958) {
    const month_year before_1961{1, 1960};
    check_rows("1958", [&](int a) { return pia_table_1958(a, before_1961); },
               {
                   {50, 33.00, 53.00, -1},     // 27.50 + 3.49 = 30.99 -> 31 -> 33; 33 + 20
                   {84, 50.00, 75.00, -1},     // 46.20 + 3.49 = 49.69 -> 50; 1.5 x 50
                   {85, 50.00, 75.00, -1},     // 0.5885 x 85 = 50.02 -> 50
                   {110, 65.00, 97.50, -1},    // 64.735 -> 65
                   {127, 68.00, 102.00, -1},   // 41.195 + 27.178 = 68.37 -> 68; last AME of PIA + 20 / 1.5 PIA
                   {128, 69.00, 105.60, 132},  // 68.59 -> 69; 69 up to 0.214 n + 41.195 <= 69.49999: n = 132
                   {400, 127.00, 254.00, 403}, // 126.795 -> 127, bracket to 403; 0.8 x 403 -> at most 254
                   {548, 158.00, 254.00, 548}, // 158.467 -> 158; 549 gives 158.681 -> 159
                   {549, 159.00, 254.00, 553}, // the bracket of 159 keeps 553
                   {553, 159.00, 254.00, 553}, // the table's 159 at 553
                   {554, 160.00, 254.00, 557}, // 159.751 -> 160; 557.5 ends the bracket
               });
    // From August 1961 the minimum is 40.
    const pia_table_row low = pia_table_1958(50, {8, 1961});
    EXPECT_NEAR(low.pia, 40.00, cents_tolerance);
    EXPECT_NEAR(low.mfb, 60.00, cents_tolerance);  // 40 + 20 = 60 = 1.5 x 40
    EXPECT_NEAR(pia_table_1958(50, {7, 1961}).pia, 33.00, cents_tolerance);
}

TEST(PiaTables, Table1965) {
    const month_year date{1, 1966};
    check_rows("1965", [&](int a) { return pia_table_1965(a, date); },
               {
                   {50, 44.00, 66.00, -1},     // 1958: 40 (from 1961) + 4 = 44; 1.5 x 44
                   {94, 59.00, 88.50, -1},     // 1958: 55.32 -> 55, + 4
                   {95, 60.00, 90.00, -1},     // 1958: 55.91 -> 56; 1.07 x 56 = 59.92 -> 60.00
                   {141, 76.00, 114.00, 141},  // 1958: 71.37 -> 71; 75.97 -> 76.00; 1.5 x 76
                   {142, 77.10, 116.80, 146},  // 1958: 72 (to 146); 77.04 -> 77.10; MFB 0.8 x 146
                   {314, 115.60, 251.20, 314}, // 1958: 108 (to 314); 115.56 -> 115.60; 0.8 x 314
                   {315, 116.70, 255.20, 319}, // 1958: 109 (to 319); 116.63 -> 116.70; 0.8 x 319
                   {370, 128.40, 296.00, 370}, // 1958: 120 (to 370); 0.8 x 370
                   {371, 129.50, 298.00, 375}, // 1958: 121 (to 375); 0.4 x 5 + 296
                   {403, 135.90, 309.20, 403}, // 1958: 127 (to 403); 135.89 -> 135.90; 0.4 x 33 + 296
                   {404, 137.00, 310.80, 407}, // 1958: 128 (to 407), + 9; 0.4 x 37 + 296
                   {550, 168.00, 368.00, 553}, // 1958: 159 (to 553), + 9; 369.20 -> at most 368
               });
}

TEST(PiaTables, Table1967) {
    const month_year date{2, 1968};
    check_rows("1967", [&](int a) { return pia_table_1967(a, date); },
               {
                   {50, 55.00, 82.50, -1},      // 1965: 44; 49.72 -> 49.80 -> at least 55; 1.5 x 55
                   {178, 95.60, 143.40, 178},   // 1965: 84.60; 95.598 -> 95.60; 1.5 x 95.60
                   {179, 96.80, 146.40, 183},   // 1965: 85.60; MFB 1965's 0.8 x 183
                   {370, 145.10, 296.00, 370},  // 1965: 128.40; 145.092 -> 145.10; 1965's MFB
                   {371, 146.40, 300.00, 375},  // 0.8 x 375
                   {436, 161.60, 348.80, 436},  // 1958: 134.499 -> 134, + 9 = 143; 161.59 -> 161.60; 0.8 x 436
                   {437, 162.80, 350.40, 440},  // 1965: 144; 162.72 -> 162.80; 0.4 x 4 + 348.80
                   {553, 189.90, 395.60, 553},  // 1965: 168; 189.84 -> 189.90; 0.4 x 117 + 348.80
                   {554, 191.00, 396.80, 556},  // 0.2843 x 4 + 189.598 = 190.735 -> 191, to 556
                   {650, 218.00, 434.40, 651},  // 28.43 + 189.598 = 218.028 -> 218, to 651; at most 434.40
               });
}

TEST(PiaTables, Table1969) {
    const month_year date{2, 1970};
    check_rows("1969", [&](int a) { return pia_table_1969(a, date); },
               {
                   {50, 64.00, 96.00, -1},      // 1967: 55; 63.25 -> 63.30 -> at least 64
                   {239, 128.20, 192.30, 239},  // 1967: 111.40; 128.11 -> 128.20; 1.5 x 128.20
                   {240, 129.50, 195.20, 244},  // 1967: 112.60; 129.49 -> 129.50; 1967 MFB 0.8 x 244
                   {650, 250.70, 434.40, 651},  // 1967: 218; 250.70
               });
}

TEST(PiaTables, Table1971) {
    const month_year date{2, 1971};
    check_rows("1971", [&](int a) { return pia_table_1971(a, date); },
               {
                   {50, 70.40, 105.60, -1},     // 1969: 64; 1.5 x 70.40
                   {239, 141.10, 211.70, -1},   // 1969: 128.20; 141.02 -> 141.10; 211.65 -> 211.70
                   {240, 142.50, 214.80, 244},  // 1969: 129.50; 142.45 -> 142.50; 0.88 x 244 = 214.72 -> 214.80
                   {436, 204.50, 383.70, 436},  // 0.88 x 436 = 383.68 -> 383.70
                   {437, 206.10, 385.50, 440},  // 0.44 x 4 + 383.68 = 385.44 -> 385.50
                   {627, 267.00, 467.80, 627},  // 0.44 x 191 + 383.68 = 467.72 -> 467.80
                   {628, 268.20, 469.40, -1},   // 1.75 x 268.20 = 469.35 -> 469.40
                   {651, 275.80, 482.70, -1},   // 1969: 250.70; 275.77 -> 275.80; 482.65 -> 482.70
                   {652, 275.80, 482.70, -1},   // the table's 275.80
                   {653, 276.60, 484.10, -1},   // 276.60 for 653 to 656; 484.05 -> 484.10
                   {656, 276.60, 484.10, -1},
                   {657, 277.40, 485.50, -1},   // 661 / 5 = 132 + 145.40; 485.45 -> 485.50
                   {750, 295.40, 517.00, -1},   // 754 / 5 = 150 + 145.40; 516.95 -> 517.00
               });
}

TEST(PiaTables, Table1972) {
    const month_year date{2, 1973};
    check_rows("1972", [&](int a) { return pia_table_1972(a, date); },
               {
                   {50, 84.50, 126.80, -1},     // 1971: 70.40; 84.48 -> 84.50; 126.72 -> 126.80
                   {502, 271.20, 497.40, -1},   // 1971: 226.00 x 1.2; MFB 1.2 x 414.5 -> 497.40
                   {750, 354.50, 620.40, -1},   // 1971: 295.40; 354.48 -> 354.50; 620.40
                   {751, 355.50, 622.20, -1},   // 755 / 5 = 151 + 204.50; 1.75 x 355.50 = 622.125 -> 622.20
                   {900, 384.50, 672.90, -1},   // 180 + 204.50; 672.875 -> 672.90
               });
    // March to May 1974: the 7 percent step of the 1973 Act.
    check_rows("1972 with the March 1974 step", [](int a) { return pia_table_1972(a, {3, 1974}); },
               {
                   {502, 290.20, 532.30, -1},  // 271.20 x 1.07 = 290.184 -> 290.20; 532.218 -> 532.30
                   {751, 380.40, 665.80, -1},  // 355.50 x 1.07 = 380.385 -> 380.40; 665.754 -> 665.80
               });
    EXPECT_NEAR(pia_table_1972(502, {5, 1974}).pia, 290.20, cents_tolerance);
    EXPECT_NEAR(pia_table_1972(502, {2, 1974}).pia, 271.20, cents_tolerance);
    EXPECT_NEAR(pia_table_1972(502, {6, 1974}).pia, 271.20, cents_tolerance);
}

TEST(PiaTables, TableJune1974) {
    const month_year date{6, 1974};
    check_rows("June 1974", [&](int a) { return pia_table_june_1974(a, date); },
               {
                   {50, 93.80, 140.80, -1},     // 84.50 x 1.11 = 93.795 -> 93.80; 126.80 x 1.11 = 140.748 -> 140.80
                   {502, 301.10, 552.20, -1},   // 271.20 x 1.11 = 301.032 -> 301.10; 497.40 x 1.11 = 552.114 -> 552.20
                   {1000, 449.00, 785.80, -1},  // 1972: 200 + 204.50 = 404.50; 448.995 -> 449.00
                   {1001, 450.00, 787.50, -1},  // 1005 / 5 = 201 + 249.00; 1.75 x 450
                   {1100, 469.00, 820.80, -1},  // 220 + 249.00; 820.75 -> 820.80
               });
}

TEST(PiaTables, TableInForceAtTheDateOfBenefit) {
    struct date_case {
        month_year date;
        int code;
    };
    const date_case dates[] = {
        {{8, 1952}, pia_table_none}, {{9, 1952}, 1}, {{8, 1954}, 1}, {{9, 1954}, 2},
        {{12, 1958}, 2},             {{1, 1959}, 3}, {{12, 1964}, 3}, {{1, 1965}, 4},
        {{1, 1968}, 4},              {{2, 1968}, 5}, {{12, 1969}, 5}, {{1, 1970}, 6},
        {{12, 1970}, 6},             {{1, 1971}, 7}, {{8, 1972}, 7},  {{9, 1972}, 8},
        {{5, 1974}, 8},              {{6, 1974}, pia_table_none},
    };
    for (const date_case& c : dates) {
        workerdata w;
        w.benefit_date = c.date;
        piadata r;
        r.ame_meth[method_new_start] = 100;
        r.pia_meth[method_new_start] = 7.0;
        r.mfb_meth[method_new_start] = 8.0;
        EXPECT_EQ(pia_table_for_date(w, r, method_new_start), c.code)
            << c.date.month << "/" << c.date.year;
        if (c.code == pia_table_none) {
            // No table: the method's amounts stay as they were.
            EXPECT_EQ(r.pia_meth[method_new_start], 7.0);
            EXPECT_EQ(r.mfb_meth[method_new_start], 8.0);
        }
    }
    // AME 100 in September 1952: 55.00 and 80.00; in January 1959: 1958
    // table 0.5885 x 100 = 58.85 -> 59, 1.5 x 59 = 88.50.
    workerdata w;
    piadata r;
    r.ame_meth[method_new_start] = 100;
    w.benefit_date = {9, 1952};
    pia_table_for_date(w, r, method_new_start);
    EXPECT_NEAR(r.pia_meth[method_new_start], 55.00, cents_tolerance);
    EXPECT_NEAR(r.mfb_meth[method_new_start], 80.00, cents_tolerance);
    w.benefit_date = {1, 1959};
    pia_table_for_date(w, r, method_new_start);
    EXPECT_NEAR(r.pia_meth[method_new_start], 59.00, cents_tolerance);
    EXPECT_NEAR(r.mfb_meth[method_new_start], 88.50, cents_tolerance);
}

// The June 1974 table carried forward with the published benefit increases
// and contribution and benefit bases.
struct forward_case {
    piaparms parms = test_series::published_1997();
    lawchange law;
    piadata results;
    double table_pia = -1.0, table_mfb = -1.0, pia = 0.0, mfb = 0.0;

    forward_case() {
        const std::pair<int, double> bases[] = {{1973, 10800}, {1974, 13200}, {1975, 14100},
                                                {1976, 15300}, {1977, 16500}, {1978, 17700},
                                                {1979, 22900}, {1980, 25900}};
        for (const auto& [year, base] : bases) parms.wage_base[year] = base;
    }
    int run(int last_year, int dec78_flag, int elig_year, int ame) {
        return pia_table_forward(parms, law, results, last_year, dec78_flag, elig_year, ame,
                                 table_pia, table_mfb, pia, mfb, 1);
    }
};

TEST(PiaTableForward, PublishedDecember1978AndJune1979Amounts) {
    // AMW 502: June 1974 301.10; 1975 x 1.08 = 325.188 -> 325.20; 1976
    // x 1.064 = 346.01 -> 346.10; 1977 x 1.059 = 366.52 -> 366.60; 1978
    // x 1.065 = 390.43 -> 390.50; June 1979 x 1.099 = 429.16 -> 429.20.
    forward_case k;
    EXPECT_EQ(k.run(1978, 1, 1979, 502), pia_table_code_1973);
    EXPECT_NEAR(k.pia, 390.50, cents_tolerance);
    EXPECT_NEAR(k.table_pia, 390.50, cents_tolerance);  // the December 1978 PIA
    EXPECT_NEAR(k.table_mfb, 552.20, cents_tolerance);  // the June 1974 MFB
    forward_case later;
    later.run(1979, 1, 1979, 502);
    EXPECT_NEAR(later.pia, 429.20, cents_tolerance);
    EXPECT_NEAR(later.table_pia, 390.50, cents_tolerance);
    // Without the December 1978 flag the table outputs keep June 1974.
    forward_case plain;
    plain.run(1979, 0, 1979, 502);
    EXPECT_NEAR(plain.pia, 429.20, cents_tolerance);
    EXPECT_NEAR(plain.table_pia, 301.10, cents_tolerance);
    // MFB: 552.20 -> 596.40 (596.376) -> 634.60 (634.57) -> 672.10 (672.04)
    // -> 715.80 (715.79) -> 786.70 (786.66); 1.5 x PIA is below throughout.
    EXPECT_NEAR(plain.mfb, 786.70, cents_tolerance);
}

TEST(PiaTableForward, BeforeTheFirstIncreaseTheJune1974Table) {
    forward_case k;
    k.run(1974, 0, 1975, 502);
    EXPECT_NEAR(k.pia, 301.10, cents_tolerance);
    EXPECT_NEAR(k.mfb, 552.20, cents_tolerance);
    EXPECT_NEAR(k.table_pia, 301.10, cents_tolerance);
}

TEST(PiaTableForward, EveryAmeStartsFromTheJune1974TableOfItsFormula) {
    // The table's rows are made once; each is the formula's row to the last
    // bit, AMEs below the table's first row included.
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (int ame = -2; ame <= june_1974_table_top; ++ame) {
        forward_case k;
        k.run(1974, 0, 1975, ame);
        const pia_table_row row = pia_table_june_1974(ame, {6, 1974});
        EXPECT_EQ(bits(k.pia), bits(row.pia)) << "AME " << ame;
        EXPECT_EQ(bits(k.mfb), bits(row.mfb)) << "AME " << ame;
        EXPECT_EQ(bits(k.table_pia), bits(row.pia)) << "AME " << ame;
        EXPECT_EQ(bits(k.table_mfb), bits(row.mfb)) << "AME " << ame;
    }
}

TEST(PiaTableForward, LowAmeRuleForEligibilityFrom1982) {
    // 75 x 121.8 / 76 = 120.197 -> 120.20; 1.5 x 120.20 = 180.30.
    forward_case k;
    k.run(1978, 1, 1982, 75);
    EXPECT_NEAR(k.pia, 120.20, cents_tolerance);
    EXPECT_NEAR(k.mfb, 180.30, cents_tolerance);
    EXPECT_NEAR(k.table_pia, 120.20, cents_tolerance);
    EXPECT_NEAR(k.table_mfb, 180.30, cents_tolerance);
    // Eligible in 1981, or without the December 1978 flag, or an AME of 76:
    // the June 1974 table. AME 75: 93.80 -> 101.304 -> 101.40 -> 107.8896
    // -> 107.90 -> 114.27 -> 114.30 -> 121.73 -> 121.80.
    for (const auto& [flag, elig] : {std::pair{1, 1981}, std::pair{0, 1982}}) {
        forward_case table;
        table.run(1978, flag, elig, 75);
        EXPECT_NEAR(table.pia, 121.80, cents_tolerance) << flag << " " << elig;
    }
}

TEST(PiaTableForward, ExtensionAboveAnAmeOf1100) {
    // AME 1200: 1975's monthly base 1175 is below it, 1976's 1275 is not, so
    // the extension year is 1976. June 1974 table at 1100: 469.00. 1975:
    // monthly bases 1100 and 1175: + 0.2 x 75 = 484.00, MFB 1.75 x 484 =
    // 847.00; increase 8 percent: 522.72 -> 522.80, 914.76 -> 914.80. Then
    // (1200 - 1175 + 4) / 5 = 5: 527.80, MFB 923.65 -> 923.70 (rule of 1976).
    // 1976: 561.58 -> 561.60, 982.82 -> 982.90; 1977: 594.73 -> 594.80,
    // 1040.89 -> 1040.90; 1978: 633.46 -> 633.50, 1108.56 -> 1108.60.
    forward_case k;
    k.table_pia = k.table_mfb = -1.0;
    k.run(1978, 0, 1979, 1200);
    EXPECT_NEAR(k.pia, 633.50, cents_tolerance);
    EXPECT_NEAR(k.mfb, 1108.60, cents_tolerance);
    // The table amounts at eligibility are not written above 1100.
    EXPECT_EQ(k.table_pia, -1.0);
    EXPECT_EQ(k.table_mfb, -1.0);
}

TEST(PiaTableForward, AmeAboveEveryBaseUsesTheLastYear) {
    // AME 1500 through 1977 (monthly bases 1175, 1275, 1375): extension year
    // 1977. 469 + 15 = 484.00 (MFB 847.00), 1975: 522.80 / 914.80; 1976: + 20
    // = 542.80, MFB 1.75 x 542.80 = 949.90; 577.54 -> 577.60, 1010.69 ->
    // 1010.70. Then (1500 - 1275 + 4) / 5 = 45: 622.60, MFB 1089.55 ->
    // 1089.60; 1977: 659.33 -> 659.40, 1153.89 -> 1153.90.
    forward_case k;
    k.run(1977, 0, 1979, 1500);
    EXPECT_NEAR(k.pia, 659.40, cents_tolerance);
    EXPECT_NEAR(k.mfb, 1153.90, cents_tolerance);
}

TEST(PiaTableForward, MonthlyBaseRaisedToAMultipleOf5) {
    // AME 2000 through 1980: the 1980 base (25900 / 12 = 2158) is the first
    // that reaches it. The 1979 base of 22900 is not a multiple of 60: its
    // monthly base is 381 x 5 + 5 = 1910 (not 1908), so 1979 adds 0.2 x (1910
    // - 1475) = 87; the end step takes 22900 / 12 = 1908: (2000 - 1908 + 4) /
    // 5 = 19. Worked year by year: 469 + 15 = 484.00 -> 522.80 (1975); + 20 =
    // 542.80 -> 577.60 (1976); + 20 = 597.60 -> 632.90 (1977: 632.86); + 20 = 652.90 -> 695.40 (1978: 695.34); + 87 = 782.40
    // -> 859.90 (1979: 859.86); + 19 = 878.90 -> 1004.60 (1980: 1004.58).
    forward_case k;
    k.run(1980, 0, 1979, 2000);
    EXPECT_NEAR(k.pia, 1004.60, cents_tolerance);
}

TEST(PiaTableForward, ChangeInLawNotchReductionAndHoldback) {
    // A notch reduction of 10 percent on the June 1974 PIA of AME 502 is
    // rounded by the rule of the years before 1973: 0.9 x 301.10 = 270.99
    // -> 271.00, then 1975: 292.68 -> 292.70.
    forward_case k;
    k.results.notch_reduction_pct = 10.0f;
    k.run(1975, 0, 1979, 502);
    EXPECT_NEAR(k.pia, 292.70, cents_tolerance);
    // Change 30 holds back the 1976 increase of a PIA of at least 300 for a
    // worker with 5 or more counted years.
    forward_case held;
    held.law.JIND[30] = 1;
    held.law.JSTART(1, 30) = 1976;
    held.law.JSTART(2, 30) = 1976;
    held.law.korvel_min_pia = 300.0f;
    held.results.korvel_years = 5;
    held.run(1977, 0, 1979, 502);
    // 325.20 (1975), held in 1976, 1977: 325.20 x 1.059 = 344.39 -> 344.40.
    EXPECT_NEAR(held.pia, 344.40, cents_tolerance);
}

TEST(PiaTableForward, CatchUpIncreaseOnThePiaAndTheFamilyMaximum) {
    // A catch-up increase of 50 percent paid in 1976 (computation year 1974,
    // first column) after that year's increase: PIA 346.10 x 1.5 = 519.15
    // -> 519.20, MFB 634.60 x 1.5 = 951.90; 1.5 x 519.20 = 778.80 stays
    // below. 1977: 519.20 x 1.059 = 549.83 -> 549.90, 951.90 x 1.059 =
    // 1008.06 -> 1008.10.
    forward_case k;
    k.parms.comp_year = 1974;
    k.parms.catchup(1, 1) = 50.0;
    k.run(1976, 0, 1979, 502);
    EXPECT_NEAR(k.pia, 519.20, cents_tolerance);
    EXPECT_NEAR(k.mfb, 951.90, cents_tolerance);
    forward_case later = k;
    later.run(1977, 0, 1979, 502);
    EXPECT_NEAR(later.pia, 549.90, cents_tolerance);
    EXPECT_NEAR(later.mfb, 1008.10, cents_tolerance);
    // An entry below 0.05 percent pays nothing: 1976 as without catch-up.
    forward_case small = k;
    small.parms.catchup(1, 1) = 0.04;
    small.run(1976, 0, 1979, 502);
    EXPECT_NEAR(small.pia, 346.10, cents_tolerance);
    EXPECT_NEAR(small.mfb, 634.60, cents_tolerance);
}

TEST(PiaTableLawChanges, PresentLawLeavesTheSpan) {
    lawchange law;
    workerdata w;
    piadata r;
    r.n_comp = 30;
    r.last_yr = 1990;
    r.elig_yr = 1980;
    r.elig_yr_old = 1980;
    r.dob_adj = {1, 1, 1918};
    EXPECT_EQ(notch_reduction(w, law, r), 0.0f);
    EXPECT_EQ(korvel_count(law, r), 0);
    EXPECT_EQ(weighting_end_year(law, r), 1990);
    EXPECT_EQ(new_start_computation_years(law, r), 30);
    EXPECT_EQ(new_start_last_year(law, r), 1990);
    // Change 20: at most 25 years, weighting end 1978; change 22: the span
    // ends with the year of attaining 65 (1983).
    law.JIND[20] = 1;
    law.JIND[22] = 1;
    EXPECT_EQ(new_start_computation_years(law, r), 25);
    EXPECT_EQ(weighting_end_year(law, r), 1978);
    EXPECT_EQ(new_start_last_year(law, r), 1983);
    // Change 21: 3 x (1980 - 1977) = 9 percent; change 25 replaces it with
    // 3.25 x 3 = 9.75.
    lawchange notch;
    notch.JIND[21] = 1;
    EXPECT_EQ(notch_reduction(w, notch, r), 9.0f);
    notch.JIND[25] = 1;
    EXPECT_EQ(notch_reduction(w, notch, r), 9.75f);
    // Change 30 counts the years from 1979 through the last year with
    // earnings of at least its amount.
    lawchange korvel;
    korvel.JIND[30] = 1;
    korvel.korvel_earn_amount = 1000.0f;
    for (int y = 1975; y <= 1990; ++y) r.earn[earn_col_total][y] = y % 2 == 0 ? 1000.0 : 999.0;
    EXPECT_EQ(korvel_count(korvel, r), 6);  // 1980, 1982, ..., 1990
}

}  // namespace
}  // namespace calcorin
