// Walks of the sample plotter's axis dialog and plot screen: the index and
// amplitude tables with their refusals, the user scale and the Esc paths;
// plots on EGA and CGA read back from their pages; the adapters it refuses
// and the files it cannot use; a look in a real terminal.
#include <gtest/gtest.h>

#include "walk_support.h"

namespace {

using velkor::ResponseKind;
using namespace zamwalk;

std::vector<float> Index(int n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i % 10) / 10.0f;
    return v;
}

// To the axis dialog of an excitation file: YES, actual values, linear.
const std::string kToAxes = "{Enter}{Enter}{Enter}";

TEST_F(ZamburelWalk, HundredSamplesTakeTheAutomaticAxisAtOnce) {
    Write("H.EXC", zamfix::Excitation("", Index(100)));
    Plotter("H.EXC", kToAxes + kAutoAxes + kJoined + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto& table = ScreenWith(">> AMPLITUDE AXIS SPECIFICATION:");
    EXPECT_NE(table.Text().find("* TIME SAMPLE DATA: 100  Points from 0  to 99"), std::string::npos);
    EXPECT_NE(table.Text().find("Max. =  .9  , Min. =  0"), std::string::npos);
    EXPECT_EQ(table.At(8, 5, 37), " Low end of Time Index Scale ........") << table.Text();
    EXPECT_NE(table.Text().find("High end of Time Index Scale ........  100"), std::string::npos) << table.Text();
    EXPECT_FALSE(e2e::Has(screens, ">> SCALE SELECTION FOR PLOTTING"));
    EXPECT_EQ(Pngs().size(), 1u);
}

TEST_F(ZamburelWalk, IndexEntriesRefusedAndTaken) {
    Write("H.EXC", zamfix::Excitation("", Index(100)));
    // 10 and 11 (closer than 2): refused, a key; 10 and 12 taken; the
    // amplitude table unchanged; the choice offered: A.
    Plotter("H.EXC", kToAxes + "10{Enter}11{Enter}x10{Enter}12{Enter}{Enter}{Enter}a" + kJoined +
                         "x{Enter}{Enter}{Enter}{Enter}" + kJoined + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t refused =
        e2e::Find(screens, "Index values are inconsistent, or no points in range. [strike a key when ready]");
    ASSERT_NE(refused, e2e::npos);
    EXPECT_GE(e2e::Tones(run.log), 1);
    const auto& choice = ScreenWith(">> SCALE SELECTION FOR PLOTTING", refused);
    EXPECT_NE(choice.Text().find("[User Scale (U)]"), std::string::npos);
    EXPECT_EQ(choice.At(17, 42, 6), " 10   ") << choice.Text();
    EXPECT_EQ(choice.At(18, 42, 6), " 12   ") << choice.Text();
    EXPECT_EQ(choice.At(18, 66, 6), " 12   ") << choice.Text();
    EXPECT_EQ(choice.At(22, 13, 30), " Choice for scale (A,U) ... ? ");
    EXPECT_EQ(choice.At(25, 31, 18), "[Type Esc to Exit]") << choice.Text();
    // The next dialog opens on the range 10..12; the summary stays the whole data's.
    const auto& again = ScreenWith(">> AMPLITUDE AXIS SPECIFICATION:", GraphicsIndex() + 1);
    EXPECT_NE(again.Text().find("* TIME SAMPLE DATA: 100  Points from 0  to 99"), std::string::npos);
    EXPECT_NE(again.Text().find("Low end of Time Index Scale ........  10"), std::string::npos) << again.Text();
    EXPECT_NE(again.Text().find("High end of Time Index Scale ........  12"), std::string::npos) << again.Text();
    EXPECT_EQ(Pngs().size(), 2u);
}

TEST_F(ZamburelWalk, AHalfIndexAsHighIsTakenAndAsLowRefused) {
    Write("H.EXC", zamfix::Excitation("", Index(100)));
    // High 99.5: taken (plotted up to index 100, positions up to 99). Then
    // low 99.5 with high 102: its rounded position holds no sample.
    Plotter("H.EXC", kToAxes + "{Enter}99.5{Enter}{Enter}{Enter}u" + kJoined + "x" + "99.5{Enter}102{Enter}x{Esc}" +
                         "{Esc}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    const auto& choice = ScreenWith(">> SCALE SELECTION FOR PLOTTING");
    EXPECT_EQ(choice.At(18, 66, 6), " 99.5 ") << choice.Text();
    EXPECT_EQ(Pngs().size(), 1u);
    const std::size_t plotted = GraphicsIndex();
    EXPECT_NE(e2e::Find(screens, "Index values are inconsistent, or no points in range.", plotted), e2e::npos);
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

TEST_F(ZamburelWalk, AllZeroSamplesAreRefusedUntilTheUserLeaves) {
    Write("Z.EXC", zamfix::Excitation("", std::vector<float>(20, 0.0f)));
    Plotter("Z.EXC", kToAxes + "{Enter}{Enter}x{Esc}{Esc}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t zero = e2e::Find(screens, "...points in this range are all zero-valued...");
    ASSERT_NE(zero, e2e::npos);
    EXPECT_NE(screens[zero].Text().find("High end of Time Index Scale ........  20"), std::string::npos)
        << screens[zero].Text();
    EXPECT_FALSE(e2e::Has(screens, ">> AMPLITUDE AXIS SPECIFICATION:"));
    EXPECT_NE(e2e::Find(screens, "* TIME SAMPLE DATA: 20  Points from 0  to 19", zero + 1), e2e::npos);
    EXPECT_TRUE(Pngs().empty());
}

TEST_F(ZamburelWalk, AllZeroSamplesInDbGiveTheAxisBelowMinus200) {
    Write("Z.EXC", zamfix::Excitation("", std::vector<float>(20, 0.0f)));
    Plotter("Z.EXC", "{Enter}{Enter}{Down}{Enter}" + kAutoAxes + "{Down}{Enter}{Down}{Enter}" + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(e2e::Has(screens, "...points in this range are all zero-valued..."));
    EXPECT_TRUE(e2e::Has(screens, "     Top of Amplitude Scale (dB) ...  -200"));
    EXPECT_TRUE(e2e::Has(screens, "  Bottom of Amplitude Scale (dB) ...  -201"));
    EXPECT_EQ(Pngs().size(), 1u);
}

TEST_F(ZamburelWalk, AmplitudeRefusalUserScaleAndEscPaths) {
    Write("H.EXC", zamfix::Excitation("", Index(100)));
    // Amplitude -1 over 1: refused; Esc at the amplitude table: the summary
    // again; index 10..50, amplitude 2..-2, Esc at the choice: the summary
    // again; then the same, U.
    Plotter("H.EXC", kToAxes + "{Enter}{Enter}-1{Enter}1{Enter}x{Esc}" + "10{Enter}50{Enter}2{Enter}-2{Enter}{Esc}" +
                         "10{Enter}50{Enter}2{Enter}-2{Enter}u" + kStems + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t refused = e2e::Find(screens, "Amplitude values are inconsistent  [strike a key when ready]");
    ASSERT_NE(refused, e2e::npos);
    EXPECT_EQ(screens[refused].At(25, 10, 10), "Amplitude ");
    const std::size_t choice = e2e::Find(screens, ">> SCALE SELECTION FOR PLOTTING", refused);
    ASSERT_NE(choice, e2e::npos);
    EXPECT_EQ(screens[choice].At(19, 66, 4), " 2  ") << screens[choice].Text();
    EXPECT_EQ(screens[choice].At(20, 66, 4), "-2  ") << screens[choice].Text();
    EXPECT_EQ(screens[choice].At(17, 66, 4), " 10 ") << screens[choice].Text();
    EXPECT_NE(e2e::Find(screens, "* TIME SAMPLE DATA:", choice + 1), e2e::npos);
    EXPECT_EQ(Pngs().size(), 1u);
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

TEST_F(ZamburelWalk, ARangeTooNarrowForItsValuesResetsThePlotRange) {
    Write("N.EXC", zamfix::Excitation("", {10000, 10001, 10002, 10001}));
    Plotter("N.EXC", "{Enter}{Enter}x{Esc}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t message = e2e::Find(screens, "X-axis or Y-axis range is zero or too small");
    ASSERT_NE(message, e2e::npos);
    EXPECT_NE(e2e::Find(screens, "Amplitude Scale for Data Samples ?", message + 1), e2e::npos);
    EXPECT_TRUE(Pngs().empty());
}

}  // namespace
