// The time-response program's edge cases walked end to end: input levels,
// the FIR range window, long, empty and missing excitations, breakpoints met
// after an overflow stop and after a changed list, a cancelled NEW, and the
// paging of the snapshot and of the implementation table for 16 sections.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "galunder_walk_util.h"

namespace {

using galunder_walk::GalunderWalk;
using galunder_walk::kSaveFromItem6;
using galunder_walk::SavedBlocks;

const std::string kLeaveUnsaved = "{Esc}{Down}{Enter}";  // Esc, then YES to leaving the unsaved samples
const std::string kFloatNew = "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}";  // coefficients, NEW

// A level of 0 or above 1 in magnitude is taken as 1; fixed point holds 1
// as (S - 1)/S.
TEST_F(GalunderWalk, InputLevels) {
    struct Case {
        std::string keys;
        float level;
    } cases[] = {
        {kFloatNew + "{Enter}0{Enter}{Enter}", 1.0f},
        {kFloatNew + "{Enter}1.5{Enter}{Enter}", 1.0f},
        {kFloatNew + "{Enter}-.5{Enter}{Enter}", -0.5f},
        {"{Enter}{Down}{Enter}15{Enter}" "{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
         "{Down}{Down}{Enter}" "{Enter}{Enter}{Enter}",
         32767.0f / 32768.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        Copy("BUTTR05A.FDF");
        Galunder("BUTTR05A.FDF", c.keys + "{Down}{Enter}{Poll 1}{Esc}" + kLeaveUnsaved);
        EXPECT_EQ(std::stof(Field("InputLevel")), c.level);
    }
}

// A FIR coefficient of 1.2 in the upper bits is refused with the FIR window
// (in the lower bits of a longer word it is accepted: the fixed-point walks).
TEST_F(GalunderWalk, FirCoefficientAboveOneRefusedInTheUpperBits) {
    Copy("FIR03B.FDF");
    Galunder("FIR03B.FDF", "{Enter}{Down}{Enter}15{Enter}" "{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}"
                           "{Down}{Down}{Enter}" "{Enter}{Enter}" "x" "{Esc}");
    const e2e::LoggedScreen& window = ScreenWith(" (returning to main menu) ");
    EXPECT_EQ(window.At(8, 10, 39), ">> The maximum coefficient value is 1.2");
    EXPECT_EQ(window.At(10, 10, 63), " FIR coefficient values must be scaled down...do the following:");
    EXPECT_EQ(window.At(12, 10, 59), "   2. Place coefficients in lower part of computation word.");
    EXPECT_EQ(Field("TimeIndex"), "0");
    EXPECT_EQ(Field("StopReason"), "");
}

// 20000 samples: the first 16384 are read, the run fills the buffer, RESUME
// is refused and the whole buffer is saved.
TEST_F(GalunderWalk, LongExcitationFillsTheBuffer) {
    Copy("BUTTR05A.FDF");
    Copy("LONG.EXC");
    Galunder("BUTTR05A.FDF",
             kFloatNew + "{Enter}{Enter}" "{Down}{Enter}{Poll 1}P"  // factor 1, numeric, free-running, snapshot off
                 "{Enter}x"                                         // RESUME refused
                 "{Enter}{Down}{Down}{Enter}{Enter}x" "{Esc}",      // Save
             "TR", "LONG.EXC");
    const e2e::LoggedScreen& read = ScreenWith("Label in excitation file:");
    EXPECT_TRUE(e2e::Has(read.Text(), "Label in excitation file:SINE OF 20000")) << read.Text();
    EXPECT_TRUE(e2e::Has(read.Text(), "        Number of time samples in excitation file = 20000")) << read.Text();
    EXPECT_TRUE(e2e::Has(read.Text(), "* Excitation sequence more than 16384  samples long....only first 16384  used."));
    const std::size_t full = e2e::FindLine(screens, 4, "\u25ba Computation has stopped because time response sample buffer is full.");
    ASSERT_NE(full, e2e::npos) << run.log;
    EXPECT_EQ(screens[full].lines[4], "             Time index = 16383 .   Buffer contains 16384 values.");
    ScreenWith("Can't resume...buffer is full");
    const auto blocks = SavedBlocks(folder + "/BUTTR05A.FDF");
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].samples.size(), 16384u);
    EXPECT_EQ(blocks[0].kind, velkor::ResponseKind::Forced);
}

