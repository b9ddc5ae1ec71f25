#include "output/change_in_law_lines.h"

#include "base/fixed_format.h"

namespace calcorin {

void write_change_in_law_blend(output_file& out, const piadata& results) {
    constexpr auto m = static_cast<std::size_t>(method_law_change);
    out.line("      Old-law PIA =" + fmt_real(results.pia_elig_meth[m], 9, 2));
    out.empty_lines(1);
    out.line("      Old-law MFB =" + fmt_real(results.mfb_elig_meth[m], 9, 2));
    out.empty_lines(1);
    out.line("      Blending factor =" + fmt_real(results.blend_factor, 7, 4));
    out.empty_lines(1);
}

}  // namespace calcorin
