// The graphical display of the time-response program walked headless: the
// plot dialog, the pages block by block read back from their PNGs (curves at
// the rows the window gives the reference values, colours, line styles,
// grid, circles), the keys of the plot, the adapters and the buffer it
// leaves empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e_util.h"
#include "tty_pane.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = VELKOR_PLOT_WALKS_DIR;

std::string BlockFor(const std::string& file, const std::string& action = "IR",
                     const std::string& printer = "EPSON") {
    return "DataFileName = \"C:\\" + file + "\"\nActionCode = \"" + action + "\"\nPrinterType = \"" + printer +
           "\"\nExcitationFileName = \"C:\\RAMP.EXC\"\n";
}

// A curve of plot_reference.txt.
std::vector<double> Reference(const std::string& name) {
    static const std::map<std::string, std::vector<double>> table = [] {
        std::map<std::string, std::vector<double>> t;
        std::istringstream in(e2e::ReadFile(kData + "/plot_reference.txt"));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string file, input, curve;
            words >> file >> input >> curve;
            std::vector<double> v;
            double x = 0;
            while (words >> x) v.push_back(x);
            t[file + " " + input + " " + curve] = v;
        }
        return t;
    }();
    auto it = table.find(name);
    if (it == table.end()) {
        ADD_FAILURE() << "no reference " << name;
        return {};
    }
    return it->second;
}

// Keys of the main menu: floating-point coefficients (highlight then on
// item 2); NEW from item 2; floating-point canonic arithmetic from item 2,
// then NEW from item 3.
const std::string kFloatCoefficients = "{Enter}{Enter}";
const std::string kNewFromItem2 = "{Down}{Down}{Down}{Enter}";
const std::string kCanonicThenNew = "{Enter}{Enter}{Down}{Enter}" "{Down}{Down}{Enter}";
// The response type box: impulse, step, sine (500 Hz), each with level 1.
const std::string kImpulse = "{Enter}{Enter}";
const std::string kStep = "{Down}{Enter}{Enter}";
const std::string kSine500 = "{Down}{Down}{Enter}{Enter}500{Enter}";
// The second form of A, then GRAPHICAL.
const std::string kSecondForm = "{Down}{Enter}";
const std::string kGraphical = "{Down}{Enter}";

// Where the plot maps a sample and a value: the window from sample 0 to
// size - 1 and from bottom to top on the viewport of the mode.
struct PlotGeometry {
    int size = 100;
    double bottom = -1.1, top = 1.1;
    bool vga = true;
    int x1() const { return 1; }
    int x2() const { return 638; }
    int y1() const { return 1; }
    int y2() const { return vga ? 478 : 348; }
    int Col(int j) const {
        return static_cast<int>(std::nearbyint(x1() + j * double(x2() - x1()) / (size - 1)));
    }
    double Clamp(double v) const {
        const double q = (top - bottom) / 4;
        return std::clamp(v, bottom - q, top + q);
    }
    double RowReal(double v) const { return y2() - (Clamp(v) - bottom) * (y2() - y1()) / (top - bottom); }
    int Row(double v) const { return static_cast<int>(std::nearbyint(RowReal(v))); }
};

struct Curve {
    std::string name;
    int colour = 0;
    std::vector<double> values;  // by sample index
    bool dashed = false;
};

int Pixel(const e2e::DecodedPng& png, int x, int y) {
    if (x < 0 || y < 0 || x >= png.width || y >= png.height) return -1;
    return png.pixels[static_cast<std::size_t>(y) * png.width + x];
}

