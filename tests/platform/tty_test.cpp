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
#include <vector>

#include "platform/internal/machine_state.h"
#include "platform/graphics.h"
#include "platform/graphics_encode.h"
#include "platform/internal/graphics_present.h"
#include "platform/internal/rate_limit.h"
#include "platform/png.h"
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

// RenderDiff appends to out and brings shown up to date with want. That update is what lets the
// next call send differences alone, so the same shown must be passed from call to call.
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
    // Printing A already leaves the terminal's cursor on column 2, so a move there would be wasted
    // bytes.
    EXPECT_EQ(out.find("\x1b[1;2H"), std::string::npos);
}

// The attribute has blue as 1 and red as 4, while ANSI has red as 1 and blue as 4, so those two
// bits swap. Colours 8-15 use the 90s: 14 is 8 + 6, and 6 becomes 3, giving 93. Adding 16 means
// blinking: 27 is 16 + 11, giving 5 and 96. The leading 0 resets what the previous cell had set,
// blinking included.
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

namespace {

// The rows of what EncodeCells sends, escape sequences left out.
std::vector<std::string> CellRows(const std::string& out) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < out.size();) {
        if (out[i] == '\x1b') {
            std::size_t j = i + 2;
            while (j < out.size() && !(out[j] >= '@' && out[j] <= '~')) ++j;
            if (out[j] == 'H') rows.emplace_back();
            i = j + 1;
            continue;
        }
        if (!rows.empty()) rows.back() += out[i];
        ++i;
    }
    return rows;
}

// Each UTF-8 character of a row, as a string of its own.
std::vector<std::string> Chars(const std::string& row) {
    std::vector<std::string> cs;
    for (std::size_t i = 0; i < row.size();) {
        const auto b = static_cast<unsigned char>(row[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        cs.push_back(row.substr(i, n));
        i += n;
    }
    return cs;
}

TEST(PageText, TextAtCellsIsKeptBesideThePixelsUntilAFillCoversIt) {
    for (auto [mode, rows] : {std::pair{pc::GraphicsMode::Ega640x350, 25}, std::pair{pc::GraphicsMode::Vga640x480, 30},
                              std::pair{pc::GraphicsMode::Cga640x200, 25}}) {
        pc::SetScreenMode(mode);
        pc::GraphicsPage& page = pc::Graphics();
        EXPECT_EQ(page.textCols, 80);
        EXPECT_EQ(page.textRows, rows);
        pc::GraphicsPrint(rows, 79, "ABC", 1);  // the C falls off the page
        EXPECT_EQ(pc::TextAt(page, rows, 79), (pc::PageTextCell{'A', 1}));
        EXPECT_EQ(pc::TextAt(page, rows, 80), (pc::PageTextCell{'B', 1}));
        EXPECT_EQ(pc::TextAt(page, rows, 81), pc::PageTextCell{});
    }
    pc::SetScreenMode(pc::GraphicsMode::Ega640x350);
    pc::GraphicsPage& page = pc::Graphics();
    pc::GraphicsPrint(3, 5, "Fs =", 14);
    EXPECT_EQ(pc::TextAt(page, 3, 5).ch, 'F');
    EXPECT_EQ(pc::TextAt(page, 3, 5).colour, 14);
    // A line over it leaves the text; a box filled over part of a cell too.
    pc::Line(page, 0, 30, 639, 30, 15);
    pc::Line(page, 33, 28, 40, 41, 0, pc::LineShape::FilledBox);
    EXPECT_EQ(pc::TextAt(page, 3, 5).ch, 'F');
    // A box filled over the cells whole takes their text.
    pc::Line(page, 40, 28, 63, 41, 0, pc::LineShape::FilledBox);
    EXPECT_EQ(pc::TextAt(page, 3, 5).ch, 'F');
    EXPECT_EQ(pc::TextAt(page, 3, 6), pc::PageTextCell{});
    EXPECT_EQ(pc::TextAt(page, 3, 8), pc::PageTextCell{});
    pc::ClearViewport(page);
    EXPECT_EQ(pc::TextAt(page, 3, 5), pc::PageTextCell{});
    pc::SetScreenMode(pc::GraphicsMode::Text);
}

TEST(PageCells, TextShowsAtItsCellsAndLinesAsBrailleOrHalfBlocks) {
    pc::GraphicsPage page = pc::MakeGraphicsPage(pc::GraphicsMode::Ega640x350);
    pc::SetScreenMode(pc::GraphicsMode::Ega640x350);
    pc::GraphicsPrint(2, 3, "Hi", 14);
    page = pc::Graphics();
    pc::Line(page, 0, 100, 639, 100, 15);  // row 8 of the cells, 2 pixels down
    pc::Line(page, 4, 0, 4, 349, 10);     // column 1, the right half of its dots
    const auto rows = CellRows(pc::EncodeCells(page, 80, 25, true));
    ASSERT_EQ(rows.size(), 25u);
    const auto row2 = Chars(rows[1]), row8 = Chars(rows[7]), row20 = Chars(rows[19]);
    ASSERT_EQ(row2.size(), 80u);
    EXPECT_EQ(row2[2] + row2[3], "Hi");
    EXPECT_EQ(row8[40], "⠉");  // dots 1 and 4: the top quarter of the cell
    EXPECT_EQ(row8[0], "⢹");   // the line across, and the right column all down
    EXPECT_EQ(row20[0], "⢸");
    EXPECT_EQ(row20[1], " ");
    // The text's colour, then the line's.
    EXPECT_NE(pc::EncodeCells(page, 80, 25, true).find("\x1b[38;2;255;255;85mH"), std::string::npos);
    const auto blocks = CellRows(pc::EncodeCells(page, 80, 25, false));
    EXPECT_EQ(Chars(blocks[7])[40], "▀");
    EXPECT_EQ(Chars(blocks[19])[0], "█");
    EXPECT_EQ(Chars(blocks[1])[2], "H");
    pc::SetScreenMode(pc::GraphicsMode::Text);
}

TEST(PageCells, AVgaPageSharesItsThirtyRowsOutOnTwentyFive) {
    pc::SetScreenMode(pc::GraphicsMode::Vga640x480);
    pc::GraphicsPrint(1, 1, "top", 15);
    pc::GraphicsPrint(30, 1, "bottom", 15);
    const auto rows = CellRows(pc::EncodeCells(pc::Graphics(), 80, 25, true));
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0].substr(0, 3), "top");
    EXPECT_EQ(rows[24].substr(0, 6), "bottom");
    EXPECT_EQ(CellRows(pc::EncodeCells(pc::Graphics(), 100, 40, true)).size(), 30u);
    pc::SetScreenMode(pc::GraphicsMode::Text);
}

