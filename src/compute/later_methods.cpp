#include "compute/later_methods.h"

// Method 8 lives in law_change_pia.cpp.