// Every curve of the block at the sample columns: a pixel of its colour within
// one row of where the window puts its value, wherever no other curve passes
// close by. Returns how many points were checked.
int CheckCurves(const e2e::DecodedPng& png, const PlotGeometry& g, const std::vector<Curve>& curves, long start) {
    int checked = 0;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        SCOPED_TRACE(curves[c].name);
        for (int j = 1; j + 1 < g.size; ++j) {
            const long n = start + j;
            if (n + 1 >= static_cast<long>(curves[c].values.size())) break;
            const double y = g.RowReal(curves[c].values[n]);
            if (std::isnan(y) || y < g.y1() + 2 || y > g.y2() - 2) continue;
            bool crowded = false;
            for (std::size_t d = 0; d < curves.size() && !crowded; ++d) {
                if (d == c) continue;
                double lo = 1e9, hi = -1e9;
                for (long m = n - 1; m <= n + 1; ++m) {
                    // half way to the neighbours: the part of a steep segment in this column
                    const double r = (g.RowReal(curves[d].values[m]) + g.RowReal(curves[d].values[n])) / 2;
                    if (std::isnan(r)) lo = hi = r;
                    if (std::isnan(lo)) break;
                    lo = std::min(lo, r);
                    hi = std::max(hi, r);
                }
                // a value of no certain row (NaN) may cross anywhere
                crowded = std::isnan(lo) || std::isnan(hi) || (hi >= y - 3 && lo <= y + 3);
            }
            if (crowded) continue;
            const int x = g.Col(j), row = static_cast<int>(std::nearbyint(y));
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) found = Pixel(png, x, row + dy) == curves[c].colour;
            EXPECT_TRUE(found) << "sample " << n << " at (" << x << "," << row << "): " << Pixel(png, x, row);
            ++checked;
        }
    }
    return checked;
}

// The fraction of the viewport rows of column x (or columns of row y) in colour.
double ColumnShare(const e2e::DecodedPng& png, const PlotGeometry& g, int x, int colour) {
    int n = 0;
    for (int y = g.y1(); y <= g.y2(); ++y) n += Pixel(png, x, y) == colour;
    return double(n) / (g.y2() - g.y1() + 1);
}
double RowShare(const e2e::DecodedPng& png, const PlotGeometry& g, int y, int colour) {
    int n = 0;
    for (int x = g.x1(); x <= g.x2(); ++x) n += Pixel(png, x, y) == colour;
    return double(n) / (g.x2() - g.x1() + 1);
}

class PlotWalk : public e2e::WalkTest {
  protected:
    void Copy(const std::string& file) { fs::copy_file(kData + "/" + file, folder + "/" + file); }
    void Galunder(const std::string& file, const std::string& keys, std::vector<e2e::EnvVar> env = {},
                  const std::string& action = "IR", const std::string& printer = "EPSON") {
        env.push_back(e2e::StopAt("VELKOR25"));
        WalkWithBlock("galunder", BlockFor(file, action, printer), {.keys = keys, .env = env});
        ASSERT_EQ(run.status, 0) << run.log;
    }
    std::vector<const e2e::LoggedScreen*> Pages() const {
        std::vector<const e2e::LoggedScreen*> p;
        for (const auto& s : screens)
            if (s.Graphics()) p.push_back(&s);
        return p;
    }
    e2e::DecodedPng Png(const e2e::LoggedScreen& s) const {
        e2e::DecodedPng png = e2e::PagePng(run, s);
        EXPECT_EQ(png.error, "");
        return png;
    }
};