// Excitations the program cannot use: the message, then the shell.
TEST_F(GalunderWalk, UnusableExcitationsReturnToTheShell) {
    for (const std::string name : {"EMPTY.EXC", "NOEXC.EXC", "MISSING.EXC"}) {
        SCOPED_TRACE(name);
        SetUp();
        Copy("BUTTR05A.FDF");
        if (name != "MISSING.EXC") Copy(name);
        Galunder("BUTTR05A.FDF", kFloatNew + "x", "TR", name);
        ScreenWith(" Excitation data sequence not found ... returning to VELKOR command level");
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    }
}

// A design without a coefficient block: its message, then the shell.
TEST_F(GalunderWalk, DesignWithoutCoefficientsReturnsToTheShell) {
    Copy("NOCOEF.FDF");
    Galunder("NOCOEF.FDF", "x");
    EXPECT_TRUE(e2e::Has(Last().Text(), "...returning to VELKOR command level...")) << Last().Text();
    EXPECT_TRUE(e2e::Has(Last().Text(), "NOCOEF.FDF")) << Last().Text();
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// Breakpoints 100 and 200 with the overflow action STOP: the overflow at
// index 100 stops the run before the breakpoint; RESUME then meets 200.
TEST_F(GalunderWalk, OverflowStopOnABreakpointStillMeetsTheNext) {
    Copy("FIR03B.FDF");
    Copy("SPIKE.EXC");
    Galunder("FIR03B.FDF",
             "{Enter}{Down}{Enter}14{Enter}" "{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}"  // 14-bit, b 15
                 "{Enter}{Down}{Down}{Enter}"                                                    // STOP
                 "{Enter}100{Enter}200{Enter}{Esc}"                                              // breakpoints
                 "{Enter}" "{Enter}" "{Down}{Enter}" "{Down}{Enter}"  // NEW: factor 1, lower, free-running
                 "x"                                                  // the overflow stop's key
                 "{Enter}{Down}{Enter}" "{Enter}"                     // RESUME free-running; Continue at 200
                 + kLeaveUnsaved,
             "TR", "SPIKE.EXC");
    const std::size_t over = e2e::FindLine(screens, 5, "             Time index = 100 .   Buffer contains 101 values.");
    ASSERT_NE(over, e2e::npos) << run.log;
    EXPECT_EQ(screens[over].lines[3], "\u25ba Computation has stopped because overflow has occurred.");
    const std::size_t last = e2e::FindLine(screens, 5, "             Time index = 200 .   Buffer contains 201 values.", over);
    ASSERT_NE(last, e2e::npos) << run.log;
    EXPECT_EQ(screens[last].lines[3], "\u25ba Computation has stopped because last breakpoint has been reached.");
    int boxes = 0;
    for (const e2e::LoggedScreen& s : screens) boxes += e2e::Has(s.Text(), "SELECT ACTION AT BREAKPOINT");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(Field("TimeIndex"), "201");
}

// A Halt at 100, a new list 150, 180 while stopped: RESUME meets both.
TEST_F(GalunderWalk, BreakpointListChangedWhileStopped) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF",
             "{Enter}{Enter}" "{Down}{Down}{Enter}100{Enter}200{Enter}{Esc}"
             "{Enter}" "{Enter}{Enter}{Enter}{Down}{Enter}"  // NEW impulse, numeric, free-running
             "{Down}{Down}{Enter}"                           // Halt at 100
             "{Up}{Up}{Enter}150{Enter}180{Enter}{Esc}"      // BREAKPOINTS from item 6
             "{Down}{Enter}{Down}{Enter}" "{Enter}" "{Enter}" + kLeaveUnsaved);
    const std::size_t halt = e2e::FindLine(screens, 5, "             Time index = 100 .   Buffer contains 101 values.");
    ASSERT_NE(halt, e2e::npos) << run.log;
    EXPECT_NE(e2e::FindLine(screens, 11, "\u25ba  Breakpoint settings  150  180", halt), e2e::npos);
    const std::size_t last = e2e::FindLine(screens, 5, "             Time index = 180 .   Buffer contains 181 values.", halt);
    ASSERT_NE(last, e2e::npos) << run.log;
    EXPECT_EQ(screens[last].lines[3], "\u25ba Computation has stopped because last breakpoint has been reached.");
    EXPECT_EQ(Field("BreakpointCount"), "0");
}

// NEW cancelled with Esc keeps the unsaved samples and their stop lines.
TEST_F(GalunderWalk, CancelledNewKeepsTheBuffer) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", kFloatNew + "{Enter}{Enter}{Enter}{Down}{Enter}{Poll 50}{Esc}" "{Up}{Enter}{Esc}" +
                                 kLeaveUnsaved);
    const std::size_t first = e2e::FindLine(screens, 5, "             Time index = 49 .   Buffer contains 50 values.");
    ASSERT_NE(first, e2e::npos) << run.log;
    EXPECT_NE(e2e::FindLine(screens, 5, "             Time index = 49 .   Buffer contains 50 values.", first + 1), e2e::npos);
    ScreenWith("The computed time samples in the buffer have NOT been saved");
    EXPECT_EQ(Field("TimeIndex"), "50");
}

