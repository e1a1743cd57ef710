// The frequency-response program walked headless from the shell: automatic
// plotting, quantizing, computing on the FFT and on typed grids, the plot
// options, the listings, the status report, saving, and the files it
// refuses, each checked on its screens, files, PNGs and the block it
// chains back with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <variant>

#include "shell/datafiles.h"
#include "walk_support.h"

namespace {

using walk::RunWalk;
using walk::Walk;

// The frequency-response blocks of a filter data file, in order.
std::vector<velkor::FrequencyResponseBlock> ResponseBlocks(const std::string& path) {
    // A file that cannot be read is recorded as a failure but does not end the test here; the
    // callers' checks on the number of blocks then stop it.
    velkor::FilterDataFile f;
    const velkor::Status st = velkor::ReadFilterDataFile(walk::ReadFile(path), f);
    EXPECT_TRUE(st.ok) << st.message;
    std::vector<velkor::FrequencyResponseBlock> out;
    for (const auto& b : f.appended)
        if (const auto* r = std::get_if<velkor::FrequencyResponseBlock>(&b)) out.push_back(*r);
    return out;
}

// A saved IIR block against a reference of frequency, dB and phase.
void ExpectIirBlock(const velkor::FrequencyResponseBlock& b, const std::string& reference) {
    // A failed ASSERT in this helper leaves the helper, not the calling test, so a block of the
    // wrong length is reported once and the caller goes on.
    const auto ref = walk::Reference(reference);
    ASSERT_EQ(b.points.size(), ref.size());
    for (std::size_t i = 0; i < ref.size(); ++i) {
        // The block keeps frequencies in single precision, so the reference is narrowed to float
        // before the comparison.
        EXPECT_FLOAT_EQ(b.points[i].frequency, static_cast<float>(ref[i][0])) << i;
        // The kernel floors the squared magnitude at 1E-30: -300 dB at a zero.
        EXPECT_NEAR(b.points[i].db, std::max(ref[i][1], -300.0), 1e-3) << "dB at point " << i;
        if (ref[i][1] > -250) {  // the phase of a response floored at a zero carries no meaning
            // Phases are compared modulo 360, so 179.999 against -179.999 counts as a difference
            // of 0.002 degrees.
            EXPECT_NEAR(walk::PhaseDifference(b.points[i].phase, ref[i][2]), 0.0, 0.01)
                << "phase at point " << i;
        }
    }
}

// Keys for the main menu: 6 opens the saving item, Down moves to the yes answer and Enter confirms
// it.
const std::string kSaveYes = "6{Down}{Enter}";
// At the main menu, Escape ends the program, which chains back to the shell; VELKOR_STOP_AT ends
// the run there.
const std::string kLeave = "{Esc}";

// In the keys, 1 draws the automatic plot and x leaves it. The response stays in memory after a
// save, so the second save writes the same data as another block.
TEST(WeskarinWalk, AutomaticPlotOfAnIirDesignThenSavingTwiceAppendsTwoBlocks) {
    const std::string before = walk::ReadFile(walk::Fixture("ELLIP06A.FDF"));
    const Walk w = RunWalk("ELLIP06A.FDF", "1x" + kSaveYes + kSaveYes + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    ASSERT_GE(w.Find("FREQUENCY RESPONSE COMPUTATION & PLOTTING"), 0);
    EXPECT_EQ(w.Pngs().size(), 1u);
    EXPECT_GE(w.Find("The current response data will be written in the form of magnitude (dB)"), 0);
    const std::string after = walk::ReadFile(w.file);
    EXPECT_EQ(after.substr(0, before.size()), before);  // the earlier blocks stay as they were
    const auto blocks = ResponseBlocks(w.file);
    ASSERT_EQ(blocks.size(), 2u);
    for (const auto& b : blocks) {
        // 24 is the wordlength that marks floating-point coefficients. Order 6 gives three
        // sections, and the automatic grid of 500 intervals over 0 to 5000 Hz gives the step of 10
        // Hz.
        EXPECT_EQ(b.wordlength, 24);
        EXPECT_EQ(b.firstSection, 1);
        EXPECT_EQ(b.lastSection, 3);
        EXPECT_FLOAT_EQ(b.step, 10.0f);
        ExpectIirBlock(b, "ellip06a_grid500.txt");
    }
    // Back to the shell with the order read from the file.
    EXPECT_TRUE(w.Has("\nFilterOrder = 6\n"));
    // Flags in the chain block are written as 0 for no and -1 for yes; the equiripple walk below
    // expects the -1.
    EXPECT_TRUE(w.Has("\nZohCompensated = 0\n"));
}

TEST(WeskarinWalk, UserGridFrom1000To2000HzWithTenIntervals) {
    // After item 3 the keys fill in the low frequency, the high frequency and the number of
    // intervals; the last Enter declines the partial response. Ten intervals give 11 points, 100
    // Hz apart.
    const Walk w =
        RunWalk("ELLIP06A.FDF", "3{BS}1000{Enter}2000{Enter}10{Enter}{Enter}" + kSaveYes + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find("Coefficient wordlength: floating point"), 0);
    EXPECT_GE(w.Find("COMPUTE PARTIAL RESPONSE ?"), 0);
    const auto blocks = ResponseBlocks(w.file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_FLOAT_EQ(blocks[0].lowFrequency, 1000);
    EXPECT_FLOAT_EQ(blocks[0].highFrequency, 2000);
    ExpectIirBlock(blocks[0], "ellip06a_1000_2000.txt");
}

TEST(WeskarinWalk, QuantizedToEightBitsThenAutomaticPlottingRestoresFloatingPoint) {
    // The first keys read as item 2 followed by the wordlength 8, then item 3 with its defaults.
    // The 8-bit response already covers the full band on 500 intervals, so its wordlength alone
    // prevents reuse, and item 1 has to compute again in floating point.
    const Walk w = RunWalk("ELLIP06A.FDF", "28{Enter}3{Enter}{Enter}{Enter}{Enter}" + kSaveYes +
                                               "1x" + kSaveYes + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find("Specify wordlength in bits (not including sign bit)"), 0);
    EXPECT_GE(w.Find("Coefficient wordlength:  8  bits plus sign"), 0);
    const auto blocks = ResponseBlocks(w.file);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].wordlength, 8);
    ExpectIirBlock(blocks[0], "ellip06a_q8_grid500.txt");
    EXPECT_EQ(blocks[1].wordlength, 24);
    ExpectIirBlock(blocks[1], "ellip06a_grid500.txt");
}

TEST(WeskarinWalk, WordlengthsOutsideTheRangeSoundTheToneAndAskAgain) {
    // The keys are item 2, then the value 1, which is refused, then 25 at the repeated question,
    // which is refused too. The first Escape leaves the question and the second leaves the
    // program.
    const Walk w = RunWalk("ELLIP06A.FDF", "21{Enter}25{Enter}{Esc}" + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_EQ(w.Count("--- WESKARIN tone"), 2);
}

TEST(WeskarinWalk, PartialResponseOfTheFirstOrderSectionIsReusedByAutomaticPlotting) {
    // Order 5: three sections; 3..3 is the first-order section alone. A range
    // 3..2 beeps and asks again.
    const Walk w = RunWalk("BUTTR05A.FDF",
                           "3{Enter}{Enter}{Enter}{Down}{Enter}3{Enter}2{Enter}3{Enter}3{Enter}"
                           "7x1x" +
                               kSaveYes + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find("There are 3 sections.  The partial response can be computed for"), 0);
    // One tone for the refused range 3 to 2; a second would mean that the repeated answer 3 to 3
    // was refused as well.
    EXPECT_EQ(w.Count("--- WESKARIN tone"), 1);
    const int status = w.Find(">>> Current Response Data ......(for sections 3 through 3 )");
    EXPECT_GE(status, 0) << w.run.log;
    // The status line gives the number of intervals; the response itself has 501 points.
    EXPECT_GE(w.Find(" 500  points, from 0  Hz to 5000  Hz."), 0);
    const auto blocks = ResponseBlocks(w.file);
    ASSERT_EQ(blocks.size(), 1u);
    // Reuse does not look at the section range. Had item 1 computed afresh, the saved block would
    // cover sections 1 to 3.
    EXPECT_EQ(blocks[0].firstSection, 3);
    EXPECT_EQ(blocks[0].lastSection, 3);
    ExpectIirBlock(blocks[0], "buttr05a_s3_grid500.txt");
}

TEST(WeskarinWalk, KaiserDesignByFftOf1024Points) {
    const Walk w = RunWalk("KSR31A.FDF", "1x" + kSaveYes + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const auto blocks = ResponseBlocks(w.file);
    ASSERT_EQ(blocks.size(), 1u);
    // The second column of this reference is a linear magnitude, not dB as in the IIR references,
    // which is why ExpectIirBlock is not used here.
    const auto ref = walk::Reference("ksr31a_fft1024.txt");
    // 31 taps use the smallest automatic FFT, 1024 points. The half spectrum with both ends has
    // 1024 / 2 + 1 = 513 points, the last one at half the sampling frequency.
    ASSERT_EQ(blocks[0].points.size(), 513u);
    EXPECT_EQ(blocks[0].firstSection, 0);
    EXPECT_FLOAT_EQ(blocks[0].points[512].frequency, 5000);
    // The magnitudes within 2E-5 of the sum of |taps| (about 1.26 here).
    for (std::size_t i = 0; i < ref.size(); ++i)
        EXPECT_NEAR(std::pow(10.0, blocks[0].points[i].db / 20.0), ref[i][1], 2e-5 * 1.26) << i;
    EXPECT_TRUE(w.Has("\nZohCompensated = 0\n"));
}

TEST(WeskarinWalk, FftSizeOf1500TapsOpensOn2048AndAsksAgainFor1024) {
    // The size menu opens on 2048, the first size that holds 1500 taps. Up moves to 1024, which is
    // refused, and the last Enter takes the size on which the menu opens again.
    const Walk w = RunWalk("KSR1500A.FDF", "3{Enter}{Up}{Enter}{Enter}" + kSaveYes + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const int first = w.Find("SELECT FFT SIZE");
    ASSERT_GE(first, 0);
    EXPECT_GE(
        w.Find(" FFT of length 1500 FIR filter impulse response  (FFT size must be \u2265 1500 )"),
        0);
    // The search starts beyond the first menu screen, so that this screen cannot pass for the
    // repeated question.
    EXPECT_GE(w.Find("SELECT FFT SIZE", first + 2), 0);
    const auto blocks = ResponseBlocks(w.file);
    ASSERT_EQ(blocks.size(), 1u);
    // 2048 / 2 + 1 = 1025 points show that the second menu opened on 2048 again and not on the
    // refused 1024.
    EXPECT_EQ(blocks[0].points.size(), 1025u);
}

TEST(WeskarinWalk, AFilterOf9000TapsGets16384Points) {
    // After the save, item 3 is opened just to bring up the size menu and is left with Escape, so
    // that the extra entry 16384 can be looked for on the screen.
    const Walk w = RunWalk("KSR9000A.FDF", "1x" + kSaveYes + "3{Enter}{Esc}" + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const auto blocks = ResponseBlocks(w.file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].points.size(), 8193u);
    EXPECT_GE(w.Find(" 16384"), 0);
}

TEST(WeskarinWalk, EquirippleDesignWithDesiredMagnitudeAndZeroOrderHold) {
    // Item 1: the difference curve, then item 4 with the response, the DMR
    // curve and the ZOH curve in dB.
    const Walk w = RunWalk(
        "EQR32A.FDF",
        "1{Down}{Down}{Enter}{Down}{Enter}x"
        "4{Enter}{Down}{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}x{Esc}{Esc}" +
            kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find("CHOICES FOR ARBITRARY MAGNITUDE RESPONSE"), 0);
    EXPECT_GE(w.Find("PLOT ZOH COMPENSATION CURVE ?"), 0);
    EXPECT_GE(w.Find("FREQUENCY AXIS SPECIFICATION"), 0);
    // One page comes from the difference curve of item 1 and one from the plot of item 4.
    EXPECT_EQ(w.Pngs().size(), 2u);
    EXPECT_TRUE(w.Has("\nZohCompensated = -1\n"));
}

TEST(WeskarinWalk, ListingOfABandToAFile) {
    // Two Downs choose the file as the destination, and the remaining Enters accept the defaults,
    // which list the whole band from 0 to 5000 Hz in steps of 50 Hz.
    const Walk w =
        RunWalk("ELLIP06A.FDF", "5{Down}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find("[Frequency response values will be written to file ELLIP06A.LST]"), 0);
    const std::string lst = walk::ReadFile(w.run.folder + "/ELLIP06A.LST");
    std::istringstream in(lst);
    std::vector<std::string> lines;
    // The listing ends its lines with CR LF; cutting at the CR keeps it out of the comparisons
    // below.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find('\r')));
    // Four heading lines, then 5000 / 50 + 1 = 101 points.
    ASSERT_EQ(lines.size(), 4u + 101u) << lst;
    EXPECT_EQ(lines[0], std::string(16, ' ') + "FREQUENCY RESPONSE COMPUTATION--SELECTED POINTS");
    EXPECT_NE(lines[1].find("Coefficients: floating point"), std::string::npos);
    EXPECT_NE(lines[2].find("FILE C:\\ELLIP06A.FDF"), std::string::npos);
    EXPECT_EQ(lines[3],
              " Frequency(Hz)    Magnitude    Magnitude(dB)   Phase(Deg)    Delay(Samples)");
}

TEST(WeskarinWalk, StatusReportBeforeAnyComputation) {
    const Walk w = RunWalk("ELLIP08A.FDF", "7x" + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find("FILTER TYPE: BANDPASS   FILTER ORDER: 8"), 0) << w.run.log;
    EXPECT_GE(w.Find(" 0  points, from 0  Hz to 0  Hz."), 0);
    EXPECT_GE(w.Find("  Passband edges (Hz):"), 0);
}

TEST(WeskarinWalk, PlotAndSaveWithoutAResponseSayNoResponseYet) {
    const Walk w = RunWalk("ELLIP06A.FDF", "4x6x" + kLeave);
    // Each x dismisses a message. The save item writes nothing without a response, so the file
    // must still equal its fixture byte for byte.
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find(" No response computed yet "), 0);
    EXPECT_TRUE(walk::ReadFile(w.file) == walk::ReadFile(walk::Fixture("ELLIP06A.FDF")));
}

TEST(WeskarinWalk, AnUnstablePoleStopsTheComputationAndLeavesNoResponse) {
    // Item 1 fails, then items 4 and 6 are tried: a failed computation must not leave a partly
    // filled response that could be plotted or saved.
    const Walk w = RunWalk("UNSTAB2A.FDF", "1x4x6x" + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find("ERROR: Filter has unstable pole, or pole at 0 Hz.  Can't compute response"),
              0);
    EXPECT_GE(w.Find(" No response computed yet "), 0);
    EXPECT_TRUE(w.Pngs().empty());
}

TEST(WeskarinWalk, RefusedFilesEndWithTheirMessageAndTheChain) {
    // Half of a valid file starts with a proper heading, so it is recognised as a filter file and
    // fails later, on the data it lacks.
    const std::string head = walk::ReadFile(walk::Fixture("ELLIP06A.FDF"));
    struct Case {
        const char* name;
        std::string content;
        const char* message;
    } cases[] = {
        {"empty", "", "File is empty...returning to VELKOR command level"},
        {"not a filter file", "\"<E>PULSE\"\r\n1\r\n 1  0 \r\n",
         "is not an IIR or FIR filter data file"},
        {"cut short", head.substr(0, head.size() / 2), "cannot be used"},
    };
    for (const Case& c : cases) {
        Walk w;
        // RunWalk takes empty content as the request to copy a fixture, so it cannot produce an
        // empty file; this branch repeats its steps by hand.
        if (c.content.empty()) {
            // An empty file: written by hand after the copy step.
            const std::string folder = e2e::NewFolder("wk-empty");
            // The temporary stream creates the file and closes it at the end of the statement,
            // before the program starts.
            std::ofstream(folder + "/BAD.FDF", std::ios::binary);
            w.run = e2e::RunProgram("velkor25", {.keys = walk::kToProgram + "bad{Enter}x",
                                                 .env = {{"VELKOR_STOP_AT", "VELKOR25"}},
                                                 .folder = folder});
            w.screens = e2e::Screens(w.run.log);
        } else {
            w = RunWalk("BAD.FDF", "x", {}, c.content);
        }
        EXPECT_EQ(w.run.status, 0) << c.name << w.run.log;
        EXPECT_GE(w.Find(c.message), 0) << c.name << w.run.log;
        // The keys hold no Escape for the main menu: after x dismisses the message, the program
        // has to chain back by itself.
        EXPECT_TRUE(w.Has("--- WESKARIN chain to VELKOR25")) << c.name;
    }
}

TEST(WeskarinWalk, AnUnsupportedAdapterIsRefusedAndCgaPlotsIn640By200) {
    // With adapters 1 and 11 the shell shows a warning of its own before its set-up, and the last
    // argument answers it. The x in the walk's keys then dismisses this program's message.
    const Walk refused = RunWalk("ELLIP06A.FDF", "x", {{"VELKOR_ADAPTER", "1"}}, "", "x");
    ASSERT_EQ(refused.run.status, 0) << refused.run.log;
    EXPECT_GE(refused.Find("Unsupported display adapter...no plotting."), 0);
    const Walk cga = RunWalk("ELLIP06A.FDF", "1x" + kLeave, {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(cga.run.status, 0) << cga.run.log;
    EXPECT_TRUE(cga.Has("graphics page 640x200"));
    // Unlike adapter 1, an unknown adapter is not refused: the first x passes the warning and item
    // 1 plots at 640 by 350.
    const Walk unknown =
        RunWalk("ELLIP06A.FDF", "x1x" + kLeave, {{"VELKOR_ADAPTER", "11"}}, "", "x");
    ASSERT_EQ(unknown.run.status, 0) << unknown.run.log;
    EXPECT_GE(unknown.Find(
                  "Display adapter not identifiable...trying EGA resolution (program may fail)."),
              0);
    EXPECT_TRUE(unknown.Has("graphics page 640x350"));
}

}  // namespace

namespace {

// The hard copy's bytes against those the independent script makes from the
// last plot's PNG and the header's facts.
void ExpectHardCopy(const Walk& w, const std::string& printer,
                    const std::vector<std::string>& facts) {
    // The key P prints the plot on display, and no further page is drawn after it in these walks,
    // so the last PNG is the one to compare with the printer's bytes.
    const auto pngs = w.Pngs();
    ASSERT_FALSE(pngs.empty());
    const std::string expected = w.run.folder + ".io/expected.prn";
    std::string command = std::string(VELKOR_PYTHON) + " " + walk::Fixture("hardcopy_expected.py") +
                          " " + pngs.back() + " " + expected + " " + printer;
    // The single quotes keep the command shell from treating the backslash in C:\ELLIP06A.FDF as
    // an escape.
    for (const auto& f : facts) command += " '" + f + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string printed = walk::ReadFile(w.run.folder + "/LPT1.PRN");
    const std::string want = walk::ReadFile(expected);
    // Comparing the sizes first gives a readable failure; the contents are then compared as a
    // plain condition, so that binary printer data is not dumped into the test log.
    ASSERT_EQ(printed.size(), want.size());
    EXPECT_TRUE(printed == want);
}

const std::string kFile = "file=C:\\ELLIP06A.FDF";
// These must agree with the VELKOR_DATE and VELKOR_CLOCK values that RunWalk sets, since the
// printed header carries both.
const std::string kWhen = "date=07-04-1989", kTime = "time=13:45:00";

TEST(WeskarinHardCopy, EpsonWithPhaseLabels) {
    // Item 4: dB, phase YES, delay NO, no bands, no grid; automatic scale; P; no label.
    const Walk w =
        RunWalk("ELLIP06A.FDF",
                "1x4{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                "P{Esc}{Esc}{Esc}" +
                    kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find(">> Type label now, or strike Escape key for no label..."), 0);
    ExpectHardCopy(w, "EPSON",
                   {kFile, kWhen, kTime, "low=0", "high=5000", "wordlength=24", "phase=1"});
}

TEST(WeskarinHardCopy, LaserJetOfAPartialQuantizedResponse) {
    // The leading 212 is item 2 followed by the wordlength 12. Item 3 then computes sections 2 to
    // 3, and item 4 plots them with the phase, so the header has to show the wordlength and the
    // section range.
    const Walk w = RunWalk("BUTTR05A.FDF",
                           "212{Enter}3{Enter}{Enter}{Enter}{Down}{Enter}2{Enter}3{Enter}"
                           "4{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                           "P{Esc}{Esc}{Esc}" +
                               kLeave,
                           {}, "", "", "HPLASER");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    ExpectHardCopy(w, "HPLASER",
                   {"file=C:\\BUTTR05A.FDF", kWhen, kTime, "low=0", "high=5000", "wordlength=12",
                    "first=2", "last=3", "phase=1"});
}

TEST(WeskarinHardCopy, EpsonFirAndCga) {
    // Here P is pressed on the automatic plot itself, and Escape answers the question for a label.
    const Walk fir = RunWalk("KSR31A.FDF", "1P{Esc}" + kLeave);
    ASSERT_EQ(fir.run.status, 0) << fir.run.log;
    ExpectHardCopy(fir, "EPSON",
                   {"file=C:\\KSR31A.FDF", kWhen, kTime, "low=0", "high=5000", "wordlength=24"});
    const Walk cga = RunWalk("ELLIP06A.FDF", "1P{Esc}" + kLeave, {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(cga.run.status, 0) << cga.run.log;
    ExpectHardCopy(cga, "EPSON", {kFile, kWhen, kTime, "low=0", "high=5000", "wordlength=24"});
}

TEST(WeskarinHardCopy, NoGraphicsPrinterAndAPrinterNotReady) {
    const Walk none = RunWalk("ELLIP06A.FDF", "1P" + kLeave, {}, "", "", "FILE");
    ASSERT_EQ(none.run.status, 0) << none.run.log;
    // With FILE as the printer there is no graphics printer, so P must not even create the printer
    // file.
    EXPECT_FALSE(std::filesystem::exists(none.run.folder + "/LPT1.PRN"));
    // The printer file in a folder that does not exist: never ready.
    const Walk off =
        RunWalk("ELLIP06A.FDF", "1Px" + kLeave, {{"VELKOR_LPT1", "/nonexistent/LPT1.PRN"}});
    ASSERT_EQ(off.run.status, 0) << off.run.log;
    EXPECT_GE(off.Find("...printer not ready..."), 0);
}

}  // namespace

namespace {

// The numbers of a listing line.
std::vector<double> Numbers(const std::string& line) {
    // Reading stops at the first word that is not a number, so headings and blank rows give an
    // empty vector.
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// A listed dB value against the reference at the precision it is printed with.
void ExpectListedDb(double listed, double reference) {
    // The allowance grows with the value: 0.001 near 0 dB, but 0.004 at -300 dB.
    EXPECT_NEAR(listed, reference, 1e-3 + 1e-5 * std::fabs(reference));
}

TEST(WeskarinListing, BandModeOnTheScreenAgainstTheReference) {
    const Walk w =
        RunWalk("ELLIP06A.FDF",
                "5{Enter}{Enter}{Down}{Enter}1000{Enter}2000{Enter}100{Enter}x{Esc}" + kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const int page = w.Find("Type Esc to stop.....any other key to continue");
    ASSERT_GE(page, 0);
    // The typed band of 1000 to 2000 Hz in steps of 100 Hz falls on the same 11 frequencies as
    // this reference, so rows can be matched by index.
    const auto ref = walk::Reference("ellip06a_1000_2000.txt");
    const auto& rows = w.screens[static_cast<std::size_t>(page)].lines;
    EXPECT_NE(rows[0].find("FREQUENCY RESPONSE COMPUTATION--SELECTED POINTS"), std::string::npos);
    EXPECT_NE(rows[2].find("Frequency(Hz)"), std::string::npos);
    // Rows 0 to 2 hold the headings; the values start at row 3.
    for (std::size_t i = 0; i < ref.size(); ++i) {
        const auto v = Numbers(rows[3 + i]);
        ASSERT_EQ(v.size(), i == 0 ? 4u : 5u) << rows[3 + i];  // no delay on the band's first line
        EXPECT_NEAR(v[0], ref[i][0], 1e-6 * ref[i][0]);
        ExpectListedDb(v[2], ref[i][1]);
        EXPECT_NEAR(walk::PhaseDifference(v[3], ref[i][2]), 0.0, 1e-3);
    }
    // The row after the last reference point must be empty: the band ends at 2000 Hz, with no
    // extra point.
    EXPECT_TRUE(Numbers(rows[3 + ref.size()]).empty());
}

TEST(WeskarinListing, TwentyLinesAPageAndSingleFrequencies) {
    const Walk band =
        RunWalk("ELLIP06A.FDF", "5{Enter}{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Esc}" + kLeave);
    ASSERT_EQ(band.run.status, 0) << band.run.log;
    const int page = band.Find("Type Esc to stop.....any other key to continue");
    ASSERT_GE(page, 0);
    const auto& rows = band.screens[static_cast<std::size_t>(page)].lines;
    int lines = 0;
    for (int r = 3; r < 24; ++r)
        lines += Numbers(rows[static_cast<std::size_t>(r)]).size() >= 4 ? 1 : 0;
    EXPECT_EQ(lines, 20);

    // 1000 is listed and x goes on to the next question; 6000 lies above half the sampling
    // frequency and is refused.
    const Walk single =
        RunWalk("ELLIP06A.FDF", "5{Enter}{Enter}{Enter}1000{Enter}x6000{Enter}x{Esc}" + kLeave);
    ASSERT_EQ(single.run.status, 0) << single.run.log;
    const int one = single.Find("Type Esc to stop.....any other key to continue");
    ASSERT_GE(one, 0);
    const auto v = Numbers(single.screens[static_cast<std::size_t>(one)].lines[3]);
    // A single frequency has no previous point to take a phase difference from, so its line has no
    // delay.
    ASSERT_EQ(v.size(), 4u);
    ExpectListedDb(v[2], walk::Reference("ellip06a_1000_2000.txt")[0][1]);
    EXPECT_GE(single.Find("....invalid input..."), 0);
}

TEST(WeskarinListing, PrinterAndAPartialListing) {
    const Walk w = RunWalk(
        "BUTTR05A.FDF",
        "5{Down}{Enter}{Down}{Enter}2{Enter}3{Enter}{Down}{Enter}{Enter}{Enter}{Enter}x{Esc}"
        "7x" +
            kLeave);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(w.Find("There are 3 sections.  The partial response can be computed"), 0);
    const std::string printed = walk::ReadFile(w.run.folder + "/LPT1.PRN");
    EXPECT_NE(printed.find("Coefficients: floating point  (Partial Response, sections 2 to 3)"),
              std::string::npos);
    EXPECT_NE(printed.find("FILE C:\\BUTTR05A.FDF"), std::string::npos);
    const auto ref = walk::Reference("buttr05a_s23_grid500.txt");
    std::istringstream in(printed.substr(printed.find("Delay(Samples)")));
    std::string line;
    // Drops the rest of the heading line, so that the next line read is the one for 0 Hz.
    std::getline(in, line);
    for (std::size_t i = 0; i <= 500; i += 5) {  // 0, 50, ..., 5000 Hz: every fifth grid point
        ASSERT_TRUE(std::getline(in, line));
        const auto v = Numbers(line);
        ASSERT_GE(v.size(), 4u) << line;
        // The reference may lie below the kernel's floor of -300 dB, so it is raised to that floor
        // before the comparison.
        ExpectListedDb(v[2], std::max(ref[i][1], -300.0));
    }
    // The listing's section range is its own: the status shows no partial response.
    EXPECT_LT(w.Find("(for sections"), 0);
}

}  // namespace

namespace {

// The main menu and the computing item's screen in a real terminal read as
// the headless screens do.
TEST(WeskarinTtyLook, MainMenuAndTheComputingScreen) {
    const struct {
        const char* name;
        const char* keys;
        const char* text;
    } looks[] = {
        {"menu", "", "FREQUENCY RESPONSE COMPUTATION & PLOTTING"},
        {"item 3", "3", "Number of frequency values in plot (1000 max)"},
    };
    for (const auto& l : looks) {
        SCOPED_TRACE(l.name);
        const std::string folder = e2e::NewFolder("wk-look");
        std::filesystem::copy_file(walk::Fixture("ELLIP06A.FDF"), folder + "/ELLIP06A.FDF");
        // The program is started directly from a chain block that names the data file and the
        // printer, without the walk through the shell. The text in l.text identifies the screen to
        // be compared.
        const e2e::TtyLook look = e2e::LookInTerminal(
            "blockfeed",
            e2e::WithBlock("weskarin",
                           "DataFileName = \"C:\\ELLIP06A.FDF\"\nPrinterType = \"EPSON\"\n",
                           {.keys = l.keys,
                            .env = {{"VELKOR_CLOCK", "13:45:00"}, {"VELKOR_DATE", "07-04-1989"}},
                            .folder = folder}),
            l.text);
        if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
        EXPECT_EQ(look.error, "");
        EXPECT_EQ(look.got, look.want);
    }
}

}  // namespace

namespace {

TEST(WeskarinWalk, SavingToAReadOnlyFileSaysSoAndChangesNothing) {
    // Root is not held back by file permissions, so the save would succeed and the test could not
    // show the refusal.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
    const std::string folder = e2e::NewFolder("wk-ro");
    const std::string file = folder + "/ELLIP06A.FDF";
    std::filesystem::copy_file(walk::Fixture("ELLIP06A.FDF"), file);
    // The permissions must change between the copy and the start of the program. RunWalk does both
    // in one call, so the steps are written out here.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = walk::kToProgram + "ellip06a{Enter}1x" + kSaveYes + "x" + kLeave,
                     .env = {{"VELKOR_STOP_AT", "VELKOR25"}},
                     .folder = folder});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), "The response data could not be written"));
    // The failed save must leave the data file identical to its fixture.
    EXPECT_EQ(walk::ReadFile(file), walk::ReadFile(walk::Fixture("ELLIP06A.FDF")));
}

}  // namespace

namespace {

// A design whose phase is 0 at every frequency: its group delay is 0
// throughout, an axis of zero range.
const std::string kZeroPhase =
    "\"<S>IIR Filter Specifications -- BUTTERWORTH\"\r\n\"   Type=\",\"LOWPASS\"\r\n\"   Order= "
    "\",2\r\n"
    "\"   Sampling frequency=\",1000\r\n\"   Passband:\",100,0\r\n\"   Stopband:\",200,0\r\n"
    "\"   Passband ripple:\",1\r\n\"   Stopband loss:\",30\r\n"
    "\"<C>Coefficients (A,D,E,B,C) for wordlength \",24\r\n1,1,2.5,1,3,1\r\n";

TEST(WeskarinWalk, ARefusedDelayAxisIsToldOnThePlotAndEndsThePlotting) {
    // Item 4: dB, phase NO, delay YES, no bands, no grid; automatic scale.
    const Walk w = RunWalk("ZPHASE2A.FDF",
                           "3{Enter}{Enter}{Enter}{Enter}4{Enter}{Enter}{Down}{Enter}{Enter}{Enter}"
                           "{Enter}{Enter}{Enter}{Enter}xx" +
                               kLeave,
                           {}, kZeroPhase);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    // Keeps the index of the last graphics page, from which the search for a later scale dialog
    // starts.
    int lastPlot = -1;
    for (int i = 0; i < static_cast<int>(w.screens.size()); ++i) {
        const auto& s = w.screens[static_cast<std::size_t>(i)];
        if (!s.Graphics()) continue;
        lastPlot = i;
        // The message is drawn into the graphics page, so the text is taken from the page and not
        // from the text screens.
        const e2e::PageCells page = e2e::PageText(w.run, s);
        EXPECT_NE(page.Text().find("X-axis or Y-axis range is zero or too small"),
                  std::string::npos)
            << page.Text();
    }
    ASSERT_GE(lastPlot, 0);
    EXPECT_LT(w.Find(">> FREQUENCY AXIS SPECIFICATION", lastPlot),
              0);  // no scale dialog after the plot
}

}  // namespace

namespace {

TEST(WeskarinWalk, AutomaticPlottingReusesAnFirResponseOfTheSameGrid) {
    // 512 intervals over 0..Fs/2 on the user grid (cosine sums), then the
    // automatic plot: it plots that response instead of computing an FFT,
    // so the saved block is the grid's, not the transform's.
    const std::string grid = "3{Down}{Enter}{Enter}{Enter}512{Enter}";
    // Three runs: the typed grid followed by the automatic plot, the typed grid alone, and the
    // automatic plot alone. The 512 intervals match half of the 1024-point FFT, which makes the
    // first response reusable.
    const Walk reused = RunWalk("KSR31A.FDF", grid + "1x" + kSaveYes + kLeave);
    const Walk direct = RunWalk("KSR31A.FDF", grid + kSaveYes + kLeave);
    const Walk fft = RunWalk("KSR31A.FDF", "1x" + kSaveYes + kLeave);
    for (const Walk* w : {&reused, &direct, &fft}) ASSERT_EQ(w->run.status, 0) << w->run.log;
    const auto a = ResponseBlocks(reused.file), b = ResponseBlocks(direct.file),
               c = ResponseBlocks(fft.file);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(c.size(), 1u);
    ASSERT_EQ(a[0].points.size(), 513u);
    bool differsFromFft = false;
    for (std::size_t i = 0; i < a[0].points.size(); ++i) {
        // Exact equality is intended: a response that is plotted and saved again without being
        // recomputed keeps its values to the last bit.
        EXPECT_EQ(a[0].points[i].db, b[0].points[i].db) << i;
        differsFromFft |= a[0].points[i].db != c[0].points[i].db;
    }
    // Without at least one point where the FFT gives another value, the equality above could not
    // tell reuse from a new computation.
    EXPECT_TRUE(differsFromFft);
}

}  // namespace
