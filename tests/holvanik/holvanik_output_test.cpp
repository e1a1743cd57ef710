// The realization program's output walked headless: the specification and
// coefficient listing and the pole/zero table on the screen and the printer,
// the z-plane plot read back from its PNG, and its hard copies against the
// bytes an independent script makes from that PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "holvanik_walk.h"
#include "iir_realize/solve_quadratic.h"
#include "shell/datafiles.h"
#include "lib/dialogs.h"
#include "png_read.h"
#include "shell/text_util.h"

namespace {

using namespace holvanik_walk;

// Each design string feeds the program's specification in a fixed order: approximation, band type,
// sampling frequency, four edge frequencies, passband dB, stopband dB, order. A lowpass uses two
// edges and leaves the other two at 0. Order 7 gives three biquads plus one first-order section,
// because 7 = 2 * 3 + 1.
const std::string kB7 = "1 1 10000 1000 2000 0 0 1 40 7";     // 3 biquads and a first-order section
const std::string kB12 = "1 1 10000 1000 2000 0 0 1 40 12";   // 6 biquads
const std::string kBP16 = "1 3 8000 800 1000 1500 1800 0.5 40 16";  // 8 biquads, four edges
const std::string kC2 = "3 1 8000 1000 1500 0 0 0.5 40 7";     // zeros on the unit circle
// Menu item 1 taken with its defaults, which also stores the design as a file. Walks that begin
// with it see a name such as BUTTR12A.FDF in their titles; the others see the "no file created
// yet" text and add {Down}{Enter} after the Esc that leaves the menu.
const std::string kAutomatic = "1{Enter}{Enter}{Enter}";
// Listings print the date and time, so any test that compares those columns exactly has to pin
// both.
const std::vector<e2e::EnvVar> kFixedClock = {{"VELKOR_DATE", "01-02-2027"}, {"VELKOR_CLOCK", "10:00:00"}};

// The first screen from `from` with the wait line on `row` (1-25).
int WaitOnRow(const std::vector<e2e::LoggedScreen>& screens, int row, int from) {
    // The search begins at `from` itself, so a caller looking for the next wait must pass the last
    // index plus one. Rows count from 1 and the vector from 0, hence row - 1, and a screen with
    // fewer lines is passed over. The text must begin at index 1, the second column, which keeps a
    // mention elsewhere on the row from matching.
    for (int i = from; i < static_cast<int>(screens.size()); ++i) {
        const auto& l = screens[static_cast<std::size_t>(i)].lines;
        if (static_cast<int>(l.size()) >= row && l[static_cast<std::size_t>(row - 1)].find("strike a key when ready") == 1)
            return i;
    }
    return -1;
}

TEST(HolvanikListing, ScreenPausesFromTheRowOfTheFirstLine) {
    // Lowpass: the first coefficient line on row 20, the pause after the third.
    const Walk lp = Realize(kB12, kAutomatic + "3{Enter}{Enter}{Enter}{Esc}");
    ASSERT_EQ(lp.run.status, 0) << lp.run.log;
    const int listing = FindScreen(lp.screens, "BUTTERWORTH LOWPASS FILTER OF ORDER 12");
    ASSERT_GE(listing, 0);
    // Row 25 holds the wait line in the listing, while the pole/zero table waits on row 24. The
    // indexes below are one less than the rows: first[19] is row 20.
    const auto& first = lp.screens[static_cast<std::size_t>(WaitOnRow(lp.screens, 25, listing))].lines;
    EXPECT_EQ(first[19].rfind("   1 ", 0), 0u) << first[19];
    EXPECT_EQ(first[21].rfind("   3 ", 0), 0u) << first[21];
    EXPECT_EQ(first[22], "");
    EXPECT_NE(first[1].find("FILE C:\\DATA\\BUTTR12A.FDF"), std::string::npos);
    // Bandpass: four edges put the first line on row 22, so it pauses after it.
    const Walk bp = Realize(kBP16, "3{Enter}{Enter}{Enter}{Esc}{Down}{Enter}");
    ASSERT_EQ(bp.run.status, 0) << bp.run.log;
    const int bl = FindScreen(bp.screens, "BUTTERWORTH BANDPASS FILTER OF ORDER 16");
    ASSERT_GE(bl, 0);
    const auto& b = bp.screens[static_cast<std::size_t>(WaitOnRow(bp.screens, 25, bl))].lines;
    EXPECT_EQ(b[21].rfind("   1 ", 0), 0u) << b[21];
    EXPECT_NE(b[1].find("FILE (...no file created yet...)"), std::string::npos) << b[1];
    EXPECT_NE(b[8].find("Beginning of upper stopband (Hz)"), std::string::npos) << b[8];
}

TEST(HolvanikListing, PrinterListingWithTheFirstOrderSection) {
    // {Down} moves from the screen to the printer choice. The printer's bytes land in LPT1.PRN in
    // the run's folder, where the test reads them back.
    const Walk w = Realize(kB7, kAutomatic + "3{Down}{Enter}{Enter}{Enter}{Esc}", "VELKOR25", kFixedClock);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const std::string printed = ReadFile(w.run.folder + "/LPT1.PRN");
    std::vector<std::string> lines;
    std::istringstream in(printed);
    // The printed lines end in CR LF. getline removes the LF and this drops the CR, if there is
    // one, so the comparisons below see the bare text; an empty line is kept because the indexes
    // count it.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - (l.empty() ? 0 : l.back() == '\r')));
    ASSERT_GT(lines.size(), 30u);
    // The title centred with round-half-even((78 - 37) / 2) = 20 blanks, the date at column 69.
    EXPECT_EQ(lines[0], " \b" + std::string(20, ' ') + "BUTTERWORTH LOWPASS FILTER OF ORDER 7" +
                            std::string(11, ' ') + "01-02-2027");
    EXPECT_NE(lines[1].find("FILE C:\\DATA\\BUTTR07A.FDF"), std::string::npos);
    EXPECT_EQ(lines[1].substr(68), "10:00:00");
    EXPECT_EQ(lines[3], std::string(19, ' ') + "Sampling frequency  (Hz) 10.0000E+03");
    EXPECT_EQ(lines[7], std::string(19, ' ') + "Maximum passband attenuation (dB) 1 ");
    velkor::FilterDataFile f;
    ASSERT_TRUE(ReadFdf(w.run.folder + "/DATA/BUTTR07A.FDF", f));
    // Three biquads fill lines[19] to lines[21], which is why the blank line and the first-order
    // heading follow at 22 and 23. Another order would move everything from here on.
    EXPECT_EQ(lines[19].rfind("   1 ", 0), 0u);
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[23], std::string(21, ' ') + "COEFFICIENTS OF FIRST-ORDER SECTION");
    EXPECT_EQ(lines[25], std::string(38, ' ') + "1 + Z^-1");
    EXPECT_EQ(lines[29].rfind(std::string(21, ' ') + "A = ", 0), 0u) << lines[29];
    EXPECT_NE(lines[29].find("C = "), std::string::npos);
}