// 16 sections in single-step: sections 1-15, "...more...", then section 16
// on row 5.
TEST_F(GalunderWalk, SnapshotOfSixteenSectionsPaged) {
    Copy("BUTTR32A.FDF");
    Galunder("BUTTR32A.FDF", kFloatNew + "{Enter}{Enter}" "{Enter}" "x" "{Esc}" + kLeaveUnsaved);
    const e2e::LoggedScreen& more = ScreenWith("...more...strike a key when ready...");
    EXPECT_EQ(more.lines[0].find("SNAPSHOT DISPLAY -- FLOATING POINT (Merged-Biquad Form)"), 12u) << more.Text();
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(more.At(4 + k, 22, 4), (k < 10 ? "   " : "  ") + std::to_string(k));
    const std::size_t at = e2e::Find(screens, " Single-Step Mode ... press SPACE bar to continue");
    ASSERT_NE(at, e2e::npos) << run.log;
    EXPECT_EQ(screens[at].At(5, 22, 4), "  16");
    EXPECT_EQ(screens[at].At(6, 22, 4), "    ");
}

// The implementation table of 16 sections on the screen: pages of 3 sections
// with the first form's A1 rows, else of 4.
TEST_F(GalunderWalk, ImplementationTablePagedBySections) {
    struct Case {
        const char* topology;  // the form's topology text, then NEW's keys to the snapshot mode
        std::string newKeys;
        int perPage;
        std::string pageKeys;
    } cases[] = {
        {"c", "{Enter}{Enter}" "{Enter}" "{Enter}", 3, "xxxxxx"},  // impulse, first form, FACT2BD
        {"m", "{Enter}{Enter}" "{Enter}", 4, "xxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topology);
        SetUp();
        Copy("BUTTR32A.FDF");
        Galunder("BUTTR32A.FDF", std::string("{Enter}{Enter}" "{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}") +
                                     c.topology + "{Enter}" "{Down}{Down}{Enter}" + c.newKeys +
                                     "{Down}{Enter}{Poll 1}{Esc}" "{Down}{Down}{Enter}{Enter}" + c.pageKeys +
                                     kLeaveUnsaved);
        std::vector<std::size_t> pages;
        for (std::size_t i = 0; i < screens.size(); ++i)
            if (e2e::Has(screens[i].Text(), "ESC to stop...any other key to continue")) pages.push_back(i);
        ASSERT_EQ(pages.size(), c.pageKeys.size()) << run.log;
        const int rows = c.perPage == 3 ? 6 : 5;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const e2e::LoggedScreen& page = screens[pages[p]];
            const int first = static_cast<int>(p) * c.perPage + 1;
            const int last = std::min(first + c.perPage - 1, 16);
            SCOPED_TRACE(page.Text());
            EXPECT_EQ(page.At(4, 14, 2), (first < 10 ? " " : "") + std::to_string(first));
            EXPECT_EQ(page.At(3 + (last - first + 1) * rows, 14, 2), (last < 10 ? " " : "") + std::to_string(last));
            if (4 + (last - first + 1) * rows < 24) {
                EXPECT_EQ(page.At(4 + (last - first + 1) * rows, 10, 5), "     ");
            }
            if (p + 1 < pages.size()) {
                EXPECT_EQ(page.At(24, 1, 29), "...strike a key when ready...");
            }
        }
    }
}

}  // namespace

namespace {

using galunder_walk::BlockFor;
using galunder_walk::kWalks;

// The implementation table and then the buffer printed, against the bytes
// of make_printed.py.
TEST_F(GalunderWalk, PrintedTableAndBufferMatchTheGolden) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", "{Enter}{Down}{Enter}15{Enter}" "{Enter}{Down}{Enter}15{Enter}u{Enter}s{Enter}rd{Enter}m{Enter}"
                             "{Down}{Down}{Enter}" "{Enter}{Enter}{Enter}" "{Down}{Enter}{Poll 10}{Esc}"
                             "{Down}{Down}{Enter}{Down}{Enter}x"                          // IMPLEMENTATION, Printer
                             "{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{Down}{Enter}"  // buffer, Print
                             + kLeaveUnsaved);
    std::string golden = e2e::ReadFile(kWalks + "/printed/BUTTR05A_FX15.PRN");
    golden = golden.substr(golden.find('\n') + 1);
    EXPECT_EQ(e2e::ReadFile(folder + "/LPT1.PRN"), golden);
}

