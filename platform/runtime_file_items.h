// Reading a text file the way the runtime's sequential input does it: whole
// lines, or items separated by commas. Works on the file's bytes in memory,
// so a reader can be tested on a string as well as on a file.
//
// Item rules: blanks and line ends before an item are skipped (so numbers
// read on across lines); a quoted item is taken without its quotes and may
// hold commas; an unquoted text item runs to the next comma or line end and
// loses its trailing blanks; a number item ends at a blank, a comma or a line
// end. The comma or line end after an item is consumed. Lines end in CR LF or
// LF; a Ctrl-Z (1Ah) ends the file as on DOS.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_errors.h"

namespace pc {


struct TextInput {
    std::string data;
    std::size_t pos = 0;
};

// EOF: nothing more to read.
bool AtEnd(const TextInput& in);
// The 1-based line number of the read position (for messages).
int LineNumberAt(const TextInput& in);

// LINE INPUT: the rest of the current line without its line end. 62 at the end.
int LineInput(TextInput& in, std::string& line);
// One item as text. 62 at the end.
int InputText(TextInput& in, std::string& item);
// One number item. 62 at the end, 13 when the item is not a number, 6 when an
// integer item is out of its type's range (integers round halves to even).
int InputNumber(TextInput& in, float& value);
int InputNumber(TextInput& in, double& value);
int InputNumber(TextInput& in, int16_t& value);
int InputNumber(TextInput& in, int32_t& value);

}  // namespace pc