// Merged sections of the order-5 design, linear scale, step input, circled:
// two blocks of 100, each output where scipy puts it; the final section's
// output never falls back to the zero line once it has risen (it is drawn
// from the value it drew last); grid, axes, heading; Esc then leaves
// without the unsaved-samples question and the buffer is empty.
TEST_F(PlotWalk, MergedStepOfTheOddOrderDesign) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", kFloatCoefficients + kNewFromItem2 + kStep + kGraphical +
                                 "{Enter}2{Enter}3{Enter}{Enter}{Enter}" "aaa" "{Esc}");
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u) << run.log;  // a key after each block, and the last one
    const PlotGeometry g{.size = 100, .bottom = -3, .top = 3, .vga = true};
    std::vector<Curve> curves = {{"input", 7, std::vector<double>(300, 1.0)}};
    for (int k = 1; k <= 3; ++k)
        curves.push_back({"out" + std::to_string(k), 12 + k, Reference("BUTTR05A step out" + std::to_string(k))});
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE("block " + std::to_string(b + 1));
        const e2e::DecodedPng png = Png(*pages[static_cast<std::size_t>(b)]);
        ASSERT_EQ(png.height, 480);
        EXPECT_GT(CheckCurves(png, g, curves, b * 100L), b == 0 ? 60 : 150);
        const e2e::PageCells text = e2e::ReadPageCells(png);
        const std::string tail = ",Top of scale = 3 ,(Keys: X=stop,P=print,other=continue)";
        EXPECT_EQ(text.At(1, b == 0 ? 11 : 14, static_cast<int>(tail.size())), tail);
        if (b == 1) {
            EXPECT_EQ(text.At(1, 1, 13), " 100  to 199 ");
        }
        // grid: vertical lines every 10 samples, half their pixels (style CCCC)
        for (int i = 1; i <= 9; ++i) {
            const double share = ColumnShare(png, g, g.Col(10 * i), 8);
            EXPECT_GT(share, 0.3) << i;
            EXPECT_LT(share, 0.52) << i;
        }
        // the zero line in colour 6, solid
        EXPECT_GT(RowShare(png, g, g.Row(0), 6), 0.9);
        EXPECT_GT(RowShare(png, g, g.Row(-1), 6), 0.9);
        // the border in colour 3
        EXPECT_EQ(Pixel(png, 0, 240), 3);
        EXPECT_EQ(Pixel(png, 639, 240), 3);
    }
    // Block 2: the output is near 1 throughout; nothing of colour 15 near zero.
    const e2e::DecodedPng png = Png(*pages[1]);
    // The circles around the input samples (radius half a sample, about 3
    // pixels): their tops above the input line.
    int tops = 0;
    for (int j = 1; j < 99; ++j)
        for (int y = g.Row(1) - 4; y <= g.Row(1) - 2; ++y) tops += Pixel(png, g.Col(j), y) == 7;
    EXPECT_GT(tops, 90);
    int between = 0;
    for (int j = 1; j < 98; ++j) between += Pixel(png, (g.Col(j) + g.Col(j + 1)) / 2, g.Row(1) - 3) == 7;
    EXPECT_LT(between, 10);
    for (int y = g.Row(0) - 3; y <= g.Row(0) + 3; ++y)
        for (int x = g.x1(); x <= g.x2(); ++x) ASSERT_NE(Pixel(png, x, y), 15) << x << "," << y;
    EXPECT_EQ(Field("TimeIndex"), "0");
    EXPECT_EQ(Field("GraphicalDisplay"), "-1");
    EXPECT_FALSE(e2e::Has(run.log, "have NOT been saved"));
}

// Canonic sections of the order-4 design, linear scale to 200, step input:
// the states (gain near 180) dashed, one pixel in eight, at their rows; the
// outputs solid along the zero line; the legend on the last text row.
TEST_F(PlotWalk, CanonicStepWithDashedStates) {
    Copy("BUTTR04L.FDF");
    Galunder("BUTTR04L.FDF", kFloatCoefficients + kCanonicThenNew + kStep + kSecondForm + kGraphical +
                                 "{Enter}1{Enter}{Enter}200{Enter}{Down}{Enter}" "x" "{Esc}");
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u) << run.log;
    const PlotGeometry g{.size = 100, .bottom = -200, .top = 200, .vga = true};
    const e2e::DecodedPng png = Png(*pages[0]);
    std::vector<Curve> states;
    for (int k = 1; k <= 2; ++k)
        states.push_back({"state" + std::to_string(k), 13 + k, Reference("BUTTR04L step state" + std::to_string(k)), true});
    EXPECT_GT(CheckCurves(png, g, states, 0), 60);
    // Away from the zero line only the dashed states draw in colours 14 and
    // 15: about one pixel a segment, where a solid line would fill each column.
    int dashed = 0, solid = 0;
    for (int x = g.x1(); x <= g.x2(); ++x)
        for (int y = g.y1(); y <= g.y2(); ++y) {
            const int c = Pixel(png, x, y);
            if (c != 14 && c != 15) continue;
            if (std::abs(y - g.Row(0)) > 4 && y > 16 && y < 463) ++dashed;
            if (std::abs(y - g.Row(1)) <= 1) ++solid;
        }
    EXPECT_LT(dashed, 3 * 99);
    EXPECT_GT(dashed, 99);
    EXPECT_GT(solid, 500);
    const e2e::PageCells text = e2e::ReadPageCells(png);
    EXPECT_EQ(text.At(30, 1, 69), "Dashed lines are state variables WN, solid lines are stage outputs YN");
    EXPECT_EQ(text.At(1, 1, 30), " 0  to 99 ,Top of scale = 200 ");
    EXPECT_EQ(Field("TimeIndex"), "0");
}

