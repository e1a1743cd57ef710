// Samples read from files, walked from the shell (the file's name typed at
// its prompt): an excitation file with the size, scaling, quantization and the
// five windows; filter data files with their response blocks; the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "fixtures.h"
#include "walk_fixture.h"
#include "walk_support.h"

namespace {

using namespace spectrum_walk;
using velkor::ResponseKind;

std::string Downs(int n) {
    std::string k;
    for (int i = 0; i < n; ++i) k += "{Down}";
    return k;
}

// Item 5 under a new name, no label.
std::string Store(const std::string& name) { return "5{Down}{Enter}" + name + "{Enter}{Down}{Enter}{Enter}"; }
// The transform's end for data without a sampling frequency: no T scaling, 1 Hz.
const std::string kUnscaled = "{Up}{Enter}{Enter}x";

class FileWalk : public e2e::WalkTest {
  protected:
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    }
    // The shell's Spectrum item with the file typed at its name prompt (the
    // shell adds the extension), then the program's keys.
    void Spectrum(const std::string& file, const std::string& keys, const std::string& action = "FSP") {
        const std::size_t dot = file.rfind('.');
        const bool excitation = file.substr(dot) == ".EXC";
        const std::string toFile = ToSourceBox(action == "FSE") + (excitation ? "{Down}{Enter}" : "{Enter}") +
                                   "{Down}{Enter}" + file.substr(0, dot) + "{Enter}";
        Walk("velkor25", {.keys = toFile + keys,
                          .env = {e2e::StopAt("VELKOR25"), {"VELKOR_DATE", "01-03-2027"}, {"VELKOR_CLOCK", "10:00:00"}}});
        ASSERT_EQ(run.status, 0) << run.log;
        screens = ProgramScreens(run);
    }
    std::string Stored(const std::string& name) { return e2e::ReadFile(folder + "/" + name); }
    void WriteExcitation300() {
        Write("EXC300.EXC", zamfix::Excitation("three hundred", Fixture().samples.at("exc300")));
    }
};

TEST_F(FileWalk, ThreeHundredSamplesOfferSize512Refuse256AndQuantizeToThreeBits) {
    WriteExcitation300();
    // 256 refused (the box again), 512 taken; factor 2 toned at the maximum
    // 0.8, factor 1 taken; 3 bits.
    Spectrum("EXC300.EXC", "1{Enter}{Enter}" "2{Up}{Enter}{Enter}{Down}{Enter}2{Enter}1{Enter}3{Enter}{Enter}" +
                               kUnscaled + Store("Q3.SPC") + "{Esc}");
    const std::size_t label = e2e::Find(screens, "...label in file...");
    ASSERT_NE(label, e2e::npos) << run.log;
    EXPECT_TRUE(e2e::Has(screens[label].Text(), "three hundred"));
    EXPECT_TRUE(e2e::Has(screens, "** Any block of data between indexes 0 and 299 may be input to the FFT."));
    const std::size_t size = e2e::Find(screens, "FFT size = 512");
    ASSERT_NE(size, e2e::npos);
    EXPECT_TRUE(e2e::Has(screens, "Maximum time sample value magnitude = .8"));
    EXPECT_EQ(e2e::Tones(run.log), 1);
    ExpectSpectrum(ReadStoredSpectrum(Stored("Q3.SPC")), Fixture().spectra.at("quant3"), 60);
}

TEST_F(FileWalk, EachWindowGivesTheSpectrumOfTheWindowedBlock) {
    for (int item = 1; item <= 5; ++item) {
        SCOPED_TRACE(item);
        WriteExcitation300();
        Spectrum("EXC300.EXC", "1{Enter}{Enter}" "2{Enter}{Enter}{Down}{Enter}" + Downs(item - 1) + "{Enter}" +
                                   kUnscaled + Store("W" + std::to_string(item) + ".SPC") + "6x{Esc}");
        ExpectSpectrum(ReadStoredSpectrum(Stored("W" + std::to_string(item) + ".SPC")), Fixture().spectra.at("window" + std::to_string(item)),
                       60);
        const char* names[] = {"Raised-Cosine", "Hamming", "Kaiser (B=5.5)", "Kaiser (B=6.9)", "Kaiser (B=8.2)"};
        EXPECT_TRUE(e2e::Has(screens, std::string("* ") + names[item - 1] + " Window"));
    }
}

