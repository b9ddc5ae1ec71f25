// Columns of a summary page and a statement page, field by field. Columns
// count the carriage control as column 1; it is not stored, so printed
// column c is character c-1 of the stored line.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "output/statement_pages.h"
#include "output/summary_pages.h"

using namespace calcorin;

namespace {

struct records {
    std::unique_ptr<workerdata> worker = std::make_unique<workerdata>();
    std::unique_ptr<piaparms> parms = std::make_unique<piaparms>();
    std::unique_ptr<lawchange> law = std::make_unique<lawchange>();
    std::unique_ptr<piadata> results = std::make_unique<piadata>();
    fixed_text<28> stamp{"Mar 14  9: 5 1997"};
    report_context context() { return {*worker, *parms, *law, *results, stamp}; }
};

std::vector<std::string> stored_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The field in printed columns first..last.
std::string field(const std::string& line, int first, int last) {
    if (static_cast<int>(line.size()) < last - 1) return "(line too short: [" + line + "])";
    return line.substr(static_cast<size_t>(first - 2), static_cast<size_t>(last - first + 1));
}

const std::string* line_starting(const std::vector<std::string>& lines, const std::string& start) {
    for (const auto& l : lines)
        if (l.rfind(start, 0) == 0) return &l;
    return nullptr;
}

TEST(page_columns, earnings_used_row_of_a_totalization_case) {
    records r;
    r.worker->benefit_type = r.worker->benefit_kind = kind_old_age;
    r.worker->totalization = true;
    r.worker->first_year = 1985;
    r.worker->last_year = 1985;
    r.results->span_first_year = 1985;  // the computation's span, here the case's own
    r.results->span_last_year = 1985;
    r.worker->qc_year[1985] = 3;
    r.parms->wage_base[1985] = 39600.0;
    r.parms->qc_amount[1985] = 410.0f;
    r.results->earn[earn_col_total_limited][1985] = 1234.565;
    r.results->tot_ratio[1985] = 1.18888f;
    r.results->earn[earn_col_tot][1985] = 20922.16;
    output_file out;
    print_state state;
    write_earnings_used(out, state, r.context());
    const auto lines = stored_lines(out.contents());
    const std::string* row = line_starting(lines, "     1985");
    ASSERT_NE(row, nullptr) << out.contents();
    // Year after six blanks (columns 7-10), then each field after one blank:
    // annual earnings 12 positions, maximum 12, amount per quarter 9, five
    // blanks, quarters 4, relative position 10 with 5 decimals, attributed
    // earnings 12.
    EXPECT_EQ(field(*row, 2, 6), "     ");
    EXPECT_EQ(field(*row, 7, 10), "1985");
    EXPECT_EQ(field(*row, 11, 23), "      1234.57");  // half a cent goes up
    EXPECT_EQ(field(*row, 24, 36), "     39600.00");
    EXPECT_EQ(field(*row, 37, 46), "    410.00");
    EXPECT_EQ(field(*row, 47, 55), "        3");
    EXPECT_EQ(field(*row, 56, 66), "    1.18888");
    EXPECT_EQ(field(*row, 67, 79), "     20922.16");
    EXPECT_EQ(row->size(), 78u);  // 79 columns, the control character not stored
    // The page starts with its header: a form feed in place of the "1".
    EXPECT_EQ(lines.front(), "\f");
    EXPECT_EQ(field(lines[1], 70, 76), "Page  1");
}

TEST(page_columns, earnings_record_row_of_the_statement) {
    records r;
    r.worker->benefit_type = 4;
    r.worker->benefit_kind = kind_old_age;
    r.parms->comp_year = 1997;
    r.parms->wage_base[1990] = 51300.0;
    r.results->earn[earn_col_total_limited][1990] = 30000.49;
    r.results->tax_year[tax_oasdi][1990] = 1860.5f;
    r.results->earn[earn_col_hi_limited][1990] = 30000.5;
    r.results->tax_hi_year[1990] = 435.49f;
    output_file out;
    write_statement_page(out, r.context(), 3);
    const auto lines = stored_lines(out.contents());
    const std::string* row = line_starting(lines, "     1990");
    ASSERT_NE(row, nullptr) << out.contents();
    // From column 7: year 4 positions, maximum 16, taxed earnings 12, taxes
    // 13, HI taxed earnings 12, HI taxes 13, whole dollars rounded.
    EXPECT_EQ(field(*row, 7, 10), "1990");
    EXPECT_EQ(field(*row, 11, 26), "           51300");
    EXPECT_EQ(field(*row, 27, 38), "       30000");
    EXPECT_EQ(field(*row, 39, 51), "         1861");
    EXPECT_EQ(field(*row, 52, 63), "       30001");
    EXPECT_EQ(field(*row, 64, 76), "          435");
    EXPECT_EQ(row->size(), 75u);
    // No page header and no new page: the file is the page.
    EXPECT_EQ(out.contents().find('\f'), std::string::npos);
    const std::string* first = line_starting(lines, "     1937-50");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, "     1937-50       $    0     $     0      $    0      $    0");
}

// A noncovered pension under a computation year from 2025: for a benefit
// month from January 2024 the windfall reduction was repealed, and both the
// estimate page and the Summary of Results say so; for December 2023, or
// under an earlier computation year, the provision is as before and no such
// line is printed. (The stored line lacks its carriage-control blank.)
TEST(page_notes, windfall_repeal_said_on_the_estimate_and_summary_pages) {
    struct row {
        int comp_year;
        month_year benefit;
        bool repeal_shown;
    } rows[] = {{2026, {1, 2024}, true}, {2026, {12, 2023}, false}, {1997, {1, 2024}, false}};
    for (const row& x : rows) {
        SCOPED_TRACE(x.comp_year * 100 + x.benefit.month);
        records r;
        r.worker->benefit_type = r.worker->benefit_kind = kind_old_age;
        r.worker->entitle_date = r.worker->benefit_date = x.benefit;
        r.worker->first_year = r.worker->last_year = 2020;
        r.results->span_first_year = r.results->span_last_year = 2020;
        r.worker->noncovered_pension = 500.0f;
        r.parms->comp_year = x.comp_year;
        output_file estimate;
        write_estimate_page(estimate, r.context());
        EXPECT_EQ(estimate.contents().find("\n  WEP not applied: repealed for months after December 2023\n") !=
                      std::string::npos,
                  x.repeal_shown)
            << estimate.contents();
        output_file summary;
        print_state state;
        write_summary_of_results(summary, state, r.context());
        EXPECT_EQ(summary.contents().find(
                      "\n     Windfall elimination not applied: repealed for months after December 2023\n") !=
                      std::string::npos,
                  x.repeal_shown)
            << summary.contents();
    }
}

}  // namespace
