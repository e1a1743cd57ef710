// The text screen as UTF-8 lines, as the screen log and tests read it.
#pragma once

#include <string>

namespace pc {

// One row, trailing blanks dropped.
std::string RowUtf8(int row);
// All 25 rows, each ended by a line feed.
std::string ScreenUtf8();

}  // namespace pc
