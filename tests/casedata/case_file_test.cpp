/*
 * Checks that case files are written and read back correctly, that each broken file gives its
 * message number, and that opening and saving by name behave as the screen shows. Small builders
 * make records the reader accepts; a test changes one, turns it into text with the writer, may
 * replace single lines of that text, and reads it back. A read answers 0 or a message number, 69
 * standing for lines that cannot be read. The computation year in the parameters, 1997 in most
 * reads, decides which keyboard years a case keeps. The tests at the end work through a console
 * fed with typed keys and real folders, where a save is first opened and then written.
 */
#include "casedata/case_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_faults.h"
#include "support/transcript.h"

using namespace calcorin;
namespace fs = std::filesystem;

namespace {

// The expected years below hang on this value: keyboard benefit increases are kept from 1997
// itself, average-wage increases from 1996, the year before, and ad hoc wage bases from 1998, the
// year after. Changing it means reworking those numbers and the lengths of the statement cases,
// which run through 1998.
constexpr int comp_year = 1997;

// Sets the computation year and leaves the other parameters as a new object has them. Each call
// gives a separate object owned by the caller, so published percentages that one test puts in
// cannot reach the read of another.
std::unique_ptr<piaparms> reference_1997() {
    auto p = std::make_unique<piaparms>();
    p->comp_year = comp_year;
    return p;
}

// An old-age case for 1997 that every check of the reader accepts.
workerdata old_age_case() {
    workerdata w;
    w.sex = 1;
    w.benefit_type = 1;
    w.benefit_kind = 1;
    w.birth_date = {6, 15, 1935};
    w.entitle_date = {7, 1997};
    w.benefit_date = {7, 1997};
    // The span 1953-1996 has 44 years, a number the line arithmetic of later tests relies on: 44
    // earnings types, 44 amounts and 44 tax types. Without projections the years before projection
    // must match the ends of the span, so tests that move one end move its partner as well.
    w.first_year = 1953;
    w.first_year_before_proj = 1953;
    w.last_year_before_proj = 1996;
    w.last_year = 1996;
    // A different amount for each year shows up a value read into the wrong year: 1953 has 1000,
    // 1960 has 1700 and 1996 has 1000 + 100 x 43 = 5300. No year comes to 4321.00, which a later
    // test uses to find one line by its text.
    for (int y = 1953; y <= 1996; ++y) w.earn_oasdi[y] = 1000.0 + 100.0 * (y - 1953);
    // One year of type 1 among zeros is enough for a round trip to notice tax types that are
    // dropped or shifted.
    w.tax_type[1980] = 1;
    // The two totals agree because the span holds no year before 1951.
    w.qc_1937 = 100;
    w.qc_1951 = 100;
    w.bi_assumption = 1;
    w.awi_assumption = 1;
    w.catchup_flag = 'N';
    w.wage_base_code = 1;
    w.worker_name = "JOHN Q PUBLIC";
    w.worker_address[0] = "12 MAIN STREET";
    w.worker_address[1] = "SPRINGFIELD";
    w.worker_ssn = "123-45-6789";
    return w;
}

// Worker who died in 5/1996, with benefits from 6/1996. The argument selects the widow's fields:
// type 1 has none, type 2 has a birth date and an onset date, type 3 a birth date alone. A type
// outside 1 to 3 would give a record the reader refuses with 13.
workerdata survivor_case(int survivor_type) {
    workerdata w = old_age_case();
    w.benefit_type = 2;
    w.benefit_kind = 2;
    w.death_date = {5, 1996};
    w.entitle_date = {6, 1996};
    w.benefit_date = {6, 1996};
    w.last_year_before_proj = 1995;
    w.last_year = 1995;
    // The span now ends in 1995 and the file carries no amount past it. The 5300 left by the
    // old-age case would come back as 0 and fail the comparison of years.
    w.earn_oasdi[1996] = 0.0;
    w.survivor_type = survivor_type;
    if (survivor_type >= 2) w.widow_birth_date = {2, 2, 1938};
    if (survivor_type == 2) w.widow_onset_date = {4, 5, 1995};
    return w;
}

// The dates follow the order the reader asks for: onset in 3/1995, waiting period from 4/1995,
// entitlement in 9/1995. Tests break that order one date at a time, for instance with a waiting
// period in 12/1994, before the onset year.
workerdata disability_case() {
    workerdata w = old_age_case();
    w.benefit_type = 3;
    w.benefit_kind = 3;
    w.disab_code = 1;
    w.onset_date = {3, 10, 1995};
    w.waiting_start = {4, 1995};
    w.entitle_date = {9, 1995};
    w.benefit_date = {9, 1995};
    w.last_year_before_proj = 1994;
    w.last_year = 1994;
    // Both years lie past the shortened span, which ends in 1994, and must be 0 as they will be
    // after reading.
    w.earn_oasdi[1995] = 0.0;
    w.earn_oasdi[1996] = 0.0;
    return w;
}

// An old-age case with an earlier disability. The year of prior entitlement has to lie from the
// onset year, 1990, through the year of entitlement, 1997; 1989 and 1998 are the refused
// neighbours tried below.
workerdata prior_disability_case() {
    workerdata w = old_age_case();
    w.disab_code = 1;
    w.onset_date = {3, 10, 1990};
    w.prior_entitle_date = {9, 1990};
    return w;
}

// A statement case of 1997 in its normal form: earnings through 1998,
// quarters of coverage by year from 1968 through 1977.
workerdata statement_case() {
    workerdata w;
    w.sex = 2;
    w.benefit_type = 4;
    w.benefit_kind = 1;
    w.birth_date = {3, 3, 1950};
    w.process_month = 5;
    w.retire_age = 65;
    w.first_year = 1968;
    w.first_year_before_proj = 1968;
    // A forward projection is coded although the given years already reach the last year, 1998.
    // That is the normal form of a statement, so a record without the code would not come back
    // equal to itself.
    w.fwd_proj_code = 1;
    w.last_year_before_proj = 1998;
    w.last_year = 1998;
    // Gives 500 x (1968 - 1960) = 4000 in the first year, 18000 in 1996 and 19000 in 1998. The
    // 18000 is the amount expected to be carried forward when a statement saved in an earlier year
    // is extended.
    for (int y = 1968; y <= 1998; ++y) w.earn_oasdi[y] = 500.0 * (y - 1960);
    for (int y = 1968; y <= 1977; ++y) w.qc_year[y] = 4;
    w.qc_1937 = 40;  // ten years of four quarters
    w.qc_1951 = 40;
    w.bi_assumption = 6;
    w.awi_assumption = 6;
    w.catchup_flag = 'N';
    w.wage_base_code = 1;
    w.worker_name = "ANN STATEMENT";
    w.worker_ssn = "987-65-4321";
    return w;
}

// Produces the whole file as text without touching the disk. The writer refuses none of the bad
// values used below, which is how broken files are made; the parameters supply the computation
// year stored in the first line.
std::string written(const workerdata& w, const piaparms& p) {
    std::ostringstream out;
    write_case_lines(out, w, p);
    return out.str();
}

// Returns the message number of the read, 0 for success. The record is replaced on success and
// stays as it was on failure, unlike with read_case_in_place, which clears its record first.
int read_text(const std::string& text, workerdata& w, piaparms& p) {
    std::istringstream in(text);
    return read_case(in, w, p);
}

// Index 0 is the first line of the file, so file line n is element n - 1. The newline that ends
// the text adds no empty element at the end.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Undoes lines_of for text whose last line ends in a newline, as the writer's does. No lines at
// all give an empty text, which serves as the empty file.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// Works on series types that state their own first_year and last_year. The full range is compared,
// both ends included, not just the span of the case, so a value that strays outside the span is
// found too.
template <typename Series>
void expect_same_years(const Series& expected, const Series& actual, const char* what) {
    for (int y = Series::first_year; y <= Series::last_year; ++y)
        EXPECT_EQ(expected[y], actual[y]) << what << " " << y;
}

// Compares the case fields with exact equality, so the expected record must already hold its reals
// as the file rounds them. The keyboard increases, the catch-up table and the ad hoc bases are
// left out; tests that depend on them compare them separately.
void expect_same_case(const workerdata& e, const workerdata& a) {
    EXPECT_EQ(e.sex, a.sex);
    EXPECT_EQ(e.benefit_type, a.benefit_type);
    EXPECT_EQ(e.benefit_kind, a.benefit_kind);
    EXPECT_EQ(e.recalc, a.recalc);
    EXPECT_EQ(e.totalization, a.totalization);
    EXPECT_EQ(e.medicare, a.medicare);
    EXPECT_EQ(e.birth_date, a.birth_date);
    EXPECT_EQ(e.entitle_date, a.entitle_date);
    EXPECT_EQ(e.benefit_date, a.benefit_date);
    EXPECT_EQ(e.process_month, a.process_month);
    EXPECT_EQ(e.retire_age, a.retire_age);
    EXPECT_EQ(e.first_year, a.first_year);
    EXPECT_EQ(e.first_year_before_proj, a.first_year_before_proj);
    EXPECT_EQ(e.last_year_before_proj, a.last_year_before_proj);
    EXPECT_EQ(e.last_year, a.last_year);
    EXPECT_EQ(e.back_proj_code, a.back_proj_code);
    EXPECT_EQ(e.back_proj_pct, a.back_proj_pct);
    EXPECT_EQ(e.fwd_proj_code, a.fwd_proj_code);
    EXPECT_EQ(e.fwd_proj_pct, a.fwd_proj_pct);
    expect_same_years(e.earn_type, a.earn_type, "earn_type");
    expect_same_years(e.earn_oasdi, a.earn_oasdi, "earn_oasdi");
    expect_same_years(e.earn_hi, a.earn_hi, "earn_hi");
    expect_same_years(e.tax_type, a.tax_type, "tax_type");
    expect_same_years(e.qc_year, a.qc_year, "qc_year");
    EXPECT_EQ(e.qc_1937, a.qc_1937);
    EXPECT_EQ(e.qc_1951, a.qc_1951);
    EXPECT_EQ(e.death_date, a.death_date);
    EXPECT_EQ(e.survivor_type, a.survivor_type);
    EXPECT_EQ(e.disab_code, a.disab_code);
    EXPECT_EQ(e.onset_date, a.onset_date);
    EXPECT_EQ(e.prior_entitle_date, a.prior_entitle_date);
    EXPECT_EQ(e.waiting_start, a.waiting_start);
    EXPECT_EQ(e.widow_birth_date, a.widow_birth_date);
    EXPECT_EQ(e.widow_onset_date, a.widow_onset_date);
    EXPECT_EQ(e.bi_assumption, a.bi_assumption);
    EXPECT_EQ(e.awi_assumption, a.awi_assumption);
    EXPECT_EQ(e.catchup_flag, a.catchup_flag);
    EXPECT_EQ(e.bi_title, a.bi_title);
    EXPECT_EQ(e.awi_title, a.awi_title);
    EXPECT_EQ(e.wage_base_code, a.wage_base_code);
    EXPECT_EQ(e.noncovered_pension, a.noncovered_pension);
    EXPECT_EQ(e.worker_name, a.worker_name);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e.worker_address[i], a.worker_address[i]) << "address " << i;
    EXPECT_EQ(e.worker_ssn, a.worker_ssn);
}

}  // namespace

