#pragma once
// Rounding of benefit amounts. Every caller names the calendar year whose
// rule applies: before 1982 amounts were raised to the next dime, the 1981
// amendments cut them to the dime below from 1982 on.
namespace calcorin {

// The amount rounded to a dime by the rule in force in calendar year
// `rounding_year`.
double round_dime(double amount, int rounding_year);

// The amount rounded to the nearest whole dollar, halves away from zero.
int round_to_dollar(double amount);

// The amount rounded to the nearest 1/scale (100 for cents), halves away
// from zero.
double round_to_places(double amount, double scale);

}  // namespace calcorin
