// Timings of the steps of one case in a batch run: reading a case file from
// its bytes, precompute, compute, the whole case from bytes to its row, and
// a case already read to its row.
// The cases are the ordinary ones of calcorin-case-files (a fixed seed), the
// reference data the shipped files. Run: build/calcorin-bench
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/progress_sink.h"
#include "casedata/case_file.h"
#include "casedata/validation.h"
#include "compute/driver.h"
#include "console/console.h"
#include "frontend/batch_case.h"
#include "frontend/batch_rows.h"
#include "generated_cases.h"
#include "reference/reference_files.h"

namespace calcorin {
namespace {

constexpr int case_count = 1000;

// The shipped reference data and the bytes of the generated case files.
struct bench_data {
    std::unique_ptr<piaparms> published = std::make_unique<piaparms>();
    std::unique_ptr<projection_table> projections = std::make_unique<projection_table>();
    std::vector<std::string> files;

    bench_data() {
        std::istringstream keys;
        std::ostringstream screen;
        console con{keys, screen};
        const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
        load_comp_year(con, *published, data_dir);
        load_reference_amounts(con, *published, data_dir);
        make_projection_table(*published, *projections);
        generated::seeded_numbers numbers(1997);
        auto worker = std::make_unique<workerdata>();
        for (int k = 0; k < case_count; ++k) {
            *worker = generated::generated_case(*published, numbers, k);
            std::ostringstream text;
            write_case_lines(text, *worker, *published);
            files.push_back(text.str());
        }
    }
};

const bench_data& data() {
    static const bench_data loaded;
    return loaded;
}

void case_file_parse(benchmark::State& state) {
    const bench_data& d = data();
    auto ws = std::make_unique<case_workspace>();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_case_bytes(d.files[k], *d.published, *ws));
        k = (k + 1) % d.files.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(case_file_parse);

// Each case read and validated once beforehand; the timing is precompute
// on a fresh copy of the validated case and its reference record.
struct validated_cases {
    std::vector<std::unique_ptr<case_workspace>> cases;
    lawchange law;

    explicit validated_cases(std::size_t count) {
        const bench_data& d = data();
        for (std::size_t k = 0; k < count; ++k) {
            auto ws = std::make_unique<case_workspace>();
            // A file that fails to read leaves no case in the workspace.
            if (read_case_bytes(d.files[k], *d.published, *ws) != 0) continue;
            if (validate_case(ws->read_worker, *d.published, law, ws->results) != 0) continue;
            cases.push_back(std::move(ws));
        }
    }
};

void precompute_step(benchmark::State& state) {
    const validated_cases v(100);
    auto ws = std::make_unique<case_workspace>();
    null_progress_sink quiet;
    std::size_t k = 0;
    for (auto _ : state) {
        const case_workspace& c = *v.cases[k];
        ws->worker = c.read_worker;
        benchmark::DoNotOptimize(precompute(quiet, ws->worker, *data().published, v.law, ws->results, ws->parms));
        k = (k + 1) % v.cases.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(precompute_step);

// The same taking the projections of sets 1 to 6 from the table made once,
// as a batch run does: such a case reads the table's record itself.
void precompute_with_projection_table(benchmark::State& state) {
    const validated_cases v(100);
    const bench_data& d = data();
    auto ws = std::make_unique<case_workspace>();
    null_progress_sink quiet;
    std::size_t k = 0;
    for (auto _ : state) {
        const case_workspace& c = *v.cases[k];
        ws->worker = c.read_worker;
        const piaparms* parms = nullptr;
        benchmark::DoNotOptimize(
            precompute(quiet, ws->worker, *d.published, v.law, ws->results, *d.projections, ws->parms, parms));
        k = (k + 1) % v.cases.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(precompute_with_projection_table);

void compute_step(benchmark::State& state) {
    validated_cases v(100);
    null_progress_sink quiet;
    for (auto& c : v.cases) precompute(quiet, c->read_worker, *data().published, v.law, c->results, c->parms);
    std::size_t k = 0;
    for (auto _ : state) {
        case_workspace& c = *v.cases[k];
        benchmark::DoNotOptimize(compute(quiet, c.read_worker, c.parms, v.law, c.results));
        k = (k + 1) % v.cases.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(compute_step);

// Bytes of a case file to its JSON row, as one thread of a batch run does it.
void whole_case(benchmark::State& state) {
    const bench_data& d = data();
    auto ws = std::make_unique<case_workspace>();
    const lawchange law;
    const row_layout layout;
    std::string rows;
    std::size_t k = 0;
    for (auto _ : state) {
        rows.clear();
        case_figures f;
        f.message = read_case_bytes(d.files[k], *d.published, *ws);
        if (f.message == 0) f = calculate_case(law, *d.published, *ws, d.projections.get(), case_as_read::used_up);
        append_row(layout, {"case", &f, nullptr, false}, rows);
        benchmark::DoNotOptimize(rows.data());
        k = (k + 1) % d.files.size();
    }
    state.SetItemsProcessed(state.iterations());
}
// Also on several threads at once, each with its own records (the scaling
// of the calculation without the file system).
BENCHMARK(whole_case)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime();

// A case already read to its JSON row: validation, precompute, compute and
// the row, as one thread of a batch run does them after the parse. The copy
// of the case as read into the thread's records stands in for the parse,
// which writes that record; the cases are the first 100, as for precompute
// and compute, so that, as after a parse, the record copied is in the cache.
void case_without_parse(benchmark::State& state) {
    const bench_data& d = data();
    std::vector<workerdata> read;
    auto ws = std::make_unique<case_workspace>();
    for (std::size_t k = 0; k < d.files.size() && read.size() < 100; ++k)
        if (read_case_bytes(d.files[k], *d.published, *ws) == 0) read.push_back(ws->read_worker);
    const lawchange law;
    const row_layout layout;
    std::string rows;
    std::size_t k = 0;
    for (auto _ : state) {
        rows.clear();
        ws->read_worker = read[k];
        const case_figures f = calculate_case(law, *d.published, *ws, d.projections.get(), case_as_read::used_up);
        append_row(layout, {"case", &f, nullptr, false}, rows);
        benchmark::DoNotOptimize(rows.data());
        k = (k + 1) % read.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(case_without_parse);

// The JSON row of a case already calculated.
void row_of_a_case(benchmark::State& state) {
    const bench_data& d = data();
    std::vector<case_figures> figures;
    auto ws = std::make_unique<case_workspace>();
    const lawchange law;
    for (std::size_t k = 0; k < d.files.size() && figures.size() < 100; ++k)
        if (read_case_bytes(d.files[k], *d.published, *ws) == 0)
            figures.push_back(calculate_case(law, *d.published, *ws, d.projections.get()));
    const row_layout layout;
    std::string rows;
    std::size_t k = 0;
    for (auto _ : state) {
        rows.clear();
        append_row(layout, {"cases/case000000", &figures[k], nullptr, false}, rows);
        benchmark::DoNotOptimize(rows.data());
        k = (k + 1) % figures.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(row_of_a_case);

}  // namespace
}  // namespace calcorin

BENCHMARK_MAIN();