// Canonic, dB scale from -100 to 20, impulse: the outputs in dB at their
// rows; the zeros of the input (-200 dB) stay below the bottom, so the second
// block has no input curve at all.
TEST_F(PlotWalk, CanonicImpulseInDecibels) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", kFloatCoefficients + kCanonicThenNew + kImpulse + kSecondForm + kGraphical +
                                 "{Enter}2{Enter}{Down}{Enter}{Enter}-100{Enter}{Down}{Enter}" "aa" "a" "{Esc}");
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u) << run.log;
    const PlotGeometry g{.size = 100, .bottom = -100, .top = 20, .vga = true};
    std::vector<Curve> curves;
    for (int k = 1; k <= 3; ++k) {
        Curve c{"out" + std::to_string(k), 12 + k, Reference("BUTTR05A impulse out" + std::to_string(k))};
        // Near a zero of the curve the float run and the reference part by
        // decibels: those samples say nothing (NaN).
        double peak = 0;
        for (double v : c.values) peak = std::max(peak, std::fabs(v));
        for (double& v : c.values)
            v = std::fabs(v) < 1e-3 * peak ? std::nan("") : 20 * std::log10(std::fabs(v));
        curves.push_back(c);
    }
    const e2e::DecodedPng first = Png(*pages[0]);
    EXPECT_EQ(e2e::ReadPageCells(first).At(1, 11, 30), ",dB scale:-100 to 20 ,(Keys: X");
    EXPECT_GT(CheckCurves(first, g, curves, 0), 25);
    const e2e::DecodedPng second = Png(*pages[1]);
    int input = 0;
    for (int y = g.y1(); y <= g.y2(); ++y)
        for (int x = g.x1(); x <= g.x2(); ++x) input += Pixel(second, x, y) == 7;
    EXPECT_EQ(input, 0);
}

// A sine of 500 Hz through merged sections of the order-4 design on the EGA
// (adapter 5): the 640x350 page with its border, three blocks, X on the last.
TEST_F(PlotWalk, MergedSineOnTheEga) {
    Copy("BUTTR04L.FDF");
    Galunder("BUTTR04L.FDF", kFloatCoefficients + kNewFromItem2 + kSine500 + kGraphical +
                                 "{Enter}3{Enter}{Enter}{Enter}{Down}{Enter}" "a" "a" "x" "{Esc}",
             {{"VELKOR_ADAPTER", "5"}});
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u) << run.log;
    const PlotGeometry g{.size = 100, .bottom = -1.1f, .top = 1.1f, .vga = false};
    std::vector<Curve> curves = {{"input", 7, {}}};
    for (int n = 0; n < 300; ++n)
        curves[0].values.push_back(static_cast<float>(std::sin(n * static_cast<double>(
                                                                   500.0f / 8000.0f * 6.28318530718))));
    for (int k = 1; k <= 2; ++k)
        curves.push_back({"out" + std::to_string(k), 13 + k, Reference("BUTTR04L sine500 out" + std::to_string(k))});
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE("block " + std::to_string(b + 1));
        const e2e::DecodedPng png = Png(*pages[static_cast<std::size_t>(b)]);
        ASSERT_EQ(png.height, 350);
        EXPECT_GT(CheckCurves(png, g, curves, b * 100L), 60);
        EXPECT_EQ(Pixel(png, 0, 100), 3);
    }
    EXPECT_EQ(Field("TimeIndex"), "0");
}

// A forced response of 2 blocks of 9999 samples from an excitation of 20000:
// only 16384 are read, the rest of the second block is driven by zeros and
// its input curve lies on the zero line.
TEST_F(PlotWalk, ForcedResponsePastTheBuffer) {
    Copy("BUTTR05A.FDF");
    std::string exc = "\"<E>RAMP\"\r\n20000\r\n";
    for (int n = 0; n < 20000; ++n) exc += (n % 100 < 50 ? " .5 " : "-.5 ");
    exc += " 0 \r\n";
    e2e::Touch(folder + "/RAMP.EXC", exc);
    Galunder("BUTTR05A.FDF", kFloatCoefficients + kNewFromItem2 + "{Enter}" + kGraphical +
                                 "9999{Enter}2{Enter}{Enter}{Enter}" "a" "a" "a" "{Esc}",
             {}, "TR");
    ScreenWith("* Excitation sequence more than 16384  samples long....only first 16384  used.");
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u) << run.log;
    const PlotGeometry g{.size = 9999, .bottom = -1.1f, .top = 1.1f, .vga = true};
    const e2e::DecodedPng second = Png(*pages[1]);
    // Samples 9999 + 6385 on are zeros: from the column of sample 6400 on the
    // input (colour 7) is on the zero row only.
    for (int x = g.Col(6400); x <= g.x2(); ++x)
        for (int y = g.y1(); y <= g.y2(); ++y)
            if (Pixel(second, x, y) == 7) {
                ASSERT_NEAR(y, g.Row(0), 1) << x;
            }
    EXPECT_EQ(Field("TimeIndex"), "0");
    // The excitation stays in the buffer (the plot stores no outputs).
    EXPECT_EQ(Field("ForcedResponse"), "-1");
}

