// The demonstration program run headless from a key script: every dialog of
// the screen library walked end to end, its screens read from the log.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A log that ends in the middle of a screen leaves fewer than 25 rows here, so check the size
// before indexing rows.
struct Screen {
    int number = 0;
    std::vector<std::string> rows;  // 25 rows, UTF-8, trailing blanks dropped
    bool afterTone = false;         // a tone was logged just before this screen
};

struct RunResult {
    int status = -1;
    std::vector<Screen> screens;
};

// The scratch folder is named after the process id alone, so every run in one test process uses
// the same folder. Runs must follow one another and never overlap.
RunResult RunLibDemo(const std::string& keys, const std::string& extraEnv = "") {
    const fs::path dir = fs::path(::testing::TempDir()) / ("libdemo_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // key script before the program is started.
    std::ofstream(dir / "keys") << keys;
    // The cd makes the relative names "keys" and "log" land in the scratch folder. The fixed clock
    // and date make the menu's top row predictable. extraEnv is pasted in front of the program
    // path as arguments of env, so it must be NAME=value words, and quoting is up to the caller.
    const std::string cmd =
        "cd '" + dir.string() +
        "' && env -u VELKOR_SESSION VELKOR_DISPLAY=headless VELKOR_KEYS=keys VELKOR_SCREENS=log "
        "VELKOR_CLOCK=10:11:12 VELKOR_DATE=12-21-2026 " +
        extraEnv + " '" LIBDEMO_PATH "' </dev/null >/dev/null 2>&1";
    RunResult r;
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code. A run ended by a signal is reported as
    // -1, which no normal exit can give.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream log(dir / "log");
    std::string line;
    bool tone = false;
    while (std::getline(log, line)) {
        // The tone is remembered until the next screen header, handed to that screen and then
        // cleared, so one tone marks one screen only.
        if (line == "--- LIBDEMO tone") {
            tone = true;
        } else if (line.rfind("--- LIBDEMO screen ", 0) == 0) {
            Screen s;
            // The prefix "--- LIBDEMO screen " is 19 characters long, so the number starts at
            // index 19. Change both together.
            s.number = std::stoi(line.substr(19));
            s.afterTone = tone;
            tone = false;
            for (int k = 0; k < 25 && std::getline(log, line); ++k) s.rows.push_back(line);
            r.screens.push_back(s);
        }
    }
    fs::remove_all(dir);
    return r;
}

// The first screen whose row (1-based) reads text, or -1.
int Find(const RunResult& r, int row, const std::string& text, int from = 0) {
    // A negative from becomes a huge unsigned index, so the loop does not run and the result is
    // -1. Screens cut short are passed over, and the row must match in full, not just contain the
    // text.
    for (std::size_t i = static_cast<std::size_t>(from); i < r.screens.size(); ++i)
        if (r.screens[i].rows.size() == 25 &&
            r.screens[i].rows[static_cast<std::size_t>(row - 1)] == text)
            return static_cast<int>(i);
    return -1;
}

std::string Pad(int blanks, const std::string& s) {
    return std::string(static_cast<std::size_t>(blanks), ' ') + s;
}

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

// The walk runs once for the whole suite and its result is shared, so the tests must only read it.
class LibDemo : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The printer path lies in a folder that is not expected to exist, which is what brings up
        // the printer dialog in item 6.
        walk = new RunResult(RunLibDemo(kWalk, "VELKOR_LPT1=/nonexistent-folder/lpt1"));
    }
    static void TearDownTestSuite() { delete walk; }
    static RunResult* walk;
};
RunResult* LibDemo::walk = nullptr;

TEST_F(LibDemo, EndsNormallyOnEsc) {
    EXPECT_EQ(walk->status, 0);
    EXPECT_GT(walk->screens.size(), 30u);
}

TEST_F(LibDemo, BoxMenuScreen) {
    ASSERT_FALSE(walk->screens.empty());
    // The rows vector counts from 0, while Find takes screen rows from 1: rows[2] here is screen
    // row 3.
    const Screen& s = walk->screens[0];
    EXPECT_EQ(s.rows[0],
              "12-21-2026                         VELKOR(R)                           10:11:12");
    EXPECT_EQ(s.rows[2], Pad(12, "╔════════════════╡LIBRARY DEMONSTRATION╞════════════════╗"));
    EXPECT_EQ(s.rows[4], Pad(12, "║ 1 Choice box                                          ║"));
    EXPECT_EQ(s.rows[18], Pad(12, "║ 8 Banner and title line                               ║"));
    EXPECT_EQ(s.rows[20], Pad(12, "╚═══════════════════════════════════════════════════════╝"));
    EXPECT_EQ(s.rows[22], Pad(14, "[Type Esc to EXIT].....Choice? .... ▬"));
    EXPECT_EQ(s.rows[24],
              " Use cursor keys or type menu item number. [Strike ENTER key to make selection]");
}

TEST_F(LibDemo, ChoiceBoxSkipsTheSeparator) {
    const int i = Find(*walk, 5, Pad(19, "┌─SELECT BAND TYPE─┐"));
    ASSERT_GE(i, 0);
    const Screen& s = walk->screens[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.rows[5], Pad(19, "│     Lowpass      │"));
    EXPECT_EQ(s.rows[7], Pad(19, "│                  │"));
    EXPECT_EQ(s.rows[10], Pad(19, "│                  │"));
    EXPECT_EQ(s.rows[11], Pad(19, "└─── ↑ ↓ ◄─┘ Esc───┘"));
    // Separators count as choices: Lowpass on rows[5] is 1 and the blank on rows[7] is 3. Two
    // Downs therefore go from 1 to 2 and then over 3 to 4. Searching from i keeps the match after
    // the box was shown.
    const int after = Find(*walk, 20, "    Choice = 4", i);
    ASSERT_GE(after, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(after)].rows[4],
              "");  // the box is gone: screen restored
}

