// A file of one sample: the axis dialog, the joined and stem plots, the dB
// plot and a hard copy all work on index 0 alone (spacing 1, no sample
// read beyond the one held).
#include <gtest/gtest.h>

#include "walk_support.h"

namespace {

using namespace zamwalk;

TEST_F(ZamburelWalk, ASingleSampleIsPlottedAndPrinted) {
    // 2.0: above 1 in magnitude, so no integer offer: YES to the samples, then Linear.
    Write("ONE.EXC", zamfix::Excitation("one", {2.0f}));
    // Joined; stems printed; then the dB plot of the same sample.
    Plotter("ONE.EXC", "{Enter}{Enter}" + kAutoAxes + kJoined + "x" + kAutoAxes + kStems + "P{Esc}" + "{Esc}" +
                           "{Down}{Enter}" + kAutoAxes + "{Down}{Enter}{Down}{Enter}x" + kAfterPlot);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "* TIME SAMPLE DATA: 1  Points from 0  to 0")) << run.log;
    EXPECT_EQ(Pngs().size(), 3u) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_FALSE(e2e::ReadFile(folder + "/LPT1.PRN").empty());
}

}  // namespace
