#include "output/print_routing.h"

namespace calcorin {

void prepare_printer(console&, const print_context&) {}
void print_menu(console&, const print_context&) {}
void print_statement(console&, const print_context&) {}

}  // namespace calcorin
