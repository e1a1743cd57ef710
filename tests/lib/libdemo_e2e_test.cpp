// The demonstration program run headless from a key script: every dialog of
// the screen library walked end to end, its screens read from the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_util.h"

namespace {

// Holds what the tests need from one finished run: its exit status and the screens taken from its
// log. The status starts at -1, which is neither the 0 of a normal end nor the 3 of a script that
// ran out of keys.
struct RunResult {
    int status = -1;
    std::vector<e2e::LoggedScreen> screens;
};

// The clock and date are fixed in the environment because the top row of the menu screen shows
// both, and BoxMenuScreen compares that row as a whole.
RunResult RunLibDemo(const std::string& keys, std::vector<e2e::EnvVar> env = {}) {
    env.emplace_back("VELKOR_CLOCK", "10:11:12");
    env.emplace_back("VELKOR_DATE", "12-21-2026");
    const e2e::Run run = e2e::RunProgram("libdemo", {.keys = keys, .env = env});
    return {run.status, e2e::Screens(run.log)};
}

// The first screen whose row (1-based) reads text, or -1.
int Find(const RunResult& r, int row, const std::string& text, int from = 0) {
    // FindLine counts rows from 1, while lines[] counts from 0: a text found in row 12 is read
    // back as lines[11], and lines[12] is the row below it.
    const std::size_t i = e2e::FindLine(r.screens, row, text, static_cast<std::size_t>(from));
    // The "not found" value becomes -1 so that a test can assert i >= 0 before it uses i as an
    // index.
    return i == e2e::npos ? -1 : static_cast<int>(i);
}

// The blanks must not be negative: the cast to size_t would turn -1 into a huge length.
std::string Pad(int blanks, const std::string& s) {
    return std::string(static_cast<std::size_t>(blanks), ' ') + s;
}

// Each piece opens one menu item with its digit, works through its dialog and ends with an Enter
// that leaves the result screen; the last Esc leaves the menu. In item 3 the five backspaces
// remove X.FDF before Y.LST is typed. In item 4 the keys after the 4 are the value 100, two Enters
// that keep the other values, and the Enter for the result. Changing a key here changes what the
// tests below must find.
const char* kWalk =
    "1{Down}{Down}{Enter}{Enter}"
    "2x{Enter}"
    "3{End}{BS}{BS}{BS}{BS}{BS}Y.LST{Enter}{Enter}"
    "4100{Enter}{Enter}{Enter}{Enter}"
    "5{Enter}"
    "6{Down}{Enter}{Enter}"
    "7k{Enter}"
    "8{Enter}"
    "{Esc}";

class LibDemo : public ::testing::Test {
  protected:
    // The program runs once for the suite and the tests read the same result, so none of them may
    // change it. The printer path lies in a folder that does not exist, which brings up the dialog
    // PrinterNotReadyDialog looks for.
    static void SetUpTestSuite() {
        walk = new RunResult(RunLibDemo(kWalk, {{"VELKOR_LPT1", "/nonexistent-folder/lpt1"}}));
    }
    static void TearDownTestSuite() { delete walk; }
    // Null until SetUpTestSuite has run; the tests use it without a check of their own.
    static RunResult* walk;
};
RunResult* LibDemo::walk = nullptr;

TEST_F(LibDemo, EndsNormallyOnEsc) {
    EXPECT_EQ(walk->status, 0);
    // The script has 42 keys; the bound asks for more than 30 logged screens and leaves the exact
    // count open.
    EXPECT_GT(walk->screens.size(), 30u);
}

TEST_F(LibDemo, BoxMenuScreen) {
    // Stops the test here when the log is empty, since screens[0] would then be out of range.
    ASSERT_FALSE(walk->screens.empty());
    const e2e::LoggedScreen& s = walk->screens[0];
    EXPECT_EQ(s.lines[0],
              "12-21-2026                         VELKOR(R)                           10:11:12");
    EXPECT_EQ(s.lines[2], Pad(12, "╔════════════════╡LIBRARY DEMONSTRATION╞════════════════╗"));
    EXPECT_EQ(s.lines[4], Pad(12, "║ 1 Choice box                                          ║"));
    // The items stand two rows apart, so item 8 is at index 4 + 2 * 7 = 18.
    EXPECT_EQ(s.lines[18], Pad(12, "║ 8 Banner and title line                               ║"));
    EXPECT_EQ(s.lines[20], Pad(12, "╚═══════════════════════════════════════════════════════╝"));
    EXPECT_EQ(s.lines[22], Pad(14, "[Type Esc to EXIT].....Choice? .... ▬"));
    EXPECT_EQ(s.lines[24],
              " Use cursor keys or type menu item number. [Strike ENTER key to make selection]");
}

TEST_F(LibDemo, ChoiceBoxSkipsTheSeparator) {
    const int i = Find(*walk, 5, Pad(19, "┌─SELECT BAND TYPE─┐"));
    ASSERT_GE(i, 0);
    const e2e::LoggedScreen& s = walk->screens[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.lines[5], Pad(19, "│     Lowpass      │"));
    // Items 3 and 6 are the blank separators. From item 1, the first Down goes to 2 and the second
    // passes over 3 to 4, hence "Choice = 4" below.
    EXPECT_EQ(s.lines[7], Pad(19, "│                  │"));
    EXPECT_EQ(s.lines[10], Pad(19, "│                  │"));
    EXPECT_EQ(s.lines[11], Pad(19, "└─── ↑ ↓ ◄─┘ Esc───┘"));
    const int after = Find(*walk, 20, "    Choice = 4", i);
    ASSERT_GE(after, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(after)].lines[4],
              "");  // the box is gone: screen restored
}

