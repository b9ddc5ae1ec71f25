#pragma once
// One case of a batch run, computed exactly as the console program computes
// a case it opens: the file read into a fresh case record, validation,
// precompute (with the case's own reference record, or the projections'
// record for a case whose sets they hold) and compute. Nothing is written to
// the case file.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates.h"
#include "compute/driver.h"
#include "records/lawchange.h"
#include "records/piadata.h"
#include "records/piaparms.h"
#include "records/workerdata.h"
#include "rules/earnings.h"

namespace calcorin {

// The figures of one calculation that a batch row shows.
struct case_figures {
    int message = 0;          // message number that stopped the case, 0 when none did
    std::string failure;      // what stopped a case before any message could (a file not read)
    int benefit_type = 0;     // 0 when the file was not read
    int comp_year = 0;
    double pia = 0.0;
    double mfb = 0.0;
    double ben_before_round = 0.0;
    double ben_after_round = 0.0;
    int ihigh = 0;
    int ame = 0;
    char ins_status = ' ';
    char ins_status_2 = ' ';
    char ins_status_dib = ' ';
    float ben_factor = 1.0f;
    month_year entitle_date;
    age_years_months age_ent;
    std::array<double, statement_estimate_count + 1> stmt_pia{};
    std::array<double, statement_estimate_count + 1> stmt_mfb{};
    std::array<double, statement_estimate_count + 1> stmt_ben{};

    bool failed() const { return message != 0 || !failure.empty(); }
};

// The years in which the yearly series of the methods (the indexed earnings
// of the wage-indexed formula and of the re-indexed widow guarantee, the
// special minimum's shares of the old-law base) may hold a value after a
// calculation: none when `first_year` is after `last_year`. The indexed
// earnings of the widow guarantee only where `widow_guarantee` says it may
// have run.
struct method_years_written {
    int first_year = 1;
    int last_year = 0;
    bool widow_guarantee = false;
};

// The records one thread works in; each thread has its own. The published
// reference data, the projections made from it and the law-change records
// are only read.
struct case_workspace {
    workerdata read_worker;   // the case as its file holds it
    workerdata worker;        // the case of a calculation that leaves the case as read for another
    piaparms parms;           // the reference record of a case that builds its own (keyboard series, ad hoc bases)
    piadata results;
    // Whether a case calculated in `results` since it was fresh may have
    // written the totalization earnings and ratios (only a totalization case
    // writes them).
    bool totalization_written = false;
    // The years of the methods' yearly series that the last calculation in
    // `results` may have written.
    method_years_written method_years;
    // The years of the earnings patterns and of columns 1, 3, 5 and 6 of the
    // earnings matrix that may hold a value: none in a fresh record.
    prepared_years earnings_held = no_prepared_years;
};

// The laws a batch computes each case under: one, or present law and a
// proposal.
struct batch_laws {
    const lawchange* first = nullptr;   // the data folder's law changes, or present law with --law
    const lawchange* second = nullptr;  // the law-change file of --law, else none
};

// Whether the case as read serves another calculation after this one. The
// last calculation of a case may work in the record as read itself.
enum class case_as_read { kept, used_up };

// Reads the case file's bytes into the workspace's case as read. Returns 0 or
// the message number of the first failing check of the reader; after a
// failure the workspace holds no case to calculate.
int read_case_bytes(std::string_view bytes, const piaparms& published, case_workspace& ws);

// The case as read (read with `published`), calculated under `law`, as the
// console program does; with `projections` (made from `published`) a case of
// sets 1 to 6 with automatic bases takes its projections from there.
case_figures calculate_case(const lawchange& law, const piaparms& published, case_workspace& ws,
                            const projection_table* projections = nullptr, case_as_read use = case_as_read::kept);

// The same with the entitlement and benefit dates set to `month`; the case
// as read is kept.
case_figures calculate_case_entitled_in(const month_year& month, const lawchange& law, const piaparms& published,
                                        case_workspace& ws, const projection_table* projections = nullptr);

// The months of the claiming table of the case as read: each month from the
// month the worker attains the earliest retirement age to the month of
// attaining 70, in order. Empty, with `message` set, when the case does not
// pass validation; empty with message 0 when it is not an old-age case.
std::vector<month_year> claiming_months(const lawchange& law, const piaparms& published, case_workspace& ws,
                                        int& message);

}  // namespace calcorin