TEST(HolvanikListing, APrinterThatIsNotReady) {
    // Cancel in the printer dialog, then Continue with the printer still off.
    const Walk w = Realize(kB7, "3{Down}{Enter}{Enter}3{Down}{Enter}{Down}{Enter}{Enter}{Esc}{Down}{Enter}", "VELKOR25",
                           {{"VELKOR_LPT1", "/nonexistent-folder/LPT1.PRN"}});
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const int dialog = FindScreen(w.screens, "LINE PRINTER MAY NOT BE ONLINE");
    ASSERT_GE(dialog, 0);
    // Searching from dialog + 1 demands a second appearance, which shows that Cancel led back to a
    // menu from which the listing could be asked for again.
    EXPECT_GT(FindScreen(w.screens, "LINE PRINTER MAY NOT BE ONLINE", dialog + 1), dialog);
    EXPECT_GE(FindScreen(w.screens, "...printer not ready..."), 0);
    // The title must not turn up on any screen: a refused printer does not make the listing fall
    // back to the display.
    EXPECT_EQ(FindScreen(w.screens, "FILTER OF ORDER"), -1);
}

TEST(HolvanikPoleZeroTable, ScreenPausesEscAndTheFirstOrderSection) {
    // Six biquads: the pause after the fifth, the sixth alone, the final wait.
    const Walk w = Realize(kB12, "4{Enter}{Enter}{Enter}{Enter}4{Enter}{Enter}{Esc}" + std::string("{Esc}{Down}{Enter}"));
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const int table = FindScreen(w.screens, "P O L E S   A N D   Z E R O S");
    ASSERT_GE(table, 0);
    const int pause = WaitOnRow(w.screens, 24, table);
    ASSERT_GE(pause, 0);
    const std::string page1 = w.screens[static_cast<std::size_t>(pause)].Text();
    EXPECT_NE(page1.find("(...no file created yet)"), std::string::npos);
    EXPECT_NE(page1.find("--- Section #5 --- (Biquad)"), std::string::npos);
    EXPECT_EQ(page1.find("--- Section #6"), std::string::npos);
    // This lowpass has its zeros at z = -1, a double real root in each biquad. The line itself
    // ends in a blank, so finding the newline right after -1 relies on the screen text being
    // trimmed on the right.
    EXPECT_NE(page1.find("   Real Zeros: -1 -1\n"), std::string::npos);
    EXPECT_NE(page1.find("Complex Poles: Mag="), std::string::npos);
    const int last = WaitOnRow(w.screens, 24, pause + 1);
    ASSERT_GT(last, pause);
    EXPECT_NE(w.screens[static_cast<std::size_t>(last)].Text().find("--- Section #6 --- (Biquad)"), std::string::npos);
    // Esc at the pause ends the table: the menu comes next.
    const int again = FindScreen(w.screens, "P O L E S   A N D   Z E R O S", last + 1);
    ASSERT_GT(again, last);
    EXPECT_GE(FindScreen(w.screens, "DIGITAL FILTER DESIGN", again + 1), again + 1);
    // The first visit did show section 6, so the search has to start after the second table's
    // opening screen to prove that Esc suppressed it.
    EXPECT_EQ(FindScreen(w.screens, "--- Section #6", again + 1), -1);

    // A first-order section comes after its own wait, as -C and -E.
    const Walk f = Realize(kB7, "4{Enter}{Enter}{Enter}{Enter}{Esc}{Down}{Enter}");
    ASSERT_EQ(f.run.status, 0) << f.run.log;
    // Three biquads are too few for the pause after the fifth, yet the first-order section still
    // waits for a key of its own. Its number carries on from the biquads, so it is section 4.
    const int fo = FindScreen(f.screens, "--- Section #4 --- (1st Order)");
    ASSERT_GE(fo, 0);
    // Numbers print without the zero before the point. Only the first digit of the pole is
    // compared, so small rounding differences further on do not matter, while the zero, -E with E
    // = 1, must be exactly -1.
    EXPECT_NE(f.screens[static_cast<std::size_t>(fo)].Text().find("  Real pole:  .4"), std::string::npos)
        << f.screens[static_cast<std::size_t>(fo)].Text();
    EXPECT_NE(f.screens[static_cast<std::size_t>(fo)].Text().find(" ,  Real zero: -1\n"), std::string::npos);
}

