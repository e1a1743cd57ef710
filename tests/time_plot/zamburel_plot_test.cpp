// Walks of the sample plot screen read back from its pages: stems from the
// zero line and from the bottom edge, the zero line's colour, marks and grid,
// the first point left of the edge, the CGA page; the adapters the plotter
// refuses or warns of, the files it cannot use, and a look in a real
// terminal.
#include <gtest/gtest.h>

#include "walk_support.h"

namespace {

using namespace zamwalk;

// EGA curve viewport.
constexpr int kLeft = 64, kRight = 638, kTop = 1, kBottom = 315;

// The row of the viewport holding most pixels of `colour`, and how many.
std::pair<int, int> FullestRow(const Pixels& p, int colour, int top = kTop, int bottom = kBottom) {
    std::pair<int, int> best{-1, 0};
    for (int y = top; y <= bottom; ++y) {
        const int n = p.CountInRow(y, kLeft + 1, kRight - 1, colour);
        if (n > best.second) best = {y, n};
    }
    return best;
}

// The column within x0..x1 holding most pixels of `colour` in rows y0..y1.
std::pair<int, int> FullestColumn(const Pixels& p, int x0, int x1, int y0, int y1, int colour) {
    std::pair<int, int> best{-1, 0};
    for (int x = x0; x <= x1; ++x) {
        const int n = p.CountInColumn(x, y0, y1, colour);
        if (n > best.second) best = {x, n};
    }
    return best;
}

// YES, actual values, linear, the automatic axes.
const std::string kToPlotOptions = "{Enter}{Enter}{Enter}" + kAutoAxes;

TEST_F(ZamburelWalk, StemsStandOnTheZeroLineDrawnInColour12) {
    Write("S.EXC", zamfix::Excitation("", {0, 1, -1, 0}));  // index axis 0..3, amplitude -1..1
    Plotter("S.EXC", kToPlotOptions + kStems + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const Pixels p{e2e::PagePng(run, GraphicsScreen())};
    ASSERT_EQ(p.png.height, 350) << p.png.error;
    const auto [zero, length] = FullestRow(p, 12);
    EXPECT_GT(length, 560);  // across the viewport
    EXPECT_NEAR(zero, 158, 2);
    // Sample 1 (a third of the way) rises from the zero line to the top;
    // sample 2 (two thirds) falls from it to the bottom.
    const auto [up, upLength] = FullestColumn(p, 230, 280, kTop, zero - 1, 15);
    EXPECT_GE(upLength, zero - kTop - 3) << up;
    EXPECT_LE(p.CountInColumn(up, zero + 1, kBottom - 2, 15), 0);
    const auto [down, downLength] = FullestColumn(p, 420, 470, zero + 1, kBottom, 15);
    EXPECT_GE(downLength, kBottom - zero - 3) << down;
    EXPECT_LE(p.CountInColumn(down, kTop + 2, zero - 1, 15), 0);
    // The vertical title in text cells (the horizontal one on row 25 lies
    // under the outer frame's bottom line, drawn last).
    const e2e::PageCells cells = Page(GraphicsScreen());
    std::string title;
    for (int row = 7; row <= 18; ++row) title += cells.At(row, 2, 1);
    EXPECT_EQ(title, "  AMPLITUDE ");
}

TEST_F(ZamburelWalk, StemsOnAnAxisFromZeroStartAtTheBottomEdge) {
    Write("B.EXC", zamfix::Excitation("", {0, 1, 0.25f, 0.75f}));  // amplitude 0..1
    Plotter("B.EXC", kToPlotOptions + kStems + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const Pixels p{e2e::PagePng(run, GraphicsScreen())};
    EXPECT_EQ(FullestRow(p, 12).second, 0);  // no zero line
    const auto [quarter, length] = FullestColumn(p, 420, 470, kTop, kBottom, 15);
    EXPECT_NEAR(length, (kBottom - kTop) / 4, 4) << quarter;
    EXPECT_EQ(p.At(quarter, kBottom - 1), 15);
    EXPECT_NE(p.At(quarter, kBottom - 90), 15);
}

TEST_F(ZamburelWalk, MarksAndGridLines) {
    Write("F.EXC", zamfix::Excitation("", std::vector<float>(5, 0.5f)));  // axis 0..1, the curve at half height
    // Joined, marks YES, grid YES; then the same plot without either.
    Plotter("F.EXC", kToPlotOptions + "{Enter}{Enter}{Enter}x" + kAutoAxes + "{Enter}{Down}{Enter}{Down}{Enter}" +
                         kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(Pngs().size(), 2u);
    const Pixels marked{e2e::PagePng(run, GraphicsScreen(0))};
    const Pixels plain{e2e::PagePng(run, GraphicsScreen(1))};
    const auto [curve, length] = FullestRow(plain, 15);
    EXPECT_GT(length, 560);
    EXPECT_NEAR(curve, 158, 2);
    // Circles round the five points reach a few rows above and below the curve.
    EXPECT_GT(marked.CountInRow(curve - 3, kLeft, kRight, 15), 0);
    EXPECT_GT(marked.CountInRow(curve + 3, kLeft, kRight, 15), 0);
    EXPECT_EQ(plain.CountInRow(curve - 3, kLeft + 2, kRight - 2, 15), 0);
    // Dotted grid lines at every tenth of the height; tick marks only at the edges.
    const int tenth = kBottom - static_cast<int>((kBottom - kTop) * 0.3);
    int gridRow = 0, plainRow = 0;
    for (int y = tenth - 2; y <= tenth + 2; ++y) {
        gridRow = std::max(gridRow, marked.CountInRow(y, kLeft + 10, kRight - 10, 7));
        plainRow = std::max(plainRow, plain.CountInRow(y, kLeft + 10, kRight - 10, 7));
    }
    EXPECT_GT(gridRow, 50);
    EXPECT_LT(plainRow, 10);
}

TEST_F(ZamburelWalk, AnAxisFromHalfAnIndexStartsTheCurveLeftOfTheEdge) {
    std::vector<float> v(12, 1.0f);
    v[0] = 0;
    Write("E.EXC", zamfix::Excitation("", v));
    // Index 0.5..10.5, amplitude unchanged, the user scale; joined, no marks, no grid.
    Plotter("E.EXC", "{Enter}{Enter}{Enter}0.5{Enter}10.5{Enter}{Enter}{Enter}u" + kJoined + kLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const Pixels p{e2e::PagePng(run, GraphicsScreen())};
    // Sample 0 lies half a step left of the edge: the line to sample 1
    // enters the viewport from the left, at index 0.78 (column 80) at the
    // height 0.78 (row 70), clear of the amplitude labels.
    int curve = 0;
    for (int y = 66; y <= 76; ++y) curve += p.At(80, y) == 15;
    EXPECT_GT(curve, 0);
}

TEST_F(ZamburelWalk, CgaPlotsIn640By200WithTheZeroLineInTheDrawingColour) {
    Write("S.EXC", zamfix::Excitation("", {0, 1, -1, 0}));
    Plotter("S.EXC", kToPlotOptions + kStems + kLeave, "EPSON", {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(run.status, 0) << run.log;
    const Pixels p{e2e::PagePng(run, GraphicsScreen())};
    ASSERT_EQ(p.png.height, 200) << p.png.error;
    // The frame of the curve area (64,0)-(639,180).
    EXPECT_GT(p.CountInRow(180, 64, 639, 1), 570);
    int zero = -1, most = 0;
    for (int y = 1; y < 180; ++y) {
        const int n = p.CountInRow(y, 66, 636, 1);
        if (n > most) most = n, zero = y;
    }
    EXPECT_GT(most, 560);
    EXPECT_NEAR(zero, 90, 2);
    int stem = 0;
    for (int x = 230; x <= 280; ++x) stem = std::max(stem, p.CountInColumn(x, 1, zero - 1, 1));
    EXPECT_GE(stem, zero - 4);
}

TEST_F(ZamburelWalk, RefusedAdaptersEndBeforeAnythingIsRead) {
    for (const char* code : {"1", "2", "8", "9", "10"}) {
        SCOPED_TRACE(code);
        Plotter("NOFILE.FDF", "x", "EPSON", {{"VELKOR_ADAPTER", code}});
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(e2e::Has(screens, "Unsupported display adapter...no plotting."));
        EXPECT_FALSE(e2e::Has(screens, "PLOTTING OF TIME SAMPLES IN FILE"));
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    }
}

TEST_F(ZamburelWalk, AnUnidentifiedAdapterIsWarnedOfAndPlotsAsEga) {
    Write("S.EXC", zamfix::Excitation("", {0, 1, -1, 0}));
    Plotter("S.EXC", "x" + kToPlotOptions + kStems + kLeave, "EPSON", {{"VELKOR_ADAPTER", "11"}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(
        e2e::Has(screens, "Display adapter not identifiable...trying EGA resolution (program may fail)."));
    EXPECT_EQ(e2e::PagePng(run, GraphicsScreen()).height, 350);
}

// Files the plotter cannot use end with the error message and the shell.
TEST_F(ZamburelWalk, FilesWithoutUsableDataTakeTheErrorExit) {
    velkor::FilterDataFile quantized = zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 7);
    quantized.design.wordlength = 12;
    std::string damaged = zamfix::Excitation("bad", {0.5f, 0.25f, 0.125f});
    damaged.replace(damaged.rfind(".125"), 4, "x.1z");
    const struct {
        const char* name;
        std::string text;
        std::string keys;
        const char* before;  // what the walk shows first (the reader's message naming the line); "" none
    } cases[] = {
        {"NOTAG.FDF", "no tagged line here\r\n", "x", ""},
        {"EMPTY.FDF", "", "x", ""},
        {"KIND.FDF", "\"<S>XYZ\",\"LOWPASS\"\r\n", "x", ""},
        {"Q12.FDF", zamfix::Text(quantized), "{Enter}xx", "the design coefficients are not floating point"},
        {"NONE.EXC", "\"<E>none\"\r\n 0 \r\n 0 \r\n", "xx", "Line "},
        {"BAD.EXC", damaged, "xx", "Line 3: sample 3 is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.text);
        Plotter(c.name, c.keys);
        ASSERT_EQ(run.status, 0) << run.log;
        const std::size_t error = e2e::Find(
            screens, std::string("***ERROR: Can't find data in ") + c.name + "...returning to VELKOR command level.");
        EXPECT_NE(error, e2e::npos);
        if (*c.before) {
            EXPECT_LT(e2e::Find(screens, c.before), error);
        }
        EXPECT_FALSE(e2e::Has(screens, " Data values are <= 1.0 in magnitude "));
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    }
}

TEST_F(ZamburelWalk, AMissingFileTakesTheErrorExit) {
    Plotter("GONE.FDF", "x");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "***ERROR: Can't find data in GONE.FDF...returning to VELKOR command level."));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

}  // namespace

namespace {

TEST(ZamburelLook, TheAmplitudeScaleBoxInATerminalMatchesTheHeadlessScreen) {
    const std::string folder = e2e::NewFolder("zamlook");
    std::ofstream(folder + "/LOOK.EXC", std::ios::binary) << zamfix::Excitation("a look", zamwalk::Ramp(30));
    e2e::Options options = e2e::WithBlock("zamburel", zamwalk::BlockFor("LOOK.EXC"),
                                          {.keys = "{Enter}{Enter}", .folder = folder});
    const e2e::TtyLook look = e2e::LookInTerminal("blockfeed", options, "Amplitude Scale for Data Samples ?");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    EXPECT_NE(look.want.find("Log of absolute values (dB)"), std::string::npos);
    EXPECT_NE(look.want.find(" Data values are <= 1.0 in magnitude "), std::string::npos);
}

}  // namespace
