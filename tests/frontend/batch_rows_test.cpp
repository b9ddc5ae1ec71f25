// The rows of calcorin-batch: amounts written as the screens and reports
// write them, and file names that a spreadsheet or a JSON reader takes back
// unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_format.h"
#include "frontend/batch_rows.h"

namespace calcorin {
namespace {

TEST(BatchRows, AmountsAreRoundedAsEveryScreenRoundsThem) {
    const double amounts[] = {0.0,     -0.0,     0.005,     -0.005,     0.125,      2.675,   965.920014,
                              1207.4,  1198.6,   1472.8,    -42.3,      0.1 + 0.2,  1e-12,   999999999.995,
                              1e9,     1e9 + 0.5, 12345678.9, -0.0049999, 65400.0,   1e15,    -1e15};
    for (const double v : amounts) EXPECT_EQ(amount_digits(v), real_digits(v, 2)) << v;
    for (double v = 0.001; v < 5e9; v = v * 1.1 + 0.003) {
        EXPECT_EQ(amount_digits(v), real_digits(v, 2)) << v;
        EXPECT_EQ(amount_digits(-v), real_digits(-v, 2)) << -v;
    }
    for (int cents = -2000; cents <= 200000; cents += 3) {
        const double v = cents / 100.0;
        EXPECT_EQ(amount_digits(v), real_digits(v, 2)) << v;
    }
}

// Every count of dollar digits, from none (0.07) to the four that the row
// writes in one piece and on to the amounts beyond, with the sign of a
// negative amount and none on a zero; a part of a cent that rounds up to a
// whole dollar; and every amount of whole cents around each power of ten of
// dollars as the formatter writes it.
TEST(BatchRows, AmountsOfEveryCountOfDigitsKeepEachDigit) {
    const std::pair<double, const char*> amounts[] = {
        {0.07, "0.07"},
        {-0.07, "-0.07"},
        {-0.001, "0.00"},
        {9.99, "9.99"},
        {9.99609375, "10.00"},
        {-999.999, "-1000.00"},
        {10.0, "10.00"},
        {305.5, "305.50"},
        {-1020.04, "-1020.04"},
        {9999.99, "9999.99"},
        {9999.996, "10000.00"},
        {10000.0, "10000.00"},
        {99999.99, "99999.99"},
        {1234567.89, "1234567.89"},
        {-87654321.09, "-87654321.09"},
        {123456789012.5, "123456789012.50"},
    };
    for (const auto& [amount, digits] : amounts) EXPECT_EQ(amount_digits(amount), digits) << amount;
    for (long long dollars = 1; dollars <= 10000000000LL; dollars *= 10)
        for (long long cents = dollars * 100 - 300; cents <= dollars * 100 + 300; ++cents) {
            const double v = static_cast<double>(cents) / 100.0;
            ASSERT_EQ(amount_digits(v), real_digits(v, 2)) << cents;
            ASSERT_EQ(amount_digits(-v), real_digits(-v, 2)) << -cents;
        }
}

// A difference under a law change is the change's amount less present law's
// as the two rows show them: of either sign, across a whole dollar and a
// power of ten of dollars, and none on a zero.
TEST(BatchRows, DifferencesAreTheAmountsShownSubtracted) {
    struct difference {
        double present;
        double change;
        const char* shown;
    };
    const difference differences[] = {
        {1000.0, 999.99, "-0.01"},     {999.99, 1000.0, "0.01"},    {0.004, 0.0, "0.00"},
        {-0.004, 0.004, "0.00"},       {0.005, 0.0, "-0.01"},       {592.3, 10592.31, "10000.01"},
        {10592.31, 592.3, "-10000.01"}, {1207.4, 1207.4, "0.00"},   {0.0, 123456789.01, "123456789.01"},
    };
    for (const difference& d : differences) {
        case_figures present;
        present.benefit_type = 1;
        present.comp_year = 1997;
        present.pia = d.present;
        case_figures change = present;
        change.pia = d.change;
        std::string row;
        append_row(row_layout{row_format::json_lines, true, false}, {"c", &present, &change, false}, row);
        EXPECT_NE(row.find(std::string(",\"diff_pia\":") + d.shown + ","), std::string::npos) << row;
    }
}

// The amounts the formatter rounds at their edges: exact halves of a cent
// (x.125, x.375, ...: halves go away from zero) and the doubles on either
// side of them, amounts a bit below and above a half that is not exact,
// the edges of the binary exponents, and amounts from every binary
// exponent an amount of the program reaches, with their last bits varied.
TEST(BatchRows, EveryAmountIsRoundedFromItsExactBinaryValue) {
    std::vector<double> amounts;
    for (long long eighths = 0; eighths < 80000; eighths += 1) {
        const double v = static_cast<double>(eighths) / 8.0 + 1024.0 * static_cast<double>(eighths % 7);
        amounts.push_back(v);
        amounts.push_back(std::nextafter(v, 0.0));
        amounts.push_back(std::nextafter(v, 1e300));
    }
    for (int cents = 0; cents < 200000; cents += 7) {
        const double half = (cents + 0.5) / 100.0;
        amounts.push_back(half);
        amounts.push_back(std::nextafter(half, 0.0));
        amounts.push_back(std::nextafter(half, 1e300));
    }
    for (int e = -1074; e <= 60; ++e) {
        const double p = std::ldexp(1.0, e);
        amounts.push_back(p);
        amounts.push_back(std::nextafter(p, 0.0));
        amounts.push_back(p * 1.5);
    }
    // A fixed sequence of bit patterns: every exponent from 2^-20 to 2^56,
    // mantissas from a linear congruential sequence.
    std::uint64_t bits = 88172645463325252ull;
    for (int n = 0; n < 200000; ++n) {
        bits = bits * 6364136223846793005ull + 1442695040888963407ull;
        const int exponent = 1023 - 20 + static_cast<int>((bits >> 33) % 77);
        const std::uint64_t pattern = (static_cast<std::uint64_t>(exponent) << 52) | (bits & ((1ull << 52) - 1));
        amounts.push_back(std::bit_cast<double>(pattern));
    }
    for (const double v : amounts) {
        ASSERT_EQ(amount_digits(v), real_digits(v, 2)) << std::hexfloat << v;
        ASSERT_EQ(amount_digits(-v), real_digits(-v, 2)) << std::hexfloat << -v;
    }
    // Worked by hand: exact halves of a cent go away from zero, the double
    // nearest 2.675 lies below it.
    EXPECT_EQ(amount_digits(0.125), "0.13");
    EXPECT_EQ(amount_digits(-1234.375), "-1234.38");
    EXPECT_EQ(amount_digits(2.675), "2.67");
    EXPECT_EQ(amount_digits(-0.004), "0.00");
}

// The factor is the shortest decimal that reads back as the same single-
// precision value, exactly as std::to_chars writes it: checked for every
// single-precision value from 1/2 up to 2, where every benefit factor lies,
// and for values at and beyond the ends of that range.
TEST(BatchRows, EveryFactorIsItsShortestDecimal) {
    const auto shortest = [](float factor) {
        char digits[64];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, factor).ptr);
    };
    const std::uint32_t from = std::bit_cast<std::uint32_t>(0.5f);
    const std::uint32_t to = std::bit_cast<std::uint32_t>(2.0f);
    for (std::uint32_t bits = from; bits < to; ++bits) {
        const float factor = std::bit_cast<float>(bits);
        const std::string digits = factor_digits(factor);
        const std::string expected = shortest(factor);
        ASSERT_EQ(digits, expected) << std::hexfloat << factor;
    }
    const float beyond[] = {0.0f,  -0.0f, std::nextafter(0.5f, 0.0f), 2.0f, std::nextafter(2.0f, 3.0f), 2.5f,
                            0.25f, 1e-7f, 123456.0f, -1.0f, -0.75f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (const float factor : beyond) EXPECT_EQ(factor_digits(factor), shortest(factor)) << factor;
    // Worked by hand: 0.8 reads back as the single-precision 0.8000000119...;
    // 1 - 2^-24 = 0.99999994039... needs eight places (0.9999999 lies nearer
    // 1 - 2^-23), 1 + 2^-23 = 1.00000011920... seven.
    EXPECT_EQ(factor_digits(1.0f), "1");
    EXPECT_EQ(factor_digits(0.75f), "0.75");
    EXPECT_EQ(factor_digits(0.8f), "0.8");
    EXPECT_EQ(factor_digits(std::nextafter(1.0f, 0.0f)), "0.99999994");
    EXPECT_EQ(factor_digits(std::nextafter(1.0f, 2.0f)), "1.0000001");
}

// An amount that is not finite has no figure: JSON writes null (an empty
// value would not be JSON) and CSV an empty cell; its difference under a law
// change is null too, never a figure taken from nothing.
TEST(BatchRows, AnAmountThatIsNotFiniteIsWrittenAsNoFigure) {
    for (const double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        case_figures present;
        present.benefit_type = 1;
        present.comp_year = 1997;
        present.pia = bad;
        present.mfb = 1110.0;
        present.ben_before_round = 592.3;
        present.ben_after_round = 592.0;
        std::string json;
        append_row(row_layout{}, {"c", &present, nullptr, false}, json);
        EXPECT_NE(json.find("\"pia\":null,\"mfb\":1110.00,"), std::string::npos) << json;
        std::string csv;
        append_row(row_layout{row_format::csv, false, false}, {"c", &present, nullptr, false}, csv);
        EXPECT_EQ(csv.rfind("c,1,1997,,,,1110.00,592.30,592.00,", 0), 0u) << csv;

        case_figures change = present;
        change.pia = 700.0;
        change.mfb = 1110.05;
        std::string both;
        append_row(row_layout{row_format::json_lines, true, false}, {"c", &present, &change, false}, both);
        EXPECT_NE(both.find("\"law_pia\":700.00,"), std::string::npos) << both;
        EXPECT_NE(both.find("\"diff_pia\":null,\"diff_mfb\":0.05,\"diff_ben_before_round\":0.00,"),
                  std::string::npos)
            << both;
    }
}

TEST(BatchRows, FileNamesAreQuotedAndEscapedAsTheFormatsNeed) {
    case_figures unread;
    unread.failure = "Case file cannot be read: No such file or directory";
    struct named {
        const char* file;
        const char* json;
        const char* csv;
    };
    const named names[] = {
        {"plain", "\"plain\"", "plain"},
        {"a,b", "\"a,b\"", "\"a,b\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\"", "\"say \"\"hi\"\"\""},
        {"back\\slash\ttab", "\"back\\\\slash\\u0009tab\"", "back\\slash\ttab"},
        {" blank", "\" blank\"", "\" blank\""},
    };
    for (const named& n : names) {
        std::string json;
        append_row(row_layout{}, {n.file, &unread, nullptr, false}, json);
        EXPECT_EQ(json.rfind(std::string("{\"file\":") + n.json + ",", 0), 0u) << json;
        EXPECT_EQ(json.back(), '\n');
        std::string csv;
        append_row(row_layout{row_format::csv, false, false}, {n.file, &unread, nullptr, false}, csv);
        EXPECT_EQ(csv.rfind(std::string(n.csv) + ",", 0), 0u) << csv;
    }
}

// A file name or failure text of any length goes into the row whole, after
// what the row's text held already: thousands of characters, every one of
// them escaped, quoted or doubled as the formats need, reach the row in
// their order, and the row's cells go on after them.
TEST(BatchRows, LongTextsReachTheRowWholeAndInOrder) {
    std::string name;
    std::string json_name = "\"";
    std::string csv_name = "\"";
    const char pieces[] = {'a', '"', '\\', '\x01', ',', '\x1f', ' ', 'z'};
    for (int k = 0; k < 7000; ++k) {
        const char c = pieces[static_cast<std::size_t>(k * 5 % 8)];
        name += c;
        // JSON: the quote and the backslash after a backslash, characters
        // below 0x20 as \u00 and two hex digits.
        if (c == '"' || c == '\\')
            json_name += std::string{'\\', c};
        else if (c == '\x01')
            json_name += "\\u0001";
        else if (c == '\x1f')
            json_name += "\\u001f";
        else
            json_name += c;
        // CSV: a quote doubled inside the quotes.
        csv_name += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    json_name += '"';
    csv_name += '"';
    case_figures unread;
    unread.failure = name;
    for (const bool json : {true, false}) {
        const row_layout layout{json ? row_format::json_lines : row_format::csv, false, false};
        std::string row = "earlier row\n";
        append_row(layout, {name, &unread, nullptr, false}, row);
        const std::string& quoted = json ? json_name : csv_name;
        const std::string expected_start = json ? "earlier row\n{\"file\":" + quoted + ",\"benefit_type\":null,"
                                                : "earlier row\n" + quoted + ",,,";
        ASSERT_EQ(row.substr(0, expected_start.size()), expected_start);
        const std::string expected_failure = json ? "\"message_text\":" + quoted + ",\"pia\":null," : "," + quoted + ",,";
        EXPECT_NE(row.find(expected_failure, expected_start.size()), std::string::npos) << "json " << json;
        EXPECT_EQ(row.substr(row.size() - 2), json ? "}\n" : ",\n") << "json " << json;
    }
}

// The insured-status codes are one character each, written as any text of
// that character: escaped in JSON, quoted in CSV where a spreadsheet would
// split or trim the cell.
TEST(BatchRows, InsuredStatusCodesAreWrittenAsTextsOfOneCharacter) {
    struct code_cell {
        char code;
        std::string json;
        std::string csv;
    };
    const code_cell codes[] = {
        {'F', "\"F\"", "F"},           {' ', "\" \"", "\" \""},         {',', "\",\"", "\",\""},
        {'"', "\"\\\"\"", "\"\"\"\""}, {'\\', "\"\\\\\"", "\\"}, {'\0', "\"\\u0000\"", std::string(1, '\0')},
        {'\n', "\"\\u000a\"", "\"\n\""},
    };
    for (const code_cell& c : codes) {
        case_figures f;
        f.benefit_type = 1;
        f.comp_year = 1997;
        f.ihigh = 3;
        f.ins_status = 'F';
        f.ins_status_2 = c.code;
        f.ins_status_dib = 'I';
        std::string json;
        append_row(row_layout{}, {"c", &f, nullptr, false}, json);
        const std::string json_cells = "\"ins_status\":\"F\",\"ins_status_2\":" + c.json + ",\"ins_status_dib\":\"I\",";
        EXPECT_NE(json.find(json_cells), std::string::npos) << json;
        std::string csv;
        append_row(row_layout{row_format::csv, false, false}, {"c", &f, nullptr, false}, csv);
        EXPECT_NE(csv.find(",F," + c.csv + ",I,"), std::string::npos) << csv;
    }
}

// A whole number is written with every digit and no leading zero: the
// average monthly earnings of every count of digits, below and above the
// four that go into the row in one piece, and a negative one.
TEST(BatchRows, WholeNumbersOfEveryCountOfDigitsKeepEachDigit) {
    const std::pair<int, const char*> wholes[] = {
        {0, "0"},       {7, "7"},       {10, "10"},         {99, "99"},         {100, "100"},      {999, "999"},
        {1000, "1000"}, {9999, "9999"}, {10000, "10000"},   {123456, "123456"}, {-5, "-5"},
        {2147483647, "2147483647"},     {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& [ame, digits] : wholes) {
        case_figures f;
        f.benefit_type = 1;
        f.comp_year = 2024;
        f.ihigh = 3;
        f.ame = ame;
        std::string json;
        append_row(row_layout{}, {"c", &f, nullptr, false}, json);
        EXPECT_NE(json.find(std::string(",\"ame\":") + digits + ","), std::string::npos) << json;
        EXPECT_NE(json.find(",\"comp_year\":2024,"), std::string::npos) << json;
        std::string csv;
        append_row(row_layout{row_format::csv, false, false}, {"c", &f, nullptr, false}, csv);
        EXPECT_NE(csv.find(std::string("Formula (1977 Act),") + digits + ","), std::string::npos) << csv;
    }
}

// Every method's row carries that method's title, and a number that is no
// method an empty title.
TEST(BatchRows, EachMethodsRowCarriesItsOwnTitle) {
    const std::pair<int, std::string> titles[] = {
        {-1, ""},
        {0, ""},
        {1, "Old-Start Calculation"},
        {2, "New-Start Calculation (pre-1977 Act)"},
        {3, "Wage-Indexed Formula (1977 Act)"},
        {4, "Transitional Guarantee (1977 Act)"},
        {5, "Special Minimum"},
        {6, "Re-indexed Widow (1983 Act)"},
        {7, "Frozen Minimum (1977 Act)"},
        {8, "Change in law"},
        {9, ""},
    };
    for (const auto& [method, title] : titles) {
        case_figures f;
        f.benefit_type = 1;
        f.comp_year = 1997;
        f.ihigh = method;
        f.ame = 1844;
        std::string json;
        append_row(row_layout{}, {"c", &f, nullptr, false}, json);
        EXPECT_NE(json.find(",\"method_title\":\"" + title + "\",\"ame\":1844,"), std::string::npos) << json;
        std::string csv;
        append_row(row_layout{row_format::csv, false, false}, {"c", &f, nullptr, false}, csv);
        EXPECT_NE(csv.find("," + std::to_string(method) + "," + title + ",1844,"), std::string::npos) << csv;
    }
}

// A statement case: every column in its place, the amounts in dollars and
// cents, the factor as its shortest decimal, the estimates numbered 1 to 5.
TEST(BatchRows, AComputedStatementRowCarriesEveryColumnInOrder) {
    case_figures f;
    f.benefit_type = 4;
    f.comp_year = 1997;
    f.pia = 740.0;
    f.mfb = 1110.0;
    f.ben_before_round = 592.3;
    f.ben_after_round = 592.0;
    f.ben_factor = 0.8f;
    f.ihigh = 3;
    f.ame = 1844;
    f.ins_status = 'F';
    f.ins_status_2 = ' ';
    f.ins_status_dib = 'I';
    for (int k = 1; k <= 5; ++k) {
        f.stmt_pia[k] = 100.0 * k;
        f.stmt_mfb[k] = 150.0 * k + 0.05;
        f.stmt_ben[k] = -5.0 * k;
    }
    std::string json;
    append_row(row_layout{}, {"s.case", &f, nullptr, false}, json);
    EXPECT_EQ(json,
              "{\"file\":\"s.case\",\"benefit_type\":4,\"comp_year\":1997,\"message_number\":null,"
              "\"message_text\":null,\"pia\":740.00,\"mfb\":1110.00,\"ben_before_round\":592.30,"
              "\"ben_after_round\":592.00,\"ben_factor\":0.8,\"ihigh\":3,"
              "\"method_title\":\"Wage-Indexed Formula (1977 Act)\",\"ame\":1844,\"ins_status\":\"F\","
              "\"ins_status_2\":\" \",\"ins_status_dib\":\"I\","
              "\"stmt_pia_1\":100.00,\"stmt_pia_2\":200.00,\"stmt_pia_3\":300.00,\"stmt_pia_4\":400.00,"
              "\"stmt_pia_5\":500.00,\"stmt_mfb_1\":150.05,\"stmt_mfb_2\":300.05,\"stmt_mfb_3\":450.05,"
              "\"stmt_mfb_4\":600.05,\"stmt_mfb_5\":750.05,\"stmt_ben_1\":-5.00,\"stmt_ben_2\":-10.00,"
              "\"stmt_ben_3\":-15.00,\"stmt_ben_4\":-20.00,\"stmt_ben_5\":-25.00}\n");
    std::string csv;
    append_row(row_layout{row_format::csv, false, false}, {"s.case", &f, nullptr, false}, csv);
    EXPECT_EQ(csv,
              "s.case,4,1997,,,740.00,1110.00,592.30,592.00,0.8,3,Wage-Indexed Formula (1977 Act),1844,F,\" \",I,"
              "100.00,200.00,300.00,400.00,500.00,150.05,300.05,450.05,600.05,750.05,"
              "-5.00,-10.00,-15.00,-20.00,-25.00\n");
}

// Under a law change the header names the second calculation's columns
// "law_" and the differences "diff_", the estimates numbered in each.
TEST(BatchRows, TheLawChangeHeaderNamesBothCalculationsAndTheirDifferences) {
    const std::string header = header_line(row_layout{row_format::csv, true, false});
    const std::string figures =
        "message_number,message_text,pia,mfb,ben_before_round,ben_after_round,ben_factor,ihigh,method_title,ame,"
        "ins_status,ins_status_2,ins_status_dib,stmt_pia_1,stmt_pia_2,stmt_pia_3,stmt_pia_4,stmt_pia_5,"
        "stmt_mfb_1,stmt_mfb_2,stmt_mfb_3,stmt_mfb_4,stmt_mfb_5,stmt_ben_1,stmt_ben_2,stmt_ben_3,stmt_ben_4,"
        "stmt_ben_5";
    std::string law_figures;
    for (std::size_t start = 0; start < figures.size();) {
        const std::size_t end = std::min(figures.find(',', start), figures.size());
        law_figures += (start == 0 ? "law_" : ",law_") + figures.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_EQ(header, "file,benefit_type,comp_year," + figures + "," + law_figures +
                          ",diff_pia,diff_mfb,diff_ben_before_round,diff_ben_after_round,"
                          "diff_stmt_pia_1,diff_stmt_pia_2,diff_stmt_pia_3,diff_stmt_pia_4,diff_stmt_pia_5,"
                          "diff_stmt_mfb_1,diff_stmt_mfb_2,diff_stmt_mfb_3,diff_stmt_mfb_4,diff_stmt_mfb_5,"
                          "diff_stmt_ben_1,diff_stmt_ben_2,diff_stmt_ben_3,diff_stmt_ben_4,diff_stmt_ben_5\n");
}

// A row without statement estimates (a retirement case, and a second
// calculation that failed) leaves every statement cell empty, yet a JSON row
// still names each cell as the CSV header does, in the same order, and a CSV
// row has one cell for each name of the header.
TEST(BatchRows, EmptyStatementCellsKeepTheHeadersNamesAndPlaces) {
    case_figures present;
    present.benefit_type = 1;
    present.comp_year = 2030;
    present.pia = 1000.0;
    present.ins_status = 'F';
    case_figures change = present;
    change.message = 0;
    change.failure = "no law change";
    for (const bool claiming : {false, true}) {
        const row_layout csv_layout{row_format::csv, true, claiming};
        const row_layout json_layout{row_format::json_lines, true, claiming};
        std::string header = header_line(csv_layout);
        ASSERT_FALSE(header.empty());
        header.pop_back();
        std::vector<std::string> names;
        for (std::size_t start = 0; start <= header.size();) {
            const std::size_t end = std::min(header.find(',', start), header.size());
            names.push_back(header.substr(start, end - start));
            start = end + 1;
        }
        std::string json;
        append_row(json_layout, {"r.case", &present, &change, claiming}, json);
        std::vector<std::string> keys;
        for (std::size_t at = json.find('"'); at != std::string::npos; at = json.find('"', at)) {
            const std::size_t end = json.find('"', at + 1);
            const bool key = json[end + 1] == ':';
            if (key) keys.push_back(json.substr(at + 1, end - at - 1));
            at = end + 1;
        }
        EXPECT_EQ(keys, names) << "claiming table " << claiming;
        for (const char* prefix : {"\"", "\"law_", "\"diff_"})
            for (const char* series : {"stmt_pia_", "stmt_mfb_", "stmt_ben_"})
                for (int k = 1; k <= 5; ++k) {
                    const std::string cell = std::string(prefix) + series + std::to_string(k) + "\":null";
                    EXPECT_NE(json.find(cell), std::string::npos) << cell;
                }
        std::string csv;
        append_row(csv_layout, {"r.case", &present, &change, claiming}, csv);
        EXPECT_EQ(std::count(csv.begin(), csv.end(), ','), static_cast<long>(names.size() - 1));
        // The present law's 15 statement cells, empty, then the law_ message
        // number, empty, and the law_ message text.
        EXPECT_NE(csv.find(",F,\" \",\" \"" + std::string(17, ',') + "no law change,"), std::string::npos) << csv;
        EXPECT_EQ(csv.back(), '\n');
        EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    }
}

}  // namespace
}  // namespace calcorin
