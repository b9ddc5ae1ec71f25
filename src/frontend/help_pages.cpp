/*
 * Writes fixed pages of help text to the console it is handed. Each function puts up a title, then
 * its lines from top to bottom, and ends by waiting for Return. No state is kept between pages, so
 * they can be shown in any order.
 */
#include "frontend/help_pages.h"

namespace calcorin {

void show_description_page(console& con) {
    con.title_screen(10, "Calcorin, version 1990.1");
    con.line_at(5, "This program calculates the Primary Insurance Amount (PIA), Maximum");
    // At 75 characters after an indent of 5, this line ends by column 80; a longer one would run
    // past it.
    con.line_at(5, "Family Benefit Amount (MFB) and Monthly Benefit Amount (MBA) for most cases");
    con.line_at(5, "of Orvane benefits.  The following are specifically considered:");
    con.line_at(7, "1. Old-age, survivors, or disability benefits.");
    con.line_at(7, "2. All PIA calculations (except as noted below).");
    // The years in this line and the next are plain text, so a change in the law or the projection
    // must be entered here by hand.
    con.line_at(7, "3. All amendments to the law through 1989.");
    con.line_at(7, "4. Projected benefits through 2065.");
    con.line();
    con.line_at(5, "The following are some of the limitations:");
    con.line_at(7, "1. Some approximations are made for pre-1965 benefits and the");
    // Carries on item 1: column 7 plus the three characters of "1. " gives 10, under the item's
    // first word.
    con.line_at(10, "frozen minimum PIA.");
    con.line_at(7, "2. Any applicable insured status requirement is assumed to be met.");
    con.line_at(7, "3. Some calculations involving disability are not considered.");
    con.line();
    con.line_at(5, "This program is free: anyone may copy it and hand it on.  It comes");
    con.line_at(5, "without warranty of any kind; check its results before relying on");
    con.line_at(5, "them in a decision on a claim.");
    con.press_return();
}

void show_main_menu_help(console& con) {
    con.title_screen(34, "Main menu help");
    con.line_at(4, "Help for main menu goes here.");
    con.press_return();
}

void show_running_the_program(console& con) {
    con.title_screen(32, "Running the program");
    con.line_at(5, "This program is executed by answering the prompts which appear on the");
    con.line_at(5, "following screens.  Each prompt should be answered with the requested");
    con.line_at(5, "data and then the Return key.  If more than one number is in a single");
    con.line_at(5, "response, the numbers should be separated by commas.  Months should be");
    // By this rule 85 stands for 1985, while 2005 needs all four digits.
    con.line_at(5, "entered as numbers (1-12).  Years may be entered as 4 digits, or as the");
    con.line_at(5, "last 2 digits only if in the 1900s.");
    con.line();
    con.line_at(5, "Two summary pages with the results can be printed out.  All print lines");
    con.line_at(5, "are no more than 80 characters.  If desired, additional detailed pages");
    con.line_at(5, "of output are available.");
    con.line();
    con.line_at(5, "Press the F1 key at any time to stop the program");
    con.press_return();
}

}  // namespace calcorin