// ---------------------------------------------------------------------------
// Round trips: each field comes back, reals rounded to their line form.

TEST(case_file_round_trip, every_kind_of_case_reads_back_as_written) {
    // The trace name tells which kind of case a mismatch belongs to, since the comparison itself
    // reports just the field or the year.
    struct row {
        const char* name;
        workerdata w;
    };
    const row rows[] = {
        {"old-age with prior disability entitlement", prior_disability_case()},
        {"young survivor", survivor_case(1)},
        {"disabled widow", survivor_case(2)},
        {"aged widow", survivor_case(3)},
        {"disability with waiting period", disability_case()},
    };
    // Writing and reading share one parameter object here, so the computation year stored in the
    // file equals the current one and no year is extended or dropped.
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        auto p = reference_1997();
        workerdata back;
        ASSERT_EQ(read_text(written(r.w, *p), back, *p), 0);
        expect_same_case(r.w, back);
    }
}

// With totalization the quarters are stored year by year and the reader adds up both totals
// itself. The record goes in with totals that contradict its years, which shows that the sums and
// not the stored totals come back.
TEST(case_file_round_trip, totalization_quarters_by_year_replace_the_totals) {
    workerdata w = old_age_case();
    w.totalization = true;
    // Starting one year before 1951 makes the two totals differ: the 4 quarters of 1950 count
    // toward the total from 1937 but not toward the one from 1951.
    w.first_year = 1950;
    w.first_year_before_proj = 1950;
    for (int y = 1950; y <= 1996; ++y) w.earn_oasdi[y] = 2000.0;
    w.qc_year[1950] = 4;
    for (int y = 1951; y <= 1977; ++y) w.qc_year[y] = y % 5;
    // Neither 10 nor 5 fits the years above, which add up to 57 and 53.
    w.qc_1937 = 10;
    w.qc_1951 = 5;
    auto p = reference_1997();
    workerdata back;
    ASSERT_EQ(read_text(written(w, *p), back, *p), 0);
    // 1951-1954 give 1+2+3+4 = 10, 1955-1974 four cycles of 0..4 = 40,
    // 1975-1977 give 0+1+2 = 3: 53 from 1951; with the 4 of 1950, 57.
    w.qc_1937 = 57;
    // From here the record serves as the expected result: its totals are overwritten with the sums
    // and the years are left alone.
    w.qc_1951 = 53;
    expect_same_case(w, back);
}

// Exercises the optional parts of the file together: both projections, HI earnings, both titles,
// keyboard increases with the catch-up table, and ad hoc bases. Values with more decimals than
// their lines hold go in, and the expected record is then corrected to the rounded values.
TEST(case_file_round_trip, keyboard_assumptions_and_ad_hoc_bases_come_back_rounded) {
    workerdata w = old_age_case();
    w.medicare = true;
    w.recalc = true;
    w.benefit_date = {12, 1999};
    w.back_proj_code = 2;
    w.back_proj_pct = 1.234f;
    w.first_year_before_proj = 1960;
    w.fwd_proj_code = 2;
    w.fwd_proj_pct = 3.456f;
    w.last_year = 2000;
    // These years are covered by the backward projection, which starts from 1960, and their
    // amounts do not come back from the file. They are cleared so that the written record can
    // serve as the expected one.
    for (int y = 1953; y < 1960; ++y) w.earn_oasdi[y] = 0.0;
    w.earn_oasdi[1970] = 12345.678;
    w.earn_type[1971] = 2;
    w.earn_oasdi[1971] = 0.0;
    // HI amounts must come back for the full span 1953-2000, including the years that the
    // projections cover for the OASDI earnings. They run from 30 in 1953 to 500 in 2000, apart
    // from the 1999 amount replaced below to test rounding.
    for (int y = 1953; y <= 2000; ++y) w.earn_hi[y] = 10.0 * (y - 1950);
    w.earn_hi[1999] = 77.777;
    w.bi_assumption = 7;
    w.awi_assumption = 7;
    w.catchup_flag = 'Y';
    w.bi_title = "  Leading blanks are kept in a title";
    w.awi_title = "Own average wage increases";
    w.wage_base_code = 2;
    w.noncovered_pension = 123.456f;
    w.worker_address[2] = "ZIP 00000";

    auto p = reference_1997();
    p->bi_pct[1996] = 3.0f;  // historical: not part of the case
    // 1996 lies before the computation year, so this increase must come back as 0 even though it
    // equals the published one.
    w.keyboard_bi_pct[1996] = 3.0f;
    w.keyboard_bi_pct[1997] = 2.9f;
    w.keyboard_bi_pct[1998] = 3.456f;
    // Zero is an ordinary increase for a projected year and has to be read without an error.
    w.keyboard_bi_pct[1999] = 0.0f;
    // The extra 0.03 is lost at one decimal: row 1, column 1 goes in as 1.13 and comes back as
    // 1.1; row 10, column 8 goes in as 10.83 and comes back as 10.8. The expected value is formed
    // as (10k + j) / 10, a single division, which gives the double nearest to the printed decimal,
    // where k + 0.1 j might differ in its last bit.
    for (int k = 1; k <= 10; ++k)
        for (int j = 1; j <= 8; ++j) w.keyboard_catchup(k, j) = k + 0.1 * j + 0.03;
    // Average-wage increases begin a year before the benefit increases, hence 1996 for a
    // computation year of 1997. The value needs a fifth decimal, which its line drops by rounding
    // to 4.5679.
    for (int y = 1996; y <= 1999; ++y) w.keyboard_awi_pct[y] = 4.56789f;
    // Ad hoc bases start in the year after the computation year. One fraction lies below a half
    // and one above, so rounding to whole dollars is tried both ways: down to 68400 and up to
    // 71001.
    w.ad_hoc_wage_base[1998] = 68400.4;
    w.ad_hoc_wage_base[1999] = 71000.6;
    w.ad_hoc_wage_base_old_law[1998] = 50700.0;
    w.ad_hoc_wage_base_old_law[1999] = 52800.0;
    const std::string text = written(w, *p);

    // The text is read against new parameters, so what the case gets back can only have come from
    // the file.
    auto fresh = reference_1997();
    fresh->bi_pct[1996] = 3.0f;
    workerdata back;
    ASSERT_EQ(read_text(text, back, *fresh), 0);
    // Rounded to the line forms: F6.2 1.234 -> 1.23, 3.456 -> 3.46;
    // F10.2 12345.678 -> 12345.68, 77.777 -> 77.78, 123.456 -> 123.46.
    w.back_proj_pct = 1.23f;
    w.fwd_proj_pct = 3.46f;
    w.earn_oasdi[1970] = 12345.68;
    w.earn_hi[1999] = 77.78;
    w.noncovered_pension = 123.46f;
    // Covers the ordinary fields; the keyboard series need the separate checks that follow.
    expect_same_case(w, back);
    // The published increase of 1996 belongs to the parameters and must survive the read, while
    // the same year in the case's own series comes back as 0.
    EXPECT_EQ(fresh->bi_pct[1996], 3.0f);
    EXPECT_EQ(back.keyboard_bi_pct[1996], 0.0f);
    EXPECT_EQ(back.keyboard_bi_pct[1997], 2.9f);
    EXPECT_EQ(back.keyboard_bi_pct[1998], 3.46f);
    EXPECT_EQ(back.keyboard_bi_pct[1999], 0.0f);
    // 8F7.1: k + 0.1 j + 0.03 -> k + 0.1 j.
    for (int k = 1; k <= 10; ++k)
        for (int j = 1; j <= 8; ++j) EXPECT_EQ(back.keyboard_catchup(k, j), (10 * k + j) / 10.0) << k << "," << j;
    // F8.4: 4.56789 -> 4.5679, from the year before the computation year.
    for (int y = 1996; y <= 1999; ++y) EXPECT_EQ(back.keyboard_awi_pct[y], 4.5679f) << y;
    EXPECT_EQ(back.keyboard_awi_pct[1995], 0.0f);
    // Whole dollars, the nearest: 68400.4 -> 68400, 71000.6 -> 71001.
    EXPECT_EQ(back.ad_hoc_wage_base[1998], 68400.0);
    EXPECT_EQ(back.ad_hoc_wage_base[1999], 71001.0);
    EXPECT_EQ(back.ad_hoc_wage_base_old_law[1998], 50700.0);
    EXPECT_EQ(back.ad_hoc_wage_base_old_law[1999], 52800.0);
    EXPECT_EQ(back.ad_hoc_wage_base[1997], 0.0);
}

// Saves the answer in lower case and expects it in upper case, together with its effect on the
// table: for y the saved 2.5 returns, for n the table is zero although both the saved record and
// the record read into held increases.
TEST(case_file_round_trip, catch_up_answer_is_read_in_upper_case) {
    // "y" is saved with its ten lines of increases; "n" without them, and
    // the increases left from an earlier case are cleared.
    const struct {
        char saved;
        char read;
        double increase;
    } rows[] = {{'y', 'Y', 2.5}, {'n', 'N', 0.0}};
    for (const auto& r : rows) {
        workerdata w = old_age_case();
        // The catch-up answer goes with keyboard benefit increases, so the assumption is set to 7
        // before the answer is tried.
        w.bi_assumption = 7;
        w.catchup_flag = r.saved;
        auto p = reference_1997();
        w.keyboard_catchup(3, 4) = 2.5;
        workerdata back;
        back.keyboard_catchup(3, 4) = 9.5;  // left from an earlier case
        ASSERT_EQ(read_text(written(w, *p), back, *p), 0) << r.saved;
        EXPECT_EQ(back.catchup_flag, r.read);
        EXPECT_EQ(back.keyboard_catchup(3, 4), r.increase) << r.saved;
    }
}

// ---------------------------------------------------------------------------
// Statement (NOVIS) cases

TEST(case_file_statement, normal_form_reads_back_unchanged) {
    // The builder already gives the normal form, so writing must change nothing. The next test
    // leans on this: it compares other records with this same builder's result.
    const workerdata w = statement_case();
    auto p = reference_1997();
    workerdata back;
    ASSERT_EQ(read_text(written(w, *p), back, *p), 0);
    expect_same_case(w, back);
}

