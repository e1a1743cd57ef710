// One line of text centred on a screen row.
#pragma once

#include <string_view>

namespace velkor {

// Prints text in the current colours starting at column
// round((80 - length) / 2 + 0.1) (at least 1) of row, and ends the line.
void PrintCentered(std::string_view text, int row);

struct PrintCenteredOptions {
    // false: the line is not ended on row 25, so the screen does not scroll.
    bool endLineOnRow25 = true;
};
void PrintCentered(std::string_view text, int row, const PrintCenteredOptions& options);

}  // namespace velkor
