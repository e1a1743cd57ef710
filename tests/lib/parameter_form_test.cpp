// The parameter form: moving between fields, empty rows, Esc, PgUp/PgDn,
// the commit on leaving the last field, the screen, and the tolerance form's
// range check.
#include "lib/parameter_form.h"

#include <array>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "screen_fixture.h"

namespace {

using velkor_test::ScreenTest;
class ParameterForm : public ScreenTest {};

// Right-aligns the text in 28 cells and adds the unit. The text must not be longer than 28
// characters, or the unsigned difference wraps round to a huge count; "Minimum stopband
// attenuation" has exactly 28.
std::string Label(const char* text, const char* unit) {
    std::string l(text);
    l.insert(0, 28 - l.size(), ' ');
    return l + unit;
}

// Five rows whose rows 1 and 4 have empty labels, as a band-pass form with a
// specified length shows them.
const std::array<std::string, 5> kLabels = {"", Label("Beginning of passband", " (Hz)"),
                                            Label("End of passband", " (Hz)"), "",
                                            Label("Minimum stopband attenuation", " (dB)")};

// Label row n stands on screen row 4 + n, so the three rows with labels are 6, 7 and 9. A row
// number is recorded for every key, typed characters included: "5{Enter}" gives 6, 6. Leaving the
// last field stores all values and sets those of the empty rows to 0; Esc stores nothing, so the 1
// and the 3 come back.
TEST_F(ParameterForm, FieldsVisitedEscAndCommit) {
    struct Case {
        const char* what;
        const char* keys;
        std::vector<int> rows;  // the cursor row at each key read
        std::array<float, 5> after;
        // The key that ended the form: 13 for Enter, 27 for Esc, and 0x5000 for Down, the scan
        // code in the high byte.
        int key;
    } cases[] = {
        {"Enter through: rows 2, 3, 5; every value replaced, empty rows 0",
         "{Enter}{Enter}{Enter}",
         {6, 7, 9},
         {0, 1500, 0, 0, 60},
         13},
        {"Up on the first field stays there",
         "{Up}{Enter}{Enter}{Down}",
         {6, 6, 7, 9},
         {0, 1500, 0, 0, 60},
         0x5000},
        {"Up on row 5 goes to row 3",
         "{Enter}{Enter}{Up}{Enter}{Enter}",
         {6, 7, 9, 7, 9},
         {0, 1500, 0, 0, 60},
         13},
        {"Esc after Enter keeps every value",
         "5{Enter}7{Enter}{Esc}",
         {6, 6, 7, 7, 9},
         {1, 1500, 0, 3, 60},
         27},
        {"2k gives 2, abc gives 0",
         "2k{Enter}abc{Enter}{Enter}",
         {6, 6, 6, 7, 7, 7, 7, 9},
         {0, 2, 0, 0, 60},
         13},
        {"PgDn drops the typing",
         "7{PgDn}{Enter}9{PgUp}{Enter}{Enter}",
         {6, 6, 6, 7, 7, 7, 9},
         {0, 1500, 0, 0, 60},
         13},
        {"an edited value is kept over Up",
         "4{Enter}{Up}{Enter}{Enter}{Enter}",
         {6, 6, 7, 6, 7, 9},
         {0, 4, 0, 0, 60},
         13},
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<int> rows;
        // The callback runs at each key wait, so it sees the cursor before that key has acted.
        pc::UseKeyScript(c.keys, [&] { rows.push_back(pc::Screen().cursorRow); });
        // The first and fourth values belong to empty rows; they are not 0 here, so that their
        // clearing can be seen.
        std::array<float, 5> values = {1, 1500, 0, 3, 60};
        const int key = velkor::EditParameterTable("TITLE", kLabels, values, 10000);
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(values, c.after) << c.what;
        EXPECT_EQ(key, c.key) << c.what;
    }
}

TEST_F(ParameterForm, ScreenBeforeAndAfterTheCommit) {
    Keys("{Enter}{Enter}12{Enter}");
    std::array<float, 5> values = {0, 1500, 0, 0, 60};
    velkor::EditParameterTable("PARAMETER SPECIFICATIONS", kLabels, values, 10000);
    // One screen for each key: Enter, Enter, 1, 2, Enter.
    ASSERT_EQ(waits.size(), 5u);
    const pc::TextScreen& s = waits[0];
    EXPECT_EQ(Text(s, 1, 28, 24), "PARAMETER SPECIFICATIONS");
    // 14 on background 1; a background counts 16 in the attribute.
    EXPECT_EQ(Attr(s, 1, 28), 14 + 16);
    EXPECT_EQ(Text(s, 3, 19, 38), "Sampling Frequency (Hz)    10.0000E+03");
    EXPECT_EQ(Text(s, 25, 1, 80), velkor::FormHelpText());
    EXPECT_TRUE(AttrRun(s, 25, 1, 80, 78));
    EXPECT_EQ(Text(s, 5, 1, 80), std::string(80, ' '));  // an empty label: an empty row
    EXPECT_EQ(Text(s, 6, 9, 33), kLabels[1]);
    // The number's sign cell is column 45 and its digits start at 46. Eleven characters further is
    // column 57, where the cursor waits.
    EXPECT_EQ(Text(s, 6, 42, 15), "   " + std::string(" 1.50000E+03"));
    EXPECT_EQ(Text(s, 7, 45, 3), " 0 ");
    EXPECT_EQ(s.cursorRow, 6);
    EXPECT_EQ(s.cursorCol, 57);  // behind the offered text
    // Edited from the shown text: the field offers "1.50000E+03".
    EXPECT_EQ(Text(s, 6, 46, 14), "1.50000E+03   ");
    // After the commit the same rows show the new values, nothing left over.
    EXPECT_EQ(Text(9, 45, 14), " 12.0000      ");
    EXPECT_EQ(Text(7, 45, 14), " 0            ");
    // The help row has given up its attribute 78 for the 31 the fixture started with.
    EXPECT_TRUE(AttrRun(pc::Screen(), 25, 1, 80, 31));
    // Typing 12 replaced the offered 60 instead of adding to it.
    EXPECT_EQ(values[4], 12);
}

TEST_F(ParameterForm, ToleranceFormRefusesValuesOutOfRange) {
    // The equiripple form: values as number text, 12 cells at column 45.
    const velkor::ParameterFormOptions tolerance{
        .valueText = velkor::ParameterFormOptions::ValueText::NumberText,
        .engineering = -1,
        .fieldColumn = 45,
        .fieldCells = 12,
        .rangeCheck = true};
    const std::array<std::string, 2> labels = {Label("Maximum passband attenuation", " (dB)"),
                                               Label("Minimum stopband attenuation", " (dB)")};
    // Each refused entry sounds one tone and keeps the field open, so the next keys go to the same
    // field. In the last case 1E31 and 1E-31 are both refused before .2 is taken, which makes two
    // tones.
    struct Case {
        const char* keys;
        std::array<float, 2> after;
        int tones;
    } cases[] = {
        {"{Enter}{Enter}", {0.5f, 40}, 0},
        {"0{Enter}{Enter}{Enter}", {0.5f, 40}, 1},  // 0 refused, the old text again
        {"-3{Enter}2{Enter}{Enter}", {2, 40}, 1},   // negative refused
        {"1E31{Enter}1E-31{Enter}.2{Enter}50{Enter}", {0.2f, 50}, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<int> cols;
        pc::UseKeyScript(c.keys, [&] { cols.push_back(pc::Screen().cursorCol); });
        std::array<float, 2> values = {0.5f, 40};
        // The fixture's SetUp does not reset the tone count, so each case compares with the count
        // before it.
        const int before = pc::ToneCount();
        velkor::EditParameterTable("T", labels, values, 8000, tolerance);
        EXPECT_EQ(values, c.after) << c.keys;
        EXPECT_EQ(pc::ToneCount() - before, c.tones) << c.keys;
        ASSERT_FALSE(cols.empty());
        // Number text has no sign cell: 0.5 starts in column 45 itself and the cursor waits at 48.
        EXPECT_EQ(cols[0], 45 + 3) << c.keys;  // "0.5" offered at column 45
    }
    // The loop's callback kept just cursor columns, so the form runs once more with whole screens
    // kept.
    SetUp();
    Keys("{Enter}{Enter}");
    std::array<float, 2> values = {0.5f, 40};
    velkor::EditParameterTable("T", labels, values, 8000, tolerance);
    EXPECT_EQ(Text(waits[0], 3, 19, 37), "Sampling Frequency (Hz)   8.00000E+03");
    EXPECT_EQ(Text(waits[0], 5, 45, 12), "0.5         ");
}

}  // namespace
