#pragma once
// The results record of one calculation.
namespace calcorin {

struct piadata {
    double pia = 0.0;
};

}  // namespace calcorin
