// The terminal is given back as the user had it, whichever way the suite
// ends or hands it over: an interactive shell in a tmux pane starts the
// suite, and `stty -a` read there before and after must agree, with no
// session folder left behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "e2e_util.h"
#include "tty_pane.h"

namespace fs = std::filesystem;

namespace {

enum class End { Exit, Signal, StopAndContinue, ShellToDos, NamedProgram, NestedSuite };

// The session folders a run left in its folder (its TMPDIR).
std::string LeftSessions(const std::string& folder) {
    std::string left;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("velkor-", 0) == 0) left += e.path().filename().string() + " ";
    return left;
}

bool Gone(pid_t pid) {
    const std::string stat = e2e::ReadFile("/proc/" + std::to_string(pid) + "/stat");
    if (stat.empty()) return true;
    const std::size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z';
}

// A pane running an interactive bash in `folder`, the suite's variables
// cleared, its session folders made in `folder`.
std::string ShellCommand(const std::string& folder) {
    std::string command = "cd " + e2e::Quote(folder) + " && exec env";
    for (const std::string& v : e2e::internal::ClearedVariables()) command += " -u " + v;
    command += " TMPDIR=" + e2e::Quote(folder) + " SHELL=/bin/sh PS1='$ ' PATH=" +
               e2e::Quote(folder + "/tools:" + std::string(std::getenv("PATH"))) + " bash --norc --noprofile -i";
    return command;
}