TEST_F(LibDemo, MessageBoxAndItsKey) {
    const int i = Find(*walk, 12, Pad(19, "Design stored in C:\\FILTERS\\BUTTR04A.FDF"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(i)].lines[12],
              Pad(17, "...strike a key when ready...(Esc to cancel)..."));
    // 120 is the character code of the x that kWalk types at the message box.
    const int after = Find(*walk, 20, "    Key = 120", i);
    ASSERT_GE(after, 0);
    // Row 12 held the message, so an empty row shows that the box was taken away.
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(after)].lines[11], "");
}

TEST_F(LibDemo, FieldEditorAndFileNameCheck) {
    const int i = Find(*walk, 8, "    File name: C:\\FILTERS\\X.FDF");
    ASSERT_GE(i, 0);
    // The row after the five backspaces: the folder is left and the new name is not typed yet.
    EXPECT_GE(Find(*walk, 8, "    File name: C:\\FILTERS\\", i), 0);
    // The field editor reports the key that ended it, here 13 for Enter.
    const int done = Find(*walk, 12, "    Text = [C:\\FILTERS\\Y.LST]  Key = 13", i);
    ASSERT_GE(done, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(done)].lines[12],
              "    Valid = -1  Last backslash at 11");
}

TEST_F(LibDemo, ParameterTable) {
    // 100 was typed; 4000 and 512 are the offered values, kept by a plain Enter.
    const int i = Find(*walk, 12, "    Values = 100 4000 512");
    ASSERT_GE(i, 0);
    const e2e::LoggedScreen& s = walk->screens[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.lines[12], "    Changed = Y  Esc = no");
    EXPECT_EQ(s.lines[5], "         Start frequency (Hz)  100");
    // 4000 is shown with an exponent, while the 100 in the row above stays plain.
    EXPECT_EQ(s.lines[6], "         Stop frequency (Hz)   4.00000E+03");
    EXPECT_EQ(s.lines[24],
              " Type new values. ↓ or ENTER for no change. ESC to exit. ↑ to redo parameters.");
}

