// Forms of the earnings, quarters of coverage, taxes, noncovered pension and
// the worker's name and address.
#include <algorithm>
#include <string>

#include "casedata/entry_form_helper.h"
#include "casedata/entry_forms.h"
#include "casedata/entry_texts.h"
#include "base/fixed_format.h"

namespace calcorin {

namespace {

// Annual earnings are accepted from -1 to 1,000,000 dollars.
constexpr double lowest_earnings = -1.0;
constexpr double highest_earnings = 1000000.0;
// The largest pension the case file can hold.
constexpr double highest_pension = 9999999.0;

// The number of quarters of coverage over first..last.
int qc_sum(const workerdata& worker, int first, int last) {
    // An empty range, such as 1951 to 1945 when the earnings end in 1945, skips the loop and gives
    // 0.
    int sum = 0;
    for (int y = first; y <= last; ++y) sum += worker.qc_year[y];
    return sum;
}

// A single year with a nonzero code makes this false, and form_taxes then goes straight to its
// yearly questions. The fallback handed to get_or is 0, the employee code.
bool all_taxes_employee(const workerdata& worker) {
    for (int y = worker.first_year; y <= worker.last_year; ++y)
        if (worker.tax_type.get_or(y, 0) != 0) return false;
    return true;
}

}  // namespace

// A last_year of 1985 gives 1977, one of 1970 gives 1970. The prompts, the yearly questions and
// the totals below share this limit, so a change here moves them together.
int last_qc_total_year(const workerdata& worker) { return std::min(worker.last_year, 1977); }

void form_earn_oasdi(console& con, workerdata& worker, int year) {
    // The series is written only once an answer has passed, so a refused amount leaves the earlier
    // one in place. The prompt ends in a blank, so the year follows it directly, as in "for 1985".
    worker.earn_oasdi[year] = ask_real_in_range(con, prompt_with_year("   Enter worker OASDI earnings for ", year),
                                                lowest_earnings, highest_earnings, msg_earnings_amount, earnings_line);
}

void form_earn_hi(console& con, workerdata& worker, int year) {
    worker.earn_hi[year] = ask_real_in_range(con, prompt_with_year("   Enter worker HI earnings for ", year),
                                             lowest_earnings, highest_earnings, msg_hi_earnings_amount, earnings_line);
}

void form_qc_1937(console& con, workerdata& worker) {
    con.line(prompt_with_year("   Enter number of quarters of coverage, 1937-", last_qc_total_year(worker)));
    // Only the range of this one answer is tested here. That qc_1951 does not exceed it is tested
    // later, by check_qc_totals in validation.cpp.
    worker.qc_1937 = con.ask_choice(0, 999);
}

void form_qc_1951(console& con, workerdata& worker) {
    con.line(prompt_with_year("   Enter number of quarters of coverage, 1951-", last_qc_total_year(worker)));
    worker.qc_1951 = con.ask_choice(0, 999);
}

void form_qc_year(console& con, workerdata& worker) {
    const int last = last_qc_total_year(worker);
    // With a first_year after 1977 the loop asks nothing, but the two totals are still written.
    for (int y = worker.first_year; y <= last; ++y) {
        con.line(prompt_with_year("   Enter quarters of coverage for ", y));
        worker.qc_year[y] = con.ask_choice(0, 4);
    }
    // The totals must follow the loop, since they read the counts it stores. They start at 1937
    // and 1951 whatever first_year is, so years before the span add what qc_year holds for them.
    // Four quarters in each of 1949 to 1952 and none elsewhere give 16 for qc_1937 and 8 for
    // qc_1951.
    worker.qc_1937 = qc_sum(worker, 1937, last);
    worker.qc_1951 = qc_sum(worker, 1951, last);
}

void form_pension(console& con, workerdata& worker) {
    con.title_screen(31, "Noncovered pension");
    con.line("   A modified benefit formula generally is used to compute benefits for");
    con.line("   persons entitled to both a pension based on employment after 1956 not");
    con.line("   covered by Orvane and a Orvane retirement or disa-");
    con.line("   bility benefit.  However, the difference between the Orvane");
    con.line("   benefit computed under the modified formula and the Orvane");
    con.line("   benefit under the regular formula cannot be greater than one-half the");
    con.line("   amount of the noncovered pension for the first month of eligibility for");
    con.line("   both the pension and the Orvane benefit.  If the noncovered");
    con.line("   pension is greater than $310, in 1987 dollars, the full reduction of the");
    con.line("   modified formula will apply.");
    con.line();
    con.line("   For Federal workers who elect into FERS and thus are entitled to a");
    con.line("   pension split between the CSRS and FERS retirement systems, only that");
    con.line("   part of the pension attributable to CSRS is a noncovered pension.");
    con.line();
    form_pension_amount(con, worker);
}

void form_pension_amount(console& con, workerdata& worker) {
    // The answer is judged as a double and narrowed only when stored. The upper limit of 9,999,999
    // lies below 2^24 (16,777,216), so whole dollars survive in a float exactly, while cents may
    // be rounded.
    worker.noncovered_pension = static_cast<float>(ask_real_in_range(
        con, "   Enter amount of monthly noncovered pension (0 if none)", 0.0, highest_pension, msg_noncovered_pension, pension_line));
}

void form_taxes(console& con, workerdata& worker) {
    con.title_screen(34, "Type of taxes");
    if (all_taxes_employee(worker)) {
        con.line("   All taxes are employee");
        // Any reply but 'Y' falls through to the yearly questions, which is how the first
        // self-employed year gets entered.
        if (con.is_this_correct() == 'Y') return;
    }
    for (int y = worker.first_year; y <= worker.last_year; ++y) {
        // A reference, so that the switch below changes the year's entry in the series itself.
        int& type = worker.tax_type[y];
        con.line(prompt_with_year("   Taxes for ", y) + " are " + std::string(tax_type_texts[type == 1 ? 1 : 0]));
        // An 'N' turns 1 into 0 and any other code into 1. Each year is asked once, and the new
        // type is not shown again.
        if (con.is_this_correct() == 'N') type = type == 1 ? 0 : 1;
    }
}

void form_name(console& con, workerdata& worker) {
    con.line("   Enter name of wage earner (RETURN if none)");
    worker.worker_name = con.read_text(35);
    for (int n = 1; n <= 3; ++n) {
        con.line("   Enter line " + std::to_string(n) + " of wage earner address (RETURN if none)");
        worker.worker_address[n - 1] = con.read_text(35);
    }
    con.line("   Enter orvane number of wage earner (Return if none)");
    worker.worker_ssn = con.read_text(12);
}

}  // namespace calcorin