// Two records that are not in normal form must be written as the same statement, apart from the
// entitlement and benefit dates, which are kept as the record holds them.
TEST(case_file_statement, is_written_in_normal_form_whatever_the_record_holds) {
    struct row {
        const char* what;
        std::function<void(workerdata&)> change;
    };
    const row rows[] = {
        {"as entry leaves it: earnings types, no projection, a span ending early, ad hoc bases",
         [](workerdata& w) {
             // Without a forward projection the span ends in 1996. The expected case runs through
             // 1998 with a projection code, so the writer has to supply both the code and the last
             // two years from the earnings it finds in the record.
             w.fwd_proj_code = 0;
             w.last_year_before_proj = 1996;
             w.last_year = 1996;
             w.earn_type[1980] = 3;
             w.disab_code = 1;
             w.wage_base_code = 2;
         }},
        {"as the fifth statement estimate leaves it: a disability case ending in 1996",
         [](workerdata& w) {
             // The kind must return to 1 and the disability code, onset date and survivor type
             // must vanish from the file. The last year goes back from 1996 to 1998.
             w.benefit_kind = 3;
             w.disab_code = 1;
             w.onset_date = {5, 15, 1997};
             w.entitle_date = {5, 1997};
             w.benefit_date = {5, 1997};
             w.last_year = 1996;
             w.survivor_type = 1;
         }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        workerdata w = statement_case();
        // The first row gives 1980 an earnings type of its own, 3. Setting its amount to 0 here,
        // and in the expected record, lets both rows share one expected result in which 1980 is an
        // ordinary year of type 0 with no earnings.
        w.earn_oasdi[1980] = 0.0;
        r.change(w);
        auto p = reference_1997();
        workerdata back;
        ASSERT_EQ(read_text(written(w, *p), back, *p), 0);
        // The normal form: earnings through 1998 projected at 0 percent,
        // every year given year by year, no disability, automatic wage bases.
        workerdata expected = statement_case();
        expected.earn_oasdi[1980] = 0.0;
        // The second row carries 5/1997 in both dates and the first row none, so these two fields
        // are taken from the written record instead of from the builder.
        expected.entitle_date = w.entitle_date;
        expected.benefit_date = w.benefit_date;
        expect_same_case(expected, back);
    }
}

// A statement runs through the year after its computation year: saved in 1995 it ends in 1996,
// read in 1997 it must end in 1998. The added years repeat the last stored amount, and their tax
// types stay 0.
TEST(case_file_statement, saved_in_an_earlier_year_is_extended_to_the_current_one) {
    workerdata w = statement_case();
    w.last_year_before_proj = 1996;
    w.last_year = 1996;
    // Amounts of 1997 and 1998 are removed so that the 18000 expected there can come only from the
    // extension.
    w.earn_oasdi[1997] = 0.0;
    w.earn_oasdi[1998] = 0.0;
    // Marks the last stored year, to show that its tax type stays in 1996 and is not copied along
    // with the earnings.
    w.tax_type[1996] = 1;
    piaparms saved_in_1995;
    saved_in_1995.comp_year = 1995;
    const std::string text = written(w, saved_in_1995);
    // Makes sure that the file really carries 1995, as otherwise nothing would have to be
    // extended. The first line is the computation year after a leading blank.
    ASSERT_EQ(lines_of(text)[0], " 1995");

    auto p = reference_1997();
    workerdata back;
    ASSERT_EQ(read_text(text, back, *p), 0);
    EXPECT_EQ(back.last_year_before_proj, 1998);
    EXPECT_EQ(back.last_year, 1998);
    // The stored last year earned 500 x (1996 - 1960) = 18000.
    for (int y = 1996; y <= 1998; ++y) {
        EXPECT_EQ(back.earn_oasdi[y], 18000.0) << y;
        EXPECT_EQ(back.earn_type[y], 0) << y;
    }
    EXPECT_EQ(back.tax_type[1996], 1);
    EXPECT_EQ(back.tax_type[1997], 0);
    EXPECT_EQ(back.tax_type[1998], 0);
    // The extension stops at 1998 and does not run one year too far.
    EXPECT_EQ(back.earn_oasdi[1999], 0.0);
}

TEST(case_file_statement, birth_year_limit_is_the_one_entry_uses) {
    // Entry takes a statement worker born up to the year before the
    // computation year; the reader takes the same and no later one.
    const struct {
        int birth_year;
        int expected;
    } rows[] = {{1996, 0}, {1997, 55}};
    for (const auto& r : rows) {
        workerdata w = statement_case();
        w.birth_date.year = r.birth_year;
        // The span is moved up to 1997 because a first year before the year of birth is refused
        // with 122, which would hide the limit under test for the worker born in 1996.
        w.first_year = 1997;
        w.first_year_before_proj = 1997;
        w.qc_1937 = 0;
        w.qc_1951 = 0;
        // The span no longer holds any of the years 1968-1977, so their quarters are removed
        // together with the totals.
        for (int y = 1968; y <= 1977; ++y) w.qc_year[y] = 0;
        auto p = reference_1997();
        workerdata back;
        EXPECT_EQ(read_text(written(w, *p), back, *p), r.expected) << r.birth_year;
    }
}

// ---------------------------------------------------------------------------
// A case saved in an earlier computation year never overwrites history.

TEST(case_file_keyboard_series, are_kept_only_for_years_projected_now) {
    // Saves in 1995 and reads in 1997. In each of the three series the first two saved years have
    // since become history: benefit increases 1995-1996, average-wage increases 1994-1995 and
    // bases 1996-1997 are dropped, and later ones are kept.
    workerdata w = old_age_case();
    w.recalc = true;
    // The benefit date reaches 1998, so the file holds keyboard values past the computation year
    // of the read. With the builder's 7/1997 there would be little left to keep.
    w.benefit_date = {12, 1998};
    w.bi_assumption = 7;
    w.awi_assumption = 7;
    w.wage_base_code = 2;
    piaparms saved_in_1995;
    saved_in_1995.comp_year = 1995;
    for (int y = 1995; y <= 1998; ++y) w.keyboard_bi_pct[y] = 9.0f;
    for (int y = 1994; y <= 1998; ++y) w.keyboard_awi_pct[y] = 8.0f;
    for (int y = 1996; y <= 1998; ++y) w.ad_hoc_wage_base[y] = 99900.0;
    const std::string text = written(w, saved_in_1995);

    auto p = reference_1997();
    // Published values unlike the saved ones (3 against 9, 4 against 8, 65400 against 99900) make
    // an overwrite of history visible.
    p->bi_pct[1996] = 3.0f;
    p->awi_pct[1995] = 4.0f;
    p->wage_base[1997] = 65400.0;
    workerdata back;
    ASSERT_EQ(read_text(text, back, *p), 0);
    // The case keeps the years projected now; the published history is
    // never written.
    EXPECT_EQ(back.keyboard_bi_pct[1995], 0.0f);
    EXPECT_EQ(back.keyboard_bi_pct[1996], 0.0f);
    EXPECT_EQ(back.keyboard_bi_pct[1997], 9.0f);
    EXPECT_EQ(back.keyboard_awi_pct[1995], 0.0f);
    EXPECT_EQ(back.keyboard_awi_pct[1996], 8.0f);
    EXPECT_EQ(back.ad_hoc_wage_base[1997], 0.0);
    EXPECT_EQ(back.ad_hoc_wage_base[1998], 99900.0);
    EXPECT_EQ(p->bi_pct[1995], 0.0f);
    EXPECT_EQ(p->bi_pct[1996], 3.0f);
    EXPECT_EQ(p->bi_pct[1997], 0.0f);
    EXPECT_EQ(p->awi_pct[1995], 4.0f);
    EXPECT_EQ(p->awi_pct[1996], 0.0f);
    EXPECT_EQ(p->wage_base[1997], 65400.0);
    EXPECT_EQ(p->wage_base[1998], 0.0);
}

// A case saved in a later computation year lacks the first years that the
// current year projects (the 1997 benefit increase, the 1996 average-wage
// increase, the 1998 bases): it is refused rather than computed with 0 there.
TEST(case_file_keyboard_series, saved_in_a_later_computation_year_are_refused) {
    struct row {
        const char* what;
        // Each row switches one series to keyboard or ad hoc values and leaves the other two
        // automatic, so every one of the three has to cause the refusal by itself.
        int bi, awi, wage_base_code;
    };
    const row rows[] = {
        {"benefit increases", 7, 1, 1},
        {"average-wage increases", 1, 7, 1},
        {"ad hoc wage bases", 1, 1, 2},
    };
    for (const row& r : rows) {
        workerdata w = old_age_case();
        w.recalc = true;
        w.benefit_date = {12, 2000};
        w.bi_assumption = r.bi;
        w.awi_assumption = r.awi;
        w.wage_base_code = r.wage_base_code;
        piaparms saved_in_1998;
        saved_in_1998.comp_year = 1998;
        // The ranges are those a save in 1998 has: increases from 1998, average wages from 1997
        // and bases from 1999. Reading in 1997 needs each of them one year earlier.
        for (int y = 1998; y <= 2000; ++y) w.keyboard_bi_pct[y] = 3.0f;
        for (int y = 1997; y <= 2000; ++y) w.keyboard_awi_pct[y] = 4.0f;
        for (int y = 1999; y <= 2000; ++y) {
            w.ad_hoc_wage_base[y] = 70000.0;
            w.ad_hoc_wage_base_old_law[y] = 52000.0;
        }
        const std::string text = written(w, saved_in_1998);
        auto p = reference_1997();
        workerdata back;
        EXPECT_EQ(read_text(text, back, *p), 69) << r.what;
    }
}

// ---------------------------------------------------------------------------
// Broken case files: each check gives its message.

namespace {

// Names the valid record a broken case starts from. Starting from a valid one matters because the
// reader reports a single message, and a second fault in the record could decide it.
enum class base { old_age, survivor, widow, disability, statement };

// Gives a new record for each row, so the changes of one row do not reach the next. Survivor
// stands for type 1, without a widow's dates, and widow for type 2, which has both birth and
// onset.
workerdata base_case(base b) {
    switch (b) {
        case base::old_age: return old_age_case();
        case base::survivor: return survivor_case(1);
        case base::widow: return survivor_case(2);
        case base::disability: return disability_case();
        case base::statement: return statement_case();
    }
    // Reached only by a value outside the five enumerators; an empty record then results.
    return {};
}

// One row of the tables below: the record to start from, the change to make to it before it is
// written, and the number the read must return. Rows of the table of passing values use the same
// type with 0.
struct broken_case {
    const char* what;
    base from;
    std::function<void(workerdata&, piaparms&)> change;
    int expected;
};

// Moves the benefit date to the end of 1999 so that the file has lines for keyboard values beyond
// the computation year: benefit increases 1997-1999, average wages 1996-1999, bases 1998-1999. It
// chooses no assumption; the caller still sets 7 or, for the bases, 2.
void keyboard(workerdata& w) {
    w.recalc = true;
    w.benefit_date = {12, 1999};
}

}  // namespace

// Each row makes a valid record wrong, writes it and reads the text, so the reader meets the bad
// value in its ordinary line form. Where a record breaks two rules, the expected number also fixes
// which check comes first or wins.
TEST(case_file_reader, each_check_gives_its_message) {
    const broken_case rows[] = {
        {"sex 3", base::old_age, [](workerdata& w, piaparms&) { w.sex = 3; }, 1},
        {"benefit type 5", base::old_age, [](workerdata& w, piaparms&) { w.benefit_type = 5; }, 6},
        {"birth month 13", base::old_age, [](workerdata& w, piaparms&) { w.birth_date.month = 13; }, 4},
        {"birth day 32", base::old_age, [](workerdata& w, piaparms&) { w.birth_date.day = 32; }, 4},
        {"birth year 2076", base::old_age, [](workerdata& w, piaparms&) { w.birth_date.year = 2076; }, 55},
        {"birth year 1799", base::old_age, [](workerdata& w, piaparms&) { w.birth_date.year = 1799; }, 55},
        {"processing month 0", base::statement, [](workerdata& w, piaparms&) { w.process_month = 0; }, 56},
        {"entitlement month 13", base::old_age, [](workerdata& w, piaparms&) { w.entitle_date.month = 13; }, 2},
        {"entitlement year 1939", base::old_age, [](workerdata& w, piaparms&) { w.entitle_date.year = 1939; }, 3},
        {"entitlement month and year both bad: the year wins", base::old_age,
         [](workerdata& w, piaparms&) { w.entitle_date = {13, 2076}; }, 3},
        {"benefit before entitlement", base::old_age,
         [](workerdata& w, piaparms&) {
             w.recalc = true;
             // Entitlement stays at 7/1997, so the benefit date is a single month too early.
             w.benefit_date = {6, 1997};
         },
         114},
        {"benefit year 2076", base::old_age,
         [](workerdata& w, piaparms&) {
             w.recalc = true;
             w.benefit_date = {1, 2076};
         },
         119},
        {"backward projection code 3", base::old_age, [](workerdata& w, piaparms&) { w.back_proj_code = 3; }, 25},
        {"first year 1936", base::old_age,
         [](workerdata& w, piaparms&) {
             // One year before 1937. The worker was born in 1935, so the rule about the year of
             // birth is kept and message 8 comes from the range of years alone.
             w.back_proj_code = 1;
             w.first_year = 1936;
         },
         8},
        {"first year before projection 2076", base::old_age,
         [](workerdata& w, piaparms&) {
             w.back_proj_code = 1;
             w.first_year_before_proj = 2076;
         },
         8},
        {"first year before the year of birth", base::old_age,
         [](workerdata& w, piaparms&) { w.birth_date.year = 1954; }, 122},
        {"born after 1936, first year before 1951", base::old_age,
         [](workerdata& w, piaparms&) {
             // A first year of 1950 does not come before the birth in 1937, so the 122 expected
             // here belongs to the other rule, that for workers born after 1936 earnings start in
             // 1951 or later.
             w.birth_date.year = 1937;
             w.first_year = 1950;
             w.first_year_before_proj = 1950;
         },
         122},
        {"first year before projection earlier than the first year", base::old_age,
         [](workerdata& w, piaparms&) {
             // The span starts in 1953, and 1952 as the first year before projection would lie
             // outside it.
             w.back_proj_code = 1;
             w.first_year_before_proj = 1952;
         },
         101},
        // Values entry refuses: taken, they came back from the next Save in a
        // form (asterisks) that no later Open could read.
        {"backward projection 9.91 percent", base::old_age,
         [](workerdata& w, piaparms&) {
             w.back_proj_code = 1;
             // Just over the limit: 9.91 is the next value after 9.90 that a line of two decimals
             // can hold. Exactly 9.9 is accepted, as the forward projection shows in the table of
             // passing values.
             w.back_proj_pct = 9.91f;
         },
         106},
        {"backward projection below 0", base::old_age,
         [](workerdata& w, piaparms&) {
             w.back_proj_code = 1;
             w.back_proj_pct = -0.01f;
         },
         106},
        {"forward projection 50 percent", base::old_age,
         [](workerdata& w, piaparms&) {
             w.fwd_proj_code = 1;
             w.fwd_proj_pct = 50.0f;
         },
         108},
        {"forward projection code 3", base::old_age, [](workerdata& w, piaparms&) { w.fwd_proj_code = 3; }, 27},
        {"last year before projection 2076", base::old_age,
         [](workerdata& w, piaparms&) {
             // The value also lies after the last year, 1996, which would be 102. Expecting 9
             // shows that the range of the year is judged first.
             w.fwd_proj_code = 1;
             w.last_year_before_proj = 2076;
         },
         9},
        {"last year 2076", base::old_age, [](workerdata& w, piaparms&) { w.last_year = 2076; }, 9},
        // Without a forward projection the given span ends with the last year,
        // so it too ends before the first year; the span's own message, 9,
        // is the one given, as in validation.
        {"last year before the first year", base::old_age,
         [](workerdata& w, piaparms&) {
             w.last_year = 1952;
             w.last_year_before_proj = 1952;
         },
         9},
        {"sixty years of earnings", base::old_age,
         [](workerdata& w, piaparms&) {
             // The limit goes by the difference of the two years: 2013 - 1953 = 60 is refused,
             // while 2012, a difference of 59, is among the values that pass.
             w.fwd_proj_code = 1;
             w.last_year = 2013;  // 1953 + 60
         },
         26},
        {"last year before projection after the last year", base::old_age,
         [](workerdata& w, piaparms&) {
             w.fwd_proj_code = 1;
             // Given years end in 1996 but the whole span in 1995, so the projection would start
             // after its own end.
             w.last_year = 1995;
         },
         102},
        {"last year before projection before the first before projection", base::old_age,
         [](workerdata& w, piaparms&) {
             w.back_proj_code = 1;
             w.fwd_proj_code = 1;
             // Given years would run from 1960 back to 1905. The year 1905 also comes before the
             // first year, 1953, yet the number expected is 102 and not 9.
             w.first_year_before_proj = 1960;
             w.last_year_before_proj = 1905;
         },
         102},
        {"earnings type 5", base::old_age, [](workerdata& w, piaparms&) { w.earn_type[1960] = 5; }, 7},
        {"quarters 1937-1977 negative", base::old_age, [](workerdata& w, piaparms&) { w.qc_1937 = -1; }, 33},
        {"quarters 1951-1977 negative", base::old_age,
         [](workerdata& w, piaparms&) {
             // A span that starts before 1951 gives the 1951-1977 total a meaning of its own
             // beside the one from 1937. The birth year moves back to 1930 because a worker born
             // after 1936 may not start before 1951.
             w.birth_date.year = 1930;
             w.first_year = 1948;
             w.first_year_before_proj = 1948;
             w.qc_1951 = -1;
         },
         40},
        {"quarters of a year 5", base::statement, [](workerdata& w, piaparms&) { w.qc_year[1970] = 5; }, 41},
        {"death month 0", base::survivor, [](workerdata& w, piaparms&) { w.death_date.month = 0; }, 10},
        {"death after entitlement", base::survivor, [](workerdata& w, piaparms&) { w.death_date = {7, 1996}; }, 112},
        {"death before birth", base::survivor,
         [](workerdata& w, piaparms&) {
             // Birth moves to 6/1945 and death to 5/1944. The span starts in 1960, after the new
             // year of birth, so 122 cannot come first.
             w.birth_date.year = 1945;
             w.first_year = 1960;
             w.first_year_before_proj = 1960;
             w.death_date = {5, 1944};
         },
         113},
        {"death before 1940 and month 13: the last condition wins", base::survivor,
         [](workerdata& w, piaparms&) {
             // A birth in 1900 keeps the death in 1939 after it, which rules out 113. Two faults
             // remain, month 13 for message 10 and a year before 1940 for message 11, and the
             // later check decides.
             w.birth_date = {1, 1, 1900};
             w.death_date = {13, 1939};
         },
         11},
        {"survivor type 4", base::survivor, [](workerdata& w, piaparms&) { w.survivor_type = 4; }, 13},
        {"disability code 2", base::old_age, [](workerdata& w, piaparms&) { w.disab_code = 2; }, 23},
        {"disability case without disability", base::disability, [](workerdata& w, piaparms&) { w.disab_code = 0; }, 24},
        {"onset month 13", base::disability, [](workerdata& w, piaparms&) { w.onset_date.month = 13; }, 14},
        {"onset day 0", base::disability, [](workerdata& w, piaparms&) { w.onset_date.day = 0; }, 14},
        {"onset after entitlement", base::disability, [](workerdata& w, piaparms&) { w.onset_date = {10, 1, 1995}; }, 127},
        {"survivor onset after death", base::survivor,
         [](workerdata& w, piaparms&) {
             w.disab_code = 1;
             // Onset falls in the month of entitlement, 6/1996, so it is not after entitlement
             // (127); it is after the death in 5/1996.
             w.onset_date = {6, 1, 1996};
         },
         157},
        {"prior entitlement month 0", base::old_age,
         [](workerdata& w, piaparms&) {
             // The whole record is replaced, since the old-age builder has no disability code,
             // onset or prior entitlement to damage.
             w = prior_disability_case();
             w.prior_entitle_date.month = 0;
         },
         42},
        {"prior entitlement before onset year", base::old_age,
         [](workerdata& w, piaparms&) {
             w = prior_disability_case();
             // The last month before the onset year, 1990.
             w.prior_entitle_date = {12, 1989};
         },
         43},
        {"prior entitlement after entitlement year", base::old_age,
         [](workerdata& w, piaparms&) {
             w = prior_disability_case();
             // The first month after the entitlement year, 1997.
             w.prior_entitle_date = {1, 1998};
         },
         44},
        {"waiting period month 13", base::disability, [](workerdata& w, piaparms&) { w.waiting_start.month = 13; }, 45},
        {"waiting period before onset year", base::disability,
         [](workerdata& w, piaparms&) { w.waiting_start = {12, 1994}; }, 46},
        {"waiting period after entitlement year", base::disability,
         [](workerdata& w, piaparms&) { w.waiting_start = {1, 1996}; }, 47},
        {"widow birth month 13", base::widow, [](workerdata& w, piaparms&) { w.widow_birth_date.month = 13; }, 17},
        {"widow birth day 32", base::widow, [](workerdata& w, piaparms&) { w.widow_birth_date.day = 32; }, 17},
        {"widow birth year 1799", base::widow, [](workerdata& w, piaparms&) { w.widow_birth_date.year = 1799; }, 147},
        {"widow birth year 2076", base::widow, [](workerdata& w, piaparms&) { w.widow_birth_date.year = 2076; }, 148},
        {"widow onset month 13", base::widow, [](workerdata& w, piaparms&) { w.widow_onset_date.month = 13; }, 34},
        {"widow onset year 1939", base::widow, [](workerdata& w, piaparms&) { w.widow_onset_date.year = 1939; }, 36},
        {"widow onset year 2076", base::widow, [](workerdata& w, piaparms&) { w.widow_onset_date.year = 2076; }, 37},
        {"benefit increase assumption 8", base::old_age, [](workerdata& w, piaparms&) { w.bi_assumption = 8; }, 19},
        {"catch-up answer X", base::old_age,
         [](workerdata& w, piaparms&) {
             w.bi_assumption = 7;
             w.catchup_flag = 'X';
         },
         31},
        {"benefit increase of 100 percent", base::old_age,
         [](workerdata& w, piaparms&) {
             // Brings 1998 into the file. With the builder's benefit date of 7/1997 the bad
             // increase might never be written, and the read would have nothing to refuse.
             keyboard(w);
             w.bi_assumption = 7;
             // 100.00 is the first value refused; 99.99 passes in the table after this one.
             w.keyboard_bi_pct[1998] = 100.0f;
         },
         110},
        {"negative benefit increase", base::old_age,
         [](workerdata& w, piaparms&) {
             keyboard(w);
             w.bi_assumption = 7;
             w.keyboard_bi_pct[1999] = -0.5f;
         },
         110},
        {"catch-up increase of 100 percent", base::old_age,
         [](workerdata& w, piaparms&) {
             keyboard(w);
             w.bi_assumption = 7;
             w.catchup_flag = 'Y';
             // One bad cell in the middle of the ten by eight table is enough. At one decimal,
             // 99.9 is the largest increase accepted.
             w.keyboard_catchup(3, 4) = 100.0;
         },
         123},
        {"average wage assumption 0", base::old_age, [](workerdata& w, piaparms&) { w.awi_assumption = 0; }, 20},
        {"statement with a built-in benefit increase set", base::statement,
         [](workerdata& w, piaparms&) { w.bi_assumption = 1; }, 12},
        {"statement with keyboard average wages", base::statement,
         [](workerdata& w, piaparms&) { w.awi_assumption = 7; }, 12},
        {"average wage increase below -10 percent", base::old_age,
         [](workerdata& w, piaparms&) {
             keyboard(w);
             w.awi_assumption = 7;
             // The lower limit is -10 itself, which passes. Unlike benefit increases, average-wage
             // increases may be negative.
             w.keyboard_awi_pct[1997] = -10.5f;
         },
         111},
        {"average wage increase of 100.5 percent", base::old_age,
         [](workerdata& w, piaparms&) {
             keyboard(w);
             w.awi_assumption = 7;
             // The upper limit is 100 inclusive, where the benefit increases must stay below 100.
             w.keyboard_awi_pct[1999] = 100.5f;
         },
         111},
        {"wage base code 3", base::old_age, [](workerdata& w, piaparms&) { w.wage_base_code = 3; }, 21},
        {"ad hoc wage base 10,000,000", base::old_age,
         [](workerdata& w, piaparms&) {
             keyboard(w);
             w.wage_base_code = 2;
             // The first whole dollar amount with eight digits. An amount of 9999999.5 in a file
             // prepared by hand rounds up to the same figure and is refused as well.
             w.ad_hoc_wage_base[1998] = 10000000.0;
         },
         39},
        {"ad hoc old-law base negative", base::old_age,
         [](workerdata& w, piaparms&) {
             keyboard(w);
             w.wage_base_code = 2;
             // The old-law bases have lines of their own and the same message as the present-law
             // ones, so the fault is placed in 1999 of that second series.
             w.ad_hoc_wage_base_old_law[1999] = -1.0;
         },
         39},
        {"earnings below -1", base::old_age, [](workerdata& w, piaparms&) { w.earn_oasdi[1960] = -1.01; }, 28},
        {"earnings above 1,000,000", base::old_age, [](workerdata& w, piaparms&) { w.earn_oasdi[1996] = 1000000.01; }, 28},
        {"HI earnings above 1,000,000", base::old_age,
         [](workerdata& w, piaparms&) {
             // HI amounts are part of the file just for a case marked medicare; without the flag
             // the amount out of range would not be read.
             w.medicare = true;
             w.earn_hi[1990] = 1000001.0;
         },
         38},
        {"both earnings sections out of range: OASDI is read first", base::old_age,
         [](workerdata& w, piaparms&) {
             // HI has its message 38 and OASDI 28. The OASDI amount at fault belongs to 1996 and
             // the HI one to 1990, so the order of the sections and not that of the years decides.
             w.medicare = true;
             w.earn_hi[1990] = 1000001.0;
             w.earn_oasdi[1996] = -2.0;
         },
         28},
        {"tax type 2", base::old_age, [](workerdata& w, piaparms&) { w.tax_type[1970] = 2; }, 48},
        {"pension negative", base::old_age, [](workerdata& w, piaparms&) { w.noncovered_pension = -1.0f; }, 22},
    };
    for (const broken_case& r : rows) {
        SCOPED_TRACE(r.what);
        workerdata w = base_case(r.from);
        auto p = reference_1997();
        r.change(w, *p);
        const std::string text = written(w, *p);
        workerdata back;
        // Reading against new parameters keeps anything a row does to its own set out of the
        // check, so the text alone decides the number.
        auto fresh = reference_1997();
        EXPECT_EQ(read_text(text, back, *fresh), r.expected);
    }
}

// The near side of the limits that the table above breaks. Both tables need to change together
// when a limit moves.
TEST(case_file_reader, edge_values_that_pass) {
    const broken_case rows[] = {
        {"earnings of exactly -1 and 1,000,000", base::old_age,
         [](workerdata& w, piaparms&) {
             w.earn_oasdi[1960] = -1.0;
             w.earn_oasdi[1961] = 1000000.0;
         },
         0},
        {"fifty-nine years of earnings", base::old_age,
         [](workerdata& w, piaparms&) {
             w.fwd_proj_code = 1;
             // 2012 - 1953 = 59, one less than the refused difference.
             w.last_year = 2012;  // 1953 + 59
         },
         0},
        {"death in the month of entitlement", base::survivor,
         [](workerdata& w, piaparms&) { w.death_date = {6, 1996}; }, 0},
        {"pension 9,999,999", base::old_age, [](workerdata& w, piaparms&) { w.noncovered_pension = 9999999.0f; }, 0},
        {"forward projection of exactly 9.9 passes", base::old_age,
         [](workerdata& w, piaparms&) {
             w.fwd_proj_code = 1;
             w.fwd_proj_pct = 9.9f;
         },
         0},
        {"increases at their limits pass", base::old_age,
         [](workerdata& w, piaparms&) {
             // All three series sit at a limit together: 99.99 for a benefit increase, 99.9 in the
             // last cell of the catch-up table, and -10 and 100 for average wages.
             keyboard(w);
             w.bi_assumption = 7;
             w.awi_assumption = 7;
             w.catchup_flag = 'Y';
             w.keyboard_bi_pct[1998] = 99.99f;
             w.keyboard_catchup(10, 8) = 99.9;
             w.keyboard_awi_pct[1996] = -10.0f;
             w.keyboard_awi_pct[1999] = 100.0f;
         },
         0},
    };
    for (const broken_case& r : rows) {
        SCOPED_TRACE(r.what);
        workerdata w = base_case(r.from);
        auto p = reference_1997();
        r.change(w, *p);
        workerdata back;
        EXPECT_EQ(read_text(written(w, *p), back, *p), r.expected);
    }
}

// Every integer line is an I4 line; a number wider than four columns (a
// processing month of 68400 in an old-age case, where the month is not
// otherwise checked) makes the file a stored case in error (69).
TEST(case_file_reader, an_integer_wider_than_its_line_gives_69) {
    const struct {
        std::size_t line;
        const char* text;
        int expected;
    } rows[] = {
        {10, "68400", 69},         // processing month
        {10, "-2147483648", 69},   // processing month
        {68, "10000", 69},         // quarters of coverage 1937-1977 (after 44 earnings types)
        {10, "9999", 0},           // the widest that fits
        {10, "-999", 0},
    };
    auto p = reference_1997();
    for (const auto& r : rows) {
        std::vector<std::string> lines = lines_of(written(old_age_case(), *p));
        // The list counts from 0, hence the subtraction. The value is put into the text directly
        // because the test needs lines wider than the four columns of a number.
        lines[r.line - 1] = r.text;
        workerdata back;
        EXPECT_EQ(read_text(joined(lines), back, *p), r.expected) << r.line << ": " << r.text;
    }
}

// The sections of one line a year (earnings types, earnings, tax types)
// are checked year by year in file order: the first year that fails decides
// the message, whether its value is refused or its line cannot be read, and
// a read in place keeps the years before it (a refused value where the
// section keeps a value before checking it) and none after.
TEST(case_file_reader, a_section_of_years_stops_at_its_first_failing_year) {
    auto p = reference_1997();
    workerdata w = old_age_case();
    // Type 1 in each year sets the years that were read apart from the years a failed read leaves
    // at 0.
    for (int y = 1953; y <= 1996; ++y) w.tax_type[y] = 1;
    const std::vector<std::string> lines = lines_of(written(w, *p));
    // Earnings types of 1953-1996 from line 24; after the earnings and the
    // tax types of those years, the pension and the five text lines.
    const std::size_t types_at = 23;
    // Counted from the end: six lines follow the tax types, namely the pension, the name, three
    // address lines and the account number, and the section itself has 44. The earnings start
    // another 44 lines earlier, as there are no HI amounts in this case.
    const std::size_t tax_at = lines.size() - 6 - 44;
    const std::size_t earnings_at = tax_at - 44;
    // These three checks guard the arithmetic. If the layout moves, the test stops here instead of
    // damaging the wrong section.
    ASSERT_EQ(lines[types_at], "    0");
    ASSERT_EQ(lines[earnings_at], "    1000.00");
    ASSERT_EQ(lines[tax_at], "    1");
    // Messages: 7 earnings type, 28 earnings amount, 48 tax type.
    const struct {
        const char* what;
        // Each section start has 7 added to it, because 1960 - 1953 = 7. The replacement for 1961
        // goes into the line after it.
        std::size_t at;  // the line of 1960
        const char* y1960;
        const char* y1961;
        // Amounts differ from types here: -5.00 in 1960 followed by a garbled 1961 is expected to
        // give 69, whereas earnings type 7 or tax type 2 followed by a garbled line gives 7 or 48.
        int expected;
    } rows[] = {
        {"type 7, then a garbled line", types_at + 7, "7", "x", 7},
        {"garbled type, then type 7", types_at + 7, "x", "7", 69},
        {"type wider than its line, then type 7", types_at + 7, "10000", "7", 69},
        {"type 7, then a type wider than its line", types_at + 7, "-5", "10000", 7},
        {"type 7 on a line of its own after a blank one", types_at + 7, "", "7", 7},
        {"amount out of range, then a garbled line", earnings_at + 7, "   -5.00", "x", 69},
        {"amount out of range", earnings_at + 7, "   -5.00", "    1700.00", 28},
        {"amount of three places", earnings_at + 7, "1700.005", "1800", 0},
        {"tax type 2, then a garbled line", tax_at + 7, "2", "x", 48},
        {"tax type followed by text, then tax type 2", tax_at + 7, "1 x", "2", 48},
        {"tax type with a sign and blanks", tax_at + 7, " +1  ", "\t0", 0},
    };
    for (const auto& r : rows) {
        std::vector<std::string> changed = lines;
        changed[r.at] = r.y1960;
        changed[r.at + 1] = r.y1961;
        workerdata back;
        EXPECT_EQ(read_text(joined(changed), back, *p), r.expected) << r.what;
        workerdata in_place;
        // Both ways of reading must agree on the number. They differ in what a failure leaves in
        // the record, which is checked after the loop.
        EXPECT_EQ(read_case_in_place(joined(changed), in_place, *p), r.expected) << r.what;
    }

    // In place: the tax types before the failing year as the file holds
    // them, the refused 2 of 1960 kept, nothing of later years.
    std::vector<std::string> changed = lines;
    changed[tax_at + 7] = "2";
    // The record starts with tax type 1 in every year of the span, so the zeros expected after
    // 1960 prove that the old values were cleared and not merely left unread.
    workerdata in_place = w;
    ASSERT_EQ(read_case_in_place(joined(changed), in_place, *p), 48);
    for (int y = 1953; y <= 1996; ++y) EXPECT_EQ(in_place.tax_type[y], y < 1960 ? 1 : y == 1960 ? 2 : 0) << y;
    changed[tax_at + 7] = "x";
    // Starts again from the full record. An unreadable line stores nothing, so this time 1960 is 0
    // as well, where the refused 2 was kept before.
    in_place = w;
    ASSERT_EQ(read_case_in_place(joined(changed), in_place, *p), 69);
    for (int y = 1953; y <= 1996; ++y) EXPECT_EQ(in_place.tax_type[y], y < 1960 ? 1 : 0) << y;
}

// Line 13 is the benefit month of a recalculation (entitled 7/1997, benefit
// in 1998): a month outside 1..12 is refused with 117.
TEST(case_file_reader, benefit_month_outside_1_to_12_gives_117) {
    workerdata w = old_age_case();
    w.recalc = true;
    // A benefit year after the entitlement year leaves the months 1 to 12 free of the rule that a
    // benefit may not come before entitlement, so a refusal can only concern the month.
    w.benefit_date = {7, 1998};
    const struct {
        const char* month;
        // The wide value 112 still fits four columns, so it is judged as a month and gives 117,
        // not the 69 of a number too wide for its line.
        int expected;
    } rows[] = {{"112", 117}, {"99", 117}, {"13", 117}, {"0", 117}, {"-5", 117}, {"1", 0}, {"12", 0}};
    auto p = reference_1997();
    for (const auto& r : rows) {
        std::vector<std::string> lines = lines_of(written(w, *p));
        lines[12] = r.month;
        workerdata back;
        EXPECT_EQ(read_text(joined(lines), back, *p), r.expected) << r.month;
    }
}

// A file prepared by hand may hold more decimals than the program writes.
// Each real is taken to what its line holds, as at the keyboard, and its
// limits are then applied to that: a catch-up increase of 99.99 holds as
// 100.0 (refused, 123), one of 50.04 as 50.0.
TEST(case_file_reader, reals_are_taken_to_their_line_form_before_their_limits) {
    workerdata w = old_age_case();
    w.recalc = true;
    w.benefit_date = {12, 1998};
    w.bi_assumption = 7;
    w.awi_assumption = 7;
    w.catchup_flag = 'Y';
    w.wage_base_code = 2;
    // This amount and the other special values below (3.25, 7.5, 4.25, 68400 and 250) each give a
    // line whose text is easy to find, because the test locates the line to replace by its content
    // and not by its number.
    w.earn_oasdi[1970] = 4321.0;
    w.noncovered_pension = 250.0f;
    auto p = reference_1997();
    w.keyboard_bi_pct[1997] = 2.5f;
    w.keyboard_bi_pct[1998] = 3.25f;
    // The table gets one common value and a single different cell, so the line of its first row,
    // 7.5 followed by seven times 1.5, differs from the other nine.
    w.keyboard_catchup.fill(1.5);
    w.keyboard_catchup(1, 1) = 7.5;
    for (int y = 1996; y <= 1998; ++y) w.keyboard_awi_pct[y] = 4.0f;
    w.keyboard_awi_pct[1998] = 4.25f;
    w.ad_hoc_wage_base[1998] = 68400.0;
    w.ad_hoc_wage_base_old_law[1998] = 50700.0;
    const std::string text = written(w, *p);
    const std::string catchup_tail = "    1.5    1.5    1.5    1.5    1.5    1.5    1.5";
    struct row {
        const char* what;
        std::string line;         // the line as written
        std::string replacement;  // the line as prepared by hand
        int expected;
        // Called just for rows expected to succeed. It looks at the one value that was replaced,
        // because the rounding shows there.
        std::function<void(const workerdata&, const piaparms&)> check;
    };
    // For refused rows there is no value to look at, and the function is never called.
    const auto none = [](const workerdata&, const piaparms&) {};
    const row rows[] = {
        {"benefit increase 99.994 holds as 99.99", "   3.25", " 99.994", 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.keyboard_bi_pct[1998], 99.99f); }},
        {"benefit increase 99.999 holds as 100.00", "   3.25", " 99.999", 110, none},
        {"catch-up 50.04 holds as 50.0", "     7.5" + catchup_tail, " 50.04" + catchup_tail, 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.keyboard_catchup(1, 1), 50.0); }},
        {"catch-up 99.99 holds as 100.0", "     7.5" + catchup_tail, " 99.99" + catchup_tail, 123, none},
        {"average-wage increase 100.00004 holds as 100.0000", "   4.2500", " 100.00004", 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.keyboard_awi_pct[1998], 100.0f); }},
        {"average-wage increase 100.00006 holds as 100.0001", "   4.2500", " 100.00006", 111, none},
        {"wage base 68400.6 holds as 68401", "    68400", " 68400.6", 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.ad_hoc_wage_base[1998], 68401.0); }},
        {"wage base 9999999.5 holds as 10000000", "    68400", " 9999999.5", 39, none},
        {"earnings 4321.004 hold as 4321.00", "    4321.00", " 4321.004", 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.earn_oasdi[1970], 4321.0); }},
        {"earnings 1000000.006 hold as 1000000.01", "    4321.00", " 1000000.006", 28, none},
        // Amounts written as this program writes them, at and past the limit.
        {"earnings 0.07 are the double nearest to 7 cents", "    4321.00", "       0.07", 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.earn_oasdi[1970], 0.07); }},
        {"earnings 999999.99 pass", "    4321.00", "  999999.99", 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.earn_oasdi[1970], 999999.99); }},
        {"earnings 1000000.01 are refused", "    4321.00", " 1000000.01", 28, none},
        {"earnings 99999999.99 are refused", "    4321.00", "99999999.99", 28, none},
        {"pension 0.004 holds as 0.00", "     250.00", " 0.004", 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.noncovered_pension, 0.0f); }},
        {"pension 250.006 holds as 250.01", "     250.00", " 250.006", 0,
         [](const workerdata& b, const piaparms&) { EXPECT_EQ(b.noncovered_pension, 250.01f); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<std::string> lines = lines_of(text);
        // Takes the first line equal to the expected text, blanks included. The replacement may be
        // wider or have more decimals, since numbers are read free form.
        const auto at = std::find(lines.begin(), lines.end(), r.line);
        // Stops the row if the writer's form of the line has changed; otherwise the end of the
        // list would be written to.
        ASSERT_NE(at, lines.end());
        *at = r.replacement;
        workerdata back;
        auto q = reference_1997();
        ASSERT_EQ(read_text(joined(lines), back, *q), r.expected);
        if (r.expected == 0) r.check(back, *q);
    }
}