TEST(HolvanikPoleZeroTable, OnThePrinter) {
    const Walk w = Realize(kB7, kAutomatic + "4{Enter}{Down}{Enter}{Enter}{Esc}", "VELKOR25", kFixedClock);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const std::string printed = ReadFile(w.run.folder + "/LPT1.PRN");
    for (const char* text : {"P O L E S   A N D   Z E R O S", "FILE C:\\DATA\\BUTTR07A.FDF",
                             "                          Floating point coefficients\r\n",
                             "--- Section #1 --- (Biquad)", "--- Section #3 --- (Biquad)",
                             "--- Section #4 --- (1st Order)", "  Real pole: "})
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
}

// The pixel of a z-plane point on the 640-wide page of the given height.
std::pair<int, int> PlotPixel(double x, double y, int height) {
    return {static_cast<int>(std::lround((x + 1) / 2 * 639)), static_cast<int>(std::lround((1 - y) / 2 * (height - 1)))};
}

// True when a pixel of the colour lies within `reach` pixels of (x, y).
bool ColourNear(const e2e::DecodedPng& png, int x, int y, int colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < png.width && py < png.height &&
                png.pixels[static_cast<std::size_t>(py * png.width + px)] == colour)
                return true;
        }
    return false;
}

// Recomputes each pole and zero from the stored file and looks for a mark at its place, so the
// picture is checked against the file and not against the program's own plotting code.
void CheckMarks(const e2e::DecodedPng& png, const velkor::FilterDataFile& f, int markColour) {
    for (std::size_t i = 0; i < f.design.sections.size(); ++i) {
        const velkor::Section& s = f.design.sections[i];
        // Only an odd order has a first-order section, and it is the last one. For order 7 with
        // four sections that is i = 3.
        const bool first = f.iirSpec.order % 2 == 1 && i + 1 == f.design.sections.size();
        for (int zeros = 0; zeros < 2; ++zeros) {
            std::vector<std::pair<double, double>> at;
            if (first) {
                // The first-order denominator 1 + C z^-1 vanishes at z = -C and the numerator 1 +
                // E z^-1 at z = -E. Both are real, so the imaginary part is 0.
                at.emplace_back(zeros ? -s.E : -s.C, 0);
            } else {
                // Poles solve z^2 + B z + C and zeros z^2 + D z + E. The sampling frequency
                // affects only the result in hertz, which is not used here, so 8000 serves for
                // both designs.
                const velkor::QuadraticRoots r = velkor::SolveQuadratic(1, zeros ? s.D : s.B, zeros ? s.E : s.C, 8000);
                // For kind 'C' the two values are the real and imaginary part of one root, and its
                // conjugate has to be added. Otherwise they are two separate real roots.
                if (r.kind == 'C')
                    at = {{r.first, r.second}, {r.first, -r.second}};
                else
                    at = {{r.first, 0}, {r.second, 0}};
            }
            for (const auto& [re, im] : at) {
                // Only the real part is scaled by 0.745, because the circle spans the full height
                // but not the full width. Scaling both, or neither, would miss the marks.
                const auto [px, py] = PlotPixel(0.745 * re, im, png.height);
                // The centre of a pole's plus sign, the point at a zero's centre.
                EXPECT_TRUE(ColourNear(png, px, py, markColour)) << (zeros ? "zero " : "pole ") << re << " " << im;
            }
        }
    }
}

