// The real program started with "baseyear.dat" set to a computation year
// after 1997: it loads that year's shipped reference files, and cases whose
// dates lie within the published history compute with it, without being
// asked for assumptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/transcript.h"

namespace fs = std::filesystem;
using namespace calcorin::testing;

namespace {

std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

std::string year_name(const std::string& stem, int year) {
    return stem + std::to_string(year - 1900) + ".dat";
}

program_run run_in_year(const std::string& name, int comp_year, const std::string& keys) {
    const fs::path folder = seeded_folder(name);
    write_file(folder / "baseyear.dat", std::to_string(comp_year) + "\n");
    return run_program_in(folder, keys);
}

// Each shipped year starts the program: the three start-up lines, then the
// main menu; 0 and Return end the run.
TEST(PresentDayProgram, EveryShippedYearStartsUp) {
    for (int c = 1998; c <= 2026; ++c) {
        SCOPED_TRACE(c);
        const program_run run = run_in_year("present_day_start_" + std::to_string(c), c, "0\n\n");
        EXPECT_EQ(run.status, 0);
        const std::string startup = padded("   Reading computation year from baseyear.dat", 48) + "\n" +
                                    padded("   Reading law changes from lawchg.dat", 43) + "\n" +
                                    "   Reading titles of assumptions from " +
                                    padded(year_name("titles", c), 40) + "\n";
        EXPECT_EQ(run.output.substr(0, startup.size()), startup);
        EXPECT_NE(run.output.find("Main menu"), std::string::npos);
        fs::remove_all(run.folder);
    }
}

// Old-age case at the keyboard: male, the recalculation code, no
// projections, no totalization, no Medicare earnings; born 1/2/1944,
// entitled 1/2010, earnings 1966-2009, no prior disability, (the benefit
// date,) no pension, 48 quarters of coverage 1937-1977, maximum earnings
// every year, employee taxes, a name; then calculate, no printed output, exit.
std::string maximum_earner_keys(const std::string& benefit_date) {
    std::string keys = "2\n1\n1\n1\n" + std::string(benefit_date.empty() ? "0" : "1") +
                       "\n0\n0\n0\n0\n1,2,1944\n1,2010\n1966\n2009\n0\n";
    if (!benefit_date.empty()) keys += benefit_date + "\n";
    keys += "0\n48\n";
    for (int y = 1966; y <= 2009; ++y) keys += "1\n";
    return keys + "y\nMax Earner\n\n\n\n\n4\nn\n0\n\n";
}

// The worker of the computation test of a maximum earner retiring at 66 in
// January 2010 (working by hand beside that test): AIME 6976; PIA 2346.80
// in January 2010, 3281.20 in January 2024 after the December increases of
// 2010 to 2023. Family maximum over the 2006 bend points 838, 1210, 1578:
// 1.5 x 838 + 2.72 x 372 + 1.34 x 368 + 1.75 x 521.20 = 1257 + 1011.84 +
// 493.12 + 912.10 = 3674.06 -> 3674.00; x 1.033 = 3795.24 -> 3795.20;
// x 1.023 = 3882.49 -> 3882.40; x 1.058 = 4107.58 -> 4107.50 (January
// 2010); on by the same increases as the PIA to 5743.80 (January 2024).
TEST(PresentDayProgram, MaximumEarnerUnderComputationYear2026) {
    struct row {
        const char* name;
        std::string benefit_date;
        std::string summary;
    };
    const row rows[] = {
        {"present_day_max_2010", "",
         "   Indexed Monthly Earnings  =     6976\n"
         "   Primary Insurance Amount  =  2346.80\n"
         "   Number of months increment =       0\n"
         "   Benefit before rounding   =  2346.80\n"
         "   Benefit after rounding    =  2346.00\n"
         "   Maximum Family Benefit    =  4107.50\n"},
        {"present_day_max_2024", "1,2024",
         "   Indexed Monthly Earnings  =     6976\n"
         "   Primary Insurance Amount  =  3281.20\n"
         "   Number of months increment =       0\n"
         "   Benefit before rounding   =  3281.20\n"
         "   Benefit after rounding    =  3281.00\n"
         "   Maximum Family Benefit    =  5743.80\n"},
    };
    for (const row& x : rows) {
        SCOPED_TRACE(x.name);
        const program_run run = run_in_year(x.name, 2026, maximum_earner_keys(x.benefit_date));
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.output.find(x.summary), std::string::npos) << run.output;
        // Nothing is projected: no assumption form, no refusal.
        EXPECT_EQ(run.output.find("assumptions:"), std::string::npos);
        EXPECT_EQ(run.output.find("starts in wrong year"), std::string::npos);
        fs::remove_all(run.folder);
    }
}