TEST(case_file_reader, pension_from_0_to_9999999) {
    // A pension of ten million does not fit the F10.2 line the writer uses;
    // a file prepared by hand may still hold one.
    const struct {
        const char* line;
        int expected;
    } rows[] = {{"10000000", 22}, {"-0.01", 22}, {"9999999", 0}, {"0", 0}};
    auto p = reference_1997();
    for (const auto& r : rows) {
        std::vector<std::string> lines = lines_of(written(old_age_case(), *p));
        // The pension is sixth from the end, before the name, the three address lines and the
        // account number.
        lines[lines.size() - 6] = r.line;
        workerdata back;
        EXPECT_EQ(read_text(joined(lines), back, *p), r.expected) << r.line;
    }
}

TEST(case_file_reader, any_nonzero_flag_is_true) {
    auto p = reference_1997();
    std::vector<std::string> lines = lines_of(written(old_age_case(), *p));
    // Neither -7 nor 2 is what the writer puts for a flag. Both must count as set, and they must
    // also steer the read: the flag for medicare makes the reader expect another section of lines.
    lines[3] = "   -7";  // recalc
    lines[5] = "    2";  // medicare: HI earnings lines follow for 1953-1996
    lines[12] = "    7";  // benefit date after the entitlement of 7/1997
    lines[13] = " 1998";
    // The HI amounts go between the OASDI amounts and the tax types. The position is counted from
    // the end, six closing lines and 44 tax types, before anything is inserted.
    const std::size_t tax_types_at = lines.size() - 6 - (1996 - 1953 + 1);
    // One amount for each of the 44 years. One line too few or too many would shift the tax types
    // and the closing lines out of place.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(tax_types_at), 1996 - 1953 + 1, "  5.00");
    workerdata back;
    ASSERT_EQ(read_text(joined(lines), back, *p), 0);
    EXPECT_TRUE(back.recalc);
    EXPECT_TRUE(back.medicare);
    EXPECT_EQ(back.benefit_date, (month_year{7, 1998}));
    EXPECT_EQ(back.earn_hi[1953], 5.0);
    EXPECT_EQ(back.earn_hi[1996], 5.0);
}

