// The keyboard: wait, poll and flush, in the key codes of platform/keys.h.
// Every wait first shows the screen, so a program never waits on a stale one.
#pragma once

#include <string>

#include "platform/keys.h"

namespace pc {

int WaitKey();
// Waits at most ms milliseconds; 0 when no key came (a clock refreshes so).
int WaitKeyFor(int ms);
// A key if one is ready, else 0; long computations call this between steps.
int PollKey();
void FlushKeys();
// LINE INPUT from the keyboard: typed characters are echoed at the cursor
// in the current colour, Backspace takes the last one back, Esc clears the
// line, Enter ends it (the cursor then goes to the next line). At most
// maxLength characters are taken; further ones are ignored. Returns the
// line without its Enter.
std::string LineInput(int maxLength = 255);
// Shows the screen now (before a pause or a long computation).
void PresentScreen();
// Pauses, showing the screen first (SLEEP, delays between tones).
void SleepMs(int ms);

}  // namespace pc
