// Walks of the desired-magnitude program: the grid handed to the exchange
// program equals the kernel's grid of the same table, the zero-order-hold
// question, typed points, the status screen and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "e2e_util.h"
#include "fir_equiripple/dense_grid.h"
#include "fir_equiripple/desired_point_edit.h"
#include "fir_equiripple/equiripple_sizes.h"

namespace {

// The lowpass the specification program hands on: 8 kHz, 1000/1500 Hz,
// length 35, weights 1 and 27.97.
const std::string kLowpass =
    "SpecBandType = 1\nLastBandType = 1\nDesignTypeCode = \"EQR\"\nSamplingFrequency = 8000\n"
    "FirLength = 35\nBandCount = 2\nBandTypeName = \"LOWPASS\"\nExcitationFileName = \"OLD.DMR\"\n"
    "BandEdges = [0 0 0.125 0.1875 0.5 0 0 0 0 0 0 0 0 0 0]\n"
    "BandDesired = [0 1 0 0 0 0 0 0]\nBandWeights = [0 1 27.9695683 0 0 0 0 0]\n";

velkor::SpecExtension LowpassSpec() {
    velkor::SpecExtension s;
    s.SamplingFrequency = 8000;
    s.FirLength = 35;
    s.BandCount = 2;
    s.BandEdges = {0, 0, 0.125f, 0.1875f, 0.5f};
    s.BandDesired = {0, 1, 0};
    s.BandWeights = {0, 1, 27.9695683f};
    return s;
}

class NibarlowWalk : public e2e::WalkTest {
  protected:
    const e2e::Run& From(const std::string& keys, const std::string& stop = "OBLANTIR",
                         const std::string& block = kLowpass) {
        return WalkWithBlock("nibarlow", block, {.keys = keys, .env = {e2e::StopAt(stop)}});
    }
    // The grid of the chain against the kernel's on the same table and points.
    void ExpectGrid(const velkor::DesiredPointTable& points, bool zoh) {
        const auto block = e2e::ChainedBlock(run.log);
        ASSERT_TRUE(block.has_value()) << run.log;
        velkor::EquirippleExtension want;
        velkor::SizeEquirippleArrays(want, 35);
        velkor::GridBandRange ranges;
        const velkor::GridResult g = velkor::BuildDenseGrid(LowpassSpec(), points, want, ranges);
        ASSERT_TRUE(g.ok);
        if (zoh) velkor::CompensateZeroOrderHold(want, g.gridPoints);
        EXPECT_EQ(block->equi.GridFrequency, want.GridFrequency);
        EXPECT_EQ(block->equi.GridDesired, want.GridDesired);
        EXPECT_EQ(block->equi.GridWeight, want.GridWeight);
        EXPECT_EQ(block->equi.ExtremalIndex, want.ExtremalIndex);
    }
};

TEST_F(NibarlowWalk, ProceedBuildsTheKernelsGridAndAsksAboutZeroOrderHold) {
    From("{Enter}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "OBLANTIR");
    ScreenWith("DESIGNING LOWPASS EQUIRIPPLE FIR FILTER OF LENGTH 35");
    ScreenWith("Compensate for ZOH distortion ?");
    EXPECT_EQ(Field("ZohCompensated"), "0");
    EXPECT_EQ(Field("ExcitationFileName"), "");
    EXPECT_EQ(Field("ExchangeOutcomeCode"), "0");
    ExpectGrid({}, false);
    // YES compensates; Esc clears the flag and a new PROCEED builds the grid anew.
    From("{Enter}{Down}{Enter}");
    EXPECT_EQ(Field("ZohCompensated"), "-1");
    ExpectGrid({}, true);
    From("{Enter}{Down}{Esc}{Enter}{Enter}");
    EXPECT_EQ(Field("ZohCompensated"), "0");
    ExpectGrid({}, false);
}

TEST_F(NibarlowWalk, ModifyAndExitLeaveTheProgram) {
    From("{Down}{Down}{Enter}", "YORVINTA");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "YORVINTA");
    EXPECT_EQ(Field("SpecBandType"), "1");
    // Esc: the exit question; NO keeps the program, YES leaves for the shell.
    From("{Esc}{Enter}{Esc}{Down}{Enter}", "VELKOR25");
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    ScreenWith("The filter specifications and coefficients have NOT been saved");
    ScreenWith("EXIT NOW ?");
}

TEST_F(NibarlowWalk, TypedPointsShapeTheGrid) {
    // Band 1 in dB: edges 0 dB and -6 dB, points at 500 Hz typed twice
    // (re-valued), then 250 Hz (out of order) and 5000 Hz (out of band);
    // -1000 dB is kept at -600. Band 2: Esc at the unit box.
    const std::string band1 =
        "{Enter}0{Enter}-6{Enter}500{Enter}-1{Enter}500{Enter}-2{Enter}5000{Enter}x"
        "250{Enter}-1000{Enter}{Esc}";
    const std::string keys = "{Down}{Enter}{Enter}" + band1 + "{Esc}" + "{Esc}{Up}{Enter}" +
                             "{Enter}{Enter}";
    From(keys);
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith("MAGNITUDE RESPONSE SPECIFICATION FOR BAND 1");
    ScreenWith("...out of band...");
    ScreenWith("Changes have been made to the desired magnitude response values.");
    velkor::DesiredPointTable p;
    p.count[1] = 4;
    p.freq[1] = {0, 0, 250.0f / 8000, 500.0f / 8000, 1000.0f / 8000};
    p.mag[1] = {0, 1, velkor::MagnitudeFromDb(-600), velkor::MagnitudeFromDb(-2),
                velkor::MagnitudeFromDb(-6)};
    velkor::SetDefaultPoints(p, 2, 0.1875f, 0.5f, 0);
    ExpectGrid(p, false);
    EXPECT_EQ(Field("ExcitationFileName"), "");
}

TEST_F(NibarlowWalk, TheStatusScreenShowsTheBandsAndThePointCounts) {
    From("{Down}{Enter}" + std::string(8, '\0').replace(0, 8, "{Down}{Down}{Down}{Down}") +
             "{Enter}x{Esc}{Esc}{Down}{Enter}",
         "VELKOR25");
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith("FILTER TYPE: LOWPASS   FILTER LENGTH: 35");
    ScreenWith("... no data specified yet...");
    ScreenWith(">>> Filter frequency band specifications.......");
}

}  // namespace

