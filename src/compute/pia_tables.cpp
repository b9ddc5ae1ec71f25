#include "compute/pia_tables.h"

namespace calcorin {

double nearest_dollar_table(double amount) { return amount; }
pia_table_row pia_table_1952(int) { return {}; }
pia_table_row pia_table_1954(int) { return {}; }
pia_table_row pia_table_1958(int, const month_year&) { return {}; }
pia_table_row pia_table_1965(int, const month_year&) { return {}; }
pia_table_row pia_table_1967(int, const month_year&) { return {}; }
pia_table_row pia_table_1969(int, const month_year&) { return {}; }
pia_table_row pia_table_1971(int, const month_year&) { return {}; }
pia_table_row pia_table_1972(int, const month_year&) { return {}; }
pia_table_row pia_table_june_1974(int, const month_year&) { return {}; }
int pia_table_for_date(const workerdata&, piadata&, int) { return pia_table_none; }
int pia_table_forward(const piaparms&, const lawchange&, const piadata&, int, int, int, int,
                      double&, double&, double&, double&, int) {
    return pia_table_code_1973;
}
float notch_reduction(const workerdata&, const lawchange&, const piadata&) { return 0.0f; }
int korvel_count(const lawchange&, const piadata&) { return 0; }
int weighting_end_year(const lawchange&, const piadata& results) { return results.last_yr; }
int new_start_computation_years(const lawchange&, const piadata& results) { return results.n_comp; }
int new_start_last_year(const lawchange&, const piadata& results) { return results.last_yr; }

}  // namespace calcorin