// The main screen after a stop and a single-step snapshot in a real
// terminal read as the headless screens.
TEST_F(GalunderWalk, MainScreenAndSnapshotInARealTerminal) {
    struct Case {
        std::string keys, text;
    } cases[] = {
        {"{Enter}{Enter}" "{Down}{Down}{Enter}20{Enter}{Esc}" "{Enter}{Enter}{Enter}{Enter}{Down}{Enter}" "{Enter}",
         "Buffer contains 21 values."},
        {"{Enter}{Down}{Enter}15{Enter}" "{Enter}{Down}{Enter}15{Enter}u{Enter}s{Enter}rd{Enter}c{Enter}"
         "{Down}{Down}{Enter}" "{Enter}{Enter}" "{Down}{Enter}" "{Enter}" "{Enter}" "  ",
         "Time sample index =  2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        Copy("BUTTR05A.FDF");
        const e2e::TtyLook look = e2e::LookInTerminal(
            "blockfeed", e2e::WithBlock("galunder", BlockFor("BUTTR05A.FDF"), {.keys = c.keys, .folder = folder}),
            c.text);
        if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
        ASSERT_EQ(look.error, "") << look.got;
        EXPECT_TRUE(e2e::Has(look.want, c.text)) << look.want;
        EXPECT_EQ(look.got, look.want);
    }
}

}  // namespace

namespace {

// A Save the file refuses says why and keeps the buffer.
TEST_F(GalunderWalk, SaveToAReadOnlyFileKeepsTheBuffer) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
    Copy("BUTTR05A.FDF");
    std::filesystem::permissions(folder + "/BUTTR05A.FDF", std::filesystem::perms::owner_read);
    Galunder("BUTTR05A.FDF", kFloatNew + "{Enter}{Enter}{Enter}{Down}{Enter}{Poll 20}{Esc}" + kSaveFromItem6 + kLeaveUnsaved);
    EXPECT_EQ(Field("TimeIndex"), "20");
    EXPECT_FALSE(e2e::Has(screens, "have been written to"));
    EXPECT_TRUE(SavedBlocks(folder + "/BUTTR05A.FDF").empty());
}

}  // namespace

namespace {

// A floating-point output that is no longer finite stops the run as an
// overflow stop does; the buffer keeps only finite samples.
TEST_F(GalunderWalk, NonFiniteOutputStopsTheRun) {
    Copy("UNSTAB02.FDF");
    Galunder("UNSTAB02.FDF", kFloatNew + "{Enter}{Enter}{Enter}{Down}{Enter}" "x" + kSaveFromItem6 + "{Esc}");
    ScreenWith(" Stopping on overflow");
    ScreenWith("Computation has stopped because overflow has occurred.");
    EXPECT_GE(e2e::Tones(run.log), 1);
    const auto blocks = SavedBlocks(folder + "/UNSTAB02.FDF");
    ASSERT_EQ(blocks.size(), 1u) << run.log;
    const std::vector<float>& v = blocks[0].samples;
    ASSERT_GT(v.size(), 500u);
    ASSERT_LT(v.size(), 2000u);
    for (float x : v) ASSERT_TRUE(std::isfinite(x));
    EXPECT_GT(std::fabs(v.back()), 1e36f);
}

}  // namespace

namespace {

// A scale factor that would make excitation samples infinite sounds the
// tone and is asked again.
TEST_F(GalunderWalk, ScaleFactorGivingInfiniteSamplesIsRefused) {
    Copy("BUTTR05A.FDF");
    Copy("RAMP300.EXC");
    Galunder("BUTTR05A.FDF", kFloatNew + "2E38{Enter}" "{Enter}" "{Enter}{Down}{Enter}{Poll 5}{Esc}" + kLeaveUnsaved,
             "TR", "RAMP300.EXC");
    EXPECT_EQ(e2e::Tones(run.log), 1);
    EXPECT_EQ(std::stof(Field("InputLevel")), 1.0f);
    EXPECT_EQ(Field("TimeIndex"), "5");
}

}  // namespace

