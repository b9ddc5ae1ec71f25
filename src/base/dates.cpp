#include "base/dates.h"

// The routines of the dates are small enough to be defined in the header,
// where every use of them is compiled with them.