velkor::FilterDataFile ImpulseStepFile() {
    velkor::FilterDataFile f = zamfix::IirDesign();
    zamfix::Append(f, zamfix::Response(ResponseKind::Impulse, {1, 0.5f, 0.25f, 0.125f, 0, 0, 0, 0}));
    zamfix::Append(f, zamfix::Response(ResponseKind::Impulse, {2, 1, 0.5f}));
    zamfix::Append(f, zamfix::Response(ResponseKind::Step, {1, 1.5f, 1.75f, 1.875f}));
    return f;
}

TEST_F(FileWalk, NoPassesFromBlockToBlockUntilThereIsNoneOfTheKind) {
    Write("IMP.FDF", zamfix::Text(ImpulseStepFile()));
    Spectrum("IMP.FDF", "1{Down}{Enter}{Enter}{Enter}{Enter}x{Esc}");
    const std::size_t first = e2e::Find(screens, "Impulse response: 8 samples beginning at  0");
    ASSERT_NE(first, e2e::npos) << run.log;
    const std::size_t second = e2e::Find(screens, "Impulse response: 3 samples beginning at  0", first);
    ASSERT_NE(second, e2e::npos);
    const std::size_t step = e2e::Find(screens, "Step response: 4 samples beginning at  0", second);
    ASSERT_NE(step, e2e::npos);
    EXPECT_TRUE(e2e::Has(screens[first].Text(), "Floating point computation"));
    EXPECT_TRUE(e2e::Has(screens[first].Text(), "A1 <> 1; Merged-Biquad Topology; L2 norm"));
    EXPECT_TRUE(e2e::Has(screens[first].Text(), "Dbl-len accum...rounding...saturated"));
    EXPECT_NE(e2e::Find(screens, "Can't find impulse/step response", step), e2e::npos);
    EXPECT_EQ(e2e::BlockField(run.log, "FilterOrder"), "2");
}

TEST_F(FileWalk, AnAbandonedSelectionKeepsTheSpectrumAndItsHeader) {
    Write("IMP.FDF", zamfix::Text(ImpulseStepFile()));
    // The first impulse response taken and transformed, then a search for a
    // forced response that the file lacks, then the report.
    Spectrum("IMP.FDF", "1{Down}{Enter}{Down}{Enter}{Enter}{Enter}" "2{Enter}{Enter}{Enter}x" +
                            std::string("1{Up}{Enter}x") + "6x{Esc}");
    EXPECT_TRUE(e2e::Has(screens, "Can't find time response"));
    const std::size_t report = e2e::Find(screens, ">> Spectrum");
    ASSERT_NE(report, e2e::npos) << run.log;
    const std::string t = screens[report].Text();
    EXPECT_TRUE(e2e::Has(t, " (Impulse Response)"));
    EXPECT_TRUE(e2e::Has(t, "* File contains 8  samples beginning at index 0"));
    EXPECT_TRUE(e2e::Has(t, "* FFT Size:  8  real points"));
    EXPECT_TRUE(e2e::Has(t, "spaced 1000  Hz apart"));
}