namespace {

// The buffer on the screen: pages of 80 samples in 20 rows of 4 cells,
// columns read downwards, the last page holding what is left.
TEST_F(GalunderWalk, BufferDisplayPages) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", kFloatNew + "{Enter}{Enter}{Enter}{Down}{Enter}{Poll 100}{Esc}" "{Down}{Enter}{Enter}" "xx" +
                                 kLeaveUnsaved);
    const std::size_t first = e2e::Find(screens, "Esc to stop.....any other key to continue");
    ASSERT_NE(first, e2e::npos) << run.log;
    const e2e::LoggedScreen& p1 = screens[first];
    EXPECT_EQ(p1.lines[0], "Imp/Step/Sin response samples are printed as  [Time index, Sample value] pairs.");
    for (const auto& [row, col, index] : {std::tuple{4, 1, 0}, {23, 1, 19}, {4, 21, 20}, {4, 41, 40}, {23, 61, 79}}) {
        const std::string want = std::to_string(index);
        EXPECT_EQ(p1.At(row, col, 5), std::string(5 - want.size(), ' ') + want) << row << " " << col;
    }
    const std::size_t second = e2e::Find(screens, "Esc to stop.....any other key to continue", first + 1);
    ASSERT_NE(second, e2e::npos);
    const e2e::LoggedScreen& p2 = screens[second];
    EXPECT_EQ(p2.At(4, 1, 5), "   80");
    EXPECT_EQ(p2.At(23, 1, 5), "   99");
    EXPECT_EQ(p2.At(4, 21, 5), "     ");
    EXPECT_EQ(p2.At(24, 1, 5), "     ");
}

}  // namespace

namespace {

// The FIR table on the screen: a key after every 20 rows (the cursor at row
// 24), the integers as numbers, the key wait at the end.
TEST_F(GalunderWalk, FirImplementationTableOnTheScreen) {
    Copy("FIR21A.FDF");
    Galunder("FIR21A.FDF", "{Enter}{Down}{Enter}15{Enter}" "{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}"
                           "{Down}{Down}{Enter}" "{Enter}{Enter}" "{Down}{Enter}{Poll 1}{Esc}"
                           "{Down}{Down}{Enter}{Enter}" "xx" + kLeaveUnsaved);
    std::vector<std::size_t> pages;
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (e2e::Has(screens[i].Text(), "ESC to stop...any other key to continue")) pages.push_back(i);
    ASSERT_EQ(pages.size(), 2u) << run.log;
    const e2e::LoggedScreen& p1 = screens[pages[0]];
    EXPECT_EQ(p1.At(4, 10, 7), "H(   0)");
    EXPECT_EQ(p1.At(23, 10, 7), "H(  19)");
    EXPECT_EQ(p1.At(24, 1, 30), std::string(30, ' '));
    // H(10), the middle tap: its decimal value, the integer as a number, 4 hex digits.
    const std::string middle = p1.At(14, 10, 50);
    EXPECT_EQ(middle.substr(0, 12), "H(  10)     ") << middle;
    const long integer = std::stol(middle.substr(27, 8));
    EXPECT_NEAR(std::stod(middle.substr(12, 10)), integer / 32768.0, 1e-7) << middle;
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04lX", integer & 0xFFFF);
    EXPECT_EQ(middle.substr(43, 4), hex) << middle;
    const e2e::LoggedScreen& p2 = screens[pages[1]];
    EXPECT_EQ(p2.At(4, 10, 7), "H(  20)");
    EXPECT_EQ(p2.At(24, 1, 29), "...strike a key when ready...");
}

}  // namespace

namespace {

// Single-step: keys other than space, Esc and P do nothing.
TEST_F(GalunderWalk, SingleStepIgnoresOtherKeys) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", kFloatNew + "{Enter}{Enter}{Enter}{Enter}" "xq{Enter} " "{Esc}" + kLeaveUnsaved);
    int atZero = 0;
    for (const e2e::LoggedScreen& s : screens) atZero += e2e::Has(s.Text(), "Time sample index =  0\n");
    EXPECT_EQ(atZero, 4);  // the first wait and the three ignored keys
    ScreenWith("Time sample index =  1\n");
    ScreenWith("Time index = 1 .   Buffer contains 2 values.");
}

// A printer that is not ready: the tone and the question; Continue asks
// again, Cancel prints nothing.
TEST_F(GalunderWalk, PrinterNotReadyCancelsThePrint) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF",
             kFloatNew + "{Enter}{Enter}{Enter}{Down}{Enter}{Poll 5}{Esc}" "{Down}{Enter}{Down}{Enter}"
                 "{Down}{Enter}" "{Enter}" + kLeaveUnsaved,
             "IR", "", {{"VELKOR_LPT1", folder + "/no such folder/LPT1.PRN"}});
    ScreenWith("LINE PRINTER MAY NOT BE ONLINE");
    EXPECT_EQ(e2e::Tones(run.log), 2);
    EXPECT_FALSE(std::filesystem::exists(folder + "/no such folder"));
    EXPECT_EQ(Field("TimeIndex"), "5");
}

}  // namespace
