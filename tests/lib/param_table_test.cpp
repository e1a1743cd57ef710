// The parameter table editor: entries, the change tolerance, redo and Esc.
#include "lib/param_table.h"

#include <array>
#include <string>

#include "screen_fixture.h"

namespace {

using velkor_test::ScreenTest;
class ParamTable : public ScreenTest {};

// The blank after Stop brings the labels to the same width of five characters.
const std::string kLabels[] = {"Start", "Stop ", "Count"};

TEST_F(ParamTable, EntriesToleranceRedoAndEsc) {
    // The tolerance affects the changed flag and not the storing: 1.0000001 is stored but counts
    // as no change from 1, while 1.00001 does count. After Up, three more Enters go through all
    // rows again. The values entered before it stay and become the new reference, so the flag ends
    // as N unless something else is typed.
    struct Case {
        const char* keys;
        std::array<float, 3> before, after;
        const char* changed;
        bool escaped;
    } cases[] = {
        {"{Enter}{Enter}{Enter}", {1, 2, 3}, {1, 2, 3}, "N", false},
        {"7{Enter}{Enter}{Enter}", {1, 2, 3}, {7, 2, 3}, "Y", false},
        {" {Enter}{Enter}{Enter}",
         {1, 2, 3},
         {1, 2, 3},
         "N",
         false},  // a cleared field keeps its value
        {"1.0000001{Enter}{Enter}{Enter}",
         {1, 2, 3},
         {1.0000001f, 2, 3},
         "N",
         false},  // stored, not a change
        {"1.00001{Enter}{Enter}{Enter}", {1, 2, 3}, {1.00001f, 2, 3}, "Y", false},
        {"5{Enter}{Up}{Enter}{Enter}{Enter}",
         {1, 2, 3},
         {5, 2, 3},
         "N",
         false},  // redo: changed starts again
        {"5{Enter}{Up}{Enter}9{Enter}{Enter}", {1, 2, 3}, {5, 9, 3}, "Y", false},
        {"{Esc}", {1, 2, 3}, {1, 2, 3}, "N", true},
        {"8{Down}{Esc}", {1, 2, 3}, {8, 2, 3}, "Y", true},           // values so far stay
        {"x{Enter}{PgDn}{PgUp}", {1, 2, 3}, {0, 2, 3}, "Y", false},  // no number: 0
        {"2.5kHz{Enter}{Enter}{Enter}",
         {1, 2, 3},
         {2.5f, 2, 3},
         "Y",
         false},  // the leading numeric part
        {"{Enter}{Enter}{Enter}",
         {12345678, 0.33333334f, 3},
         {12345678, 0.33333334f, 3},
         "N",
         false},
    };
    for (const auto& c : cases) {
        // The framework runs SetUp once per test and not once per table row, so it is called here
        // to give each case a fresh screen.
        SetUp();
        pc::Locate(6, 1);
        // The script has to be in place before the editor starts, because the editor takes its
        // keys from it.
        Keys(c.keys);
        std::array<float, 3> values = c.before;
        // The question marks show that both outputs are assigned, including an escape that has to
        // end up empty.
        std::string escape = "?", changed = "?";
        velkor::ParamTableEdit(3, kLabels, values, 10, 0, escape, changed);
        EXPECT_EQ(values, c.after) << c.keys;
        EXPECT_EQ(changed, c.changed) << c.keys;
        EXPECT_EQ(escape, c.escaped ? std::string(1, '\x1b') : std::string()) << c.keys;
    }
}

TEST_F(ParamTable, ScreenOfTheTable) {
    pc::Locate(6, 1);
    Keys("{Enter}{Enter}{Enter}");
    std::array<float, 3> values = {0.25f, 4000, 512};
    std::string escape, changed;
    velkor::ParamTableEdit(3, kLabels, values, 10, -1, escape, changed);
    // One Enter per row means one key wait per row, so waits[0] and waits[1] show the screen while
    // the first and second rows are being edited.
    ASSERT_EQ(waits.size(), 3u);
    const pc::TextScreen& s = waits[0];
    // Codes 0x19 and 0x18 are the down and up arrows of the PC character set.
    const std::string hint = std::string(" Type new values. ") + '\x19' +
                             " or ENTER for no change. ESC to exit. " + '\x18' +
                             " to redo parameters.";
    EXPECT_EQ(Text(s, 25, 1, 80), hint + std::string(80 - hint.size(), ' '));
    EXPECT_TRUE(AttrRun(s, 25, 1, 80, 78));
    EXPECT_EQ(Text(s, 6, 10, 7), "Start  ");
    EXPECT_EQ(Text(s, 8, 10, 7), "Count  ");
    // Value fields at column 17, shown when edited: through the engineering mask.
    EXPECT_EQ(Text(s, 6, 17, 14), "0.25          ");
    // The column is 10 for the label, plus 5 for its width, plus 2. While a row is edited, the
    // four characters of 0.25 have their own attribute and the other ten cells of the field have
    // another.
    EXPECT_TRUE(AttrRun(s, 6, 17, 4, 112));
    EXPECT_TRUE(AttrRun(s, 6, 21, 10, 78));
    EXPECT_EQ(Text(s, 7, 17, 14), std::string(14, ' '));
    EXPECT_EQ(Text(waits[1], 7, 17, 11), "4.00000E+03");
    // Once the row is left, all fourteen cells of its field share one attribute, whatever the
    // length of the value.
    EXPECT_TRUE(AttrRun(waits[1], 6, 17, 14, 31));
}

TEST_F(ParamTable, RowsBelowTheScreenAreNotEdited) {
    // Starting at row 24, the first two entries take rows 24 and 25, and the third would fall on
    // row 26. Two Enters must therefore end the edit, with the 7 untouched.
    pc::Locate(24, 1);
    Keys("1{Enter}2{Enter}");
    std::array<float, 3> values = {5, 6, 7};
    std::string escape, changed;
    velkor::ParamTableEdit(3, kLabels, values, 1, 0, escape, changed);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(values, (std::array<float, 3>{1, 2, 7}));
}

}  // namespace
