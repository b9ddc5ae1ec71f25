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

}  // namespace
}  // namespace calcorin
