/*
 * Builds a reference record in memory, so a test can run calculations without loading the data
 * files. Two constant tables of year and amount are copied into a new record, returned by value,
 * so a test can change its own copy, as by adding a 1998 wage.
 */
#pragma once
// Published historical amounts (average wages 1951-1995 and the benefit
// increases 1975-1996) set into a reference record for computation year
// 1997, as the historical amounts file of that year holds them.
#include <utility>

#include "records/piaparms.h"

namespace calcorin::test_series {

inline constexpr std::pair<int, double> published_average_wages[] = {
    {1951, 2799.16},  {1952, 2973.32},  {1953, 3139.44},  {1954, 3155.64},  {1955, 3301.44},
    {1956, 3532.36},  {1957, 3641.72},  {1958, 3673.80},  {1959, 3855.80},  {1960, 4007.12},
    {1961, 4086.76},  {1962, 4291.40},  {1963, 4396.64},  {1964, 4576.32},  {1965, 4658.72},
    {1966, 4938.36},  {1967, 5213.44},  {1968, 5571.76},  {1969, 5893.76},  {1970, 6186.24},
    {1971, 6497.08},  {1972, 7133.80},  {1973, 7580.16},  {1974, 8030.76},  {1975, 8630.92},
    {1976, 9226.48},  {1977, 9779.44},  {1978, 10556.03}, {1979, 11479.46}, {1980, 12513.46},
    {1981, 13773.10}, {1982, 14531.34}, {1983, 15239.24}, {1984, 16135.07}, {1985, 16822.51},
    {1986, 17321.82}, {1987, 18426.51}, {1988, 19334.04}, {1989, 20099.55}, {1990, 21027.98},
    {1991, 21811.60}, {1992, 22935.42}, {1993, 23132.67}, {1994, 23753.53}, {1995, 24705.66},
};

// Each rate is a percentage, not a fraction: the 9.9 of 1979 raises 597.20 to 597.20 x 1.099 =
// 656.32 before rounding.
inline constexpr std::pair<int, float> published_benefit_increases[] = {
    {1975, 8.0f}, {1976, 6.4f}, {1977, 5.9f}, {1978, 6.5f}, {1979, 9.9f}, {1980, 14.3f},
    {1981, 11.2f}, {1982, 7.4f}, {1983, 3.5f}, {1984, 3.5f}, {1985, 3.1f}, {1986, 1.3f},
    {1987, 4.2f}, {1988, 4.0f}, {1989, 4.7f}, {1990, 5.4f}, {1991, 3.7f}, {1992, 3.0f},
    {1993, 2.6f}, {1994, 2.8f}, {1995, 2.6f}, {1996, 2.9f},
};

inline piaparms published_1997() {
    piaparms p;
    p.comp_year = 1997;
    // The calendar year itself is the index, so the order of the pairs does not matter, and years
    // missing from a table keep what a default-constructed record holds.
    for (const auto& [year, wage] : published_average_wages) p.awi[year] = wage;
    for (const auto& [year, pct] : published_benefit_increases) p.bi_pct[year] = pct;
    return p;
}

}  // namespace calcorin::test_series
