// The spectrum plot walked headless: the options, the axis dialogue, the
// styles, the page (read back from its PNG) and the hard copy's bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "fixtures.h"
#include "png_read.h"
#include "walk_fixture.h"
#include "walk_support.h"

namespace {

using namespace spectrum_walk;
using velkor::ResponseKind;

// Builds the action block that starts the program without the shell. The file name is placed
// directly under C:\, where Write puts the file in the walk's folder.
std::string BlockFor(const std::string& file, const std::string& printer = "EPSON") {
    return "DataFileName = \"C:\\" + file + "\"\nActionCode = \"FSP\"\nDataPath = \"C:\\\"\nPrinterType = \"" +
           printer + "\"\n";
}

// An impulse response of 64 samples at 8000 Hz: a cosine at component 8
// over a decaying tail.
velkor::FilterDataFile PlotFile() {
    // The cosine repeats every 8 samples, so it falls exactly on component 8: 8 * 8000 / 64 = 1000
    // Hz, with a magnitude of 64 / 2 = 32. The tail adds a little there and sets the rest: 1 / (1
    // - 0.8) = 5 at component 0 and 1 / 1.8 = 0.5556 at component 32. The expected figures and
    // pixels below follow from these values.
    std::vector<float> v(64);
    for (int i = 0; i < 64; ++i)
        v[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(2 * 3.14159265358979 * 8 * i / 64) +
                                                            std::pow(0.8, i));
    velkor::FilterDataFile f = zamfix::IirDesign();
    zamfix::Append(f, zamfix::Response(ResponseKind::Impulse, v));
    return f;
}

// Item 1 with the impulse response, YES to the block and its range unchanged; then item 2 with its
// defaults, and x. Item 3 refuses to plot until a spectrum exists, so Plot puts these keys before
// those of the test.
const std::string kReadAndTransform = "1{Down}{Enter}{Down}{Enter}{Enter}{Enter}" "2{Enter}{Enter}{Enter}x";
// The automatic axes at once: both tables unchanged.
const std::string kAutoAxes = "{Enter}{Enter}{Enter}{Enter}";
// Leaving: Esc at the frequency table of the next pass, at the options, at the menu.
const std::string kLeave = "{Esc}{Esc}{Esc}";

// Each Plot call is a complete run of the program on the same data file and replaces run and
// screens. A test therefore reads its results before it calls Plot again.
class PlotWalk : public e2e::WalkTest {
  protected:
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    }
    // The date and clock are fixed so that output depending on them is the same on every run. A
    // failed ASSERT_EQ returns from Plot only, and the test body goes on.
    void Plot(const std::string& keys, const std::string& printer = "EPSON", const std::string& adapter = "5") {
        Write("PLOT.FDF", zamfix::Text(PlotFile()));
        WalkWithBlock("morbelk", BlockFor("PLOT.FDF", printer),
                      {.keys = kReadAndTransform + keys,
                       .env = {e2e::StopAt("VELKOR25"), {"VELKOR_ADAPTER", adapter}, {"VELKOR_DATE", "01-03-2027"},
                               {"VELKOR_CLOCK", "10:00:00"}}});
        ASSERT_EQ(run.status, 0) << run.log;
        screens = ProgramScreens(run);
    }
    // Gives the n-th graphics screen, counted from 0, or null when there are fewer. n drops only
    // on graphics screens, since && skips the decrement for text ones. The pointer leads into
    // screens, so the next Plot makes it stale.
    const e2e::LoggedScreen* Page(int n = 0) const {
        for (const auto& s : screens)
            if (s.Graphics() && n-- == 0) return &s;
        return nullptr;
    }
};

