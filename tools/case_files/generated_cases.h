#pragma once
// Ordinary cases made up from a fixed seed, for timing runs and for tests
// that need many cases: old-age, survivor and disability cases of men and
// women with earnings of 10 to 45 years, each year a multiple of the average
// wage of that year. The same seed always gives the same cases.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "records/piaparms.h"
#include "records/workerdata.h"

namespace calcorin::generated {

// A small generator whose sequence is the same on every platform.
class seeded_numbers {
public:
    explicit seeded_numbers(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number from `lowest` to `highest`.
    int between(int lowest, int highest) {
        return lowest + static_cast<int>(next() % static_cast<std::uint64_t>(highest - lowest + 1));
    }

private:
    std::uint64_t state_;
};

inline month_year months_later(month_year date, int months) {
    const int total = date.year * 12 + (date.month - 1) + months;
    return {total % 12 + 1, total / 12};
}

// Earnings every year first..last at `ratio_percent` of the average wage of
// the year (the last published one for later years), in whole dollars.
inline void earnings_years(workerdata& w, const piaparms& parms, int first, int last, seeded_numbers& numbers) {
    const int last_published = parms.comp_year - 2;
    const int ratio_percent = numbers.between(20, 250);
    w.first_year = w.first_year_before_proj = first;
    w.last_year = w.last_year_before_proj = last;
    for (int y = first; y <= last; ++y) {
        w.earn_type[y] = 0;
        const double wage = parms.awi[std::min(y, last_published)];
        w.earn_oasdi[y] = std::floor(wage * (ratio_percent + numbers.between(-10, 10)) / 100.0);
    }
    w.qc_1937 = w.qc_1951 = first <= 1977 ? 4 * (1977 - first + 1) : 0;
}

// The earnings span: 10 to 45 years ending in `last`, never before the
// year of attaining 18 nor before 1951.
inline void earnings_before(workerdata& w, const piaparms& parms, int birth_year, int last, seeded_numbers& numbers) {
    const int earliest = std::max(birth_year + 18, 1951);
    const int first = std::max(earliest, last - numbers.between(10, 45) + 1);
    earnings_years(w, parms, first, last, numbers);
}

// Case number k of the run (0, 1, 2, ...): old-age, survivor and disability
// cases in turn.
inline workerdata generated_case(const piaparms& parms, seeded_numbers& numbers, int k) {
    workerdata w;
    w.sex = numbers.between(1, 2);
    w.bi_assumption = w.awi_assumption = numbers.between(1, 3);
    w.wage_base_code = 1;
    const int kind = k % 3 + 1;
    w.benefit_type = kind;
    if (kind == kind_old_age) {
        const int birth_year = numbers.between(1920, 1945);
        w.birth_date = {numbers.between(1, 12), numbers.between(1, 28), birth_year};
        // From 62 and one month, so that every birth day has reached the
        // earliest retirement age, to 70.
        const month_year at_62 = {w.birth_date.month, birth_year + 62};
        w.entitle_date = months_later(at_62, numbers.between(1, 96));
        earnings_before(w, parms, birth_year, std::min(w.entitle_date.year - 1, birth_year + 64), numbers);
    } else if (kind == kind_survivor) {
        const int birth_year = numbers.between(1935, 1965);
        w.birth_date = {numbers.between(1, 12), numbers.between(1, 28), birth_year};
        const int death_year = std::min(birth_year + numbers.between(30, 60), parms.comp_year);
        w.death_date = {numbers.between(1, 12), death_year};
        w.entitle_date = w.death_date;
        w.survivor_type = 1;
        earnings_before(w, parms, birth_year, death_year - 1, numbers);
    } else {
        const int birth_year = numbers.between(1935, 1965);
        w.birth_date = {numbers.between(1, 12), numbers.between(1, 28), birth_year};
        const int onset_year = std::min(birth_year + numbers.between(30, 55), parms.comp_year - 1);
        w.disab_code = 1;
        w.onset_date = {numbers.between(1, 12), 15, onset_year};
        w.waiting_start = months_later(w.onset_date.month_and_year(), 1);
        w.entitle_date = months_later(w.onset_date.month_and_year(), 6);
        earnings_before(w, parms, birth_year, onset_year - 1, numbers);
    }
    return w;
}

}  // namespace calcorin::generated
