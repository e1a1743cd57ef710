// The help viewer: a help text file in a framed window that scrolls with
// Up, Down, PgUp, PgDn and Home until Esc.
#pragma once

#include <string>
#include <vector>

#include "lib/lowlevel.h"

namespace velkor::velkor25 {

struct HelpText {
    std::vector<std::string> lines;  // the text lines, control characters made blanks
};

// Parses a help file: line 1 the total line count (itself included, rounded
// to the nearest integer), then the text. False with a message when the
// count is missing, not a number, or more than the file holds.
bool ParseHelpFile(const std::string& bytes, HelpText& help, std::string& message);

// The top line after a key, for n text lines (1-based; the window shows 15).
int ScrollHelp(int top, int key, int n);

// Writes count lines of text from the cursor row downwards, each the window
// of width characters from character first (1-based), padded with blanks;
// attribute 255 keeps the screen's attributes.
void DisplayLines(const std::vector<std::string>& text, int firstLine, int count, int firstChar, int width,
                  int attribute);

// Shows the help until Esc, restoring what it covered.
void TextFileViewer(const HelpText& help, ScreenSaveBuffer& save);

}  // namespace velkor::velkor25
