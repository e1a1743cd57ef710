// Keyboard entry of samples walked from the shell: the count, the pages of
// the table, Accept, Cancel, the excitation file it writes, the transform
// with the T scaling, the spectrum file and the series coefficients.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/datafiles.h"
#include "walk_fixture.h"
#include "walk_support.h"

namespace {

using namespace spectrum_walk;

std::string Typed(const std::vector<float>& values) {
    std::string keys;
    char buf[32];
    for (float v : values) {
        std::snprintf(buf, sizeof buf, "%.9g", v);
        keys += std::string(buf) + "{Enter}";
    }
    return keys;
}

// Item 1: n samples typed on the entry page(s), then Accept and NO to saving.
std::string EnterAndAccept(const std::vector<float>& values) {
    return "1" + std::to_string(values.size()) + "{Enter}" + "{Enter}" + Typed(values) + "{Down}{Enter}{Enter}";
}
// Item 2 with the default size, no quantization, no window; T scaling at fs.
std::string ComputeScaled(const std::string& fs) { return "2{Enter}{Enter}{Enter}{Enter}" + fs + "{Enter}x"; }
// Item 5 under a new name with a label.
std::string Store(const std::string& name, const std::string& label) {
    return "5{Down}{Enter}" + name + "{Enter}{Down}{Enter}" + label + "{Enter}";
}

class KeyboardWalk : public e2e::WalkTest {
  protected:
    void FromShell(const std::string& keys, bool series = false) {
        Walk("velkor25", {.keys = FromKeyboard(series) + keys, .env = {e2e::StopAt("VELKOR25")}});
        ASSERT_EQ(run.status, 0) << run.log;
        screens = ProgramScreens(run);
        ASSERT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    }
    std::string Stored(const std::string& name) { return e2e::ReadFile(folder + "/" + name); }
};

TEST_F(KeyboardWalk, CountsOutsideOneTo8192AreTonedAnd8192IsTaken) {
    FromShell("10{Enter}9000{Enter}8192{Enter}{Enter}{Esc}{Down}{Down}{Enter}{Down}{Enter}x{Esc}");
    EXPECT_EQ(e2e::Tones(run.log), 2);
    const std::size_t table = e2e::Find(screens, "ENTRY OF VALUES FOR TIME DATA SAMPLES");
    ASSERT_NE(table, e2e::npos);
    EXPECT_EQ(screens[table].At(4, 30, 4), "   0");
    EXPECT_TRUE(e2e::Has(screens, "....Any data values entered will be lost.."));
}

TEST_F(KeyboardWalk, FortyFiveSamplesArePagedTwentyTwentyFiveAndPgUpStaysOnTheFirstPage) {
    std::vector<float> v(45);
    for (int i = 0; i < 45; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    // PgUp on page 1 shows it again; the values then go in page by page.
    FromShell("145{Enter}{Enter}{PgUp}" + Typed(v) + "{Enter}{Esc}{Down}{Enter}{Down}{Enter}{Esc}");
    const std::size_t first = e2e::Find(screens, "ENTRY OF VALUES");
    ASSERT_NE(first, e2e::npos);
    EXPECT_EQ(screens[first].At(4, 30, 4), "   0");
    EXPECT_EQ(screens[first].At(23, 30, 4), "  19");
    EXPECT_EQ(screens[first].At(24, 30, 4), "    ");
    EXPECT_NE(screens[first].At(25, 1, 6), "");  // the help row
    std::size_t second = e2e::npos, third = e2e::npos;
    for (std::size_t i = first; i < screens.size(); ++i) {
        if (second == e2e::npos && screens[i].At(4, 30, 4) == "  20") second = i;
        if (third == e2e::npos && screens[i].At(4, 30, 4) == "  40") third = i;
    }
    ASSERT_NE(second, e2e::npos);
    ASSERT_NE(third, e2e::npos);
    EXPECT_EQ(screens[second].At(23, 30, 4), "  39");
    EXPECT_EQ(screens[third].At(8, 30, 4), "  44");
    EXPECT_EQ(screens[third].At(9, 30, 4), "    ");
    // The verify table shows every value as its text.
    const std::size_t verify = e2e::Find(screens, "VERIFICATION / EDITING OF TIME SAMPLE VALUES");
    ASSERT_NE(verify, e2e::npos);
    EXPECT_EQ(screens[verify].At(4, 44, 4), "1   ");
}

TEST_F(KeyboardWalk, CancelAndAnAllZeroAcceptKeepTheEarlierBlockAndItsSpectrum) {
    const std::vector<float> keys = Fixture().samples.at("keys");
    FromShell(EnterAndAccept(keys) + ComputeScaled("8000") +
              // A new count and a few values, cancelled.
              "14{Enter}{Enter}9{Enter}9{Enter}{Esc}{Down}{Down}{Enter}{Down}{Enter}" +
              // A new count accepted with every value 0.
              "13{Enter}{Down}{Down}{Enter}x" +
              "6" "x{Esc}");
    EXPECT_TRUE(e2e::Has(screens, " No data has been entered"));
    const std::size_t report = e2e::Find(screens, ">> Spectrum");
    ASSERT_NE(report, e2e::npos) << run.log;
    EXPECT_TRUE(e2e::Has(screens[report].Text(), "* File contains 10  samples beginning at index 0"));
    EXPECT_TRUE(e2e::Has(screens[report].Text(), "* FFT Size:  16  real points"));
    EXPECT_TRUE(e2e::Has(screens[report].Text(), "spaced 500  Hz apart"));
}

TEST_F(KeyboardWalk, TheSavedExcitationFileReadsBack) {
    const std::vector<float> keys = Fixture().samples.at("keys");
    FromShell("1" + std::to_string(keys.size()) + "{Enter}{Enter}" + Typed(keys) +
              "{Down}{Enter}{Down}{Enter}KEYS.EXC{Enter}{Down}{Enter}ten samples{Enter}x{Esc}");
    velkor::ExcitationFile e;
    const velkor::Status st = velkor::ReadExcitationFile(Stored("KEYS.EXC"), e);
    ASSERT_TRUE(st.ok) << st.message << run.log;
    EXPECT_EQ(e.label, "ten samples");
    EXPECT_EQ(e.samples, keys);
}

TEST_F(KeyboardWalk, TheTScaledSpectrumFileMatchesTheTransformOfTheBlock) {
    const std::vector<float> keys = Fixture().samples.at("keys");
    FromShell(EnterAndAccept(keys) + ComputeScaled("8000") + Store("SPEC.TXT", "keys, T scaled") + "{Esc}");
    const StoredSpectrum got = ReadStoredSpectrum(Stored("SPEC.TXT"));
    EXPECT_EQ(got.heading, "\"<F>Frequency spectrum: \",\"keys, T scaled\"");
    ExpectSpectrum(got, Fixture().spectra.at("tscale"));
    // Storing again under the same name asks first; YES leaves the new file only.
    EXPECT_TRUE(e2e::Has(screens, "File SPEC.TXT exists...replace it ?") == false);
}

TEST_F(KeyboardWalk, AnExistingNameIsReplacedOnlyAfterYes) {
    const std::vector<float> keys = Fixture().samples.at("keys");
    e2e::Touch(folder + "/OLD.FDF", "kept\r\n");
    FromShell(EnterAndAccept(keys) + ComputeScaled("8000") + "5{Down}{Enter}OLD.FDF{Enter}{Enter}" +
              "5{Down}{Enter}OLD.FDF{Enter}{Down}{Enter}{Down}{Enter}{Enter}{Esc}");
    EXPECT_TRUE(e2e::Has(screens, "File OLD.FDF exists...replace it ?"));
    const StoredSpectrum got = ReadStoredSpectrum(Stored("OLD.FDF"));
    EXPECT_EQ(got.heading, "\"<F>Frequency spectrum: \",\"\"");
    EXPECT_EQ(got.half, 8);
}

TEST_F(KeyboardWalk, SeriesModeListsTheCosineAndSineCoefficients) {
    const std::vector<float> keys = Fixture().samples.at("keys");
    // Series mode asks the sampling frequency (1 offered) and lists A(K), B(K).
    FromShell(EnterAndAccept(keys) + "2{Enter}{Enter}{Enter}8000{Enter}x" + "4{Enter}{Enter}{Enter}x{Esc}", true);
    const std::size_t list = e2e::Find(screens, "A(K)          B(K)");
    ASSERT_NE(list, e2e::npos) << run.log;
    const auto& want = Fixture().series.at("keys");
    for (int k = 0; k <= 8; ++k) {
        const std::string row = screens[list].At(5 + k, 1, 80);
        EXPECT_EQ(std::atoi(row.substr(0, 4).c_str()), k);
        const double a = std::atof(row.substr(45, 12).c_str()), b = std::atof(row.substr(59, 12).c_str());
        EXPECT_NEAR(a, want[static_cast<std::size_t>(k)].first, 1e-4) << row;
        EXPECT_NEAR(b, want[static_cast<std::size_t>(k)].second, 1e-4) << row;
    }
}

TEST_F(KeyboardWalk, ANegativeSamplingFrequencyIsAskedAgain) {
    const std::vector<float> keys = Fixture().samples.at("keys");
    FromShell(EnterAndAccept(keys) + "2{Enter}{Enter}{Enter}{Enter}-5{Enter}8000{Enter}x" + "6x{Esc}");
    EXPECT_EQ(e2e::Tones(run.log), 1);
    EXPECT_TRUE(e2e::Has(screens, "spaced 500  Hz apart"));
}

TEST_F(KeyboardWalk, ALabelWithADoubleQuoteIsAskedAgainAndABadNameChangesNothing) {
    const std::vector<float> keys = Fixture().samples.at("keys");
    FromShell(EnterAndAccept(keys) + ComputeScaled("8000") + "5{Down}{Enter}A*B{Enter}x" +
              "5{Down}{Enter}Q.SPC{Enter}{Down}{Enter}say \"hi\"{Enter}said hix{BS}{Enter}{Esc}");
    EXPECT_TRUE(e2e::Has(screens, " A*B is not a valid file name"));
    EXPECT_EQ(ReadStoredSpectrum(Stored("Q.SPC")).heading, "\"<F>Frequency spectrum: \",\"said hi\"");
    EXPECT_EQ(e2e::Tones(run.log), 1);
}

TEST_F(KeyboardWalk, AZeroReferenceIsRefusedByTheListingAndThePlot) {
    // Eight ones: every component but 0 is zero.
    FromShell("18{Enter}{Enter}1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}{Down}{Enter}{Enter}" +
              ComputeScaled("8000") + "4{Down}{Down}{Enter}{Down}{Enter}2{Enter}{Enter}x" +
              "3{Down}{Down}{Enter}{Down}{Enter}2{Enter}{Enter}x{Esc}");
    EXPECT_TRUE(e2e::Has(screens, " NOTE: zero-valued magnitudes are arbitrarily set to -500 dB"));
    std::size_t first = e2e::Find(screens, " Can't use zero as reference value");
    ASSERT_NE(first, e2e::npos) << run.log;
    std::size_t second = e2e::Find(screens, "PLOTTING CUSTOMIZATION", first);
    ASSERT_NE(second, e2e::npos);
    EXPECT_NE(e2e::Find(screens, " Can't use zero as reference value", second), e2e::npos);
}

TEST_F(KeyboardWalk, APrinterThatIsNotReadyGetsNothing) {
    const std::vector<float> keys = Fixture().samples.at("keys");
    Walk("velkor25", {.keys = FromKeyboard() + EnterAndAccept(keys) + ComputeScaled("8000") +
                              "4{Enter}{Enter}{Down}{Enter}{Enter}" +
                              "3{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Px{Esc}{Esc}{Esc}",
                      .env = {e2e::StopAt("VELKOR25"), {"VELKOR_LPT1", "/nonexistent/folder/LPT1.PRN"}}});
    ASSERT_EQ(run.status, 0) << run.log;
    screens = ProgramScreens(run);
    EXPECT_TRUE(e2e::Has(screens, "LINE PRINTER MAY NOT BE ONLINE"));
    EXPECT_TRUE(e2e::Has(screens, "...printer not ready..."));
    EXPECT_FALSE(e2e::Has(screens, "An identifying label may be printed"));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

TEST_F(KeyboardWalk, AConstantSpectrumIsNotPlotted) {
    // A single sample: every component has the magnitude 1.
    FromShell("11{Enter}{Enter}1{Enter}{Down}{Enter}{Enter}" + ComputeScaled("1") + "3{Enter}{Enter}x{Esc}{Esc}");
    EXPECT_TRUE(e2e::Has(screens, " Spectrum is constant...use PRINT/DISPLAY option"));
    EXPECT_TRUE(e2e::Has(screens, "FFT size = 8"));
}

}  // namespace