namespace {

TEST_F(NibarlowWalk, TypedPointsAreSavedToADmrFileInTheDataPath) {
    // Band 1 linear: edges 1 and 0.5; band 2: Esc at the unit box; then SAVE.
    // 0.5 is written as 20 x its 32-bit logarithm, rounded to 32 bits.
    const std::string keys = "{Down}{Enter}{Enter}{Down}{Enter}1{Enter}0.5{Enter}{Esc}{Esc}" +
                             std::string("{Down}{Enter}") + "eqr0035a.dmr{Enter}" +
                             "first try{Enter}" + "{Esc}" + "{Enter}{Enter}";
    From(keys);
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith("SAVING DMR VALUES TO A DISK FILE");
    ScreenWith("{ We suggest that the file name be of the form EQR0035@.DMR }");
    EXPECT_EQ(e2e::ReadFile(folder + "/EQR0035A.DMR"),
              "\"<DMR>\",\"first try\"\r\n8000\r\n2\r\n0,0\r\n.125,-6.0205994\r\n2\r\n"
              ".1875,-600\r\n.5,-600\r\n");
    // The points in use are the file's: its name goes on; no save question.
    EXPECT_EQ(Field("ExcitationFileName"), "EQR0035A.DMR");
    EXPECT_FALSE(e2e::Has(screens, "Changes have been made"));
}

}  // namespace
