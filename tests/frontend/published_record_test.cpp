// The published reference record of a session is only read by the work on
// a case: a keyboard case with ad hoc bases, entered, saved, opened again
// and calculated as the console program does it, keeps its typed series and
// bases in the case record, and the next case of the session, with built-in
// sets and automatic bases, computes as in a session of its own.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "casedata/case_file.h"
#include "casedata/data_entry.h"
#include "casedata/validation.h"
#include "compute/driver.h"
#include "console/console.h"
#include "records/lawchange.h"
#include "records/piadata.h"
#include "records/piaparms.h"
#include "records/workerdata.h"
#include "reference/reference_files.h"

using namespace calcorin;

namespace {

struct screen {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    explicit screen(const std::string& keys) : in(keys) {}
};

// The shipped 1997 history, as start-up loads it.
std::unique_ptr<piaparms> published_1997() {
    auto p = std::make_unique<piaparms>();
    p->comp_year = 1997;
    screen s("");
    const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
    EXPECT_EQ(load_reference_amounts(s.con, *p, data_dir), 0) << s.out.str();
    return p;
}

// Every series of the reference record that a projection or a typed case
// could reach.
void expect_same_reference(const piaparms& expected, const piaparms& actual) {
    EXPECT_EQ(actual.comp_year, expected.comp_year);
    EXPECT_TRUE(actual.awi == expected.awi);
    EXPECT_TRUE(actual.awi_pct == expected.awi_pct);
    EXPECT_TRUE(actual.bi_pct == expected.bi_pct);
    EXPECT_TRUE(actual.wage_base == expected.wage_base);
    EXPECT_TRUE(actual.wage_base_old_law == expected.wage_base_old_law);
    EXPECT_TRUE(actual.wage_base_hi == expected.wage_base_hi);
    EXPECT_TRUE(actual.catchup == expected.catchup);
    EXPECT_TRUE(actual.qc_amount == expected.qc_amount);
}

// The calculation of the console program: validation, precompute into the
// per-case record, compute.
int calculate(workerdata& worker, const piaparms& published, const lawchange& law, piadata& results,
              piaparms& case_parms) {
    if (const int status = validate_case(worker, published, law, results); status != 0) return status;
    null_progress_sink quiet;
    if (const int status = precompute(quiet, worker, published, law, results, case_parms); status != 0)
        return status;
    return compute(quiet, worker, case_parms, law, results);
}

std::string saved(const workerdata& worker, const piaparms& published) {
    std::ostringstream text;
    write_case_lines(text, worker, published);
    return text.str();
}

// A man born 1/2/1934, entitled 1/1997 (the recalculation code, so the
// benefit date is asked: 12/1999), maximum earnings 1990-1998, no
// disability, no pension; benefit increases typed for 1997-1999 (2.9, 3.0,
// 2.5) with no catch-up increases, average-wage increases for 1996-1999
// (4.5, 4.0, 4.0, 3.5), ad hoc bases for 1998 and 1999 (70000, 72600;
// old-law 50700, 53700), employee taxes, a name.
const std::string keyboard_case_keys = std::string("1\n1\n1\n0\n0\n0\n0\n") + "1,2,1934\n1,1997\n1990\n1998\n0\n" +
                                       "12,1999\n0\n" + "7\n2.9\n3.0\n2.5\nn\nMy increases\n" +
                                       "7\n4.5\n4.0\n4.0\n3.5\nMy wages\n" + "2\n70000\n72600\n50700\n53700\n" +
                                       "1\n1\n1\n1\n1\n1\n1\n1\n1\n" + "y\n" + "Keyboard Case\n\n\n\n\n";

}  // namespace

