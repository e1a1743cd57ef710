// The named-option forms of the dialogs against the positional routines:
// the same key script on the same screen must give the same screens at every
// key wait, the same screen afterwards and the same result.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "lib/box_menu.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/number_text.h"
#include "lib/param_table.h"
#include "lib/wait_line.h"
#include "screen_fixture.h"

namespace {

using velkor_test::ScreenTest;
// Runs each dialog twice under one key script, once through its positional form and once through
// its options form, and demands equal outcomes. Drive prepares the screen, makes the call and
// captures a Run; ExpectSame compares two of them. Results turns whatever a call reports into
// text, so forms with different return types can be compared. The tests check agreement between
// the two forms, not what a dialog ought to draw, so an error common to both passes here.
class DialogOptions : public ScreenTest {
  protected:
    struct Run {
        std::vector<pc::TextScreen> waits;
        pc::TextScreen after;
        // Both lambdas of a pair must list their values in the same order, since the comparison
        // goes by position.
        std::vector<std::string> results;  // what the call reports, in a fixed order
    };
    // Runs one call on a scribbled screen with the cursor at (row, col).
    Run Drive(const std::string& keys, int row, int col,
              const std::function<std::vector<std::string>(velkor::ScreenSaveBuffer&)>& call) {
        // Set up again for every run, not just once per test, because the two runs of a pair
        // happen within one test and must start alike.
        SetUp();
        Scribble();
        // Placed after Scribble, so the fill cannot disturb the start position, which the dialogs
        // that take no position of their own depend on.
        pc::Locate(row, col);
        Keys(keys);
        // A new zeroed buffer per run keeps anything the first form saved from reaching the
        // second.
        velkor::ScreenSaveBuffer save{};
        Run r;
        r.results = call(save);
        // Copied out because the fixture has one waits member, and the next Drive uses it again.
        r.waits = waits;
        r.after = pc::Screen();
        return r;
    }
    static void ExpectSame(const Run& positional, const Run& named, const std::string& what) {
        // None of these checks is fatal, so one failure still reports the others. The sizes are
        // compared apart to show the two counts, while whole screens go through EXPECT_TRUE, which
        // prints the message instead of their contents.
        EXPECT_EQ(positional.results, named.results) << what;
        EXPECT_EQ(positional.waits.size(), named.waits.size()) << what;
        EXPECT_TRUE(positional.waits == named.waits) << what << ": screens at the key waits differ";
        EXPECT_TRUE(positional.after == named.after) << what << ": screens afterwards differ";
    }
};

// Each result as text, so numbers and edited texts compare alike.
template <typename... T>
std::vector<std::string> Results(const T&... values) {
    std::vector<std::string> out;
    const auto add = [&out](const auto& v) {
        // Strings and character pointers are kept as they are. A bool becomes "1" or "0", and a
        // float gets six decimals, so 0.25f gives "0.250000" and differences below that precision
        // go unseen.
        if constexpr (std::is_convertible_v<decltype(v), std::string>)
            out.emplace_back(v);
        else
            out.push_back(std::to_string(v));
    };
    (add(values), ...);
    // The comma fold runs from left to right, which keeps the texts in argument order.
    return out;
}

// The first entry is the title, so choices count from "Lowpass" as 1 and the blank separator is
// choice 3.
const std::vector<std::string> kItems = {"BAND", "Lowpass", "Highpass", "   ", "Bandpass"};

TEST_F(DialogOptions, ChoiceBoxForwardsEveryOption) {
    // Options left out take their defaults, and the positional call reads them from the same
    // struct, so changing a default does not fail this test. In the third case, two Downs from 2
    // without skipping reach 4; with skipping they would go to 4 and wrap to 1. Background 9 and
    // choice 7 are both out of range.
    struct Case {
        const char* keys;
        velkor::ChoiceBoxOptions options;
    } cases[] = {
        {"{Enter}", {}},
        {"{Down}{Down}{Enter}", {.centre = true, .skipBlanks = true}},
        {"{Down}{Down}{Enter}", {.skipBlanks = false, .choice = 2}},
        {"{Esc}", {.allowEsc = true, .close = velkor::ChoiceBoxClose::ClearOnEsc}},
        {"{Esc}{Up}{Enter}", {.allowEsc = false, .close = velkor::ChoiceBoxClose::Clear}},
        {"{Down}{Enter}", {.close = velkor::ChoiceBoxClose::Leave, .background = 9, .choice = 7}},
        {"{Enter}", {.centre = true, .allowEsc = true, .background = 2, .choice = 3}},
        {"{Enter}", {.close = velkor::ChoiceBoxClose::ClearOnEsc}},
    };
    for (const auto& c : cases) {
        const auto& o = c.options;
        const Run positional = Drive(c.keys, 5, 10, [&](velkor::ScreenSaveBuffer& save) {
            // The routine may change both arguments, hence the local copies. The named form
            // returns just the choice, so a differing background would show only in the screens.
            int background = o.background, choice = o.choice;
            velkor::ChoiceBox(kItems, o.centre ? -1 : 0, o.skipBlanks ? -1 : 0, o.allowEsc ? -1 : 0,
                              static_cast<int>(o.close), background, choice, save);
            return Results(choice);
        });
        const Run named = Drive(c.keys, 5, 10, [&](velkor::ScreenSaveBuffer& save) {
            return Results(velkor::ChoiceBox(kItems, save, o));
        });
        ExpectSame(positional, named, c.keys);
    }
}

TEST_F(DialogOptions, MessageBoxForwardsRowEscAndForm) {
    struct Case {
        const char* keys;
        velkor::MessageBoxOptions options;
    } cases[] = {
        {"a", {}},
        {"{Esc}", {.row = 20, .escToCancel = true}},
        {"{F1}", {.row = 24, .form = velkor::MessageBoxForm::Shell}},
        {"x", {.row = 3, .escToCancel = true, .form = velkor::MessageBoxForm::Magenta}},
        {"{Enter}", {.form = velkor::MessageBoxForm::ShiftedLeft}},
    };
    const std::string text = " **ERROR.. No file specified.. ";
    for (const auto& c : cases) {
        const auto& o = c.options;
        const Run positional = Drive(c.keys, 2, 2, [&](velkor::ScreenSaveBuffer& save) {
            // One variable serves both ways: it carries the Esc flag in, -1 for allowed, and the
            // key out.
            int key = o.escToCancel ? -1 : 0;
            velkor::MessageBox(text, o.row, key, save, o.form);
            return Results(key);
        });
        const Run named = Drive(c.keys, 2, 2, [&](velkor::ScreenSaveBuffer& save) {
            return Results(velkor::MessageBox(text, save, o));
        });
        ExpectSame(positional, named, c.keys);
    }
}

TEST_F(DialogOptions, EditFieldForwardsTextLengthAndVerticalKeys) {
    struct Case {
        const char* keys;
        const char* text;
        int maxLen;
        bool verticalKeysEnd;
        int row, col;
    } cases[] = {
        {"abc{Enter}", "", 8, false, 20, 16},
        {"{Down}x{Enter}", "OLD", 8, false, 20, 16},         // Down ignored
        {"{Down}", "OLD", 8, true, 20, 16},                  // Down ends the edit
        {"{End}zz{Esc}", "NAME", 8, false, 10, 37},          // Esc restores
        {"{Ins}{Home}q{Enter}", "TEXT", 40, false, 25, 60},  // cut to the screen
    };
    for (const auto& c : cases) {
        const Run positional = Drive(c.keys, c.row, c.col, [&](velkor::ScreenSaveBuffer&) {
            // The length is also an output: 40 cells from column 60 of the last row are cut to 21,
            // and r.length must report the same.
            int maxLen = c.maxLen, key = 0;
            std::string text = c.text;
            // This flag runs the other way round: -1 makes the vertical keys ignored, 0 lets them
            // end the edit.
            velkor::EditField(maxLen, text, c.verticalKeysEnd ? 0 : -1, key);
            return Results(key, maxLen, text);
        });
        const Run named = Drive(c.keys, c.row, c.col, [&](velkor::ScreenSaveBuffer&) {
            const velkor::EditFieldResult r =
                velkor::EditField(c.text, c.maxLen, {.verticalKeysEnd = c.verticalKeysEnd});
            return Results(r.key, r.length, r.text);
        });
        ExpectSame(positional, named, c.keys);
    }
}

TEST_F(DialogOptions, ParamTableForwardsColumnAndEngineering) {
    const std::string labels[] = {"Start", "Stop ", "Count"};
    struct Case {
        const char* keys;
        velkor::ParamTableOptions options;
    } cases[] = {
        {"{Enter}{Enter}{Enter}", {.labelColumn = 10}},
        {"7{Enter}{Enter}{Enter}", {.labelColumn = 10, .engineering = true}},
        {"8{Down}{Esc}", {}},
        {"5{Enter}{Up}{Enter}9{Enter}{Enter}", {.labelColumn = 4, .engineering = true}},
    };
    for (const auto& c : cases) {
        const auto& o = c.options;
        const Run positional = Drive(c.keys, 6, 1, [&](velkor::ScreenSaveBuffer&) {
            // The values are edited in place, so each form needs its own array with the same start
            // values.
            std::array<float, 3> values = {0.25f, 4000, 512};
            std::string escape, changed;
            velkor::ParamTableEdit(3, labels, values, o.labelColumn, o.engineering ? -1 : 0, escape,
                                   changed);
            // The positional form reports through texts, a non-empty escape and a "Y", reduced
            // here to the two bools of the named result.
            return Results(values[0], values[1], values[2], !escape.empty(), changed == "Y");
        });
        const Run named = Drive(c.keys, 6, 1, [&](velkor::ScreenSaveBuffer&) {
            std::array<float, 3> values = {0.25f, 4000, 512};
            const velkor::ParamTableResult res = velkor::ParamTableEdit(labels, values, o);
            return Results(values[0], values[1], values[2], res.escaped, res.changed);
        });
        ExpectSame(positional, named, c.keys);
    }
}

TEST_F(DialogOptions, BoxMenuWaitLineAndMaskReturnTheirResults) {
    ::setenv("VELKOR_CLOCK", "09:08:07", 1);
    ::setenv("VELKOR_DATE", "12-21-2026", 1);
    const std::vector<std::string> menu = {"MAIN MENU", "One", "Two", "Three"};
    struct Case {
        const char* keys;
        int choice;
    } cases[] = {{"{Enter}", 1}, {"{Down}{Enter}", 2}, {"3", 1}, {"{Esc}", 2}, {"{Up}{Enter}", 0}};
    for (const auto& c : cases) {
        const Run positional = Drive(c.keys, 1, 1, [&](velkor::ScreenSaveBuffer&) {
            int choice = c.choice;
            velkor::BoxMenu(menu, choice);
            return Results(choice);
        });
        const Run named = Drive(c.keys, 1, 1, [&](velkor::ScreenSaveBuffer&) {
            return Results(velkor::BoxMenu(menu, {.choice = c.choice}));
        });
        ExpectSame(positional, named, c.keys);
    }
    for (const char* keys : {"q", "{F2}"}) {
        const Run positional = Drive(keys, 14, 30, [&](velkor::ScreenSaveBuffer& save) {
            // A start value that is no key, so a routine that failed to set it would stand out
            // against the named result.
            int key = -5;
            velkor::WaitForKeyOnLine(key, save);
            return Results(key);
        });
        const Run named = Drive(keys, 14, 30, [&](velkor::ScreenSaveBuffer& save) {
            return Results(velkor::WaitForKeyOnLine(save));
        });
        ExpectSame(positional, named, keys);
    }
    // These forms are compared by their returned text alone, so no Drive is needed. The values
    // cover zero, both signs and magnitudes from 1e-9 to 1e6.
    for (float v : {0.0f, 0.0005f, 12.5f, 4.7e6f, -3.3e-9f}) {
        std::string mask;
        velkor::EngFormat(v, mask);
        EXPECT_EQ(velkor::EngFormat(v), mask) << v;
    }
}

}  // namespace
