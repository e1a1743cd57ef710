// The keyboard: wait, poll and flush, in the key codes of platform/keys.h.
// Every wait first shows the screen, so a program never waits on a stale one.
#pragma once

#include "platform/keys.h"

namespace pc {

int WaitKey();
// Waits at most ms milliseconds; 0 when no key came (a clock refreshes so).
int WaitKeyFor(int ms);
// A key if one is ready, else 0; long computations call this between steps.
int PollKey();
void FlushKeys();
// Shows the screen now (before a pause or a long computation).
void PresentScreen();
// Pauses, showing the screen first (SLEEP, delays between tones).
void SleepMs(int ms);

}  // namespace pc
