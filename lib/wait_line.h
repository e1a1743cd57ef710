// The pause between pages of a listing: a blinking prompt on the cursor's
// row, one key, and the row put back as it was.
#pragma once

#include "lib/lowlevel.h"

namespace velkor {

// key out: the character read (0 for an extended key). The cursor ends at
// column 1 of its row.
void WaitForKeyOnLine(int& key, ScreenSaveBuffer& save);
// The same, returning the character read (0 for an extended key).
int WaitForKeyOnLine(ScreenSaveBuffer& save);

}  // namespace velkor
