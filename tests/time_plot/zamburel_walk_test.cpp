// The sample plotter walked headless: started on the block the shell hands
// it, on files written with the suite's writers; screens, PNGs, printer
// bytes and the block it chains back with.
#include <gtest/gtest.h>

#include "walk_support.h"

namespace {

using velkor::ResponseKind;
using namespace zamwalk;

TEST_F(ZamburelWalk, FirCoefficientsOfLengthSevenPlottedJoined) {
    Write("FIR7.FDF", zamfix::Text(zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 7)));
    // Category 1, actual values, linear, table unchanged twice, continuous,
    // no marks, no grid; a key off the plot; Esc at the axes; Esc at the
    // amplitude box; NO.
    Plotter("FIR7.FDF", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                            "{Enter}{Down}{Enter}{Down}{Enter}x{Esc}{Esc}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_TRUE(e2e::Has(screens, "PLOTTING OF TIME SAMPLES IN FILE FIR7.FDF"));
    EXPECT_TRUE(e2e::Has(screens, " SELECT DATA CATEGORY FOR PLOTTING "));
    EXPECT_TRUE(e2e::Has(screens, "* TIME SAMPLE DATA: 7  Points from 0  to 6"));
    EXPECT_EQ(Pngs().size(), 1u);
    EXPECT_TRUE(e2e::Has(screens, "-- PLOTTING OF FIR FILTER IMPULSE RESPONSE --"));
    EXPECT_TRUE(e2e::Has(screens, "Max. =  .5  , Min. =  .1"));
    EXPECT_TRUE(e2e::Has(screens, " Plot more from this file ? "));
}

TEST_F(ZamburelWalk, FirCoefficientsOfLengthEightGiveEightSamples) {
    Write("FIR8.FDF", zamfix::Text(zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 8)));
    Plotter("FIR8.FDF", "{Enter}{Enter}{Enter}" + kAutoAxes + kJoined + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "* TIME SAMPLE DATA: 8  Points from 0  to 7"));
}