// After a plot the buffer is empty: SAVE/PRINT/DISPLAY says so, RESUME has
// nothing to continue, and Esc leaves at once.
TEST_F(PlotWalk, StopWithXLeavesNoSamples) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", kFloatCoefficients + kNewFromItem2 + kImpulse + kGraphical +
                                 "{Enter}{Enter}{Enter}{Enter}{Down}{Enter}" "x"
                                 "{Down}{Enter}x"  // SAVE/PRINT/DISPLAY (highlight on RESUME)
                                 "{Up}{Up}{Enter}x"  // RESUME
                                 "{Esc}");
    EXPECT_EQ(Pages().size(), 1u);
    ScreenWith("..No samples in buffer..");
    ScreenWith("There is no computation in progress");
    EXPECT_EQ(Field("TimeIndex"), "0");
    EXPECT_EQ(Field("StopReason"), "");
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// The dialog: a block of one sample, or a count no field can hold, beeps
// and is asked again; 0 cancels; a top that is not above 0, or not a
// number a float holds, or a bottom not below it cancels after both.
TEST_F(PlotWalk, DialogRefusals) {
    struct Case {
        std::string keys;
        int tones;
        bool plotted;
    } cases[] = {
        {"1{Enter}5{Enter}{Enter}{Enter}{Enter}{Down}{Enter}" "aaaaaaaaaaa", 1, true},
        {"0{Enter}", 0, false},
        {"{Enter}0{Enter}", 0, false},
        {"{Enter}{Enter}0{Enter}{Enter}", 0, false},
        {"{Enter}{Enter}{Enter}2{Enter}", 0, false},
        {"{Enter}{Enter}9E99{Enter}{Enter}", 0, false},
        {"{Enter}9E9{Enter}{Esc}", 1, false},  // a count no block count can hold, then Esc
        {"9E99{Enter}{Esc}", 1, false},
        {"{Esc}", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        Copy("BUTTR05A.FDF");
        Galunder("BUTTR05A.FDF", kFloatCoefficients + kNewFromItem2 + kImpulse + kGraphical + c.keys + "{Esc}");
        EXPECT_EQ(e2e::Tones(run.log), c.tones);
        EXPECT_EQ(!Pages().empty(), c.plotted);
        if (c.plotted) {
            EXPECT_EQ(Field("BlockSize"), "5");
        } else {
            EXPECT_EQ(Field("GraphicalDisplay"), "0");
        }
    }
}

// Adapters without EGA or VGA graphics plot nothing; an unidentified one is
// tried in the EGA mode after a warning.
TEST_F(PlotWalk, Adapters) {
    const std::string keys = kFloatCoefficients + kNewFromItem2 + kImpulse + kGraphical +
                             "{Enter}1{Enter}{Enter}{Enter}{Down}{Enter}";
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", keys + "x" + "{Esc}", {{"VELKOR_ADAPTER", "3"}});
    ScreenWith("Unsupported display adapter...no plotting.");
    EXPECT_TRUE(Pages().empty());

    SetUp();
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", keys + "x" + "a" "a" + "{Esc}", {{"VELKOR_ADAPTER", "11"}});
    ScreenWith("Display adapter not identifiable...trying EGA resolution (program may fail).");
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    const e2e::DecodedPng png = Png(*pages[0]);
    EXPECT_EQ(png.height, 350);
    EXPECT_EQ(e2e::ReadPageCells(png).At(1, 1, 11), " 0  to 99 ,");
}

// P on the plot: the probe, the header lines, then the page as the
// screen-dump companion prints it, which an independent script computes from
// the PNG of that block; for both printers on the VGA and on the EGA.
std::string ScriptStream(const std::string& png, const std::string& printer) {
    const std::string command = "'" VELKOR_PYTHON "' '" VELKOR_DUMP_SCRIPT "' '" + png + "' " + printer;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    EXPECT_EQ(::pclose(p), 0) << command;
    return out;
}

const std::string kOneMergedImpulseBlock = kFloatCoefficients + kNewFromItem2 + kImpulse + kGraphical +
                                           "{Enter}1{Enter}{Enter}{Enter}{Down}{Enter}";

TEST_F(PlotWalk, PrintedByTheScreenDump) {
    for (const std::string adapter : {"7", "5"}) {
        for (const std::string printer : {"EPSON", "HPLASER"}) {
            SCOPED_TRACE(adapter + " " + printer);
            SetUp();
            Copy("BUTTR05A.FDF");
            // A session of the test's own, which outlives the run.
            const std::string session = folder + ".session";
            fs::create_directories(session);
            fs::permissions(session, fs::perms::owner_all, fs::perm_options::replace);
            Galunder("BUTTR05A.FDF", kOneMergedImpulseBlock + "p" "a" "{Esc}",
                     {{"VELKOR_ADAPTER", adapter}, {"VELKOR_SESSION", session}}, "IR", printer);
            const auto pages = Pages();
            ASSERT_EQ(pages.size(), 2u) << run.log;
            const std::string tab(19, ' ');
            const std::string header = " \b" + tab + "Filter data file C:\\BUTTR05A.FDF\r\n" + tab +
                                       "Impulse response\r\n" + tab + "Topology: MERGED-BIQUAD\r\n";
            const std::string want = header + ScriptStream(run.io + "/" + pages[0]->png, printer);
            const std::string got = e2e::ReadFile(folder + "/LPT1.PRN");
            EXPECT_EQ(got.size(), want.size());
            EXPECT_TRUE(got == want);
            // The page is the same after the dump, and its file is gone from the session.
            EXPECT_EQ(e2e::ReadFile(run.io + "/" + pages[0]->png), e2e::ReadFile(run.io + "/" + pages[1]->png));
            EXPECT_TRUE(fs::exists(session + "/handover.blk"));
            EXPECT_FALSE(fs::exists(session + "/graphics.pg"));
            fs::remove_all(session);
        }
    }
}

// What keeps the page from the printer, each said on text row 20 of the
// plot, which goes on: a printer that is not ready, no graphics printer,
// no screen-dump program installed, one that fails.
TEST_F(PlotWalk, PrintRefusals) {
    struct Case {
        std::string printer, lpt;
        std::string installed;  // the program in the place of voskitra; "" none
        std::string message;
        bool printed;  // the probe and the header reach the printer
    } cases[] = {
        {"EPSON", "/no/such/folder/LPT1.PRN", "voskitra", "---Sorry...printer is not on line...strike a key to continue...", false},
        {"FILE", "", "voskitra", "---No graphics printer chosen (Config column)...strike a key to continue...", false},
        {"", "", "voskitra", "---No graphics printer chosen (Config column)...strike a key to continue...", false},
        {"HPLASER", "", "", "---Screen dump program VOSKITRA is not available...strike a key to continue...", true},
        {"EPSON", "", "dumpfails", "---Screen dump failed...strike a key to continue...", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        Copy("BUTTR05A.FDF");
        std::vector<e2e::EnvVar> env = {e2e::StopAt("VELKOR25")};
        if (!c.lpt.empty()) env.emplace_back("VELKOR_LPT1", c.lpt);
        e2e::Options o{.keys = kOneMergedImpulseBlock + "p" "a" "a" "{Esc}", .env = env};
        if (c.installed.empty()) o.without = {"voskitra"};
        if (c.installed == "dumpfails") o.programs = {{"voskitra", "dumpfails"}};
        WalkWithBlock("galunder", BlockFor("BUTTR05A.FDF", "IR", c.printer), o);
        ASSERT_EQ(run.status, 0) << run.log;
        const auto pages = Pages();
        ASSERT_EQ(pages.size(), 3u) << run.log;
        const int col = std::min(8, 81 - static_cast<int>(c.message.size()));
        EXPECT_EQ(e2e::ReadPageCells(Png(*pages[1])).At(20, col, static_cast<int>(c.message.size())), c.message);
        EXPECT_EQ(fs::exists(folder + "/LPT1.PRN"), c.printed);
        if (c.printed) {
            EXPECT_EQ(e2e::ReadFile(folder + "/LPT1.PRN").substr(0, 2), " \b");
        }
    }
}

// The plot under tmux: after P the companion has left the terminal alone,
// and the program's screen there equals the headless one.
TEST_F(PlotWalk, LookInTerminalAfterPrinting) {
    Copy("BUTTR05A.FDF");
    const e2e::TtyLook look =
        e2e::LookInTerminal("blockfeed", e2e::WithBlock("galunder", BlockFor("BUTTR05A.FDF"),
                                                        {.keys = kOneMergedImpulseBlock + "p" "a", .folder = folder}),
                            "SAVE/PRINT/DISPLAY");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    EXPECT_NE(look.want.find("IMPULSE/STEP/SINUSOIDAL RESPONSE OF FILTER"), std::string::npos);
}

// From the shell: the Time-Response column, the design file picked from the
// list of the folder, a canonic sine plotted, X, and back to the shell.
TEST_F(PlotWalk, FromTheShell) {
    Copy("BUTTR05A.FDF");
    Walk("velkor25", {.keys = e2e::kShellSetUp + "{Right}{Right}{Right}{Enter}{Down}{Down}{Enter}{Enter}{Enter}{Enter}" +
                              kFloatCoefficients + kCanonicThenNew + kSine500 + kSecondForm + kGraphical +
                              "{Enter}{Enter}{Enter}8{Enter}{Down}{Enter}" "x" "{Esc}" + e2e::kShellLeave});
    EXPECT_EQ(run.status, 0) << run.log;
    std::vector<const e2e::LoggedScreen*> pages;
    for (const auto* p : Pages())
        if (p->program == "GALUNDER") pages.push_back(p);
    ASSERT_EQ(pages.size(), 1u) << run.log;
    const PlotGeometry g{.size = 100, .bottom = -8, .top = 8, .vga = true};
    std::vector<Curve> curves;
    for (int k = 1; k <= 3; ++k) {
        curves.push_back({"out" + std::to_string(k), 12 + k, Reference("BUTTR05A sine500 out" + std::to_string(k))});
        curves.push_back({"state" + std::to_string(k), 12 + k, Reference("BUTTR05A sine500 state" + std::to_string(k)), true});
    }
    EXPECT_GT(CheckCurves(Png(*pages[0]), g, curves, 0), 100);
    EXPECT_NE(e2e::Find(screens, "SELECT ACTION"), e2e::npos);
}

// The plot itself under tmux, shown in cells: the pane after P, once the
// screen dump has printed, is the pane before it.
TEST_F(PlotWalk, ThePlotInATerminalIsUnchangedByPrinting) {
    Copy("BUTTR05A.FDF");
    const e2e::Options o = e2e::WithBlock("galunder", BlockFor("BUTTR05A.FDF"), {.folder = folder});
    std::string command = "cd " + e2e::Quote(folder) + " && env";
    for (const std::string& v : e2e::internal::ClearedVariables()) command += " -u " + v;
    command += " VELKOR_DISPLAY=tty VELKOR_GRAPHICS=cells TMPDIR=" + e2e::Quote(folder);
    for (const auto& [k, v] : o.env) command += " " + e2e::Quote(k + "=" + v);
    command += " " + e2e::Quote(e2e::BinDir() + "/blockfeed") + "; sleep 5";
    const e2e::TmuxPane pane(folder + ".io", command);
    if (pane.Failure() == "no tmux") GTEST_SKIP() << pane.Failure();
    ASSERT_EQ(pane.Failure(), "");
    pane.Settle(300, std::chrono::seconds(30), true);
    ASSERT_TRUE(pane.Type(kOneMergedImpulseBlock));
    pane.Settle(500, std::chrono::seconds(10), true);
    const std::string before = pane.CaptureWithColours();
    ASSERT_FALSE(e2e::Has(before, "SELECT ACTION")) << before;
    ASSERT_TRUE(e2e::Has(before, "\x1b[")) << "no colours in the capture";
    ASSERT_TRUE(pane.Type("p"));
    // The dump has run once its bytes are in the printer's file.
    for (int i = 0; i < 100 && e2e::ReadFile(folder + "/LPT1.PRN").size() < 48000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GT(e2e::ReadFile(folder + "/LPT1.PRN").size(), 48000u);
    pane.Settle(500, std::chrono::seconds(10), true);
    EXPECT_TRUE(pane.CaptureWithColours() == before);
    // The plot is still there to take its last key.
    ASSERT_TRUE(pane.Type("a"));
    EXPECT_TRUE(pane.WaitFor("SELECT ACTION", 10000)) << pane.Capture();
}

}  // namespace