// Pixel counts and colours of a logged page.
struct PageView {
    e2e::DecodedPng png;
    // Pixels are stored row by row. There is no range check, so x and y must lie on the page.
    int At(int x, int y) const { return png.pixels[static_cast<std::size_t>(y * png.width + x)]; }
    // Both corners are included, and a negative x2 or y2 means the last column or row. Count(12,
    // 64, 315, 639, 315) looks at one row of 576 pixels.
    int Count(int colour, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = -1) const {
        if (x2 < 0) x2 = png.width - 1;
        if (y2 < 0) y2 = png.height - 1;
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += At(x, y) == colour;
        return n;
    }
    // Whether colour stands within one pixel of (x, y).
    bool Near(int x, int y, int colour) const {
        // Looks at a 3 by 3 square, which allows for rounding of a curve point. The point must not
        // lie on the page's outermost pixels, or At would be asked for one outside.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy) == colour) return true;
        return false;
    }
};

// Styles: continuous or discrete, phase, marks, grid (answers 1 or 2).
std::string Styles(int style, int phase, int marks, int grid) {
    // The first answer is already highlighted, so 1 needs only {Enter} and 2 moves down once.
    // Styles(1, 2, 1, 1) gives {Enter}{Down}{Enter}{Enter}{Enter}.
    auto pick = [](int answer) { return std::string(answer == 2 ? "{Down}" : "") + "{Enter}"; };
    return pick(style) + pick(phase) + pick(marks) + pick(grid);
}

TEST_F(PlotWalk, AutomaticAxesOnTheEgaPageDrawTheFrameTicksCurveAndZeroLine) {
    Plot("3{Enter}{Enter}" + kAutoAxes + Styles(1, 1, 1, 1) + "x" + kLeave);
    // 64 real samples give 64 / 2 + 1 = 33 components, from 0 to 4000 Hz.
    const std::size_t summary = e2e::Find(screens, "* SPECTRUM DATA: 33  Points from");
    ASSERT_NE(summary, e2e::npos) << run.log;
    EXPECT_TRUE(e2e::Has(screens[summary].Text(), "Max. = 32.87271  , Min. = .5555544"));
    EXPECT_TRUE(e2e::Has(screens, "High end of Frequency Scale (Hz) ...  4.00000E+03"));
    EXPECT_TRUE(e2e::Has(screens, "Top of Magnitude Scale () ...  40"));
    const e2e::LoggedScreen* page = Page();
    ASSERT_NE(page, nullptr);
    const PageView v{e2e::PagePng(run, *page)};
    ASSERT_EQ(v.png.width, 640);
    ASSERT_EQ(v.png.height, 350);
    EXPECT_EQ(v.At(0, 200), 7);                                  // the whole-page frame
    EXPECT_EQ(v.At(639, 100), 7);
    // The axis runs from x = 64 to 639, so a tenth of it is 57.5 pixels. Halves round to the even
    // pixel: 64 + 57.5 = 121.5 gives 122, but 64 + 172.5 = 236.5 gives 236.
    for (int x : {64, 122, 179, 236, 294, 352, 409, 466, 524, 582}) EXPECT_EQ(v.At(x, 318), 15) << x;
    EXPECT_NE(v.At(235, 318), 15);                               // this plot's own tick x
    // Magnitude 0 lies on row 315 and 40 on row 0, so the peak is at 315 - 32.87 * 315 / 40, about
    // row 56. Its x is 64 + 575 / 4 = 207.75, hence 208.
    EXPECT_TRUE(v.Near(208, 56, 15));                            // component 8: 32.87 at 1000 Hz
    EXPECT_TRUE(v.Near(64, 315 - 5 * 315 / 40, 15));             // component 0: about 5
    EXPECT_GT(v.Count(12, 64, 315, 639, 315), 500);              // the zero line
    EXPECT_EQ(v.Count(13), 0);                                   // no phase
    EXPECT_LT(v.Count(7, 65, 1, 638, 314), 100);                 // no grid
    EXPECT_GT(v.Count(8, 65, 1, 638, 314), 150000);              // the filled plot area
    const e2e::PageCells cells = e2e::PageText(run, *page);
    EXPECT_GT(v.Count(11, 248, 336, 440, 348), 100);  // the frequency title, crossed by the frame
    // The magnitude title runs down column 2, one character to a row, so it is read cell by cell.
    EXPECT_EQ(cells.At(3, 2, 1) + cells.At(4, 2, 1) + cells.At(5, 2, 1), " SP");
}

