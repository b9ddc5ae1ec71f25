// Forms of the assumption sets, the series a case may type itself (benefit
// increases, catch-up increases, average-wage increases) and the ad hoc wage
// bases.
#include <algorithm>
#include <string>
#include <vector>

#include "casedata/entry_form_helper.h"
#include "casedata/entry_forms.h"
#include "base/fixed_format.h"

namespace calcorin {

namespace {

// Limits of what the case file can hold and read back.
constexpr double highest_increase_excluded = 100.0;  // benefit and catch-up increases, percent
// Unlike the benefit increases, average wages may fall, so this limit is negative. The upper limit
// below is itself an accepted value, where the benefit and catch-up forms refuse 100.0.
constexpr double lowest_awi_increase = -10.0;
constexpr double highest_awi_increase = 100.0;
constexpr double highest_wage_base = 9999999.0;

// The titles of sets 1 to 7 as option texts, each its full 65 positions.
std::vector<std::string_view> set_titles(const std::array<title_text, assumption_set_count>& titles,
                                         std::vector<std::string>& store) {
    store.clear();
    // The titles are copied into the caller's store because the option texts are views and need
    // strings to point at. The store must outlive the returned list, and filling it again
    // invalidates views taken earlier.
    for (const auto& t : titles) store.push_back(t.str());
    return {store.begin(), store.end()};
}

// The years first..last of a case-supplied series, kept inside the series.
template <typename Series>
std::pair<int, int> years_within(int first, int last) {
    // Both limits come from the series type, so a series declared with other years moves the loops
    // with it and no index falls outside. When the last year lies before the first, the pair comes
    // back in reverse order and the callers' loops run zero times.
    return {std::max(first, Series::first_year), std::min(last, Series::last_year)};
}

}  // namespace

void form_bi_assumption(console& con, workerdata& worker, const piaparms& parms) {
    con.title_screen(27, "Benefit increase assumptions");
    std::vector<std::string> store;
    worker.bi_assumption =
        ask_option(con, "   Enter benefit increase assumptions:", 4, 1, set_titles(parms.bi_titles, store));
}

void form_awi_assumption(console& con, workerdata& worker, const piaparms& parms) {
    con.title_screen(29, "Average wage assumptions");
    std::vector<std::string> store;
    worker.awi_assumption = ask_option(con, "   Enter average wage (indexing series) assumptions:", 4, 1,
                                       set_titles(parms.awi_titles, store));
}

// The years run from the computation year to the benefit year: with 2020 and 2023, four increases
// are asked, 2020 to 2023. The benefit date must therefore be settled before this form runs. The
// caller passes the answers on with put_case_series.
void form_bi_keyboard(console& con, workerdata& worker, const piaparms& parms) {
    const auto [first, last] = years_within<decltype(worker.keyboard_bi_pct)>(parms.comp_year, worker.benefit_date.year);
    for (int y = first; y <= last; ++y)
        form_bi_increase(con, worker, y, prompt_with_year("   Enter benefit increase for", y));
    worker.catchup_flag = con.ask_yes_no("   Are there any catchup benefit increases? (y or n)");
    if (worker.catchup_flag == 'N') {
        // An earlier case's catch-up increases would otherwise remain in a record that is
        // overwritten in place.
        worker.keyboard_catchup.fill(0.0);
    } else {
        // Rows are years of eligibility starting at the computation year, columns are December
        // increases starting two years after it. For 2020, k = 1 is eligibility in 2020 and k = 10
        // in 2029, while j = 1 is December 2022 and j = 8 December 2029, giving 80 questions.
        for (int k = 1; k <= 10; ++k)
            for (int j = 1; j <= 8; ++j) {
                const std::string prompt =
                    prompt_with_year("   Enter catchup benefit increase for year of eligibility",
                                     parms.comp_year - 1 + k) +
                    "\n" + prompt_with_year("   for increase in December", parms.comp_year + 1 + j);
                form_catchup_increase(con, worker, k, j, prompt);
            }
    }
    form_bi_title(con, worker);
}

void form_bi_title(console& con, workerdata& worker) {
    con.line("   Enter title of benefit increase assumptions:");
    worker.bi_title = con.read_text(65);
}

void form_awi_keyboard(console& con, workerdata& worker, const piaparms& parms) {
    // Wage increases start one year earlier than benefit increases: for a computation year of 2020
    // and a benefit in 2023 the years asked are 2019 to 2023.
    const auto [first, last] =
        years_within<decltype(worker.keyboard_awi_pct)>(parms.comp_year - 1, worker.benefit_date.year);
    for (int y = first; y <= last; ++y)
        form_awi_increase(con, worker, y, prompt_with_year("   Enter average wage percentage increase for", y));
    form_awi_title(con, worker);
}

void form_awi_title(console& con, workerdata& worker) {
    con.line("   Enter title of average wage assumptions:");
    worker.awi_title = con.read_text(65);
}

// Bases start the year after the computation year. New-case entry calls this when the benefit year
// is later than that, so the range then holds at least one year unless the series limits cut it.
void form_wage_bases(console& con, workerdata& worker, const piaparms& parms) {
    const auto [first, last] =
        years_within<decltype(worker.ad_hoc_wage_base)>(parms.comp_year + 1, worker.benefit_date.year);
    // Code 2 is the one that asks for amounts. For other codes both series are zeroed over the
    // same years, so bases typed for an earlier case do not linger there.
    if (worker.wage_base_code != 2) {
        // Projected later from the automatic provisions.
        worker.ad_hoc_wage_base.fill_years(first, last, 0.0);
        worker.ad_hoc_wage_base_old_law.fill_years(first, last, 0.0);
        return;
    }
    for (int y = first; y <= last; ++y)
        form_wage_base_of_year(con, worker.ad_hoc_wage_base, y, prompt_with_year("   Enter wage base for ", y));
    // The old-law bases are a second full pass, asked after the last present-law base, not year by
    // year beside it.
    for (int y = first; y <= last; ++y)
        form_wage_base_of_year(con, worker.ad_hoc_wage_base_old_law, y,
                               prompt_with_year("   Enter old-law wage base for ", y));
}

// One amount of a series the case supplies itself, asked with `prompt` until
// it is one the case file can hold and read back.
void form_bi_increase(console& con, workerdata& worker, int year, std::string_view prompt) {
    worker.keyboard_bi_pct[year] = static_cast<float>(ask_real_below(con, prompt, 0.0, highest_increase_excluded, msg_bi_increase_range,
                                                       benefit_increase_line));
}

void form_catchup_increase(console& con, workerdata& worker, int k, int j, std::string_view prompt) {
    worker.keyboard_catchup(k, j) = ask_real_below(con, prompt, 0.0, highest_increase_excluded, msg_catchup_increase, catchup_line);
}

void form_awi_increase(console& con, workerdata& worker, int year, std::string_view prompt) {
    worker.keyboard_awi_pct[year] =
        static_cast<float>(ask_real_in_range(con, prompt, lowest_awi_increase, highest_awi_increase,
                                                         msg_awi_increase_range, awi_increase_line));
}

// The series is a parameter so that the present-law and the old-law bases share one form and one
// set of limits.
void form_wage_base_of_year(console& con, year_series<double, 1937>& series, int year, std::string_view prompt) {
    series[year] = ask_real_in_range(con, prompt, 0.0, highest_wage_base, msg_maximum_wage_base, wage_base_line);
}

}  // namespace calcorin
