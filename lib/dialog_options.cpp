// The named-option forms of the library's dialogs. Each forwards to the
// positional routine, so the two can never draw or decide differently.
#include <algorithm>
#include <string>

#include "lib/box_menu.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/number_text.h"
#include "lib/param_table.h"
#include "lib/wait_line.h"

namespace velkor {
namespace {

// The positional routines take integer flags, with -1 for on.
int Flag(bool on) { return on ? -1 : 0; }

}  // namespace

int ChoiceBox(std::span<const std::string> items, ScreenSaveBuffer& save,
              const ChoiceBoxOptions& options) {
    // Local copies are needed because the positional form writes to both; a background corrected
    // to 4 stays here, and only the choice is returned.
    int background = options.background;
    int choice = options.choice;
    // The close enumerators carry the positional closeMode numbers 1 to 4, so a plain cast is
    // enough; renumbering them would change what the box does on closing.
    ChoiceBox(items, Flag(options.centre), Flag(options.skipBlanks), Flag(options.allowEsc),
              static_cast<int>(options.close), background, choice, save);
    return choice;
}

int MessageBox(std::string_view text, ScreenSaveBuffer& save, const MessageBoxOptions& options) {
    // The variable carries the Esc request in and the key code out.
    int key = options.escToCancel ? -1 : 0;
    MessageBox(text, options.row, key, save, options.form);
    return key;
}

EditFieldResult EditField(std::string_view text, int maxLen, const EditFieldOptions& options) {
    EditFieldResult result;
    result.text = std::string(text);
    result.length = maxLen;
    // The sense is reversed here: -1 makes the editor ignore the vertical keys, so a true option
    // becomes 0. Passing result.length itself lets the cut length reach the caller.
    EditField(result.length, result.text, options.verticalKeysEnd ? 0 : -1, result.key);
    return result;
}

ParamTableResult ParamTableEdit(std::span<const std::string> labels, std::span<float> values,
                                const ParamTableOptions& options) {
    std::string escape, changed;
    // The shorter span sets the row count, so 3 labels with 2 values give 2 rows and neither span
    // is read past its end.
    const int n = static_cast<int>(std::min(labels.size(), values.size()));
    ParamTableEdit(n, labels, values, options.labelColumn, Flag(options.engineering), escape,
                   changed);
    // Any text in escape counts as Esc, while changed must be exactly "Y".
    return ParamTableResult{.escaped = !escape.empty(), .changed = changed == "Y"};
}

int BoxMenu(std::span<const std::string> items, const BoxMenuOptions& options) {
    int choice = options.choice;
    BoxMenu(items, choice);
    return choice;
}

int WaitForKeyOnLine(ScreenSaveBuffer& save) {
    int key = 0;
    WaitForKeyOnLine(key, save);
    return key;
}

std::string EngFormat(float value) {
    std::string mask;
    EngFormat(value, mask);
    return mask;
}

}  // namespace velkor
