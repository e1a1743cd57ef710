// The single-line field editor used for every typed entry: file names,
// directories, numbers in forms and tables, menu answers.
#pragma once

#include <string>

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

}  // namespace velkor