TEST_F(PlotWalk, PhaseMarksGridAndDiscreteLinesShowOnThePage) {
    Plot("3{Enter}{Enter}" + kAutoAxes + Styles(2, 2, 2, 2) + "x" + kLeave);
    const e2e::LoggedScreen* page = Page();
    ASSERT_NE(page, nullptr) << run.log;
    const PageView v{e2e::PagePng(run, *page)};
    EXPECT_GT(v.Count(13), 200);                      // the phase curve
    // Row 150 lies between the peak at row 56 and the zero line at row 315, so only a line drawn
    // down from the peak passes here.
    EXPECT_EQ(v.At(208, 150), 15);                    // the discrete line of component 8
    EXPECT_GT(v.Count(7, 65, 1, 638, 314), 600);      // the grid's dots
    EXPECT_GT(v.Count(15, 65, 1, 638, 314), 600);     // marks round the 33 points
}

TEST_F(PlotWalk, TheUserScaleSpansTheTypedFrequencies) {
    // The typed limits bring up a scale question that kAutoAxes has no key for; U takes the user
    // scale instead of the automatic one.
    Plot("3{Enter}{Enter}" "500{Enter}1500{Enter}" "{Enter}{Enter}" "U" + Styles(1, 1, 1, 1) + "x" + kLeave);
    const std::size_t choice = e2e::Find(screens, ">> SCALE SELECTION FOR PLOTTING");
    ASSERT_NE(choice, e2e::npos) << run.log;
    EXPECT_TRUE(e2e::Has(screens[choice].Text(), "[Automatic Scale (A)]"));
    const e2e::LoggedScreen* page = Page();
    ASSERT_NE(page, nullptr);
    const PageView v{e2e::PagePng(run, *page)};
    // 1000 Hz is halfway from 500 to 1500: 64 + 575 / 2 = 351.5, drawn at 352. The magnitude axis
    // is unchanged, so the peak stays near row 56.
    EXPECT_TRUE(v.Near(352, 56, 15));  // 1000 Hz now in the middle
}

TEST_F(PlotWalk, InconsistentFrequenciesAreRefusedOnRow25) {
    // x answers the refusal, which returns to the frequency table. substr(5) cuts one {Esc} from
    // kLeave to make up for the one typed before it, so three remain.
    Plot("3{Enter}{Enter}" "3000{Enter}1000{Enter}x" "{Esc}" + kLeave.substr(5));
    EXPECT_TRUE(e2e::Has(screens, "Frequencies are inconsistent, or no points in range. [strike a key when ready]"));
    EXPECT_EQ(e2e::Tones(run.log), 1);
}

TEST_F(PlotWalk, NormalizedDbPlotPutsThePeakAtZero) {
    // The second answer is taken at both options. The peak, 20 * log10(32.87) or about 30.3 dB,
    // becomes the reference and so plots as 0 dB.
    Plot("3{Down}{Enter}{Down}{Enter}" + kAutoAxes + Styles(1, 1, 1, 1) + "x" + kLeave);
    const std::size_t summary = e2e::Find(screens, "[Magnitude normalized to value of");
    ASSERT_NE(summary, e2e::npos) << run.log;
    EXPECT_TRUE(e2e::Has(screens[summary].Text(), "Max. = 0  dB"));
    EXPECT_TRUE(e2e::Has(screens[summary].Text(), "dB at  1.00000E+03 Hz]"));
    const e2e::LoggedScreen* page = Page();
    ASSERT_NE(page, nullptr);
    const e2e::PageCells cells = e2e::PageText(run, *page);
    EXPECT_EQ(cells.At(3, 2, 1) + cells.At(22, 2, 1) + cells.At(23, 2, 1), "SDB");
}

