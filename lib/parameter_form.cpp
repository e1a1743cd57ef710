/*
 * Runs a form of labelled numbers whose fields are edited as texts and turned into numbers only at
 * the end. DisplayPass prints each value and reads it back from the screen into texts; the editing
 * loop changes texts alone, so Esc can return at any moment with the values untouched. Leaving the
 * last field parses every text into values and runs DisplayPass again, which shows the numbers as
 * they were understood. The help row is put up before editing and cleared on both ways out.
 */
#include "lib/parameter_form.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "lib/print_centered.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace velkor {
namespace {

constexpr int kLabelColumn = 9;
constexpr int kValueColumn = 45;
// Cells read back from the screen for each value, the length of an engineering mask; a longer text
// would be cut here.
constexpr int kValueCells = 12;

std::string ValueText(float value, const ParameterFormOptions& o) {
    if (o.valueText == ParameterFormOptions::ValueText::NumberText)
        return NumberToText(value, o.engineering);
    return pc::UsingText(EngFormat(value), {value});
}

// Under FirstEngMask the index decides, not the value: row 0 gets the mask even for 0. In the
// other forms a 0 skips the mask and is printed plainly.
std::string ShownValue(float value, std::size_t i, const ParameterFormOptions& o) {
    if (o.valueText == ParameterFormOptions::ValueText::FirstEngMask)
        return i == 0 ? pc::UsingText(EngFormat(value), {value}) : pc::PrintForm(value);
    return value == 0 ? pc::PrintForm(0.0f) : ValueText(value, o);
}

// One pass over the rows from firstRow: labels, values, and the text each
// value left on the screen. The value cells are cleared first, so that a
// shorter value never stands beside the rest of what was typed there.
void DisplayPass(int firstRow, std::span<const std::string> labels, std::span<const float> values,
                 const ParameterFormOptions& o, std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        pc::Locate(row, kLabelColumn);
        pc::PrintItem(labels[i]);
        // The row's text is left alone, so it stays empty from the vector's construction and
        // parses to 0 at the end.
        if (labels[i].empty()) continue;
        ClearWindow(row, kValueColumn, row, pc::kCols, pc::CurrentAttr());
        pc::Locate(row, kValueColumn);
        pc::PrintItem(ShownValue(values[i], i, o));
        std::string shown;
        // The field starts from what is displayed, and the final parse reads the same text, so a
        // value comes back at its displayed precision: 1234.567 through its mask reads 1.23457E+03
        // and returns as 1234.57.
        for (int c = kValueColumn; c < kValueColumn + kValueCells; ++c)
            shown.push_back(static_cast<char>(pc::ScreenChar(row, c)));
        texts[i] = pc::Trim(shown);
    }
}

bool InRange(const std::string& text) {
    const float v = pc::ValSingle(text);
    // Zero, negative numbers and a text without a number fail the lower bound.
    return v >= 1E-30f && v <= 1E30f;
}

}  // namespace

std::string FormHelpText() {
    return std::string("Type new values...use <Home,End,Ins,Del,") + char(27) + "," + char(26) +
           "," + char(24) + "," + char(25) + ", and " + char(17) + char(196) + char(217) +
           "> keys... <Esc> = Cancel";
}

void ShowFormHelpRow() {
    ClearWindow(25, 1, 25, 80, 31);
    StoreCharRun(25, 1, FormHelpText(), 31);
    PaintAttribute(25, 1, 25, 80, 78);
}

int EditParameterTable(std::string_view title, std::span<const std::string> labels,
                       std::span<float> values, float fs, const ParameterFormOptions& o) {
    const std::size_t n = std::min(labels.size(), values.size());
    labels = labels.first(n);
    int firstRow = 0;
    if (o.header) {
        pc::Color(14, 1);
        PrintCentered(title, 1);
        pc::Color(15, 1);
        pc::NewLine();
        // PrintCentered ends row 1 and the NewLine leaves row 2, so r0 is 3; the two line ends
        // after the frequency bring firstRow to 5.
        const int r0 = pc::CsrLin();
        ShowFormHelpRow();
        pc::Locate(r0, 1);
        pc::PrintTab(19);
        pc::PrintItem(std::string("Sampling Frequency") + " (Hz)" + "   " + ValueText(fs, o));
        pc::NewLine();
        pc::NewLine();
        firstRow = pc::CsrLin();
    } else {
        const int r0 = pc::CsrLin();
        ShowFormHelpRow();
        firstRow = r0 + 2;
    }

    std::vector<std::string> texts(n);
    DisplayPass(firstRow, labels, values.first(n), o, texts);

    // The first labelled row, below which Up never takes i.
    std::size_t f = 0;
    while (f < n && labels[f].empty()) ++f;
    // Returned as it is when no row has a label, since the loop is then never entered.
    int key = pc::kKeyEnter;
    std::size_t i = f;
    while (i < n) {
        pc::Locate(firstRow + static_cast<int>(i), o.fieldColumn);
        const EditFieldResult edit =
            EditField(texts[i], o.fieldCells, EditFieldOptions{.verticalKeysEnd = true});
        const std::string copy = pc::Upper(edit.text);
        key = edit.key;
        if (key == pc::kKeyEsc) {
            ClearWindow(25, 1, 25, 80, 31);
            return pc::kKeyEsc;
        }
        // Up stores the text without a range check: moving on again leads back through this field,
        // where Enter or Down checks it. With labels A, empty, B, Up on B goes from 2 past 1 to 0.
        if (key == pc::kKeyUp) {
            texts[i] = copy;
            std::size_t j = i;
            if (j > 0) --j;
            if (j > 0 && labels[j].empty()) --j;
            i = std::max(j, f);
            // Another empty row after the one stepped over sends the user to the first field.
            if (labels[i].empty()) i = f;
        } else if (key == pc::kKeyEnter || key == pc::kKeyDown) {
            if (o.rangeCheck && !InRange(copy)) {
                RejectionTone();
                // texts[i] has not been stored yet, so the field opens again with its earlier
                // text.
                continue;
            }
            texts[i] = copy;
            ++i;
            if (i < n && labels[i].empty()) ++i;
        }
        // PgUp and PgDn: the field again with its previous text.
    }
    // The only place where values are written; every row is parsed, edited or not.
    for (std::size_t k = 0; k < n; ++k) values[k] = pc::ValSingle(texts[k]);
    DisplayPass(firstRow, labels, values.first(n), o, texts);
    ClearWindow(25, 1, 25, 80, 31);
    return key;
}

}  // namespace velkor
