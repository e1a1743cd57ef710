// The screen-free pieces of the time-response plot: the dB value, the clamp
// of plotted values, the block heading, the printed header lines and the
// screen-dump argument.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "time_response/galunder/response_plot.h"

namespace {

using velkor::galunder::ClampPlotValue;
using velkor::galunder::DecibelValue;

// By hand: 20 log10 |x|, -200 for an exact zero. Tolerance 2E-5 dB (float logarithm).
TEST(DecibelValue, Table) {
    const struct {
        float x;
        double dB;
    } cases[] = {
        {1, 0},          {10, 20},         {-10, 20},        {0.1f, -20},        {0.01f, -40},
        {2, 6.0205999},  {-0.5f, -6.0205999}, {1e-6f, -120}, {1e6f, 120},        {0, -200},
        {-0.0f, -200},   {1e-30f, -600},
    };
    for (const auto& c : cases) EXPECT_NEAR(DecibelValue(c.x), c.dB, 2e-5 * std::max(1.0, std::fabs(c.dB))) << c.x;
}

// Held to a quarter of the scale's height beyond each end; exactly 1.5 x top
// on a scale symmetric about zero; a positive bottom is kept, not mirrored.
TEST(ClampPlotValue, Table) {
    const struct {
        float y, bottom, top, want;
    } cases[] = {
        {0.5f, -1.1f, 1.1f, 0.5f},    {2, -1.1f, 1.1f, 1.65f},      {-2, -1.1f, 1.1f, -1.65f},
        {30, -20, 20, 30},             {31, -20, 20, 30},            {-31, -20, 20, -30},
        {-200, -100, 20, -130},        {-129, -100, 20, -129},       {50, -100, 20, 50},
        {51, -100, 20, 50},            {0.01f, 10, 50, 0.01f},       {-5, 10, 50, 0},
        {0.2f, 10, 50, 0.2f},          {1e30f, -1, 1, 1.5f},         {-1e30f, -1, 1, -1.5f},
        {std::numeric_limits<float>::infinity(), -1, 1, 1.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ClampPlotValue(c.y, c.bottom, c.top), c.want) << c.y << " on " << c.bottom << ".." << c.top;
    EXPECT_TRUE(std::isnan(ClampPlotValue(std::nanf(""), -1, 1)));
}

// Blocks of 100 from 0-99 to 900-999, the numbers in their print form.
TEST(PlotBlockHeading, TenBlocksOfAHundred) {
    const std::string keys = ",(Keys: X=stop,P=print,other=continue)";
    for (int b = 0; b < 10; ++b) {
        const long start = 100L * b, end = start + 99;
        const std::string want = " " + std::to_string(start) + "  to " + std::to_string(end) +
                                 " ,Top of scale = 20 " + keys;
        EXPECT_EQ(velkor::galunder::PlotBlockHeading(start, end, true, -20, 20), want);
    }
    EXPECT_EQ(velkor::galunder::PlotBlockHeading(0, 99, false, -100, 20), " 0  to 99 ,dB scale:-100 to 20 " + keys);
    EXPECT_EQ(velkor::galunder::PlotBlockHeading(9999, 19997, true, -1.1f, 1.1f),
              " 9999  to 19997 ,Top of scale = 1.1 " + keys);
}

TEST(PlotPrintHeader, LinesByResponse) {
    velkor::TimeResponseState st;
    const std::string tab(19, ' ');
    auto expect = [&](const std::string& second, const std::string& topology) {
        return std::vector<std::string>{tab + "Filter data file C:\\BUTTR05A.FDF", tab + second,
                                        tab + "Topology: " + topology};
    };
    st.ForcedResponse = 0;
    st.BiquadTopology = "C";
    st.ResponseType = 1;
    EXPECT_EQ(velkor::galunder::PlotPrintHeader(st, "C:\\BUTTR05A.FDF", "C:\\X.EXC"), expect("Impulse response", "CANONIC"));
    st.ResponseType = 2;
    st.BiquadTopology = "M";
    EXPECT_EQ(velkor::galunder::PlotPrintHeader(st, "C:\\BUTTR05A.FDF", "C:\\X.EXC"), expect("Step response", "MERGED-BIQUAD"));
    st.ResponseType = 3;
    st.SineFrequency = 500;
    EXPECT_EQ(velkor::galunder::PlotPrintHeader(st, "C:\\BUTTR05A.FDF", "C:\\X.EXC"),
              expect("Frequency of input tone (Hz) =  500 ", "MERGED-BIQUAD"));
    st.ForcedResponse = -1;
    EXPECT_EQ(velkor::galunder::PlotPrintHeader(st, "C:\\BUTTR05A.FDF", "C:\\X.EXC"),
              expect("Excitation file C:\\X.EXC", "MERGED-BIQUAD"));
}

TEST(ScreenDumpArgument, SwitchThenPrinter) {
    EXPECT_EQ(velkor::galunder::ScreenDumpArgument(true, "EPSON"), "/VGA/EPSON");
    EXPECT_EQ(velkor::galunder::ScreenDumpArgument(false, "HPLASER"), "/EGA/HPLASER");
}

}  // namespace