// A personal statement processed in March 2026 for a man born 6/10/1970
// (attained birth date June 9), no planned retirement age, 50000 dollars
// every year 1992-2027 (the statement runs to the year after the
// computation year): the statement's own assumption set (6) is accepted in
// 2026 and the five estimates are computed. Worked by hand from the
// published series, the average wage held at its 2024 level (69846.57)
// from 2025 and no increase after 2025:
//   Indexed earnings 50000 x 69846.57 / AW(Y), in single precision to the
//   cent: 1992 152267.91, 2000 108609.80, 2009 85782.12, 2020 62779.37, 2021
//   57652.90, 2022 54742.87, 2023 52420.21, 2024 on 50000.
//   Death in March 2026 (estimate 4) and disability from March 2026
//   (estimate 5): eligible 2026, indexed to AW(2024), elapsed years
//   1992-2025: 34, 29 computation years: 1992-2020, total 2856000.35, AIME
//   / 348 = 8206; bend points of 2026 1286, 7749: 1157.40 + 2068.16 +
//   0.15 x 457 = 68.55: 3294.11 -> 3294.10 -> 3290 (to 5 dollars below).
//   Child or spouse caring for a child 0.75 x 3290 = 2467.50 -> 2465;
//   disability family maximum 1.5 x 3290 = 4935 (below 0.85 x 8206);
//   surviving family maximum over 1643, 2371, 3093: 2464.50 + 1980.16 +
//   967.48 + 1.75 x 201.10 = 351.93: 5764.06 -> 5764.00 -> 5760.
//   Retirement (estimates 1-3): eligible 2032, indexed to AW(2030) = the
//   2024 level, elapsed years 1992-2031: 40, 35 computation years: 1992-2023 and three
//   years of 50000, total 3170816.33, AIME / 420 = 7549, below the second
//   bend point: 1157.40 + 0.32 x 6263 = 2004.16: 3161.56 -> 3161.50 (cut to
//   the dime); the real-wage gain 1 + 0.01 x
//   (2032 - 2026) = 1.06: 3351.19 -> 3351.10. At 67 in June 2037 (normal
//   retirement age): 3350. At 70: 36 months at 2/3 percent, 1.24: 4155.36 ->
//   4155.30 -> 4155. At 62 and 1 month (July 2032): 59 months early, 1 - 36 x
//   5/900 - 23 x 5/1200 = 0.70416667: 2359.73 -> 2359.70 -> 2355.
TEST(PresentDayProgram, StatementUnderComputationYear2026) {
    std::string keys = "2\n1\n1\n4\n0\n0\n0\n0\n0\n6,10,1970\n3\n0\n1992\n0\n";
    for (int y = 1992; y <= 2027; ++y) keys += "0\n";
    for (int y = 1992; y <= 2027; ++y) keys += "50000\n";
    keys += "y\nPat Doe\n\n\n\n\n4\nn\n0\n\n";
    const program_run run = run_in_year("present_day_statement", 2026, keys);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.find("starts in wrong year"), std::string::npos);
    const std::string estimates =
        "      Retirement benefit at 62 and  1 months ...................... $ 2355\n"
        "      Retirement benefit at 67 and  0 months ...................... $ 3350\n"
        "      Retirement benefit at 70 .................................... $ 4155\n"
        "      Surviving child and/or spouse caring for child .............. $ 2465\n"
        "      Surviving spouse at full retirement age ..................... $ 3290\n"
        "      Maximum surviving family benefit ............................ $ 5760\n"
        "      One-time death benefit ...................................... $  255\n"
        "      Disability benefit .......................................... $ 3290\n"
        "      Maximum disability family benefit ........................... $ 4935\n";
    EXPECT_NE(run.output.find(estimates), std::string::npos) << run.output;
    fs::remove_all(run.folder);
}

}  // namespace
