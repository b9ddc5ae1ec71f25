// Calcorin: benefit computations for one worker's case at a time.
#include <iostream>
#include <exception>
#include <memory>

#include "console/console.h"
#include "frontend/main_menu.h"
#include "frontend/session.h"

int main() {
    std::ios::sync_with_stdio(false);
    calcorin::console con(std::cin, std::cout);
    // The records are large; keep the session off the stack.
    auto s = std::make_unique<calcorin::session>(con);
    try {
        calcorin::run_program(*s);
    } catch (const calcorin::program_end& end) {
        std::cout.flush();
        return end.status;
    } catch (const std::exception& fault) {
        // Only a fault of the program itself gets here (the menus catch
        // their own); say so rather than abort.
        std::cout << "   *** Internal error: " << fault.what() << '\n';
        std::cout.flush();
        return 2;
    }
}
