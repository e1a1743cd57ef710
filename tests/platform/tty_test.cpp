// The tty front end's pure parts: key decoding, the screen diff, the
// terminal mode kept in the session, the signal-safe removal of a session.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/internal/machine_state.h"
#include "platform/internal/rate_limit.h"
#include "platform/internal/signals.h"
#include "platform/internal/tty_terminal.h"

#include "platform/internal/tty_keys.h"
#include "platform/internal/tty_render.h"
#include "platform/keys.h"

using pc::internal::DecodeKey;
namespace fs = std::filesystem;

namespace {

TEST(TtyKeys, DecodesXtermSequences) {
    const struct {
        const char* bytes;
        int code;
        int consumed;
    } table[] = {
        {"\x1b[A", pc::kKeyUp, 3},     {"\x1b[B", pc::kKeyDown, 3},    {"\x1b[C", pc::kKeyRight, 3},
        {"\x1b[D", pc::kKeyLeft, 3},   {"\x1bOA", pc::kKeyUp, 3},      {"\x1b[H", pc::kKeyHome, 3},
        {"\x1b[F", pc::kKeyEnd, 3},    {"\x1bOH", pc::kKeyHome, 3},    {"\x1b[1~", pc::kKeyHome, 4},
        {"\x1b[4~", pc::kKeyEnd, 4},   {"\x1b[5~", pc::kKeyPgUp, 4},   {"\x1b[6~", pc::kKeyPgDn, 4},
        {"\x1b[2~", pc::kKeyIns, 4},   {"\x1b[3~", pc::kKeyDel, 4},    {"\x1bOP", pc::kKeyF1, 3},
        {"\x1bOS", pc::kKeyF4, 3},     {"\x1b[15~", pc::kKeyF5, 5},    {"\x1b[21~", pc::kKeyF10, 5},
        {"\x1b[11~", pc::kKeyF1, 5},   {"\x1b[1;5A", pc::kKeyUp, 6},   {"\x1b[3;2~", pc::kKeyDel, 6},
        {"\r", pc::kKeyEnter, 1},      {"\n", pc::kKeyEnter, 1},       {"\x7f", pc::kKeyBackspace, 1},
        {"\b", pc::kKeyBackspace, 1},  {"\t", pc::kKeyTab, 1},         {"a", 'a', 1},
        {"\xc3\xa9", 0x82, 2},         {"\xe2\x95\x90", 0xCD, 3},      {"\x1b[99~", 0, 5},
        // The Linux console's F1-F5.
        {"\x1b[[A", pc::kKeyF1, 4},    {"\x1b[[B", pc::kKeyF2, 4},    {"\x1b[[C", pc::kKeyF3, 4},
        {"\x1b[[D", pc::kKeyF4, 4},    {"\x1b[[E", pc::kKeyF5, 4},    {"\x1b[[Z", 0, 4},
        // A parameter far beyond an int is capped, and names no key.
        {"\x1b[99999999999999999999~", 0, 23},
        {"\x1b[1;99999999999999999999A", pc::kKeyUp, 25},
    };
    for (const auto& t : table) {
        const auto d = DecodeKey(t.bytes, true);
        EXPECT_EQ(d.code, t.code) << testing::PrintToString(std::string(t.bytes));
        EXPECT_EQ(d.consumed, t.consumed) << testing::PrintToString(std::string(t.bytes));
    }
}

TEST(TtyKeys, TellsABareEscFromTheStartOfASequence) {
    EXPECT_EQ(DecodeKey("\x1b", true).consumed, 0);  // more may come: wait
    EXPECT_EQ(DecodeKey("\x1b", false).code, pc::kKeyEsc);
    EXPECT_EQ(DecodeKey("\x1b[", true).consumed, 0);
    EXPECT_EQ(DecodeKey("\x1b[1;", true).consumed, 0);
    const auto cut = DecodeKey("\x1b[", false);  // a sequence cut short gives Esc
    EXPECT_EQ(cut.code, pc::kKeyEsc);
    EXPECT_EQ(cut.consumed, 1);
    const auto escThenKey = DecodeKey("\x1bx", true);  // Esc typed before a letter
    EXPECT_EQ(escThenKey.code, pc::kKeyEsc);
    EXPECT_EQ(escThenKey.consumed, 1);
    EXPECT_EQ(DecodeKey("\xc3", true).consumed, 0);  // half a UTF-8 character
    EXPECT_EQ(DecodeKey("\x1b[[", true).consumed, 0);  // half a console F-key
    EXPECT_EQ(DecodeKey("\x1b[[", false).code, pc::kKeyEsc);
    // Esc, then "[B" 40 ms later: within the wait, so it is one Down key.
    EXPECT_GT(pc::internal::EscDelayMs(nullptr), 40);
    EXPECT_EQ(DecodeKey("\x1b[B", true).code, pc::kKeyDown);
}

TEST(TtyKeys, TheEscDelayComesFromVelkorEscdelay) {
    const struct {
        const char* text;
        int ms;
    } table[] = {{nullptr, 100}, {"", 100}, {"40", 40}, {"0", 0}, {"10000", 10000},
                 {"10001", 100}, {"-5", 100}, {"20ms", 100}, {"99999999999999999999", 100}};
    for (const auto& t : table)
        EXPECT_EQ(pc::internal::EscDelayMs(t.text), t.ms) << (t.text ? t.text : "unset");
}

TEST(TtyRender, SendsOnlyWhatChangedAndColoursWhereTheyChange) {
    pc::TextScreen want, shown;
    std::string out;
    pc::internal::RenderDiff(want, shown, true, out);
    EXPECT_EQ(shown, want);
    out.clear();
    pc::internal::RenderDiff(want, shown, false, out);
    EXPECT_EQ(out, "");  // nothing changed, nothing sent
    want.cells[0] = pc::Cell{'A', pc::MakeAttr(15, 1)};
    want.cells[1] = pc::Cell{'B', pc::MakeAttr(15, 1)};
    want.cells[79] = pc::Cell{0xCD, pc::MakeAttr(16 + 4, 7)};
    pc::internal::RenderDiff(want, shown, false, out);
    EXPECT_EQ(shown, want);
    // One move for the run AB, one colour for both, then the ═ at column 80, blinking red on grey.
    EXPECT_NE(out.find("\x1b[1;1H\x1b[0;97;44mAB\x1b[1;80H\x1b[0;5;31;47m═"), std::string::npos) << out;
    EXPECT_EQ(out.find("\x1b[1;2H"), std::string::npos);
}

TEST(TtyRender, AttributeColoursMapToAnsiOrder) {
    EXPECT_EQ(pc::internal::AttrSgr(pc::MakeAttr(0, 0)), "\x1b[0;30;40m");
    EXPECT_EQ(pc::internal::AttrSgr(pc::MakeAttr(1, 4)), "\x1b[0;34;41m");   // blue on red
    EXPECT_EQ(pc::internal::AttrSgr(pc::MakeAttr(14, 2)), "\x1b[0;93;42m");  // yellow on green
    EXPECT_EQ(pc::internal::AttrSgr(78), "\x1b[0;93;41m");                   // the message colours
    EXPECT_EQ(pc::internal::AttrSgr(pc::MakeAttr(27, 4)), "\x1b[0;5;96;41m");  // blinking prompt
}

}  // namespace

