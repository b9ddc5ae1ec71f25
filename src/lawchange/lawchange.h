#pragma once
// The law-change record: the thirty proposed changes from present law, their
// indicators, years and amounts.
namespace calcorin {

struct lawchange {
    int jind_total = 0;
};

}  // namespace calcorin
