/*
 * Drives the program's menus on the console and turns a choice into work on the one session that
 * the actions share. Start-up loading comes first, then the main menu repeats until choice 0; a
 * submenu handles a single choice and drops back to the main menu. Opening, entering, modifying
 * and setup work on the session's records, and the calculation later reads them, so the order in
 * which the user picks items decides what is computed. Submenus and the calculation run inside
 * run_guarded, where an out_of_range exception ends the action but not the run.
 */
#include "frontend/main_menu.h"

#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "casedata/case_file.h"
#include "casedata/case_modification.h"
#include "casedata/data_entry.h"
#include "casedata/validation.h"
#include "compute/driver.h"
#include "frontend/help_pages.h"
#include "frontend/run_stamp.h"
#include "frontend/startup.h"
#include "lawchange/law_change_entry.h"
#include "output/print_routing.h"
#include "output/screen_summary.h"
#include "reference/setup_programs.h"

namespace calcorin {

namespace {

// A menu screen: the title at its column, "Enter choice:", one line per
// option from column 4, then the choice, re-asked until it is in range.
int menu_choice(console& con, int title_column, std::string_view title,
                std::initializer_list<std::string_view> options) {
    con.title_screen(title_column, title);
    con.line("   Enter choice:");
    for (std::string_view option : options) con.line_at(4, option);
    // The position in the list is the number the caller switches on, so options must be listed in
    // order from 0. The file menu passes five options, which makes the accepted range 0 to 4.
    return con.ask_choice(0, static_cast<int>(options.size()) - 1);
}

// Stores a status and shows it when it names a message.
void report_status(session& s, int status) {
    // Zero and negative statuses are stored too, so a success replaces the number left by an
    // earlier failure; only positive ones are shown.
    s.last_status = status;
    if (status > 0) s.con.show_error(status);
}

// Works in three steps that depend on each other: find and open the file, read it into the
// session, then validate what was read. A failure in one step skips the later ones.
void open_case(session& s) {
    std::ifstream unit;
    if (open_case_for_read(s.con, s.case_dir, s.case_file_name, unit) > 0) return;
    s.con.show_note(msg_reading_case);
    const int status = read_case(unit, s.worker, s.parms);
    if (status > 0) {
        report_status(s, status);
        return;
    }
    // Validation runs only on a completely read case, and its result becomes the status of the
    // whole open operation.
    report_status(s, validate_case(s.worker, s.parms, s.law, s.results));
}

void save_case(session& s) {
    console& con = s.con;
    con.title_screen(35, "Saving to disk");
    con.line("   You can save the data entered for this case.  This would be useful if you");
    con.line("   wanted to change just part of the data.  For instance, you may want to");
    con.line("   redo the computation assuming more or fewer years of covered earnings in");
    con.line("   the future.");
    con.line();
    con.line("   If you save this case, the data will be available to any other user of");
    con.line("   this disk.  If the data is sensitive, you should safeguard the disk, or");
    con.line("   else use the \"delete a case\" option from the \"Case Selection\" menu when");
    con.line("   you are finished with this case.");
    con.line();
    if (con.ask_yes_no("   Do you want to save this case to disk? (y or n)") == 'N') return;
    // The unit is created only after the user agrees, so an answer of N leaves the disk and
    // last_status as they were.
    case_write_unit unit;
    s.last_status = open_case_for_write(con, s.case_dir, s.case_file_name, unit);
    // Any nonzero status stops the save here, negative ones included, so write_case gets only a
    // unit that was opened with status 0.
    if (s.last_status != 0) return;
    con.show_note(msg_writing_case);
    s.last_status = write_case(con, unit, s.worker, s.parms);
}

void file_menu(session& s) {
    switch (menu_choice(s.con, 35, "File menu",
                        {"0 to return to main menu", "1 to open a file", "2 to save a file",
                         "3 to delete a file", "4 to view directory"})) {
        case 1: open_case(s); break;
        case 2: save_case(s); break;
        case 3:
        case 4: s.con.line_at(4, "Not available in this version"); break;
        default: break;
    }
}

void data_view_menu(session& s) {
    int status = 0;
    switch (menu_choice(s.con, 33, "Data view menu",
                        {"0 to return to main menu", "1 to enter new data", "2 to modify current data"})) {
        case 1: status = enter_new_case(s.con, s.worker, s.parms, s.law, s.results); break;
        case 2: status = modify_case(s.con, s.worker, s.parms); break;
        // Choice 0 leaves at once, so last_status keeps the number of the last real operation
        // instead of being reset to 0.
        default: return;
    }
    report_status(s, status);
}

// The setup routines get references to the session's own records and paths, so what they change is
// what the next calculation in this run uses.
void data_setup_menu(session& s) {
    switch (menu_choice(s.con, 35, "Data setup",
                        {"0 to return to main menu", "1 to review or change configuration",
                         "2 to review or update historical amounts", "3 to review or change computation year",
                         "4 to review or change field office information",
                         "5 to review or change law-change indicators"})) {
        case 1: setup_configuration(s.con, s.parms, s.case_dir, s.config_path_2); break;
        case 2: setup_reference_amounts(s.con, s.parms, s.ref_dir); break;
        case 4: setup_field_office(s.con, s.parms, s.ref_dir); break;
        case 5: law_change_entry(s.con, s.law, s.parms, s.ref_dir); break;
        default: break;  // the computation year comes only from its file
    }
}

void pia_calculation(session& s) {
    console& con = s.con;
    // The case is checked again here because the data view and setup menus can change the worker
    // data, the parameters or the law after the last validation.
    int status = validate_case(s.worker, s.parms, s.law, s.results);
    if (status > 0) {
        report_status(s, status);
        return;
    }
    con.title_screen(33, "PIA calculation");
    console_progress screen(con);
    // Must come before compute: this call gets both parms and case_parms, while compute, the
    // summaries and the print context are given case_parms alone.
    status = precompute(screen, s.worker, s.parms, s.law, s.results, s.case_parms);
    if (status > 0) {
        report_status(s, status);
        return;
    }
    status = compute(screen, s.worker, s.case_parms, s.law, s.results);
    if (status > 0) {
        report_status(s, status);
        return;
    }
    if (is_statement_case(s.worker))
        show_statement_summary(con, s.worker, s.case_parms, s.law, s.results);
    else
        show_summary(con, s.worker, s.case_parms, s.law, s.results);
    // The results stay in the session after N, since only the printing below is skipped.
    if (con.ask_yes_no("   Do you want printed output of results? (y or n)") == 'N') return;
    // The stamp is taken before ctx is built from it, and once per print request, so everything
    // printed through ctx shares one time.
    s.run_stamp = run_stamp_now();
    const print_context ctx{s.worker, s.case_parms, s.law, s.results, s.ref_dir, s.run_stamp};
    prepare_printer(con, ctx);
    if (is_statement_case(s.worker))
        print_statement(con, ctx);
    else
        print_menu(con, ctx);
}

void help_menu(session& s) {
    switch (menu_choice(s.con, 35, "Help menu",
                        {"0 to return to main menu", "1 for a description of this program",
                         "2 for help on the main menu", "3 for help on data entry in the forms"})) {
        case 1: show_description_page(s.con); break;
        case 2: show_main_menu_help(s.con); break;
        case 3: show_running_the_program(s.con); break;
        default: break;
    }
}

// A year outside its series inside a routine is a fault of the program, not
// of the case: the analyst is told and the main menu comes back, with the
// case as it stands.
void run_guarded(session& s, void (*action)(session&)) {
    // Only out_of_range stops here. Other exception types pass through to the caller of
    // run_program, and changes the action made before the throw are not undone.
    try {
        action(s);
    } catch (const std::out_of_range& fault) {
        s.con.line(std::string("   *** Internal error: ") + fault.what());
        s.con.ring_bell();
    }
}

}  // namespace

void main_menu_loop(session& s) {
    for (;;) {
        switch (menu_choice(s.con, 35, "Main menu",
                            {"0 to exit program", "1 to open or save file", "2 to view data",
                             "3 to run a setup program", "4 to calculate the PIA for current case",
                             "5 to view help"})) {
            // No break is needed: exit_program leaves by throwing program_end, so control does not
            // run on into the file menu. It is called outside run_guarded.
            case 0: s.con.exit_program();
            case 1: run_guarded(s, file_menu); break;
            case 2: run_guarded(s, data_view_menu); break;
            case 3: run_guarded(s, data_setup_menu); break;
            case 4: run_guarded(s, pia_calculation); break;
            case 5: run_guarded(s, help_menu); break;
            default: break;
        }
    }
}

void run_program(session& s) {
    // Has to finish before the menu appears, because the actions take the reference data as
    // already loaded; a failed load throws, and the loop is never entered.
    load_reference_files(s);
    main_menu_loop(s);
}

}  // namespace calcorin
