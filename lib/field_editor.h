// The single-line field editor used for every typed entry: file names,
// directories, numbers in forms and tables, menu answers.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Edits text in a field of maxLen cells that starts at the cursor; a field
// that passes column 80 continues at column 1 of the next row. maxLen is cut
// (in the caller's variable) so that the field ends on the screen: at most
// 160 - start column, and at most to column 80 when the field starts on row
// 25. The first printable key replaces the text; Ins toggles insert mode;
// Esc restores the initial text. stopFlag -1: Up, Down, PgUp and PgDn are
// ignored; any other value: they end the edit. key out: the key that ended
// it (13, 27 or the extended code). text out: the edited text without
// trailing blanks.
void EditField(int& maxLen, std::string& text, int stopFlag, int& key);

struct EditFieldOptions {
    // Up, Down, PgUp and PgDn end the edit (false: they are ignored).
    bool verticalKeysEnd = false;
};

struct EditFieldResult {
    std::string text;  // the edited text without trailing blanks
    int key = 0;       // the key that ended the edit: 13, 27 or the extended code
    int length = 0;    // the field's length after cutting it to the screen
};

// The field editor with named options: edits text in a field of maxLen cells
// at the cursor, cut to the screen as above.
EditFieldResult EditField(std::string_view text, int maxLen, const EditFieldOptions& options = {});

}  // namespace velkor