TEST_F(LibDemo, NumberForms) {
    const int i = Find(*walk, 4, "    value          plain          engineering    #####.##");
    ASSERT_GE(i, 0);
    const e2e::LoggedScreen& s = walk->screens[static_cast<std::size_t>(i)];
    // The columns are the value, its plain form, its engineering form, the fixed form #####.## and
    // a picture chosen for the value. 12345680.00 does not fit the eight cells of #####.##, so a %
    // takes the first cell and the last seven characters, 5680.00, follow it. 5E-04 rounds to 0.00
    // there.
    const char* rows[] = {
        "     12.5          12.5           12.5              12.50  ###.####",
        "     8000          8000           8.00000E+03     8000.00  ##.#####^^^^",
        "     .25           .25            0.25               0.25  ##.######",
        "    -3             -3             -3                -3.00  ##.#####",
        "     5E-04         5E-04          500.000E-06        0.00  ####.###^^^^",
        "     1.234568E+07  1.234568E+07   12.3457E+06    %5680.00  ###.####^^^^",
        "     50            50             50                50.00  ###.####",
        "     0             0              0                  0.00  ##.#####",
    };
    // The heading was found in row 4, index 3, so the eight value rows start at index 4.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s.lines[static_cast<std::size_t>(4 + k)], rows[k]);
}

TEST_F(LibDemo, PrinterNotReadyDialog) {
    const int i = Find(*walk, 16, Pad(21, "┌─LINE PRINTER MAY NOT BE ONLINE─┐"));
    ASSERT_GE(i, 0);
    const e2e::LoggedScreen& s = walk->screens[static_cast<std::size_t>(i)];
    // At least one tone must have been logged before this screen.
    EXPECT_GT(s.tonesBefore, 0);
    EXPECT_EQ(s.lines[16], Pad(21, "│   Cancel printing operation    │"));
    EXPECT_EQ(s.lines[17], Pad(21, "│       Continue printing        │"));
    EXPECT_EQ(s.lines[19], Pad(21, "└─────────── ↑ ↓ ◄─┘ ────────────┘"));
    // Down and Enter end the dialog with 0, the same result a ready printer gives without any
    // dialog.
    const int after = Find(*walk, 20, "    Printer dialog = 0", i);
    ASSERT_GE(after, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(after)].lines[15], "");
}

TEST_F(LibDemo, WaitForKeyBannerAndTitle) {
    const int i = Find(*walk, 10, "    ...strike a key when ready...");
    ASSERT_GE(i, 0);
    EXPECT_GE(Find(*walk, 12, "    Key = 107", i), 0);
    // The banner has 50 characters and starts at column 40 - 25 = 15, behind 14 blanks.
    const int b = Find(*walk, 25, Pad(14, "VELKOR filter design suite - library demonstration"));
    ASSERT_GE(b, 0);
    const e2e::LoggedScreen& s = walk->screens[static_cast<std::size_t>(b)];
    EXPECT_EQ(s.lines[5], Pad(30, "FILE C:\\FILTERS\\BUTTR04A.FDF"));
    EXPECT_EQ(s.lines[11], "    Cursor row after the banner = 10");
}

TEST(LibDemoRun, ReadyPrinterShowsNoDialogAndEscLeavesTheMenu) {
    const RunResult r = RunLibDemo("6{Enter}{Esc}", {{"VELKOR_LPT1", "lpt1.prn"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_GE(Find(r, 20, "    Printer dialog = 0"), 0);
    // Find gives -1 when no screen has the box title, so "less than 0" means the dialog never came
    // up.
    EXPECT_LT(Find(r, 16, Pad(21, "┌─LINE PRINTER MAY NOT BE ONLINE─┐")), 0);
}

// The one key opens the choice box, which then waits for a key the script does not have. The
// program must end with a status of its own instead of waiting on.
TEST(LibDemoRun, ExhaustedScriptEndsWithStatusThree) {
    const RunResult r = RunLibDemo("1");
    EXPECT_EQ(r.status, 3);
}

}  // namespace
