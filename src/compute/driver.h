#pragma once
// The computation of one case into the results record.
#include <array>

#include "records/workerdata.h"
#include "records/piadata.h"
#include "base/progress_sink.h"
#include "records/lawchange.h"
#include "records/piaparms.h"
#include "compute/special_minimum.h"
#include "rules/earnings.h"

namespace calcorin {

// What precompute takes of the facts of the case (ages, retirement ages,
// eligibility years, benefit factor) that the results already hold.
enum class case_facts {
    // None: every fact is derived afresh from the case, so the results never
    // depend on what ran before in the session.
    derived_afresh,
    // validate_case has just passed the case into these results and nothing
    // has changed the case or the results since: the facts it derived as
    // precompute derives them stand, and only the others are derived.
    validated,
};

// The reference data of a calculation come in two parts. The published part
// (the history loaded from the reference files) is only read. The per-case
// part is a reference record of its own, built for each case from the
// published part and the case: the series and ad hoc bases the case types
// itself, the catch-up increases it gives, and the projections under the
// case's assumption sets. The computation reads the per-case part by the
// same field names, so many cases can share one published record, each on
// its own thread with its own case, per-case record and results.
//
// Builds `case_parms` from `published` for the case, derives the facts of
// the case (those `facts` does not let it keep) and prepares its earnings.
// `published` is never written. `held` are the years of the prepared
// earnings that may hold a value before (every year unless the caller knows
// which; see prepare_earnings).
int precompute(progress_sink& progress, workerdata& worker, const piaparms& published, const lawchange& law,
               piadata& results, piaparms& case_parms, case_facts facts = case_facts::derived_afresh,
               const prepared_years& held = {});
// The same, building the per-case part in `parms` itself, a copy of the
// published part the caller made.
int precompute(progress_sink& progress, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results);
// The projected series of every combination of the assumption sets 1 to 6
// with automatic bases, made once from the published part and then only
// read: a case with such sets takes its projections from here instead of
// making them (keyboard series and ad hoc bases are still projected for
// each case). Each record also carries the special minimum through its
// increases once (special_minimum_increases). Made by make_projection_table.
struct projection_table {
    static constexpr int sets = 6;
    struct entry {
        int status = 0;  // message number of the projection (61, 62), 0 when made
        piaparms projected;
        // The special minimum carried through the projected record's
        // increases (the record points to it).
        special_minimum_increases spmin;
    };
    projection_table() = default;
    // The records point into the table itself: it is neither copied nor moved.
    projection_table(const projection_table&) = delete;
    projection_table& operator=(const projection_table&) = delete;
    // entries[bi - 1][awi - 1]
    std::array<std::array<entry, sets>, sets> entries;
    // The published part the entries were made from.
    const piaparms* made_from = nullptr;
};

void make_projection_table(const piaparms& published, projection_table& table);

// The entries of benefit-increase set `bi` (1 to 6) with each wage set, made
// as make_projection_table makes them, without setting `made_from`.
// `carried_before` is the special minimum of an entry made already (or
// null), which an entry of the same increases takes over as it stands; the
// last entry of the row that carried one is returned. Rows may be made by as
// many threads at once; the table serves once every row is made and
// `made_from` is set.
const special_minimum_increases* make_projection_row(const piaparms& published, projection_table& table, int bi,
                                                     const special_minimum_increases* carried_before);

// precompute, taking the projections of a case whose sets the table holds
// from the table: the same per-case record to the last bit.
int precompute(progress_sink& progress, workerdata& worker, piaparms& parms, const lawchange& law, piadata& results,
               const projection_table& table);

// precompute for one of many cases that share `published` and the table
// made from it. A case whose sets the table holds is calculated from the
// table's record itself, which is the per-case record such a case builds, to
// the last bit: nothing is copied. Any other case (keyboard series, ad hoc
// bases, or a table made from other data) builds its own record in
// `case_parms` from `published`. `parms_of_case` is set to the record that
// compute is to read; neither `published` nor the table is written.
int precompute(progress_sink& progress, workerdata& worker, const piaparms& published, const lawchange& law,
               piadata& results, const projection_table& table, piaparms& case_parms,
               const piaparms*& parms_of_case, case_facts facts = case_facts::derived_afresh,
               const prepared_years& held = {});

// Whether a calculation computes the yearly contributions, which only the
// printed pages read (a batch run that prints none leaves them out).
enum class contributions { computed, not_needed };

// Every method the case allows; the highest PIA wins. Returns 0 or a message
// number. `parms` is the per-case part precompute built.
int compute(progress_sink& progress, workerdata& worker, const piaparms& parms, const lawchange& law,
            piadata& results, contributions taxes = contributions::computed);

}  // namespace calcorin
