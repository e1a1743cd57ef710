// Which file a program is to work on: the latest design file, the last
// referenced file, or another one picked from a directory list or typed.
#pragma once

#include <string>
#include <vector>

#include "shell/velkor25/state.h"

namespace velkor::velkor25 {

inline constexpr int kSourceFilter = 1;     // filter data file
inline constexpr int kSourceExcitation = 2; // excitation (time-sample) file
inline constexpr int kSourceSpectral = 3;   // filter data, excitation or keyboard
inline constexpr int kSourcePlotting = 4;   // filter data or excitation
inline constexpr int kSourceCancelled = 27;

// The selection before a file item's chain. True when the data file name (and for
// "TR" the excitation file name) is set and the chain may go on.
bool SelectDataFile(ShellState& s, const std::string& code);

// The source and file dialogues; name out: a file name without path, or
// "CON:"; mode out 27 when cancelled.
void SelectInputSource(ShellState& s, std::string& name, int& mode);

// The names of a directory list without the excluded extensions, in order.
std::vector<std::string> ListableNames(const std::vector<std::string>& names);

// The list window: names (12-character fields) from index 1; index in/out
// the current entry; key out the key that ended it (its character code, or
// the negated scan code of another extended key). Attributes: text, cells,
// the current name, the frame.
void FilePicker(const std::vector<std::string>& names, int& index, int& key, int textAttr, int cellAttr,
                int currentAttr, int frameAttr);

// The first entry of the page that shows entry e, moving from page start p.
int PageFor(int e, int p);

}  // namespace velkor::velkor25