TEST_F(FileWalk, ForcedSinusoidalAndFirBlocksShowTheirFacts) {
    velkor::FilterDataFile f = zamfix::IirDesign();
    zamfix::Append(f, zamfix::Response(ResponseKind::Forced, {0.5f, 0.25f, 0.125f}));
    velkor::TimeResponseBlock p = zamfix::Response(ResponseKind::Sinusoidal, {0, 0.7f, 1, 0.7f});
    p.sineFrequency = 1000;
    p.sineLevel = 2;
    zamfix::Append(f, p);
    Write("TP.FDF", zamfix::Text(f));
    Spectrum("TP.FDF", "1{Enter}{Down}{Enter}{Enter}{Enter}" "1{Down}{Down}{Enter}{Down}{Enter}{Enter}{Enter}{Esc}");
    EXPECT_TRUE(e2e::Has(screens, "*  Time Response: 3 samples beginning at 0"));
    EXPECT_TRUE(e2e::Has(screens, "Excitation samples from file PULSE.EXC"));
    EXPECT_TRUE(e2e::Has(screens, " with scale factor .5"));
    EXPECT_TRUE(e2e::Has(screens, "Sine wave frequency (Hz) = 1000"));
    EXPECT_TRUE(e2e::Has(screens, "Sine wave amplitude = 2"));
    EXPECT_EQ(e2e::BlockField(run.log, "ExcitationFileName"), "C:\\EXC\\PULSE.EXC");

    // The forced response's transform takes the file's sampling frequency
    // for the T scaling: no prompt.
    Spectrum("TP.FDF", "1{Enter}{Down}{Enter}{Enter}{Enter}" "2{Enter}{Enter}{Enter}{Enter}x" "6x{Esc}");
    EXPECT_TRUE(e2e::Has(screens, "** Scaling for Fourier transform..."));
    EXPECT_FALSE(e2e::Has(screens, "...Sampling frequency (Hz) ?"));
    EXPECT_TRUE(e2e::Has(screens, "spaced 1000  Hz apart"));

    velkor::FilterDataFile fir = zamfix::FirDesign({0.1f, 0.2f, 0.4f}, 5);
    zamfix::Append(fir, zamfix::Response(ResponseKind::Impulse, {0.1f, 0.2f, 0.4f, 0.2f, 0.1f}, true));
    Write("FIR.FDF", zamfix::Text(fir));
    Spectrum("FIR.FDF", "1{Down}{Enter}{Down}{Enter}{Enter}{Enter}6x{Esc}");
    EXPECT_TRUE(e2e::Has(screens, "; Direct-Form Topology;"));
    EXPECT_FALSE(e2e::Has(screens, "A1 <> 1"));
    EXPECT_EQ(e2e::BlockField(run.log, "FilterOrder"), "5");
}

TEST_F(FileWalk, TenThousandSamplesGive8192AndAOneSampleBlockIsTaken) {
    velkor::FilterDataFile f = zamfix::IirDesign();
    zamfix::Append(f, zamfix::Response(ResponseKind::Impulse, std::vector<float>(10000, 0.5f)));
    Write("BIG.FDF", zamfix::Text(f));
    Spectrum("BIG.FDF", "1{Down}{Enter}{Down}{Enter}{Enter}{Enter}6x" "1{Enter}{Down}{Enter}10{Enter}10.4{Enter}6x{Esc}");
    const std::size_t big = e2e::Find(screens, "* Selected for processing: 8192  samples beginning at index 0");
    ASSERT_NE(big, e2e::npos) << run.log;
    EXPECT_TRUE(e2e::Has(screens[big].Text(), "* File contains 10000  samples beginning at index 0"));
    EXPECT_TRUE(e2e::Has(screens, "* Selected for processing: 1  samples beginning at index 10"));
}

TEST_F(FileWalk, InconsistentIndexesAreOfferedAgain) {
    Write("IMP.FDF", zamfix::Text(ImpulseStepFile()));
    Spectrum("IMP.FDF", "1{Down}{Enter}{Down}{Enter}7{Enter}7{Enter}x{Enter}{Enter}6x{Esc}");
    EXPECT_TRUE(e2e::Has(screens, "INCONSISTENT VALUES"));
    EXPECT_TRUE(e2e::Has(screens, "* Selected for processing: 8  samples beginning at index 0"));
}

TEST_F(FileWalk, FilesWithoutUsableDataChainBackAfterTheirMessage) {
    Write("EMPTY.FDF", "no tags here\r\n");
    Spectrum("EMPTY.FDF", "1x");
    EXPECT_TRUE(e2e::Has(screens, "***ERROR: Can't find data in EMPTY.FDF...returning to VELKOR command level."));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");

    std::string damaged = zamfix::Text(ImpulseStepFile());
    damaged.resize(damaged.size() - 30);
    Write("CUT.FDF", damaged);
    Spectrum("CUT.FDF", "1x");
    EXPECT_TRUE(e2e::Has(screens, "Line 18: file ends before sample 1")) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");

    velkor::FilterDataFile f = ImpulseStepFile();
    f.iirSpec.samplingFrequency = -8000;
    Write("NEG.FDF", zamfix::Text(f));
    Spectrum("NEG.FDF", "1x");
    EXPECT_TRUE(e2e::Has(screens, "The sampling frequency in NEG.FDF is not positive"));
}

}  // namespace