TEST(case_file_reader, stored_computation_year_outside_the_years_handled_is_an_error) {
    auto p = reference_1997();
    // Four ways to be wrong: no year at all, one past 2075, the smallest 32-bit number, and a
    // number that does not fit 32 bits. All must end as 69, before the year is used for anything.
    for (const char* year : {"    0", " 2076", "-2147483648", "99999999999"}) {
        std::vector<std::string> lines = lines_of(written(old_age_case(), *p));
        lines[0] = year;
        workerdata back;
        EXPECT_EQ(read_text(joined(lines), back, *p), 69) << year;
    }
}

TEST(case_file_reader, numbers_are_read_free_form) {
    auto p = reference_1997();
    std::vector<std::string> lines = lines_of(written(old_age_case(), *p));
    // Month, day and year are asked for together, so one line with commas can supply all three.
    // The two lines that held the day and the year must then go, or the reader would take them for
    // the fields that follow.
    lines[6] = "6,15,1935";  // birth date in one request, over one line
    lines.erase(lines.begin() + 7, lines.begin() + 9);
    // Once a request has its values, the rest of the line is skipped, even when it is not a
    // number.
    lines[1] = "1 extra values ignored";
    workerdata back;
    ASSERT_EQ(read_text(joined(lines), back, *p), 0);
    EXPECT_EQ(back.birth_date, (month_day_year{6, 15, 1935}));
    EXPECT_EQ(back.sex, 1);
}

