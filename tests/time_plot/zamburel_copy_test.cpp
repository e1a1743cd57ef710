// Walks of the sample plot's hard copy: every data category on the Epson
// and the LaserJet, from EGA and CGA pages, against the bytes an independent
// script makes from the page and the header's facts; the long file name, a
// narrowed index range, the labels; no graphics printer and a printer that
// is not ready.
#include <gtest/gtest.h>

#include <filesystem>

#include "walk_support.h"

namespace {

using velkor::ResponseKind;
using namespace zamwalk;

// The plot's hard copy, the label typed (Esc for none), then out.
std::string Print(const std::string& label = "") {
    // P is itself the key that leaves the plot, so no extra key comes before kAfterPlot, unlike in
    // kLeave.
    return "P" + (label.empty() ? std::string("{Esc}") : label + "{Enter}") + kAfterPlot;
}

// Facts are name=value arguments for the script. ExpectHardCopy puts each in single quotes because
// of the blanks and the < and > signs, so a fact must not contain a single quote itself.
const std::vector<std::string> kForcedArithmetic = {
    "form=A1 <> 1",        "topology=Merged-Biquad Topology", "scaling=L2 norm", "accum=Dbl-len accum",
    "quant=...rounding",   "overflow=...saturated"};

// The first list is taken by value, so adding to it leaves the shared kForcedArithmetic unchanged.
std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ZamburelWalk, ExcitationSamplesOnTheEpsonHoldTheFileAndRangeLines) {
    Write("X.EXC", zamfix::Excitation("pulse", Ramp(30)));
    Plotter("X.EXC", "{Enter}{Enter}{Enter}" + kAutoAxes + kStems + Print());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, ">> Type label now, or strike Escape key for no label..."));
    // First and last are sample positions counted from 0, so 30 samples end at 29.
    ExpectHardCopy("EPSON", {"file=C:\\X.EXC", "category=USER", "first=0", "last=29", "count=30"});
}

TEST_F(ZamburelWalk, AForcedResponseInFloatingPointOnTheLaserJet) {
    velkor::FilterDataFile f = zamfix::IirDesign();
    // Response sets both wordlengths to 24, which the header prints as floating point; that is why
    // the facts below give neither cw nor pw.
    zamfix::Append(f, zamfix::Response(ResponseKind::Forced, Ramp(40)));
    Write("T.FDF", zamfix::Text(f));
    Plotter("T.FDF", "{Enter}{Enter}{Enter}{Enter}" + kAutoAxes + kJoined + Print(), "HPLASER");
    ASSERT_EQ(run.status, 0) << run.log;
    // The file stores the excitation name in small letters, but the header is expected to show it
    // in capitals, and the scale 0.5 without its leading zero.
    ExpectHardCopy("HPLASER", With(kForcedArithmetic, {"file=C:\\T.FDF", "category=IRTR", "kind=T", "source=IIR",
                                                       "exc=C:\\EXC\\PULSE.EXC", "scale=.5", "first=0",
                                                       "last=39", "count=40"}));
}

