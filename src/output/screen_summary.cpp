#include "output/screen_summary.h"

#include <cmath>
#include <string>

#include "base/message_numbers.h"
#include "base/fixed_format.h"

namespace calcorin {

namespace {

// Message numbers of the warnings shown above the results.

// Fewest quarters of coverage earned under this system alone that a
// totalization benefit needs.
constexpr int totalization_least_quarters = 6;

// The one-time death benefit is a fixed amount.
constexpr int death_benefit = 255;

void empty_lines(console& con, int count) {
    for (int i = 0; i < count; ++i) con.line();
}

// A label followed by an amount in dollars and cents, 9 positions.
void amount_line(console& con, std::string_view label, double amount) {
    con.line(std::string(label) + fmt_real(amount, 9, 2));
}

// --- the results of an old-age, survivor or disability case ----------------

void insured_status_warnings(console& con, const workerdata& worker, const piadata& results) {
    if (worker.totalization) {
        if (results.qc_total < totalization_least_quarters) con.show_error(msg_not_insured_totalization);
        if (results.qc_total >= results.qc_required) con.show_error(msg_insured_regular);
    } else if (results.qc_total < results.qc_required) {
        con.show_error(msg_not_fully_insured);
    }
}

void earnings_warnings(console& con, const workerdata& worker, const piadata& results) {
    if (results.last_yr < worker.last_year) con.show_error(msg_later_earnings_not_used);
    if (results.earn_limited_flag != 0) con.show_error(msg_earnings_limited);
}

// The average or indexed monthly earnings of the method that gave the PIA;
// 0 when no method gave a PIA above 0.
int monthly_earnings_of_high_method(const piadata& results) {
    if (results.ihigh < 1 || results.ihigh > method_count) return 0;
    return results.ame_meth[static_cast<size_t>(results.ihigh)];
}

// The special minimum rests on years of coverage, the wage-indexed methods
// on indexed earnings, the frozen minimum on neither; every other method
// (and a case where none gave a PIA) on average monthly earnings.
void earnings_line(console& con, const piadata& results) {
    switch (results.ihigh) {
        case method_special_min:
            con.line("   Years of coverage             = " + fmt_int(results.yoc, 4));
            break;
        case method_wage_indexed:
        case method_reindexed_widow:
            con.line("   Indexed Monthly Earnings  =" + fmt_int(monthly_earnings_of_high_method(results), 9));
            break;
        case method_frozen_min:
            break;
        default:
            con.line("   Average Monthly Earnings  =" + fmt_int(monthly_earnings_of_high_method(results), 9));
            break;
    }
}

// Months and factor of the actuarial reduction or of the delayed increment.
// A factor of exactly 1 still shows its (zero) months as an increment.
void benefit_factor_lines(console& con, const piadata& results) {
    const bool reduced = results.ben_factor < 1.0f;
    if (reduced)
        con.line("   Number of months reduction =   " + fmt_int(results.months_rf, 5));
    else
        con.line("   Number of months increment =   " + fmt_int(results.months_rf, 5));
    if (results.ben_factor > 1.0f) con.line("   Delayed increment factor   =  " + fmt_real(results.ben_factor, 6, 3));
    if (reduced) con.line("   Actuarial reduction factor =  " + fmt_real(results.ben_factor, 6, 3));
}

void benefit_basis_line(console& con, const piadata& results) {
    if (results.mba_basis == 1) con.line("      (based on Special Minimum PIA)");
    if (results.mba_basis == 2) con.line("      (based on support PIA)");
}

// --- the personal earnings and benefit estimate statement -----------------

// A statement amount in whole dollars, halves away from zero.
long long whole_dollars(double amount) {
    // Far beyond any benefit: still too wide for its field, and safe to convert.
    constexpr double widest = 1e12;
    if (!std::isfinite(amount)) return static_cast<long long>(widest);
    const double rounded = std::round(amount);
    if (std::fabs(rounded) > widest) return static_cast<long long>(std::copysign(widest, rounded));
    return static_cast<long long>(rounded);
}

// A label already padded with dots to the "$", then the amount in 5 positions.
void statement_line(console& con, std::string_view label, double amount) {
    con.line(std::string(label) + fmt_int(whole_dollars(amount), 5));
}

void retirement_at_age_line(console& con, const age_years_months& age, double benefit) {
    statement_line(con,
                   "      Retirement benefit at " + fmt_int(age.years, 2) + " and " + fmt_int(age.months, 2) +
                       " months ...................... $",
                   benefit);
}

double estimate(const std::array<double, statement_estimate_count + 1>& values, int k) {
    return values[static_cast<size_t>(k)];
}

}  // namespace

void show_summary(console& con, const workerdata& worker, const piaparms&, const lawchange&,
                  const piadata& results) {
    empty_lines(con, 4);
    insured_status_warnings(con, worker, results);
    earnings_warnings(con, worker, results);
    earnings_line(con, results);
    amount_line(con, "   Primary Insurance Amount  =", results.pia);
    if (results.mba_basis != 0) amount_line(con, "   Support PIA               =", results.pia_support);
    benefit_factor_lines(con, results);
    amount_line(con, "   Benefit before rounding   =", results.ben_before_round);
    amount_line(con, "   Benefit after rounding    =", results.ben_after_round);
    benefit_basis_line(con, results);
    amount_line(con, "   Maximum Family Benefit    =", results.mfb);
    con.line();
}

void show_statement_summary(console& con, const workerdata&, const piaparms&, const lawchange&,
                            const piadata& results) {
    // Estimates: 1 retirement at 70, 2 at full retirement age, 3 at the
    // planned age, 4 survivors, 5 disability.
    empty_lines(con, 4);
    if (results.stmt_age_planned < results.stmt_nra)
        retirement_at_age_line(con, results.stmt_age_planned, estimate(results.stmt_ben, 3));
    retirement_at_age_line(con, results.stmt_nra, estimate(results.stmt_ben, 2));
    statement_line(con, "      Retirement benefit at 70 .................................... $",
                   estimate(results.stmt_ben, 1));
    statement_line(con, "      Surviving child and/or spouse caring for child .............. $",
                   estimate(results.stmt_ben, 4));
    statement_line(con, "      Surviving spouse at full retirement age ..................... $",
                   estimate(results.stmt_pia, 4));
    statement_line(con, "      Maximum surviving family benefit ............................ $",
                   estimate(results.stmt_mfb, 4));
    statement_line(con, "      One-time death benefit ...................................... $", death_benefit);
    statement_line(con, "      Disability benefit .......................................... $",
                   estimate(results.stmt_pia, 5));
    statement_line(con, "      Maximum disability family benefit ........................... $",
                   estimate(results.stmt_mfb, 5));
    con.line();
}

}  // namespace calcorin