// The case has as many optional sections as possible: HI amounts, quarters by year, keyboard
// increases with titles and catch-up rows, and ad hoc bases. The test then cuts the file after
// each line in turn, so no section may take a missing line for an empty one.
TEST(case_file_reader, a_file_cut_short_at_any_line_gives_69) {
    workerdata w = old_age_case();
    keyboard(w);
    w.medicare = true;
    w.totalization = true;
    // A start in 1970 shortens the file, which is read once for every line it has, and still
    // leaves the years 1970-1977 for the quarters by year.
    w.first_year = 1970;
    w.first_year_before_proj = 1970;
    w.qc_1937 = 0;
    w.qc_1951 = 0;
    w.bi_assumption = 7;
    w.catchup_flag = 'Y';
    w.awi_assumption = 7;
    w.wage_base_code = 2;
    auto p = reference_1997();
    const std::vector<std::string> lines = lines_of(written(w, *p));
    {
        // The complete file has to be accepted first. Otherwise a fault in the case itself might
        // give 69 at each cut and the test would prove nothing.
        workerdata back;
        ASSERT_EQ(read_text(joined(lines), back, *p), 0);
    }
    // Runs from the empty file to the file that lacks just its last line, the account number; the
    // text lines at the end are required as well.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
        workerdata back;
        auto fresh = reference_1997();
        EXPECT_EQ(read_text(joined(cut), back, *fresh), 69) << "cut after " << n << " lines";
    }
}

