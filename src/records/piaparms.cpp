/*
 * Supplies the built-in figures of the program: quarter-of-coverage amounts, employee contribution
 * rates, titles of the assumption sets, and projected average wages and benefit increases. The
 * builder functions expand compact constant rows into per-year tables or title arrays and return
 * them by value. The lookup functions take a set number counted from 1 and answer from constant
 * arrays or from the caller's record, giving a blank title or zero when the arguments are out of
 * range. Nothing here changes shared state, so the functions can be called in any order.
 */
#include "records/piaparms.h"

namespace calcorin {

namespace {

struct qc_row {
    int year;
    float amount;
};

// Earnings that bought one quarter of coverage, 1978 to 1997; 1951-1977 $100.
constexpr std::array<qc_row, 20> qc_amounts_from_1978{{
    {1978, 250.0f}, {1979, 260.0f}, {1980, 290.0f}, {1981, 310.0f}, {1982, 340.0f},
    {1983, 370.0f}, {1984, 390.0f}, {1985, 410.0f}, {1986, 440.0f}, {1987, 460.0f},
    {1988, 470.0f}, {1989, 500.0f}, {1990, 520.0f}, {1991, 540.0f}, {1992, 570.0f},
    {1993, 590.0f}, {1994, 620.0f}, {1995, 630.0f}, {1996, 640.0f}, {1997, 670.0f},
}};

// A row has no end year of its own: it ends the year before the next row's from, so rows must stay
// in ascending order.
struct rate_row {
    int from;
    float oasi, di, oasdi, hi;
};

// Employee contribution rates, percent; each row holds until the next one,
// the last through 2075.
constexpr std::array<rate_row, 31> employee_rate_rows{{
    {1937, 1.0f, 0.0f, 1.0f, 0.0f},          {1950, 1.5f, 0.0f, 1.5f, 0.0f},
    {1954, 2.0f, 0.0f, 2.0f, 0.0f},          {1957, 2.0f, 0.25f, 2.25f, 0.0f},
    {1959, 2.25f, 0.25f, 2.5f, 0.0f},        {1960, 2.75f, 0.25f, 3.0f, 0.0f},
    {1962, 2.875f, 0.25f, 3.125f, 0.0f},     {1963, 3.375f, 0.25f, 3.625f, 0.0f},
    {1966, 3.5f, 0.35f, 3.85f, 0.35f},       {1967, 3.55f, 0.35f, 3.9f, 0.5f},
    {1968, 3.325f, 0.475f, 3.8f, 0.6f},      {1969, 3.725f, 0.475f, 4.2f, 0.6f},
    {1970, 3.65f, 0.55f, 4.2f, 0.6f},        {1971, 4.05f, 0.55f, 4.6f, 0.6f},
    {1973, 4.3f, 0.55f, 4.85f, 1.0f},        {1974, 4.375f, 0.575f, 4.95f, 0.9f},
    {1978, 4.275f, 0.775f, 5.05f, 1.0f},     {1979, 4.33f, 0.75f, 5.08f, 1.05f},
    {1980, 4.52f, 0.56f, 5.08f, 1.05f},      {1981, 4.7f, 0.65f, 5.35f, 1.3f},
    {1982, 4.575f, 0.825f, 5.4f, 1.3f},      {1983, 4.775f, 0.625f, 5.4f, 1.3f},
    {1984, 4.926316f, 0.475284f, 5.7f, 1.3f}, {1985, 5.2f, 0.5f, 5.7f, 1.35f},
    {1986, 5.2f, 0.5f, 5.7f, 1.45f},         {1988, 5.53f, 0.53f, 6.06f, 1.45f},
    {1990, 5.6f, 0.6f, 6.2f, 1.45f},         {1994, 5.26f, 0.94f, 6.2f, 1.45f},
    {1997, 5.35f, 0.85f, 6.2f, 1.45f},       {2000, 5.3f, 0.9f, 6.2f, 1.45f},
    {2076, 0.0f, 0.0f, 0.0f, 0.0f},  // end marker, never stored
}};

// Average-wage assumptions, sets 1 to 4: levels for 1996 to 2006, then the
// yearly percentage increase that holds from 2007 on.
constexpr int first_awi_level_year = 1996;
// Must agree with the row count of awi_levels: 2006 - 1996 + 1 = 11 rows. Moving either year
// without adding or removing rows shifts or overruns the lookup.
constexpr int last_awi_level_year = 2006;
constexpr std::array<std::array<double, 4>, 11> awi_levels{{
    {25681.63, 25638.88, 25350.67, 24705.66},
    {26825.33, 26713.19, 26228.37, 24705.66},
    {28004.92, 27765.16, 27628.78, 24705.66},
    {29285.34, 28920.03, 28834.17, 24705.66},
    {30612.08, 30141.03, 30201.60, 24705.66},
    {31959.65, 31438.18, 31756.04, 24705.66},
    {33376.61, 32866.13, 33309.98, 24705.66},
    {34870.04, 34448.89, 35014.17, 24705.66},
    {36430.05, 36150.94, 36859.70, 24705.66},
    {38091.67, 37968.04, 38841.32, 24705.66},
    {39500.00, 40000.00, 41000.00, 24705.66},
}};
// Percentages, not dollars like the levels above; column set - 1 in both arrays.
constexpr std::array<double, 4> awi_ultimate_pct{4.5, 5.0, 5.5, 0.0};

// Benefit-increase assumptions, sets 1 to 4, for 1997 to 2002, then the
// increase that holds from 2003 on.
constexpr int first_bi_year = 1997;
constexpr int last_bi_row_year = 2002;
// Row is year - 1997 and column is set - 1; the six rows must match the two years above.
constexpr std::array<std::array<float, 4>, 6> bi_rows{{
    {2.9f, 3.2f, 3.2f, 0.0f},
    {3.0f, 3.3f, 5.8f, 0.0f},
    {3.0f, 3.4f, 5.1f, 0.0f},
    {3.0f, 3.5f, 4.5f, 0.0f},
    {3.0f, 3.7f, 5.0f, 0.0f},
    {3.0f, 3.9f, 5.0f, 0.0f},
}};
constexpr std::array<float, 4> bi_ultimate_pct{3.0f, 4.0f, 5.0f, 0.0f};

// Also guards the array subscripts: the built-in set numbers must stay within 1 to 4, since set -
// 1 picks one of four columns.
bool is_builtin_set(int set) { return set >= first_builtin_set && set <= last_builtin_set; }
// Tests the upper end only; each caller checks its own first year.
bool is_projection_year(int year) { return year <= last_handled_year; }

// Lives at namespace scope because the title lookups return references, which must outlive the
// call.
const title_text blank_title;

}  // namespace

// Years outside 1951 to 1997 are not written and keep the initial value of the series.
year_series<float, 1937> builtin_qc_amounts() {
    year_series<float, 1937> qc;
    qc.fill_years(1951, 1977, 100.0f);
    for (const qc_row& row : qc_amounts_from_1978) qc[row.year] = row.amount;
    return qc;
}

employee_rate_table builtin_employee_rates() {
    employee_rate_table rates;
    // Stops one row early because each pass reads row i + 1. The end marker therefore only
    // supplies the limit 2076, which makes the 2000 row run through 2075.
    for (std::size_t i = 0; i + 1 < employee_rate_rows.size(); ++i) {
        const rate_row& row = employee_rate_rows[i];
        // The upper limit is exclusive: the 1950 row fills 1950 to 1953, and 1954 takes the next
        // row.
        for (int y = row.from; y < employee_rate_rows[i + 1].from; ++y) {
            rates(y, rate_oasi) = row.oasi;
            rates(y, rate_di) = row.di;
            rates(y, rate_oasdi) = row.oasdi;
            rates(y, rate_hi) = row.hi;
        }
    }
    return rates;
}

// Only three slots are set here; the others stay as default titles. The xxxx is stored as it
// stands, with no year put in.
std::array<title_text, assumption_set_count> builtin_awi_titles() {
    std::array<title_text, assumption_set_count> t;
    t[no_increase_set - 1] = "No increase beyond xxxx average wage";
    t[novis_set - 1] = "NOVIS calculation (1-percent real wage increases)";
    t[keyboard_set - 1] = "Other assumptions (input from keyboard)";
    return t;
}

std::array<title_text, assumption_set_count> builtin_bi_titles() {
    std::array<title_text, assumption_set_count> t;
    t[no_increase_set - 1] = "No increase beginning with xxxx benefit increase";
    t[novis_set - 1] = "NOVIS calculation (no future benefit increases)";
    t[keyboard_set - 1] = "Other assumptions (input from keyboard)";
    return t;
}

// The reference points into p, so it is valid only as long as that record; a set number outside
// the range gives the shared blank title instead.
const title_text& awi_title_of(const piaparms& p, int set) {
    if (set < 1 || set > assumption_set_count) return blank_title;
    return p.awi_titles[static_cast<std::size_t>(set - 1)];
}

const title_text& bi_title_of(const piaparms& p, int set) {
    if (set < 1 || set > assumption_set_count) return blank_title;
    return p.bi_titles[static_cast<std::size_t>(set - 1)];
}

// The unit changes with the year: a dollar level through 2006, a yearly percentage afterwards. For
// set 1, 1998 reads row 2, column 0 and gives 28004.92, while 2007 gives 4.5. Zero is returned for
// bad arguments but is also the true percentage of set 4, so the result alone does not tell them
// apart.
double awi_assump(int set, int year) {
    if (!is_builtin_set(set) || year < first_awi_level_year || !is_projection_year(year)) return 0.0;
    const auto s = static_cast<std::size_t>(set - 1);
    if (year > last_awi_level_year) return awi_ultimate_pct[s];
    return awi_levels[static_cast<std::size_t>(year - first_awi_level_year)][s];
}

// Percent for every year, unlike the wage lookup. For set 3, 1998 reads row 1, column 2 and gives
// 5.8, and 2003 onward gives 5.0.
float bi_assump(int set, int year) {
    if (!is_builtin_set(set) || year < first_bi_year || !is_projection_year(year)) return 0.0f;
    const auto s = static_cast<std::size_t>(set - 1);
    if (year > last_bi_row_year) return bi_ultimate_pct[s];
    return bi_rows[static_cast<std::size_t>(year - first_bi_year)][s];
}

// The parameters are unnamed because the result does not depend on them, so no range is checked.
double catchup_assump(int, int, int) {
    // No catch-up increases are assumed in any built-in set.
    return 0.0;
}

}  // namespace calcorin
