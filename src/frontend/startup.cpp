#include "frontend/startup.h"

#include "lawchange/law_change_file.h"
#include "reference/reference_files.h"

namespace calcorin {

int load_reference_data(console& con, piaparms& parms, lawchange& law, fixed_text<80>& case_dir,
                        fixed_text<80>& config_path_2, const fixed_text<80>& ref_dir) {
    if (const int status = load_configuration(con, parms, case_dir, config_path_2); status != 0) return status;
    if (const int status = load_comp_year(con, parms, ref_dir); status != 0) return status;
    if (const int status = load_law_changes(con, law, ref_dir); status != 0) return status;
    if (const int status = load_field_office(con, parms, ref_dir); status != 0) return status;
    if (const int status = load_reference_amounts(con, parms, ref_dir); status != 0) return status;
    // Without the four titles no case could name its assumptions.
    return load_titles(con, parms, ref_dir);
}

void load_reference_files(session& s) {
    const int status = load_reference_data(s.con, s.parms, s.law, s.case_dir, s.config_path_2, s.ref_dir);
    if (status == law_change_read_failed) throw program_end{law_change_read_exit_status};
    // A loader that failed has shown its own message; start-up ends the run.
    if (status != 0) s.con.exit_program();
}

}  // namespace calcorin
