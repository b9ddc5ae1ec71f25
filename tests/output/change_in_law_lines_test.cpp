// The change-in-law page of the detailed report: the old-law amounts that
// entered the blend and the blending factor.
#include <gtest/gtest.h>

#include "output/change_in_law_lines.h"

namespace calcorin {
namespace {

TEST(change_in_law_lines, old_law_amounts_and_blending_factor) {
    piadata r;
    r.meth_flag[method_law_change] = 1;
    r.pia_elig_meth[method_law_change] = 432.1;
    r.mfb_elig_meth[method_law_change] = 648.15;
    r.pia_meth[method_law_change] = 400.0;
    // Change 17 with a five-year period, eligible 1979: (5 - 28 + 28) / 6.
    r.blend_factor = 5.0f / 6.0f;
    output_file out;
    write_change_in_law_blend(out, r);
    // 9 positions with 2 decimals; the factor 7 positions with 4.
    EXPECT_EQ(out.contents(),
              "     Old-law PIA =   432.10\n"
              "\n"
              "     Old-law MFB =   648.15\n"
              "\n"
              "     Blending factor = 0.8333\n"
              "\n");
}

// One page: the header, the title at column 20, the blend, and the amounts
// at entitlement; an insured worker gets no warning.
TEST(change_in_law_lines, the_page_of_the_change_in_law_pia) {
    workerdata w;
    piaparms p;
    lawchange law;
    piadata r;
    r.meth_flag[method_law_change] = 1;
    r.pia_elig_meth[method_law_change] = 500.0;
    r.mfb_elig_meth[method_law_change] = 750.0;
    r.pia_meth[method_law_change] = 480.5;
    r.mfb_meth[method_law_change] = 720.8;
    r.blend_factor = 0.7f;
    r.qc_required = 40;
    r.qc_total = 80;
    const fixed_text<28> stamp("Mar 14  9: 5 1997");
    const report_context c{w, p, law, r, stamp};
    output_file file;
    print_state state;
    state.page_number = 3;
    report_pages pages{file, state, stamp};
    write_change_in_law_page(pages, c);
    EXPECT_EQ(state.page_number, 4);
    EXPECT_EQ(file.contents(),
              "\f\n"
              "     Mar 14  9: 5 1997                     PIA Calculation          Page  4\n"
              "\n\n"
              "                  Change in law\n"
              "\n\n"
              "     Old-law PIA =   500.00\n"
              "\n"
              "     Old-law MFB =   750.00\n"
              "\n"
              "     Blending factor = 0.7000\n"
              "\n"
              "     PIA at entitlement =   480.50\n"
              "\n"
              "     MFB at entitlement =   720.80\n"
              "\n");
}

}  // namespace
}  // namespace calcorin
