// The one helper set of the end-to-end tests: runs a program of the suite
// headless, as a user would drive it from a key script, and reads what it
// left: the screen log split into screens (text screens and graphics pages),
// the hand-over block it stopped with, the files it wrote, the text of its
// graphics pages.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "png_read.h"
#include "suite/handover.h"

namespace e2e {

inline constexpr std::size_t npos = std::string::npos;

// Keys of the shell: the set-up of a fresh start (drive C, the current
// directory, a new file index, the Epson printer), and leaving it through the
// exit question.
inline const std::string kShellSetUp = "C{Enter}{Enter}{Enter}{Enter}";
inline const std::string kShellLeave = "{Esc}{Down}{Enter}";

using EnvVar = std::pair<std::string, std::string>;

struct Run {
    int status = -1;     // exit status; 128 + signal when killed; -1 when it could not start
    std::string log;     // the screen log
    std::string folder;  // the folder the program ran in (drive C: unless env says otherwise)
    std::string io;      // beside it: the key script, the screen log and the graphics pages' PNGs
};

struct Options {
    std::string keys;         // the key script
    std::vector<EnvVar> env;  // further variables (StopAt(...), VELKOR_DRIVE_D ...)
    std::string folder;       // "" = a new empty folder
    int timeoutSeconds = 30;
    // Programs installed under other names in a private bin folder beside
    // the suite's own, {installed name, built program}: a stand-in for a
    // program of the suite the test chains to.
    std::vector<std::pair<std::string, std::string>> programs;
    // Programs left out of that private bin folder (a companion that is not installed).
    std::vector<std::string> without;
};

// The folder the suite's programs are built into.
std::string BinDir();
// A new empty folder under the test's temporary area.
std::string NewFolder(const std::string& tag);
Run RunProgram(const std::string& program, const Options& options);

// Starts `program` on a hand-over block given as "field = value" lines (the
// form of the block in a VELKOR_STOP_AT dump: a dump from one walk can start
// the next). The lines set their fields on the empty block; the program then
// starts as if the previous program had chained to it with that block. The
// blockfeed stand-in does it; a block it cannot read ends the run with status
// 4 and its reason in the log.
Run RunWithBlock(const std::string& program, const std::string& blockLines, const Options& options);
// The options that make blockfeed start `program` on the block (the block's
// file written beside options.folder, a new folder when none is named): for
// RunProgram("blockfeed", ...) and LookInTerminal("blockfeed", ...).
Options WithBlock(const std::string& program, const std::string& blockLines, Options options);

// One look at a walk in a real terminal: the headless walk, then the program
// under tmux (80 x 25, the tty front end) in a folder of the same contents,
// typed the same keys, until `text` shows and the pane settles. The walk
// must end on a text screen, waiting for a key (its script used up).
struct TtyLook {
    std::string skipped;  // why no look was taken (no tmux); "" when it was
    std::string error;    // what went wrong; "" when the look was taken
    std::string want;     // the headless walk's last screen, 25 rows
    std::string got;      // the pane, 25 rows, trailing blanks dropped
};
TtyLook LookInTerminal(const std::string& program, const Options& options, const std::string& text);

// The environment pair that stops the suite where it would chain to
// `program`: the block is dumped to the log instead and the run ends.
EnvVar StopAt(const std::string& program);

// Files.
std::string ReadFile(const std::string& path);
void Touch(const std::string& path, const std::string& text = "x\r\n");

struct LoggedScreen {
    std::string header;   // "VELKOR25 screen 3"
    std::string program;  // "VELKOR25"
    int number = 0;       // 3
    std::vector<std::string>
        lines;            // 25 rows, UTF-8, trailing blanks dropped; none for a graphics page
    std::string png;      // a graphics page: its PNG's file name in Run::io; "" for a text screen
    int tonesBefore = 0;  // tones logged since the screen before
    std::string Text() const;  // the rows joined by line feeds
    bool Graphics() const { return !png.empty(); }
    // The text of `len` cells from (row, col), 1-based, blanks past the row's end.
    std::string At(int row, int col, int len) const;
};

// The screens of a log, in order; other log lines (tones, chain dumps) are skipped.
std::vector<LoggedScreen> Screens(const std::string& log);

// Where a text stands in a text (a log, a screen's Text()), or npos.
std::size_t Find(const std::string& text, const std::string& part, std::size_t from = 0);
bool Has(const std::string& text, const std::string& part);
// The index of the first screen from `from` on whose text holds `part`, or npos.
std::size_t Find(const std::vector<LoggedScreen>& screens, const std::string& part,
                 std::size_t from = 0);
bool Has(const std::vector<LoggedScreen>& screens, const std::string& part);
// The index of the first screen from `from` on whose row (1-25) reads exactly `line`, or npos.
std::size_t FindLine(const std::vector<LoggedScreen>& screens, int row, const std::string& line,
                     std::size_t from = 0);
// The number of tones in a log.
int Tones(const std::string& log);

// The chain the run stopped at (StopAt): the program it named, "" when none.
std::string ChainTarget(const std::string& log);
// The block of that chain as "field = value" lines, for RunWithBlock.
std::string ChainDump(const std::string& log);
// A field's value as the dump gives it: a text without its quotes, a number
// as written, an array as "[...]" or "(lo To hi) [...]". The first field of
// the name; "<no NAME in the block>" when the log has no such line.
std::string BlockField(const std::string& log, const std::string& name);
// The whole block of that chain, read back field for field; none when the log
// has no chain dump or it cannot be read.
std::optional<velkor::HandOver> ChainedBlock(const std::string& log);

// A logged graphics page: its PNG decoded, its character cells as text.
DecodedPng PagePng(const Run& run, const LoggedScreen& screen);
PageCells PageText(const Run& run, const LoggedScreen& screen);

// A test of one or more walks: a fresh folder named after the test, the last
// walk's run and screens kept. (e2e::Run is spelt out inside: the gtest base
// class has a member named Run.)
class WalkTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Runs the program in `folder` unless the options name another folder.
    const e2e::Run& Walk(const std::string& program, Options options);
    const e2e::Run& WalkWithBlock(const std::string& program, const std::string& blockLines,
                                  Options options);
    // The first screen from `from` on holding `part`; a test failure and a
    // blank screen of 25 rows when there is none.
    const LoggedScreen& ScreenWith(const std::string& part, std::size_t from = 0);
    std::string Field(const std::string& name) const { return BlockField(run.log, name); }
    PageCells Page(const LoggedScreen& screen) const { return PageText(run, screen); }

    std::string folder;
    e2e::Run run;
    std::vector<LoggedScreen> screens;
};

}  // namespace e2e