namespace {

// A pseudo terminal, as the user's terminal: its mode starts cooked.
struct Pty {
    Pty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    }
    ~Pty() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    int master = -1, slave = -1;
};

class TerminalModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("velkor-ttymode-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        pc::internal::Machine().sessionDir = dir_.string();
    }
    void TearDown() override {
        pc::internal::Machine().sessionDir.clear();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(TerminalModeTest, TheFirstProgramKeepsTheUsersModeAndTheNextOnesTakeThatOne) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    struct termios user {};
    ASSERT_EQ(::tcgetattr(pty.slave, &user), 0);
    ASSERT_NE(user.c_lflag & ECHO, 0u);
    // The first program of the session finds the user's mode and keeps it.
    const struct termios first = pc::internal::SessionTerminalMode(pty.slave);
    EXPECT_EQ(first.c_lflag, user.c_lflag);
    EXPECT_TRUE(fs::exists(dir_ / "terminal.st"));
    // It leaves the terminal raw, as a chain does; the next program still
    // gives back the user's mode, not the raw one it found.
    const struct termios raw = pc::internal::RawMode(user);
    ASSERT_EQ(::tcsetattr(pty.slave, TCSANOW, &raw), 0);
    const struct termios next = pc::internal::SessionTerminalMode(pty.slave);
    EXPECT_EQ(next.c_lflag, user.c_lflag);
    EXPECT_EQ(next.c_iflag, user.c_iflag);
    EXPECT_EQ(next.c_oflag, user.c_oflag);
    EXPECT_EQ(std::memcmp(next.c_cc, user.c_cc, sizeof user.c_cc), 0);
    // A damaged file is no mode: the terminal's own is taken (and kept anew).
    std::ofstream(dir_ / "terminal.st", std::ios::binary) << "VELKORST garbage";
    EXPECT_EQ(pc::internal::SessionTerminalMode(pty.slave).c_lflag, raw.c_lflag);
}

