// The field editor: key sequences, the field's cells and colours, and its
// limits at the screen's edge.
#include "lib/field_editor.h"

#include <string>

#include "screen_fixture.h"

namespace {

using velkor_test::ScreenTest;
class EditField : public ScreenTest {};

TEST_F(EditField, KeySequences) {
    struct Case {
        int maxLen;
        const char* initial;
        int stop;
        const char* keys;
        const char* text;
        int key;
    } cases[] = {
        {10, "1000", 0, "5{Enter}", "5", 13},  // the first printable key replaces
        {10, "1000", 0, "{End}5{Enter}", "10005", 13},
        {4, "1000", 0, "{End}5{Enter}", "1005", 13},
        {10, "AB", 0, "XY{Esc}", "AB", 27},                // Esc restores
        {4, "ABCDEFGH", 0, "{End}{BS}{Esc}", "ABCD", 27},  // restored text cut to the field
        {6, "AB  ", 0, "Z{Esc}", "AB", 27},
        {10, "AB", -1, "{Down}{PgUp}{Up}{PgDn}{Enter}", "AB", 13},  // stop flag -1: ignored
        {10, "AB", 0, "{Down}", "AB", pc::kKeyDown},
        {10, "AB", 0, "X{PgUp}", "X", pc::kKeyPgUp},  // the text as edited
        {10, "AB", 1, "{Up}", "AB", pc::kKeyUp},
        {10, "AB", 0, "{End}{PgDn}", "AB", pc::kKeyPgDn},
        {6, "ABCD", 0, "{Home}{Ins}X{Enter}", "XABCD", 13},      // insert shifts right
        {6, "ABCDEF", 0, "{Home}{Ins}X{Enter}", "XABCDE", 13},   // the last character falls off
        {6, "ABCD", 0, "{Home}{Ins}{Ins}X{Enter}", "XBCD", 13},  // Ins toggles back to overwrite
        {10, "ABCD", 0, "{End}{BS}{Enter}", "ABC", 13},
        {10, "ABCD", 0, "{BS}{Enter}", "ABC", 13},  // first key Backspace edits the text
        {6, "ABCD", 0, "{Home}{Right}{Right}{Ins}{BS}{Enter}", "ACD", 13},
        {6, "ABCD", 0, "{Home}{Right}{Right}{BS}{Enter}", "A CD", 13},
        {6, "ABCD", 0, "{Home}{BS}{Enter}", " BCD", 13},  // at cell 1 the cell is blanked
        {6, "ABCD", 0, "{Home}{Del}{Enter}", "BCD", 13},
        {6, "ABCD", 0, "{Home}{Right}{Del}{Del}{Enter}", "AD", 13},
        {6, "ABCD", 0, "{Home}{Left}Z{Enter}", "ZBCD", 13},
        {4, "AB", 0, "{Right}{Right}{Right}{Right}Z{Enter}", "AB Z", 13},
        {3, "", 0, "ABCDE{Enter}", "ABE", 13},  // typing on at the last cell
        {6, "", 0, "{End}Q{Enter}", "Q", 13},   // End on a blank field: cell 1
        {6, "ABCD", 0, "{F1}{Tab}{Home}{End}W{Enter}", "ABCDW", 13},
        {6, "ABCD", 0, "{Home}{End}{Left}{Left}xy{Enter}", "ABxy", 13},
    };
    for (const auto& c : cases) {
        SetUp();
        pc::Locate(5, 10);
        Keys(c.keys);
        int maxLen = c.maxLen, key = 0;
        std::string text = c.initial;
        velkor::EditField(maxLen, text, c.stop, key);
        EXPECT_EQ(text, c.text) << c.initial << " " << c.keys;
        EXPECT_EQ(key, c.key) << c.initial << " " << c.keys;
        EXPECT_EQ(maxLen, c.maxLen);
    }
}

TEST_F(EditField, FieldColoursBeforeDuringAndAfter) {
    pc::Locate(3, 5);
    Keys("{End}X{Enter}");
    int maxLen = 6, key = 0;
    std::string text = "AB";
    velkor::EditField(maxLen, text, 0, key);
    ASSERT_EQ(waits.size(), 3u);
    // Before the first key: the initial text marked in 112, the rest of the field 78.
    EXPECT_EQ(Text(waits[0], 3, 5, 6), "AB    ");
    EXPECT_TRUE(AttrRun(waits[0], 3, 5, 2, 112));
    EXPECT_TRUE(AttrRun(waits[0], 3, 7, 4, 78));
    EXPECT_EQ(Attr(waits[0], 3, 11), 31);  // outside the field
    EXPECT_EQ(waits[0].cursorCol, 7);      // after the text
    EXPECT_EQ(waits[0].cursorStart, 6);
    // After a key that does not replace the text: all 78, cursor on cell 3.
    EXPECT_TRUE(AttrRun(waits[1], 3, 5, 6, 78));
    EXPECT_EQ(waits[1].cursorCol, 7);
    EXPECT_EQ(Text(waits[2], 3, 5, 6), "ABX   ");
    // At the end: white on blue.
    EXPECT_TRUE(AttrRun(pc::Screen(), 3, 5, 6, 31));
    EXPECT_EQ(Text(3, 5, 6), "ABX   ");
    EXPECT_EQ(pc::CurrentAttr(), 31);
}

TEST_F(EditField, EndGoesOnePastTheLastCharacter) {
    pc::Locate(2, 2);
    Keys("{End}{Enter}");
    int maxLen = 4, key = 0;
    std::string text = "AB  ";
    velkor::EditField(maxLen, text, 0, key);
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[1].cursorCol, 4);  // cell 3
    EXPECT_EQ(text, "AB");
}

