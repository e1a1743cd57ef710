// Turns the difference between what the terminal shows and the machine's
// screen into escape sequences: only changed cells are sent, with a cursor
// move where a run breaks and colours only where they change.
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace pc::internal {

// Appends to out what turns `shown` into `want`, and updates `shown`.
// With full set every cell is sent (after a resize or a hand-back).
void RenderDiff(const TextScreen& want, TextScreen& shown, bool full, std::string& out);

// The notice a terminal smaller than the screen gets, as lines that fit its
// width: short lines, a word longer than the width cut at it.
std::vector<std::string> SmallTerminalNotice(int cols, int rows);

// The SGR sequence of a PC attribute byte.
std::string AttrSgr(uint8_t attr);

}  // namespace pc::internal