std::string Base64Decode(const std::string& in) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : in) {
        const char* set = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* p = std::strchr(set, c);
        if (c == '=' || !p) break;
        acc = acc << 6 | static_cast<uint32_t>(p - set);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

TEST(PageKitty, ThePngGoesInChunksOfTheProtocolScaledOntoTheTerminal) {
    pc::GraphicsPage page = pc::MakeGraphicsPage(pc::GraphicsMode::Ega640x350);
    for (int i = 0; i < 200; ++i) pc::Line(page, i * 3, 0, 639 - i, 349, i % 16);  // enough for several chunks
    const std::string out = pc::EncodeKitty(page, 80, 25);
    ASSERT_EQ(out.rfind("\x1b_Ga=d,q=2\x1b\\\x1b_Ga=T,f=100,q=2,c=80,r=25,m=1;", 0), 0u) << out.substr(0, 60);
    std::string payload;
    std::size_t chunks = 0, at = out.find("\x1b_Ga=T");
    bool last = false;
    while (at != std::string::npos) {
        const std::size_t semi = out.find(';', at), end = out.find("\x1b\\", at);
        ASSERT_LE(end - semi - 1, 4096u);
        last = out.compare(semi - 3, 3, "m=0") == 0;
        payload += out.substr(semi + 1, end - semi - 1);
        ++chunks;
        at = out.find("\x1b_G", end);
    }
    EXPECT_GT(chunks, 1u);
    EXPECT_TRUE(last);
    EXPECT_EQ(Base64Decode(payload), pc::EncodePng(page));
}

TEST(GraphicsForms, TheTerminalsAnswersOrVelkorGraphicsChooseTheForm) {
    using pc::internal::GraphicsForm;
    const struct {
        std::string bytes;  // what the terminal sent after the two queries
        const char* term;
        GraphicsForm form;
        std::string keys;   // the bytes left for the keyboard
    } table[] = {
        {"a\x1b_Gi=31;OK\x1b\\\x1b[?62;22cb", "xterm-kitty", GraphicsForm::Kitty, "ab"},
        {"\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62;4;22c", "xterm", GraphicsForm::Kitty, ""},
        {"\x1b[?62;4;22c", "xterm", GraphicsForm::Sixel, ""},
        {"x\x1b[?1;2c", "screen", GraphicsForm::Cells, "x"},
        {"\x1b[?6c", "linux", GraphicsForm::Blocks, ""},
        {"", "xterm", GraphicsForm::Cells, ""},  // no answer at all
    };
    for (const auto& t : table) {
        std::string bytes = t.bytes, answer;
        const bool kitty = pc::TakeKittyAnswer(bytes);
        pc::TakeDa1Answer(bytes, answer);
        EXPECT_EQ(pc::internal::BestGraphicsForm(kitty, answer, t.term), t.form) << testing::PrintToString(t.bytes);
        EXPECT_EQ(bytes, t.keys);
    }
    const struct {
        const char* name;
        bool named;
        GraphicsForm form;
    } names[] = {{"kitty", true, GraphicsForm::Kitty},   {"sixel", true, GraphicsForm::Sixel},
                 {"cells", true, GraphicsForm::Cells},   {"blocks", true, GraphicsForm::Blocks},
                 {"", false, GraphicsForm::Cells},       {"Sixel", false, GraphicsForm::Cells},
                 {"braille", false, GraphicsForm::Cells}};
    for (const auto& n : names) {
        GraphicsForm form = GraphicsForm::Cells;
        EXPECT_EQ(pc::internal::GraphicsFormNamed(n.name, form), n.named) << n.name;
        EXPECT_EQ(form, n.form) << n.name;
    }
}

TEST_F(TerminalModeTest, TheGraphicsFormIsKeptInTheSession) {
    using pc::internal::GraphicsForm;
    GraphicsForm form = GraphicsForm::Cells;
    EXPECT_FALSE(pc::internal::SessionGraphicsForm(form));
    pc::internal::KeepSessionGraphicsForm(GraphicsForm::Sixel);
    ASSERT_TRUE(pc::internal::SessionGraphicsForm(form));
    EXPECT_EQ(form, GraphicsForm::Sixel);
}

}  // namespace