namespace {

using namespace spectrum_walk;

// An impulse response of 64 samples at 8000 Hz: a cosine at component 8 on a
// small ramp, so that one component stands 40 dB above the others.
velkor::FilterDataFile CosineFile() {
    std::vector<float> v(64);
    for (int i = 0; i < 64; ++i)
        v[static_cast<std::size_t>(i)] =
            static_cast<float>(std::cos(2 * 3.14159265358979 * 8 * i / 64) + 0.00001 * i);
    velkor::FilterDataFile f = zamfix::IirDesign();
    zamfix::Append(f, zamfix::Response(ResponseKind::Impulse, v));
    return f;
}

const std::string kReadAndTransform = "1{Down}{Enter}{Down}{Enter}{Enter}{Enter}" "2{Enter}{Enter}{Enter}x";

class ListingWalk : public FileWalk {};

TEST_F(ListingWalk, ByFrequency1000HzIsComponent8AndTheScreenPagesByTwenty) {
    Write("COS.FDF", zamfix::Text(CosineFile()));
    Spectrum("COS.FDF", kReadAndTransform + "4{Down}{Down}{Enter}{Enter}1000{Enter}{Enter}{Enter}xx{Esc}");
    const std::size_t first = e2e::Find(screens, "Ang(Deg)");
    ASSERT_NE(first, e2e::npos) << run.log;
    const e2e::LoggedScreen& p1 = screens[first];
    EXPECT_EQ(p1.At(2, 8, 65), "[Magnitude normalized to value of   30.1029 dB at component    8]");
    std::size_t full = e2e::npos, second = e2e::npos;
    for (std::size_t i = first; i < screens.size(); ++i) {
        if (full == e2e::npos && screens[i].At(24, 1, 4) == "  19") full = i;
        if (second == e2e::npos && screens[i].At(5, 1, 4) == "  20") second = i;
    }
    ASSERT_NE(full, e2e::npos);
    ASSERT_NE(second, e2e::npos);
    EXPECT_EQ(screens[full].At(5, 1, 4), "   0");
    EXPECT_EQ(screens[second].At(17, 1, 4), "  32");
    EXPECT_EQ(screens[second].At(18, 1, 4), "    ");
    EXPECT_EQ(screens[full].At(13, 35, 9), "   0.0000");  // component 8 relative to itself
    EXPECT_EQ(screens[full].At(25, 18, 41), "Esc to stop.....any other key to continue");
}

TEST_F(ListingWalk, AboveMinusFortyFromTheMaximumListsOnlyThePeak) {
    Write("COS.FDF", zamfix::Text(CosineFile()));
    Spectrum("COS.FDF", kReadAndTransform + "4{Down}{Enter}{Down}{Enter}-40{Enter}{Enter}x{Esc}");
    const std::size_t at = e2e::Find(screens, "[Only values above threshold of  -40.0000 dB]");
    ASSERT_NE(at, e2e::npos) << run.log;
    const e2e::LoggedScreen& last = screens[e2e::Find(screens, "Esc to stop", at)];
    EXPECT_EQ(last.At(2, 5, 71), "[Magnitude values normalized to peak of   30.1029 dB at component    8]");
    EXPECT_EQ(last.At(5, 1, 4), "   8");
    EXPECT_EQ(last.At(6, 1, 4), "    ");
}

TEST_F(ListingWalk, ThePrinterGetsTheHeaderBlockAndEveryRow) {
    Write("COS.FDF", zamfix::Text(CosineFile()));
    Spectrum("COS.FDF", kReadAndTransform + "4{Enter}{Enter}{Down}{Enter}x{Esc}");
    const std::string printed = e2e::ReadFile(folder + "/LPT1.PRN");
    const std::string golden =
        e2e::ReadFile(std::string(VELKOR_SPECTRUM_DATA_DIR) + "/listing_printer.txt");
    EXPECT_EQ(printed, golden) << printed;
}

}  // namespace
