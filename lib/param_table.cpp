/*
 * Walks a list of labelled floats, one EditField call per row, and writes accepted entries
 * straight into values. The outer loop is one pass over the table: Up starts another pass, Esc
 * returns at once, and finishing the last row ends the edit. Entries stored before Up or Esc stay
 * stored, while the text of the field just left is dropped.
 */
#include "lib/param_table.h"

#include <algorithm>
#include <cmath>

#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "platform/keyboard.h"
#include "platform/number_parse.h"
#include "platform/screen.h"

namespace velkor {

void ParamTableEdit(int n, std::span<const std::string> labels, std::span<float> values,
                    int labelColumn, int engineering, std::string& escape, std::string& changed) {
    escape = "";
    const int firstRow = pc::CsrLin();
    n = std::min({n, static_cast<int>(labels.size()), static_cast<int>(values.size()),
                  pc::kRows - firstRow + 1});
    // With n at 0 the hint is still drawn and changed comes back as "N".
    n = std::max(n, 0);

    ClearWindow(25, 1, 25, 80, 31);
    // Codes 25 and 24 show as the down and up arrows of the PC character set.
    const std::string hint = std::string(" Type new values. ") + char(25) +
                             " or ENTER for no change. ESC to exit. " + char(24) +
                             " to redo parameters.";
    StoreCharRun(25, 1, hint, 31);
    PaintAttribute(25, 1, 25, 80, 78);

    for (;;) {
        pc::Locate(firstRow, 1);
        changed = "N";
        int valueColumn = labelColumn;
        for (int i = 0; i < n; ++i) {
            const std::string shown = labels[static_cast<std::size_t>(i)] + "  ";
            StoreCharRun(firstRow + i, labelColumn, shown, pc::CurrentAttr());
            // The last label sets the column for all fields, so they line up; a longer label above
            // is overwritten by its field.
            valueColumn = labelColumn + static_cast<int>(shown.size());
        }
        valueColumn = std::clamp(valueColumn, 1, pc::kCols);
        bool redo = false;
        for (int i = 0; i < n && !redo; ++i) {
            float& value = values[static_cast<std::size_t>(i)];
            pc::Locate(firstRow + i, valueColumn);
            const std::string offered = NumberToText(value, engineering);
            std::string text = offered;
            // Set anew for each row because EditField may cut it.
            int maxLen = 14;
            int key = 0;
            // With stopFlag 0 the Up key comes back here; Down, PgUp and PgDn end the field just
            // as Enter does.
            EditField(maxLen, text, 0, key);
            if (key == pc::kKeyEsc) {
                escape = std::string(1, char(27));
                return;
            }
            if (key == pc::kKeyUp) {
                redo = true;
                break;
            }
            if (text.find_first_not_of(' ') == std::string::npos)
                continue;  // empty: the value stays
            // The offered text accepted as it is keeps the value itself: its
            // text has at most 7 digits and would round the value.
            if (text == offered) continue;
            const float entered = pc::ValSingle(text);
            // A smaller difference is still stored, but not reported.
            if (std::fabs(entered - value) > 1E-6f) changed = "Y";
            value = entered;
        }
        if (!redo) return;
    }
}

}  // namespace velkor