TEST_F(ZamburelWalk, AQuantizedStepResponseOnTheEpsonFromCga) {
    Write("STEP.FDF", QuantizedStepFile());
    // An impulse/step request; the label "STEP 12/16" of 10 characters at column 61.
    Plotter("STEP.FDF", "{Down}{Enter}{Enter}{Enter}" + kAutoAxes + kStems + Print("STEP 12/16"), "EPSON",
            {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(run.status, 0) << run.log;
    // A page of 200 rows proves that the adapter setting took effect; without this check the test
    // could pass on an EGA page.
    ASSERT_EQ(e2e::PagePng(run, GraphicsScreen()).height, 200);
    // The wordlengths 12 and 16 come from QuantizedStepFile, cw for the coefficients and pw for
    // the computation.
    ExpectHardCopy("EPSON", With(kForcedArithmetic, {"file=C:\\STEP.FDF", "category=IRTR", "kind=S", "source=IIR",
                                                     "label=Step response:", "cw=12", "pw=16", "first=0",
                                                     "last=19", "count=20", "text=STEP 12/16"}));
}

TEST_F(ZamburelWalk, AFirImpulseResponseOnTheLaserJetFromCga) {
    velkor::FilterDataFile f = zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 7);
    velkor::TimeResponseBlock b = zamfix::Response(ResponseKind::Impulse, Ramp(7), true);
    // The computation is deliberately narrower than the coefficients, so the coefficient line has
    // to show 10 bits and not 16.
    b.coefficientWordlength = 16;
    b.computationWordlength = 10;
    zamfix::Append(f, b);
    Write("FIRR.FDF", zamfix::Text(f));
    // Computed responses, impulse/step, YES, actual values, linear.
    Plotter("FIRR.FDF", "{Down}{Enter}{Down}{Enter}{Enter}{Enter}{Enter}" + kAutoAxes + kJoined + Print(), "HPLASER",
            {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectHardCopy("HPLASER", {"file=C:\\FIRR.FDF", "category=IRTR", "kind=I", "source=FIR",
                               "label=Impulse response:", "topology=Direct-Form Topology", "accum=Dbl-len accum",
                               "quant=...rounding", "overflow=...saturated", "cw=16", "pw=10", "first=0", "last=6",
                               "count=7"});
    // The bytes are also searched directly, so these two rules are checked without relying on the
    // script.
    const std::string printed = e2e::ReadFile(folder + "/LPT1.PRN");
    // The arithmetic of a FIR design stands on its own line from column 1.
    EXPECT_NE(printed.find("Direct-Form Topology\r\n; ; Dbl-len accum...rounding...saturated\r\n"),
              std::string::npos);
    EXPECT_NE(printed.find("Coefficients: 10 bits plus sign."), std::string::npos);
}

TEST_F(ZamburelWalk, FirCoefficientsOfALongFileNameOnTheEpson) {
    // A data file name of 70 characters: the header prints its last 60.
    std::string dir = "C:";
    // Each pass adds 9 characters: 2 + 6 * 9 + 14 for the file name makes the 70 asserted below.
    for (int i = 0; i < 6; ++i) dir += "\\SUBDIR0" + std::to_string(i);
    const std::string name = dir + "\\LONGNAM12.FDF";
    // The test folder stands for drive C:, so the same directories must exist under it before the
    // plotter can open the file.
    std::string host = folder;
    for (int i = 0; i < 6; ++i) host += "/SUBDIR0" + std::to_string(i);
    std::filesystem::create_directories(host);
    ASSERT_EQ(name.size(), 70u);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // walk starts.
    std::ofstream(host + "/LONGNAM12.FDF", std::ios::binary)
        << zamfix::Text(zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 8));
    std::vector<e2e::EnvVar> env = StopAtShell();
    WalkWithBlock("zamburel", "DataFileName = \"" + name + "\"\nPrinterType = \"EPSON\"\n",
                  {.keys = "{Enter}{Enter}{Enter}" + kAutoAxes + kStems + Print("FIR 8"), .env = env});
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectHardCopy("EPSON", {"file=" + name, "category=FIRcoeff", "first=0", "last=7", "count=8", "text=FIR 8"});
    // The first 10 of the 70 characters, C:\SUBDIR0, are exactly the part cut off.
    EXPECT_EQ(e2e::ReadFile(folder + "/LPT1.PRN").find(name.substr(0, 10)), std::string::npos);
}

// (A lower-case p prints too.)
TEST_F(ZamburelWalk, ANarrowedRangeAndATwentyCharacterLaserJetLabel) {
    Write("R.EXC", zamfix::Excitation("", Ramp(200)));
    // Typing 10 and 50 makes the range differ from the automatic one, so the scale choice appears
    // and "a" answers it; the two Enters before it keep the amplitude limits.
    Plotter("R.EXC", "{Enter}{Enter}{Enter}10{Enter}50{Enter}{Enter}{Enter}a" + kJoined + "pABCDEFGHIJKLMNOPQRST{Enter}" + kAfterPlot,
            "HPLASER");
    ASSERT_EQ(run.status, 0) << run.log;
    // The count stays at 200, the whole data, although only samples 10 to 50 are plotted.
    ExpectHardCopy("HPLASER",
                   {"file=C:\\R.EXC", "category=USER", "first=10", "last=50", "count=200", "text=ABCDEFGHIJKLMNOPQRST"});
    // Column 58: 57 blanks before the label.
    EXPECT_NE(e2e::ReadFile(folder + "/LPT1.PRN").find("\r\n" + std::string(57, ' ') + "ABCDEFGHIJKLMNOPQRST\r\n"),
              std::string::npos);
}

TEST_F(ZamburelWalk, AnotherPrinterTypeGetsTheLaserJetSetUpAndTheDotMatrixImage) {
    Write("X.EXC", zamfix::Excitation("", Ramp(30)));
    Plotter("X.EXC", "{Enter}{Enter}{Enter}" + kAutoAxes + kStems + Print(), "IBMPRO");
    ASSERT_EQ(run.status, 0) << run.log;
    // The script is given the same unknown printer type, so the comparison covers both the set-up
    // and the image chosen for it.
    ExpectHardCopy("IBMPRO", {"file=C:\\X.EXC", "category=USER", "first=0", "last=29", "count=30"});
}

TEST_F(ZamburelWalk, NoGraphicsPrinterPrintsNothingAndAPrinterNotReadyIsTold) {
    Write("X.EXC", zamfix::Excitation("", Ramp(30)));
    // With this printer type P asks for no label, so the keys go straight on to kAfterPlot.
    Plotter("X.EXC", "{Enter}{Enter}{Enter}" + kAutoAxes + kStems + "P" + kAfterPlot, "FILE");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(std::filesystem::exists(folder + "/LPT1.PRN"));
    EXPECT_FALSE(e2e::Has(screens, ">> Type label now, or strike Escape key for no label..."));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");

    // The directory of this port does not exist, so the printer cannot be opened. The x answers
    // the message, and no Esc for a label follows, because the printer is tried before the label
    // is asked for.
    Plotter("X.EXC", "{Enter}{Enter}{Enter}" + kAutoAxes + kStems + "Px" + kAfterPlot, "EPSON",
            {{"VELKOR_LPT1", "/nonexistent/LPT1.PRN"}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "...printer not ready..."));
    EXPECT_FALSE(e2e::Has(screens, ">> Type label now, or strike Escape key for no label..."));
    EXPECT_FALSE(std::filesystem::exists(folder + "/LPT1.PRN"));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

TEST_F(ZamburelWalk, APrinterThatTakesNothingIsTold) {
    // /dev/full can be opened but fails on writing, so the error comes only after the label
    // prompt: Esc answers that, and x the message. Systems without the device skip the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Write("X.EXC", zamfix::Excitation("", Ramp(30)));
    Plotter("X.EXC", "{Enter}{Enter}{Enter}" + kAutoAxes + kStems + "P{Esc}x" + kAfterPlot, "EPSON",
            {{"VELKOR_LPT1", "/dev/full"}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "The printer stopped taking data...the copy is incomplete"));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// The categories walked above on one printer, on the other one.
TEST_F(ZamburelWalk, TheForcedResponseOnTheEpsonAndTheCoefficientsOnTheLaserJet) {
    velkor::FilterDataFile f = zamfix::IirDesign();
    zamfix::Append(f, zamfix::Response(ResponseKind::Forced, Ramp(40)));
    Write("T.FDF", zamfix::Text(f));
    Plotter("T.FDF", "{Enter}{Enter}{Enter}{Enter}" + kAutoAxes + kStems + Print("FORCED"));
    ASSERT_EQ(run.status, 0) << run.log;
    // This comparison has to come before the next walk, since Plotter removes LPT1.PRN and the
    // pages compared are those of the latest walk.
    ExpectHardCopy("EPSON", With(kForcedArithmetic, {"file=C:\\T.FDF", "category=IRTR", "kind=T", "source=IIR",
                                                     "exc=C:\\EXC\\PULSE.EXC", "scale=.5", "first=0", "last=39",
                                                     "count=40", "text=FORCED"}));

    // No response is appended, so the coefficients themselves are plotted: four taps of a length 7
    // design give 7 samples, 0 to 6.
    Write("FIR7.FDF", zamfix::Text(zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 7)));
    Plotter("FIR7.FDF", "{Enter}{Enter}{Enter}" + kAutoAxes + kJoined + Print("FIR 7"), "HPLASER",
            {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectHardCopy("HPLASER", {"file=C:\\FIR7.FDF", "category=FIRcoeff", "first=0", "last=6", "count=7",
                               "text=FIR 7"});
}

// From the shell: Plot Time Samples on an excitation file, printed.
TEST_F(ZamburelWalk, FromTheShellToAHardCopyAndBack) {
    Write("SHELLX.EXC", zamfix::Excitation("from the shell", Ramp(25)));
    // The shell hands over the file here instead of a prepared block. The name is typed in small
    // letters without an extension, and the header must still show C:\SHELLX.EXC.
    Walk("velkor25", {.keys = FromShell(true) + "shellx{Enter}" + "{Enter}{Enter}{Enter}" + kAutoAxes + kStems +
                              Print(),
                      .env = StopAtShell()});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "PLOTTING OF TIME SAMPLES IN FILE SHELLX.EXC"));
    EXPECT_TRUE(e2e::Has(screens, "from the shell"));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    ExpectHardCopy("EPSON", {"file=C:\\SHELLX.EXC", "category=USER", "first=0", "last=24", "count=25"});
}

}  // namespace
