#include "output/print_routing.h"

#include "output/detailed_report.h"
#include "output/report_context.h"
#include "output/statement_pages.h"
#include "output/summary_pages.h"

namespace calcorin {

namespace {

constexpr int msg_printing_one_page = 296;
constexpr int msg_printing_statement_page_1 = 299;

enum print_choices { print_exit = 0, print_one_page = 1, print_two_page = 2, print_detailed = 3 };

report_context report_of(const print_context& ctx) {
    return {ctx.worker, ctx.parms, ctx.law, ctx.results, ctx.run_stamp};
}

// Cut sheets: the analyst puts in a sheet before each page. Any setting but 0
// is cut sheets, as the configuration screen shows it.
bool cut_sheets(const piaparms& parms) { return parms.printer_mode != 0; }

}  // namespace

void prepare_printer(console& con, const print_context&) {
    con.title_screen(32, "Prepare printer");
    con.line("   Printer should be on and paper should be positioned");
    con.line("   1/2 inch below top of form");
    con.press_return();
}

int print_report(console& con, const print_context& ctx, int choice) {
    output_file out;
    int status = open_output_file(ctx.printing, output_sequence::report, ctx.ref_dir, out);
    if (status != 0) return status;
    const report_context report = report_of(ctx);
    if (choice == print_one_page) {
        write_estimate_page(out, report);
    } else {
        write_summary_of_results(out, ctx.printing, report);
        write_earnings_used(out, ctx.printing, report);
        write_insured_status(out, ctx.printing, report);
        if (choice == print_detailed) write_detailed_report(out, ctx.printing, report);
    }
    return print_output_file(con, ctx.parms, out);
}

void print_menu(console& con, const print_context& ctx) {
    for (;;) {
        con.title_screen(32, "Print out results");
        con.line("   Enter desired printed output");
        con.line("   0 to exit printout for this case");
        con.line("   1 for one-page summary (includes indexed earnings)");
        con.line("   2 for two-page summary");
        con.line("   3 for details of all calculations");
        const int choice = con.ask_choice(print_exit, print_detailed);
        if (choice == print_exit) return;
        con.show_note(msg_printing_one_page + choice - print_one_page);
        // A file that cannot be made or printed is reported and the menu
        // comes back: the analyst may try again, and the results stay.
        const int status = print_report(con, ctx, choice);
        if (status != 0) con.show_error(status);
    }
}

void print_statement(console& con, const print_context& ctx) {
    const report_context report = report_of(ctx);
    for (int page = 1; page <= statement_page_count; ++page) {
        if (cut_sheets(ctx.parms)) con.press_return_printer();
        con.show_note(msg_printing_statement_page_1 + page - 1);
        output_file out;
        int status = open_output_file(ctx.printing, output_sequence::statement, ctx.ref_dir, out);
        if (status != 0) {
            // The pages left are not printed; the main menu follows.
            con.show_error(status);
            return;
        }
        write_statement_page(out, report, page);
        status = print_output_file(con, ctx.parms, out);
        // The page's file stays on disk; the other pages still print.
        if (status != 0) con.show_error(status);
    }
}

}  // namespace calcorin
