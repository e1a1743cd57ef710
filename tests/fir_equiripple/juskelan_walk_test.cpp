// Walks of the results program, started on the block the exchange program
// hands on (itself run on a prepared grid).
#include <gtest/gtest.h>

#include <cmath>

#include "design_support.h"
#include "e2e_util.h"
#include "shell/datafiles.h"
#include "suite/handover.h"

namespace velkor::test {
namespace {

// Builds a specification and its dense grid in process, runs the exchange on that block, and
// starts the results program on the block the exchange chains with. The fixture keeps that middle
// block in exchanged, while run and the screens belong to the latest walk, so a test must read
// them before it walks again. Scripted keys choose the menu items, and the tests then compare the
// chain target, the block handed on, the stored design file and the logged screens.
struct Prepared {
    BandSpec bands;
    const char* type;
    float fp = 0, fa = 0;  // Hz, lowpass edges
};

// The Hz edges must match the fractions at the 8000 Hz that PreparedBlock sets: 0.125 * 8000 =
// 1000 and 0.1875 * 8000 = 1500.
const Prepared kLowpass35{{35, {0, 0.125, 0.1875, 0.5}, {1, 0}, {1, 27.97f}}, "LOWPASS", 1000, 1500};
// The edges in Hz stay 0 here; the bands are given by their fractions alone.
// ANonConvergedDesignIsToldAndMeasured relies on the exchange seeing this design's deviation fall
// in iteration 2.
const Prepared kFalls55{{55, {0, 0.2135, 0.4888, 0.5}, {1, 0}, {0.05876, 0.01222}}, "MULTIBAND"};

std::string PreparedBlock(const Prepared& p, int16_t zoh = 0) {
    HandOver block;
    block.spec = MakeSpec(p.bands);
    block.spec.BandTypeName = p.type;
    block.spec.SamplingFrequency = 8000;
    block.spec.FP = p.fp;
    block.spec.FA = p.fa;
    block.spec.Amax = 0.5f;
    block.spec.Amin = 60;
    block.DesignTypeCode = "EQR";
    block.DataPath = "C:\\";
    block.ZohCompensated = zoh;
    // The arrays are sized for the filter length before the grid is written into them.
    SizeEquirippleArrays(block.equi, p.bands.length);
    GridBandRange ranges;
    // The empty point table leaves each band at its constant desired value.
    BuildDenseGrid(block.spec, DesiredPointTable{}, block.equi, ranges);
    return DumpHandOver(block);
}

class JuskelanWalk : public e2e::WalkTest {
  protected:
    // The exchange, then the results program on its block.
    const e2e::Run& Results(const Prepared& p, const std::string& keys, const std::string& stopAt,
                            int16_t zoh = 0) {
        WalkWithBlock("oblantir", PreparedBlock(p, zoh),
                      e2e::Options{.keys = "{Enter}", .env = {e2e::StopAt("JUSKELAN")}});
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void.
        EXPECT_EQ(e2e::ChainTarget(run.log), "JUSKELAN");
        // Taken before the next walk, which replaces run and with it the log this block is read
        // from.
        exchanged = e2e::ChainDump(run.log);
        // The date is fixed because the result screen prints it in its title, which
        // AcceptStoresTheScaledDesignAndPlots matches in full.
        return WalkWithBlock("juskelan", exchanged,
                             e2e::Options{.keys = keys,
                                          .env = {e2e::StopAt(stopAt),
                                                  {"VELKOR_DATE", "06-15-1992"},
                                                  {"VELKOR_CLOCK", "10:30:00"}}});
    }
    // The block as the exchange left it, before the results program scales the taps; tests compare
    // against it or alter it and walk again.
    std::string exchanged;
};

// ACCEPT, the proposed name, the stored message, the report again.
const std::string kAccept = "{Enter}{Enter}{Enter}{Enter}";

HandOver Parse(const std::string& dump) {
    HandOver b;
    EXPECT_TRUE(ParseHandOverDump(dump, b).ok);
    return b;
}

TEST_F(JuskelanWalk, AcceptStoresTheScaledDesignAndPlots) {
    // After the accept keys, two Downs and Enter take the third menu item, the one that chains to
    // WESKARIN. The -1 sets the compensation flag, which must come back from the file as true.
    Results(kLowpass35, kAccept + "{Down}{Down}{Enter}", "WESKARIN", -1);
    ASSERT_EQ(e2e::ChainTarget(run.log), "WESKARIN") << run.log;
    const HandOver before = Parse(exchanged);
    const HandOver after = Parse(e2e::ChainDump(run.log));
    EXPECT_EQ(after.LatestDesignFile, "C:\\EQR0035A.FDF");
    EXPECT_EQ(after.DataFileName, "C:\\EQR0035A.FDF");
    EXPECT_EQ(after.FilterOrder, 35);

    FilterDataFile f;
    const Status st = ReadFilterDataFile(e2e::ReadFile(folder + "/EQR0035A.FDF"), f);
    ASSERT_TRUE(st.ok) << st.message;
    EXPECT_EQ(f.firSpec.method, "Equiripple Linear Phase");
    EXPECT_EQ(f.firSpec.typeName, "LOWPASS");
    ASSERT_EQ(f.firSpec.bands.size(), 2u);
    EXPECT_EQ(f.firSpec.bands[0].kind, "PASS");
    EXPECT_TRUE(f.zohCompensated);
    EXPECT_FALSE(f.dmr.has_value());
    // Scaled by 1 / (1 + dev(1)) so that the pass band peaks at 1.
    const float dev1 = static_cast<float>(before.equi.Deviation / 1.0);
    const float c = 1.0f / (1.0f + dev1);
    // A symmetric filter of odd length 35 needs (35 + 1) / 2 = 18 taps.
    ASSERT_EQ(f.design.taps.size(), 18u);
    for (int j = 1; j <= 18; ++j) {
        // HalfImpulseResponse counts from 1 and taps from 0. The product is recomputed here, so a
        // few units in the last place are allowed; the block and the file must then agree exactly.
        EXPECT_FLOAT_EQ(f.design.taps[j - 1], before.equi.HalfImpulseResponse(j) * c) << j;
        EXPECT_EQ(after.equi.HalfImpulseResponse(j), f.design.taps[j - 1]) << j;
    }
    EXPECT_NEAR(f.firSpec.bands[0].deviation, before.equi.Deviation, 1e-6);

    const auto& result = ScreenWith("EQUIRIPPLE FIR LOWPASS FILTER OF LENGTH 35        06-15-1992");
    EXPECT_TRUE(e2e::Has(result.Text(), "End of passband (Hz)  1000"));
    EXPECT_TRUE(e2e::Has(result.Text(), "Zero-order-hold distortion compensated"));
    EXPECT_TRUE(e2e::Has(result.Text(), "ACCEPT design results...create filter data file"));
    const auto& stored = ScreenWith("Have been Written to the Filter Data File EQR0035A.FDF");
    EXPECT_TRUE(e2e::Has(stored.Text(), "Filter Specifications and Coefficients"));
    ScreenWith("FILE C:\\EQR0035A.FDF");
}

TEST_F(JuskelanWalk, TheListingOnTheScreen) {
    Results(kLowpass35, kAccept + "{Enter}{Enter}{Enter}{Enter}{Enter}{Esc}", "VELKOR25");
    ASSERT_EQ(e2e::ChainTarget(run.log), "VELKOR25") << run.log;
    const auto& listing = ScreenWith("FILTER COEFFICIENTS");
    EXPECT_TRUE(e2e::Has(listing.Text(), "Coefficients are floating point values."));
    // Tap k is listed with its mirror 36 - k, so 1 goes with 35, and the centre tap 18 is its own
    // mirror.
    EXPECT_TRUE(e2e::Has(listing.Text(), "H(   1) =")) << listing.Text();
    EXPECT_TRUE(e2e::Has(listing.Text(), "= H(  35)"));
    EXPECT_TRUE(e2e::Has(listing.Text(), "H(  18) ="));
    ScreenWith("Filter response to d-c =");
    ScreenWith("Filter response to worst case input =");
}

TEST_F(JuskelanWalk, RejectAndModifyGoBackToTheSpecification) {
    Results(kLowpass35, "{Down}{Enter}", "YORVINTA");
    EXPECT_EQ(e2e::ChainTarget(run.log), "YORVINTA");
    // Rejected before anything was accepted, so no design file is named in the block.
    EXPECT_EQ(Field("LatestDesignFile"), "");
    Results(kLowpass35, kAccept + "{Down}{Enter}", "YORVINTA");
    EXPECT_EQ(e2e::ChainTarget(run.log), "YORVINTA");
    // Here the design was stored first, so going back to the specification keeps its file name.
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\EQR0035A.FDF");
}

TEST_F(JuskelanWalk, ANonConvergedDesignIsToldAndMeasured) {
    Results(kFalls55, "{Down}{Enter}", "YORVINTA");
    ASSERT_EQ(e2e::ChainTarget(run.log), "YORVINTA") << run.log;
    const auto& result = ScreenWith("EQUIRIPPLE FIR MULTIBAND FILTER OF LENGTH 55");
    // lines counts from 0, so this is screen row 24.
    EXPECT_TRUE(e2e::Has(result.lines[23], "*** NOTE *** deviation fell in iteration 2; figures from the taps' error."))
        << result.Text();
    // Deviation 0.0207 / weight: not the 305 dB of the collapsed deviation.
    EXPECT_TRUE(e2e::Has(result.Text(), "3.52E-01")) << result.Text();
    // Band 1 has weight 0.05876, and 0.0207 / 0.05876 = 0.352 is the figure expected above. An
    // attenuation of 305 dB would mean the collapsed deviation had been used instead of the taps'
    // error.
    EXPECT_FALSE(e2e::Has(result.Text(), "305."));
}

TEST_F(JuskelanWalk, ZeroDeviation) {
    // Zero taps: the error text, then the specification.
    const BandSpec notFinite{41, {0, 0.0187, 0.4104, 0.5}, {1, 1}, {1.999, 2.642}};
    // The exchange still chains on with this design, as Results expects; the one Enter dismisses
    // the error text.
    Results({notFinite, "MULTIBAND"}, "{Enter}", "YORVINTA");
    ASSERT_EQ(e2e::ChainTarget(run.log), "YORVINTA") << run.log;
    const auto& error = ScreenWith("*** ERROR *** The Remez algorithm has failed to find a solution.");
    EXPECT_TRUE(e2e::Has(error.Text(), "(All filter coefficients are zero-valued.)"));

    // Taps but a zero deviation: the three-way choice.
    Results(kLowpass35, "", "YORVINTA");
    HandOver b = Parse(exchanged);
    // Only the deviation is cleared. The taps stay nonzero, which leads to the warning and its
    // choices instead of the error above.
    b.equi.Deviation = 0;
    const std::string zero = DumpHandOver(b);
    struct Case {
        const char* keys;
        // Empty when the program ends without chaining.
        const char* target;
    };
    // The first item proceeds to the result screen, where Down and Enter reject the design; the
    // second goes straight back to the specification. The third item and Esc both end the program
    // with status 0.
    const Case cases[] = {{"{Enter}{Down}{Enter}", "YORVINTA"},
                          {"{Down}{Enter}", "YORVINTA"},
                          {"{Down}{Down}{Enter}", ""},
                          {"{Esc}", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        WalkWithBlock("juskelan", zero, e2e::Options{.keys = c.keys, .env = {e2e::StopAt("YORVINTA")}});
        EXPECT_EQ(e2e::ChainTarget(run.log), c.target);
        const auto& warning = ScreenWith("*** WARNING *** The DEVIATION parameter returned by the REMEZ algorithm is");
        EXPECT_TRUE(e2e::Has(warning.Text(), "Proceed with this design (attenuation values will be meaningless.)"));
        if (std::string(c.target).empty()) {
            EXPECT_EQ(run.status, 0);
        }
    }
    // Proceed: the deviation becomes 1E-8, which the taps miss by far; the
    // figures come from their measured error, and the screen says so.
    WalkWithBlock("juskelan", zero, e2e::Options{.keys = "{Enter}{Down}{Enter}", .env = {e2e::StopAt("YORVINTA")}});
    // The loop's last walk ended with Esc, so the proceed case was walked again to have its result
    // screen at hand.
    const auto& result = ScreenWith("REJECTION");
    EXPECT_EQ(result.lines[23], "*** NOTE *** The taps miss the reported deviation; figures from the taps' error.");
    // Band 1 has weight 1, so the substituted deviation would appear undivided as 1.00E-08 if the
    // figures were taken from it.
    EXPECT_FALSE(e2e::Has(result.Text(), "1.00E-08"));
}

}  // namespace
}  // namespace velkor::test
