/*
 * Prints the page of the change-in-law PIA from results already computed: page header and title,
 * the blend, then the shared amounts at entitlement and insured warnings.
 */
#include "output/change_in_law_lines.h"

#include <string>

#include "base/fixed_format.h"
#include "output/method_titles.h"
#include "output/summary_notes.h"

namespace calcorin {

void write_change_in_law_blend(output_file& out, const piadata& results) {
    // The method's eligibility slots hold the old-law amounts of the blend, while the blended
    // result is printed later from the entitlement amounts.
    constexpr auto m = static_cast<std::size_t>(method_law_change);
    out.line("      Old-law PIA =" + fmt_real(results.pia_elig_meth[m], 9, 2));
    out.empty_lines(1);
    out.line("      Old-law MFB =" + fmt_real(results.mfb_elig_meth[m], 9, 2));
    out.empty_lines(1);
    out.line("      Blending factor =" + fmt_real(results.blend_factor, 7, 4));
    out.empty_lines(1);
}

void write_change_in_law_page(report_pages& out, const report_context& c) {
    out.page_header();
    std::string title = " ";
    put_at(title, 20, method_title(method_law_change));
    out.line(title);
    out.file.empty_lines(2);
    write_change_in_law_blend(out.file, c.results);
    write_amounts_at_entitlement(out, c, method_law_change);
    write_insured_warnings(out.file, c);
}

}  // namespace calcorin