TEST_F(LibDemo, MessageBoxAndItsKey) {
    const int i = Find(*walk, 12, Pad(19, "Design stored in C:\\FILTERS\\BUTTR04A.FDF"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(i)].rows[12],
              Pad(17, "...strike a key when ready...(Esc to cancel)..."));
    // 120 is the code of the "x" that the walk types to close the box.
    const int after = Find(*walk, 20, "    Key = 120", i);
    ASSERT_GE(after, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(after)].rows[11], "");
}

TEST_F(LibDemo, FieldEditorAndFileNameCheck) {
    const int i = Find(*walk, 8, "    File name: C:\\FILTERS\\X.FDF");
    ASSERT_GE(i, 0);
    EXPECT_GE(Find(*walk, 8, "    File name: C:\\FILTERS\\", i), 0);
    // In "C:\FILTERS\Y.LST" the backslashes stand at 3 and 11, counted from 1, so the backward
    // search reports 11.
    const int done = Find(*walk, 12, "    Text = [C:\\FILTERS\\Y.LST]  Key = 13", i);
    ASSERT_GE(done, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(done)].rows[12],
              "    Valid = -1  Last backslash at 11");
}

TEST_F(LibDemo, ParameterTable) {
    // Only 100 is typed. The bare Enters keep 4000 and 512, yet one changed value is enough for
    // "Changed = Y".
    const int i = Find(*walk, 12, "    Values = 100 4000 512");
    ASSERT_GE(i, 0);
    const Screen& s = walk->screens[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.rows[12], "    Changed = Y  Esc = no");
    EXPECT_EQ(s.rows[5], "         Start frequency (Hz)  100");
    EXPECT_EQ(s.rows[6], "         Stop frequency (Hz)   4.00000E+03");
    EXPECT_EQ(s.rows[24],
              " Type new values. ↓ or ENTER for no change. ESC to exit. ↑ to redo parameters.");
}

TEST_F(LibDemo, NumberForms) {
    const int i = Find(*walk, 4, "    value          plain          engineering    #####.##");
    ASSERT_GE(i, 0);
    const Screen& s = walk->screens[static_cast<std::size_t>(i)];
    // The sixth value, 12345680, has eight digits before the point and cannot fit #####.##. The
    // expected cell shows a percent sign and only the tail, 5680.00.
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
    // The heading was found on screen row 4, which is rows[3], so the eight value lines start at
    // rows[4].
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s.rows[static_cast<std::size_t>(4 + k)], rows[k]);
}

TEST_F(LibDemo, PrinterNotReadyDialog) {
    const int i = Find(*walk, 16, Pad(21, "┌─LINE PRINTER MAY NOT BE ONLINE─┐"));
    ASSERT_GE(i, 0);
    const Screen& s = walk->screens[static_cast<std::size_t>(i)];
    EXPECT_TRUE(s.afterTone);
    EXPECT_EQ(s.rows[16], Pad(21, "│   Cancel printing operation    │"));
    EXPECT_EQ(s.rows[17], Pad(21, "│       Continue printing        │"));
    EXPECT_EQ(s.rows[19], Pad(21, "└─────────── ↑ ↓ ◄─┘ ────────────┘"));
    // Down moves from "Cancel" to "Continue" before Enter, giving 0. A ready printer also gives 0
    // without any dialog, so 0 means printing goes on.
    const int after = Find(*walk, 20, "    Printer dialog = 0", i);
    ASSERT_GE(after, 0);
    EXPECT_EQ(walk->screens[static_cast<std::size_t>(after)].rows[15], "");
}

TEST_F(LibDemo, WaitForKeyBannerAndTitle) {
    const int i = Find(*walk, 10, "    ...strike a key when ready...");
    ASSERT_GE(i, 0);
    EXPECT_GE(Find(*walk, 12, "    Key = 107", i), 0);
    // The banner has 50 characters and is centred at 40 - 25 = column 15, hence the 14 blanks
    // before it.
    const int b = Find(*walk, 25, Pad(14, "VELKOR filter design suite - library demonstration"));
    ASSERT_GE(b, 0);
    const Screen& s = walk->screens[static_cast<std::size_t>(b)];
    EXPECT_EQ(s.rows[5], Pad(30, "FILE C:\\FILTERS\\BUTTR04A.FDF"));
    EXPECT_EQ(s.rows[11], "    Cursor row after the banner = 10");
}

// The printer file is a relative name, so it falls in the scratch folder, where it can be created.
// The script has no Down because no dialog is expected to take it; the last check passes when Find
// returns -1.
TEST(LibDemoRun, ReadyPrinterShowsNoDialogAndEscLeavesTheMenu) {
    const RunResult r = RunLibDemo("6{Enter}{Esc}", "VELKOR_LPT1=lpt1.prn");
    EXPECT_EQ(r.status, 0);
    EXPECT_GE(Find(r, 20, "    Printer dialog = 0"), 0);
    EXPECT_LT(Find(r, 16, Pad(21, "┌─LINE PRINTER MAY NOT BE ONLINE─┐")), 0);
}

// The script opens item 1 and then runs out of keys. The program must end with its own status 3
// rather than wait for input that cannot come.
TEST(LibDemoRun, ExhaustedScriptEndsWithStatusThree) {
    const RunResult r = RunLibDemo("1");
    EXPECT_EQ(r.status, 3);
}

}  // namespace
