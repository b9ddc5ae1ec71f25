#include "output/screen_summary.h"

namespace calcorin {

void show_summary(console&, const workerdata&, const piaparms&, const lawchange&, const piadata&) {}
void show_statement_summary(console&, const workerdata&, const piaparms&, const lawchange&, const piadata&) {}

}  // namespace calcorin