TEST(TerminalGivenBack, OnEveryWayOutAndAcrossAChain) {
    // To a stand-in and back (two programs started by a chain), then to a
    // program that is not installed: the menu stays on the Time-Response column.
    const std::string chainAndBack = "{Enter}x{Right}{Right}{Right}{Down}{Down}{Enter}{Enter}";
    const struct {
        const char* name;
        End end;
        int signal;
    } cases[] = {
        {"exit", End::Exit, 0},
        {"term", End::Signal, SIGTERM},
        {"hup", End::Signal, SIGHUP},
        {"int", End::Signal, SIGINT},
        {"quit", End::Signal, SIGQUIT},
        {"stop", End::StopAndContinue, 0},
        {"shell", End::ShellToDos, 0},
        {"named program", End::NamedProgram, 0},
        {"nested", End::NestedSuite, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = e2e::NewFolder(std::string("term-") + c.name);
        const std::string bin = e2e::internal::ProgramFolder(folder, {.programs = {{"armintok", "chaindemo"}}});
        const std::string velkor = e2e::Quote(bin + "/velkor25");

        fs::create_directories(folder + "/tools");
        e2e::Touch(folder + "/tools/hello", "#!/bin/sh\necho HELLO FROM $PWD\n");
        fs::permissions(folder + "/tools/hello", fs::perms::owner_all);
        const e2e::TmuxPane pane(folder + ".io", ShellCommand(folder));
        if (pane.Failure() == "no tmux") GTEST_SKIP() << pane.Failure();
        ASSERT_EQ(pane.Failure(), "");
        ASSERT_TRUE(pane.WaitFor("$", 10000)) << pane.Capture();
        pane.TypeLine("stty -a > before.txt; echo RE''ADY");
        ASSERT_TRUE(pane.WaitFor("READY", 10000)) << pane.Capture();
        // The suite's pid is kept; stty right after it ends reads the mode it
        // left, before the interactive shell puts back a mode of its own. A
        // stop must reach the job itself, so it runs the suite alone.
        const std::string start = "echo $$ > pid; exec " + velkor;
        if (c.end == End::StopAndContinue)
            pane.TypeLine("sh -c " + e2e::Quote(start));
        else
            pane.TypeLine("sh -c " + e2e::Quote("sh -c " + e2e::Quote(start) + "; stty -a > direct.txt"));
        ASSERT_TRUE(pane.WaitFor("Enter one of the above drive letters", 10000)) << pane.Capture();
        pane.Settle(300, std::chrono::seconds(10), true);
        const pid_t pid = std::atoi(e2e::ReadFile(folder + "/pid").c_str());
        ASSERT_GT(pid, 0);
        pane.Type(e2e::kShellSetUp);
        ASSERT_TRUE(pane.WaitFor("ESC to exit", 10000)) << pane.Capture();

        // The modes that must read as before.txt.
        std::vector<std::string> same = {"after.txt"};
        if (c.end != End::StopAndContinue) same.push_back("direct.txt");
        pane.Type(chainAndBack);
        ASSERT_TRUE(pane.WaitFor("Compute Impulse", 10000)) << pane.Capture();
        switch (c.end) {
            case End::Exit:
                pane.Type(e2e::kShellLeave);
                break;
            case End::Signal:
                ::kill(pid, c.signal);
                break;
            case End::StopAndContinue:
                ::kill(pid, SIGTSTP);
                ASSERT_TRUE(pane.WaitFor("Stopped", 10000)) << pane.Capture();
                pane.TypeLine("stty -a > stopped.txt; echo ST''OPPED");
                ASSERT_TRUE(pane.WaitFor("STOPPED", 10000)) << pane.Capture();
                same.push_back("stopped.txt");
                pane.TypeLine("fg");
                // Redrawn whole, and the keys move the menu again.
                ASSERT_TRUE(pane.WaitFor("ESC to exit", 10000)) << pane.Capture();
                EXPECT_EQ(pane.Capture().find("Fourier Spectrum"), std::string::npos);
                pane.Type("{Right}");
                EXPECT_TRUE(pane.WaitFor("Fourier Spectrum", 10000)) << pane.Capture();
                pane.Type(e2e::kShellLeave);
                break;
            case End::ShellToDos:
                pane.Type("{Left}{Left}{Down}{Enter}{Down}{Enter}");
                ASSERT_TRUE(pane.WaitFor("..type exit to return to VELKOR", 10000)) << pane.Capture();
                pane.TypeLine("stty -a > inside.txt; exit");
                same.push_back("inside.txt");
                ASSERT_TRUE(pane.WaitFor("ESC to exit", 10000)) << pane.Capture();
                pane.Type(e2e::kShellLeave);
                break;
            case End::NamedProgram:
                // Its output stays on the terminal until a key.
                pane.Type("{Left}{Left}{Down}{Enter}{Down}{Down}{Enter}HELLO{Enter}{Down}{Down}{Enter}");
                ASSERT_TRUE(pane.WaitFor("HELLO FROM " + folder, 10000)) << pane.Capture();
                ASSERT_TRUE(pane.WaitFor("..strike a key to return to VELKOR", 10000)) << pane.Capture();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                EXPECT_NE(pane.Capture().find("HELLO FROM " + folder), std::string::npos) << pane.Capture();
                pane.Type("x");
                ASSERT_TRUE(pane.WaitFor("ESC to exit", 10000)) << pane.Capture();
                pane.Type(e2e::kShellLeave);
                break;
            case End::NestedSuite:
                pane.Type("{Left}{Left}{Down}{Enter}{Down}{Enter}");
                ASSERT_TRUE(pane.WaitFor("type", 10000)) << pane.Capture();
                pane.Settle(300, std::chrono::seconds(10), false);
                pane.TypeLine(velkor);
                // A suite of its own: its title screen, not a diff over the shell's text.
                ASSERT_TRUE(pane.WaitFor("Digital Filter Design and Analysis", 10000)) << pane.Capture();
                pane.Settle(300, std::chrono::seconds(10), true);
                EXPECT_EQ(pane.Capture().find("$ "), std::string::npos) << pane.Capture();
                pane.Type("{Enter}{Enter}");
                ASSERT_TRUE(pane.WaitFor("ESC to exit", 10000)) << pane.Capture();
                pane.Type(e2e::kShellLeave);
                pane.Settle(300, std::chrono::seconds(10), false);
                pane.TypeLine("exit");
                ASSERT_TRUE(pane.WaitFor("ESC to exit", 10000)) << pane.Capture();
                // The outer suite chains on, and back.
                pane.Type("{Left}{Enter}");
                ASSERT_TRUE(pane.WaitFor("CHAIN DEMO", 10000)) << pane.Capture();
                pane.Type("x");
                ASSERT_TRUE(pane.WaitFor("ESC to exit", 10000)) << pane.Capture();
                pane.Type(e2e::kShellLeave);
                break;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Gone(pid) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ASSERT_TRUE(Gone(pid)) << pane.Capture();
        pane.Settle(200, std::chrono::seconds(5), false);
        pane.TypeLine("stty -a > after.txt; echo CHE''CKED");
        ASSERT_TRUE(pane.WaitFor("CHECKED", 10000)) << pane.Capture();
        const std::string before = e2e::ReadFile(folder + "/before.txt");
        ASSERT_NE(before, "");
        for (const std::string& file : same) EXPECT_EQ(e2e::ReadFile(folder + "/" + file), before) << file;
        EXPECT_EQ(LeftSessions(folder), "");
    }
}

}  // namespace

namespace {

// The pane running a built program in a new folder, as the tty front end.
std::string ProgramCommand(const std::string& folder, const std::string& program) {
    std::string command = "cd " + e2e::Quote(folder) + " && env";
    for (const std::string& v : e2e::internal::ClearedVariables()) command += " -u " + v;
    command += " VELKOR_DISPLAY=tty TMPDIR=" + e2e::Quote(folder) + " " +
               e2e::Quote(e2e::BinDir() + "/" + program) + "; sleep 5";
    return command;
}

std::string Row(const std::string& pane, const std::string& start) {
    const std::size_t at = pane.find(start);
    return at == std::string::npos ? "" : pane.substr(at, pane.find('\n', at) - at);
}

TEST(LiveScreens, APollingProgramIsSeenCountingAndABurstOfTonesRingsAtARate) {
    const std::string folder = e2e::NewFolder("pollcount");
    const e2e::TmuxPane pane(folder + ".io", ProgramCommand(folder, "pollcount"));
    if (pane.Failure() == "no tmux") GTEST_SKIP() << pane.Failure();
    ASSERT_EQ(pane.Failure(), "");
    const std::string out = folder + ".io/out.bin";
    pane.RecordOutput(out);
    ASSERT_TRUE(pane.WaitFor("count ", 10000)) << pane.Capture();
    // No key yet: the program never waited, yet the count moves on screen.
    const std::string first = Row(pane.Capture(), "count ");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string second = Row(pane.Capture(), "count ");
    EXPECT_NE(first, "");
    EXPECT_NE(first, second);
    pane.Type("x");
    ASSERT_TRUE(pane.WaitFor("tones ", 10000)) << pane.Capture();
    const int tones = std::atoi(Row(pane.Capture(), "tones ").c_str() + 6);
    const std::string bytes = e2e::ReadFile(out);
    const auto bells = std::count(bytes.begin(), bytes.end(), '\a');
    // Every tone is counted; some 60 tones in 600 ms ring three times.
    EXPECT_GT(tones, 30);
    EXPECT_GE(bells, 2);
    EXPECT_LE(bells, 4);
    pane.Type("x");
}

}  // namespace

namespace {

TEST(TerminalSize, ASmallTerminalIsToldInLinesItHoldsAndAResizeRedrawsAtOnce) {
    const std::string folder = e2e::NewFolder("resize");
    const e2e::TmuxPane pane(folder + ".io", ProgramCommand(folder, "velkor25"));
    if (pane.Failure() == "no tmux") GTEST_SKIP() << pane.Failure();
    ASSERT_EQ(pane.Failure(), "");
    ASSERT_TRUE(pane.WaitFor("Enter one of the above drive letters", 10000)) << pane.Capture();
    pane.Resize(24, 10);
    ASSERT_TRUE(pane.WaitFor("this one is 24 x 10.", 5000)) << pane.Capture();
    const std::string small = pane.Capture();
    for (const char* line : {"VELKOR needs a terminal", "of at least 80 x 25;", "Please enlarge it."})
        EXPECT_NE(small.find(line), std::string::npos) << small;
    // Larger again, without a key: the screen comes back whole.
    pane.Resize(80, 25);
    ASSERT_TRUE(pane.WaitFor("Enter one of the above drive letters", 5000)) << pane.Capture();
    pane.Settle(200, std::chrono::seconds(5), true);
    EXPECT_EQ(pane.Capture().find("enlarge"), std::string::npos) << pane.Capture();
    EXPECT_NE(pane.Capture().find("Digital Filter Design and Analysis"), std::string::npos) << pane.Capture();
}

}  // namespace

namespace {

// The number of braille characters (U+2801 to U+28FF) in a text.
int BrailleDots(const std::string& text) {
    int n = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xE2 && (static_cast<unsigned char>(text[i + 1]) & 0xFC) == 0xA0 &&
            !(text[i + 1] == '\xa0' && text[i + 2] == '\x80'))
            ++n;
    return n;
}

// The column (0-based) where `text` starts in a row of the pane, counted in
// characters; npos when it is not there.
std::size_t Column(const std::string& row, const std::string& text) {
    const std::size_t at = row.find(text);
    if (at == std::string::npos) return at;
    std::size_t col = 0;
    for (std::size_t i = 0; i < at; ++i) col += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
    return col;
}

std::string Line(const std::string& pane, int row) {
    std::istringstream in(pane);
    std::string line;
    for (int i = 0; i < row && std::getline(in, line); ++i) {}
    return line;
}

TEST(GraphicsInTheTerminal, APageOfFieldsReadsAsTextAtItsCellsInEveryForm) {
    const struct {
        const char* form;  // VELKOR_GRAPHICS, "" for the form tmux is found to have
        const char* sent;  // in what the program wrote
        bool cells;        // the pane reads as text
    } forms[] = {
        {"", "\x1b[6;1H", true},   // tmux answers no kitty query and lists no sixel: cells
        {"blocks", "\xe2\x96\x80", true},
        {"sixel", "\x1bP0;0;0q", false},
        {"kitty", "\x1b_Ga=T,f=100", false},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        const std::string folder = e2e::NewFolder("pagefields");
        // A moment for the output to be recorded from the start.
        const std::string command =
            "sleep 0.3; export VELKOR_GRAPHICS=" + std::string(f.form) + "; " + ProgramCommand(folder, "pagefields");
        const e2e::TmuxPane pane(folder + ".io", command);
        if (pane.Failure() == "no tmux") GTEST_SKIP() << pane.Failure();
        ASSERT_EQ(pane.Failure(), "");
        const std::string out = folder + ".io/out.bin";
        pane.RecordOutput(out);
        if (f.cells) {
            ASSERT_TRUE(pane.WaitFor("Sampling frequency  :  8000", 10000)) << pane.Capture();
            pane.Settle(200, std::chrono::seconds(5), true);
            const std::string shown = pane.Capture();
            // The texts at their cells; the frame as dots or blocks.
            EXPECT_EQ(Column(Line(shown, 3), "SPECIFICATION FORM"), 29u) << shown;
            EXPECT_EQ(Column(Line(shown, 6), "Sampling frequency  :  8000"), 4u) << shown;
            EXPECT_EQ(Column(Line(shown, 22), "Esc to leave"), 4u) << shown;
            if (std::string(f.form) == "blocks")
                EXPECT_EQ(BrailleDots(shown), 0) << shown;
            else
                EXPECT_GT(BrailleDots(shown), 150) << shown;
        } else {
            pane.Settle(300, std::chrono::seconds(5), false);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (e2e::ReadFile(out).find(f.sent) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_NE(e2e::ReadFile(out).find(f.sent), std::string::npos);
        // The key that leaves the page works as ever.
        pane.Type("{Esc}");
        EXPECT_TRUE(pane.WaitFor("LEFT THE PAGE", 10000)) << pane.Capture();
        EXPECT_EQ(BrailleDots(pane.Capture()), 0) << pane.Capture();
        pane.Type("x");
    }
}

TEST(GraphicsInTheTerminal, APlotShowsItsFrameCurveAndGlyphLabelsAsDots) {
    const std::string folder = e2e::NewFolder("plotdemo");
    const e2e::TmuxPane pane(folder + ".io", ProgramCommand(folder, "plotdemo"));
    if (pane.Failure() == "no tmux") GTEST_SKIP() << pane.Failure();
    ASSERT_EQ(pane.Failure(), "");
    ASSERT_TRUE(pane.WaitFor("PLOT DEMO", 10000)) << pane.Capture();
    pane.Type("x");
    pane.Settle(300, std::chrono::seconds(10), true);
    const std::string plot = pane.Capture();
    EXPECT_GT(BrailleDots(plot), 300) << plot;
    // The frame's left edge runs down the rows of the plot area.
    int rowsWithDots = 0;
    for (int r = 1; r <= 22; ++r) rowsWithDots += BrailleDots(Line(plot, r)) > 0;
    EXPECT_GE(rowsWithDots, 20) << plot;
    pane.Type("x");
    EXPECT_TRUE(pane.WaitFor("BACK FROM THE PLOT", 10000)) << pane.Capture();
    pane.Type("x");
}

}  // namespace