// The case has no keyboard assumptions, and so all lines before the last five hold numbers. A
// title among them would accept a garbled text.
TEST(case_file_reader, a_garbled_number_on_any_line_gives_69) {
    workerdata w = old_age_case();
    w.medicare = true;
    w.totalization = true;
    w.first_year = 1970;
    w.first_year_before_proj = 1970;
    w.qc_1937 = 0;
    w.qc_1951 = 0;
    auto p = reference_1997();
    const std::vector<std::string> lines = lines_of(written(w, *p));
    // The last five lines are the name, the address and the account number.
    const std::size_t numeric_lines = lines.size() - 5;
    for (std::size_t i = 0; i < numeric_lines; ++i) {
        // The words nan and inf are included because general conversions of reals take them as
        // values; here they must be refused like any other text. The form 12a shows that a good
        // beginning is not enough.
        for (const char* garble : {"x", "nan", "inf", "1..2", "12a"}) {
            std::vector<std::string> bad = lines;
            bad[i] = garble;
            workerdata back;
            auto fresh = reference_1997();
            EXPECT_EQ(read_text(joined(bad), back, *fresh), 69) << "line " << i << " garbled as " << garble;
        }
        // A blank line is passed over and the next line supplies the value, so each later value
        // moves up by one. What fails then depends on the line, and the check asks for some
        // failure instead of a particular number.
        std::vector<std::string> emptied = lines;
        emptied[i] = "";
        workerdata back;
        auto fresh = reference_1997();
        EXPECT_NE(read_text(joined(emptied), back, *fresh), 0) << "line " << i << " emptied";
    }
}

// Reads a quite different case, which fails at its pension, close to the end, when nearly all
// fields have been read. The current record and the parameters must show no trace of it.
TEST(case_file_reader, a_failed_read_leaves_the_current_case_as_it_was) {
    auto p = reference_1997();
    p->bi_pct[1997] = 2.9f;
    workerdata current = prior_disability_case();
    current.keyboard_bi_pct[1997] = 2.9f;
    // A copy to compare with, as the record itself is handed to the read.
    const workerdata before = current;
    workerdata other = survivor_case(3);
    other.bi_assumption = 7;
    other.catchup_flag = 'N';
    other.noncovered_pension = -5.0f;  // fails at the very end, with 22
    other.keyboard_bi_pct[1997] = 7.0f;
    auto saved = reference_1997();
    const std::string text = written(other, *saved);
    ASSERT_EQ(read_text(text, current, *p), 22);
    expect_same_case(before, current);
    // The comparison above leaves out the keyboard series, so the increase is checked by itself;
    // the failing record had 7 in the same year.
    EXPECT_EQ(current.keyboard_bi_pct[1997], 2.9f);
    EXPECT_EQ(p->bi_pct[1997], 2.9f);
}

// A read in place makes its record a fresh case first: nothing of what the
// record held before reaches the case read, whether that read succeeds or
// fails, and what it reads is what a read into a new record gives.
TEST(case_file_reader, a_read_in_place_keeps_nothing_of_the_record_read_into) {
    auto p = reference_1997();
    const workerdata plain = old_age_case();
    const std::string text = written(plain, *p);
    // Read through the ordinary reader into a new record; this is the standard the reads in place
    // are measured by.
    workerdata expected;
    ASSERT_EQ(read_text(text, expected, *p), 0);

    // Starts from a case of another kind and fills in what the old-age file never mentions:
    // widow's dates, titles, catch-up table, ad hoc bases and HI amounts. Whatever the read fails
    // to clear will differ from the standard.
    workerdata scratch = survivor_case(2);
    scratch.medicare = true;
    scratch.catchup_flag = 'Y';
    scratch.bi_title = "OLD TITLE";
    scratch.awi_title = "OLD TITLE";
    for (int y = 1937; y <= 2075; ++y) {
        scratch.earn_type[y] = 3;
        scratch.earn_oasdi[y] = 11.0;
        scratch.earn_hi[y] = 12.0;
        scratch.tax_type[y] = 1;
        scratch.qc_year[y] = 4;
        scratch.keyboard_awi_pct[y] = 5.0f;
        scratch.ad_hoc_wage_base[y] = 90000.0;
        scratch.ad_hoc_wage_base_old_law[y] = 80000.0;
    }
    // This series is filled by a loop of its own because it starts in 1951, not in 1937.
    for (int y = 1951; y <= 2075; ++y) scratch.keyboard_bi_pct[y] = 4.0f;
    for (int k = 1; k <= 10; ++k)
        for (int j = 1; j <= 8; ++j) scratch.keyboard_catchup(k, j) = 1.5;

    // Adds to the common comparison the series it leaves out, since those are where values of an
    // earlier case could remain unnoticed.
    const auto expect_as_read_fresh = [&expected](const workerdata& got) {
        expect_same_case(expected, got);
        expect_same_years(expected.keyboard_bi_pct, got.keyboard_bi_pct, "keyboard_bi_pct");
        expect_same_years(expected.keyboard_awi_pct, got.keyboard_awi_pct, "keyboard_awi_pct");
        expect_same_years(expected.ad_hoc_wage_base, got.ad_hoc_wage_base, "ad_hoc_wage_base");
        expect_same_years(expected.ad_hoc_wage_base_old_law, got.ad_hoc_wage_base_old_law, "ad_hoc_wage_base_old_law");
        for (int k = 1; k <= 10; ++k)
            for (int j = 1; j <= 8; ++j) EXPECT_EQ(got.keyboard_catchup(k, j), 0.0) << k << "," << j;
    };
    {
        // Each block copies the filled record, so the three reads start from the same leftovers.
        workerdata into = scratch;
        ASSERT_EQ(read_case_in_place(text, into, *p), 0);
        expect_as_read_fresh(into);
    }
    {
        // An empty file fails at its first line: the record is left a new
        // case record, every field as a new one has it.
        workerdata into = scratch;
        ASSERT_EQ(read_case_in_place("", into, *p), 69);
        EXPECT_TRUE(into == workerdata{});
    }
    {
        // A file cut after its first ten lines fails with 69; the next read
        // in place into the same record is as good as a fresh one.
        workerdata into = scratch;
        const std::vector<std::string> lines = lines_of(text);
        const std::string cut = joined(std::vector<std::string>(lines.begin(), lines.begin() + 10));
        ASSERT_EQ(read_case_in_place(cut, into, *p), 69);
        // No clearing by the caller between the two reads: the half-read record goes straight into
        // the next one.
        ASSERT_EQ(read_case_in_place(text, into, *p), 0);
        expect_as_read_fresh(into);
    }
}

// ---------------------------------------------------------------------------
// The written file, line by line, against the line forms.

TEST(case_file_writer, written_file_equals_the_line_forms) {
    // The record is built field by field instead of by a builder, because the stored file it is
    // compared with fixes its values. A change here needs the same change in that file.
    workerdata w;
    w.sex = 2;
    w.benefit_type = 1;
    w.recalc = true;
    w.medicare = true;
    w.birth_date = {3, 4, 1934};
    w.entitle_date = {4, 1997};
    w.benefit_date = {12, 1998};
    w.first_year = 1993;
    w.first_year_before_proj = 1993;
    w.fwd_proj_code = 2;
    w.fwd_proj_pct = 1.5f;
    w.last_year_before_proj = 1996;
    w.last_year = 1997;
    w.earn_type[1994] = 1;
    // Two years have an earnings type other than 0 and no amount, which mixes the kinds of year
    // within a short span.
    w.earn_type[1996] = 3;
    w.earn_oasdi[1993] = 25000.5;
    // Three decimals in a line of two: the file has to show 31234.57.
    w.earn_oasdi[1995] = 31234.567;
    w.earn_hi[1995] = 100.25;
    w.tax_type[1995] = 1;
    w.tax_type[1996] = 1;
    w.qc_1937 = 40;
    w.qc_1951 = 40;
    w.bi_assumption = 7;
    w.catchup_flag = 'Y';
    w.bi_title = "Trustees intermediate, keyboard";
    w.awi_assumption = 7;
    w.awi_title = "Own wage assumptions";
    w.wage_base_code = 2;
    w.noncovered_pension = 250.0f;
    w.worker_name = "MARY SMITH";
    w.worker_address[0] = "1 ELM ROAD";
    w.worker_ssn = "111-22-3333";
    auto p = reference_1997();
    w.keyboard_bi_pct[1997] = 2.1f;
    w.keyboard_bi_pct[1998] = 2.25f;
    w.keyboard_catchup(1, 1) = 0.5;
    // Lies exactly halfway between 1.2 and 1.3 at one decimal, so the stored file also settles how
    // the writer rounds a tie.
    w.keyboard_catchup(1, 2) = 1.25;
    w.keyboard_catchup(10, 8) = 12.0;
    w.keyboard_awi_pct[1996] = 4.9f;
    w.keyboard_awi_pct[1997] = 3.25f;
    w.keyboard_awi_pct[1998] = -0.5f;
    w.ad_hoc_wage_base[1998] = 68400.0;
    w.ad_hoc_wage_base_old_law[1998] = 50700.0;
    const std::string expected =
        calcorin::testing::read_file(fs::path(CALCORIN_TESTS_DIR) / "casedata/fixtures/keyboard_old_age.case");
    // Compares the text byte by byte, blanks and line ends included. On failure the message
    // describes the difference instead of leaving two long texts to be compared by eye.
    EXPECT_EQ(written(w, *p), expected) << calcorin::testing::describe_difference(expected, written(w, *p));
}

