#pragma once
// The cases of the whole-computation tests, shared by the tests that compute
// them in one session and those that run them through the programs.
#include "compute/covered_worker.h"
#include "records/piaparms.h"
#include "records/workerdata.h"

namespace calcorin::testing {

// A man born on February 2 (attained birth date February 1), entitled in
// February 1995, with earnings at the contribution and benefit base every
// year 1955-1994 (earnings type "maximum").
inline void maximum_earner(workerdata& w, int birth_year) {
    covered_worker(w, 1, {2, 2, birth_year}, 1955, 1994, 1);
    w.entitle_date = {2, 1995};
}

// Born February 2, 1933, entitled at 62 in February 1995, with 20000 dollars
// of covered earnings in each year 1980-1987 and coverage abroad.
inline void totalization_worker(workerdata& w) {
    covered_worker(w, 1, {2, 2, 1933}, 1980, 1987, 0);
    w.entitle_date = {2, 1995};
    w.totalization = true;
    for (int y = 1980; y <= 1987; ++y) w.earn_oasdi[y] = 20000.0;
}

// A low earner whose earnings just reach a year of coverage every year
// 1955-1994: the special minimum gives the PIA; entitled at 66, so the
// delayed increment brings in the wage-indexed PIA as the support PIA.
inline void low_earner(workerdata& w) {
    maximum_earner(w, 1929);
    // A quarter of the old-law base before 1991, 15 percent from 1991,
    // raised to the next 100 dollars.
    const double earnings[] = {
        1100, 1100, 1100, 1100, 1200, 1200, 1200, 1200, 1200, 1200,  // 1955-1964
        1200, 1700, 1700, 2000, 2000, 2000, 2000, 2300, 2700, 3300,  // 1965-1974
        3600, 3900, 4200, 4500, 4800, 5100, 5600, 6100, 6700, 7100,  // 1975-1984
        7500, 7900, 8200, 8400, 9000, 9600, 6000, 6300, 6500, 6800,  // 1985-1994
    };
    for (int y = 1955; y <= 1994; ++y) {
        w.earn_type[y] = 0;
        w.earn_oasdi[y] = earnings[y - 1955];
    }
}

// A disabled worker: born February 2, 1950, onset March 15, 1994, waiting
// period from April, entitled September 1994, low earnings (45 percent of the
// average wage) 1972-1993.
inline void disabled_worker(workerdata& w) {
    covered_worker(w, 3, {2, 2, 1950}, 1972, 1993, 4);
    w.onset_date = {3, 15, 1994};
    w.waiting_start = {4, 1994};
    w.entitle_date = {9, 1994};
}

// A young survivor: the worker, born February 2, 1955, died in June 1995
// with earnings at the base 1977-1995.
inline void young_survivor_of_a_maximum_earner(workerdata& w) {
    covered_worker(w, 2, {2, 2, 1955}, 1977, 1995, 1);
    w.survivor_type = 1;
    w.death_date = {6, 1995};
    w.entitle_date = {6, 1995};
}

inline void totalization_worker_without_quarters(workerdata& w) {
    totalization_worker(w);
    for (int y = 1980; y <= 1987; ++y) w.earn_oasdi[y] = 0.0;
}

// A worker with a pension from noncovered work of 1000 dollars a month and
// 20 years at the base (1975-1994), entitled at 62 in February 1995.
inline void worker_with_a_noncovered_pension(workerdata& w) {
    covered_worker(w, 1, {2, 2, 1933}, 1975, 1994, 1);
    w.entitle_date = {2, 1995};
    w.noncovered_pension = 1000.0f;
}

// A personal earnings and benefit statement, processed in March 1997, for a
// man born June 10, 1950 (attained birth date June 9) with 30000 dollars of
// earnings every year from 1972, no planned retirement age given. The
// statement assumptions hold the average wage at its 1995 level and pay no
// benefit increase from 1997, so the bases stay at 65400 (old law 48600).
inline void statement_worker(workerdata& w) {
    covered_worker(w, 4, {6, 10, 1950}, 1972, 1998, 0);
    w.process_month = 3;
    for (int y = 1972; y <= 1998; ++y) w.earn_oasdi[y] = 30000.0;
    w.bi_assumption = w.awi_assumption = 6;
}

// A worker first eligible in 1980 under the 1977 Act but eligible before
// 1982 under the old law: the frozen minimum is computed. Born February 2,
// 1918, entitled at 65 in February 1983, with 500 dollars a year 1960-1979.
// The transitional guarantee applies to this worker as well (old-law
// eligibility 1980 is within 1979 + 5), so only the amounts of the two
// methods are checked here; the choice is shown by the next case.
inline void very_low_earner(workerdata& w) {
    covered_worker(w, 1, {2, 2, 1918}, 1960, 1979, 0);
    w.entitle_date = {2, 1983};
    for (int y = 1960; y <= 1979; ++y) w.earn_oasdi[y] = 500.0;
}

// The frozen minimum gives the PIA of a young survivor: the worker, born
// February 2, 1925, died in June 1981 with 500 dollars a year 1960-1980.
// Eligibility and old-law eligibility are the year of death, 1981 (before
// 1982: frozen minimum), and the death comes before attaining 62 (February
// 1987): no transitional guarantee.
inline void young_survivor_of_a_very_low_earner(workerdata& w) {
    covered_worker(w, 2, {2, 2, 1925}, 1960, 1980, 0);
    w.survivor_type = 1;
    w.death_date = {6, 1981};
    w.entitle_date = {6, 1981};
    for (int y = 1960; y <= 1980; ++y) w.earn_oasdi[y] = 500.0;
}

// A maximum earner born February 2, 1936, entitled in February 2000; with
// wage_base_code 2 the bases of 1998-2000 are entered ad hoc (those after the
// benefit year are projected from them).
inline void maximum_earner_entitled_in_2000(workerdata& w, piaparms& parms, int wage_base_code) {
    covered_worker(w, 1, {2, 2, 1936}, 1955, 1999, 1);
    w.entitle_date = {2, 2000};
    w.wage_base_code = wage_base_code;
    if (wage_base_code == 2) {
        const double bases[] = {70000.0, 72000.0, 75000.0};
        const double old_law[] = {52000.0, 53500.0, 55000.0};
        for (int i = 0; i < 3; ++i) {
            parms.wage_base[1998 + i] = bases[i];
            parms.wage_base_old_law[1998 + i] = old_law[i];
        }
    }
}

}  // namespace calcorin::testing
