// The rows of calcorin-batch: amounts written as the screens and reports
// write them, and file names that a spreadsheet or a JSON reader takes back
// unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

}  // namespace
}  // namespace calcorin
