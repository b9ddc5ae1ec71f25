#include "frontend/program_entry.h"

#include <exception>
#include <istream>
#include <memory>
#include <ostream>

#include "frontend/console.h"
#include "frontend/main_menu.h"
#include "frontend/session.h"

namespace calcorin {

int run_console_program(std::istream& in, std::ostream& out, clock_source clock) {
    console con(in, out);
    // The records are large; keep the session off the stack.
    auto s = std::make_unique<session>(con);
    s->clock = clock;
    try {
        run_program(*s);
    } catch (const program_end& end) {
        out.flush();
        return end.status;
    } catch (const std::exception& fault) {
        // Only a fault of the program itself gets here (the menus catch
        // their own); say so rather than abort.
        out << "   *** Internal error: " << fault.what() << '\n';
        out.flush();
        return 2;
    }
}

}  // namespace calcorin