TEST_F(PlotWalk, TheCgaPageIs640By200AndAdapter1IsRefused) {
    Plot("3{Enter}{Enter}" + kAutoAxes + Styles(1, 1, 1, 1) + "x" + kLeave, "EPSON", "3");
    const e2e::LoggedScreen* page = Page();
    ASSERT_NE(page, nullptr) << run.log;
    const PageView v{e2e::PagePng(run, *page)};
    ASSERT_EQ(v.png.height, 200);
    // The zero line is on row 180 here, so the peak is at 180 - 147 = 33. The width is that of the
    // EGA page, which leaves x at 208.
    EXPECT_TRUE(v.Near(208, 180 - static_cast<int>(32.87 / 40 * 180), 1));
    EXPECT_EQ(v.At(122, 182), 1);

    Plot("x", "EPSON", "1");
    EXPECT_TRUE(e2e::Has(screens, " Unsupported display adapter...no plotting."));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// The hard copies against the streams hardcopy_golden.py makes from the
// same pages (stored beside them): header, image and label.
struct CopyCase {
    // Names the stored page and stream, copy_<name>.png and copy_<name>.prn, and is also typed as
    // the printed label. Renaming a case therefore changes the expected bytes too.
    const char* name;
    const char* printer;
    const char* adapter;
    const char* keys;  // options, axes and styles up to the plot
};

TEST_F(PlotWalk, HardCopiesMatchTheirGoldenStreams) {
    const CopyCase cases[] = {
        {"epson_ega_phase", "EPSON", "5", "3{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Down}{Enter}{Enter}{Enter}"},
        {"laser_ega_phase", "HPLASER", "5",
         "3{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Down}{Enter}{Enter}{Enter}"},
        {"epson_cga", "EPSON", "3", "3{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"},
        {"laser_cga", "HPLASER", "3", "3{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"},
    };
    const std::string data = VELKOR_SPECTRUM_DATA_DIR;
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Plot(std::string(c.keys) + "P" + c.name + "{Enter}" + kLeave, c.printer, c.adapter);
        const e2e::LoggedScreen* page = Page();
        ASSERT_NE(page, nullptr) << run.log;
        const std::string png = e2e::ReadFile(run.io + "/" + page->png);
        // With this variable set, the test only stores the new pages for hardcopy_golden.py to
        // work from, and compares nothing.
        if (std::getenv("VELKOR_SPECTRUM_NEW_PAGES") != nullptr) {
            std::ofstream(data + "/copy_" + std::string(c.name) + ".png", std::ios::binary) << png;
            continue;
        }
        const e2e::DecodedPng want = e2e::DecodePng(e2e::ReadFile(data + "/copy_" + std::string(c.name) + ".png"));
        // Compares decoded pixels, so a different PNG encoding of the same page still passes. A
        // changed page means the golden stream no longer belongs to it.
        EXPECT_EQ(e2e::DecodePng(png).pixels, want.pixels) << "the page changed: run hardcopy_golden.py again";
        EXPECT_TRUE(e2e::Has(screens, " >> An identifying label may be printed with the plot."));
        const std::string printed = e2e::ReadFile(folder + "/LPT1.PRN");
        const std::string golden = e2e::ReadFile(data + "/copy_" + std::string(c.name) + ".prn");
        EXPECT_EQ(printed.size(), golden.size());
        // EXPECT_TRUE keeps the binary streams out of the failure message; the size check above
        // gives a readable first hint.
        EXPECT_TRUE(printed == golden);
        // The cases share one folder, so the copy is removed lest the next case read it as its
        // own.
        std::remove((folder + "/LPT1.PRN").c_str());
    }
}

TEST_F(PlotWalk, PWithoutAGraphicsPrinterPrintsNothing) {
    // P replaces the x that normally leaves the page. No label is asked for, so kLeave follows at
    // once.
    Plot("3{Enter}{Enter}" + kAutoAxes + Styles(1, 1, 1, 1) + "P" + kLeave, "FILE");
    EXPECT_FALSE(e2e::Has(screens, " >> An identifying label may be printed with the plot."));
    EXPECT_EQ(e2e::ReadFile(folder + "/LPT1.PRN"), "");
}

}  // namespace