TEST(TerminalMode, RawModeTakesKeysAsTheyComeAndKeepsTheRest) {
    struct termios user {};
    user.c_iflag = ICRNL | IXON | BRKINT | IUTF8;
    user.c_oflag = OPOST | ONLCR;
    user.c_lflag = ECHO | ICANON | ISIG | IEXTEN | ECHOE;
    user.c_cc[VMIN] = 1;
    const struct termios raw = pc::internal::RawMode(user);
    EXPECT_EQ(raw.c_iflag, static_cast<tcflag_t>(IUTF8));
    EXPECT_EQ(raw.c_oflag, static_cast<tcflag_t>(ONLCR));
    EXPECT_EQ(raw.c_lflag, static_cast<tcflag_t>(ECHOE));
    EXPECT_EQ(raw.c_cc[VMIN], 0);
    EXPECT_EQ(raw.c_cc[VTIME], 0);
    EXPECT_NE(raw.c_cflag & CS8, 0u);
}

TEST(SignalSafeRemoval, RemovesANestedSessionFolderAndNothingOutsideIt) {
    const fs::path root = fs::temp_directory_path() / ("velkor-rmtree-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path session = root / "session", outside = root / "outside";
    fs::create_directories(session / "page" / "deeper");
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "x";
    for (int i = 0; i < 300; ++i)  // more entries than one read of the listing holds
        std::ofstream(session / ("file-with-a-long-name-" + std::to_string(i) + ".st")) << i;
    std::ofstream(session / "page" / "deeper" / "p.png") << "png";
    fs::create_symlink(outside, session / "link");  // a link is removed, never followed
    EXPECT_TRUE(pc::internal::RemoveTreeSignalSafe(session.c_str()));
    EXPECT_FALSE(fs::exists(session));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_FALSE(pc::internal::RemoveTreeSignalSafe(session.c_str()));  // nothing there
    fs::remove_all(root);
}

}  // namespace

namespace {

TEST(TtyRateLimit, AllowsOneEventPerIntervalCountedFromTheLastShown) {
    using namespace std::chrono;
    pc::internal::RateLimit limit(milliseconds(40));
    const auto t0 = pc::internal::RateLimit::Clock::time_point{} + seconds(100);
    const struct {
        int atMs;
        bool allowed;
    } polls[] = {{0, true}, {1, false}, {39, false}, {40, true}, {79, false}, {80, true}, {500, true}, {501, false}};
    for (const auto& p : polls) EXPECT_EQ(limit.Allow(t0 + milliseconds(p.atMs)), p.allowed) << p.atMs;
    // The screen shown on a wait counts as shown: the next poll waits its 40 ms.
    limit.Mark(t0 + milliseconds(600));
    EXPECT_FALSE(limit.Allow(t0 + milliseconds(620)));
    EXPECT_TRUE(limit.Allow(t0 + milliseconds(640)));
}

}  // namespace

namespace {

TEST(TtySmallTerminal, TheNoticeFitsAnyWidthAndKeepsItsWords) {
    for (int cols : {79, 40, 20, 12, 5, 1}) {
        const auto lines = pc::internal::SmallTerminalNotice(cols, 24);
        std::string joined;
        for (const std::string& l : lines) {
            EXPECT_LE(l.size(), static_cast<std::size_t>(cols)) << cols << ": " << l;
            EXPECT_FALSE(l.empty());
            joined += l;
        }
        // Every word is there, in order (cut words joined again).
        const std::string want =
            "VELKORneedsaterminalofatleast80x25;thisoneis" + std::to_string(cols) + "x24.Pleaseenlargeit.";
        std::string got;
        for (char c : joined)
            if (c != ' ') got += c;
        EXPECT_EQ(got, want) << cols;
    }
    const auto wide = pc::internal::SmallTerminalNotice(79, 24);
    ASSERT_EQ(wide.size(), 4u);  // short lines even where a long one would fit
    EXPECT_EQ(wide[2], "this one is 79 x 24.");
    const auto narrow = pc::internal::SmallTerminalNotice(12, 24);
    EXPECT_EQ(narrow[0], "VELKOR needs");
    EXPECT_EQ(narrow[1], "a terminal");
}

}  // namespace