TEST_F(EditField, InsertModeShowsTheHalfBlock) {
    pc::Locate(1, 1);
    Keys("{Ins}a{Ins}{Enter}");
    int maxLen = 5, key = 0;
    std::string text;
    velkor::EditField(maxLen, text, 0, key);
    ASSERT_EQ(waits.size(), 4u);
    EXPECT_EQ(waits[0].cursorStart, 6);
    EXPECT_EQ(waits[1].cursorStart, 4);
    EXPECT_EQ(waits[2].cursorStart, 4);
    EXPECT_EQ(waits[3].cursorStart, 6);
    EXPECT_EQ(waits[3].cursorStop, 7);
}

TEST_F(EditField, FieldContinuesOnTheNextRow) {
    pc::Locate(5, 70);
    Keys("{End}Z{Enter}");
    int maxLen = 20, key = 0;
    std::string text = "ABCDEFGHIJKLMNO";
    velkor::EditField(maxLen, text, 0, key);
    EXPECT_EQ(text, "ABCDEFGHIJKLMNOZ");
    ASSERT_EQ(waits.size(), 3u);
    EXPECT_EQ(waits[1].cursorRow, 6);  // cell 16: column 85 is column 5 of the next row
    EXPECT_EQ(waits[1].cursorCol, 5);
    EXPECT_EQ(Text(5, 70, 11), "ABCDEFGHIJK");
    EXPECT_EQ(Text(6, 1, 9), "LMNOZ    ");
    EXPECT_TRUE(AttrRun(pc::Screen(), 5, 70, 11, 31));
    EXPECT_TRUE(AttrRun(pc::Screen(), 6, 1, 9, 31));
    EXPECT_EQ(Attr(6, 10), 31);
    EXPECT_EQ(Text(6, 10, 1), " ");
}

TEST_F(EditField, LengthCutToTheScreen) {
    struct Case {
        int row, col, maxLen, want;
    } cases[] = {
        {5, 70, 100, 90},                                    // 160 - start column
        {5, 1, 200, 159}, {24, 79, 5, 5}, {25, 70, 20, 11},  // no row below the last one
        {25, 1, 80, 80},  {3, 3, 0, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        Scribble();
        pc::Color(15, 1);
        pc::Locate(c.row, c.col);
        Keys("{Enter}");
        int maxLen = c.maxLen, key = 0;
        std::string text = "X";
        velkor::EditField(maxLen, text, 0, key);
        EXPECT_EQ(maxLen, c.want) << c.row << "," << c.col;
        EXPECT_EQ(text, "X");
    }
}

}  // namespace