TEST(HolvanikPlot, TheZPlaneReadBackFromItsPng) {
    for (const std::string& design : {kB7, kC2}) {
        SCOPED_TRACE(design);
        const Walk w = Realize(design, kAutomatic + "4{Down}{Enter}{Enter}{Esc}");
        ASSERT_EQ(w.run.status, 0) << w.run.log;
        // Only a graphics page is logged with a PNG, so the first screen that has one is the plot.
        const auto page = std::find_if(w.screens.begin(), w.screens.end(), [](const auto& s) { return !s.png.empty(); });
        ASSERT_NE(page, w.screens.end());
        const e2e::DecodedPng png = e2e::PagePng(w.run, *page);
        ASSERT_TRUE(png.error.empty()) << png.error;
        EXPECT_EQ(png.width, 640);
        EXPECT_EQ(png.height, 350);
        // The unit circle (colour 12) at radius 0.745 across and the full height up.
        const auto [rx, ry] = PlotPixel(0.745, 0, 350);
        EXPECT_TRUE(ColourNear(png, rx, ry, 12)) << rx;
        const auto [lx, ly] = PlotPixel(-0.745, 0, 350);
        EXPECT_TRUE(ColourNear(png, lx, ly, 12)) << lx;
        // The top of the circle: x = 0 falls on 319.5, rounded to 320. A reach of 2 around row 1
        // takes in rows 0 to 3.
        EXPECT_TRUE(ColourNear(png, 320, 1, 12, 2));
        const e2e::PageCells cells = e2e::PageText(w.run, *page);
        EXPECT_NE(cells.lines[13].find(" -1 "), std::string::npos) << cells.Text();
        EXPECT_NE(cells.lines[13].find(" +1 "), std::string::npos);
        velkor::FilterDataFile f;
        // The two designs are stored under different names, so the name comes from the run's log.
        // It is a DOS path, of which only the last part is valid in the run's DATA folder.
        ASSERT_TRUE(ReadFdf(w.run.folder + "/DATA/" + velkor::NamePart(BlockField(w.run.log, "LatestDesignFile")), f));
        CheckMarks(png, f, 14);
    }
}

