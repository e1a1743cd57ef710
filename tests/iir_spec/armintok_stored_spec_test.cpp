// The modify path's reading of a stored file: the fields it gives the
// block, the corrections, and the files it refuses with their reasons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iir_spec/armintok/stored_spec.h"
#include "stored_fdf.h"

namespace ak = velkor::armintok;

namespace {

using velkor::test::Band;
using velkor::test::FirFile;
using velkor::test::IirFile;

// The first and third edge given to IirFile come back as FP1 and FA1. Nothing is out of range
// here, so the list of corrections must stay empty.
TEST(ArmintokStoredSpec, AnIirFileGivesItsFieldsAndOrder) {
    const auto r = ak::ReadStoredSpec("C:\\D\\B6A.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 0.5f, 40), {});
    // Later checks read fields that mean something only for an accepted file, so the test stops
    // here on a refusal and prints the reason.
    ASSERT_EQ(r.outcome, ak::StoredOutcome::Use) << r.message;
    EXPECT_EQ(r.stored.specBandType, 1);
    EXPECT_EQ(r.stored.filterOrder, 6);
    EXPECT_TRUE(r.stored.iir);
    EXPECT_EQ(r.stored.spec.FP1, 1000);
    EXPECT_EQ(r.stored.spec.FA1, 1500);
    EXPECT_EQ(r.stored.spec.BandTypeName, "LOWPASS");
    EXPECT_TRUE(r.stored.corrections.empty());
}

// FIR band edges are fractions of the sampling frequency and come back in Hz: 0.125 becomes 1000
// and 0.1875 becomes 1500, a factor of 8000.
TEST(ArmintokStoredSpec, FirFilesDeriveTheirToleranceFromBandsOneAndTwo) {
    const auto lp = ak::ReadStoredSpec(
        "X.FDF", FirFile("LOWPASS", {Band(1, 0, "PASS", 0.125f, 0.5f), Band(2, 0.1875f, "STOP", 0.5f, 40)}), {});
    ASSERT_EQ(lp.outcome, ak::StoredOutcome::Use) << lp.message;
    EXPECT_EQ(lp.stored.spec.FP1, 1000);
    EXPECT_EQ(lp.stored.spec.FA1, 1500);
    // The pass band's last value becomes Amax and the stop band's becomes Amin; a lowpass has the
    // pass band first.
    EXPECT_EQ(lp.stored.spec.Amax, 0.5f);
    EXPECT_EQ(lp.stored.spec.Amin, 40);
    EXPECT_FALSE(lp.stored.iir);
    EXPECT_EQ(lp.stored.spec.BandCount, 2);
    // The band arrays count from 1, and the desired value is 1 for PASS and 0 for STOP.
    EXPECT_EQ(lp.stored.spec.BandDesired[1], 1);
    EXPECT_EQ(lp.stored.spec.BandDesired[2], 0);

    // Bandpass: Amin from the lower stop band, Amax from the pass band; the
    // upper stop band's attenuation is not used.
    const auto bp = ak::ReadStoredSpec(
        "X.FDF",
        FirFile("BANDPASS", {Band(1, 0, "STOP", 0.1f, 45.75f), Band(2, 0.125f, "PASS", 0.1875f, 0.0015f),
                             Band(3, 0.225f, "STOP", 0.5f, 20)}),
        {});
    ASSERT_EQ(bp.outcome, ak::StoredOutcome::Use) << bp.message;
    // A bandpass has two transitions, so four edges are filled. The inner ends of the stop bands
    // give FA1 = 0.1 * 8000 = 800 and FA2 = 0.225 * 8000 = 1800.
    EXPECT_EQ(bp.stored.spec.FA1, 800);
    EXPECT_EQ(bp.stored.spec.FP1, 1000);
    EXPECT_EQ(bp.stored.spec.FP2, 1500);
    EXPECT_EQ(bp.stored.spec.FA2, 1800);
    EXPECT_EQ(bp.stored.spec.Amin, 45.75f);
    EXPECT_EQ(bp.stored.spec.Amax, 0.0015f);
    EXPECT_EQ(bp.stored.specBandType, 3);
}

// A multiband file is readable but does not fit the four-edge form, so it has its own outcome
// instead of Use. Its bands are handed on in the arrays.
TEST(ArmintokStoredSpec, AMultibandDesignGoesToTheEquirippleProgramWithItsBands) {
    const auto r = ak::ReadStoredSpec(
        "X.FDF",
        FirFile("MULTIBAND", {Band(1, 0, "PASS", 0.1f, 1), Band(2, 0.15f, "STOP", 0.25f, 50),
                              Band(3, 0.3f, "PASS", 0.5f, 1)}),
        {});
    ASSERT_EQ(r.outcome, ak::StoredOutcome::Multiband);
    EXPECT_EQ(r.stored.specBandType, 5);
    EXPECT_EQ(r.stored.spec.BandCount, 3);
    // Edges are stored in pairs counted from 1, so band 3 takes entries 5 and 6. They stay
    // fractions of the sampling frequency and are not turned into Hz.
    EXPECT_EQ(r.stored.spec.BandEdges[5], 0.3f);
    EXPECT_EQ(r.stored.spec.BandEdges[6], 0.5f);
}

// A value outside its range does not refuse the file. It is moved to the nearest limit and one
// message is added, Amax before Amin: 0.0005 becomes 0.001 and 400 becomes 300.
TEST(ArmintokStoredSpec, OutOfRangeAttenuationsAreCorrectedInOrder) {
    const auto r = ak::ReadStoredSpec("X.FDF", IirFile("HIGHPASS", 8000, 1500, 0, 1000, 0, 0.0005f, 400), {});
    ASSERT_EQ(r.outcome, ak::StoredOutcome::Use) << r.message;
    // The size must be right before the entries are indexed, so this check ends the test on
    // failure.
    ASSERT_EQ(r.stored.corrections.size(), 2u);
    EXPECT_EQ(r.stored.corrections[0], "Amax is too small...setting to minimum allowed value of 0.001 dB");
    EXPECT_EQ(r.stored.corrections[1], "Amin is too large...setting to maximum allowed value of 300 dB");
    EXPECT_EQ(r.stored.spec.Amax, 0.001f);
    EXPECT_EQ(r.stored.spec.Amin, 300);
    // Amin is 80 here, within its range and above Amax both before and after the correction, so a
    // single message is expected.
    const auto big = ak::ReadStoredSpec("X.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 60, 80), {});
    ASSERT_EQ(big.stored.corrections.size(), 1u);
    EXPECT_EQ(big.stored.corrections[0], "Amax is too large...setting to maximum allowed value of 50 dB");
    EXPECT_EQ(big.stored.spec.Amax, 50);
}

TEST(ArmintokStoredSpec, FilesThatCannotBeUsedAreRefusedWithTheirReason) {
    // Refused messages end with this text, while the two Amin errors come without it, since they
    // have a separate outcome. The caller can tell by the outcome which kind it has.
    const std::string ret = "..returning to VELKOR command level";
    struct Case {
        const char* name;
        std::string text;
        ak::StoredOutcome outcome;
        std::string message;
    } cases[] = {
        {"C:\\D\\E.FDF", "", ak::StoredOutcome::Refused, "File is empty" + ret},
        {"C:\\DATA\\X.TXT", "hello\r\n", ak::StoredOutcome::Refused, "X.TXT is not an IIR or FIR data file" + ret},
        {"X.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 40, 30), ak::StoredOutcome::AminError,
         "Error: Amin is less than Amax..."},
        {"X.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 20, 20), ak::StoredOutcome::AminError,
         "Error: Amin equals Amax..."},
        {"X.FDF", IirFile("LOWPASS", 8000, 1500, 0, 1000, 0, 0.5f, 40), ak::StoredOutcome::Refused,
         "X.FDF: band edges out of order" + ret},
        {"X.FDF", IirFile("BANDPASS", 8000, 1000, 4500, 800, 4800, 0.5f, 40), ak::StoredOutcome::Refused,
         "X.FDF: band edges out of order" + ret},
        {"X.FDF", IirFile("LOWPASS", 0, 1000, 0, 1500, 0, 0.5f, 40), ak::StoredOutcome::Refused,
         "X.FDF: no usable sampling frequency" + ret},
        {"X.FDF", FirFile("BANDPASS", {Band(1, 0, "STOP", 0.1f, 40), Band(2, 0.2f, "PASS", 0.5f, 1)}),
         ak::StoredOutcome::Refused, "X.FDF: too few bands for its type" + ret},
    };
    for (const Case& c : cases) {
        const auto r = ak::ReadStoredSpec(c.name, c.text, {});
        // The cases share file names, so the expected message is printed to tell which one failed.
        EXPECT_EQ(r.outcome, c.outcome) << c.message;
        EXPECT_EQ(r.message, c.message);
    }
    std::vector<velkor::FirBand> eight;
    // The eight bands touch each other, each 1/16 wide, and end at 0.5. Odd ones pass and even
    // ones stop, which puts the file one band over the limit of 7.
    for (int b = 1; b <= 8; ++b) eight.push_back(Band(b, (b - 1) / 16.0f, b % 2 ? "PASS" : "STOP", b / 16.0f, 1));
    const auto many = ak::ReadStoredSpec("X.FDF", FirFile("MULTIBAND", eight), {});
    EXPECT_EQ(many.outcome, ak::StoredOutcome::Refused);
    EXPECT_EQ(many.message, "X.FDF: more than 7 bands" + ret);
}

// The closing text takes 35 of the 78 characters, which leaves 43 for name and reason. The 40 and
// 60 characters given here cannot fit, so the cut has to fall before the closing text.
TEST(ArmintokStoredSpec, ALongReasonIsCutSoTheMessageFitsItsBox) {
    const std::string t = ak::RefusalText("C:\\D\\" + std::string(40, 'N'), std::string(60, 'r'));
    EXPECT_EQ(t.size(), 78u);
    // The end is compared separately because the length alone would also be right if the closing
    // text had been cut.
    EXPECT_EQ(t.substr(t.size() - 35), "..returning to VELKOR command level");
}

}  // namespace
