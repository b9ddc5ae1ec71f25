#include "frontend/startup.h"

#include "lawchange/law_change_file.h"
#include "reference/reference_files.h"

namespace calcorin {

namespace {

// A loader that failed has shown its own message; start-up ends the run.
void end_run_unless_loaded(session& s, int status) {
    if (status != 0) s.con.exit_program();
}

}  // namespace

void load_reference_files(session& s) {
    end_run_unless_loaded(s, load_configuration(s.con, s.parms, s.case_dir, s.config_path_2));
    end_run_unless_loaded(s, load_comp_year(s.con, s.parms, s.ref_dir));
    const int law_status = load_law_changes(s.con, s.law, s.ref_dir);
    if (law_status == law_change_read_failed) throw program_end{law_change_read_exit_status};
    end_run_unless_loaded(s, law_status);
    end_run_unless_loaded(s, load_field_office(s.con, s.parms, s.ref_dir));
    end_run_unless_loaded(s, load_reference_amounts(s.con, s.parms, s.ref_dir));
    // Without the four titles no case could name its assumptions.
    end_run_unless_loaded(s, load_titles(s.con, s.parms, s.ref_dir));
}

}  // namespace calcorin
