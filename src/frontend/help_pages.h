/*
 * Declares the help pages, each shown whole by one call.
 */
#pragma once
#include "console/console.h"

namespace calcorin {

void show_description_page(console& con);
void show_main_menu_help(console& con);
void show_running_the_program(console& con);

}  // namespace calcorin