// An IIR file goes straight to the Time or Impulse/Step box. Two forced
// responses: NO to both, the end of the file, a new pass; the block carries
// the excitation file named by the last one read.
TEST_F(ZamburelWalk, TwoTimeResponsesRefusedThenANewPass) {
    velkor::FilterDataFile f = zamfix::IirDesign();
    zamfix::Append(f, zamfix::Response(ResponseKind::Forced, Ramp(30)));
    velkor::TimeResponseBlock second = zamfix::Response(ResponseKind::Forced, Ramp(40));
    second.excitationFile = "c:\\exc\\step.exc";
    zamfix::Append(f, second);
    Write("IIR2.FDF", zamfix::Text(f));
    Plotter("IIR2.FDF", "{Enter}{Down}{Enter}{Down}{Enter}{Enter}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(e2e::Has(screens, " SELECT DATA CATEGORY FOR PLOTTING "));
    const auto& first = ScreenWith("*  Time Response: 30 samples beginning at 0");
    EXPECT_NE(first.Text().find("Excitation samples from file PULSE.EXC"), std::string::npos);
    EXPECT_NE(first.Text().find(" with scale factor .5"), std::string::npos);
    EXPECT_NE(first.Text().find("A1 <> 1; Merged-Biquad Topology; L2 norm"), std::string::npos);
    EXPECT_NE(first.Text().find("Dbl-len accum...rounding...saturated"), std::string::npos);
    EXPECT_NE(first.Text().find("Floating point computation"), std::string::npos);
    EXPECT_TRUE(e2e::Has(screens, "*  Time Response: 40 samples beginning at 0"));
    const std::size_t missing = e2e::Find(screens, "Can't find time response");
    ASSERT_NE(missing, e2e::npos);
    EXPECT_NE(e2e::Find(screens, " Time or Impulse/Step response ? ", missing + 1), e2e::npos);
    EXPECT_EQ(Field("ExcitationFileName"), "C:\\EXC\\STEP.EXC");
}

TEST_F(ZamburelWalk, AnImpulseRequestFindsTheStepResponse) {
    Write("STEP.FDF", QuantizedStepFile());
    Plotter("STEP.FDF", "{Down}{Enter}{Enter}{Enter}" + kAutoAxes + kJoined + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto& box = ScreenWith("Step response: 20 samples beginning at  0");
    EXPECT_NE(box.Text().find("Coefficient wordlength: 12 bits plus sign."), std::string::npos);
    EXPECT_NE(box.Text().find("Computation wordlength: 16 bits plus sign."), std::string::npos);
    EXPECT_FALSE(e2e::Has(screens, " Data values are <= 1.0 in magnitude "));  // largest 18/7
    EXPECT_EQ(Pngs().size(), 1u);
}

TEST_F(ZamburelWalk, AFirResponseIsDirectFormWithoutScaling) {
    velkor::FilterDataFile f = zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 7);
    zamfix::Append(f, zamfix::Response(ResponseKind::Impulse, Ramp(7), true));
    Write("FIRR.FDF", zamfix::Text(f));
    Plotter("FIRR.FDF", "{Down}{Enter}{Down}{Enter}{Enter}{Esc}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    const auto& box = ScreenWith("Impulse response: 7 samples beginning at  0");
    EXPECT_NE(box.Text().find("; Direct-Form Topology;"), std::string::npos);
    EXPECT_TRUE(e2e::Has(screens, "Can't find impulse/step response") == false);
}

TEST_F(ZamburelWalk, ExcitationFilesWithAndWithoutLabel) {
    std::vector<float> many(20000);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<float>(i % 5);
    Write("LONG.EXC", zamfix::Excitation("twenty thousand", many));
    Plotter("LONG.EXC", "{Enter}{Enter}" + kAutoAxes + kJoined + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "...label in file..."));
    EXPECT_TRUE(e2e::Has(screens, "twenty thousand"));
    EXPECT_TRUE(e2e::Has(screens, "* TIME SAMPLE DATA: 16384  Points from 0  to 16383"));

    Write("BARE.EXC", zamfix::Excitation("", {0.5f, -0.25f, 1}));
    Plotter("BARE.EXC", "{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "...(no label in file)..."));
    EXPECT_TRUE(e2e::Has(screens, "Do you wish to plot these samples ?"));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// Integers at 3 bits; a second attempt after a wordlength out of range.
TEST_F(ZamburelWalk, IntegersAtThreeBits) {
    Write("INT.EXC", zamfix::Excitation("", {1.0f, -1.0f, 0.5f, 0.05f}));
    Plotter("INT.EXC", "{Enter}{Down}{Enter}1{Enter}{BS}3{Enter}{Enter}" + kAutoAxes + kJoined + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, ">> Wordlength in bits, not including sign (2 to 23) "));
    EXPECT_TRUE(e2e::Has(screens, "Max. =  7  , Min. = -7"));
}

TEST_F(ZamburelWalk, JustAboveOneIsNotOfferedIntegers) {
    Write("BIG.EXC", zamfix::Excitation("", {1.0000001f, 0.5f}));
    Plotter("BIG.EXC", "{Enter}{Esc}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(e2e::Has(screens, " Data values are <= 1.0 in magnitude "));
    EXPECT_TRUE(e2e::Has(screens, "Amplitude Scale for Data Samples ?"));
}

TEST_F(ZamburelWalk, DbPlotOfZerosAndATenth) {
    Write("DB.EXC", zamfix::Excitation("", {0, 0, 0.1f, 0, 1}));
    Plotter("DB.EXC", "{Enter}{Enter}{Down}{Enter}" + kAutoAxes + "{Down}{Enter}{Down}{Enter}" + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "Max. =  0  dB, Min. = -200  dB"));
    EXPECT_TRUE(e2e::Has(screens, "Top of Amplitude Scale (dB) ...  0"));
    EXPECT_TRUE(e2e::Has(screens, "Bottom of Amplitude Scale (dB) ...  -200"));
    EXPECT_FALSE(e2e::Has(screens, " Continuous or discrete line plot ? "));
    ASSERT_EQ(Pngs().size(), 1u);
    const e2e::PageCells page = Page(GraphicsScreen());
    std::string title;
    for (int row = 7; row <= 18; ++row) title += page.At(row, 2, 1);
    EXPECT_EQ(title, "AMPLITUDE-DB") << page.Text();
}

}  // namespace

namespace {

using namespace zamwalk;

// Esc at the integer offer asks for more from the file; YES is a new pass
// whose boxes open on the answers before; Esc at the wordlength converts
// nothing; a dB plot repeats its dialog in dB.
TEST_F(ZamburelWalk, MoreFromThisFileKeepsTheAnswers) {
    velkor::FilterDataFile f = zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 7);
    zamfix::Append(f, zamfix::Response(velkor::ResponseKind::Impulse, Ramp(7), true));
    Write("MORE.FDF", zamfix::Text(f));
    Plotter("MORE.FDF", "{Down}{Enter}{Down}{Enter}{Enter}{Esc}{Enter}"   // first pass, Esc at the offer, YES
                        "{Enter}{Enter}{Enter}{Down}{Enter}{Esc}"          // the same answers, convert, Esc
                        "{Down}{Enter}" + kAutoAxes + "{Down}{Enter}{Down}{Enter}" + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t first = e2e::Find(screens, "Impulse response: 7 samples beginning at  0");
    const std::size_t more = e2e::Find(screens, " Plot more from this file ? ", first);
    const std::size_t second = e2e::Find(screens, "Impulse response: 7 samples beginning at  0", more);
    ASSERT_NE(second, e2e::npos);
    EXPECT_FALSE(e2e::Has(screens, "-- PLOTTING OF FIR FILTER IMPULSE RESPONSE --"));
    EXPECT_NE(e2e::Find(screens, ">> Wordlength in bits, not including sign (2 to 23)", second), e2e::npos);
    const auto& db = ScreenWith("* TIME SAMPLE DATA:", second);
    EXPECT_NE(db.Text().find("Max. = -1.338"), std::string::npos) << db.Text();  // 20 log10(6/7): not converted
    const std::size_t plotted = GraphicsIndex();
    ASSERT_NE(plotted, e2e::npos);
    const auto& again = ScreenWith("* TIME SAMPLE DATA:", plotted);
    EXPECT_NE(again.Text().find("  dB, Min. = "), std::string::npos) << again.Text();
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

}  // namespace

namespace {

using namespace zamwalk;

// Esc at each box of the pass leaves for the shell without a message; an
// impulse request on a file holding only a forced response finds nothing
// and starts a new pass.
TEST_F(ZamburelWalk, EscAtTheBoxesOfThePassAndNoImpulseResponse) {
    velkor::FilterDataFile fir = zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 7);
    zamfix::Append(fir, zamfix::Response(velkor::ResponseKind::Impulse, Ramp(7), true));
    Write("FIRR.FDF", zamfix::Text(fir));
    velkor::FilterDataFile iir = zamfix::IirDesign();
    zamfix::Append(iir, zamfix::Response(velkor::ResponseKind::Forced, Ramp(30)));
    Write("IIRT.FDF", zamfix::Text(iir));
    const struct {
        const char *file, *keys, *last;  // the last box shown
    } cases[] = {
        {"FIRR.FDF", "{Esc}", " SELECT DATA CATEGORY FOR PLOTTING "},
        {"FIRR.FDF", "{Down}{Enter}{Esc}", " Time or Impulse/Step response ? "},
        {"FIRR.FDF", "{Down}{Enter}{Down}{Enter}{Esc}", " Do you wish to plot this response ? "},
        {"IIRT.FDF", "{Enter}{Esc}", " Do you wish to plot this response ? "},
        {"IIRT.FDF", "{Down}{Enter}x{Esc}", " Time or Impulse/Step response ? "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.keys);
        Plotter(c.file, c.keys);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
        EXPECT_NE(screens.back().Text().find(c.last), std::string::npos) << screens.back().Text();
        EXPECT_FALSE(e2e::Has(screens, "***ERROR"));
    }
    const std::size_t missing = e2e::Find(screens, "Can't find impulse/step response");
    ASSERT_NE(missing, e2e::npos);
    EXPECT_NE(e2e::Find(screens, "PLOTTING OF TIME SAMPLES IN FILE IIRT.FDF", missing + 1), e2e::npos);
}

}  // namespace
