// Typed samples near the largest single-precision value: a transform that
// overflows, or a T scaling that takes the magnitudes past the range, is
// told and leaves no spectrum to list, plot or store (never one of
// infinite values).
#include <gtest/gtest.h>

#include <filesystem>

#include "walk_support.h"

namespace {

using namespace spectrum_walk;

class ExtremeSamplesWalk : public e2e::WalkTest {
  protected:
    // Eight samples typed, Accept, NO to saving; the computation's keys; then
    // item 5 (refused without a spectrum), the status report and Esc.
    void Run(const std::string& typed, const std::string& compute) {
        Walk("velkor25", {.keys = FromKeyboard() + "18{Enter}{Enter}" + typed + "{Down}{Enter}{Enter}" + compute +
                                  "5x" "6x{Esc}",
                          .env = {e2e::StopAt("VELKOR25")}});
        ASSERT_EQ(run.status, 0) << run.log;
        screens = ProgramScreens(run);
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    }
};

TEST_F(ExtremeSamplesWalk, ATransformBeyondTheFloatRangeIsToldAndLeavesNoSpectrum) {
    // 1E39 is kept as the largest finite value; two of them add up beyond it.
    Run("1E39{Enter}1E39{Enter}-1E39{Enter}1{Enter}1E39{Enter}0{Enter}0{Enter}0{Enter}",
        "2{Enter}{Enter}{Enter}x");
    EXPECT_TRUE(e2e::Has(screens, "...the transform exceeds the single-precision range...no spectrum.."))
        << run.log;
    EXPECT_FALSE(e2e::Has(screens, "real-point FFT...Elapsed time"));
    EXPECT_TRUE(e2e::Has(screens, " No spectrum computed yet "));
}

TEST_F(ExtremeSamplesWalk, AScalingBeyondTheFloatRangeIsToldAndLeavesNoSpectrum) {
    // X(0) = 2E37 is finite; T = 1/0.01 takes it past the range.
    Run("1E37{Enter}1E37{Enter}0{Enter}0{Enter}0{Enter}0{Enter}0{Enter}0{Enter}",
        "2{Enter}{Enter}{Enter}{Enter}.01{Enter}x");
    EXPECT_TRUE(e2e::Has(screens, "real-point FFT...Elapsed time")) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "...scaled values exceed the single-precision range...no spectrum.."));
    EXPECT_TRUE(e2e::Has(screens, " No spectrum computed yet "));
}

}  // namespace
