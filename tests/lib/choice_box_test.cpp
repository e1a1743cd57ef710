// The choice box: geometry, colours, keys, separators and close modes.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/dialogs.h"
#include "platform/sound.h"
#include "screen_fixture.h"

namespace {

using velkor_test::ScreenTest;
class ChoiceBox : public ScreenTest {};

const std::vector<std::string> kBands = {"BAND", "Lowpass",  "Highpass",
                                         "   ",  "Bandpass", "Bandstop"};

TEST_F(ChoiceBox, KeysChooseWrapAndSkipSeparators) {
    struct Case {
        const char* keys;
        int skip;
        int allowEsc;
        int choiceIn;
        int want;
    } cases[] = {
        {"{Enter}", -1, -1, 1, 1},
        {"{Down}{Enter}", -1, -1, 1, 2},
        {"{Down}{Down}{Enter}", -1, -1, 1, 4},  // the separator is passed over
        {"{Up}{Enter}", -1, -1, 4, 2},          // and upwards too
        {"{Up}{Enter}", -1, -1, 1, 5},          // up from the first wraps to the last
        {"{Down}{Enter}", -1, -1, 5, 1},        // down from the last wraps to the first
        {"{Down}{Down}{Enter}", 0, -1, 1, 3},   // no skipping: the blank item can be chosen
        {"{Enter}", -1, -1, 3, 4},              // preselected separator moves on
        {"{Enter}", -1, -1, 9, 1},              // out of range starts at 1
        {"{Esc}", -1, -1, 2, 0},
        {"{Esc}{Down}{Enter}", -1, 0, 1, 2},   // Esc not allowed: ignored
        {"x{Left}{F1}{Enter}", -1, -1, 2, 2},  // other keys change nothing
    };
    for (const auto& c : cases) {
        SetUp();
        pc::Locate(5, 10);
        Keys(c.keys);
        int background = 3, choice = c.choiceIn;
        velkor::ScreenSaveBuffer save{};
        velkor::ChoiceBox(kBands, -1, c.skip, c.allowEsc, 3, background, choice, save);
        EXPECT_EQ(choice, c.want) << c.keys << " skip " << c.skip;
    }
}

TEST_F(ChoiceBox, SeparatorIsNeverHighlighted) {
    pc::Locate(5, 10);
    Keys("{Down}{Down}{Down}{Down}{Down}{Up}{Up}{Up}{Up}{Enter}");
    int background = 3, choice = 1;
    velkor::ScreenSaveBuffer save{};
    velkor::ChoiceBox(kBands, -1, -1, -1, 3, background, choice, save);
    const int separatorRow = 5 + 3;
    for (const pc::TextScreen& s : waits) EXPECT_EQ(Attr(s, separatorRow, 11), pc::MakeAttr(15, 3));
}

TEST_F(ChoiceBox, GeometryColoursAndHint) {
    // Longest text 8 ("Highpass", "Bandpass", "Bandstop"): w = 10, columns 10..21.
    pc::Locate(5, 10);
    Keys("{Enter}");
    int background = 3, choice = 2;
    velkor::ScreenSaveBuffer save{};
    velkor::ChoiceBox(kBands, -1, -1, -1, 3, background, choice, save);
    ASSERT_EQ(waits.size(), 1u);
    const pc::TextScreen& s = waits[0];
    const uint8_t frame = pc::MakeAttr(15, 3), cyan = pc::MakeAttr(11, 3);
    // Top frame with the title centred over it at round(10 + (10 - 4 + 2) / 2) = 14.
    EXPECT_EQ(Text(s, 5, 10, 12),
              "\xDA\xC4\xC4\xC4"
              "BAND"
              "\xC4\xC4\xC4\xBF");
    EXPECT_EQ(Attr(s, 5, 10), frame);
    EXPECT_TRUE(AttrRun(s, 5, 14, 4, cyan));
    // Items centred: "Lowpass" (7) at round(10 + 5 / 2) = round(12.5) = 12 (half to even).
    EXPECT_EQ(Text(s, 6, 10, 12), "\xB3 Lowpass  \xB3");
    EXPECT_EQ(Text(s, 7, 10, 12), "\xB3 Highpass \xB3");
    EXPECT_TRUE(AttrRun(s, 7, 11, 10, pc::MakeAttr(0, 2)));  // item 2 highlighted, frame excluded
    EXPECT_EQ(Attr(s, 7, 10), frame);
    EXPECT_EQ(Attr(s, 7, 21), frame);
    EXPECT_TRUE(AttrRun(s, 6, 11, 10, frame));
    EXPECT_EQ(Text(s, 11, 10, 12), "\xB3          \xB3");  // the empty row
    // Bottom frame with the hint at round(10 + 12 div 2 - 12 / 2) = 10.
    const std::string hint = std::string(" \x18 \x19 \x11\xC4\xD9 ") + "Esc";
    EXPECT_EQ(Text(s, 12, 10, 12), hint);
    EXPECT_TRUE(AttrRun(s, 12, 10, 12, cyan));
    EXPECT_EQ(pc::CurrentAttr(), 31);
}

TEST_F(ChoiceBox, LeftAlignedItemsAndHintWithoutEsc) {
    const std::vector<std::string> items = {"T", "A", "LONGER ITEM"};
    pc::Locate(3, 1);
    Keys("{Enter}");
    int background = 1, choice = 1;
    velkor::ScreenSaveBuffer save{};
    velkor::ChoiceBox(items, 0, 0, 0, 3, background, choice, save);
    // w = 13, right column 15; hint of 9 at round(1 + 15 div 2 - 4.5) = round(3.5) = 4.
    EXPECT_EQ(Text(3, 1, 15), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4T\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(Text(4, 1, 15), "\xB3 A           \xB3");
    EXPECT_EQ(Text(5, 1, 15), "\xB3 LONGER ITEM \xB3");
    EXPECT_EQ(Text(7, 4, 9), std::string(" \x18 \x19 \x11\xC4\xD9 "));
    EXPECT_EQ(Text(7, 13, 3), "\xC4\xC4\xD9");
}

TEST_F(ChoiceBox, ListEndsAtFirstEmptyItem) {
    const std::vector<std::string> items = {"T", "One", "Two", "", "Hidden", "", ""};
    pc::Locate(2, 2);
    Keys("{Up}{Enter}");
    int background = 3, choice = 1;
    velkor::ScreenSaveBuffer save{};
    velkor::ChoiceBox(items, -1, 0, 0, 3, background, choice, save);
    EXPECT_EQ(choice, 2);  // two items: up from 1 wraps to 2
    // Bottom frame on row t + n + 2 = 6; the hint of 9, at round(2 + 7 div 2 - 4.5) = 0, is wider
    // than the box and covers the frame from column 1 (column 0 is off the screen).
    EXPECT_EQ(Text(6, 1, 8), std::string("\x18 \x19 \x11\xC4\xD9 "));
    EXPECT_EQ(Text(5, 2, 7), "\xB3     \xB3");
    EXPECT_EQ(Text(7, 2, 1), " ");
}

TEST_F(ChoiceBox, CloseModes) {
    struct Case {
        int mode;
        const char* keys;
        const char* expect;
    } cases[] = {
        {1, "{Enter}", "restored"}, {1, "{Esc}", "restored"}, {2, "{Enter}", "cleared"},
        {3, "{Esc}", "left"},       {4, "{Esc}", "cleared"},  {4, "{Enter}", "left"},
        {7, "{Enter}", "left"},
    };
    for (const auto& c : cases) {
        SetUp();
        Scribble();
        const pc::TextScreen before = pc::Screen();
        pc::Locate(5, 10);
        Keys(c.keys);
        int background = 3, choice = 1;
        velkor::ScreenSaveBuffer save{};
        velkor::ChoiceBox(kBands, -1, -1, -1, c.mode, background, choice, save);
        const std::string e = c.expect;
        if (e == "restored") {
            EXPECT_EQ(pc::Screen().cells, before.cells) << c.mode << c.keys;
        } else if (e == "cleared") {
            for (int r = 5; r <= 12; ++r) {
                EXPECT_EQ(Text(r, 10, 12), std::string(12, ' ')) << c.mode << c.keys;
                EXPECT_TRUE(AttrRun(pc::Screen(), r, 10, 12, 31));
            }
            EXPECT_EQ(pc::Screen().cells[(5 - 1) * 80 + 21],
                      before.cells[(5 - 1) * 80 + 21]);  // column 22 kept
        } else {
            EXPECT_EQ(Text(5, 10, 1), "\xDA") << c.mode << c.keys;
        }
    }
}

TEST_F(ChoiceBox, BackgroundOutOfRangeBecomesRed) {
    for (int bad : {-1, 8, 99}) {
        SetUp();
        pc::Locate(1, 1);
        Keys("{Enter}");
        int background = bad, choice = 1;
        velkor::ScreenSaveBuffer save{};
        velkor::ChoiceBox(kBands, -1, -1, -1, 3, background, choice, save);
        EXPECT_EQ(background, 4);
        EXPECT_EQ(Attr(1, 1), pc::MakeAttr(15, 4));
    }
}

// A box opened near the corner is cut at the screen's edge.
TEST_F(ChoiceBox, ClippedAtTheScreenEdge) {
    Scribble();
    const pc::TextScreen before = pc::Screen();
    const std::vector<std::string> items = {"TITLE", std::string(60, 'X'), "B", "C"};
    pc::Locate(22, 60);
    Keys("{Down}{Enter}");
    int background = 3, choice = 1;
    velkor::ScreenSaveBuffer save{};
    velkor::ChoiceBox(items, -1, 0, -1, 1, background, choice, save);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(pc::Screen().cells, before.cells);
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(Text(waits[0], 22, 60, 1), "\xDA");
    EXPECT_EQ(Text(waits[0], 23, 60, 1), "\xB3");
}

TEST_F(ChoiceBox, PrinterDialogCancelOrContinue) {
    // The printer's file cannot be opened: not ready.
    ::setenv("VELKOR_LPT1", "/nonexistent-dir/lpt1.prn", 1);
    struct Case {
        const char* keys;
        int want;
    } cases[] = {{"{Enter}", 27}, {"{Down}{Enter}", 0}, {"{Up}{Enter}", 0}};
    for (const auto& c : cases) {
        SetUp();
        Scribble();
        const pc::TextScreen before = pc::Screen();
        Keys(c.keys);
        velkor::ScreenSaveBuffer save{};
        const int tones = pc::ToneCount();
        EXPECT_EQ(velkor::PrinterNotReadyDialog(save), c.want) << c.keys;
        EXPECT_EQ(pc::ToneCount(), tones + 1);
        EXPECT_EQ(pc::Screen().cells, before.cells);
        ASSERT_EQ(waits.size() >= 1, true);
        // Box at row 16, column 22: title of 30 characters, w = 32.
        EXPECT_EQ(Text(waits[0], 16, 22, 1), "\xDA");
        EXPECT_EQ(Text(waits[0], 16, 23, 32), "\xC4LINE PRINTER MAY NOT BE ONLINE\xC4");
        EXPECT_EQ(Text(waits[0], 16, 55, 1), "\xBF");
        EXPECT_EQ(Attr(waits[0], 16, 22), pc::MakeAttr(15, 3));
        EXPECT_EQ(Text(waits[0], 19, 22, 34), "\xB3" + std::string(32, ' ') + "\xB3");
    }
    EXPECT_EQ(velkor::PrinterReady(1), 0);
    ::unsetenv("VELKOR_LPT1");
}

TEST_F(ChoiceBox, ReadyPrinterNeedsNoDialog) {
    const std::string path = ::testing::TempDir() + "velkor_lpt1_test.prn";
    std::remove(path.c_str());
    ::setenv("VELKOR_LPT1", path.c_str(), 1);
    Keys("");  // no key may be read
    velkor::ScreenSaveBuffer save{};
    EXPECT_EQ(velkor::PrinterReady(1), -1);
    EXPECT_EQ(velkor::PrinterReady(2), 0);
    EXPECT_EQ(velkor::PrinterNotReadyDialog(save), 0);
    EXPECT_EQ(velkor::PrinterNotReadyDialog(save, velkor::PrinterDialogForm::ReadyMinusOne), -1);
    std::ifstream f(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, std::string(" \b \b \b"));  // a blank and a backspace per test
    ::unsetenv("VELKOR_LPT1");
    std::remove(path.c_str());
}

}  // namespace
