// Walks of the exchange program, started on a prepared block: the grid as the
// desired-magnitude program leaves it, the chain stopped at its target.
#include <gtest/gtest.h>

#include "design_support.h"
#include "e2e_util.h"
#include "suite/handover.h"

namespace velkor::test {
namespace {

// These specifications steer the walks to different ends: the first converges, the second stops
// when its deviation falls in iteration 2, the third runs to the limit of 100 and the fourth
// yields a coefficient that is not finite. Each walk turns one into a dumped block, starts the
// program on it with scripted keys, and reads back the block it chained on and the screens it
// drew.
const BandSpec kLowpass35{35, {0, 0.125, 0.1875, 0.5}, {1, 0}, {1, 27.97f}};
const BandSpec kFalls55{55, {0, 0.2135, 0.4888, 0.5}, {1, 0}, {0.05876, 0.01222}};
const BandSpec kNeverSettles66{66, {0, 0.248, 0.4529, 0.5}, {1, 0}, {0.1658, 0.01589}};
const BandSpec kNotFinite41{41, {0, 0.0187, 0.4104, 0.5}, {1, 1}, {1.999, 2.642}};

// The block NIBARLOW hands on: the band table, the grid and extremal set.
std::string PreparedBlock(const BandSpec& b, const char* typeName = "MULTIBAND") {
    HandOver block;
    block.spec = MakeSpec(b);
    block.spec.BandTypeName = typeName;
    block.spec.SamplingFrequency = 8000;
    block.DesignTypeCode = "EQR";
    block.ExcitationFileName = "BANDS.DMR";
    block.ZohCompensated = -1;
    // The arrays must have their size for this length before BuildDenseGrid fills them.
    SizeEquirippleArrays(block.equi, b.length);
    GridBandRange ranges;
    BuildDenseGrid(block.spec, DesiredPointTable{}, block.equi, ranges);
    return DumpHandOver(block);
}

class OblantirWalk : public e2e::WalkTest {
  protected:
    // Runs the program up to the chain to stopAt. The results program is the default target; a
    // walk that leaves for the specification has to name YORVINTA instead.
    const e2e::Run& Exchange(const BandSpec& b, const std::string& keys,
                             const std::string& stopAt = "JUSKELAN") {
        return WalkWithBlock("oblantir", PreparedBlock(b),
                             e2e::Options{.keys = keys, .env = {e2e::StopAt(stopAt)}});
    }
    // Reads the handed-on block out of the latest run's log. If there is none, the expectation
    // records the failure and an empty block is returned, so the caller's comparisons still run
    // without touching an empty optional.
    velkor::HandOver Block() {
        auto b = e2e::ChainedBlock(run.log);
        EXPECT_TRUE(b.has_value());
        return b.value_or(velkor::HandOver{});
    }
};

// The design an uninterrupted run hands on equals the kernel's own.
TEST_F(OblantirWalk, AConvergedDesignGoesToTheResultsWithItsEnd) {
    Exchange(kLowpass35, "{Enter}");
    ASSERT_EQ(e2e::ChainTarget(run.log), "JUSKELAN") << run.log;
    // The same design computed inside the test process is the reference; deviation and taps must
    // match it exactly, not just closely.
    const Design want = RunDesign(kLowpass35);
    const HandOver got = Block();
    EXPECT_EQ(got.equi.Deviation, want.ext.Deviation);
    EXPECT_EQ(got.equi.HalfImpulseResponse, want.ext.HalfImpulseResponse);
    EXPECT_EQ(got.equi.ExchangeOutcomeCode, kExchangeEndConverged);
    EXPECT_EQ(got.equi.ExchangeIterations, want.exchange.iterations);
    // The measured error comes from the final taps rather than from the exchange, so it gets a
    // tolerance of 1 percent.
    EXPECT_NEAR(got.equi.MeasuredError, want.ext.Deviation, 0.01 * want.ext.Deviation);
    EXPECT_EQ(got.ExcitationFileName, "BANDS.DMR");
    EXPECT_EQ(got.ZohCompensated, -1);

    const auto& intro = ScreenWith("DESIGNING MULTIBAND EQUIRIPPLE FIR FILTER OF LENGTH 35");
    EXPECT_TRUE(e2e::Has(intro.Text(), "Sampling Frequency (Hz) = 8000"));
    EXPECT_TRUE(e2e::Has(intro.Text(), "adaptation of the Remez exchange algorithm."));
    const auto& timing = ScreenWith("Elapsed time:");
    EXPECT_TRUE(e2e::Has(timing.Text(), "Finish at "));
    EXPECT_TRUE(e2e::Has(timing.Text(), " hr 0 min 0 sec")) << timing.Text();
    EXPECT_TRUE(e2e::Has(timing.Text(), "Strike X key to halt.... Iteration number"));
}

// The box lists Accept, Modify and Continue in that order and first opens on Accept, so a bare
// Enter accepts, one Down modifies and two continue. The last Enter in the other rows leaves the
// timing screen, which Modify skips. An accept struck at the third poll reports 2 iterations, as
// the third has not been completed; at the first poll there is nothing to accept yet, so that
// iteration is finished and the count is 1.
TEST_F(OblantirWalk, TheXKeyBox) {
    struct Case {
        const char* what;
        std::string keys;
        std::string target;
        int16_t outcome;
        int iterations;  // -1: not checked
    };
    const Case cases[] = {
        {"Continue, then the run ends as if no key was struck", "{Poll 3}X{Down}{Down}{Enter}{Enter}",
         "JUSKELAN", kExchangeEndConverged, -1},
        {"Modify: straight to the specification", "{Poll 3}X{Down}{Enter}", "YORVINTA",
         kExchangeEndNone, -1},
        {"Accept in the third iteration", "{Poll 3}X{Enter}{Enter}", "JUSKELAN",
         kExchangeEndAccepted, 2},
        {"Accept in the first: after its set is evaluated", "{Poll}X{Enter}{Enter}", "JUSKELAN",
         kExchangeEndAccepted, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exchange(kLowpass35, c.keys, c.target);
        ASSERT_EQ(e2e::ChainTarget(run.log), c.target) << run.log;
        const HandOver got = Block();
        EXPECT_EQ(got.equi.ExchangeOutcomeCode, c.outcome);
        if (c.iterations >= 0) {
            EXPECT_EQ(got.equi.ExchangeIterations, c.iterations);
        }
        const auto& box = ScreenWith("X KEY WAS STRUCK ... CHOOSE NEXT ACTION");
        EXPECT_TRUE(e2e::Has(box.Text(), "Continue this design computation"));
        if (c.outcome == kExchangeEndAccepted) {
            EXPECT_GT(got.equi.MeasuredError, 0.0);
        }
    }
}

TEST_F(OblantirWalk, ASecondXOpensOnTheAnswerGivenLast) {
    // The first X moves down twice to Continue, and the second X, one poll later, starts from
    // there.
    Exchange(kLowpass35, "{Poll 2}X{Down}{Down}{Enter}{Poll}X{Up}{Up}{Enter}{Enter}");
    ASSERT_EQ(e2e::ChainTarget(run.log), "JUSKELAN") << run.log;
    // Up twice from Continue is Accept.
    EXPECT_EQ(Block().equi.ExchangeOutcomeCode, kExchangeEndAccepted);
}

TEST_F(OblantirWalk, EndsThatAreNotConvergenceAreToldAndMeasured) {
    Exchange(kFalls55, "{Enter}");
    ASSERT_EQ(e2e::ChainTarget(run.log), "JUSKELAN") << run.log;
    HandOver got = Block();
    EXPECT_EQ(got.equi.ExchangeOutcomeCode, kExchangeEndNoConvergence);
    EXPECT_EQ(got.equi.ExchangeIterations, 2);
    // The deviation of this design collapses to nearly 0, so the measured error is held against a
    // fixed figure, 0.0202 to 0.0212, instead of against the deviation.
    EXPECT_NEAR(got.equi.MeasuredError, 0.0207, 0.0005);
    EXPECT_EQ(got.equi.ExchangeReason, "deviation fell in iteration 2");
    const auto& end = ScreenWith("Elapsed time:");
    EXPECT_EQ(end.lines[22], "** NO CONVERGENCE **");

    Exchange(kNeverSettles66, "{Enter}");
    // Fetched again because got still holds the block of the first walk.
    got = Block();
    EXPECT_EQ(got.equi.ExchangeOutcomeCode, kExchangeEndIterationLimit);
    EXPECT_EQ(got.equi.ExchangeIterations, 100);
    // The reverse of the check for a converged design: here the error must exceed the deviation by
    // more than 1 percent.
    EXPECT_GT(got.equi.MeasuredError, got.equi.Deviation * 1.01);
}

TEST_F(OblantirWalk, AFailedComputationHandsOnTheFailedDesign) {
    Exchange(kNotFinite41, "{Enter}");
    ASSERT_EQ(e2e::ChainTarget(run.log), "JUSKELAN") << run.log;
    const HandOver got = Block();
    EXPECT_EQ(got.equi.ExchangeOutcomeCode, kExchangeEndFailed);
    EXPECT_EQ(got.equi.Deviation, 0.0);
    // A symmetric filter of length 41 has (41 + 1) / 2 = 21 distinct taps, counted from 1; a
    // failed design hands on all of them as zero.
    for (int j = 1; j <= 21; ++j) EXPECT_EQ(got.equi.HalfImpulseResponse(j), 0.0f);
    EXPECT_EQ(got.equi.ExchangeReason, "coefficient is not finite");
}

// The timing box over the status rows in a real terminal reads as the
// headless screen.
TEST_F(OblantirWalk, TheTimingBoxInARealTerminal) {
    // The clock is pinned to 10:30:00 so that the finish time cannot make the two pictures differ.
    const e2e::TtyLook look = e2e::LookInTerminal(
        "blockfeed", e2e::WithBlock("oblantir", PreparedBlock(kLowpass35),
                                   {.env = {{"VELKOR_CLOCK", "10:30:00"}}, .folder = folder}),
        "Elapsed time:");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    ASSERT_EQ(look.error, "");
    // Shows that the expected picture really holds the timing screen; without this, two equally
    // wrong pictures would pass the comparison.
    EXPECT_TRUE(e2e::Has(look.want, "Strike X key to halt.... Iteration number")) << look.want;
    EXPECT_EQ(look.got, look.want);
}

}  // namespace
}  // namespace velkor::test
