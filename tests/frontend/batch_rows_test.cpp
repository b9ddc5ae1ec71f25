// The rows of calcorin-batch: amounts written as the screens and reports
// write them, and file names that a spreadsheet or a JSON reader takes back
// unchanged.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace calcorin