TEST(HolvanikPlot, AdaptersThatPlotSmallerOrNotAtAll) {
    // Adapter 3 draws the same page 200 pixels high instead of 350. With adapter 1 the plot is
    // refused with a message, the menu returns, and no screen of that walk may carry a PNG.
    const Walk cga = Realize(kB7, "4{Down}{Enter}{Enter}{Esc}{Down}{Enter}", "VELKOR25", {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(cga.run.status, 0) << cga.run.log;
    const auto page = std::find_if(cga.screens.begin(), cga.screens.end(), [](const auto& s) { return !s.png.empty(); });
    ASSERT_NE(page, cga.screens.end());
    const e2e::DecodedPng png = e2e::PagePng(cga.run, *page);
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 200);
    const Walk mono = Realize(kB7, "4{Down}{Enter}{Enter}{Esc}{Down}{Enter}", "VELKOR25", {{"VELKOR_ADAPTER", "1"}});
    ASSERT_EQ(mono.run.status, 0) << mono.run.log;
    const int refused = FindScreen(mono.screens, " Unsupported display adapter...no plotting. ");
    ASSERT_GE(refused, 0);
    EXPECT_GE(FindScreen(mono.screens, "DIGITAL FILTER DESIGN", refused + 1), refused + 1);
    EXPECT_TRUE(std::none_of(mono.screens.begin(), mono.screens.end(), [](const auto& s) { return !s.png.empty(); }));
}

TEST(HolvanikPlot, HardCopiesAgainstTheBytesOfAnIndependentScript) {
    const struct {
        const char* printer;
        const char* adapter;
        const char* label;
        bool stored;
    } cases[] = {{"EPSON", "7", "", false},          {"EPSON", "3", "Lowpass of order 7", true},
                 {"HPLASER", "7", "Lowpass of order 7", true}, {"HPLASER", "3", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.printer) + " adapter " + c.adapter + " label '" + c.label + "'");
        // The label prompt takes typed text ended by Enter, or Esc for none. Sending only Enter
        // would be a different answer from the one meant here.
        const std::string label = *c.label ? std::string(c.label) + "{Enter}" : "{Esc}";
        const std::string keys = std::string(c.stored ? kAutomatic : "") + "4{Down}{Enter}P" + label + "{Esc}{Down}{Enter}{Esc}";
        const Walk w = Realize(kB7, keys, "VELKOR25",
                               {{"VELKOR_ADAPTER", c.adapter}, {"VELKOR_FEED_PRINTER", c.printer}});
        ASSERT_EQ(w.run.status, 0) << w.run.log;
        const auto page = std::find_if(w.screens.begin(), w.screens.end(), [](const auto& s) { return !s.png.empty(); });
        ASSERT_NE(page, w.screens.end());
        EXPECT_GE(FindScreen(w.screens, ">> Type label now, or strike Escape key for no label..."), 0);
        const std::string expected = w.run.folder + "/expected.prn";
        const std::string fileLine = c.stored ? velkor::MakeTitleLine("C:\\DATA\\BUTTR07A.FDF", velkor::TitleLineForm::Narrow) : "";
        // The script draws its copy from the logged PNG, the printer name and the two text lines.
        // The single quotes keep the backslashes and blanks of the file line intact, and make an
        // empty text still count as an argument.
        const std::string command = std::string(VELKOR_PYTHON) + " " + VELKOR_HOLVANIK_DATA + "/pole_zero_hardcopy.py " +
                                    w.run.io + "/" + page->png + " " + expected + " " + c.printer + " '" + fileLine +
                                    "' '" + c.label + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string printed = ReadFile(w.run.folder + "/LPT1.PRN");
        const std::string want = ReadFile(expected);
        // Comparing sizes first stops the test with two short numbers. The comparison after it
        // yields only true or false, so a mismatch does not spill printer bytes into the report.
        ASSERT_EQ(printed.size(), want.size());
        EXPECT_TRUE(printed == want);
    }
}

