// Samples near the ends of the single-precision range: the axis dialog, the
// plot and its hard copy stay finite (no range or step that overflows).
#include <gtest/gtest.h>

#include "walk_support.h"

namespace {

using namespace zamwalk;

TEST_F(ZamburelWalk, SamplesNearTheFloatLimitsArePlotted) {
    Write("HUGE.EXC", zamfix::Excitation("huge", {3e38f, -3e38f, 1e38f, 0}));
    Plotter("HUGE.EXC", "{Enter}{Enter}" + kAutoAxes + kJoined + "x" + kAfterPlot);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(Pngs().size(), 1u) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_TRUE(e2e::Has(screens, "Top of Amplitude Scale ........  300.000E+36"));
    EXPECT_TRUE(e2e::Has(screens, "Bottom of Amplitude Scale ........  -300.000E+36"));
}

}  // namespace
