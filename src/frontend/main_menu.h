#pragma once
#include "frontend/session.h"

namespace calcorin {

// The whole interactive run: start-up, then the main menu until choice 0.
// Ends by throwing program_end from exit_program.
[[noreturn]] void run_program(session& s);

// The main menu loop alone (start-up already done).
[[noreturn]] void main_menu_loop(session& s);

}  // namespace calcorin
