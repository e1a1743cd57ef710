// Text utilities for file names: the check of a typed DOS path and file
// name, and the search for the last occurrence of a pattern.
#pragma once

#include <string_view>

namespace velkor {

// -1 when name is acceptable as a DOS path and file name (at most 64
// characters), 0 when not.
int ValidFileName(std::string_view name);

// The 1-based position where the last match of pattern ("?" matches any
// character) begins, 0 when there is none. start -1 searches the whole text;
// otherwise only matches beginning at or before position start count.
int InStrRev(int start, std::string_view text, std::string_view pattern);

}  // namespace velkor
