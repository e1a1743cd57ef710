// The tty front end's pure parts: key decoding and the screen diff.
#include <gtest/gtest.h>

#include "platform/internal/tty_keys.h"
#include "platform/internal/tty_render.h"
#include "platform/keys.h"

using pc::internal::DecodeKey;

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