TEST(published_record, is_never_written_by_the_work_on_a_keyboard_case_with_ad_hoc_bases) {
    auto published = published_1997();
    const auto before = std::make_unique<piaparms>(*published);
    auto law = std::make_unique<lawchange>();
    auto worker = std::make_unique<workerdata>();
    auto results = std::make_unique<piadata>();
    auto case_parms = std::make_unique<piaparms>();

    // Entered.
    screen entry(keyboard_case_keys);
    ASSERT_EQ(enter_new_case(entry.con, *worker, *published, *law, *results), 0) << entry.out.str();
    ASSERT_EQ(worker->bi_assumption, keyboard_set);
    ASSERT_EQ(worker->awi_assumption, keyboard_set);
    ASSERT_EQ(worker->wage_base_code, 2) << entry.out.str();
    EXPECT_EQ(worker->keyboard_bi_pct[1998], 3.0f);
    EXPECT_EQ(worker->keyboard_awi_pct[1996], 4.5f);
    EXPECT_EQ(worker->ad_hoc_wage_base[1999], 72600.0);
    EXPECT_EQ(worker->ad_hoc_wage_base_old_law[1998], 50700.0);
    expect_same_reference(*before, *published);

    // Saved and opened again: the typed series come back with the case, and
    // the case saves again to the same bytes.
    const std::string text = saved(*worker, *published);
    auto opened = std::make_unique<workerdata>();
    ASSERT_EQ(read_case(std::string_view(text), *opened, *published), 0);
    EXPECT_EQ(opened->keyboard_bi_pct[1997], 2.9f);
    EXPECT_EQ(opened->keyboard_awi_pct[1999], 3.5f);
    EXPECT_EQ(opened->ad_hoc_wage_base[1998], 70000.0);
    EXPECT_EQ(opened->ad_hoc_wage_base_old_law[1999], 53700.0);
    EXPECT_EQ(saved(*opened, *published), text);
    expect_same_reference(*before, *published);

    // Calculated: the case's own record holds what the case typed, for the
    // years it typed them; the published record holds none of it.
    ASSERT_EQ(calculate(*opened, *published, *law, *results, *case_parms), 0);
    EXPECT_EQ(case_parms->bi_pct[1997], 2.9f);
    EXPECT_EQ(case_parms->bi_pct[1999], 2.5f);
    EXPECT_EQ(case_parms->awi_pct[1996], 4.5f);
    EXPECT_EQ(case_parms->awi_pct[1999], 3.5f);
    EXPECT_EQ(case_parms->wage_base[1998], 70000.0);
    EXPECT_EQ(case_parms->wage_base[1999], 72600.0);
    expect_same_reference(*before, *published);
    EXPECT_EQ(saved(*opened, *published), text);

    // The next case of the session: the same worker with the built-in sets
    // 2 and 2 and automatic bases computes to the last cent as it does in a
    // session that never saw the keyboard case.
    workerdata next = *opened;
    next.bi_assumption = 2;
    next.awi_assumption = 2;
    next.wage_base_code = 1;
    next.catchup_flag = 'N';
    auto next_results = std::make_unique<piadata>();
    ASSERT_EQ(calculate(next, *published, *law, *next_results, *case_parms), 0);

    auto own_session = published_1997();
    workerdata alone = *opened;
    alone.bi_assumption = 2;
    alone.awi_assumption = 2;
    alone.wage_base_code = 1;
    alone.catchup_flag = 'N';
    alone.keyboard_bi_pct = {};
    alone.keyboard_awi_pct = {};
    alone.ad_hoc_wage_base = {};
    alone.ad_hoc_wage_base_old_law = {};
    auto alone_results = std::make_unique<piadata>();
    auto alone_parms = std::make_unique<piaparms>();
    ASSERT_EQ(calculate(alone, *own_session, *law, *alone_results, *alone_parms), 0);
    EXPECT_GT(alone_results->pia, 0.0);
    EXPECT_EQ(next_results->pia, alone_results->pia);
    EXPECT_EQ(next_results->ame, alone_results->ame);
    EXPECT_TRUE(next_results->pia_meth == alone_results->pia_meth);
    EXPECT_TRUE(next_results->mfb_meth == alone_results->mfb_meth);
    EXPECT_TRUE(case_parms->bi_pct == alone_parms->bi_pct);
    EXPECT_TRUE(case_parms->awi == alone_parms->awi);
    EXPECT_TRUE(case_parms->wage_base == alone_parms->wage_base);
    // The keyboard case's 1998 base is not the automatic one.
    EXPECT_NE(case_parms->wage_base[1998], 70000.0);
    expect_same_reference(*before, *published);
}