TEST(HolvanikPlot, AHardCopyThePrinterDidNotTakeIsReported) {
    // /dev/full opens but takes nothing: the hard copy says so. (The listing's
    // ready test writes a blank first, so there it meets the printer dialog.)
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::vector<e2e::EnvVar> full = {{"VELKOR_LPT1", "/dev/full"}};
    // Unlike a printer that cannot be opened, this one gets as far as the label prompt, which
    // {Esc} answers; the next {Enter} answers the failure message. The program must still end with
    // status 0.
    const Walk plot = Realize(kB7, "4{Down}{Enter}P{Esc}{Enter}{Esc}{Down}{Enter}", "VELKOR25", full);
    ASSERT_EQ(plot.run.status, 0) << plot.run.log;
    EXPECT_GE(FindScreen(plot.screens, "...printer stopped taking data...the printout is incomplete..."), 0)
        << plot.run.log;
}

TEST(HolvanikPlot, NoHardCopyWithoutAGraphicsPrinterOrWithThePrinterOff) {
    // With FILE as the printer, P brings neither prompt nor message, so the keys after it are
    // already those that leave the menu. The output file must not even be created.
    const Walk file = Realize(kB7, "4{Down}{Enter}P{Esc}{Down}{Enter}", "VELKOR25", {{"VELKOR_FEED_PRINTER", "FILE"}});
    ASSERT_EQ(file.run.status, 0) << file.run.log;
    EXPECT_FALSE(std::filesystem::exists(file.run.folder + "/LPT1.PRN"));
    EXPECT_EQ(FindScreen(file.screens, ">> Type label now"), -1);
    // A printer that cannot be opened: the message, nothing printed.
    const Walk off = Realize(kB7, "4{Down}{Enter}P{Enter}{Esc}{Down}{Enter}", "VELKOR25",
                             {{"VELKOR_LPT1", "/nonexistent-folder/LPT1.PRN"}});
    ASSERT_EQ(off.run.status, 0) << off.run.log;
    EXPECT_GE(FindScreen(off.screens, "...printer not ready..."), 0) << off.run.log;
    // The printer is tried before the label is asked for, so nobody types a label for a page that
    // cannot be printed.
    EXPECT_EQ(FindScreen(off.screens, ">> Type label now"), -1);
}

}  // namespace

namespace {

// The boxed menu and the sequencing table in a real terminal read as the
// headless screens.
TEST(HolvanikTtyLook, TheMenuAndTheSequencingTable) {
    const struct {
        const char* keys;
        const char* text;
    } looks[] = {{"", "MODIFY - Change specifications"}, {"2{Down}{Down}{Enter}", "to redo parameters."}};
    for (const auto& l : looks) {
        SCOPED_TRACE(l.text);
        const std::string folder = e2e::NewFolder("look");
        std::filesystem::create_directories(folder + "/DATA");
        const e2e::TtyLook look = e2e::LookInTerminal(
            "realize_feed",
            {.keys = l.keys,
             .env = {{"VELKOR_FEED", "1 1 10000 1000 2000 0 0 1 40 7"}, {"VELKOR_CLOCK", "10:00:00"},
                     {"VELKOR_DATE", "01-02-2027"}},
             .folder = folder},
            l.text);
        // Without a usable terminal the whole test is skipped, including any look still to come,
        // since GTEST_SKIP returns from the test body.
        if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
        ASSERT_EQ(look.error, "");
        // Checked before the two screens are compared, so that a pair of equal but wrong screens
        // does not pass unnoticed.
        EXPECT_TRUE(e2e::Has(look.want, l.text)) << look.want;
        EXPECT_EQ(look.got, look.want);
    }
}

}  // namespace