TEST(case_file_writer, statement_case_is_written_in_its_normal_form) {
    // Entered but not yet validated: earnings through 1996 with no forward
    // projection, one year given as average earnings, a disability code.
    workerdata w;
    w.sex = 2;
    w.benefit_type = 4;
    w.birth_date = {3, 3, 1960};
    w.process_month = 5;
    w.retire_age = 65;
    w.first_year = 1976;
    w.first_year_before_proj = 1976;
    w.last_year_before_proj = 1996;
    w.last_year = 1996;
    for (int y = 1976; y <= 1996; ++y) w.earn_oasdi[y] = 1000.0 * (y - 1975);
    w.earn_type[1980] = 3;
    w.earn_oasdi[1980] = 0.0;
    w.qc_year[1976] = 4;
    w.qc_year[1977] = 4;
    // Agrees with the two years above, 4 + 4 = 8.
    w.qc_1937 = 8;
    w.qc_1951 = 8;
    w.disab_code = 1;
    w.bi_assumption = 6;
    w.awi_assumption = 6;
    w.wage_base_code = 1;
    w.worker_name = "ANN STATEMENT";
    w.worker_ssn = "987-65-4321";
    auto p = reference_1997();
    const std::string expected =
        calcorin::testing::read_file(fs::path(CALCORIN_TESTS_DIR) / "casedata/fixtures/statement_normal_form.case");
    EXPECT_EQ(written(w, *p), expected) << calcorin::testing::describe_difference(expected, written(w, *p));
    workerdata back;
    // The stored file must also be acceptable to the reader, so it cannot drift into a form that
    // is written but never opened again.
    EXPECT_EQ(read_text(expected, back, *p), 0);
}

// ---------------------------------------------------------------------------
// Names, opening and saving

TEST(case_file_names, directory_and_name_are_joined_each_cut_at_a_blank) {
    // The folder and the name are each cut at their first blank and then joined as they stand. So
    // "my cases/" gives "my" and the result is "mysmith", and a name that starts with a blank
    // leaves the folder alone.
    const struct {
        const char* dir;
        const char* name;
        const char* path;
    } rows[] = {
        {"cases/", "smith", "cases/smith"},
        {"cases", "smith", "casessmith"},  // no separator is put in
        {"", "smith.dat", "smith.dat"},
        {"cases/", "john smith", "cases/john"},
        {"my cases/", "smith", "mysmith"},
        {"cases/", " smith", "cases/"},
    };
    for (const auto& r : rows) EXPECT_EQ(case_file_path(r.dir, r.name), r.path) << r.dir << "|" << r.name;
}

namespace {

// A console whose keyboard is a text and whose screen is collected. The streams are declared
// before the console because members are made in the order of declaration and the console is given
// both streams.
struct console_run {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    explicit console_run(const std::string& keys) : in(keys) {}
};

// The first output of each open or save below. Tests compare the whole screen with it, so any
// additional message is a failure.
const std::string name_prompt = "   Enter name of file for this case (must be a legal pathname\n";

// Builds the expected message with the status right-aligned in five columns: a status of 2 becomes
// four blanks and the digit. The status may have at most five digits, since the number of blanks
// is an unsigned difference.
std::string file_error(int status) {
    // "   *** File error", the status in 5 columns, ".  Please check name. ***", then the bell line.
    std::string digits = std::to_string(status);
    return "   *** File error" + std::string(5 - digits.size(), ' ') + digits + ".  Please check name. ***\n \a\n";
}

// The process number keeps runs that happen at the same time apart, and the name keeps the tests
// of one run apart. Leftovers are removed first, because several tests count the files in the
// folder.
fs::path scratch_folder(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("calcorin_case_file_" + std::to_string(::getpid()) + "_" + std::string(name));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(case_file_open, missing_or_empty_name_is_a_file_error) {
    const fs::path dir = scratch_folder("open");
    // The closing slash is needed, as the program puts no separator between folder and name.
    const fixed_text<80> case_dir = (dir.string() + "/");
    const struct {
        const char* keys;
        int status;
    } rows[] = {{"nosuchcase\n", ENOENT}, {"\n", ENOENT}, {"   \n", ENOENT}, {"afolder\n", EISDIR}};
    // A folder under the typed name must be reported as EISDIR and not be taken for a file that
    // opened.
    fs::create_directories(dir / "afolder");
    for (const auto& r : rows) {
        console_run run(r.keys);
        fixed_text<40> name;
        std::ifstream unit;
        EXPECT_EQ(open_case_for_read(run.con, case_dir, name, unit), r.status) << r.keys;
        // The prompt appears once and is followed by one message: the name is not asked for again
        // after an error.
        EXPECT_EQ(run.out.str(), name_prompt + file_error(r.status)) << r.keys;
    }
}

TEST(case_file_save, empty_name_is_refused_with_99) {
    const fs::path dir = scratch_folder("untitled");
    console_run run("\n");
    // A name from before is present, to show that an empty answer is refused and does not fall
    // back on it.
    fixed_text<40> name = "old";
    case_write_unit unit;
    EXPECT_EQ(open_case_for_write(run.con, dir.string() + "/", name, unit), 99);
    // The message has 25 characters and is filled with blanks to 65 before the bell line.
    EXPECT_EQ(run.out.str(), name_prompt + "   Cannot save untitled case" + std::string(65 - 25, ' ') + "\n \a\n");
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST(case_file_save, saves_and_opens_by_the_name_before_the_blank) {
    const fs::path dir = scratch_folder("save");
    const fixed_text<80> case_dir = (dir.string() + "/");
    auto p = reference_1997();
    const workerdata w = disability_case();
    {
        // An existing file of that name checks that a save replaces the contents entirely.
        calcorin::testing::write_file(dir / "smith", "previous contents\n");
        console_run run("smith jr\n");
        fixed_text<40> name;
        case_write_unit unit;
        ASSERT_EQ(open_case_for_write(run.con, case_dir, name, unit), 0);
        // Saving takes two steps: the open asks for the name and prepares the unit, the write puts
        // the contents in place. The block ends afterwards, so the unit is gone before the file is
        // read.
        ASSERT_EQ(write_case(run.con, unit, w, *p), 0);
        EXPECT_EQ(run.out.str(), name_prompt);
        // The name keeps all that was typed, although the file is called by the part before the
        // blank.
        EXPECT_EQ(name, fixed_text<40>("smith jr"));
    }
    EXPECT_EQ(calcorin::testing::read_file(dir / "smith"), written(w, *p));
    // One entry means that neither a file for the full name nor a temporary one was left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    console_run run("smith\n");
    fixed_text<40> name;
    std::ifstream unit;
    ASSERT_EQ(open_case_for_read(run.con, case_dir, name, unit), 0);
    workerdata back;
    ASSERT_EQ(read_case(unit, back, *p), 0);
    expect_same_case(w, back);
}

TEST(case_file_save, a_save_that_cannot_be_put_in_place_keeps_the_old_file_and_says_so) {
    const fs::path dir = scratch_folder("blocked");
    const fixed_text<80> case_dir = (dir.string() + "/");
    fs::create_directories(dir / "taken" / "inside");  // a folder of that name cannot be replaced
    auto p = reference_1997();
    console_run run("taken\n");
    fixed_text<40> name;
    case_write_unit unit;
    // The open succeeds here, so the failure can only appear in write_case, when the finished file
    // should take its place.
    ASSERT_EQ(open_case_for_write(run.con, case_dir, name, unit), 0);
    const int status = write_case(run.con, unit, old_age_case(), *p);
    // The particular number is left open; the message on the screen must show the same one that
    // was returned.
    EXPECT_NE(status, 0);
    EXPECT_EQ(run.out.str(), name_prompt + file_error(status));
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

// A case file the analyst may not write is not replaced: the save fails as
// opening it for writing would, with its file error.
TEST(case_file_save, a_read_only_case_file_is_a_file_error_and_is_kept) {
    const fs::path dir = scratch_folder("readonly");
    const fixed_text<80> case_dir = (dir.string() + "/");
    calcorin::testing::write_file(dir / "smith", "previous contents\n");
    // The folder is open to everyone, so the account without privileges could create files in it.
    // The refusal must then come from the file's own permissions.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "smith", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto p = reference_1997();
    std::string why;
    // Permission bits do not hold back a privileged user, so the save runs without privileges. Its
    // result comes back as one text, the status on the first line and then the screen.
    const auto shown = calcorin::testing::run_unprivileged(
        [&] {
            console_run run("smith\n");
            fixed_text<40> name;
            case_write_unit unit;
            const int status = open_case_for_write(run.con, case_dir, name, unit);
            return std::to_string(status) + "\n" + run.out.str();
        },
        why);
    // Without a way to give up privileges there is nothing to test, so the reason is shown and the
    // test is skipped, not failed.
    if (!shown) GTEST_SKIP() << why;
    EXPECT_EQ(*shown, std::to_string(EACCES) + "\n" + name_prompt + file_error(EACCES));
    EXPECT_EQ(calcorin::testing::read_file(dir / "smith"), "previous contents\n");
    // The refused save left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(case_file_save, a_folder_that_does_not_exist_is_a_file_error) {
    const fs::path dir = scratch_folder("nofolder");
    console_run run("case1\n");
    fixed_text<40> name;
    case_write_unit unit;
    // The missing folder is noticed when the unit is opened, before any case is written, and the
    // folder is not created for the user.
    EXPECT_EQ(open_case_for_write(run.con, (dir / "missing").string() + "/", name, unit), ENOENT);
    EXPECT_EQ(run.out.str(), name_prompt + file_error(ENOENT));
}
